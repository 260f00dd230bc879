#pragma once

#include "formkit_global.h"

#include <QObject>

class DoubleLineEdit;
class QLineEdit;
class QWidget;
class StyledDateEdit;

// The event filter a page installs on its edits. It never consumes an event.
//  kind 1 (text edits): focus entering or a mouse release in an empty edit puts the cursor at
//          the start (queued, after the event is handled);
//  kind 4 (date edits): nothing;
//  kind 5 (amount edits): focus entering or a mouse release in an edit that shows "0", "0.00"
//          or "0.0000" selects the zero, so that typing replaces it.
class FORMKIT_EXPORT ActionOnEvent : public QObject
{
    Q_OBJECT

public:
    enum { KIND_LINE_EDIT = 1, KIND_DATE_EDIT = 4, KIND_AMOUNT_EDIT = 5 };

    explicit ActionOnEvent(int kind, QObject *parent = nullptr);

    // Installing twice keeps one filter.
    void installOn(QLineEdit *edit);
    void installOn(StyledDateEdit *edit);
    void installOn(DoubleLineEdit *edit);

    int kind() const { return m_kind; }

    Q_INVOKABLE void resetCursor(QWidget *w);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    int m_kind;
};
