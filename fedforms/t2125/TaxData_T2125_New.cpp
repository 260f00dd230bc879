/*
 * Handles a business statement around its calculation: carrying it into a new year, reading and
 * writing it, checking it, and telling the pages which fields are locked. Area A's extra rows are
 * not stored themselves, so Serialize rebuilds them and the destructor frees them. The class rows
 * and property areas supply their own messages and field lists, which are joined here to the
 * statement's own.
 */
#include "t2125/TaxData_T2125_New.h"

#include "statements/StatementYear.h"
#include "t3ret/CheckNAICS.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Class numbers of Area A rows 5 on, and rows 3 on of Areas B to E, need the extra CCA pages.
constexpr int kFirstExtraClassRow = 5;
constexpr int kFirstExtraPropertyRow = 3;
// These two are bits that are combined with or: 1 and 2 together give 3, both pages.
constexpr int kExtraClassRowsPage = 1;
constexpr int kExtraPropertyRowsPage = 2;

// The absolute value makes a negative entry count too; anything smaller than the tolerance is
// taken as blank.
bool entered(CFloatField const &amount)
{
    return std::abs(amount.m_value) >= kAmountZeroTolerance;
}

} // namespace

TaxData_T2125_New::TaxData_T2125_New(ENUMTYPE_FORM formId)
    : CTaxData_Form(formId)
{
}

TaxData_T2125_New::~TaxData_T2125_New()
{
    FreeExtraCCA();
}

bool TaxData_T2125_New::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return true;
}

void TaxData_T2125_New::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    rollBusinessStatementForward(*this, param.bCopyAllOldData);
}

void TaxData_T2125_New::Serialize(unsigned int version, CString const &key, MyDataStream &ar)
{
    CTaxData_Form::Serialize(version, key, ar);
    // Has to follow the base call, because the rebuild works from the row count that the body
    // brings in.
    m_areaA.rebuildExtraRows();
}

void TaxData_T2125_New::GetDisplayName(CString &name)
{
    if (!fld_businessname.m_value.IsEmpty())
        name = fld_businessname.m_value;
    else
        CTaxData_Form::GetDisplayName(name);
}

int TaxData_T2125_New::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    int added = 0;
    const std::string code = fld_industrycode.m_value.toStdStringUTF8();
    if (!CheckNAICS(code.c_str())) {
        messages.push_back(QCoreApplication::translate("TaxData_T2125_New", "Industry code (%1) is invalid")
                               .arg(fld_industrycode.m_value.m_str));
        ++added;
    }
    return added + classRowsImmediateExpensingMessages(m_areaA, messages);
}

bool TaxData_T2125_New::IsShared()
{
    const double percent = fld_percentowner.m_value;
    // The tolerance keeps a rounding remainder from counting as a second owner: 99.995 leaves
    // 0.005 and is not shared, while 99.9 leaves 0.1 and is.
    return percent < 100 && 100 - percent >= kAmountZeroTolerance;
}

void TaxData_T2125_New::calcIfPrintExtraPages()
{
    // Starting from 0 each time lets the flag drop again once the extra rows are cleared.
    int pages = 0;
    for (int n = kFirstExtraClassRow; n <= CcaClassRows::kRows; ++n) {
        if (entered(m_areaA.row(n).fld_a_1))
            pages = kExtraClassRowsPage;
    }
    for (CcaPropertyArea const *area : {&m_areaB, &m_areaC, &m_areaD, &m_areaE}) {
        // Rows are numbered from 1, so the last one equals the size and the test needs <=.
        for (std::size_t n = kFirstExtraPropertyRow; n <= area->rows.size(); ++n) {
            if (entered(area->row(static_cast<int>(n)).classNumber))
                pages |= kExtraPropertyRowsPage;
        }
    }
    fld_printMoreCCA.m_value = pages;
}

void TaxData_T2125_New::FreeExtraCCA()
{
    m_areaA.freeExtraRows();
}

std::vector<CField *> TaxData_T2125_New::calculatedLines()
{
    std::vector<CField *> lines{
        &fld_busi_sales, &fld_b4_8000_busi, &fld_busi_iv, &fld_8000_busi, &fld_prof_fee, &fld_prof_after_wip1,
        &fld_prof_iv, &fld_prof_8000, &fld_8000, &fld_before_8299, &fld_8299, &fld_8299_1, &fld_b4_8500, &fld_8518,
        &fld_8519, &fld_grossprofit_b4_expense, &fld_exp_9281, &fld_cca, &fld_exp_total, &fld_9369, &fld_after_9974,
        &fld_9943, &fld_b4_9945, &fld_9945, &fld_9946, &fld_deduct_partnership_6, &fld_usehome_8, &fld_usehome_10,
        &fld_usehome_14, &fld_usehome_15, &fld_usehome_16, &fld_coowner_netincome_1, &fld_coowner_netincome_2,
        &fld_coowner_netincome_3, &fld_coowner_netincome_4, &fld_printMoreCCA, &fld_1_a, &fld_2C, &fld_2D, &fld_2G,
        &fld_AmtB, &fld_4_d, &fld_4_f, &fld_5_g, &fld_5_i, &fld_5_k};
    for (std::vector<CField *> const &block :
         {m_areaA.calculatedLines(), m_areaB.calculatedLines(), m_areaC.calculatedLines(), m_areaD.calculatedLines(),
          m_areaE.calculatedLines(), m_vehicles.calculatedLines()})
        lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

std::vector<OverrideLine> TaxData_T2125_New::overrideLines()
{
    // The third entry's true marks the reversed case, where ticking the box locks the field
    // instead of opening it.
    std::vector<OverrideLine> lines{{&fld_9369_yourshare, &fld_ow_9369_yourshare},
                                    {&fld_usehome_17, &fld_ws_overwrite_homeuse},
                                    {&fld_usehome_9, &fld_usehome_usepersonalrate, true}};
    std::vector<OverrideLine> const areaA = m_areaA.overrideLines();
    lines.insert(lines.end(), areaA.begin(), areaA.end());
    return lines;
}
