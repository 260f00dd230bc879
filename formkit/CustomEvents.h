#pragma once

#include "formkit_global.h"

#include <QEvent>

// Event types through which pages and widgets ask their surroundings for an action.
enum {
    EVENT_NEED_WORKSHEET = 1234, // a read-only worksheet line asks its page to open the worksheet
    EVENT_FORWARD_EDIT = 1235,   // a page asks its owner to go to the form that computes a line
    EVENT_T183_REQUEST_SIGNATURE = 1831, // the T183 page asks for an electronic signature request
    EVENT_T183_SIGNATURE_STATUS = 1832,  // the T183 page asks for the signature status
    EVENT_DELETE_SLIP = 1900,            // a slip page asks to remove the slip it shows
};

// A custom event with one integer. Receivers recognise it by its type number.
class FORMKIT_EXPORT MyEvent : public QEvent
{
public:
    MyEvent(int type, int value);
    ~MyEvent() override;

    int value() const { return m_value; }

    int m_value;
};

// An event that carries nothing but its type (payload 0).
class FORMKIT_EXPORT EventByEventID : public MyEvent
{
public:
    explicit EventByEventID(int type);
};

// Type 1234: open the worksheet with this id.
class FORMKIT_EXPORT EventNeedWorksheet : public MyEvent
{
public:
    explicit EventNeedWorksheet(int worksheetId);
    int worksheetId() const { return m_value; }
};

// Type 1235: go to the form of this type (ENUMTYPE_FORM).
class FORMKIT_EXPORT EventForwardEdit : public MyEvent
{
public:
    explicit EventForwardEdit(int formType);
    int formType() const { return m_value; }
};
