#include "StringLineEdit.h"

#include "CustomEvents.h"
#include "FieldFloat.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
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

} // namespace

StringLineEdit::StringLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    applyStyle();
    setAlignment(Qt::AlignLeft | Qt::AlignRight | Qt::AlignVCenter);
}

void StringLineEdit::applyStyle()
{
    setStyleSheet(kLineEditStyle.arg(m_kind == KIND_PLAIN ? kPlainHover : kLinkedHover));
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

// Events go to the plain widget handling, past the line edit's own shortcut-override
// handling: the program's shortcuts stay active while an edit of a page has the focus.
bool StringLineEdit::event(QEvent *e)
{
    return QWidget::event(e);
}

int DoubleLineEdit::s_defDecimals = 2;

DoubleLineEdit::DoubleLineEdit(QWidget *parent)
    : StringLineEdit(parent)
    , m_decimals(s_defDecimals)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(90);
}

void DoubleLineEdit::setAttID(int id)
{
    StringLineEdit::setAttID(id);
}

void DoubleLineEdit::setDouble(double x)
{
    if (m_decimals > 0) {
        setText(QStringLiteral("%1").arg(x, 0, 'f', m_decimals));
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
}

double DoubleLineEdit::getDouble() const
{
    const double value = AmountFromText(text());
    return m_decimals == 0 ? std::trunc(value) : value;
}

bool DoubleLineEdit::event(QEvent *e)
{
    return QWidget::event(e);
}
