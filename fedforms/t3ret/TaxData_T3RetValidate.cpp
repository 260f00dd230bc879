// Completeness and consistency of the trust return's identification and information pages. The
// amounts are not checked here.
#include "t3ret/TaxData_T3Ret.h"

#include "AddressChecks.h"
#include "DateUtils.h"
#include "Validators.h"

namespace {

// The subject completes the sentence, so callers pass a phrase such as "whether it is a final
// return", giving "Please answer whether it is a final return".
const char *const kAnswerFormat = "Please answer %s";
const char *const kDateFormat = "Date field of %s is invalid.";
// Takes two strings, the item first and the place second. validateAddr2 is handed this format as
// well, so a change to its placeholders must suit both uses.
const char *const kEmptyOrInvalidFormat = "%s in [%s] is empty or invalid.";

// The tax-year window this release handles, as month/day/year texts.
const char *const kPeriodFirstDay = "01/01/2024";
const char *const kPeriodLastDay = "12/31/2026";
// Used in both the year test and its message. The window texts above are separate literals and
// have to be moved along with it.
constexpr int kTaxYear = 2025;

// Pairs the caller's message list with a count of what this run reports. The count starts at zero
// whatever the list already holds, so it can differ from the list's size.
class MessageList
{
public:
    explicit MessageList(std::list<CString> &messages)
        : m_messages(messages)
    {
    }

    // Appending and counting happen together here. Text pushed straight onto the list would be
    // missing from the total that Validate returns.
    void add(CString const &text)
    {
        m_messages.push_back(text);
        ++m_count;
    }
    void answer(char const *subject) { add(CString().sprintf2023(kAnswerFormat, subject)); }
    void date(char const *subject) { add(CString().sprintf2023(kDateFormat, subject)); }
    // For messages that a helper puts in the list itself: only the number is added, because going
    // through add would list them twice.
    void counted(int added) { m_count += added; }
    int count() const { return m_count; }

private:
    // A reference, not a copy, so the caller sees each message. The list must outlive this object.
    std::list<CString> &m_messages;
    int m_count = 0;
};

// -1 marks a question with no answer yet. refreshTrustType writes the same value when it clears
// the 903/904 answer.
bool isUnanswered(CIntField const &question)
{
    return question.m_value == -1;
}

// Yes is stored as 0 and no as 1, so testing the value as a boolean would reverse the meaning.
bool isYes(CIntField const &question)
{
    return question.m_value == 0;
}

// Only the length after trimming counts, not whether the characters are digits: " 2023 " passes,
// "23" does not.
bool isFourCharYear(CStringField const &year)
{
    return year.GetTrimedString().GetLength() == 4;
}

// A yes/no question that asks for a year when answered yes.
void checkQuestionWithYear(MessageList &out, CIntField const &question, CStringField const &year,
                           char const *questionSubject, char const *yearSubject)
{
    // At most one message per question: the year is looked at only once the answer is yes, and an
    // answer of no needs no year.
    if (isUnanswered(question))
        out.answer(questionSubject);
    else if (isYes(question) && !isFourCharYear(year))
        out.answer(yearSubject);
}

// A yes/no question that asks for a date when answered yes.
void checkQuestionWithDate(MessageList &out, CIntField const &question, CDateField const &date,
                           char const *questionSubject, char const *dateSubject)
{
    // Same order as the year version, but the follow-up must be a valid date and is reported with
    // the date wording.
    if (isUnanswered(question))
        out.answer(questionSubject);
    else if (isYes(question) && !date.IsValid())
        out.date(dateSubject);
}

} // namespace

// Runs through all the checks instead of stopping at the first problem, appends to the list
// without clearing it, and returns the number of problems found in this run.
int TaxData_T3Ret::Validate(unsigned char /*mode*/, std::list<CString> &messages)
{
    MessageList out(messages);

    const std::string trustNumber = fld_trust_num.GetTrimedString().toStdStringLatin1();
    if (!CheckTrustNumber(trustNumber.c_str()))
        out.add("Trust number is empty or invalid, it starts with 'T' and 8 digits.");

    QDate firstDay;
    QDate lastDay;
    ReadQDate2(CString(kPeriodFirstDay), DATEFMT_DD_MM_YYYY, firstDay);
    ReadQDate2(CString(kPeriodLastDay), DATEFMT_DD_MM_YYYY, lastDay);
    const QDate start = fld_start_date.m_value;
    const QDate end = fld_end_date.m_value;
    if (!fld_start_date.IsValid() || !fld_end_date.IsValid() || start < firstDay || end > lastDay || start > end) {
        out.add(CString().sprintf2023(
            "Trust tax return period must be between %s and %s. You need another version of Tavrel to handle it.",
            kPeriodFirstDay, kPeriodLastDay));
    }

    const int endYear = fld_end_date.getYear();
    if (endYear != kTaxYear && endYear != kTaxYear + 1 && fld_start_date.getYear() != kTaxYear)
        out.add(CString().sprintf2023("Trust tax return period should include dates in year %d.", kTaxYear));

    // The kind of trustee decides which address block is checked, so without an answer neither
    // block is examined and only the question is reported.
    if (isUnanswered(fld_bTrusteeIsPerson)) {
        out.answer("the option of whether the trustee is an individual");
    } else {
        long errors = 0;
        if (isIndvTrustee()) {
            // The helper receives the list directly, bypassing the counter, so its return value is
            // added to the total by hand.
            out.counted(validateAddr2(errors, messages, fld_indv_addr, fld_indv_addr, fld_indv_city, fld_indv_prov,
                                      fld_indv_country, fld_indv_postcode, kEmptyOrInvalidFormat,
                                      "individual trustee address"));
        } else {
            out.counted(validateAddr2(errors, messages, fld_trustee_addr, fld_trustee_addr, fld_trustee_city,
                                      fld_trustee_prov, fld_trustee_country, fld_trustee_postcode,
                                      kEmptyOrInvalidFormat, "non-individual trustee address"));
        }
    }

    if (isUnanswered(fld_is_aboriginal))
        out.answer("the question of the trust on Aboriginal Settlement Land");
    if (isUnanswered(fld_is_deemed))
        out.answer("the question of the trust is a deemed resident trust");
    // A trust of another type has this answer reset to -1 by refreshTrustType. Without the first
    // condition, each such trust would be reported here.
    if (fld_ws_othertype.m_value == 0 && isUnanswered(fld_i903_904))
        out.answer("the trust is of type GRE or QDT");

    // 0 means a first return, which needs the document question; 1 means an earlier return exists,
    // which needs its year. ChangeToNewYearData sets 1 and moves the year on, for example from
    // "2023" to "2024".
    if (fld_first_year.m_value == 0) {
        if (isUnanswered(fld_attach_flag))
            out.answer("how the trust document is/will be sent");
    } else if (fld_first_year.m_value == 1) {
        if (!isFourCharYear(fld_year_last))
            out.answer("the year of last return filed.");
    } else {
        out.answer("if it is the first year of return filing.");
    }

    if (isUnanswered(fld_lang))
        out.answer("the question of correspondence language option");

    // Testamentary trust (date of death) or inter vivos trust (date of creation).
    if (fld_decease_date1.IsValid()) {
        // A valid date of death takes precedence: the creation date and the non-profit question
        // are then not looked at.
        if (fld_decease_sin1.IsEmptyIfRemoveBlank()
            || !CheckSIN(fld_decease_sin1.m_value.toStdStringLatin1().c_str()))
            out.add("S.I.N. of the deceased is empty or invalid.");
    } else if (fld_trust_create_date.IsValid()) {
        // Reached only without a valid date of death, so the non-profit question is asked of inter
        // vivos trusts alone.
        if (isUnanswered(fld_iNonProfit))
            out.answer("the question of whether the trust is a non-profit organization");
    } else {
        out.answer("the date of death or the date of trust creation");
    }

    // The counterpart of the GRE or QDT check above: a trust of another type is identified by its
    // code, which refreshTrustType compares with 338.
    if (fld_ws_othertype.m_value != 0 && fld_trust_code.IsEmptyIfRemoveBlank())
        out.answer("the other trust type code");
    if (isUnanswered(fld_amended))
        out.answer("whether it is an amended return");
    checkQuestionWithDate(out, fld_is_final, fld_trust_wound_date, "whether it is a final return",
                          "trust wound-up date");
    if (isUnanswered(fld_T1135_flag))
        out.answer("whether the trust holds foreign property over 100k");
    checkQuestionWithYear(out, fld_q_sect94, fld_year_sect94, "the question related to section 94",
                          "the year related to section 94");
    if (isUnanswered(fld_q_pay_bnf))
        out.answer("the question about requirement to pay beneficiaries");
    if (isUnanswered(fld_q_other_cash))
        out.answer("whether the trust distributes assets other than cash");
    if (isUnanswered(fld_q_change_bnf))
        out.answer("whether there are changes in trust beneficiaries");
    checkQuestionWithDate(out, fld_q_bnf_die, fld_bnf_death_date, "whether lifetime beneficiary dies in the year",
                          "lifetime beneficiary death date");
    checkQuestionWithYear(out, fld_q_borrow_nonarm, fld_year_borrow_nonarm,
                          "the question about borrowing from non-arm's length",
                          "the year of non-arm's length borrowing");
    checkQuestionWithYear(out, fld_q_chg_1984, fld_year_chg_1984, "the question 7 on page 2", "the year of question 7");
    if (isUnanswered(fld_q_hold_shares))
        out.answer("whether the trust holds shares in a private corporation");
    checkQuestionWithYear(out, fld_q_recv_prop, fld_year_recv_prop, "whether the trust receives additional property",
                          "the year of receiving additional property");
    if (isUnanswered(fld_q_public))
        out.answer("whether it is a public trust");
    if (isUnanswered(fld_q_ifrs))
        out.answer("whether the trust uses IFRS");
    checkQuestionWithDate(out, fld_q_loss_event, fld_date_loss_event, "the question about loss restriction event",
                          "a loss restriction event");
    if (isUnanswered(fld_q_parag150))
        out.answer("the question about paragraph 150(1.2)(b)");

    // Pointers let the loop read the return's own fields without copying them.
    const CIntField *page2Questions[] = {&fld_q_RqrdHoldFund, &fld_q_17, &fld_q_18, &fld_q_19,
                                         &fld_q_IndvFMVLessThan250K, &fld_q_Complying, &fld_q_Indigenous};
    for (const CIntField *question : page2Questions) {
        if (isUnanswered(*question)) {
            out.answer("the questions on page 2 of T3RET form");
            // One message stands for the whole group, so three unanswered questions out of these
            // seven still add 1 to the count.
            break;
        }
    }

    // A blank name, a blank position or both give a single message, hence the "and/or" wording.
    if (fld_cert_name.IsEmptyIfRemoveBlank() || fld_cert_pos.IsEmptyIfRemoveBlank())
        out.add(CString().sprintf2023(kEmptyOrInvalidFormat, "name and/or position", "certification"));
    if (!fld_cert_date.IsValid())
        out.date("certification");

    return out.count();
}

// Unlike Validate, this changes stored values and reports nothing: the base class corrects first,
// then the trust number and postal codes are rewritten in their stored form.
int TaxData_T3Ret::ValidateAndCorrect()
{
    TaxData_T3Base::ValidateAndCorrect();
    fld_trust_num.m_value = StoredTrustNumber(fld_trust_num.m_value);
    // Iterating over pointers makes the assignment reach the return's fields; a loop over copies
    // would lose the result.
    for (CStringField *postalCode : {&fld_indv_postcode, &fld_trustee_postcode, &fld_mail_postcode, &fld_preparer_postal})
        postalCode->m_value = StoredPostalCode(postalCode->m_value);
    return 0;
}
