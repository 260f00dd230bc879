#pragma once

#include "PageLabel.h"
#include "formkit_global.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTimeEdit>

// The look of the styled inputs of a page, shared. Qt parses a widget's own style sheet for that
// widget alone, so thousands of inputs each setting the same text parse it thousands of times. An
// input made under a widget whose style sheet holds rules() (its holder marks it with
// markHolder) takes its look from those rules through a property naming its kind; made anywhere
// else, or under another style sheet on the way to the holder, it sets the same look as its own
// style sheet. Either way it looks the same.
namespace SharedInputLook {
// The rules of every kind, to go after the rules of the page style sheet.
FORMKIT_EXPORT QString rules();
// Marks the widget whose style sheet holds rules().
FORMKIT_EXPORT void markHolder(QWidget *holder);
// Gives the input the look of `kind` (a kind of rules()) from its holder, or `ownSheet` as its own
// style sheet where no holder's rules reach it. An input already polished takes its own sheet.
FORMKIT_EXPORT void apply(QWidget *input, char const *kind, QString const &ownSheet);
// Drops the shared look of an input given its own style sheet before it is polished (a designer
// form sets it after the input's constructor): as an own sheet always did, that sheet alone
// stands. Called on the input's Polish event, before Qt polishes it.
FORMKIT_EXPORT void settle(QWidget *input);
// Leaves the shared look (the input's own style sheet follows).
FORMKIT_EXPORT void drop(QWidget *input);
} // namespace SharedInputLook

// A label with a dotted line under its text.
class FORMKIT_EXPORT UnderlineLabel : public PageLabel
{
    Q_OBJECT

public:
    explicit UnderlineLabel(QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;
};

// The check box of the pages: blue text while checked; makeBold() also frames an unchecked
// indicator.
class FORMKIT_EXPORT StyledCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit StyledCheckBox(QWidget *parent = nullptr);
    void makeBold();

protected:
    bool event(QEvent *e) override;
};

// The combo box base: item data is an int in the user role. The wheel never changes the
// selection (it scrolls the page instead).
class FORMKIT_EXPORT StyledComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit StyledComboBox(QWidget *parent = nullptr);

    // Appends an item with the Latin-1 text and no data; returns its index.
    int AddString(char const *text);
    void SetItemData(int index, int data);
    int GetItemData(int index) const;
    int GetCount() const;
    void SetCurSel(int index);
    int GetCurSel() const;
    // The current item's data; 0 without a current item or data.
    int GetCurSelData() const;
    // Makes the first item with this data current; without one, item 0, and returns false.
    bool SetCurSelData(int value);
    // Has no effect.
    void EnableWindow(bool enable);

protected:
    void wheelEvent(QWheelEvent *e) override;
};

// Selects the first item whose data equals `data` and returns its index; without one selects
// `fallback` when it is 0 or more and returns `fallback`.
FORMKIT_EXPORT int ComboBoxSelectByData(StyledComboBox *combo, int data, int fallback);

// The date edit of the pages. Its minimum date stands for "no date" and shows blank.
//
// A date can be typed whole: into a blank edit, or over an edit whose text is all selected (Ctrl+A
// selects it), "20250315", "2025/03/15" or "2025-3-15" give 15 March 2025 once the edit is left or
// Enter is pressed. Deleting the whole text leaves the date blank. Typed text that is no date is
// refused: the date shown before stays and the status line says why. A blank date's calendar
// opens on the tax year (calendarYear) instead of on its minimum date.
class FORMKIT_EXPORT StyledDateEdit : public QDateEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate nullDate READ nullDate WRITE setDate USER true)

public:
    explicit StyledDateEdit(QWidget *parent = nullptr);

    // The date, or a null date while the edit shows its minimum date.
    QDate nullDate() const;
    // The text a blank date shows (nothing to read, a blank).
    static QString blankText();

    // A date as a preparer types it: "yyyyMMdd", or the year, month and day separated by "/" or by
    // "-" (month and day of one or two digits), blanks around it. Null for any other text and for a
    // day that does not exist.
    static QDate parseTypedDate(QString const &text);

    // The year whose calendar a blank date opens on; 0 (the default) opens on today's month. The
    // program sets its tax year.
    static void setCalendarYear(int year);
    static int calendarYear();
    // The month a blank date's calendar shows: today's in the calendar year (or with none set);
    // otherwise January or December of that year, whichever lies nearer to today.
    static QDate blankCalendarPage();

    // Whether typed text is being collected (see the class comment).
    bool isTyping() const { return m_typing; }

public slots:
    // A date that is not valid (a null date among them) is the minimum date and shows blank.
    void setDate(const QDate &date);
    void clear() override;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    // Takes the typed text as the date; the text is no date: refused with a message, the date
    // kept. Ends the typing either way.
    void finishTyping();
    // Shows the edit's date again in its display format (or blank).
    void showDateAgain();
    // Watches the calendar pop-up, so that a blank date's calendar opens on blankCalendarPage.
    void watchCalendar();

    bool m_typing = false;
    QWidget *m_watchedCalendar = nullptr;
};

// The date-and-time edit of the pages.
class FORMKIT_EXPORT StyledDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate nullDate READ nullDate WRITE setDate USER true)

public:
    explicit StyledDateTimeEdit(QWidget *parent = nullptr);

    // Always a null date.
    QDate nullDate() const;

public slots:
    void setDatetime(const QDateTime &dateTime);
    void clear() override;

protected:
    void wheelEvent(QWheelEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
};
