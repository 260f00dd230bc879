/*
 * Gives the inputs of a form their look and their way of taking an entry. A styled input either
 * gets a property that the style rules of a marked ancestor select on, or a style sheet of its
 * own; the choice falls in apply and is checked again when the widget is polished. The date edit
 * works in two modes told apart by m_typing: the section editing of QDateEdit, and free typing,
 * which keyPressEvent starts, validate tolerates and finishTyping turns into a date or refuses. In
 * the date edit the minimum date stands for "no date". Combo boxes and date edits leave the mouse
 * wheel to the page.
 */
#include "StyledWidgets.h"

#include "DateUtils.h"
#include "InputRefusal.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QLocale>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// Used where no marked holder is found above the label; a change here needs the same change in
// rules(), or labels look different depending on their page.
const QString kUnderlineLabelStyle = QStringLiteral(
    "QLabel { border-width: 1px; border-style: dotted; border-color: white white black white; }");
const QString kCheckBoxStyle = QStringLiteral("QCheckBox:checked{color:blue}");
// Set by makeBold as the box's own sheet; it has no counterpart in rules(), and so repeats the
// blue of a checked box.
const QString kCheckBoxBoldStyle =
    QStringLiteral("QCheckBox::indicator:!checked{border:2px solid black}  QCheckBox:checked{color:blue}");
const QString kDateEditStyle = QStringLiteral("QDateEdit {     background-color: white;     border-style: solid;     border-width: 1px;     border-color: rgb(100,100,100);     spacing: 5px;  } QCalendarWidget QWidget#qt_calendar_navigationbar {    background-color: rgb(200,200,200); } QCalendarWidget QWidget#qt_calendar_navigationbar QToolButton{    background-color: rgb(51,234,255);     color: black;    border-width: 1;     border-style: solid;     border-color: black; }");
// What a blank date shows: a blank (an empty text would show the minimum date itself).
const QString kDateNullText = QStringLiteral(" ");

// The year whose calendar a blank date opens on; 0 for today's.
int s_calendarYear = 0;

} // namespace

namespace SharedInputLook {

namespace {
const char *const kHolderMark = "sharedInputLookHolder";
// The selectors in rules() spell this property name out, so the two must change together.
const char *const kKind = "inputLook";
} // namespace

QString rules()
{
    // Each the own style sheet of its kind (see the constants above and StringLineEdit) with the
    // kind in every selector: the rules weigh alike among themselves, keep their order and come
    // after the page's own.
    return QStringLiteral(
        "\nUnderlineLabel[inputLook=\"underline\"] { border-width: 1px; border-style: dotted; "
        "border-color: white white black white; }\n"
        "StyledCheckBox[inputLook=\"check\"]:checked{color:blue}\n"
        "StringLineEdit[inputLook=\"plain\"], StringLineEdit[inputLook=\"linked\"] { border-width: 1px; "
        "border-style: solid; border-color: white white black white; }\n"
        "StringLineEdit[inputLook=\"plain\"]:hover { border: 1px solid #808080; background-color:#DEAC37; "
        "border-radius: 2px; }\n"
        "StringLineEdit[inputLook=\"linked\"]:hover { border: 1px solid #808080; background-color:#3EAC37; "
        "border-radius: 2px; }\n"
        "StringLineEdit[inputLook=\"plain\"]:disabled, StringLineEdit[inputLook=\"linked\"]:disabled "
        "{background:#C0C0C0;color:black;}\n"
        "StringLineEdit[inputLook=\"plain\"]:read-only, StringLineEdit[inputLook=\"linked\"]:read-only "
        "{color:#324aa8;}\n");
}

// Sets the mark and nothing else: the text of rules() has to reach the holder's style sheet
// separately. Inputs look for the mark at the moment apply runs, so a holder marked later does not
// win over those that already took their own sheet.
void markHolder(QWidget *holder)
{
    holder->setProperty(kHolderMark, true);
}

// Climbs from the parent towards the window and stops at the first marked holder. The mark is
// tested before the style sheet, because the holder itself carries one. Calling it again before
// polishing just overwrites the kind, as when a text edit turns from "plain" to "linked".
void apply(QWidget *input, char const *kind, QString const &ownSheet)
{
    // Once a widget is polished, a changed property no longer makes Qt match the style rules anew,
    // so a late call goes straight to the own sheet. An input that already has a sheet stays with
    // that way too.
    if (!input->testAttribute(Qt::WA_WState_Polished) && input->styleSheet().isEmpty()) {
        for (QWidget *up = input->parentWidget(); up; up = up->parentWidget()) {
            if (up->property(kHolderMark).toBool()) {
                input->setProperty(kKind, QString::fromLatin1(kind));
                return;
            }
            // A style sheet on the way would weigh more than the holder's rules.
            if (!up->styleSheet().isEmpty() || up->isWindow())
                break;
        }
    }
    drop(input);
    input->setStyleSheet(ownSheet);
}

// Catches a sheet given to the input between apply and its first showing: the kind goes, so the
// holder's rules no longer match beside that sheet. The event handlers call it before their base
// class, which has the style polish the widget.
void settle(QWidget *input)
{
    if (!input->styleSheet().isEmpty())
        drop(input);
}

// Setting an invalid QVariant removes a dynamic property; the test before it spares inputs without
// a kind a needless property change event.
void drop(QWidget *input)
{
    if (input->property(kKind).isValid())
        input->setProperty(kKind, QVariant());
}

} // namespace SharedInputLook

UnderlineLabel::UnderlineLabel(QWidget *parent)
    : PageLabel(parent)
{
    SharedInputLook::apply(this, "underline", kUnderlineLabelStyle);
}

bool UnderlineLabel::event(QEvent *e)
{
    if (e->type() == QEvent::Polish)
        SharedInputLook::settle(this);
    return PageLabel::event(e);
}

StyledCheckBox::StyledCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    SharedInputLook::apply(this, "check", kCheckBoxStyle);
}

void StyledCheckBox::makeBold()
{
    // The shared kind has to go first, otherwise the holder's rules would still select a box that
    // now has its own sheet.
    SharedInputLook::drop(this);
    setStyleSheet(kCheckBoxBoldStyle);
}

bool StyledCheckBox::event(QEvent *e)
{
    if (e->type() == QEvent::Polish)
        SharedInputLook::settle(this);
    return QCheckBox::event(e);
}

StyledComboBox::StyledComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // Leaves out the wheel focus a combo box has by default; together with wheelEvent, scrolling a
    // page neither focuses the box nor changes its choice.
    setFocusPolicy(Qt::StrongFocus);
}

// Takes Latin-1 text, with null as an empty text, and returns the index of the appended item for a
// following SetItemData.
int StyledComboBox::AddString(char const *text)
{
    addItem(QString::fromLatin1(text ? text : ""));
    return count() - 1;
}

void StyledComboBox::SetItemData(int index, int data)
{
    setItemData(index, data, Qt::UserRole);
}

// An item without data and an index out of range both give 0, the same as a stored 0.
int StyledComboBox::GetItemData(int index) const
{
    return itemData(index, Qt::UserRole).toInt();
}

int StyledComboBox::GetCount() const
{
    return count();
}

void StyledComboBox::SetCurSel(int index)
{
    setCurrentIndex(index);
}

int StyledComboBox::GetCurSel() const
{
    return currentIndex();
}

int StyledComboBox::GetCurSelData() const
{
    return currentIndex() < 0 ? 0 : GetItemData(currentIndex());
}

// Selects the first item holding the value. Without a match the choice does not stay as it was: it
// moves to the first item, and false tells the caller so.
bool StyledComboBox::SetCurSelData(int value)
{
    const int index = findData(value, Qt::UserRole);
    if (index >= 0) {
        setCurrentIndex(index);
        return true;
    }
    setCurrentIndex(0);
    return false;
}

void StyledComboBox::EnableWindow(bool)
{
}

void StyledComboBox::wheelEvent(QWheelEvent *e)
{
    e->ignore();
}

// Unlike SetCurSelData, a missing value leaves the choice alone when fallback is negative. The
// fallback is returned as it is, so a result of 0 or more does not prove that the data was found.
int ComboBoxSelectByData(StyledComboBox *combo, int data, int fallback)
{
    const int index = combo->findData(data, Qt::UserRole);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        return index;
    }
    if (fallback >= 0)
        combo->setCurrentIndex(fallback);
    return fallback;
}

StyledDateEdit::StyledDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setLocale(QLocale(QLocale::English, QLocale::AnyCountry));
    setStyleSheet(kDateEditStyle);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Qt shows this text in place of the date whenever the edit holds its minimum date, which is
    // what makes that date the blank one.
    setSpecialValueText(kDateNullText);
    // A date picked from the calendar is an entry taken as well.
    connect(this, &QDateEdit::dateChanged, this, [this] { clearInputRefusal(this); });
}

QString StyledDateEdit::blankText()
{
    return kDateNullText;
}

QDate StyledDateEdit::nullDate() const
{
    const QDate d = date();
    return d == minimumDate() ? QDate() : d;
}

// Ends typing first, so that a half-typed text is not taken over the new date when the focus
// leaves. An invalid date blanks the edit; Qt then ignores the second call, which passes that
// invalid date on.
void StyledDateEdit::setDate(const QDate &date)
{
    m_typing = false;
    if (!date.isValid())
        QDateEdit::setDate(minimumDate());
    QDateEdit::setDate(date);
}

void StyledDateEdit::clear()
{
    m_typing = false;
    QDateEdit::setDate(minimumDate());
}

// Reads year, month, day: "20240305" and "2024-3-5" both give 5 March 2024. The back reference
// wants the same separator twice, so "2024-3/5" fails. A day that does not exist, as in
// "20230229", comes back as an invalid date; the range of the edit is left to finishTyping.
QDate StyledDateEdit::parseTypedDate(QString const &text)
{
    static const QRegularExpression digits(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    static const QRegularExpression separated(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = digits.match(trimmed);
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    match = separated.match(trimmed);
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    return QDate();
}

void StyledDateEdit::setCalendarYear(int year)
{
    s_calendarYear = year;
}

int StyledDateEdit::calendarYear()
{
    return s_calendarYear;
}

// The first day of the month to open on: this month when no year is set or the set year is the
// current one, else the month of that year nearest to today. With 2023 set, a day in 2024 gives
// December 2023 and a day in 2022 gives January 2023.
QDate StyledDateEdit::blankCalendarPage()
{
    const QDate today = GetCurrentDateTime().date();
    if (s_calendarYear <= 0 || today.year() == s_calendarYear)
        return QDate(today.year(), today.month(), 1);
    return QDate(s_calendarYear, today.year() > s_calendarYear ? 12 : 1, 1);
}

QValidator::State StyledDateEdit::validate(QString &input, int &pos) const
{
    if (!m_typing)
        return QDateEdit::validate(input, pos);
    // Typed text is taken as a whole when the edit is left; until then any digits and separators
    // may stand.
    static const QRegularExpression typing(QStringLiteral("^\\s*[0-9/-]{0,10}\\s*$"));
    // Never Acceptable, so QDateEdit does not take a partial text as a date. Ten characters hold
    // the longest form, "2024-12-31".
    return typing.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void StyledDateEdit::finishTyping()
{
    if (!m_typing)
        return;
    const QString typed = lineEdit()->text().trimmed();
    // Cleared before any date is set, so validate is back to the rules of QDateEdit when the edit
    // writes its text.
    m_typing = false;
    if (typed.isEmpty()) {
        clearInputRefusal(this);
        QDateEdit::setDate(minimumDate());
        showDateAgain();
        return;
    }
    const QDate typedDate = parseTypedDate(typed);
    // The minimum date is refused when typed, since it would show as a blank. On refusal the date
    // held before typing stays.
    if (typedDate.isValid() && typedDate > minimumDate() && typedDate <= maximumDate()) {
        clearInputRefusal(this);
        QDateEdit::setDate(typedDate);
        showDateAgain();
        return;
    }
    showDateAgain();
    tellInputRefused(this, tr("'%1' is not a date").arg(typed));
}

void StyledDateEdit::showDateAgain()
{
    // Setting the date it holds changes nothing on screen; another one and back, unheard,
    // writes its text again.
    const QDate shown = date();
    // Without this the detour would reach listeners as two edits, and the dateChanged handler
    // would clear a refusal mark.
    const QSignalBlocker quiet(this);
    // The detour date must differ from the one shown, hence the minimum when the maximum itself is
    // shown.
    QDateEdit::setDate(shown == maximumDate() ? minimumDate() : maximumDate());
    QDateEdit::setDate(shown);
}

bool StyledDateEdit::focusNextPrevChild(bool next)
{
    // Tab leaves typed text for the next input, not for the next part of the date.
    if (m_typing) {
        finishTyping();
        return QWidget::focusNextPrevChild(next);
    }
    return QDateEdit::focusNextPrevChild(next);
}

void StyledDateEdit::keyPressEvent(QKeyEvent *e)
{
    watchCalendar();
    if (e->matches(QKeySequence::SelectAll)) {
        lineEdit()->selectAll();
        e->accept();
        return;
    }
    const QString text = e->text();
    const bool digit = text.size() == 1 && text.at(0).isDigit();
    const bool erase = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
    // Free typing starts when the edit is blank or its whole text is selected; otherwise a key
    // edits one section of the date as in QDateEdit. The first digit runs on to the switch below
    // and lands in the emptied text, while an erasing key has done its work once the text is
    // empty.
    if (!m_typing && !isReadOnly() && (digit || erase)) {
        const bool blank = date() == minimumDate();
        const bool allSelected = lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text();
        if (blank || allSelected) {
            // Set before the text is emptied, so that validate already lets an empty text stand.
            m_typing = true;
            lineEdit()->setText(QString());
            if (erase) {
                e->accept();
                return;
            }
        }
    }
    if (!m_typing) {
        QDateEdit::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken; the page moves on to the next input.
        finishTyping();
        e->ignore();
        return;
    case Qt::Key_Escape:
        m_typing = false;
        showDateAgain();
        e->accept();
        return;
    default:
        // Digits, separators, erasing and moving the caret go to the text as typed.
        QCoreApplication::sendEvent(lineEdit(), e);
        return;
    }
}

void StyledDateEdit::focusOutEvent(QFocusEvent *e)
{
    // A menu the edit opens itself (its context menu) does not end the typing.
    if (!(e->reason() == Qt::PopupFocusReason && QApplication::activePopupWidget()
          && isAncestorOf(QApplication::activePopupWidget())))
        finishTyping();
    // Comes after finishTyping because the base class emits editingFinished here, and its
    // listeners should find the typed date in place.
    QDateEdit::focusOutEvent(e);
}

// Runs on key and mouse presses, ahead of the base class that may open the popup. The filter goes
// on the calendar's window, whose Show event marks the opening, and m_watchedCalendar keeps it
// from being installed twice.
void StyledDateEdit::watchCalendar()
{
    if (m_watchedCalendar || !calendarPopup())
        return;
    if (QCalendarWidget *calendar = calendarWidget()) {
        m_watchedCalendar = calendar->window();
        m_watchedCalendar->installEventFilter(this);
    }
}

bool StyledDateEdit::eventFilter(QObject *watched, QEvent *e)
{
    // A blank edit holds the minimum date, so the calendar would open on that far-off month.
    // Turning the page leaves the date itself unchanged.
    if (watched == m_watchedCalendar && e->type() == QEvent::Show && date() == minimumDate()) {
        if (QCalendarWidget *calendar = calendarWidget()) {
            const QDate page = blankCalendarPage();
            calendar->setCurrentPage(page.year(), page.month());
        }
    }
    return QDateEdit::eventFilter(watched, e);
}

void StyledDateEdit::wheelEvent(QWheelEvent *e)
{
    // An ignored wheel event goes on to the parent, so the page scrolls and the date under the
    // mouse keeps its value.
    e->ignore();
}

void StyledDateEdit::mousePressEvent(QMouseEvent *e)
{
    watchCalendar();
    QDateEdit::mousePressEvent(e);
}

void StyledDateEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QDateEdit::mouseReleaseEvent(e);
}

void StyledDateEdit::focusInEvent(QFocusEvent *e)
{
    QDateEdit::focusInEvent(e);
}

StyledDateTimeEdit::StyledDateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QDate StyledDateTimeEdit::nullDate() const
{
    return QDate();
}

void StyledDateTimeEdit::setDatetime(const QDateTime &dateTime)
{
    setDateTime(dateTime);
}

void StyledDateTimeEdit::clear()
{
    QDateTimeEdit::clear();
}

void StyledDateTimeEdit::wheelEvent(QWheelEvent *e)
{
    e->ignore();
}

void StyledDateTimeEdit::focusInEvent(QFocusEvent *e)
{
    QDateTimeEdit::focusInEvent(e);
}
