/*
 * Holds the statement's behaviour around its calculation: naming it, checking it, rolling it into
 * the next year and telling the pages which lines can be typed. The line lists combine the
 * statement's own fields with those of its CCA areas and vehicle charts. They hand out pointers to
 * members, which are valid only while the statement exists.
 */
#include "t2121/TaxData_T2121New.h"

#include "statements/StatementYear.h"
#include "t3ret/CheckNAICS.h"

#include "Validators.h"

#include <QCoreApplication>

namespace {

constexpr double kWholePercent = 100.0;

QString message(char const *text)
{
    return QCoreApplication::translate("TaxData_T2121New", text);
}

} // namespace

TaxData_T2121New::TaxData_T2121New()
    : CTaxData_Form(FORM_T2121, FROM_FORM)
{
}

TaxData_T2121New::~TaxData_T2121New() = default;

bool TaxData_T2121New::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return true;
}

void TaxData_T2121New::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    rollBusinessStatementForward(*this, param.bCopyAllOldData);
}

// Only a truly empty name falls back to the form's title. A name made of spaces is used as it is,
// although Validate reports it as not entered.
void TaxData_T2121New::GetDisplayName(CString &name)
{
    if (!fld_boatname.m_value.IsEmpty())
        name = fld_boatname.m_value;
    else
        CTaxData_Form::GetDisplayName(name);
}

int TaxData_T2121New::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // The list may already hold messages from elsewhere, so the result is the growth in its size:
    // 3 before and 5 after returns 2.
    const std::size_t before = messages.size();
    if (fld_boatname.IsEmptyIfRemoveBlank())
        messages.push_back(message("T2121 boat name is not entered"));
    // The account, tax shelter and partnership numbers are optional. A blank one passes, and a
    // filled one is checked without its surrounding spaces.
    if (!fld_GSTNumber.IsEmptyIfRemoveBlank() && !CheckGSTAccountNumber(fld_GSTNumber.GetTrimedString()))
        messages.push_back(message("GST account number is invalid"));
    if (fld_accountmethod.m_value < 0)
        messages.push_back(message("Accounting method is invalid"));
    if (!fld_taxshelterID.IsEmptyIfRemoveBlank() && !CheckTaxShelterNumber(fld_taxshelterID.GetTrimedString()))
        messages.push_back(message("Tax shelter number is invalid"));
    if (!fld_partnerID.IsEmptyIfRemoveBlank() && !CheckPartnershipNumber(fld_partnerID.GetTrimedString()))
        messages.push_back(message("Partnership ID is invalid"));
    // The industry code as stored, blank or not.
    const std::string code = fld_industrycode.m_value.toStdStringUTF8();
    if (!CheckNAICS(code.c_str()))
        messages.push_back(message("Industry code (%1) is invalid").arg(fld_industrycode.m_value.m_str));
    classRowsImmediateExpensingMessages(m_areaA, messages);
    return static_cast<int>(messages.size() - before);
}

bool TaxData_T2121New::IsShared()
{
    const double percent = fld_percentowner.m_value;
    // The tolerance keeps a tiny shortfall from counting as shared: 99.995 is 0.005 short and
    // gives false, while 99.5 gives true. A percentage of 100 or more is not shared.
    return percent < kWholePercent && kWholePercent - percent >= kAmountZeroTolerance;
}

std::vector<CField *> TaxData_T2121New::calculatedLines()
{
    // The home-use lines fld_usehome_9 and fld_usehome_17 are left out on purpose: a box decides
    // whether they are typed, so overrideLines lists them.
    std::vector<CField *> lines{
        &fld_inc_a,      &fld_8299_1,     &fld_exp_9,      &fld_exp_14_d,   &fld_exp_14,
        &fld_exp_16,     &fld_exp_17,     &fld_b,          &fld_9369,       &fld_c,
        &fld_9974_after, &fld_9943,       &fld_e,          &fld_9945,       &fld_9946,
        &fld_deduct_partnership_6,        &fld_usehome_8,  &fld_usehome_10, &fld_usehome_14,
        &fld_usehome_15, &fld_usehome_16, &fld_coowner_netincome_1,         &fld_coowner_netincome_2,
        &fld_coowner_netincome_3,         &fld_coowner_netincome_4};
    for (std::vector<CField *> const &block :
         {m_areaA.calculatedLines(), m_areaB.calculatedLines(), m_areaC.calculatedLines(), m_areaD.calculatedLines(),
          m_areaE.calculatedLines(), m_vehicles.calculatedLines()})
        lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

std::vector<OverrideLine> TaxData_T2121New::overrideLines()
{
    // The two boxes work in opposite ways. Ticking the first lets the claim be typed, while
    // ticking the second has the personal part computed from the rate, hence the extra true.
    std::vector<OverrideLine> lines{{&fld_usehome_17, &fld_ws_overwrite_homeuse},
                                    {&fld_usehome_9, &fld_usehome_usepersonalrate, true}};
    std::vector<OverrideLine> const areaA = m_areaA.overrideLines();
    lines.insert(lines.end(), areaA.begin(), areaA.end());
    return lines;
}
