#include "StringLineEdit.h"

#include "CustomEvents.h"
#include "FieldFloat.h"
#include "InputRefusal.h"
#include "StyledWidgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// %1: the background under the mouse.
const QString kLineEditStyle = QStringLiteral(
    "QLineEdit{ border-width: 1px; border-style: solid; border-color: white white black white; } "
    "QLineEdit:hover { border: 1px solid #808080; background-color:%1; border-radius: 2px; } "
    "QLineEdit:disabled {background:#C0C0C0;color:black;} QLineEdit:read-only {color:#324aa8;}");
const QString kPlainHover = QStringLiteral("#DEAC37");
const QString kLinkedHover = QStringLiteral("#3EAC37");

// Typing goes on whatever the text; only a text the edit takes counts as finished input, so the
// line edit reports no edit for any other (the edit then refuses it itself).
class AmountValidator : public QValidator
{
public:
    explicit AmountValidator(DoubleLineEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    State validate(QString &input, int &) const override
    {
        return m_edit->takesText(input) ? Acceptable : Intermediate;
    }

private:
    DoubleLineEdit *m_edit;
};

} // namespace

StringLineEdit::StringLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    applyStyle();
    setAlignment(Qt::AlignLeft | Qt::AlignRight | Qt::AlignVCenter);
}

void StringLineEdit::applyStyle()
{
    const bool plain = m_kind == KIND_PLAIN;
    SharedInputLook::apply(this, plain ? "plain" : "linked", kLineEditStyle.arg(plain ? kPlainHover : kLinkedHover));
}

void StringLineEdit::setMaxLen(int maxLen)
{
    m_maxLen = maxLen;
}

void StringLineEdit::setAttID(int id)
{
    m_attID = id;
    setReadOnly(true);
    setToolTip(QCoreApplication::translate("StringLineEdit", "press key or click to launch worksheet"));
}

void StringLineEdit::setForwardFormType(int type)
{
    m_kind = KIND_FORWARD_FORM;
    m_targetType = type;
    applyStyle();
}

void StringLineEdit::setWorksheetType(int type)
{
    m_kind = KIND_WORKSHEET;
    m_targetType = type;
    applyStyle();
}

void StringLineEdit::postLaunchWS()
{
    if (m_attID > 0 && parent())
        QCoreApplication::postEvent(parent(), new EventNeedWorksheet(m_attID));
}

void StringLineEdit::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && m_attID > 0) {
        postLaunchWS();
        return;
    }
    if (e->button() == Qt::RightButton) {
        const QString t = text();
        if (!t.isEmpty() && t != QLatin1String("0") && t != QLatin1String("0.00"))
            selectAll();
    }
    QLineEdit::mousePressEvent(e);
}

void StringLineEdit::keyPressEvent(QKeyEvent *e)
{
    if (m_attID > 0 && e->key() != Qt::Key_Tab) {
        postLaunchWS();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void StringLineEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    emit focussed(true, this);
}

void StringLineEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    emit focussed(false, this);
}

// The shortcut override goes to the plain widget handling, past the line edit's own, which
// claims the keys it edits with (Ctrl+Z, Ctrl+A, Delete...): the program's shortcuts stay active
// while an edit of a page has the focus. Every other event is the line edit's own (its
// triple-click timer, cursor blinking, side widgets).
bool StringLineEdit::event(QEvent *e)
{
    if (e->type() == QEvent::Polish)
        SharedInputLook::settle(this);
    if (e->type() == QEvent::ShortcutOverride)
        return QWidget::event(e);
    return QLineEdit::event(e);
}

int DoubleLineEdit::s_defDecimals = 2;

DoubleLineEdit::DoubleLineEdit(QWidget *parent)
    : StringLineEdit(parent)
    , m_decimals(s_defDecimals)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(90);
    setValidator(new AmountValidator(this));
}

void DoubleLineEdit::setAttID(int id)
{
    StringLineEdit::setAttID(id);
}

void DoubleLineEdit::setDouble(double x)
{
    if (m_decimals > 0) {
        setText(QStringLiteral("%1").arg(x, 0, 'f', m_decimals));
        m_shownText = text();
        return;
    }
    // Whole units; an amount beyond the 64-bit range (or no number at all) cannot be truncated
    // to an integer and shows as the nearest bound, or 0.
    const double whole = std::trunc(x);
    qint64 value = 0;
    if (std::isnan(whole))
        value = 0;
    else if (whole >= 9.2e18)
        value = std::numeric_limits<qint64>::max();
    else if (whole <= -9.2e18)
        value = std::numeric_limits<qint64>::min();
    else
        value = static_cast<qint64>(whole);
    setText(QString::number(value));
    m_shownText = text();
}

double DoubleLineEdit::getDouble() const
{
    double value = 0;
    if (!parseTypedAmount(text(), value))
        return 0;
    return m_decimals == 0 ? std::trunc(value) : value;
}

bool DoubleLineEdit::parseTypedAmount(QString const &text, double &value)
{
    // sign, dollar sign, sign (one of the two at most), then the number.
    static const QRegularExpression amount(QStringLiteral("^([+-]?)\\s*(\\$?)\\s*([+-]?)\\s*(.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // The number with a decimal point: digits grouped by threes with commas or with blanks
    // ("1,234,567.89", "1 234.5"), or not grouped at all.
    static const QRegularExpression pointNumber(
        QStringLiteral("^(?:(\\d{1,3})(?:([, \\x{00A0}\\x{202F}])\\d{3}(?:\\2\\d{3})*)|\\d*)(?:\\.\\d*)?$"));
    // The number with a decimal comma, as French-speaking preparers write it ("1234,50",
    // "1 234,5"): one or two digits after the comma, the digits before it grouped by blanks only.
    static const QRegularExpression commaNumber(
        QStringLiteral("^(\\d{1,3}(?:([ \\x{00A0}\\x{202F}])\\d{3}(?:\\2\\d{3})*)|\\d+),(\\d{1,2})$"));
    static const QRegularExpression separators(QStringLiteral("[, \\x{00A0}\\x{202F}]"));
    value = 0;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return true;
    const QRegularExpressionMatch match = amount.match(trimmed);
    if (!match.hasMatch())
        return false;
    const QString sign = match.captured(1) + match.captured(3);
    QString digits = match.captured(4);
    if (sign.size() > 1 || std::none_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    // A comma before one or two last digits is the decimal mark; before three it groups them.
    // Anything else ("1.234,50", "1,234,50", "12,3456") is refused rather than guessed at.
    const QRegularExpressionMatch decimalComma = commaNumber.match(digits);
    if (decimalComma.hasMatch())
        digits = decimalComma.captured(1) + QLatin1Char('.') + decimalComma.captured(3);
    else if (!pointNumber.match(digits).hasMatch())
        return false;
    digits.remove(separators);
    bool ok = false;
    const double number = QLocale::c().toDouble(digits, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = sign == QLatin1String("-") ? -number : number;
    return true;
}

void DoubleLineEdit::setNegativeAllowed(bool allowed)
{
    m_negativeAllowed = allowed;
}

bool DoubleLineEdit::takesText(QString const &text) const
{
    double value = 0;
    return parseTypedAmount(text, value) && (m_negativeAllowed || value >= 0);
}

bool DoubleLineEdit::acceptTypedAmount()
{
    const QString typed = text();
    if (isReadOnly() || takesText(typed)) {
        // An entry taken ends the mark of one refused before; leaving the box untouched does not.
        if (isModified() || typed != m_shownText)
            clearInputRefusal(this);
        m_shownText = typed;
        return true;
    }
    double value = 0;
    const QString message = parseTypedAmount(typed, value)
        ? QCoreApplication::translate("DoubleLineEdit", "'%1' cannot be entered here: this line takes no negative amount")
              .arg(typed.trimmed())
        : QCoreApplication::translate("DoubleLineEdit", "'%1' is not an amount").arg(typed.trimmed());
    setText(m_shownText);
    setModified(false);
    tellInputRefused(this, message);
    return false;
}

void DoubleLineEdit::focusInEvent(QFocusEvent *e)
{
    StringLineEdit::focusInEvent(e);
    m_shownText = text();
    switch (e->reason()) {
    case Qt::MouseFocusReason:
        // The press that gave the focus places the caret; the release selects.
        m_selectOnRelease = true;
        break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        // Back from a menu or another window: the caret stays where it was.
        break;
    }
}

void DoubleLineEdit::focusOutEvent(QFocusEvent *e)
{
    m_selectOnRelease = false;
    // The line edit reports the edit (editingFinished) when the text is an amount; a menu that
    // the edit opens itself (its context menu) does not end the edit.
    StringLineEdit::focusOutEvent(e);
    QWidget const *popup = QApplication::activePopupWidget();
    if (e->reason() == Qt::PopupFocusReason && popup && popup->parentWidget() == this)
        return;
    acceptTypedAmount();
}

void DoubleLineEdit::mouseReleaseEvent(QMouseEvent *e)
{
    StringLineEdit::mouseReleaseEvent(e);
    if (m_selectOnRelease && e->button() == Qt::LeftButton) {
        m_selectOnRelease = false;
        // A drag that selected part of the text keeps that selection.
        if (!hasSelectedText())
            selectAll();
    }
}

void DoubleLineEdit::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && m_attID <= 0 && !acceptTypedAmount()) {
        // Refused: the focus stays here, with the amount shown again selected for retyping.
        selectAll();
        e->accept();
        return;
    }
    StringLineEdit::keyPressEvent(e);
}
