// The T3 Internet filing request of a return document: its header and its body.
#include "core/IndividualTaxData.h"

#include "core/TaxObjVisitors.h"
#include "filing/EfileCredentials.h"

#include "JsonWriters.h"
#include "NetfileLineMap.h"
#include "ftc/TaxData_ForeignTaxCredit.h"
#include "sch15/TaxData_Sch15.h"
#include "t1055/TaxData_T1055.h"
#include "t183/TaxData_T183Trust.h"
#include "t2042/TaxData_T2042New.h"
#include "t2121/TaxData_T2121New.h"
#include "t2125/TaxData_T2125_New.h"
#include "t3ret/TaxData_T3Base.h"
#include "t776/TaxData_T776New.h"

#include <nlohmann/json.hpp>
#include <functional>

using ojson = nlohmann::ordered_json;

namespace {

std::string utf8(CString const &text)
{
    return text.m_str.toStdString();
}

// Writes one statement's submission into the (null) JSON value it is given.
using SubmissionWriter = std::function<void(CTaxData_Form &statement, ojson &submission)>;

// The submissions of the return's statements of one form id, in the order of the form list, as
// an array under the key; no key when the return holds no such statement.
void writeStatementSubmissions(IndividualTaxData const &document, ENUMTYPE_FORM formId, char const *key,
                               SubmissionWriter const &write, ojson &root)
{
    ojson submissions = ojson::array();
    for (CTaxData_Form *statement : document.GetFormsByID(formId)) {
        if (!statement)
            continue;
        ojson submission;
        write(*statement, submission);
        submissions.push_back(std::move(submission));
    }
    if (!submissions.empty())
        root[key] = std::move(submissions);
}

// The writer of a statement class whose WriteJsonFile writes its whole submission.
template <class Statement>
SubmissionWriter submissionOf(unsigned char mode)
{
    return [mode](CTaxData_Form &statement, ojson &submission) {
        static_cast<Statement &>(statement).WriteJsonFile(mode, submission);
    };
}

// Schedule 15's "benoSubmission", the last key of the request: Part A of the main schedule, then
// the main schedule's entity when its Part B is needed and every Part B instance's, in the order
// of the form list. No key without a main schedule.
void writeBenoSubmission(IndividualTaxData const &document, unsigned char mode, ojson &root)
{
    auto *main = dynamic_cast<TaxData_Sch15 *>(document.GetFormByID(FORM_SCH15));
    if (!main)
        return;
    ojson submission = ojson::object();
    submission["finalTransmissionIndicator"] = true;
    main->WriteJsonFile(mode, submission);
    ojson entities = ojson::array();
    if (main->isPartBNeeded()) {
        ojson entity;
        main->WriteJsonFileEntity(mode, entity);
        entities.push_back(std::move(entity));
    }
    for (CTaxData_Form *form : document.GetFormsByID(FORM_SCH15_PARTB)) {
        if (auto *partB = dynamic_cast<TaxData_Sch15 *>(form)) {
            ojson entity;
            partB->WriteJsonFileEntity(mode, entity);
            entities.push_back(std::move(entity));
        }
    }
    if (!entities.empty())
        submission["benoReportableEntities"] = std::move(entities);
    root["benoSubmission"] = std::move(submission);
}

} // namespace

int IndividualTaxData::BuildEfileHeader(unsigned char /*mode*/, ojson &header,
                                         EfileCredentials const &credentials)
{
    TaxData_T3Base *main = GetMainForm();
    TaxData_T183Trust *t183 = GetT183();
    if (!main || !t183)
        return 99;

    // The return kind may replace the value in place.
    header["additionalTaxReturnIndicator"] = false;
    header["originatingIp"] = utf8(credentials.originatingIp);
    main->writeJsonHeader(header);

    ojson profData = ojson::object();
    profData["transmitterEFilerNumber"] = utf8(credentials.transmitterNumber);
    profData["passwordId"] = utf8(credentials.passwordId);
    profData["taxPreparerEfilerNumber"] = utf8(credentials.preparerNumber);
    profData["taxPreparerEfilerPassword"] = utf8(credentials.preparerPassword);
    if (!credentials.representativeId.m_str.isEmpty())
        profData["representativeId"] = utf8(credentials.representativeId);
    t183->toJsonProfData(0, profData);
    header["taxProfessionalData"] = profData;
    return 0;
}

int IndividualTaxData::BuildT3EfileJson(unsigned char mode, ojson &root, EfileCredentials const &credentials)
{
    TaxData_T3Base *main = GetMainForm();
    if (!main)
        return 99;

    ojson header = ojson::object();
    if (int const code = BuildEfileHeader(mode, header, credentials))
        return code;
    root["header"] = header;
    main->writeJsonMainPart1(root);

    // Every form's netfile lines go into one line map, in numeric order of the line codes.
    NetfileGenObjParamStruct param;
    param.mode = mode;
    param.reserved = 0;
    CNetfileGenForFormObj lines(param);
    EnumTaxForms(lines);
    // The foreign tax credit forms, one per country, by their place among them, then their totals.
    std::vector<CTaxData_Form *> const &foreignTaxCredits = GetFormsByID(FORM_FFT);
    for (std::size_t i = 0; i < foreignTaxCredits.size(); ++i)
        static_cast<TaxData_ForeignTaxCredit *>(foreignTaxCredits[i])->WriteJsonFile(mode, static_cast<int>(i), &param);
    if (!foreignTaxCredits.empty())
        ForeignTaxCreditTotals::of(foreignTaxCredits).writeNetfileLines(param.lines);
    // The statements and schedules that file a submission of their own add it after
    // "returnLines", in the order "t1055Submission", "t2125Submissions", "t2042Submissions",
    // "t2121Submissions", "t776Submissions", and "benoSubmission" last.
    ojson returnLines = ojson::array();
    convertNumStrMapToOrderedJson(param.lines, returnLines);
    root["returnLines"] = returnLines;

    if (auto *t1055 = static_cast<TaxData_T1055 *>(GetFormByID(FORM_T1055))) {
        ojson submission;
        t1055->WriteJsonFile(mode, submission);
        root["t1055Submission"] = std::move(submission);
    }
    writeStatementSubmissions(*this, FORM_T2125, "t2125Submissions", submissionOf<TaxData_T2125_New>(mode), root);
    writeStatementSubmissions(*this, FORM_T2042, "t2042Submissions", submissionOf<TaxData_T2042New>(mode), root);
    writeStatementSubmissions(*this, FORM_T2121, "t2121Submissions", submissionOf<TaxData_T2121New>(mode), root);
    writeStatementSubmissions(*this, FORM_T776, "t776Submissions", submissionOf<TaxData_T776New>(mode), root);
    writeBenoSubmission(*this, mode, root);
    return 0;
}
