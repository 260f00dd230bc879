#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Form T184, capital gains refund to a mutual fund trust (form id 30).
//
// Section 1 works out the federal refund from the trust's taxable income, its taxed capital gains
// and its federal tax payable (the three lines the recalculation copies in before CalculateFed),
// the refundable capital gains tax on hand and the redemptions of the year. Section 2 applies the
// rate of the trust's province or territory to the federal refund; Ontario, Manitoba and Alberta
// have sections of their own (3, 4 and 5), each worked out only for a trust of that province and
// cleared, typed lines too, for every other. Section 6 adds the refunds into the total that the
// return claims on line 89.
//
// The calculation marks every line it writes (setByRecalc), so the pages show those lines
// read-only. Lines it sets are rounded to cents; lines it copies keep the amount unrounded. The
// lines marked "typed" below are the preparer's; the Ontario and Manitoba tax payable lines take
// typing while no plug-in writes them.
class FEDFORMS_EXPORT TaxData_T184 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_T184();
    ~TaxData_T184() override;

    // The four pages: Sections 1 and 2, Section 3, Sections 4 and 5, Section 6, each made when its
    // tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The form adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The twenty typed lines and subtotals the filing carries, in cents.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Section 1 from the taxable income, line c and the typed lines. Returns 0.
    int CalculateFed();
    // Sections 2 to 6 for the trust's province, after CalculateFed and after the plug-ins wrote
    // the provincial tax payable lines. Returns 0.
    int CalculateProv();
    // Sections 3, 4 and 5; each clears its section for a trust of another province.
    int CalculateProv_ON();
    int CalculateProv_MB();
    int CalculateProv_AB();

    // The Section 2 rate of a province or territory in percent: 0 for Ontario, Manitoba and
    // Alberta (sections of their own), Quebec, no province and any id outside the table.
    static double provincialRate(int province);

    // Section 1: the federal rate on lines a and b, and the half of it applied to line 20
    // (the capital gains inclusion rate of one half).
    static constexpr double kFederalRate = 0.33;
    static constexpr double kFederalRefundRate = 0.165;
    static constexpr double kFederalRefundRatePercent = 16.5;
    // Section 3: Ontario's top trust rate, and the half of it applied to line 20.
    static constexpr double kOntarioRate = 0.2053;
    static constexpr double kOntarioRefundRate = 0.10265;
    // Section 4: Manitoba's top rate, and the half of it applied to line 20.
    static constexpr double kManitobaRate = 0.174;
    static constexpr double kManitobaRefundRate = 0.087;
    // Section 5: Alberta's trust rate, and the half of it applied to line 16.
    static constexpr double kAlbertaRate = 0.15;
    static constexpr double kAlbertaRefundRate = 0.075;
    static constexpr double kAlbertaRefundRatePercent = 7.5;

    // --- Section 1: federal capital gains refund ---
    // Line a: taxable income for the year; the recalculation: the T3 return's taxable income (fld_taxinc)
    CFloatField fld_TaxableIncome{{this, "fld_TaxableIncome"}, 0.0, 0};
    // Line a result (33%); CalculateFed
    CFloatField fld_lineA{{this, "fld_lineA"}, 0.0, 0};
    // Line b: taxed capital gains for the year; typed
    CFloatField fld_84000{{this, "fld_84000"}, 0.0, 84000};
    // Line b result (33%); CalculateFed
    CFloatField fld_lineB{{this, "fld_lineB"}, 0.0, 0};
    // Line c: federal tax payable; the recalculation: Schedule 11's federal tax payable (fld_FedTaxPayable)
    CFloatField fld_LineC{{this, "fld_LineC"}, 0.0, 0};
    // Line 1: refundable capital gains tax on hand at the end of the previous year; typed
    CFloatField fld_84001{{this, "fld_84001"}, 0.0, 84001};
    // Line 2: least of lines a, b and c; CalculateFed
    CFloatField fld_84002{{this, "fld_84002"}, 0.0, 84002};
    // Line 3; CalculateFed
    CFloatField fld_after84002{{this, "fld_after84002"}, 0.0, 0};
    // Line 4: federal refund calculated for the previous year; typed
    CFloatField fld_84004{{this, "fld_84004"}, 0.0, 84004};
    // Line 5: refundable capital gains tax on hand; CalculateFed
    CFloatField fld_84005{{this, "fld_84005"}, false, 0.0, 84005, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6; CalculateFed
    CFloatField fld_after84005{{this, "fld_after84005"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 7: fair market value of all issued units; typed
    CFloatField fld_84007{{this, "fld_84007"}, 0.0, 84007};
    // Line 8: all debts owing; typed
    CFloatField fld_84008{{this, "fld_84008"}, 0.0, 84008};
    // Line 9; CalculateFed
    CFloatField fld_after84008{{this, "fld_after84008"}, 0.0, 0};
    // Line 10: cost amount of all property; typed
    CFloatField fld_84010{{this, "fld_84010"}, 0.0, 84010};
    // Line 11: cash on hand; typed
    CFloatField fld_84011{{this, "fld_84011"}, 0.0, 84011};
    // Line 12; CalculateFed
    CFloatField fld_after84011{{this, "fld_after84011"}, 0.0, 0};
    // Line 13; CalculateFed
    CFloatField fld_federalCCSubtotal{{this, "fld_federalCCSubtotal"}, 0.0, 0};
    // Line 14; CalculateFed
    CFloatField fld_federalCCNetTotal{{this, "fld_federalCCNetTotal"}, 0.0, 0};
    // Line 15: amount paid in the year to redeem units; typed
    CFloatField fld_84015{{this, "fld_84015"}, 0.0, 84015};
    // Line 16; CalculateFed
    CFloatField fld_netTotalByUnits{{this, "fld_netTotalByUnits"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17; CalculateFed
    CFloatField fld_netTotalByMarket{{this, "fld_netTotalByMarket"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18; CalculateFed
    CFloatField fld_CCSubtotal{{this, "fld_CCSubtotal"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: amount designated to beneficiaries from units redeemed; typed
    CFloatField fld_84021{{this, "fld_84021"}, 0.0, 84021};
    // Line 19 times 2; CalculateFed
    CFloatField fld_CCDesignatedAmt{{this, "fld_CCDesignatedAmt"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 20; CalculateFed
    CFloatField fld_84045{{this, "fld_84045"}, false, 0.0, 84045, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 21: copy of line 20; CalculateFed
    CFloatField fld_84045_1{{this, "fld_84045_1"}, 0.0, 0};
    // Line 21 result (16.5%); CalculateFed
    CFloatField fld_84045Rated{{this, "fld_84045Rated"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 22: federal capital gains refund; CalculateFed
    CFloatField fld_84050{{this, "fld_84050"}, false, 0.0, 84050, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 2: provinces and territories other than Ontario, Manitoba and Alberta ---
    // Line 1: copy of Section 1 line 22; CalculateFed
    CFloatField fld_84050_1{{this, "fld_84050_1"}, 0.0, 0};
    // Line 2: provincial or territorial rate, in percent; CalculateProv
    CFloatField fld_provRate{{this, "fld_provRate"}, 0.0, 0};
    // Line 3: provincial or territorial refund; CalculateProv
    CFloatField fld_84051{{this, "fld_84051"}, false, 0.0, 84051, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 3: Ontario (cleared for a trust of another province, typed lines too) ---
    // Line 1a: taxable income; the Ontario step
    CFloatField fld_ONtaxableIncome{{this, "fld_ONtaxableIncome"}, 0.0, 0};
    // Line 1a result (20.53%); the Ontario step
    CFloatField fld_ONtaxableIncomeRated{{this, "fld_ONtaxableIncomeRated"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 1b: copy of line 84000 of Section 1; the Ontario step
    CFloatField fld_F84000{{this, "fld_F84000"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 1b result (20.53%); the Ontario step
    CFloatField fld_ONtaxedCCRated{{this, "fld_ONtaxedCCRated"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 1c: Ontario tax payable; the Ontario plug-in
    CFloatField fld_ONTaxPayable{{this, "fld_ONTaxPayable"}, 0.0, 0};
    // Line 1; the Ontario step
    CFloatField fld_84100{{this, "fld_84100"}, false, 0.0, 84100, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 2a; typed
    CFloatField fld_84102{{this, "fld_84102"}, 0.0, 84102};
    // Line 2b; typed
    CFloatField fld_84103{{this, "fld_84103"}, 0.0, 84103};
    // Line 2c; the Ontario step
    CFloatField fld_after84103{{this, "fld_after84103"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 3; typed
    CFloatField fld_84104{{this, "fld_84104"}, 0.0, 84104};
    // Line 4; the Ontario step
    CFloatField fld_ONbasicTax{{this, "fld_ONbasicTax"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 5; the Ontario step
    CFloatField fld_84105{{this, "fld_84105"}, false, 0.0, 84105, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6: copy of line 20 of Section 1; the Ontario step
    CFloatField fld_F84045{{this, "fld_F84045"}, 0.0, 0};
    // Line 6 result (10.265%); the Ontario step
    CFloatField fld_ON84045Rated{{this, "fld_ON84045Rated"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 7; the Ontario step
    CFloatField fld_84107{{this, "fld_84107"}, false, 0.0, 84107, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 8; the Ontario step
    CFloatField fld_ONtemp84105{{this, "fld_ONtemp84105"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9; the Ontario step
    CFloatField fld_ONtemp84007{{this, "fld_ONtemp84007"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10; typed
    CFloatField fld_84116{{this, "fld_84116"}, 0.0, 84116};
    // Line 11; the Ontario step
    CFloatField fld_after84116{{this, "fld_after84116"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12; the Ontario step
    CFloatField fld_84117{{this, "fld_84117"}, false, 0.0, 84117, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 13; typed
    CFloatField fld_84120{{this, "fld_84120"}, 0.0, 84120};
    // Line A; typed
    CFloatField fld_ONCCRefund96_99{{this, "fld_ONCCRefund96_99"}, 0.0, 0};
    // Line B; typed
    CFloatField fld_ONCCRefund00_08{{this, "fld_ONCCRefund00_08"}, 0.0, 0};
    // Line C; typed
    CFloatField fld_ONCCRefund09_15{{this, "fld_ONCCRefund09_15"}, 0.0, 0};
    // Line 14; the Ontario step
    CFloatField fld_84122{{this, "fld_84122"}, false, 0.0, 84122, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line D; typed
    CFloatField fld_ONSurtax00_08{{this, "fld_ONSurtax00_08"}, 0.0, 0};
    // Line E; typed
    CFloatField fld_ONSurtax09_15{{this, "fld_ONSurtax09_15"}, 0.0, 0};
    // Line F; typed
    CFloatField fld_ONSurtax16_21{{this, "fld_ONSurtax16_21"}, 0.0, 0};
    // Line 15; the Ontario step
    CFloatField fld_84124{{this, "fld_84124"}, false, 0.0, 84124, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 16; the Ontario step
    CFloatField fld_after84124{{this, "fld_after84124"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 17; the Ontario step
    CFloatField fld_84126{{this, "fld_84126"}, false, 0.0, 84126, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18: Ontario capital gains refund; the Ontario step
    CFloatField fld_84115{{this, "fld_84115"}, false, 0.0, 84115, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 4: Manitoba (cleared for a trust of another province, typed lines too) ---
    // Line A: taxable income; the Manitoba step
    CFloatField fld_MBTaxableIncome{{this, "fld_MBTaxableIncome"}, 0.0, 0};
    // Line B: copy of line 84000 of Section 1; the Manitoba step
    CFloatField fld_MBTaxedCapGain{{this, "fld_MBTaxedCapGain"}, 0.0, 0};
    // Lesser of lines A and B; the Manitoba step
    CFloatField fld_MBAmtAorB{{this, "fld_MBAmtAorB"}, 0.0, 0};
    // Line 1 (17.4%); the Manitoba step
    CFloatField fld_MBLine1{{this, "fld_MBLine1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 2: Manitoba tax payable; the Manitoba plug-in
    CFloatField fld_MBTaxPayable{{this, "fld_MBTaxPayable"}, 0.0, 0};
    // Line 3; the Manitoba step
    CFloatField fld_84403{{this, "fld_84403"}, 0.0, 84403};
    // Line 4; typed
    CFloatField fld_84404{{this, "fld_84404"}, 0.0, 84404};
    // Line 5; the Manitoba step
    CFloatField fld_after84404{{this, "fld_after84404"}, 0.0, 0};
    // Line 6; typed
    CFloatField fld_MBLine8LastY{{this, "fld_MBLine8LastY"}, 0.0, 0};
    // Line 7; typed
    CFloatField fld_MBLine11LastY{{this, "fld_MBLine11LastY"}, 0.0, 0};
    // Line 8; the Manitoba step
    CFloatField fld_84408{{this, "fld_84408"}, 0.0, 84408};
    // Line 9; the Manitoba step
    CFloatField fld_MBLine9{{this, "fld_MBLine9"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 10: copy of line 20 of Section 1; the Manitoba step
    CFloatField fld_FedCapRedemption_MB{{this, "fld_FedCapRedemption_MB"}, 0.0, 0};
    // Line 10 result (8.7%); the Manitoba step
    CFloatField fld_MBCapRedemption{{this, "fld_MBCapRedemption"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 11: Manitoba capital gains refund; the Manitoba step
    CFloatField fld_84307{{this, "fld_84307"}, false, 0.0, 84307, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 5: Alberta (cleared for a trust of another province, typed lines too) ---
    // Line 1; typed
    CFloatField fld_84204{{this, "fld_84204"}, 0.0, 84204};
    // Line 2: taxable income; the Alberta step
    CFloatField fld_TaxableIncome_AB{{this, "fld_TaxableIncome_AB"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 2 result (15%); the Alberta step
    CFloatField fld_ABLine2{{this, "fld_ABLine2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 3: copy of line 84000 of Section 1; the Alberta step
    CFloatField fld_F84000_AB{{this, "fld_F84000_AB"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 3 result (15%); the Alberta step
    CFloatField fld_ABLine3{{this, "fld_ABLine3"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 4: Alberta tax payable; the Alberta plug-in
    CFloatField fld_ABTaxPayable{{this, "fld_ABTaxPayable"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 5; the Alberta step
    CFloatField fld_84205{{this, "fld_84205"}, false, 0.0, 84205, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 6; the Alberta step
    CFloatField fld_after84205{{this, "fld_after84205"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 7; typed
    CFloatField fld_84209{{this, "fld_84209"}, 0.0, 84209};
    // Line 8; the Alberta step
    CFloatField fld_84210{{this, "fld_84210"}, false, 0.0, 84210, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 9: copy of line 8; the Alberta step
    CFloatField fld_ABLine8{{this, "fld_ABLine8"}, 0.0, 0};
    // Line 9 result; the Alberta step
    CFloatField fld_ABLine9{{this, "fld_ABLine9"}, 0.0, 0};
    // Line 10: copy of line 13 of Section 1; the Alberta step
    CFloatField fld_FederalCCSubtotal_AB{{this, "fld_FederalCCSubtotal_AB"}, 0.0, 0};
    // Line 11; the Alberta step
    CFloatField fld_84211{{this, "fld_84211"}, false, 0.0, 84211, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 12: copy of line 15 of Section 1; the Alberta step
    CFloatField fld_FedLine15{{this, "fld_FedLine15"}, 0.0, 0};
    // Line 12 result; the Alberta step
    CFloatField fld_ABLine12{{this, "fld_ABLine12"}, 0.0, 0};
    // Line 13: copy of line 17 of Section 1; the Alberta step
    CFloatField fld_FedLine17{{this, "fld_FedLine17"}, 0.0, 0};
    // Line 14; the Alberta step
    CFloatField fld_ABLine14{{this, "fld_ABLine14"}, 0.0, 0};
    // Line 15: copy of line 19 of Section 1 times 2; the Alberta step
    CFloatField fld_ABAmtDesignated{{this, "fld_ABAmtDesignated"}, 0.0, 0};
    // Line 16; the Alberta step
    CFloatField fld_ABLine16{{this, "fld_ABLine16"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 18 (7.5%); the Alberta step
    CFloatField fld_84218{{this, "fld_84218"}, false, 0.0, 84218, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Line 19: Alberta capital gains refund; the Alberta step
    CFloatField fld_84203{{this, "fld_84203"}, false, 0.0, 84203, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 6: total capital gains refund ---
    // Line 1: federal refund; CalculateProv
    CFloatField fld_federalCCRefund{{this, "fld_federalCCRefund"}, 0.0, 0};
    // Line 2: refund for most provinces and territories; CalculateProv
    CFloatField fld_federalCCRefundProvs{{this, "fld_federalCCRefundProvs"}, 0.0, 0};
    // Line 3: Ontario refund; CalculateProv
    CFloatField fld_From84115{{this, "fld_From84115"}, 0.0, 0};
    // Line 4: Manitoba refund; CalculateProv
    CFloatField fld_From84307{{this, "fld_From84307"}, 0.0, 0};
    // Line 5: Alberta refund; CalculateProv
    CFloatField fld_From84203{{this, "fld_From84203"}, 0.0, 0};
    // Line 6: total capital gains refund; CalculateProv
    CFloatField fld_totalCCRefund{{this, "fld_totalCCRefund"}, 0.0, 0};
};
