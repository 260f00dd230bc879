/*
 * Gives each list of a return its size limit, its translated name and the two texts about that
 * limit. Both texts compare the count with maxCount, and an empty string means that the count
 * passes.
 */
#include "returnfile/ReturnFileFormat.h"

#include <QLocale>
#include <QObject>

namespace ReturnFile {

qint32 maxCount(List list)
{
    switch (list) {
    case List::Forms:
        return kMaxForms;
    case List::ReceivedSlips:
        return kMaxReceivedSlips;
    case List::IssuedSlips:
        return kMaxIssuedSlips;
    case List::Notes:
        return kMaxNotes;
    }
    // A value outside the enum gets the limit 0, so fullListMessage would call even an empty list
    // full.
    return 0;
}

QString listName(List list)
{
    switch (list) {
    case List::Forms:
        return QObject::tr("forms");
    case List::ReceivedSlips:
        return QObject::tr("received slips");
    case List::IssuedSlips:
        return QObject::tr("issued slips");
    case List::Notes:
        return QObject::tr("notes");
    }
    return QString();
}

namespace {

// A count as the messages show it, with the thousands grouped: "2,000".
QString shown(qint64 count)
{
    return QLocale(QLocale::English, QLocale::Canada).toString(count);
}

} // namespace

QString fullListMessage(List list, qint64 held)
{
    // Asks about adding one more: 1,999 notes pass, 2,000 give the message.
    if (held < maxCount(list))
        return QString();
    return QObject::tr("The return already holds %1 %2, the most a return file can hold.")
        .arg(shown(held), listName(list));
}

QString overLimitText(List list, qint64 held)
{
    // Asks about what is already held: 2,000 notes pass, 2,001 do not.
    if (held <= maxCount(list))
        return QString();
    return QObject::tr("the return holds %1 %2, more than the %3 a return file can hold")
        .arg(shown(held), listName(list), shown(maxCount(list)));
}

} // namespace ReturnFile
