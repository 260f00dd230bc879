#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <QPointer>

#include <list>

class TaxData_T3Ret;
struct STRU_SLIPDATA_CALCULATION;

// Schedule 9, income allocations and designations to beneficiaries (form id 28).
//
// Every amount line has up to three columns: 1 resident beneficiaries, 2 non-resident
// beneficiaries, 3 amounts designated by preferred beneficiary election. A field's name is `fld_`
// followed by its line code, which is also its netfile key; the line code of a column is the line
// number followed by the column (line 921, column 2: 9212). Lines 937, 942 and 947 carry codes of
// their own (9361, 9551, 9561).
//
// The recalculation of a trust return reads the row sums (getRowAmount) into Schedule 8, the
// return's line 471, Schedule 12 and the SIFT form, and hands the schedule the received-slip
// totals (copySlipCalcAmount). The issued T3 slips take their shares of its column 1 lines.
//
// Which lines are set for the user: the Part A totals always, and lines 932, 939, 950 and 951 of
// column 1 unless `fld_overwrite_9511` is set, and lines 939 and 951 of column 3 (Calculate).
// Every other line is typed; the page button fills column 1 (autoSetAllAllocation).
class FEDFORMS_EXPORT TaxData_Sch9 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Sch9();
    ~TaxData_Sch9() override;

    // Pages 1 (Parts A and B) and 2 (Part C), titled by number, each made when its tab is first
    // shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // The amount lines in whole dollars and the answers of questions 5 to 7 (1 yes, 2 no).
    // Nothing for the totals, the check boxes, line 947 or an unanswered question.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Records the foreign amounts and cost base adjustments of the received slips and the return
    // for the page's "allocate all" button. Changes no field.
    void copySlipCalcAmount(STRU_SLIPDATA_CALCULATION const &slips, TaxData_T3Ret *t3ret);
    // Allocates the whole income to resident beneficiaries: column 1 of lines 921, 923, 926 and
    // 949 from the return, of lines 924, 925, 933, 934 and 942 from the received slips, stored as
    // they are (no rounding). Does nothing while no recalculation has recorded a return.
    void autoSetAllAllocation();
    // The Part A totals, the dividend gross-ups and the dividend tax credits; returns 0.
    int Calculate();
    // The sum of a row's three columns as stored: rows 921, 923, 949 and 471 (the three Part A
    // totals); 0 for any other row. The column argument is not read.
    double getRowAmount(int row, int column) const;

    // Gross-up factors and dividend tax credit rates of the dividends designated to beneficiaries.
    static constexpr double kNonEligibleGrossUp = 1.15;
    static constexpr double kNonEligibleCreditRate = 0.090301;
    static constexpr double kEligibleGrossUp = 1.38;
    static constexpr double kEligibleCreditRate = 0.150198;

    // --- General questions (head of Part A) ---
    // 1: number of beneficiaries to whom the income of line 928 is allocated (a count)
    CFloatField fld_9001{{this, "fld_9001"}, 0.0, 9001};
    // 2: resident income allocated under $100 per beneficiary, no T3 slip prepared
    CFloatField fld_9002{{this, "fld_9002"}, 0.0, 9002};
    // 3: resident income allocated to non-taxable entities
    CFloatField fld_9003{{this, "fld_9003"}, 0.0, 9003};
    // 4: taxable capital gains allocated to redeeming unit holders using Form T5008
    CFloatField fld_9004{{this, "fld_9004"}, 0.0, 9004};
    // Questions 5 to 7: -1 unanswered, 0 yes, 1 no, 2 not applicable.
    // 5: T3 slips include amounts attributed under a provision other than subsection 75(2)
    CIntField fld_9005{{this, "fld_9005"}, 9005, -1, FIELD_ATTR_NONE};
    // 6: the trust reports income or gains to which subsection 75(2) applies
    CIntField fld_9006{{this, "fld_9006"}, 9006, -1, FIELD_ATTR_NONE};
    // 7: each beneficiary was allocated an equal share of the income
    CIntField fld_9007{{this, "fld_9007"}, 9007, -1, FIELD_ATTR_NONE};
    // The page's "Always Allocate All" box; kept with the form, read by no calculation.
    CBoolField fld_ws_bAutoAlloc{{this, "fld_ws_bAutoAlloc"}, 0, 0};

    // --- Part A, total income allocations and designations ---
    // 921 taxable capital gains
    CFloatField fld_9211{{this, "fld_9211"}, 0.0, 9211};
    CFloatField fld_9212{{this, "fld_9212"}, 0.0, 9212};
    CFloatField fld_9213{{this, "fld_9213"}, 0.0, 9213};
    // 922 lump-sum pension income (no column 3)
    CFloatField fld_9221{{this, "fld_9221"}, 0.0, 9221};
    CFloatField fld_9222{{this, "fld_9222"}, 0.0, 9222};
    // 923 actual amount of dividends other than eligible dividends
    CFloatField fld_9231{{this, "fld_9231"}, 0.0, 9231};
    CFloatField fld_9232{{this, "fld_9232"}, 0.0, 9232};
    CFloatField fld_9233{{this, "fld_9233"}, 0.0, 9233};
    // 924 foreign business income
    CFloatField fld_9241{{this, "fld_9241"}, 0.0, 9241};
    CFloatField fld_9242{{this, "fld_9242"}, 0.0, 9242};
    CFloatField fld_9243{{this, "fld_9243"}, 0.0, 9243};
    // 925 foreign non-business income
    CFloatField fld_9251{{this, "fld_9251"}, 0.0, 9251};
    CFloatField fld_9252{{this, "fld_9252"}, 0.0, 9252};
    CFloatField fld_9253{{this, "fld_9253"}, 0.0, 9253};
    // 926 other income
    CFloatField fld_9261{{this, "fld_9261"}, 0.0, 9261};
    CFloatField fld_9262{{this, "fld_9262"}, 0.0, 9262};
    CFloatField fld_9263{{this, "fld_9263"}, 0.0, 9263};
    // 949 actual amount of eligible dividends
    CFloatField fld_9491{{this, "fld_9491"}, 0.0, 9491};
    CFloatField fld_9492{{this, "fld_9492"}, 0.0, 9492};
    CFloatField fld_9493{{this, "fld_9493"}, 0.0, 9493};
    // 928 the column totals; set by Calculate, may be negative
    CFloatField fld_total_A_resident{{this, "fld_total_A_resident"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                     kFieldFirstArchiveVersion};
    CFloatField fld_total_A_nonresident{{this, "fld_total_A_nonresident"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                        kFieldFirstArchiveVersion};
    CFloatField fld_total_A_elect{{this, "fld_total_A_elect"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0,
                                  kFieldFirstArchiveVersion};

    // --- Part B, other amounts designated ---
    // 930 taxable capital gains eligible for deduction
    CFloatField fld_9301{{this, "fld_9301"}, 0.0, 9301};
    CFloatField fld_9302{{this, "fld_9302"}, 0.0, 9302};
    CFloatField fld_9303{{this, "fld_9303"}, 0.0, 9303};
    // 931 qualifying pension income
    CFloatField fld_9311{{this, "fld_9311"}, 0.0, 9311};
    // 932 taxable amount of dividends other than eligible dividends; column 1 set by Calculate
    // unless overridden, column 3 typed
    CFloatField fld_9321{{this, "fld_9321"}, 0.0, 9321};
    CFloatField fld_9323{{this, "fld_9323"}, 0.0, 9323};
    // 933 foreign business income tax paid
    CFloatField fld_9331{{this, "fld_9331"}, 0.0, 9331};
    CFloatField fld_9332{{this, "fld_9332"}, 0.0, 9332};
    CFloatField fld_9333{{this, "fld_9333"}, 0.0, 9333};
    // 934 foreign non-business income tax paid
    CFloatField fld_9341{{this, "fld_9341"}, 0.0, 9341};
    CFloatField fld_9342{{this, "fld_9342"}, 0.0, 9342};
    CFloatField fld_9343{{this, "fld_9343"}, 0.0, 9343};
    // 935 eligible death benefits
    CFloatField fld_9351{{this, "fld_9351"}, 0.0, 9351};
    CFloatField fld_9352{{this, "fld_9352"}, 0.0, 9352};
    // 937 insurance segregated fund net capital losses
    CFloatField fld_9361{{this, "fld_9361"}, 0.0, 9361};
    CFloatField fld_9362{{this, "fld_9362"}, 0.0, 9362};
    // 938 Part XII.2 tax credit
    CFloatField fld_9381{{this, "fld_9381"}, 0.0, 9381};
    // 939 dividend tax credit for dividends other than eligible dividends; set by Calculate
    // (column 1 unless overridden)
    CFloatField fld_9391{{this, "fld_9391"}, 0.0, 9391};
    CFloatField fld_9393{{this, "fld_9393"}, 0.0, 9393};
    // 940 investment costs or expenditures for the investment tax credit (may be negative)
    CFloatField fld_9401{{this, "fld_9401"}, false, 0.0, 9401, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_9402{{this, "fld_9402"}, false, 0.0, 9402, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_9403{{this, "fld_9403"}, false, 0.0, 9403, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // 941 investment tax credit (may be negative)
    CFloatField fld_9411{{this, "fld_9411"}, false, 0.0, 9411, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_9412{{this, "fld_9412"}, false, 0.0, 9412, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_9413{{this, "fld_9413"}, false, 0.0, 9413, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // 942 amount resulting in cost base adjustment (may be negative)
    CFloatField fld_9551{{this, "fld_9551"}, false, 0.0, 9551, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_9552{{this, "fld_9552"}, false, 0.0, 9552, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_9553{{this, "fld_9553"}, false, 0.0, 9553, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // 945 other credits
    CFloatField fld_9451{{this, "fld_9451"}, 0.0, 9451};
    CFloatField fld_9452{{this, "fld_9452"}, 0.0, 9452};
    // 946 pension income qualifying for an eligible annuity for a minor
    CFloatField fld_9461{{this, "fld_9461"}, 0.0, 9461};
    CFloatField fld_9462{{this, "fld_9462"}, 0.0, 9462};
    // 947 retiring allowance qualifying for transfer to an RPP or RRSP (never filed)
    CFloatField fld_9561{{this, "fld_9561"}, 0.0, 9561};
    CFloatField fld_9562{{this, "fld_9562"}, 0.0, 9562};
    // 948 eligible amount of charitable donations
    CFloatField fld_9481{{this, "fld_9481"}, 0.0, 9481};
    CFloatField fld_9482{{this, "fld_9482"}, 0.0, 9482};
    // 950 taxable amount of eligible dividends; column 1 set by Calculate unless overridden,
    // column 3 typed
    CFloatField fld_9501{{this, "fld_9501"}, 0.0, 9501};
    CFloatField fld_9503{{this, "fld_9503"}, 0.0, 9503};
    // 951 dividend tax credit for eligible dividends; set by Calculate (column 1 unless overridden)
    CFloatField fld_9511{{this, "fld_9511"}, 0.0, 9511};
    CFloatField fld_9513{{this, "fld_9513"}, 0.0, 9513};
    // The page's "overwrite" box: column 1 of lines 932, 939, 950 and 951 keeps what was typed.
    CBoolField fld_overwrite_9511{{this, "fld_overwrite_9511"}, 0, 0};

    // --- Part C, box 30 amounts of period 2 ---
    // Dispositions of qualified farm and fishing property
    CFloatField fld_29301{{this, "fld_29301"}, 0.0, 29301};
    CFloatField fld_29302{{this, "fld_29302"}, 0.0, 29302};
    CFloatField fld_29303{{this, "fld_29303"}, 0.0, 29303};
    // Dispositions of qualified small business corporation shares
    CFloatField fld_49301{{this, "fld_49301"}, 0.0, 49301};
    CFloatField fld_49302{{this, "fld_49302"}, 0.0, 49302};
    CFloatField fld_49303{{this, "fld_49303"}, 0.0, 49303};

    // What the latest recalculation recorded (copySlipCalcAmount); not stored in the return file.
    // The return is not owned; the pointer turns null when the return is destroyed.
    QPointer<TaxData_T3Ret> m_pT3Ret;
    // Foreign non-business income of the received T3 and T5 slips
    double m_slipForeignNonBusIncome = 0.0;
    // Foreign non-business income tax paid on the received T3 and T5 slips
    double m_slipForeignNonBusTaxPaid = 0.0;
    // Foreign business income of the received T3 slips
    double m_slipForeignBusIncome = 0.0;
    // Foreign business income tax paid on the received T3 slips
    double m_slipForeignBusTaxPaid = 0.0;
    // Amount resulting in cost base adjustment on the received T3 slips
    double m_slipCostBaseAdjustment = 0.0;
};
