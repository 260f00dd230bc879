/*
 * Puts the cursor or the selection where typing should start when the user enters an edit. One
 * object can serve many edits through installOn, and the kind given at construction decides what
 * eventFilter does for them.
 */
#include "ActionOnEvent.h"

#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>

ActionOnEvent::ActionOnEvent(int kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

void ActionOnEvent::installOn(QLineEdit *edit)
{
    if (edit)
        edit->installEventFilter(this);
}

void ActionOnEvent::installOn(StyledDateEdit *edit)
{
    if (edit)
        edit->installEventFilter(this);
}

void ActionOnEvent::installOn(DoubleLineEdit *edit)
{
    if (edit)
        edit->installEventFilter(this);
}

void ActionOnEvent::resetCursor(QWidget *w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setCursorPosition(0);
}

bool ActionOnEvent::eventFilter(QObject *obj, QEvent *e)
{
    if (m_kind == KIND_DATE_EDIT)
        return false;
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::MouseButtonRelease)
        return false;

    if (m_kind == KIND_LINE_EDIT) {
        auto *edit = qobject_cast<QLineEdit *>(obj);
        if (edit && edit->text().isEmpty()) {
            // The edit may be gone when the queued call runs.
            QPointer<QLineEdit> target(edit);
            // The filter runs before the edit handles the event, so a cursor set here at once
            // could be moved again by the edit itself.
            QMetaObject::invokeMethod(
                this, [this, target]() { if (target) resetCursor(target); }, Qt::QueuedConnection);
        }
    } else if (m_kind == KIND_AMOUNT_EDIT) {
        auto *edit = qobject_cast<DoubleLineEdit *>(obj);
        if (edit) {
            // The comparison is by exact text: "0.00" is selected, while "0.5" and "0.000" keep
            // the cursor where the user put it.
            const QString t = edit->text();
            if (t == QLatin1String("0") || t == QLatin1String("0.00") || t == QLatin1String("0.0000"))
                edit->selectAll();
        }
    }
    return false;
}
