#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <nlohmann/json_fwd.hpp>

#include <list>

class TaxData_Sch9;

// A T3 slip the trust issues to one beneficiary (slip type 1000, in the return's issued slips):
// who the recipient is, the option to fill every box from the beneficiaries' allocations of
// Schedule 9 by a percentage, and the nineteen boxes. Each becomes one record of the slip batch
// sent to the Wexrow service (fillSlipData).
//
// Recipient type: 0 a person (first name in box_name, last name in box_lastname, SIN in box_id),
// 1 a corporation or other entity (its name in box_name, its business number in box_id).
class FEDFORMS_EXPORT TaxData_Slip_T3_Issuing : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Slip_T3_Issuing();
    ~TaxData_Slip_T3_Issuing() override;

    // The slip's one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The recipient's name as typed, else the slip's code "T3".
    void GetDisplayName(CString &name) override;
    // Boxes 32 and 39 from box 23, boxes 50 and 51 from box 49, each step from the cents of the
    // one before. Returns 0.
    int Calculate02() override;
    // The recipient's type, names, SIN or business number, address and city. Appends the
    // messages and returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Next year: the nineteen boxes cleared, unless the import copies all old data; the recipient
    // and the percentage always stay, last year's batch confirmation never.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;

    // With the percentage option on and a percentage of at least 0.009, every box takes that share
    // of its Schedule 9 allocations (a percentage above 100 becomes 100); the capital gains
    // boxes 21, 30 and 37 take twice the taxable amounts. Returns 0; -1 without a Schedule 9.
    int autoFillByPcntFromSch9(TaxData_Sch9 const *sch9);
    // The slip's record of the slip batch; `index` counts the issued T3 slips from 1 and is
    // "box18". Returns 0.
    int fillSlipData(int index, nlohmann::ordered_json &record) const;

    // The recipient
    CStringField box_name{{this, "box_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField box_EntityType{{this, "box_EntityType"}, 0, -1, FIELD_ATTR_NONE};
    CStringField box_id{{this, "box_id"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField box_email{{this, "box_email"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField box_lastname{{this, "box_lastname"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField box_addr{{this, "box_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField box_city{{this, "box_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Rows of Global_Provs_Info and Global_Countries_Info, 0 none chosen
    CIntField box_iProv{{this, "box_iProv"}, 0, 0, FIELD_ATTR_NONE};
    CIntField box_iCountry{{this, "box_iCountry"}, 0, 0, FIELD_ATTR_NONE};
    // Fill the boxes from Schedule 9 by the percentage box_Pcnt
    CBoolField box_bUsePcnt{{this, "box_bUsePcnt"}, 0, 0};
    CStringField box_PostalCode{{this, "box_PostalCode"}, 0, "", 10, kFieldFirstArchiveVersion};
    CPercentField box_Pcnt{{this, "box_Pcnt"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    // Box 21, capital gains
    CFloatField box_21{{this, "box_21"}, 0.0, 21};
    // Box 22, lump-sum pension benefits
    CFloatField box_22{{this, "box_22"}, 0.0, 22};
    // Box 23, actual amount of dividends other than eligible dividends
    CFloatField box_23{{this, "box_23"}, 0.0, 23};
    // Box 24, foreign business income
    CFloatField box_24{{this, "box_24"}, 0.0, 24};
    // Box 25, foreign non-business income
    CFloatField box_25{{this, "box_25"}, 0.0, 25};
    // Box 26, other income
    CFloatField box_26{{this, "box_26"}, 0.0, 26};
    // Box 30, capital gains eligible for deduction
    CFloatField box_30{{this, "box_30"}, 0.0, 30};
    // Box 31, qualifying pension income
    CFloatField box_31{{this, "box_31"}, 0.0, 31};
    // Box 32, taxable amount of dividends other than eligible dividends
    CFloatField box_32{{this, "box_32"}, 0.0, 32};
    // Box 33, foreign business income tax paid
    CFloatField box_33{{this, "box_33"}, 0.0, 33};
    // Box 34, foreign non-business income tax paid
    CFloatField box_34{{this, "box_34"}, 0.0, 34};
    // Box 35, eligible death benefits
    CFloatField box_35{{this, "box_35"}, 0.0, 35};
    // Box 37, insurance segregated fund capital losses
    CFloatField box_37{{this, "box_37"}, 0.0, 37};
    // Box 38, Part XII.2 tax credit
    CFloatField box_38{{this, "box_38"}, 0.0, 38};
    // Box 39, federal dividend tax credit on dividends other than eligible dividends
    CFloatField box_39{{this, "box_39"}, 0.0, 39};
    // Box 42, amount resulting in cost base adjustment
    CFloatField box_42{{this, "box_42"}, 0.0, 42};
    // Box 49, actual amount of eligible dividends
    CFloatField box_49{{this, "box_49"}, 0.0, 49};
    // Box 50, taxable amount of eligible dividends
    CFloatField box_50{{this, "box_50"}, 0.0, 50};
    // Box 51, federal dividend tax credit on eligible dividends
    CFloatField box_51{{this, "box_51"}, 0.0, 51};
};
