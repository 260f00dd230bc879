#pragma once

#include "formkit_global.h"

#include <QString>
#include <string>

// The system's text type: a value wrapper over one QString with an MFC-style interface.
// 8-bit text in and out is Latin-1 unless an operation names UTF-8.
class FORMKIT_EXPORT CString
{
public:
    CString();
    CString(char const *text);
    CString(QString const &text);

    CString &operator=(QString const &text);
    CString &operator=(char const *text);

    void Empty();
    bool IsEmpty() const;
    int GetLength() const;

    void TrimLeft();
    void TrimRight();
    void Trim();
    int Replace(char from, char to);
    int Replace(char const *from, char const *to);
    void MakeUpper();
    void MakeLower();
    CString &sprintf2023(char const *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    char GetAt(int position) const;
    CString Mid(int position, int count = 0) const;
    CString Left(int count) const;
    CString Right(int count) const;
    int Compare(char const *text) const;
    int Compare(CString const &text) const;
    int CompareNoCase(char const *text) const;
    int Find(char const *text) const;
    std::string toStdStringLatin1(int count = 0) const;
    std::string toStdStringUTF8(int count = 0) const;

    // Much code applies QString operations to this member directly.
    QString m_str;
};
