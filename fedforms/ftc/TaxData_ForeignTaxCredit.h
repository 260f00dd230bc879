#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "NetfileLineMap.h"
#include "TaxDataBase01.h"

#include <list>
#include <vector>

// Form T3 FFT, the foreign tax credit of a trust for one foreign country (form id 62). A return
// holds one form per country; the forms are told apart only by their place in the form list.
//
// The recalculation of a trust return fills the only form from the received slips (unless its
// amounts are overwritten), gives every form the net income, the basic federal tax and surtax
// from Schedule 11 and the provincial tax before the credit, runs CalculateFed and CalculateProv
// and carries the totals into Schedule 11 (line 25) and the provincial tax.
//
// Which lines are set for the user: lines 22091 to 22094 from the slips on the only form while
// fld_ws_overwrite is off; the net incomes, basic federal taxes, surtax and basic provincial tax
// by the recalculation; every other amount by CalculateFed or CalculateProv. The country, the box
// and, with the box ticked, lines 22091 to 22094 are typed.
//
// The form files through WriteJsonFile, with its place among the forms, not through WriteNetfile.
class FEDFORMS_EXPORT TaxData_ForeignTaxCredit : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_ForeignTaxCredit();
    ~TaxData_ForeignTaxCredit() override;

    // The federal and the provincial page, titled by name, each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // The federal non-business and business foreign tax credits; returns 0.
    int CalculateFed();
    // The provincial non-business foreign tax credit; returns 0.
    int CalculateProv();
    // The form's filing lines, as the form at `index` (0 for the first) among the return's foreign
    // tax credit forms: its non-business tax paid under 5277 + index in cents, its non-business
    // income under 5273 + index and its business tax and income under 5276 and 5280 in whole
    // dollars. The filing has keys for kFiledCountries forms: from the fourth on (and for a
    // negative index) only the business lines are written, so no key of another line is taken.
    void WriteJsonFile(unsigned char mode, int index, NetfileGenObjParamStruct *param);

    // Number of countries whose non-business lines the T3 Internet filing can carry.
    static constexpr int kFiledCountries = 3;

    // "Overwrite the amounts": keep the typed lines 22091 to 22094 instead of the slip totals
    CBoolField fld_ws_overwrite{{this, "fld_ws_overwrite"}, 0, 0};
    // Country for which the claim is made
    CStringField fld_Country{{this, "fld_Country"}, 0, "", 40, kFieldFirstArchiveVersion};

    // --- Federal, non-business income (lines 1 to 3) ---
    // Line 1: non-business income tax paid to the country
    CFloatField fld_22091{{this, "fld_22091"}, 0.0, 22091};
    // Net foreign non-business income
    CFloatField fld_22092{{this, "fld_22092"}, 0.0, 22092};
    // Basic federal tax; recalculation
    CFloatField fld_NonBusiBasicFedTax{{this, "fld_NonBusiBasicFedTax"}, 0.0, 0};
    // Line 2: net foreign non-business income / net income x basic federal tax; CalculateFed
    CFloatField fld_NonBusiLine2{{this, "fld_NonBusiLine2"}, 0.0, 0};
    // Net income, the divisor of line 2; recalculation
    CFloatField fld_NonBusiNetInc{{this, "fld_NonBusiNetInc"}, 0.0, 0};
    // Line 3: federal non-business foreign tax credit, the lesser of lines 1 and 2; CalculateFed
    CFloatField fld_NonBusiTC{{this, "fld_NonBusiTC"}, 0.0, 0};

    // --- Federal, business income (lines 4 to 11) ---
    // Line 4: business income tax paid to the country, with its unused credits of the ten years
    // before and the three years after
    CFloatField fld_22093{{this, "fld_22093"}, 0.0, 22093};
    // Net foreign business income
    CFloatField fld_22094{{this, "fld_22094"}, 0.0, 22094};
    // Basic federal tax (g); recalculation
    CFloatField fld_BusiBasicFedTax{{this, "fld_BusiBasicFedTax"}, 0.0, 0};
    // Line 5: net foreign business income / net income x basic federal tax (g); CalculateFed
    CFloatField fld_BusiLine5{{this, "fld_BusiLine5"}, 0.0, 0};
    // Net income, the divisor of line 5; recalculation
    CFloatField fld_BusiNetInc{{this, "fld_BusiNetInc"}, 0.0, 0};
    // Line 6: federal surtax on income earned outside Canada; recalculation
    CFloatField fld_BusiFedSurtax{{this, "fld_BusiFedSurtax"}, 0.0, 0};
    // Line 7: lines 5 and 6; CalculateFed
    CFloatField fld_BusiLine7{{this, "fld_BusiLine7"}, 0.0, 0};
    // Line 8: basic federal tax (g) and line 6; CalculateFed
    CFloatField fld_BusiLine8{{this, "fld_BusiLine8"}, 0.0, 0};
    // Line 9: line 3 again; CalculateFed
    CFloatField fld_Line3Again{{this, "fld_Line3Again"}, 0.0, 0};
    // Line 10: line 8 minus line 9, not below 0; CalculateFed. Stored from archive version 66004.
    CFloatField fld_Busiline10{{this, "fld_Busiline10"}, true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 66004};
    // Line 11: federal business foreign tax credit, the least of lines 4, 7 and 10; CalculateFed
    CFloatField fld_BusiTC{{this, "fld_BusiTC"}, 0.0, 0};
    // Federal foreign tax credit, lines 3 and 11 (to line 25 of Schedule 11); CalculateFed
    CFloatField fld_FedForeignTC{{this, "fld_FedForeignTC"}, 0.0, 0};

    // --- Provincial, non-business income (lines 1 to 5) ---
    // The country again; CalculateProv
    CStringField fld_Country_prov{{this, "fld_Country_prov"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Line 1: federal line 1; CalculateProv
    CFloatField fld_ProvLine1{{this, "fld_ProvLine1"}, 0.0, 0};
    // Line 2: federal line 3; CalculateProv
    CFloatField fld_ProvLine2{{this, "fld_ProvLine2"}, 0.0, 0};
    // Line 3: line 1 minus line 2, not below 0; CalculateProv
    CFloatField fld_ProvTCMax{{this, "fld_ProvTCMax"}, 0.0, 0};
    // Net foreign non-business income; CalculateProv
    CFloatField fld_ProvNonBusiInc{{this, "fld_ProvNonBusiInc"}, 0.0, 0};
    // Basic provincial tax, the provincial tax before the foreign tax credit; recalculation
    CFloatField fld_ProvBasicTax{{this, "fld_ProvBasicTax"}, 0.0, 0};
    // Line 4: net foreign non-business income / net income x basic provincial tax; CalculateProv
    CFloatField fld_ProvLine4{{this, "fld_ProvLine4"}, 0.0, 0};
    // Net income; CalculateProv
    CFloatField fld_ProvNetInc{{this, "fld_ProvNetInc"}, 0.0, 0};
    // Line 5: provincial foreign tax credit, the lesser of lines 3 and 4; CalculateProv
    CFloatField fld_ProvTaxCredit{{this, "fld_ProvTaxCredit"}, 0.0, 0};
};

// The foreign tax credit forms of a return taken together.
struct FEDFORMS_EXPORT ForeignTaxCreditTotals {
    double nonBusinessTax = 0.0;    // lines 22091
    double nonBusinessIncome = 0.0; // lines 22092
    double businessTax = 0.0;       // lines 22093
    double businessIncome = 0.0;    // lines 22094
    double federalCredit = 0.0;     // fld_FedForeignTC
    double provincialCredit = 0.0;  // fld_ProvTaxCredit

    // Adds every form of the list (the return's forms of id 62, in list order).
    static ForeignTaxCreditTotals of(std::vector<CTaxData_Form *> const &forms);
    // The filing's total lines: 22091 and 22093 in cents, 22092 and 22094 in whole dollars with
    // the fraction dropped.
    void writeNetfileLines(NetfileLineMap &lines) const;
};
