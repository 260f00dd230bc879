/*
 * Covers what the farming statement does outside its calculation: moving into a new year, naming
 * itself, checking its answers and telling the pages which fields are read-only or depend on a
 * box. The CCA areas and vehicle charts keep their own fields, so the methods here add the blocks'
 * answers to the statement's own.
 */
#include "t2042/TaxData_T2042New.h"

#include "statements/StatementYear.h"
#include "t3ret/CheckNAICS.h"

#include <QCoreApplication>

#include <array>

TaxData_T2042New::TaxData_T2042New()
    : CTaxData_Form(FORM_T2042)
{
}

TaxData_T2042New::~TaxData_T2042New() = default;

bool TaxData_T2042New::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return true;
}

void TaxData_T2042New::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    // The base clears the amounts; what moves into the new year is read first.
    std::array<double, CcaClassRows::kRows> closingUcc{};
    // Rows count from 1 and the array from 0, hence n - 1.
    for (int n = 1; n <= CcaClassRows::kRows; ++n)
        closingUcc[static_cast<std::size_t>(n - 1)] = m_areaA.row(n).fld_a_End.m_value;
    const double homeUseCarried = fld_usehome_16.m_value;
    const QDate start = fld_beginperiod.m_value;
    const QDate end = fld_endperiod.m_value;

    CTaxData_Form::ChangeToNewYearData(param);
    // A full copy keeps what the base left: no later period and no carry-forward.
    if (param.bCopyAllOldData)
        return;

    // One year later, and 29 February to 28 February rather than unset.
    fld_beginperiod.m_value = start;
    // The period starts again from the saved dates, so the year is added once, whatever the base
    // did with them.
    fld_endperiod.m_value = end;
    rollPeriodDateForward(fld_beginperiod);
    rollPeriodDateForward(fld_endperiod);
    for (int n = 1; n <= CcaClassRows::kRows; ++n)
        m_areaA.row(n).fld_a_UCC1.m_value = closingUcc[static_cast<std::size_t>(n - 1)];
    fld_usehome_13.m_value = homeUseCarried;
}

void TaxData_T2042New::GetDisplayName(CString &name)
{
    if (!fld_farmname.m_value.IsEmpty())
        name = fld_farmname.m_value;
    else
        CTaxData_Form::GetDisplayName(name);
}

int TaxData_T2042New::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    int added = 0;
    // A name made of blanks only counts as missing.
    if (fld_farmname.IsEmptyIfRemoveBlank()) {
        messages.push_back(QCoreApplication::translate("TaxData_T2042New", "Farm name is missing"));
        ++added;
    }
    // An unanswered method would be filed as the cash method.
    if (fld_accountmethod.m_value < 0) {
        messages.push_back(QCoreApplication::translate("TaxData_T2042New", "Accounting method is invalid"));
        ++added;
    }
    const std::string code = fld_industrycode.m_value.toStdStringUTF8();
    if (!CheckNAICS(code.c_str())) {
        messages.push_back(QCoreApplication::translate("TaxData_T2042New", "Industry code (%1) is invalid")
                               .arg(fld_industrycode.m_value.m_str));
        ++added;
    }
    return added + classRowsImmediateExpensingMessages(m_areaA, messages);
}

bool TaxData_T2042New::IsShared()
{
    // The gap to 100 decides: 99.99 is 0.01 short and counts as shared, while 99.995 is only 0.005
    // short and does not.
    const double percent = fld_percentowner.m_value;
    return percent < 100 && 100 - percent >= kAmountZeroTolerance;
}

std::vector<CField *> TaxData_T2042New::calculatedLines()
{
    // These point at the object's own fields, so the list must not outlive the statement. The
    // share 5A, the home-use claim and the personal part are left out because overrideLines
    // handles them.
    std::vector<CField *> lines{
        &fld_inc_34, &fld_9659, &fld_9819, &fld_9790, &fld_b4_9936, &fld_cca, &fld_expense_total, &fld_9899, &fld_c,
        &fld_after_9974, &fld_9943, &fld_b4_9945, &fld_9945, &fld_9946, &fld_deduct_partnership_6, &fld_usehome_8,
        &fld_usehome_10, &fld_usehome_14, &fld_usehome_15, &fld_usehome_16, &fld_coowner_netincome_1,
        &fld_coowner_netincome_2, &fld_coowner_netincome_3, &fld_coowner_netincome_4, &fld_allowance_1,
        &fld_allowance_2, &fld_allowance_3, &fld_allowance_4, &fld_allowance_5, &fld_epop_pcnt_total};
    for (std::vector<CField *> const &block :
         {m_areaA.calculatedLines(), m_areaB.calculatedLines(), m_areaC.calculatedLines(), m_areaD.calculatedLines(),
          m_areaE.calculatedLines(), m_vehicles.calculatedLines()})
        lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

std::vector<OverrideLine> TaxData_T2042New::overrideLines()
{
    // The extra true on the third entry reverses the tick: the personal part is typed while its
    // box is clear and computed from the rate while it is ticked, unlike the two entries above it.
    std::vector<OverrideLine> lines{{&fld_9369_yourshare, &fld_ws_9369_yourshare},
                                    {&fld_usehome_17, &fld_ws_overwrite_homeuse},
                                    {&fld_usehome_9, &fld_usehome_usepersonalrate, true}};
    std::vector<OverrideLine> const areaA = m_areaA.overrideLines();
    lines.insert(lines.end(), areaA.begin(), areaA.end());
    return lines;
}
