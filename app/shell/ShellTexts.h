#pragma once

#include <QCoreApplication>
#include <QString>

// Fixed texts of the desktop shell that several windows share.
namespace ShellTexts {

inline QString returnFileFilter()
{
    return QCoreApplication::translate("ShellTexts", "Tavrel 2025 return (*.d25)");
}

inline QString lastYearFileFilter()
{
    return QCoreApplication::translate("ShellTexts", "Tavrel 2024 return (*.d24)");
}

// The suffix of this year's return files, without the dot.
inline QString returnFileSuffix()
{
    return QStringLiteral("d25");
}

// At most this many returns are open at the same time.
constexpr int kMaxOpenReturns = 2;

} // namespace ShellTexts
