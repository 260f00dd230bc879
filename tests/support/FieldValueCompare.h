// QCOMPARE and QTEST on a field's value compare the plain value it holds: amounts as Qt Test compares
// doubles (fuzzily), integers and flags exactly, with both values printed on a failure. Every test
// program includes this first (tests/CMakeLists.txt), so the overloads are there wherever a test
// compares a value.
#pragma once

#include "FieldValue.h"

#include <QtTest/qtestcase.h>

namespace QTest {

template <class T, class U>
inline bool qCompare(FieldValue<T> const &t1, U const &t2, char const *actual, char const *expected,
                     char const *file, int line)
{
    return qCompare(static_cast<T>(t1), static_cast<T>(t2), actual, expected, file, line);
}

template <class T, class U>
inline bool qCompare(T const &t1, FieldValue<U> const &t2, char const *actual, char const *expected,
                     char const *file, int line)
{
    return qCompare(static_cast<U>(t1), static_cast<U>(t2), actual, expected, file, line);
}

template <class T, class U>
inline bool qCompare(FieldValue<T> const &t1, FieldValue<U> const &t2, char const *actual,
                     char const *expected, char const *file, int line)
{
    return qCompare(static_cast<T>(t1), static_cast<T>(t2), actual, expected, file, line);
}

template <class T>
inline bool qCompare(FieldValue<T> const &t1, FieldValue<T> const &t2, char const *actual,
                     char const *expected, char const *file, int line)
{
    return qCompare(static_cast<T>(t1), static_cast<T>(t2), actual, expected, file, line);
}

// QTEST on a field's value: the number against the column of the test data.
template <class T>
inline bool qTest(FieldValue<T> const &actual, char const *elementName, char const *actualStr, char const *expected,
                  char const *file, int line)
{
    return qTest(static_cast<T>(actual), elementName, actualStr, expected, file, line);
}

} // namespace QTest
