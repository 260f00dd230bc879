/*
 * Builds the custom events: each subclass hands its type number and one integer to MyEvent, which
 * casts the number to QEvent::Type.
 */
#include "CustomEvents.h"

MyEvent::MyEvent(int type, int value)
    : QEvent(static_cast<QEvent::Type>(type))
    , m_value(value)
{
}

MyEvent::~MyEvent() = default;

EventByEventID::EventByEventID(int type)
    : MyEvent(type, 0)
{
}

EventNeedWorksheet::EventNeedWorksheet(int worksheetId)
    : MyEvent(EVENT_NEED_WORKSHEET, worksheetId)
{
}

EventForwardEdit::EventForwardEdit(int formType)
    : MyEvent(EVENT_FORWARD_EDIT, formType)
{
}
