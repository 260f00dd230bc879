#pragma once

// A test program that reads or writes whole return files starts as the program does: with the
// program's start-up settings (applyStartupStatics, app/startup/StartupStatics.cpp) made first,
// before the application object and the test class, so that it reads and writes every field in
// the layout of the program's files (text fields of 512 characters or more in the long form,
// amounts in cents). These mains take the place of Qt Test's:
//
//     #include "../support/ProgramStart.h"
//     ...
//     TAVREL_TEST_MAIN(TestShell)              // instead of QTEST_MAIN(TestShell)
//     TAVREL_TEST_GUILESS_MAIN(TestReturnFile) // instead of QTEST_GUILESS_MAIN(TestReturnFile)
//
// A test that checks another layout (the short form of a long text field, whole amounts) sets it
// for itself, as the form tests do.

#include "startup/StartupStatics.h"

#include <QCoreApplication>
#include <QTest>

// QTEST_MAIN with the program's start-up settings.
#define TAVREL_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        applyStartupStatics(); \
        QTEST_MAIN_IMPL(TestObject) \
    }

// QTEST_GUILESS_MAIN with the program's start-up settings (Qt has no body of its own to reuse
// for it: the same steps as Qt's).
#define TAVREL_TEST_GUILESS_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        applyStartupStatics(); \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        QCoreApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }
