/*
 * Fills, calculates, checks and writes out one issued slip. The table of fillRows drives both the
 * fill from Schedule 9 and the clearing for a new year, so a box added there takes part in both,
 * while kFinancialBoxes and kOtherBoxes decide where a box goes in the record.
 * autoFillByPcntFromSch9 and Calculate02 both set boxes 32, 39, 50 and 51, so the order in which
 * they run matters. fillSlipData only reads the fields and does not call Validate.
 */
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "slips/issued/IssuedSlipMessages.h"

#include "JsonWriters.h"
#include "sch9/TaxData_Sch9.h"

#include <nlohmann/json.hpp>
#include <cmath>

using ojson = nlohmann::ordered_json;

namespace {

// Fills the second %s of kEmptyOrInvalidFormat, as in "Recipient city in [Slip] is empty or
// invalid."
const char *const kSlipPlace = "Slip";

// Values of box_EntityType; its default of -1, not answered, equals neither.
constexpr int kPerson = 0;
constexpr int kCorporation = 1;
// The smallest percentage the fill takes.
constexpr double kLeastPercentage = 0.009;
// Amounts written with two decimals, left out below 0.009.
constexpr int kTwoDecimalsSkipZero = 102;

using Slip = TaxData_Slip_T3_Issuing;

// One box of the fill: the Schedule 9 allocations it sums and its multiple of the share.
struct FillRow {
    // Pointers to members, not to fields of one slip, so a single table serves every slip and is
    // applied with this->* and sch9->*.
    CFloatField Slip::*box;
    std::vector<CFloatField TaxData_Sch9::*> allocations;
    double multiple;
};

// The capital gains boxes take twice the taxable amounts of Schedule 9.
std::vector<FillRow> const &fillRows()
{
    // Built on the first call and kept, so the returned reference stays valid for later calls.
    static const std::vector<FillRow> rows{
        {&Slip::box_21, {&TaxData_Sch9::fld_9211, &TaxData_Sch9::fld_9212, &TaxData_Sch9::fld_9213}, 2},
        {&Slip::box_30, {&TaxData_Sch9::fld_9301, &TaxData_Sch9::fld_9302, &TaxData_Sch9::fld_9303}, 2},
        {&Slip::box_37, {&TaxData_Sch9::fld_9361, &TaxData_Sch9::fld_9362}, 2},
        {&Slip::box_22, {&TaxData_Sch9::fld_9221, &TaxData_Sch9::fld_9222}, 1},
        {&Slip::box_23, {&TaxData_Sch9::fld_9231, &TaxData_Sch9::fld_9232, &TaxData_Sch9::fld_9233}, 1},
        {&Slip::box_32, {&TaxData_Sch9::fld_9321, &TaxData_Sch9::fld_9323}, 1},
        {&Slip::box_39, {&TaxData_Sch9::fld_9391, &TaxData_Sch9::fld_9393}, 1},
        {&Slip::box_24, {&TaxData_Sch9::fld_9241, &TaxData_Sch9::fld_9242, &TaxData_Sch9::fld_9243}, 1},
        {&Slip::box_25, {&TaxData_Sch9::fld_9251, &TaxData_Sch9::fld_9252, &TaxData_Sch9::fld_9253}, 1},
        {&Slip::box_26, {&TaxData_Sch9::fld_9261, &TaxData_Sch9::fld_9262, &TaxData_Sch9::fld_9263}, 1},
        {&Slip::box_31, {&TaxData_Sch9::fld_9311}, 1},
        {&Slip::box_33, {&TaxData_Sch9::fld_9331, &TaxData_Sch9::fld_9332, &TaxData_Sch9::fld_9333}, 1},
        {&Slip::box_34, {&TaxData_Sch9::fld_9341, &TaxData_Sch9::fld_9342, &TaxData_Sch9::fld_9343}, 1},
        {&Slip::box_35, {&TaxData_Sch9::fld_9351, &TaxData_Sch9::fld_9352}, 1},
        {&Slip::box_38, {&TaxData_Sch9::fld_9381}, 1},
        {&Slip::box_42, {&TaxData_Sch9::fld_9551, &TaxData_Sch9::fld_9552, &TaxData_Sch9::fld_9553}, 1},
        {&Slip::box_49, {&TaxData_Sch9::fld_9491, &TaxData_Sch9::fld_9492, &TaxData_Sch9::fld_9493}, 1},
        {&Slip::box_50, {&TaxData_Sch9::fld_9501, &TaxData_Sch9::fld_9503}, 1},
        {&Slip::box_51, {&TaxData_Sch9::fld_9511, &TaxData_Sch9::fld_9513}, 1},
    };
    return rows;
}

// The boxes of the record's "financial" object, then those of its "otherFields", in order.
const std::vector<std::pair<char const *, CFloatField Slip::*>> kFinancialBoxes{
    {"box21", &Slip::box_21}, {"box23", &Slip::box_23}, {"box26", &Slip::box_26},
    {"box30", &Slip::box_30}, {"box32", &Slip::box_32}, {"box39", &Slip::box_39},
    {"box49", &Slip::box_49}, {"box50", &Slip::box_50}, {"box51", &Slip::box_51}};
// The text is the bare box number, written as the entry's "code". Between them the two lists hold
// each of the nineteen boxes once; a box in neither would not reach the record.
const std::vector<std::pair<char const *, CFloatField Slip::*>> kOtherBoxes{
    {"22", &Slip::box_22}, {"24", &Slip::box_24}, {"25", &Slip::box_25}, {"31", &Slip::box_31},
    {"33", &Slip::box_33}, {"34", &Slip::box_34}, {"35", &Slip::box_35}, {"37", &Slip::box_37},
    {"38", &Slip::box_38}, {"42", &Slip::box_42}};

} // namespace

TaxData_Slip_T3_Issuing::TaxData_Slip_T3_Issuing()
    : CSlipTaxDataBase01(SLIP_ISSUING_T3, FROM_SLIP)
{
}

TaxData_Slip_T3_Issuing::~TaxData_Slip_T3_Issuing() = default;

void TaxData_Slip_T3_Issuing::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.m_value.IsEmpty())
        name = box_name.m_value;
}

int TaxData_Slip_T3_Issuing::Calculate02()
{
    // Gross-up and dividend tax credit of the dividends other than eligible dividends, then of
    // the eligible dividends.
    setByRecalc(box_32) = box_23.m_value * 1.15;
    // Reads box 32 back, so it must be set first. With 100.00 in box 23, box 32 is 115.00 and box
    // 39 is 115.00 * 0.090301 = 10.3846, kept as 10.38.
    setByRecalc(box_39) = box_32.m_value * 0.090301;
    setByRecalc(box_50) = box_49.m_value * 1.38;
    // Likewise 100.00 in box 49 gives 138.00 in box 50, then 138.00 * 0.150198 = 20.7273, kept as
    // 20.73.
    setByRecalc(box_51) = box_50.m_value * 0.150198;
    return 0;
}

int TaxData_Slip_T3_Issuing::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // Messages already in the list are not counted in the result.
    const size_t before = messages.size();
    // Text of blanks alone counts as missing, not just empty text.
    auto missing = [&messages](CStringField const &text, char const *subject) {
        if (text.IsEmptyIfRemoveBlank())
            messages.push_back(CString().sprintf2023(kEmptyOrInvalidFormat, subject, kSlipPlace));
    };
    if (box_EntityType.m_value < 0)
        messages.push_back(CString().sprintf2023(kAnswerFormat, "Recipient type"));
    // A type not answered also comes here, so box_name is then asked for once, as a business name,
    // and the last name is not required.
    if (box_EntityType.m_value != kPerson) {
        missing(box_name, "Recipient business/org. name");
    } else {
        missing(box_name, "Recipient first name");
        missing(box_lastname, "Recipient last name");
    }
    missing(box_id, "Recipient SIN/BN");
    missing(box_addr, "Recipient address");
    missing(box_city, "Recipient city");
    return int(messages.size() - before);
}

void TaxData_Slip_T3_Issuing::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    // Last year's batch is no news of the next year's slip.
    fld_confirmation.m_value.Empty();
    // Both batch fields are emptied before the early return below, so an import that copies all
    // old data loses them too.
    fld_filedate.m_value.Empty();
    if (param.bCopyAllOldData)
        return;
    // The fill's own table names the boxes to clear, so the two cannot drift apart.
    for (FillRow const &row : fillRows())
        (this->*row.box).m_value = 0.0;
}

int TaxData_Slip_T3_Issuing::autoFillByPcntFromSch9(TaxData_Sch9 const *sch9)
{
    // Tested before the option, so a missing Schedule 9 gives -1 even when the percentage fill is
    // off.
    if (!sch9)
        return -1;
    // Returning here leaves the boxes as they are, typed amounts included. The negated comparison
    // also turns away a percentage that is not a number, which a plain "less than" would let
    // through.
    if (!box_bUsePcnt.m_value || !(box_Pcnt.m_value >= kLeastPercentage))
        return 0;
    double factor = box_Pcnt.m_value / 100.0;
    // The cap is written back to the field, so the slip shows the percentage that was used.
    if (box_Pcnt.m_value > 100.0) {
        box_Pcnt.m_value = 100.0;
        factor = 1.0;
    }
    for (FillRow const &row : fillRows()) {
        double sum = 0.0;
        for (CFloatField TaxData_Sch9::*allocation : row.allocations)
            sum += (sch9->*allocation).m_value;
        // With 25 percent and allocations of 1000, 500 and 0, box 21 gets 1500 * 2 * 0.25 = 750,
        // while a box with multiple 1 would get 375.
        setByRecalc(this->*row.box) = sum * row.multiple * factor;
    }
    return 0;
}

int TaxData_Slip_T3_Issuing::fillSlipData(int index, ojson &record) const
{
    record["tax_year"] = "2025";
    record["box16"] = "O";
    record["box18"] = std::to_string(index);

    ojson financial;
    for (auto const &box : kFinancialBoxes)
        JsonFloatField(financial, box.first, this->*box.second, kTwoDecimalsSkipZero);
    record["financial"] = financial;

    // Made an array from the start, so a slip with none of these boxes writes an empty list and
    // not null.
    ojson others = ojson::array();
    for (auto const &box : kOtherBoxes) {
        ojson other;
        JsonFloatField(other, "amount", this->*box.second, kTwoDecimalsSkipZero);
        // A new JSON value is null until a key is set, so null here means the amount was too small
        // and was left out; the box then gets no entry.
        if (other.is_null())
            continue;
        // A second object puts "code" ahead of "amount", since ordered_json keeps the order of
        // insertion, and takes over the amount as already formatted.
        ojson entry;
        entry["code"] = box.first;
        entry["amount"] = other["amount"];
        others.push_back(std::move(entry));
    }
    record["otherFields"] = others;

    // No address typed is none, not one of "state": "N/A" alone (no province chosen).
    ojson address;
    fillJsonAddr(address, JSON_ADDR_SLIP_SERVICE, box_addr, box_city, box_iProv, box_PostalCode, box_iCountry);
    // A province that was chosen keeps the object even when it is the only entry. Otherwise
    // "address" is still written, as null.
    if (address.is_object() && address.size() == 1 && address.contains("state") && box_iProv.m_value == 0)
        address = nullptr;
    record["address"] = address;

    ojson beneficiary;
    // The type decides three things together: the beneficiary's key, how the name is split, and
    // whether box_id goes out as "bn" or "sin".
    if (box_EntityType.m_value == kCorporation) {
        JsonStringField(beneficiary, "name", box_name);
        record["entprs_beneficiary"] = beneficiary;
        JsonStringField(record, "bn", box_id);
    } else {
        JsonStringField(beneficiary, "last_name", box_lastname);
        JsonStringField(beneficiary, "first_name", box_name);
        record["indiv_beneficiary"] = beneficiary;
        JsonStringField(record, "sin", box_id);
    }
    return 0;
}
