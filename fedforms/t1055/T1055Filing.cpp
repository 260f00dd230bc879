/*
 * Turns the T1055 fields into the JSON of its own submission. WriteJsonFile first lets
 * WriteJsonFileHeader add the situation details to the caller's object, then has WriteFreeData
 * fill a local line map, which is converted to the array of return lines. The figures are taken as
 * they stand, so Calculate must have run beforehand.
 */
#include "t1055/TaxData_T1055.h"

#include "DateUtils.h"
#include "JsonWriters.h"
#include "NetfileLineMap.h"

#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

using NetfileLine = NetfileAmountLine<TaxData_T1055>;
constexpr NetfileAmountForm WholeDollars = NetfileAmountForm::WholeDollars;
constexpr NetfileAmountForm Cents = NetfileAmountForm::Cents;

// The table totals, lines 7 to 8, 11, 13 to 15, 16 to 20 and 23 in whole dollars; lines 25 to 27
// in cents. The rows, the rate and lines 9, 10, 12, 18, 21, 22 and 24 are not filed.
constexpr NetfileLine kLines[] = {
    {55011, &TaxData_T1055::fld_55011, WholeDollars}, {55012, &TaxData_T1055::fld_55012, WholeDollars},
    {55021, &TaxData_T1055::fld_55021, WholeDollars}, {55022, &TaxData_T1055::fld_55022, WholeDollars},
    {55031, &TaxData_T1055::fld_55031, WholeDollars}, {55032, &TaxData_T1055::fld_55032, WholeDollars},
    {55041, &TaxData_T1055::fld_55041, WholeDollars}, {55042, &TaxData_T1055::fld_55042, WholeDollars},
    {55051, &TaxData_T1055::fld_55051, WholeDollars}, {55052, &TaxData_T1055::fld_55052, WholeDollars},
    {55061, &TaxData_T1055::fld_55061, WholeDollars}, {55062, &TaxData_T1055::fld_55062, WholeDollars},
    {55071, &TaxData_T1055::fld_55071, WholeDollars}, {55072, &TaxData_T1055::fld_55072, WholeDollars},
    {55080, &TaxData_T1055::fld_55080, WholeDollars}, {55250, &TaxData_T1055::fld_55250, WholeDollars},
    {55310, &TaxData_T1055::fld_55310, WholeDollars}, {55320, &TaxData_T1055::fld_55320, WholeDollars},
    {55331, &TaxData_T1055::fld_55331, WholeDollars}, {55332, &TaxData_T1055::fld_55332, WholeDollars},
    {55333, &TaxData_T1055::fld_55333, WholeDollars}, {55340, &TaxData_T1055::fld_55340, WholeDollars},
    {55350, &TaxData_T1055::fld_55350, WholeDollars}, {55370, &TaxData_T1055::fld_55370, WholeDollars},
    {55420, &TaxData_T1055::fld_55420, WholeDollars}, {55530, &TaxData_T1055::fld_55530, WholeDollars},
    {55820, &TaxData_T1055::fld_55820, Cents},        {55830, &TaxData_T1055::fld_55830, Cents},
    {55840, &TaxData_T1055::fld_55840, Cents},
};

// "yyyy-MM-dd", or "0000-00-00" for a date not given (null, or the date widgets' blank).
std::string headerDate(CDateField const &date)
{
    // Tested before formatting, so a missing date still yields a string of the usual shape.
    if (!date.IsValid())
        return "0000-00-00";
    return GetDateStr(date.m_value, 2).m_str.toStdString();
}

} // namespace

void TaxData_T1055::WriteFreeData(unsigned char /*mode*/, NetfileGenObjParamStruct *param)
{
    if (!param)
        return;
    // Amounts go in through the table; the election is added separately because its stored answer
    // is shifted by one: 0 is filed as 1 and 1 as 2, while -1 and 2 add no entry.
    setNetfileAmountLines(param->lines, *this, kLines);
    // The election: 1 for yes, 2 for no; nothing without an answer.
    if (fld_55800.m_value == 0 || fld_55800.m_value == 1)
        param->lines[netfileLineKey(55800)] = CString(QString::number(fld_55800.m_value + 1));
}

void TaxData_T1055::WriteJsonFileHeader(unsigned char /*mode*/, ojson &json)
{
    // Holds pointers to this object's fields, so one block of code below can write either person.
    struct Person {
        CStringField const *firstName;
        CStringField const *lastName;
        CStringField const *address;
        CStringField const *sin;
        CDateField const *dateOfDeath;
    };
    const Person spouse{&fld_FirstName_A_B, &fld_LastName_A_B, &fld_Addr_A_B, &fld_sin_A_B, &fld_dd_A_B};
    const Person settlor{&fld_FirstName_C_F, &fld_LastName_C_F, &fld_Addr_C_F, &fld_sin_C_F, &fld_dd_C_F};
    // Only the first names decide which person is written.
    Person const *chosen = !fld_FirstName_A_B.IsEmptyIfRemoveBlank()   ? &spouse
                           : !fld_FirstName_C_F.IsEmptyIfRemoveBlank() ? &settlor
                                                                       : nullptr;
    // With both first names blank, none of these four keys is written. If only the settlor's first
    // name is filled, the settlor's details are written even when other spouse fields hold text.
    if (chosen) {
        ojson name;
        // An ordered_json object keeps its keys in insertion order, so the order of these
        // assignments is the order in the output.
        name["firstName"] = std::string(*chosen->firstName);
        name["lastName"] = std::string(*chosen->lastName);
        json["deceasedSettlorName"] = name;
        json["settlorAddress"] = std::string(*chosen->address);
        json["settlorSocialInsuranceNumber"] = std::string(*chosen->sin);
        json["deceasedSettlorDateOfDeath"] = headerDate(*chosen->dateOfDeath);
    }
    // Only the answer 0 (yes) counts as a transfer; 1 (no) and -1 (no answer) both write false and
    // leave the date key out.
    const bool transferred = fld_iDE.m_value == 0;
    json["propertyTransferredIndicator"] = transferred;
    if (transferred)
        json["ceasedToBeResidentDate"] = headerDate(fld_dd_D_E);
}

void TaxData_T1055::WriteJsonFile(unsigned char mode, ojson &json)
{
    // Runs before the lines are added so that the header keys precede "returnLines" in the ordered
    // output.
    WriteJsonFileHeader(mode, json);
    NetfileGenObjParamStruct param;
    param.mode = mode;
    // The map is local and starts anew on each call, so no lines carry over from an earlier
    // submission.
    WriteFreeData(mode, &param);
    ojson lines = ojson::array();
    convertNumStrMapToOrderedJson(param.lines, lines);
    json["returnLines"] = lines;
}
