#pragma once

#include "formkit_global.h"

#include <QLineEdit>

// The text edit of every page layout. An edit may stand for a line that another form or a
// worksheet computes: with an attribute id it is read-only and a click or a key asks its parent
// (the page) to open worksheet <id> through EventNeedWorksheet.
class FORMKIT_EXPORT StringLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Kinds of edit.
    enum { KIND_PLAIN = 0, KIND_FORWARD_FORM = 1, KIND_WORKSHEET = 2 };

    explicit StringLineEdit(QWidget *parent = nullptr);

    // Kept for the callers; the edit's own setMaxLength limits the input.
    void setMaxLen(int maxLen);
    // Makes the edit a read-only worksheet line launching worksheet `id` (> 0).
    virtual void setAttID(int id);
    void setForwardFormType(int type);
    void setWorksheetType(int type);
    // Posts EventNeedWorksheet with the attribute id to the parent object; nothing without an id.
    void postLaunchWS();

    int getAttID() const { return m_attID; }
    int getKind() const { return m_kind; }
    int getTargetType() const { return m_targetType; }

signals:
    void focussed(bool hasFocus, StringLineEdit *p);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool event(QEvent *e) override;

    void applyStyle();

    int m_maxLen = 0;
    int m_kind = KIND_PLAIN;
    int m_targetType = 0;
    int m_attID = 0;
};

// The amount edit: right-aligned, shown with m_decimals decimals (a whole number with 0 or
// fewer). A page may change m_decimals of an edit before the edit is first loaded; a layout sets
// it as the property "decimals" (a rate or a percentage shown with 4).
//
// A preparer never loses a typed amount to a slip of the keyboard: text that is no amount (or a
// negative amount where the line takes none) is refused when the edit is left or Enter is
// pressed. The edit then shows again the amount it showed before, says why in the window's
// status line and on the edit itself (markInputRefused), and reports no edit. Focusing a filled amount by click or Tab selects all of it,
// so typing replaces the amount instead of adding digits to it.
class FORMKIT_EXPORT DoubleLineEdit : public StringLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int decimals MEMBER m_decimals)

public:
    // Decimals given to each new amount edit (2).
    static int s_defDecimals;

    explicit DoubleLineEdit(QWidget *parent = nullptr);

    void setAttID(int id) override;
    // Fixed notation with m_decimals decimals, '.' as point, no grouping; with 0 or fewer
    // decimals the amount truncated toward zero.
    void setDouble(double x);
    // The text as an amount (0 when it is none; see parseTypedAmount); truncated toward zero with
    // 0 decimals.
    double getDouble() const;

    // An amount as a preparer types it: blanks around it, a "$" before the digits and a minus (or
    // plus) sign in front ("-$1,234.50", " 1234.5 "). Commas or blanks group the digits by threes
    // ("1,234,567.89", "1 234.5"); a comma before one or two last digits, with no point, is the
    // decimal mark ("1234,50", "1 234,50" are 1234.50). Empty text is 0. False for any other text
    // ("abc", "12a", "1.2.3", "1e5", "inf"), among them the ambiguous ("1.234,50", "12,3456").
    static bool parseTypedAmount(QString const &text, double &value);

    // Whether the edit takes negative amounts; true unless its page binds it to a line whose
    // correction would drop a negative amount.
    void setNegativeAllowed(bool allowed);
    bool negativeAllowed() const { return m_negativeAllowed; }
    // Whether the text is an amount this edit takes.
    bool takesText(QString const &text) const;
    // Takes the text as typed: true when it is an amount this edit takes (a read-only edit takes
    // whatever it shows). Otherwise the edit shows the last amount it showed again, the refusal
    // ("'abc' is not an amount") goes to the status line of the window and beside the edit, and
    // the result is false.
    bool acceptTypedAmount();

    int m_decimals;
    // The same member under the name some pages use.
    int &m_nDecimals = m_decimals;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // The text the edit last showed as an amount: set by setDouble, on focus and by every
    // accepted commit; a refused text is replaced by it.
    QString m_shownText;
    bool m_negativeAllowed = true;
    // Set by a focus that a mouse press gives: the release that ends the click selects all.
    bool m_selectOnRelease = false;
};
