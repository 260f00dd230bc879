#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <QDate>

#include <list>

class TaxData_Sch1;
class TaxData_T3Ret;

// Form T3A, "Request for Loss Carryback by a Trust" (form 52): the non-capital loss of the year
// worked out from an income and a loss column (lines 1 to 7), and the non-capital, farming or
// fishing, net capital, listed personal property and restricted farm losses applied to the three
// previous tax years, each with its total and the balance carried forward.
//
// After the passes of every round of a trust return's recalculation, fillFromReturn copies the
// income and losses of the return and Schedule 1's net capital loss, then Calculate runs. The
// applied amounts, the two questions and the certification date are filed among the return's
// lines.
class FEDFORMS_EXPORT TaxData_T3A : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_T3A();
    ~TaxData_T3A() override;

    // One message for each total of applied amounts that exceeds the amount available by 0.009 or
    // more; returns their count.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Page 1 (identification, Sections 1 and 2) and page 2 (Sections 3 to 5, the questions and the
    // certification), each made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The year end (66100) while known, the fifteen applied amounts in whole dollars, the two
    // answers as 1 (yes) or 2 (no), the certification date while valid.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // The return's amounts: its year end, account number, taxable capital gains, pension income,
    // investment income (unless the switch is set), business, farming or fishing and rental income
    // split into income and loss, AgriInvest, deemed dispositions, other income, treaty-exempt
    // income and net capital losses of other years; the net capital loss of Schedule 1 (null for
    // none) as line 20.
    void fillFromReturn(TaxData_T3Ret const &t3, TaxData_Sch1 const *sch1);
    // Every total and balance from the form's lines; returns 0.
    int Calculate();

    // The trust return's tax-year end, as the last recalculation gave it; null until then. Not a
    // field: neither stored nor shown.
    QDate m_yearEndDate;

    // Tax year of the form ("2025"); Calculate
    CStringField fld_Year{{this, "fld_Year"}, 0, "", 4, kFieldFirstArchiveVersion};
    // Part 1, the trust's account number; recalculation
    CStringField fld_TN{{this, "fld_TN"}, 0, "", 9, kFieldFirstArchiveVersion};

    // --- Section 1, non-capital loss: income and loss columns ---
    // Taxable capital gains (recalculation); capital gains deduction (typed); pension income
    // (recalculation)
    CFloatField fld_inc_CapGain{{this, "fld_inc_CapGain"}, 0.0, 0};
    CFloatField fld_loss_CapGainDed{{this, "fld_loss_CapGainDed"}, 0.0, 0};
    CFloatField fld_inc_Pension{{this, "fld_inc_Pension"}, 0.0, 0};
    // Investment income and loss: from the return unless the switch is set, then typed
    CBoolField fld_ws_overwrite_Invst{{this, "fld_ws_overwrite_Invst"}, 0, 0};
    CFloatField fld_inc_Ivst{{this, "fld_inc_Ivst"}, 0.0, 0};
    CFloatField fld_loss_Ivst{{this, "fld_loss_Ivst"}, 0.0, 0};
    // Business, farming or fishing and rental income and loss; AgriInvest Fund 2, deemed
    // dispositions and other income; recalculation
    CFloatField fld_inc_Busi{{this, "fld_inc_Busi"}, 0.0, 0};
    CFloatField fld_loss_Busi{{this, "fld_loss_Busi"}, 0.0, 0};
    CFloatField fld_inc_Farm{{this, "fld_inc_Farm"}, 0.0, 0};
    CFloatField fld_loss_Farm{{this, "fld_loss_Farm"}, 0.0, 0};
    CFloatField fld_inc_Rental{{this, "fld_inc_Rental"}, 0.0, 0};
    CFloatField fld_loss_Rental{{this, "fld_loss_Rental"}, 0.0, 0};
    CFloatField fld_income_AgriIvst{{this, "fld_income_AgriIvst"}, 0.0, 0};
    CFloatField fld_inc_DeemedDisp{{this, "fld_inc_DeemedDisp"}, 0.0, 0};
    CFloatField fld_inc_Other{{this, "fld_inc_Other"}, 0.0, 0};
    // Allowable business investment losses (typed); treaty-exempt income and net capital losses of
    // other years (recalculation)
    CFloatField fld_loss_BusiIvst{{this, "fld_loss_BusiIvst"}, 0.0, 0};
    CFloatField fld_loss_ExemInc{{this, "fld_loss_ExemInc"}, 0.0, 0};
    CFloatField fld_loss_CapOtherYears{{this, "fld_loss_CapOtherYears"}, 0.0, 0};
    // Lines 1 and 2, the column totals; line 3, other deductions (typed); line 4, line 1 minus line 3,
    // and line 5, line 2 minus line 4, not below 0; line 6, the lesser of lines 5 and 14; line 7, the
    // non-capital loss for the year, line 5 minus line 6
    CFloatField fld_inc_Subtotal1{{this, "fld_inc_Subtotal1"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_loss_Subtotal1{{this, "fld_loss_Subtotal1"}, 0.0, 0};
    CFloatField fld_inc_OtherDed{{this, "fld_inc_OtherDed"}, 0.0, 0};
    CFloatField fld_inc_Subtotal2{{this, "fld_inc_Subtotal2"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_loss_Subtotal3{{this, "fld_loss_Subtotal3"}, 0.0, 0};
    CFloatField fld_LossFarm{{this, "fld_LossFarm"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_LossForYear{{this, "fld_LossForYear"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Applied to the first, second and third previous tax years (typed); line 11, their total; the
    // balance carried forward
    CFloatField fld_66270{{this, "fld_66270"}, 0.0, 66270};
    CFloatField fld_66260{{this, "fld_66260"}, 0.0, 66260};
    CFloatField fld_66250{{this, "fld_66250"}, 0.0, 66250};
    CFloatField fld_LossPriorYear{{this, "fld_LossPriorYear"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_NonCapLossEnd{{this, "fld_NonCapLossEnd"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 2, farming or fishing loss ---
    // Lines 12 and 13, loss and income (typed); line 14, their difference; line 15, the loss available
    // (line 6); lines 16 to 18 applied (typed); line 19, their total; the balance
    CFloatField fld_LossFarmFish{{this, "fld_LossFarmFish"}, 0.0, 0};
    CFloatField fld_IncomeFarmFish{{this, "fld_IncomeFarmFish"}, 0.0, 0};
    CFloatField fld_SubTotalFarmFish{{this, "fld_SubTotalFarmFish"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_AvailFarmFish{{this, "fld_AvailFarmFish"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_66320{{this, "fld_66320"}, 0.0, 66320};
    CFloatField fld_66310{{this, "fld_66310"}, 0.0, 66310};
    CFloatField fld_66300{{this, "fld_66300"}, 0.0, 66300};
    CFloatField fld_CarrybackFarmFish{{this, "fld_CarrybackFarmFish"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_LeftoverFarmFish{{this, "fld_LeftoverFarmFish"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 3, net capital loss ---
    // Line 20, available (Schedule 1's net capital loss; recalculation); lines 21 to 23 applied;
    // line 24, their total; the balance
    CFloatField fld_AvailCapLoss{{this, "fld_AvailCapLoss"}, 0.0, 0};
    CFloatField fld_66380{{this, "fld_66380"}, 0.0, 66380};
    CFloatField fld_66370{{this, "fld_66370"}, 0.0, 66370};
    CFloatField fld_66360{{this, "fld_66360"}, 0.0, 66360};
    CFloatField fld_CarrybackCapLoss{{this, "fld_CarrybackCapLoss"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_LeftoverCapLoss{{this, "fld_LeftoverCapLoss"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Part 4, listed personal property loss: line 25 available, lines 26 to 28, line 29, balance ---
    CFloatField fld_AvailLPPLoss{{this, "fld_AvailLPPLoss"}, 0.0, 0};
    CFloatField fld_66440{{this, "fld_66440"}, 0.0, 66440};
    CFloatField fld_66430{{this, "fld_66430"}, 0.0, 66430};
    CFloatField fld_66420{{this, "fld_66420"}, 0.0, 66420};
    CFloatField fld_CarrybackLPP{{this, "fld_CarrybackLPP"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_LeftoverLPP{{this, "fld_LeftoverLPP"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Section 5, restricted farm loss: line 30 available, lines 31 to 33, line 34, balance ---
    CFloatField fld_AvailResFarmLoss{{this, "fld_AvailResFarmLoss"}, 0.0, 0};
    CFloatField fld_66500{{this, "fld_66500"}, 0.0, 66500};
    CFloatField fld_66490{{this, "fld_66490"}, 0.0, 66490};
    CFloatField fld_66480{{this, "fld_66480"}, 0.0, 66480};
    CFloatField fld_CarrybackResFarmLoss{{this, "fld_CarrybackResFarmLoss"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_LeftoverResFarmLoss{{this, "fld_LeftoverResFarmLoss"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};

    // --- Questions and certification ---
    // Unpaid tax of another year; form T3-ADJ filed with a designation the loss offsets (0 yes, 1 no,
    // -1 no answer)
    CIntField fld_66800{{this, "fld_66800"}, 66800, -1, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CIntField fld_66810{{this, "fld_66810"}, 66810, -1, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // Name, position, telephone number and date of the certification
    CStringField fld_PrintName{{this, "fld_PrintName"}, 0, "", 100, kFieldFirstArchiveVersion};
    CStringField fld_Position{{this, "fld_Position"}, 0, "", 100, kFieldFirstArchiveVersion};
    CStringField fld_phone{{this, "fld_phone"}, 0, "", 20, kFieldFirstArchiveVersion};
    CDateField fld_66550{{this, "fld_66550"}, 66550, FIELD_ATTR_NONE};
};
