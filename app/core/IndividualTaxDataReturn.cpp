// The return-level operations of the document: a new return, validation, readiness checks, field
// access by number and the main form's results.
#include "core/IndividualTaxData.h"

#include "core/NewReturnData.h"
#include "plugins/T2AllProvTaxMgr.h"

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "provincial/StruT3FedDataCluster.h"
#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Base.h"
#include "t3ret/TaxData_T3Ret.h"

#include "StringHelpers.h"

#include <QObject>

namespace {

// Field numbers of the main form that the rest of the program reads through the document.
constexpr int kFieldName = 101;
constexpr int kFieldTrustNumber = 102;
constexpr int kFieldBalance = 105;
// Fields of form T183.
constexpr int kFieldESignatureRequestId = 10002;
constexpr int kFieldDocumentControlNumber = 10010;
// The purpose code of the T3 Internet filing.
constexpr unsigned char kInternetFiling = 1;

std::set<int> &calculatedFormsForTests()
{
    static std::set<int> forms;
    return forms;
}

QString formTitle(ENUMTYPE_FORM formId)
{
    if (formId <= FORM_NA || formId >= GLOBAL_FORMS_COUNT)
        return QString::number(formId);
    return QString::fromLatin1(Global_Forms_Info[formId].title);
}

// Answer when the return claims the foreign tax credit for more countries than a filing carries.
constexpr int kTooManyForeignCountries = 1;

} // namespace

unsigned char IndividualTaxData::returnTypeMask() const
{
    // The trust return is bit 1 of the forms' return-type masks; the other kinds bit 2.
    return GetReturnKind() == FORM_T3RET ? 1 : 2;
}

int IndividualTaxData::InitNewReturn(NewReturnData const &data)
{
    if (data.returnKind < FORM_T3RET || data.returnKind > FORM_T3S)
        return 99;
    // Build the new return aside: the document keeps what it held when the kind cannot be made.
    IndividualTaxData fresh(m_pluginLoader);
    TaxData_T3Base *main = static_cast<TaxData_T3Base *>(fresh.AddForm(data.returnKind));
    if (!main)
        return 99;
    main->setBasicInfo(data.trustName, data.province);
    main->setTrustNumber(data.trustNumber);
    main->setTaxYearStartEnd(data.taxYearStart, data.taxYearEnd);
    fresh.m_preparerEfilerNumber = m_preparerEfilerNumber;
    fresh.m_preparerRepId = m_preparerRepId;
    fresh.AddForm(FORM_T183TRUST);
    // The other kinds are made of their main form and form T183 only: the schedules the forms
    // table marks mandatory are the trust return's, and their tax is no province's.
    if (data.returnKind != FORM_T3RET) {
        swapContents(fresh);
        return 0;
    }

    fresh.m_trustProvince = data.province;
    const unsigned char mask = fresh.returnTypeMask();
    const ENUMTYPE_PROVINCE province = static_cast<ENUMTYPE_PROVINCE>(data.province);
    for (int row = 0; row < Federal_Forms_Num; ++row) {
        const ENUMTYPE_FORM formId = static_cast<ENUMTYPE_FORM>(Federal_Forms_Info[row].formId);
        if (IsFormMandatory(mask, province, formId))
            fresh.AddForm(formId);
    }
    if (province >= FIRST_PROVINCE && province <= LAST_PROVINCE) {
        fresh.m_provTaxMgr->setDataForJurisdiction(province, true, 100.0f);
        STRUCT_PROVINCE_FORMS_INFO const &forms = Province_Forms_Info[province];
        for (int i = 0; i < forms.count; ++i) {
            const ENUMTYPE_FORM formId = static_cast<ENUMTYPE_FORM>(forms.forms[i].formId);
            if (IsFormMandatory(mask, province, formId))
                fresh.AddForm(formId);
        }
    }
    swapContents(fresh);
    return 0;
}

namespace {

// Validates each object, keeping the messages of one that has some under its key; returns how
// many messages there were.
template <class Key>
int validateEach(std::vector<CTaxData_Form *> const &objects, unsigned char mode,
                 IndividualTaxData::ValidationMessages &messages, Key const &keyOf)
{
    int errors = 0;
    for (CTaxData_Form *object : std::vector<CTaxData_Form *>(objects)) {
        std::list<CString> found;
        const int count = object->Validate(mode, found);
        if (count > 0) {
            std::list<CString> &kept = messages[keyOf(*object)];
            kept.splice(kept.end(), found);
            errors += count;
        }
    }
    return errors;
}

int slipKey(CTaxData_Form const &slip)
{
    return IndividualTaxData::SlipMessagesKey(slip.getSlipID());
}

} // namespace

int IndividualTaxData::ValidateIssuedSlips(ValidationMessages &messages)
{
    return validateEach(m_issuedSlips, kValidateIssuedSlips, messages, slipKey);
}

int IndividualTaxData::Validate(unsigned char mode, ValidationMessages &messages)
{
    int errors = validateEach(m_forms, mode, messages, [](CTaxData_Form const &form) { return int(form.getFormID()); });
    errors += validateEach(m_slips, mode, messages, slipKey);
    if (mode == kValidateIssuedSlips)
        errors += ValidateIssuedSlips(messages);

    // Part B instances of Schedule 15 need the main schedule that carries the return's
    // beneficial-ownership information.
    if (GetFormByID(FORM_SCH15_PARTB) && !GetFormByID(FORM_SCH15)) {
        messages[FORM_SCH15_PARTB].push_back(
            CString(QObject::tr("There should be one main schedule 15 for BENO information.")));
        ++errors;
    }

    // Schedule 1A's gains reach the return only through Schedule 1 (a return read from a file may
    // hold the one without the other).
    if (GetFormByID(FORM_SCH1A) && !GetFormByID(FORM_SCH1)) {
        messages[FORM_SCH1A].push_back(CString(
            QObject::tr("The gains on %1 reach the return only through %2, which this return does not hold. Add "
                        "%2 to the return.")
                .arg(QString::fromLatin1(Global_Forms_Info[FORM_SCH1A].shortTitle),
                     QString::fromLatin1(Global_Forms_Info[FORM_SCH1].shortTitle))));
        ++errors;
    }

    // A trust return whose recalculation still changed in its last round holds that round's
    // amounts, which need not agree with each other.
    if (!m_recalcSettled && GetT3Ret()) {
        messages[FORM_T3RET].push_back(CString(
            QObject::tr("The amounts of this return did not settle: they still changed in round %1, the last of "
                        "the recalculation, so some of them may not agree with each other. Check the amounts "
                        "typed in place of calculated ones and the minimum tax carryover on Schedule 12.")
                .arg(m_recalcRounds)));
        ++errors;
    }

    // The managers' own checks give no messages the user is shown; their count still counts.
    std::list<StructMsgDetail> details;
    errors += m_provTaxMgr->selfValidate(mode, details, GetT3Ret(), nullptr);
    return errors;
}

int IndividualTaxData::IsEligibleForPurpose(unsigned char purpose, CString &message)
{
    // A return whose federal or provincial tax is not computed is never filed.
    if (purpose == kInternetFiling) {
        QStringList const missing = MissingMandatoryForms();
        if (!missing.isEmpty()) {
            message = CString(QObject::tr("This return cannot be filed: its tax is not complete without these "
                                          "forms:")
                              + QLatin1Char('\n') + missing.join(QLatin1Char('\n')));
            return 1;
        }
        // The filing carries the foreign non-business lines of at most three countries.
        const std::size_t countries = GetFormsByID(FORM_FFT).size();
        if (countries > std::size_t(TaxData_ForeignTaxCredit::kFiledCountries)) {
            message = CString(QObject::tr("The T3 Internet filing can carry the foreign tax credit of at most %1 "
                                          "countries, and this return claims it for %2. Keep one foreign tax "
                                          "credit form per country, for no more than %1 countries, or file the "
                                          "return on paper.")
                                  .arg(TaxData_ForeignTaxCredit::kFiledCountries)
                                  .arg(countries));
            return kTooManyForeignCountries;
        }
    }
    for (CTaxData_Form *form : m_forms) {
        if (const int answer = form->IsEligibleForPurpose(purpose, message))
            return answer;
    }
    return m_provTaxMgr->IsEligibleForPurpose(purpose, message);
}

QStringList IndividualTaxData::MissingMandatoryForms()
{
    std::vector<ENUMTYPE_FORM> mandatory;
    unsigned char const mask = returnTypeMask();
    auto const province = static_cast<ENUMTYPE_PROVINCE>(m_trustProvince);
    // The other return kinds need form T183 only (see InitNewReturn).
    bool const trustReturn = GetReturnKind() == FORM_T3RET;
    if (!trustReturn)
        mandatory.push_back(FORM_T183TRUST);
    for (int row = 0; trustReturn && row < Federal_Forms_Num; ++row) {
        auto const formId = static_cast<ENUMTYPE_FORM>(Federal_Forms_Info[row].formId);
        if (IsFormMandatory(mask, province, formId))
            mandatory.push_back(formId);
    }
    if (trustReturn && province >= 0 && province < PROVINCE_FORMS_COUNT) {
        STRUCT_PROVINCE_FORMS_INFO const &forms = Province_Forms_Info[province];
        for (int i = 0; i < forms.count; ++i) {
            auto const formId = static_cast<ENUMTYPE_FORM>(forms.forms[i].formId);
            if (IsFormMandatory(mask, province, formId))
                mandatory.push_back(formId);
        }
    }

    QStringList missing;
    for (ENUMTYPE_FORM const formId : mandatory) {
        if (GetFormByID(formId) || calculatedFormsForTests().count(formId) != 0)
            continue;
        // Whether this build can make the form at all: a probe that is freed at once.
        CTaxData_Form *probe = createForm(formId, false);
        bool const available = probe != nullptr;
        freeForm(probe, false);
        missing << (available ? QObject::tr("%1: missing from the return (Return > Add Form adds it)")
                              : QObject::tr("%1: its calculation is not part of this version of Tavrel 2025"))
                       .arg(formTitle(formId));
    }
    return missing;
}

void IndividualTaxData::SetCalculatedFormsForTests(std::set<int> formIds)
{
    calculatedFormsForTests() = std::move(formIds);
}

int IndividualTaxData::GetFormDataByFieldNum(int formId, int fieldNumber, CString &text, double &value)
{
    TaxData_T3Base *main = GetMainForm();
    if (main && formId == main->getFormID()) {
        switch (fieldNumber) {
        case kFieldName:
            main->getName(text);
            return 0;
        case kFieldTrustNumber:
            main->getTrustNumber(text);
            return 0;
        case kFieldBalance:
            value = main->getBalOrDue();
            return 0;
        default:
            return 99;
        }
    }
    if (formId == FORM_T183TRUST) {
        TaxData_T183Trust *t183 = GetT183();
        if (!t183 || fieldNumber != kFieldDocumentControlNumber)
            return 99;
        t183->getDCN(text);
        return 0;
    }
    if (formId > 0 && formId < GLOBAL_FORMS_COUNT && getFormProv(static_cast<ENUMTYPE_FORM>(formId)) != 0)
        return m_provTaxMgr->GetFormDataByFieldNum(formId, fieldNumber, text, value);
    return 99;
}

int IndividualTaxData::SetFormDataByFieldNum(int formId, int fieldNumber, CString const &text)
{
    TaxData_T183Trust *t183 = GetT183();
    if (formId != FORM_T183TRUST || fieldNumber != kFieldESignatureRequestId || !t183)
        return 99;
    t183->fld_ws_ESignedReturnReqID.m_value = text;
    return 0;
}

int IndividualTaxData::GetTaxReturnResult(CString &result)
{
    TaxData_T3Base *main = GetMainForm();
    if (!main)
        return 99;
    return main->getTaxReturnResult(result);
}

CString IndividualTaxData::GetDefaultFileName()
{
    CString name;
    if (TaxData_T3Base *main = GetMainForm())
        main->getName(name);
    // The name becomes a file name: only letters, digits and underscores stay.
    makeValidFilename(name);
    return name;
}

void IndividualTaxData::setCIFStatus(int status, CString const &time, CString const &confirmation)
{
    if (TaxData_T3Base *main = GetMainForm())
        main->setCIFStatus(status, time, confirmation);
}

void IndividualTaxData::SetPreparerIds(CString const &efilerNumber, CString const &repId)
{
    m_preparerEfilerNumber = efilerNumber;
    m_preparerRepId = repId;
}
