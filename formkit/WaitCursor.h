#pragma once

#include <QApplication>

// Shows the wait cursor for the life of the object (opening, saving, recalculating).
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(WaitCursor const &) = delete;
    WaitCursor &operator=(WaitCursor const &) = delete;
};
