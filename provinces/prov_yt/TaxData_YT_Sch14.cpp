/*
 * Works out the two carbon rebates and checks the typed rates and fractions. Both asset tables are
 * presented as arrays of field pointers, so one routine calculates their rows and another
 * validates them. Calculate then takes each table's total through its own closing lines, where
 * only mining has an adjustment factor. Validation is separate: it changes no field, and Calculate
 * does not depend on it.
 */
#include "TaxData_YT_Sch14.h"

#include <QCoreApplication>

TaxData_YT_Sch14::TaxData_YT_Sch14()
    : CTaxData_Form(kFormId)
{
}

TaxData_YT_Sch14::~TaxData_YT_Sch14() = default;

std::array<TaxData_YT_Sch14::AssetRow, 3> TaxData_YT_Sch14::miningRows()
{
    // Each row lists its fields in the member order of AssetRow; column 1, the class number, is
    // left out because no calculation uses it.
    return {{{&fld_ming_c2_1, &fld_ming_c3_1, &fld_ming_ucc_1, &fld_ming_cca_1, &fld_ming_c6_1, &fld_ming_c7_1},
             {&fld_ming_c2_2, &fld_ming_c3_2, &fld_ming_ucc_2, &fld_ming_cca_2, &fld_ming_c6_2, &fld_ming_c7_2},
             {&fld_ming_c2_3, &fld_ming_c3_3, &fld_ming_ucc_3, &fld_ming_cca_3, &fld_ming_c6_3, &fld_ming_c7_3}}};
}

std::array<TaxData_YT_Sch14::AssetRow, 3> TaxData_YT_Sch14::generalRows()
{
    return {{{&fld_asset_c2_1, &fld_asset_c3_1, &fld_asset_ucc_1, &fld_asset_cca_1, &fld_asset_c6_1, &fld_asset_c7_1},
             {&fld_asset_c2_2, &fld_asset_c3_2, &fld_asset_ucc_2, &fld_asset_cca_2, &fld_asset_c6_2, &fld_asset_c7_2},
             {&fld_asset_c2_3, &fld_asset_c3_3, &fld_asset_ucc_3, &fld_asset_cca_3, &fld_asset_c6_3, &fld_asset_c7_3}}};
}

double TaxData_YT_Sch14::calculateRows(std::array<AssetRow, 3> const &rows)
{
    double eligible = 0.0;
    for (AssetRow const &row : rows) {
        // Column 6 has to be stored first, since the next statement reads it back.
        setByRecalc(*row.total) = row.ucc->m_value + row.cca->m_value;
        // The rate is a percentage and the fraction a plain multiplier: rate 50, fraction 0.5, UCC
        // 8,000 and allowance 2,000 give 0.5 × 10,000 × 0.5 = 2,500.
        setByRecalc(*row.eligible) = row.rate->m_value / 100.0 * row.total->m_value * row.fraction->m_value;
        // Adds the amount as stored in the field, so the total agrees with the column.
        eligible += row.eligible->m_value;
    }
    return eligible;
}

int TaxData_YT_Sch14::Calculate()
{
    setByRecalc(fld_mining_sum) = calculateRows(miningRows());
    // While the factor is at its initial 0, the table contributes nothing and only the partnership
    // amount earns a rebate.
    setByRecalc(fld_mining_line3) = fld_mining_sum.m_value * fld_mining_adjfactor.m_value;
    setByRecalc(fld_mining_egbl) = fld_mining_line3.m_value + fld_mining_ptnr.m_value;
    // An eligible amount of 10,000 gives a rebate of 364.70.
    setByRecalc(fld_F63856) = fld_mining_egbl.m_value * kMiningRebateFactor;

    // The general table has no adjustment factor.
    setByRecalc(fld_asset_sum) = calculateRows(generalRows());
    setByRecalc(fld_asset_totalegbl) = fld_asset_sum.m_value + fld_asset_ptnr.m_value;
    setByRecalc(fld_F63855) = fld_asset_totalegbl.m_value * kGeneralRebateFactor;
    return 0;
}

int TaxData_YT_Sch14::validateRows(std::array<AssetRow, 3> const &rows, QString const &table,
                                   std::list<CString> &messages)
{
    int count = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString where = QCoreApplication::translate("TaxData_YT_Sch14", "Schedule 14, %1, row %2: ")
                                  .arg(table)
                                  .arg(r + 1);
        // Exactly 100 is accepted. The two tests are independent, so one row can add two messages.
        if (rows[r].rate->m_value > kMaximumRate) {
            messages.push_back(CString(where + QCoreApplication::translate(
                                                   "TaxData_YT_Sch14", "the prescribed inclusion rate cannot be "
                                                                       "more than 100%.")));
            ++count;
        }
        if (rows[r].fraction->m_value > kMaximumFraction) {
            messages.push_back(CString(where + QCoreApplication::translate(
                                                   "TaxData_YT_Sch14", "the prescribed fraction cannot be more than "
                                                                       "1.00.")));
            ++count;
        }
    }
    return count;
}

int TaxData_YT_Sch14::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // The sum evaluates both calls, so errors in one table do not hide those in the other.
    return validateRows(miningRows(), QCoreApplication::translate("TaxData_YT_Sch14", "mining assets"), messages)
           + validateRows(generalRows(), QCoreApplication::translate("TaxData_YT_Sch14", "other business assets"),
                          messages);
}
