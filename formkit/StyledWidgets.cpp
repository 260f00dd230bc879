#include "StyledWidgets.h"

#include <QFocusEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

const QString kUnderlineLabelStyle = QStringLiteral(
    "QLabel { border-width: 1px; border-style: dotted; border-color: white white black white; }");
const QString kCheckBoxStyle = QStringLiteral("QCheckBox:checked{color:blue}");
const QString kCheckBoxBoldStyle =
    QStringLiteral("QCheckBox::indicator:!checked{border:2px solid black}  QCheckBox:checked{color:blue}");
const QString kDateEditStyle = QStringLiteral("QDateEdit {     background-color: white;     border-style: solid;     border-width: 1px;     border-color: rgb(100,100,100);     spacing: 5px;  } QCalendarWidget QWidget#qt_calendar_navigationbar {    background-color: rgb(200,200,200); } QCalendarWidget QWidget#qt_calendar_navigationbar QToolButton{    background-color: rgb(51,234,255);     color: black;    border-width: 1;     border-style: solid;     border-color: black; }");
const QString kDateNullText = QStringLiteral("0000/01/01");

} // namespace

UnderlineLabel::UnderlineLabel(QWidget *parent)
    : QLabel(parent)
{
    setStyleSheet(kUnderlineLabelStyle);
}

StyledCheckBox::StyledCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    setStyleSheet(kCheckBoxStyle);
}

void StyledCheckBox::makeBold()
{
    setStyleSheet(kCheckBoxBoldStyle);
}

StyledComboBox::StyledComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

int StyledComboBox::AddString(char const *text)
{
    addItem(QString::fromLatin1(text ? text : ""));
    return count() - 1;
}

void StyledComboBox::SetItemData(int index, int data)
{
    setItemData(index, data, Qt::UserRole);
}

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
    setSpecialValueText(kDateNullText);
}

QDate StyledDateEdit::nullDate() const
{
    const QDate d = date();
    return d == minimumDate() ? QDate() : d;
}

void StyledDateEdit::setDate(const QDate &date)
{
    if (!date.isValid())
        QDateEdit::setDate(minimumDate());
    QDateEdit::setDate(date);
}

void StyledDateEdit::clear()
{
    QDateEdit::setDate(minimumDate());
}

void StyledDateEdit::wheelEvent(QWheelEvent *e)
{
    e->ignore();
}

void StyledDateEdit::mousePressEvent(QMouseEvent *e)
{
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
