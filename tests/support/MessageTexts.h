#pragma once

// The messages a check appended, as texts a test compares. Header only:
//
//     #include "../support/MessageTexts.h"

#include "CString.h"

#include <QStringList>
#include <list>

inline QStringList messageTexts(std::list<CString> const &messages)
{
    QStringList texts;
    for (CString const &message : messages)
        texts << message.m_str;
    return texts;
}
