/*
 * Keeps the answers of Schedule 15 consistent, checks them and rolls them into the next year. The
 * form id decides the behaviour: a Part B instance takes its Part A answers from the main schedule
 * through syncFromMainSch15, while the main schedule owns them. Calculate01 overwrites answers
 * that follow from others, and isPartBNeeded decides whether Validate looks at the entity at all.
 */
#include "sch15/TaxData_Sch15.h"

#include "Validators.h"

namespace {

constexpr int kNo = 1;
constexpr int kUnanswered = -1;
constexpr int kAddEntity = 0;
constexpr int kTaxNumberSin = 0;

const char *const kAnswerFormat = "Please answer %s";

} // namespace

TaxData_Sch15::TaxData_Sch15(ENUMTYPE_FORM formId)
    : CTaxDataBase01(formId)
{
}

TaxData_Sch15::~TaxData_Sch15() = default;

bool TaxData_Sch15::isPartBNeeded() const
{
    // The comparison is with "no", not with "yes", so a main schedule with an unanswered question
    // (-1) still needs its Part B.
    return getFormID() == FORM_SCH15_PARTB || fld_bFirstYear.m_value != kNo || fld_partATrustChanged.m_value != kNo;
}

int TaxData_Sch15::Calculate01()
{
    // Runs at each calculation, so a "yes" to the change does not last beside a first report. Part
    // B stays needed, because the first-report answer itself is not "no".
    if (fld_bFirstYear.m_value == kYes)
        fld_partATrustChanged.m_value = kNo;
    // With the end forced to "no", ShouldBeImported also keeps an entity that is just being added.
    if (fld_partBAddOrMod.m_value == kAddEntity)
        fld_associationEnd.m_value = kNo;
    return 0;
}

void TaxData_Sch15::syncFromMainSch15(TaxData_Sch15 const *main)
{
    if (!main)
        return;
    fld_bFirstYear.m_value = main->fld_bFirstYear.m_value;
    fld_partATrustChanged.m_value = main->fld_partATrustChanged.m_value;
}

bool TaxData_Sch15::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return getFormID() == FORM_SCH15 || fld_associationEnd.m_value != kYes;
}

void TaxData_Sch15::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    CTaxDataBase01::ChangeToNewYearData(param);
    if (param.bCopyAllOldData)
        return;

    // The main schedule's own entity left the trust: Part A and Part C stay, its Part B is
    // started over for the next entity.
    if (getFormID() == FORM_SCH15 && fld_associationEnd.m_value == kYes) {
        // These choices use -1 for unanswered, unlike the country and province below, where 0
        // means none chosen.
        for (CIntField *answer : {&fld_partBEntityType, &fld_partBEntityClass, &fld_taxNumberTypes, &fld_resCountry})
            answer->m_value = kUnanswered;
        for (CStringField *text : {&fld_entityName, &fld_firstName, &fld_lastName, &fld_taxNumber, &fld_otherCountry,
                                   &fld_addr, &fld_city, &fld_postalCode})
            text->m_value = CString();
        fld_dob.setZero();
        fld_iCountry.m_value = 0;
        fld_iProv.m_value = 0;
    }

    // Next year's report is not the first; whether anything changed, and what, is asked again.
    fld_bFirstYear.m_value = kNo;
    // Unanswered is not "no", so the main schedule needs its Part B in the new year until this is
    // answered.
    fld_partATrustChanged.m_value = kUnanswered;
    fld_partBAddOrMod.m_value = kUnanswered;
    // Must come after the test above, which reads last year's answer; cleared earlier, the Part B
    // of a departed entity would be carried over.
    fld_associationEnd.m_value = kUnanswered;
}

int TaxData_Sch15::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    // The list may already hold messages, so the result is the difference: 3 before and 5 after
    // returns 2.
    const size_t before = messages.size();
    auto answer = [&messages](char const *subject) {
        messages.push_back(CString().sprintf2023(kAnswerFormat, subject));
    };

    if (fld_bFirstYear.m_value < 0)
        answer("whether first time to report beneficial ownership.");
    if (fld_partATrustChanged.m_value < 0)
        answer("whether the beneficial ownership information changed.");
    if (isPartBNeeded()) {
        if (fld_partBAddOrMod.m_value < 0)
            answer("whether add or modify the reportable entity");
        if (fld_partBEntityType.m_value < 0)
            answer("the type of reportable entity.");
        if (fld_partBEntityClass.m_value < 0)
            answer("the classification of reportable entity.");
        if (!fld_taxNumber.IsEmptyIfRemoveBlank()) {
            // The number as typed: blanks between the groups of digits make it invalid.
            const QByteArray number = fld_taxNumber.m_value.m_str.toUtf8();
            // Only a number explicitly marked as a SIN is checked; one without a kind gets the
            // message below instead.
            if (fld_taxNumberTypes.m_value == kTaxNumberSin && !CheckSIN(number.constData()))
                messages.push_back(CString().sprintf2023("The S.I.N. (%s, 9 digits only) provided is invalid.",
                                                         number.constData()));
            if (fld_taxNumberTypes.m_value < 0)
                answer("the type of entity ID.");
        }
    }
    return int(messages.size() - before);
}
