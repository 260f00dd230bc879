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
    // The text without commas as a number (0 when it is none); truncated toward zero with 0
    // decimals.
    double getDouble() const;

    int m_decimals;
    // The same member under the name some pages use.
    int &m_nDecimals = m_decimals;

protected:
    bool event(QEvent *e) override;
};
