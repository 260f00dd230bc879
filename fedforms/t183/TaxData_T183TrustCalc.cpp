// The print-only lines of form T183 Trust, renewed at every recalculation.
#include "t183/TaxData_T183Trust.h"

#include "CodeTables.h"
#include "DateUtils.h"

#include <QLocale>

namespace {

const char *const kTaxYear = "2025";
// Electronic signatures of form T183 began in 2011: an earlier date is no signature date.
const QDate kFirstSignatureDate(2011, 1, 1);

} // namespace

int TaxData_T183Trust::Calculate()
{
    // The printed form names the country of residence by its alpha-3 code ("CAN").
    char const *alpha3 = getCountryAlpha3(fld_trust_country.m_value);
    fld_trust_country.m_alias = alpha3 ? QString::fromLatin1(alpha3).trimmed().toStdString() : std::string();

    fld_TaxYearPrint.m_value = kTaxYear;
    CString dcn;
    getDCN(dcn);
    fld_DCNPrint.m_value = fld_efilenum.m_value.m_str + dcn.m_str;

    QDateTime &signedAt = fld_ws_ESignedDate.m_value;
    if (!signedAt.date().isValid() || signedAt.date() < kFirstSignatureDate)
        signedAt.setDate(QDate());
    // Only a form the taxpayer signed prints a signature's date and time; a new form holds the
    // moment it was made.
    if (fld_ws_bESigned.m_value != 0 && signedAt.date().isValid()) {
        FormatQDate(fld_printSignDate.m_value, signedAt.date(), DATEFMT_YYYYMMDD);
        fld_printSignTime.m_value = QLocale::c().toString(signedAt.time(), QStringLiteral("HHmmss"));
    } else {
        fld_printSignDate.m_value.Empty();
        fld_printSignTime.m_value.Empty();
    }
    return 0;
}
