#pragma once

#include "CString.h"
#include "FieldFloat.h"
#include "formkit_global.h"

#include <QDate>
#include <cstddef>
#include <map>
#include <string>

// Orders netfile line codes by their integer value, read the way std::stoi
// reads it (leading white space, one sign, digits up to the first other
// character), so 09 < 10 < 99 < 101 and 1, 01 and 001 name one line.
// It never throws: a key that holds no number within the int range orders
// after every numeric key, and such keys order among themselves by text.
struct FORMKIT_EXPORT fPredicateStrNum
{
    bool operator()(std::string const &left, std::string const &right) const;
};

// The filing lines of one request: line code as text -> value text.
typedef std::map<std::string, CString, fPredicateStrNum> NetfileLineMap;

// The record that a filing request hands to every form's WriteNetfile.
// Forms only add to `lines`; the other members belong to whoever builds it.
struct NetfileGenObjParamStruct
{
    unsigned char mode = 0;  // purpose of the request, 1 for the T3 Internet filing
    int reserved = 0;        // set to 0 by the builder; read by no form
    NetfileLineMap lines;
    std::map<std::string, CString> plainValues; // further values in plain text order
};

// The key of a line code: its decimal digits, padded with 0 to two characters
// (1 -> "01", 471 -> "471").
FORMKIT_EXPORT std::string netfileLineKey(int lineCode);

// Whole dollars: the amount rounded half away from zero. Returns false, and
// leaves the text alone, when no line is due: the amount is 0.009 or less
// in absolute value, or rounds to 0, or is not a finite amount.
FORMKIT_EXPORT bool netfileWholeDollarText(double amount, CString &text);

// Two decimals: the amount moved 0.000001 away from zero, so that a half
// cent held slightly below its decimal value still rounds away from zero
// (1.005 -> "1.01"). Returns false when no line is due: the amount is 0.009
// or less in absolute value, or is not a finite amount.
FORMKIT_EXPORT bool netfileTwoDecimalText(double amount, CString &text);

// A date line: "yyyyMMdd", or "00000000" for a null or invalid date.
FORMKIT_EXPORT CString netfileDateText(QDate const &date);

// Insert or replace the line of the code when the amount gives one.
FORMKIT_EXPORT void setNetfileWholeDollarLine(NetfileLineMap &lines, int lineCode, double amount);
// A line the filing always carries (the statements' gross and net income): the whole dollars of
// the amount, or "1" when the amount rounds to 0 dollars (the service refuses a zero). A loss of
// 0.60 files "-1"; 0, 0.49 and -0.49 file "1".
FORMKIT_EXPORT void setNetfileAlwaysPresentLine(NetfileLineMap &lines, int lineCode, double amount);
FORMKIT_EXPORT void setNetfileTwoDecimalLine(NetfileLineMap &lines, int lineCode, double amount);
// Whole dollars with the fraction dropped (the amount moved 0.000001 away from zero first, so
// 2.9999999 files "3"): no line for an amount below one dollar in absolute value (0.99999999 or
// less) or one that is not a finite amount. 999.5 files "999", -1.5 files "-1".
FORMKIT_EXPORT void setNetfileTruncatedDollarLine(NetfileLineMap &lines, int lineCode, double amount);
// Always writes the line; a form that files a date only when it is valid
// tests the date first.
FORMKIT_EXPORT void setNetfileDateLine(NetfileLineMap &lines, int lineCode, QDate const &date);

// How an amount line of a form's netfile table is written.
enum class NetfileAmountForm { WholeDollars, Cents };

// One amount line of a form's netfile table: the line code, the form's field and its form.
template <class Form>
struct NetfileAmountLine {
    int code;
    CFloatField Form::*field;
    NetfileAmountForm form;
};

// Inserts or replaces the line of every row of the table whose amount gives one, in table order.
template <class Form, std::size_t N>
void setNetfileAmountLines(NetfileLineMap &lines, Form const &form, NetfileAmountLine<Form> const (&table)[N])
{
    for (NetfileAmountLine<Form> const &line : table) {
        const double amount = (form.*line.field).m_value;
        if (line.form == NetfileAmountForm::WholeDollars)
            setNetfileWholeDollarLine(lines, line.code, amount);
        else
            setNetfileTwoDecimalLine(lines, line.code, amount);
    }
}
