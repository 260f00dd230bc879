/*
 * Checks the messages that validating a T3 return gives, and the corrections made to its
 * identifiers. Most tests start from complete(), a return without any complaint, change one or a
 * few fields and compare the full list of messages, so an unexpected extra one fails as well. The
 * helper validate() runs the form's Validate and hands back only the messages that this run added.
 * The corrections come from ValidateAndCorrect, which has to run before validate() when a test
 * wants the stored form of an identifier judged.
 */
#include "t3ret/TaxData_T3Ret.h"

#include <QTest>

namespace {

// Returns the texts in the order Validate added them; the count it reports goes to result when the
// caller passes one.
QStringList validate(TaxData_T3Ret &form, int *result = nullptr)
{
    std::list<CString> messages;
    // Several forms can add to the same list, so it starts with a foreign message. Validate has to
    // append behind it and leave it out of the count: 29 new messages must give 29, not 30.
    messages.push_back(CString("earlier form's message"));
    const int count = form.Validate(0, messages);
    if (result)
        *result = count;
    QStringList texts;
    for (CString const &m : messages)
        texts << m.m_str;
    // Drops the foreign message again. Had Validate cleared the list, a real message would be lost
    // here and the comparison with the expected ones would fail.
    texts.removeFirst();
    return texts;
}

// A return on which every check passes.
void complete(TaxData_T3Ret &form)
{
    form.fld_trust_num.m_value = "T12345678";
    form.fld_start_date.m_value = QDate(2025, 1, 1);
    form.fld_end_date.m_value = QDate(2025, 12, 31);
    // 1 stands for a trustee that is not an individual, so the organization's name and address
    // below are the ones needed; the fields of an individual trustee may stay empty.
    form.fld_bTrusteeIsPerson.m_value = 1;
    form.fld_trustee_orgname.m_value = "Trust Co";
    form.fld_trustee_addr.m_value = "100 Main Street";
    form.fld_trustee_city.m_value = "Ottawa";
    form.fld_trustee_prov.m_value = PROV_ON;
    form.fld_trustee_country.m_value = 1;
    form.fld_trustee_postcode.m_value = "K1A 0B1";
    // In these answers 0 is yes, 1 is no and -1 is unanswered. A zero is thus a real answer, and
    // code that treats it as "not set" would be wrong.
    form.fld_is_aboriginal.m_value = 1;
    form.fld_is_deemed.m_value = 1;
    form.fld_i903_904.m_value = 0;
    // Not the first year of filing, which makes the year of the last return in the next line
    // necessary.
    form.fld_first_year.m_value = 1;
    form.fld_year_last.m_value = "2024";
    form.fld_lang.m_value = 0;
    // A date of death brings the check of the deceased's S.I.N. with it, so the two are filled in
    // together.
    form.fld_decease_date1.m_value = QDate(2024, 5, 1);
    form.fld_decease_sin1.m_value = "046454286";
    form.fld_amended.m_value = 1;
    form.fld_is_final.m_value = 1;
    form.fld_T1135_flag.m_value = 1;
    // The twenty questions are all answered no. That avoids the follow-up dates and years which a
    // yes to some of them requires.
    CIntField *no[] = {&form.fld_q_sect94, &form.fld_q_pay_bnf, &form.fld_q_other_cash, &form.fld_q_change_bnf,
                       &form.fld_q_bnf_die, &form.fld_q_borrow_nonarm, &form.fld_q_chg_1984,
                       &form.fld_q_hold_shares, &form.fld_q_recv_prop, &form.fld_q_public, &form.fld_q_ifrs,
                       &form.fld_q_loss_event, &form.fld_q_parag150, &form.fld_q_RqrdHoldFund, &form.fld_q_17,
                       &form.fld_q_18, &form.fld_q_19, &form.fld_q_IndvFMVLessThan250K, &form.fld_q_Complying,
                       &form.fld_q_Indigenous};
    for (CIntField *question : no)
        question->m_value = 1;
    form.fld_cert_name.m_value = "Jane Doe";
    form.fld_cert_pos.m_value = "Trustee";
    form.fld_cert_date.m_value = QDate(2026, 3, 1);
}

// Shared by the test of a new return and the table of periods. The text has to equal the form's
// message to the letter, as whole strings are compared.
const char *const kPeriodMessage =
    "Trust tax return period must be between 01/01/2024 and 12/31/2026. You need another version of Tavrel to "
    "handle it.";
const char *const kYearMessage = "Trust tax return period should include dates in year 2025.";

} // namespace

class TestT3RetValidate : public QObject
{
    Q_OBJECT

private slots:
    void newReturnGetsEveryMessageInOrder()
    {
        TaxData_T3Ret form;
        // The order is part of the check. Thirteen of the questions have a message of their own,
        // while the remaining seven share the single one about page 2. Nothing is said about a
        // trustee's address or the S.I.N., because those depend on answers that a new return
        // lacks.
        const QStringList expected = {
            QStringLiteral("Trust number is empty or invalid, it starts with 'T' and 8 digits."),
            QString::fromLatin1(kPeriodMessage),
            QString::fromLatin1(kYearMessage),
            QStringLiteral("Please answer the option of whether the trustee is an individual"),
            QStringLiteral("Please answer the question of the trust on Aboriginal Settlement Land"),
            QStringLiteral("Please answer the question of the trust is a deemed resident trust"),
            QStringLiteral("Please answer the trust is of type GRE or QDT"),
            QStringLiteral("Please answer if it is the first year of return filing."),
            QStringLiteral("Please answer the question of correspondence language option"),
            QStringLiteral("Please answer the date of death or the date of trust creation"),
            QStringLiteral("Please answer whether it is an amended return"),
            QStringLiteral("Please answer whether it is a final return"),
            QStringLiteral("Please answer whether the trust holds foreign property over 100k"),
            QStringLiteral("Please answer the question related to section 94"),
            QStringLiteral("Please answer the question about requirement to pay beneficiaries"),
            QStringLiteral("Please answer whether the trust distributes assets other than cash"),
            QStringLiteral("Please answer whether there are changes in trust beneficiaries"),
            QStringLiteral("Please answer whether lifetime beneficiary dies in the year"),
            QStringLiteral("Please answer the question about borrowing from non-arm's length"),
            QStringLiteral("Please answer the question 7 on page 2"),
            QStringLiteral("Please answer whether the trust holds shares in a private corporation"),
            QStringLiteral("Please answer whether the trust receives additional property"),
            QStringLiteral("Please answer whether it is a public trust"),
            QStringLiteral("Please answer whether the trust uses IFRS"),
            QStringLiteral("Please answer the question about loss restriction event"),
            QStringLiteral("Please answer the question about paragraph 150(1.2)(b)"),
            QStringLiteral("Please answer the questions on page 2 of T3RET form"),
            QStringLiteral("name and/or position in [certification] is empty or invalid."),
            QStringLiteral("Date field of certification is invalid."),
        };
        // Starts at a value no count can have, so a result that was never written can't pass for
        // 0.
        int result = -1;
        QCOMPARE(validate(form, &result), expected);
        QCOMPARE(result, expected.size());
    }

    void completeReturnPasses()
    {
        TaxData_T3Ret form;
        complete(form);
        // An identical second return, used to show that validating only reads: afterwards the
        // validated one must still equal it.
        TaxData_T3Ret before;
        complete(before);
        int result = -1;
        QCOMPARE(validate(form, &result), QStringList());
        QCOMPARE(result, 0);
        QVERIFY(!(form != before));
    }

    void period_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("periodMessage");
        QTest::addColumn<bool>("yearMessage");
        QTest::newRow("calendar 2025") << QDate(2025, 1, 1) << QDate(2025, 12, 31) << false << false;
        QTest::newRow("across 2024 and 2025") << QDate(2024, 7, 1) << QDate(2025, 6, 30) << false << false;
        // Lies inside the permitted years 2024 to 2026, so only the second message is due. The two
        // rules are judged separately.
        QTest::newRow("calendar 2024") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << false << true;
        // The start is one day too early for the permitted period, and both messages are expected
        // together.
        QTest::newRow("starts 2023") << QDate(2023, 12, 31) << QDate(2024, 12, 30) << true << true;
        QTest::newRow("ends 2027") << QDate(2026, 2, 1) << QDate(2027, 1, 31) << true << true;
        QTest::newRow("ends on the last day") << QDate(2026, 1, 1) << QDate(2026, 12, 31) << false << false;
        // Both dates are within the permitted years, but the end is one day before the start,
        // which also counts as a bad period.
        QTest::newRow("end before start") << QDate(2025, 6, 1) << QDate(2025, 5, 31) << true << false;
        QTest::newRow("no end") << QDate(2025, 1, 1) << QDate() << true << false;
        // The date that CDateField uses for blank is refused as a start, just as the null end is
        // in the row above.
        QTest::newRow("blank widget date") << CDateField::BlankDate() << QDate(2025, 12, 31) << true << false;
    }

    void period()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, periodMessage);
        QFETCH(bool, yearMessage);
        TaxData_T3Ret form;
        complete(form);
        form.fld_start_date.m_value = start;
        form.fld_end_date.m_value = end;
        const QStringList messages = validate(form);
        QCOMPARE(messages.contains(QString::fromLatin1(kPeriodMessage)), periodMessage);
        QCOMPARE(messages.contains(QString::fromLatin1(kYearMessage)), yearMessage);
        // Rules out messages on anything else: "starts 2023" must give exactly 1 + 1 = 2, and
        // "calendar 2025" none.
        QCOMPARE(messages.size(), int(periodMessage) + int(yearMessage));
    }

    void singleProblems_data()
    {
        // The problem is a key into the chain of conditions in singleProblems, not a text shown to
        // anybody. A new row needs a branch there, or it ends in "unknown problem".
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QStringList>("expected");
        // Blanks around the number are tolerated, so the expected list is empty. The next row has
        // only 7 digits after the 'T'.
        QTest::newRow("trust number with a blank around") << "trust number padded" << QStringList();
        QTest::newRow("trust number short") << "trust number short"
                                           << QStringList{"Trust number is empty or invalid, it starts with 'T' and "
                                                          "8 digits."};
        QTest::newRow("other type without code")
            << "other type" << QStringList{"Please answer the other trust type code"};
        QTest::newRow("year of last return padded") << "year last padded" << QStringList();
        QTest::newRow("year of last return short")
            << "year last short" << QStringList{"Please answer the year of last return filed."};
        // A yes to the first year asks about the trust document, which complete() leaves
        // unanswered because its return is not the first.
        QTest::newRow("first year without the document answer")
            << "first year" << QStringList{"Please answer how the trust document is/will be sent"};
        QTest::newRow("loss event yes without date")
            << "loss event yes" << QStringList{"Date field of a loss restriction event is invalid."};
        QTest::newRow("final return yes without date")
            << "final yes" << QStringList{"Date field of trust wound-up date is invalid."};
        QTest::newRow("beneficiary died without date")
            << "bnf die yes" << QStringList{"Date field of lifetime beneficiary death date is invalid."};
        // The year is not left empty here but given as "20", so an incomplete year must be refused
        // too.
        QTest::newRow("section 94 yes without year")
            << "sect94 yes" << QStringList{"Please answer the year related to section 94"};
        QTest::newRow("borrowing yes without year")
            << "borrow yes" << QStringList{"Please answer the year of non-arm's length borrowing"};
        QTest::newRow("question 7 yes without year")
            << "q7 yes" << QStringList{"Please answer the year of question 7"};
        QTest::newRow("property received yes without year")
            << "recv yes" << QStringList{"Please answer the year of receiving additional property"};
        QTest::newRow("one page-2 question unanswered")
            << "q19 unanswered" << QStringList{"Please answer the questions on page 2 of T3RET form"};
        // Only the last digit differs from the number in complete(). Doubling every second digit
        // and adding up the digits gives 50 for the good one, a multiple of 10, but 51 for this
        // one.
        QTest::newRow("bad SIN of the deceased")
            << "bad sin" << QStringList{"S.I.N. of the deceased is empty or invalid."};
        QTest::newRow("blank SIN of the deceased")
            << "blank sin" << QStringList{"S.I.N. of the deceased is empty or invalid."};
        // Swaps the date of death for a creation date. The S.I.N. of a deceased is then no longer
        // asked for, but the non-profit question is.
        QTest::newRow("inter vivos, non-profit unanswered")
            << "inter vivos"
            << QStringList{"Please answer the question of whether the trust is a non-profit organization"};
        QTest::newRow("certification position blank")
            << "no position" << QStringList{"name and/or position in [certification] is empty or invalid."};
        // Everything in the individual's address except the street is filled in, so just one
        // message remains. The organization's data stay in the return without being a problem.
        QTest::newRow("individual trustee without address")
            << "individual no address"
            << QStringList{"Street address in [individual trustee address] is empty or invalid."};
    }

    void singleProblems()
    {
        QFETCH(QString, problem);
        QFETCH(QStringList, expected);
        TaxData_T3Ret form;
        // With a return that passes as the starting point, each message that appears is due to the
        // change made below. Where a case needs several fields, the branch sets them in one comma
        // expression.
        complete(form);
        if (problem == "trust number padded")
            form.fld_trust_num.m_value = " T12345678 ";
        else if (problem == "trust number short")
            form.fld_trust_num.m_value = "T1234567";
        else if (problem == "other type")
            form.fld_ws_othertype.m_value = 1, form.fld_i903_904.m_value = -1;
        else if (problem == "year last padded")
            form.fld_year_last.m_value = " 2023 ";
        else if (problem == "year last short")
            form.fld_year_last.m_value = "23";
        else if (problem == "first year")
            form.fld_first_year.m_value = 0;
        else if (problem == "loss event yes")
            form.fld_q_loss_event.m_value = 0;
        else if (problem == "final yes")
            form.fld_is_final.m_value = 0;
        else if (problem == "bnf die yes")
            form.fld_q_bnf_die.m_value = 0;
        else if (problem == "sect94 yes")
            form.fld_q_sect94.m_value = 0, form.fld_year_sect94.m_value = "20";
        else if (problem == "borrow yes")
            form.fld_q_borrow_nonarm.m_value = 0;
        else if (problem == "q7 yes")
            form.fld_q_chg_1984.m_value = 0;
        else if (problem == "recv yes")
            form.fld_q_recv_prop.m_value = 0;
        else if (problem == "q19 unanswered")
            form.fld_q_19.m_value = -1;
        else if (problem == "bad sin")
            form.fld_decease_sin1.m_value = "046454287";
        else if (problem == "blank sin")
            form.fld_decease_sin1.m_value = "   ";
        else if (problem == "inter vivos")
            form.fld_decease_date1.m_value = QDate(), form.fld_trust_create_date.m_value = QDate(2010, 1, 1);
        else if (problem == "no position")
            form.fld_cert_pos.m_value = "  ";
        else if (problem == "individual no address")
            form.fld_bTrusteeIsPerson.m_value = 0, form.fld_indv_city.m_value = "Ottawa",
            form.fld_indv_prov.m_value = PROV_ON, form.fld_indv_country.m_value = 1,
            form.fld_indv_postcode.m_value = "K1A 0B1";
        else
            QFAIL("unknown problem");
        int result = -1;
        QCOMPARE(validate(form, &result), expected);
        QCOMPARE(result, expected.size());
    }

    // The recalculation's correction stores the trust number and the Canadian postal codes as
    // they are filed; the checks then pass on them.
    void identifiersStoredAsFiled()
    {
        TaxData_T3Ret form;
        complete(form);
        form.fld_trust_num.m_value = "t12345678";
        // Lower case without a gap, a hyphen as separator and a leading blank are three spellings
        // of a Canadian code; each must come out in capitals with one space, "M5H 2N2" or "K1A
        // 0B1".
        form.fld_trustee_postcode.m_value = "m5h2n2";
        form.fld_mail_postcode.m_value = "M5H-2N2";
        // Five digits don't have the shape of a Canadian code, so the correction has to leave them
        // alone.
        form.fld_indv_postcode.m_value = "90210";
        form.fld_preparer_postal.m_value = " k1a 0b1";
        // Must come before validate(), which is then run on the stored spelling.
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_trust_num.m_value.m_str, QStringLiteral("T12345678"));
        QCOMPARE(form.fld_trustee_postcode.m_value.m_str, QStringLiteral("M5H 2N2"));
        QCOMPARE(form.fld_mail_postcode.m_value.m_str, QStringLiteral("M5H 2N2"));
        QCOMPARE(form.fld_indv_postcode.m_value.m_str, QStringLiteral("90210"));
        QCOMPARE(form.fld_preparer_postal.m_value.m_str, QStringLiteral("K1A 0B1"));
        QCOMPARE(validate(form), QStringList());

        // What is no trust number stays as typed, and the check still says so.
        form.fld_trust_num.m_value = "t1234567";
        // With 7 digits the text is no trust number, so not even its small "t" is changed and the
        // user finds the entry as typed.
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_trust_num.m_value.m_str, QStringLiteral("t1234567"));
        QCOMPARE(validate(form).size(), 1);
    }

    void answeredNoNeedsNoDateOrYear()
    {
        TaxData_T3Ret form;
        complete(form);
        form.fld_q_loss_event.m_value = 1;
        form.fld_q_sect94.m_value = 1;
        // With the question answered no, an empty year is acceptable; the same field is required
        // once the answer is yes.
        form.fld_year_sect94.m_value.Empty();
        QCOMPARE(validate(form), QStringList());
        form.fld_q_loss_event.m_value = 0;
        // The counterpart: the answer is now yes, and the date it calls for is present, so the
        // list stays empty.
        form.fld_date_loss_event.m_value = QDate(2025, 3, 3);
        QCOMPARE(validate(form), QStringList());
    }
};

// Runs with a QCoreApplication only, as validation needs no window. A test that creates widgets
// can't be added here.
QTEST_GUILESS_MAIN(TestT3RetValidate)
#include "tst_t3retvalidate.moc"
