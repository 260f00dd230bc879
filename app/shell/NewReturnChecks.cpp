/*
 * Tests the data collected for a new return and words each failure as a translated message. The
 * checks run in sequence without stopping at the first failure, so one pass can return several
 * messages. They work on form ids, into which a separate switch turns trust-type rows.
 */
#include "NewReturnChecks.h"

#include "core/NewReturnData.h"

#include "CodeTables.h"
#include "Validators.h"

#include <QCoreApplication>

namespace {

QString tr(char const *text)
{
    return QCoreApplication::translate("NewReturnChecks", text);
}

// The periods this version handles.
QDate const kFirstDay(2024, 1, 1);
// The period message in problems() spells out both limits as text, so changing a limit means
// changing that message too.
QDate const kLastDay(2026, 12, 31);
constexpr int kTaxYear = 2025;

} // namespace

int NewReturnChecks::formIdOfT3Type(int t3Type)
{
    switch (t3Type) {
    case 1:
        return FORM_T3RET;
    case 2:
        return FORM_T3ATH;
    case 3:
        return FORM_T3M;
    case 4:
        return FORM_T3RCA;
    case 5:
        return FORM_T3S;
    default:
        return FORM_NA;
    }
}

QStringList NewReturnChecks::problems(NewReturnData const &data)
{
    QStringList list;
    // This range test relies on no other form having an id between FORM_T3RET and FORM_T3S.
    if (data.returnKind < FORM_T3RET || data.returnKind > FORM_T3S)
        list << tr("Please choose the kind of trust return.");
    if (data.trustName.m_str.trimmed().isEmpty())
        list << tr("Please enter the name of the trust.");
    if (data.province < PROV_AB || data.province > PROV_OUTSIDE_CANADA)
        list << tr("Please choose the trust's province or territory of residence.");
    QByteArray const number = data.trustNumber.m_str.trimmed().toLatin1();
    // The T3S and T3ATH-IND returns give the account number only if one has been assigned.
    bool const numberMayBeEmpty = data.returnKind == FORM_T3S || data.returnKind == FORM_T3ATH;
    if (!(numberMayBeEmpty && number.isEmpty()) && !CheckTrustNumber(number.constData()))
        list << tr("Trust number is empty or invalid, it starts with 'T' and 8 digits.");
    QDate const start = data.taxYearStart;
    QDate const end = data.taxYearEnd;
    // Invalid dates are caught here, so the year test below sees only ordered dates within the
    // limits. Start may equal end, which allows a one-day period.
    if (!start.isValid() || !end.isValid() || start < kFirstDay || end > kLastDay || start > end) {
        list << tr("Trust tax return period must be between %1 and %2. You need another version of Tavrel "
                   "to handle it.")
                    .arg(QStringLiteral("01/01/2024"), QStringLiteral("12/31/2026"));
    } else if (end.year() != kTaxYear && end.year() != kTaxYear + 1 && start.year() != kTaxYear) {
        list << tr("Trust tax return period should include dates in year %1.").arg(kTaxYear);
    }
    return list;
}
