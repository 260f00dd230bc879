#include "startup/StartupStatics.h"

#include "returnfile/ReturnFileFormat.h"

#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include <csignal>

void applyStartupStatics()
{
    // Text fields of 512 characters or more use the long form from archive version 65942 on.
    CStringField::setLargeSizeSerializeOption(65942, 512);
    // Amounts are kept in cents.
    CFloatField::p_for_corvel = false;
    // Amount edits show cents.
    DoubleLineEdit::s_defDecimals = 2;
    // A blank date's calendar opens on the tax year of the returns this program prepares.
    StyledDateEdit::setCalendarYear(ReturnFile::kTaxYear);
#ifdef SIGXFSZ
    // A write beyond the system's file-size limit fails with its reason (a save says so and keeps
    // the old file) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
