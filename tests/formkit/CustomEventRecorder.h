#pragma once

#include "CustomEvents.h"

#include <QEvent>
#include <QList>
#include <QPair>
#include <QWidget>

// A widget that records the custom events sent or posted to it: the event type and its value.
class CustomEventRecorder : public QWidget
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() >= QEvent::User)
            received.append({int(e->type()), static_cast<MyEvent *>(e)->m_value});
        return QWidget::event(e);
    }
    QList<QPair<int, int>> received;
};
