// Carrying the trust return into a new year, and copying it into form T183 Trust.
#include "t3ret/TaxData_T3Ret.h"

#include "t183/TaxData_T183Trust.h"
#include "t3ret/T3JsonText.h"

#include <QString>

namespace {

// The year of the last return filed when the old return holds no usable year.
const char *const kDefaultYearLast = "2024";

} // namespace

void TaxData_T3Ret::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    TaxData_T3Base::ChangeToNewYearData(param);
    if (param.bCopyAllOldData != 0)
        return;

    // "Don't change tax year start/end" keeps both dates. A blank date stays blank: the new year
    // starts the day after the old one ended only when both were filled in.
    if (param.bKeepTaxYear == 0) {
        const bool startBlank = fld_start_date.IsZero();
        const QDate oldEnd = fld_end_date.IsZero() ? QDate() : fld_end_date.m_value;
        if (startBlank || !oldEnd.isValid())
            fld_start_date.setNull();
        else
            fld_start_date.m_value = oldEnd.addDays(1);
        fld_end_date.set1YLater();
        // A year ending on 29 February ends on 28 February of the next year.
        if (!fld_end_date.m_value.isValid() && oldEnd.isValid() && oldEnd.month() == 2 && oldEnd.day() == 29)
            fld_end_date.m_value = QDate(oldEnd.year() + 1, 2, 28);
    }

    fld_first_year.m_value = 1;

    bool ok = false;
    const int lastYear = fld_year_last.GetTrimedString().m_str.toInt(&ok, 10);
    if (ok && lastYear > 2000)
        fld_year_last.m_value = QString::number(lastYear + 1);
    else
        fld_year_last.m_value = kDefaultYearLast;
}

int TaxData_T3Ret::updateT183Trust(TaxData_T183Trust *t183)
{
    if (!t183)
        return 0;
    TaxData_T3Base::updateT183Trust(t183);

    // Every line filled here is named to the form, whose page shows it read-only.
    t183->lineFromReturn(t183->fld_trust_prov).m_value = fld_trust_iprov.m_value;
    t183->lineFromReturn(t183->fld_trust_country).m_value = fld_trust_icountry.m_value;
    copyNameAndNumberToT183(*t183, fld_trust_name, fld_trust_num);
    t183->lineFromReturn(t183->fld_bFirstTime).m_value = fld_first_year.m_value == 0 ? 1 : 0;

    // The trustee block comes from the person's lines or the organisation's, whichever the
    // trustee is.
    copyPrimaryTrusteeToT183(*t183, *this);

    t183->lineFromReturn(t183->fld_t3_type).m_value = 0;

    t183->lineFromReturn(t183->fld_t3_total_inc).m_value = fld_total_inc.m_value;
    t183->lineFromReturn(t183->fld_t3_net_inc).m_value = fld_net_inc.m_value;
    t183->lineFromReturn(t183->fld_t3_tax_inc).m_value = fld_taxinc.m_value;
    t183->lineFromReturn(t183->fld_t3_payable) = fld_tax_pay.m_value;
    t183->lineFromReturn(t183->fld_t3_credit) = fld_total_credit.m_value;
    t183->lineFromReturn(t183->fld_t3_bal) = fld_RefDue.m_value;
    return 0;
}
