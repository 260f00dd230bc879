// The checks of form T183 Trust before the return is filed.
#include "t183/TaxData_T183Trust.h"

#include "DateUtils.h"

namespace {

// The example e-filer number the preferences show: a return prepared with it is not checked.
const char *const kExampleEfilerNumber = "A1234";
// The placeholder of an e-filer number: one letter and four digits.
const char *const kEfilerPattern = "ANNNN";
constexpr int kEfilerNumberLength = 5;
constexpr int kControlNumberLength = 6;
// An expiry date in this year or before has passed.
constexpr int kLastExpiredYear = 2024;
// The year of the date widgets' empty date, never taken for a real expiry.
constexpr int kEmptyDateYear = 1899;

bool isAsciiLetterOrDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Contact methods: 0 the tax preparer, 1 the client; -1 (not answered) and 2 (not applicable)
// leave the tax authority without a contact.
bool isContactAnswered(CIntField const &method)
{
    return method.m_value == 0 || method.m_value == 1;
}

} // namespace

bool TaxData_T183Trust::checkDCNStr()
{
    fld_controlnum.m_value.Trim();
    QString const &control = fld_controlnum.m_value.m_str;
    if (control.length() != kControlNumberLength)
        return false;
    for (QChar const c : control) {
        if (!isAsciiLetterOrDigit(c))
            return false;
    }
    return true;
}

int TaxData_T183Trust::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    const QString efiler = fld_efilenum.m_value.m_str.trimmed();
    if (efiler.compare(QLatin1String(kExampleEfilerNumber), Qt::CaseInsensitive) == 0)
        return 0;

    int added = 0;
    auto add = [&messages, &added](QString const &text) {
        messages.push_back(CString(text));
        ++added;
    };

    if (efiler.length() != kEfilerNumberLength
        || efiler.compare(QLatin1String(kEfilerPattern), Qt::CaseInsensitive) == 0)
        add(tr("An invalid EFiler number is entered in form T183."));

    if (fld_represent.m_value != 0 && fld_expirydate.IsValid()) {
        const int year = fld_expirydate.getYear();
        if (year != kEmptyDateYear && year <= kLastExpiredYear)
            add(tr("Expiry date is not valid."));
    }

    if (!isContactAnswered(fld_contactmethod) || !isContactAnswered(fld_contactmethod_post))
        add(tr("Contact method is not answered"));

    if (!checkDCNStr())
        add(tr("DCN is invalid, please specify 6 unique letters."));

    if (fld_ws_bESigned.m_value != 0) {
        QDateTime const &signedAt = fld_ws_ESignedDate.m_value;
        if (!signedAt.date().isValid())
            add(tr("E-Signature date is not valid"));
        // A signature cannot lie in the future.
        if (signedAt.isValid() && GetCurrentDateTime() < signedAt)
            add(tr("E-Signature time is not valid"));
    }
    return added;
}
