/*
 * Checks the T3RCA form as data, without pages: its field table, calculated lines, validation,
 * NETFILE lines, filing JSON, the T183 it updates and the roll to a new year. A data row usually
 * gives its input as text such as fld_601=300; enter() puts the values into a new form,
 * recalculate() derives the other lines, and the outcome is compared with the expected text.
 * Filing and the T183 read calculated lines, so tests that check amounts there recalculate first.
 * Golden files hold the whole filing for a new return and for the one built by fillFullReturn().
 */
#include "t3rca/TaxData_T3RCA.h"

#include "t183/TaxData_T183Trust.h"

#include "../support/FormChecks.h"
#include "../support/JsonChecks.h"
#include "../support/ReturnKindChecks.h"

#include <QTest>
#include <nlohmann/json.hpp>

#include <functional>

using nlohmann::ordered_json;
using namespace returnchecks;

namespace {

// Mixes complete, partial and unused answers, such as one employer row with a date and one
// without. The recalculation stands last, since the callers file the form or roll it forward
// without one of their own.
void fillFullReturn(TaxData_T3RCA &form)
{
    form.fld_first_year.m_value = 0;
    form.fld_final_year.m_value = 1;
    form.fld_iLang.m_value = 1;
    form.fld_trust_name.m_value = QString::fromUtf8("Régime Érable RCA");
    form.fld_trust_num.m_value = "T87654321";
    form.fld_bTrusteeIsPerson.m_value = 0;
    form.fld_indv_fname.m_value = "Anne";
    form.fld_indv_lname.m_value = "Roy";
    form.fld_indv_phone.m_value = "(613)-5550100";
    form.fld_indv_addr.m_value = "1 Elm St";
    form.fld_indv_city.m_value = "Ottawa";
    form.fld_indv_prov.m_value = 9;
    form.fld_indv_country.m_value = 1;
    form.fld_indv_postcode.m_value = "K1A 0B1";
    form.fld_trustee_orgname.m_value = "Not filed for an individual";
    form.fld_iChangeTerm.m_value = 0;
    form.fld_iTransferBeneficial.m_value = 1;
    form.fld_iAmtReturned.m_value = 0;
    form.fld_PayrollAcctNum.m_value = "123456789RP0001";
    form.fld_NonResiRemitAcctNum.m_value = "   ";
    form.fld_NumOfMemebers.m_value = 12;
    form.fld_iNonCash.m_value = 0;
    form.fld_iPropertyDeal.m_value = 1;
    form.fld_iPropertyUsed.m_value = 0;
    form.fld_dateLoan.m_value = QDate(2025, 6, 30);
    form.fld_anotherTrustNumber.m_value = "T11111111";
    form.fld_radio11.m_value = 0;
    form.fld_radio12.m_value = 1;
    form.fld_HoldLess250K.m_value = 0;
    form.fld_DateEmployer_1.m_value = QDate(2025, 3, 15);
    form.fld_AmtEmployer_1.m_value = 1500;
    form.fld_AmtEmployer_2.m_value = 200;
    form.fld_RefCode.m_value = 0;
    recalculate(form);
}

} // namespace

class TestT3RCA : public QObject
{
    Q_OBJECT

private slots:
    void fieldsInTableOrder()
    {
        TaxData_T3RCA form;
        QCOMPARE(form.getFormID(), FORM_T3RCA);
        QCOMPARE(form.getReturnKind(), FORM_T3RCA);
        QCOMPARE(form.m_vecFields.size(), size_t(222));
        QCOMPARE(form.m_vecFields.at(4)->m_name, std::string("fld_tax_year"));
        QCOMPARE(form.m_vecFields.back()->m_name, std::string("fld_trusteeSignedDate"));
        compareFieldsWithTable(form, 4, QStringLiteral("t3rca_fields.txt"));
    }

    void bodyRoundTrip()
    {
        checkBodyRoundTrip<TaxData_T3RCA>();
    }

    void identity()
    {
        TaxData_T3RCA form;
        CString text;
        // A return without a name still reports 1 and gives a placeholder, so the return value
        // does not tell whether a name was entered.
        QCOMPARE(form.getName(text), 1);
        QCOMPARE(text.m_str, QStringLiteral("_unamed"));
        QCOMPARE(form.setBasicInfo(CString("Maple RCA"), 9), 1);
        QCOMPARE(form.getName(text), 1);
        QCOMPARE(text.m_str, QStringLiteral("Maple RCA"));
        checkNumberAndCalendarYear(form);
    }

    void calculation_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("expected");

        // 100 + 50 = 150, doubled to 300, and half of 300 is 150. The doubling happens once, in
        // fld_6021; the later lines carry the doubled figure.
        QTest::newRow("employers doubled, half is refundable tax")
            << "fld_AmtEmployer_1=100 fld_AmtEmployer_7=50"
            << "fld_TotalAmtEmployer=150.00 fld_6021=300.00 fld_602=300.00 fld_after_604=300.00 "
               "fld_b4_606=150.00 fld_606=150.00";
        // Members' amounts are not doubled: 40 + 60 stays 100. Half of it, 50, joins the 25 in
        // fld_601 to give 75.
        QTest::newRow("members and line 1")
            << "fld_AmtRCAMember_1=40 fld_AmtRCAMember_12=60 fld_601=25"
            << "fld_6031=100.00 fld_603=100.00 fld_after_604=100.00 fld_b4_606=50.00 fld_606=75.00";
        QTest::newRow("transfer from another RCA trust doubled")
            << "fld_AmtRCATRust_2=1000" << "fld_RCATrustSubtotal=1000.00 fld_6041=2000.00 fld_604=2000.00";
        QTest::newRow("income over losses")
            << "fld_607=500 fld_608=300 fld_609=200 fld_611=100 fld_612=200"
            << "fld_610=1000.00 fld_614=300.00 fld_b4_616=700.00 fld_616=350.00 fld_617=350.00";
        // 100 - 300 would be -200; the excess is held at zero, so losses cannot make fld_616
        // negative.
        QTest::newRow("losses over income give no excess")
            << "fld_608=100 fld_613=300" << "fld_610=100.00 fld_614=300.00 fld_b4_616=0.00 fld_616=0.00";
        // Of these entries fld_621 alone is doubled: 10 + 20 + 30 + 200 + 40 = 300. Half of that,
        // 150, comes off the 1000 and leaves 850.
        QTest::newRow("distributions, transfers doubled")
            << "fld_601=1000 fld_618=10 fld_619=20 fld_620=30 fld_621=100 fld_6211=40"
            << "fld_double621=200.00 fld_622=300.00 fld_fromLine18=1000.00 fld_fromLine24=300.00 "
               "fld_refundableTax=150.00 fld_624=850.00";
        // A debt row takes the larger of principal and market value: 700, 500 and 900, with equal
        // values as the middle case. Their sum of 2100 plus 10 and 5 gives 2115.
        QTest::newRow("debt at the greater value")
            << "fld_PrincipalAmt_1=500 fld_marketValue_1=700 fld_PrincipalAmt_2=500 fld_marketValue_2=500 "
               "fld_PrincipalAmt_3=900 fld_marketValue_3=100 fld_631=10 fld_635=5"
            << "fld_debt_1=700.00 fld_debt_2=500.00 fld_debt_3=900.00 fld_634=2100.00 fld_636=2115.00";
        // fld_650 is half of its base and fld_651 the whole of it: 617.28 + 1234.56 - 100 =
        // 1751.84.
        QTest::newRow("taxes on prohibited investments and advantages")
            << "fld_before650=1234.56 fld_before651=1234.56 fld_652=100"
            << "fld_650=617.28 fld_651=1234.56 fld_653=1751.84";
        // Unlike fld_616, this line has no floor: 0 - 100 stays -100 and reaches the balance in
        // fld_663.
        QTest::newRow("refund of prohibited investments over the taxes keeps its sign")
            << "fld_652=100 fld_RefCode=0" << "fld_653=-100.00 fld_663=-100.00";
        // 500 - 50 = 450, in which the 100 of fld_643 takes no part. Then 0 - 450 = -450, and the
        // remittances of 20 + 30 = 50 bring the balance to -500.
        QTest::newRow("lines 41 and 42, remittances")
            << "fld_642=500 fld_643=100 fld_644=50 fld_taxDeducted=20 fld_paymentRemitted=30"
            << "fld_after644=450.00 fld_641=0.00 fld_646=-450.00 fld_662=50.00 fld_663=-500.00";
        // Line 39 by the option.
        QTest::newRow("C: line 28")
            << "fld_OptionABC=2 fld_601=300 fld_642=100"
            << "fld_624=300.00 fld_from624=0.00 fld_627=0.00 fld_after627=0.00 fld_629=300.00 fld_641=300.00 "
               "fld_646=200.00 fld_663=200.00";
        // Options are stored as 0 for A, 1 for B and 2 for C. Here fld_641 is the 150 of fld_636,
        // not the 300 of fld_629; less 100 it leaves 50.
        QTest::newRow("A: line 38")
            << "fld_OptionABC=0 fld_601=300 fld_642=100 fld_631=150"
            << "fld_624=300.00 fld_629=300.00 fld_636=150.00 fld_641=150.00 fld_646=50.00 fld_663=50.00";
        QTest::newRow("A clears line 30")
            << "fld_OptionABC=0 fld_601=300 fld_627=400" << "fld_627=0.00 fld_after627=0.00 fld_629=300.00";
        QTest::newRow("B: line 30 as entered gives the refund")
            << "fld_OptionABC=1 fld_601=800 fld_642=800 fld_627=1600"
            << "fld_624=800.00 fld_from624=800.00 fld_627=1600.00 fld_after627=800.00 fld_629=0.00 "
               "fld_641=0.00 fld_646=-800.00 fld_663=-800.00";
        QTest::newRow("B: nothing to be distributed")
            << "fld_OptionABC=1 fld_601=800 fld_642=800 fld_627=0"
            << "fld_from624=800.00 fld_after627=0.00 fld_629=800.00 fld_641=800.00 fld_646=0.00 fld_663=0.00";
    }
    void calculation()
    {
        QFETCH(QString, entries);
        QFETCH(QString, expected);
        TaxData_T3RCA form;
        enter(form, entries);
        recalculate(form);
        // amounts() takes the names from its second argument and prints the form's own values for
        // them, so the expected text serves as both question and answer.
        QCOMPARE(amounts(form, expected), expected);
        // A second recalculation gives the same lines, refunds included.
        recalculate(form);
        QCOMPARE(amounts(form, expected), expected);
    }

    void optionBResult()
    {
        TaxData_T3RCA form;
        enter(form, "fld_OptionABC=1 fld_601=800 fld_642=800 fld_627=1600");
        recalculate(form);
        CString result;
        QCOMPARE(form.getTaxReturnResult(result), 1);
        QCOMPARE(result.m_str, QStringLiteral("F617=800.00, F618=0.00, F646=-800.00, due/refund=-800.00"));
        // A refund is a negative amount, both here and in the result text above.
        QCOMPARE(form.getBalOrDue(), -800.0);

        TaxData_T3RCA fresh;
        recalculate(fresh);
        fresh.getTaxReturnResult(result);
        QCOMPARE(result.m_str, QStringLiteral("F617=0.00, F618=0.00, F646=0.00, due/refund=0.00"));
    }

    void stepThreeIsKeptAsTyped()
    {
        TaxData_T3RCA form;
        // 1000 - 600 would be 400, but fld_After6023 holds 300, so a calculation that took over
        // this line would show in the comparison.
        QString const entries =
            "fld_6022=1000 fld_6023=600 fld_After6023=300 fld_6024=400 fld_After6024=800 fld_6025=600";
        enter(form, entries);
        recalculate(form);
        recalculate(form);
        QCOMPARE(amounts(form, "fld_6022 fld_6023 fld_After6023 fld_6024 fld_After6024 fld_6025 fld_622"),
                 QStringLiteral("fld_6022=1000.00 fld_6023=600.00 fld_After6023=300.00 fld_6024=400.00 "
                                "fld_After6024=800.00 fld_6025=600.00 fld_622=0.00"));
        QVERIFY(!form.fld_6022.m_setByRecalc && !form.fld_After6024.m_setByRecalc);
    }

    void calculatedLinesAreMarked()
    {
        TaxData_T3RCA form;
        form.fld_OptionABC.m_value = 1;
        recalculate(form);
        // No amounts are entered, so these lines are all 0: the mark says that the calculation
        // owns a line, whatever its value.
        for (CFloatField const *line : {&form.fld_6021, &form.fld_604, &form.fld_617, &form.fld_622, &form.fld_from624,
                                        &form.fld_629, &form.fld_641, &form.fld_663})
            QVERIFY2(line->m_setByRecalc, line->m_name.c_str());
        // Under option B line 30 is the custodian's.
        QVERIFY(!form.fld_627.m_setByRecalc);
        QVERIFY(!form.fld_601.m_setByRecalc);
    }

    void validation_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("result");
        // 1 comes with a message and 0 with none. The refund code alone decides it in these rows:
        // a Step 3 claim of 400 against 300 raises nothing.
        QTest::newRow("new return") << "" << 1;
        QTest::newRow("refund code 0") << "fld_RefCode=0" << 0;
        QTest::newRow("refund code 2") << "fld_RefCode=2" << 0;
        QTest::newRow("option B, line 32 at 800") << "fld_RefCode=0 fld_OptionABC=1 fld_601=800" << 0;
        QTest::newRow("Step 3 claim above line 3") << "fld_RefCode=1 fld_6024=400 fld_After6023=300" << 0;
    }
    void validation()
    {
        QFETCH(QString, entries);
        QFETCH(int, result);
        TaxData_T3RCA form;
        enter(form, entries);
        recalculate(form);
        std::list<CString> messages;
        QCOMPARE(form.Validate(0, messages), result);
        if (result == 0) {
            QVERIFY(messages.empty());
        } else {
            QCOMPARE(messages.size(), size_t(1));
            QCOMPARE(messages.front().m_str, QStringLiteral("Please answer refund option."));
        }
    }

    void netfileLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        // 0.009 would round to 0.01 and yet is left out, so the one cent threshold applies to the
        // amount before rounding.
        QTest::newRow("tolerance is no line") << "fld_601" << 0.009 << "";
        QTest::newRow("one cent") << "fld_601" << 0.01 << "601=0.01";
        QTest::newRow("refundable Part XI.3 tax") << "fld_646" << -1250.0 << "646=-1250.00";
        QTest::newRow("balance") << "fld_663" << 1234.5 << "663=1234.50";
        // The double nearest to 2.675 lies slightly below it, and plain rounding to two places
        // would give 2.67. The filed line must still read 2.68.
        QTest::newRow("half cent held below") << "fld_663" << 2.675 << "663=2.68";
        QTest::newRow("line 22 as entered") << "fld_621" << 100.0 << "621=100.00";
        QTest::newRow("doubled line 22 not filed") << "fld_double621" << 200.0 << "";
        QTest::newRow("employers") << "fld_6021" << 300.0 << "6021=300.00";
        QTest::newRow("Step 3 not filed") << "fld_6022" << 300.0 << "";
        QTest::newRow("line 643 not filed") << "fld_643" << 300.0 << "";
        QTest::newRow("line 662 not filed") << "fld_662" << 300.0 << "";
        QTest::newRow("amount enclosed not filed") << "fld_95" << 300.0 << "";
    }
    void netfileLine()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_T3RCA>(field, amount, lines);
    }

    void netfileOfCalculatedReturns()
    {
        TaxData_T3RCA form;
        recalculate(form);
        QCOMPARE(formNetfileLines(form), QString());

        // Option C: lines 624 and 629 both, line 627 absent; the map orders by code.
        enter(form, "fld_OptionABC=2 fld_601=300 fld_621=100 fld_AmtEmployer_1=5");
        recalculate(form);
        // The employer amount of 5 doubles to 10, and half of that joins the 300: 305. The 100 in
        // fld_621 doubles to 200, half of which comes off: 205. Codes sort as numbers, which puts
        // 6021 after 663.
        QCOMPARE(formNetfileLines(form),
                 QStringLiteral("601=300.00 602=10.00 606=305.00 617=305.00 621=100.00 622=200.00 624=205.00 "
                                "629=205.00 641=205.00 646=205.00 663=205.00 6021=10.00"));
    }

    void newReturnMatchesGoldenFile()
    {
        TaxData_T3RCA form;
        recalculate(form);
        // The whole text is compared, so key order and number format count as well as values.
        QCOMPARE(prettyJson(filingRequest(form)), readGolden("t3rca_new_filing.json"));
    }

    void filledReturnMatchesGoldenFile()
    {
        TaxData_T3RCA form;
        fillFullReturn(form);
        QCOMPARE(prettyJson(filingRequest(form)), readGolden("t3rca_full_filing.json"));
    }

    void jsonVariants_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("path");
        // The value is JSON text, quotes included, except for the word absent, which stands for a
        // path that has no key. A slash in the path steps into an object.
        QTest::addColumn<QString>("value");
        // The count is rounded to a whole number, 2.5 up to 3 and 2.4 down to 2, and filed as a
        // string.
        QTest::newRow("members rounded up") << "fld_NumOfMemebers=2.5" << "numberMembersReceivedContributions"
                                            << "\"3\"";
        QTest::newRow("members rounded down") << "fld_NumOfMemebers=2.4" << "numberMembersReceivedContributions"
                                              << "\"2\"";
        QTest::newRow("French") << "fld_iLang=1" << "correspondenceLanguageCode" << "\"FRENCH\"";
        QTest::newRow("English") << "fld_iLang=0" << "correspondenceLanguageCode" << "\"ENGLISH\"";
        QTest::newRow("first return in the header") << "fld_first_year=0" << "header/firstTimeFilerIndicator"
                                                    << "true";
        QTest::newRow("additional return never") << "fld_first_year=0" << "header/additionalTaxReturnIndicator"
                                                 << "false";
        // Row 1 leaves no gap in the array: the single entry is row 2, and its missing date is
        // filed as zeros.
        QTest::newRow("row 1 empty, row 2 filed")
            << "fld_AmtEmployer_2=300" << "contributionsReceived"
            << "[{\"dateContributionReceived\":\"0000-00-00\",\"amount\":\"300.00\"}]";
        QTest::newRow("below a cent is not filed") << "fld_AmtEmployer_1=0.005" << "contributionsReceived"
                                                   << "absent";
        // The phone, still at its unentered text, is omitted, and so are province and postal code.
        // Names, address line and city stay as empty strings, and the country is CAN without an
        // entry.
        QTest::newRow("individual custodian, no phone")
            << "fld_bTrusteeIsPerson=0" << "primaryTrusteeContactInformation"
            << "{\"trusteeNameChangeIndicator\":false,\"isIndividualIndicator\":true,"
               "\"individualTrusteeContactInformation\":{\"contactPerson\":{\"firstName\":\"\",\"lastName\":\"\"},"
               "\"address\":{\"addressLineOne\":\"\",\"city\":\"\",\"country\":\"CAN\"}}}";
        QTest::newRow("refund code 2") << "fld_RefCode=2" << "refundCode" << "\"ISSUE_OVERPAYMENT_02\"";
        QTest::newRow("no refund code") << "" << "refundCode" << "absent";
    }
    void jsonVariants()
    {
        QFETCH(QString, entries);
        QFETCH(QString, path);
        QFETCH(QString, value);
        TaxData_T3RCA form;
        enter(form, entries);
        recalculate(form);
        QCOMPARE(jsonAt(filingRequest(form), path), value);
    }

    void refundCodeEndsTheBody()
    {
        TaxData_T3RCA form;
        form.fld_RefCode.m_value = 0;
        // ordered_json keeps keys in the order they were added, so the first and last can be
        // checked by position. Stepping back from end() needs a non-empty object.
        ordered_json const root = filingRequest(form);
        QCOMPARE(QString::fromStdString(root.items().begin().key()), QStringLiteral("header"));
        auto last = root.end();
        --last;
        QCOMPARE(QString::fromStdString(last.key()), QStringLiteral("refundCode"));
        QCOMPARE(QString::fromStdString(last.value().get<std::string>()), QStringLiteral("ISSUE_OVERPAYMENT_00"));
    }

    void updatesFormT183()
    {
        TaxData_T183Trust t183;
        TaxData_T3RCA form;
        form.fld_trust_name.m_value = "Maple RCA";
        form.fld_trust_num.m_value = "T12345678";
        form.fld_indv_fname.m_value = "Anne";
        form.fld_indv_city.m_value = "Ottawa";
        form.fld_trustee_city.m_value = "Halifax";
        form.fld_trustee_prov.m_value = 6;
        form.fld_trustee_country.m_value = 1;
        form.fld_trustee_phone.m_value = "(902)-5550100";
        form.fld_trustee_orgname.m_value = "Trust Co";
        enter(form, "fld_OptionABC=2 fld_601=300 fld_642=100 fld_before650=100");
        recalculate(form);
        // A value already on the T183, so that the 0 expected below shows the update writes this
        // line too and does not leave the old province.
        t183.fld_trust_prov.m_value = 9;

        // An unanswered custodian question takes option 2; no name gives one blank.
        QCOMPARE(form.updateT183Trust(&t183), 0);
        QCOMPARE(t183.m_returnKind, FORM_T3RCA);
        QCOMPARE(t183.fld_trust_name.m_value.m_str, QStringLiteral("Maple RCA"));
        QCOMPARE(t183.fld_TN.m_value.m_str, QStringLiteral("T12345678"));
        QCOMPARE(t183.fld_trust_prov.m_value, 0);
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QStringLiteral(" "));
        QCOMPARE(t183.fld_city.m_value.m_str, QStringLiteral("Halifax"));
        QCOMPARE(t183.fld_prov.m_value, 6);
        QCOMPARE(t183.fld_country.m_value, 1);
        QCOMPARE(t183.fld_phone.m_value.m_str, QStringLiteral("(902)-5550100"));
        QCOMPARE(t183.fld_t3_type.m_value, 1);
        // 300 - 100 = 200 under option C, half of the 100 in fld_before650 is 50, and 250 is the
        // two together.
        QCOMPARE(t183.fld_t3_XI3_payable.m_value, 200.0);
        QCOMPARE(t183.fld_t3_taxOnInv.m_value, 50.0);
        QCOMPARE(t183.fld_t3_rca_bal.m_value, 250.0);
        QVERIFY(t183.m_linesFromReturn.count(&t183.fld_TN) == 1);

        // The answer now selects the individual's block. The same T183 is updated again, so the
        // Halifax address and phone have to be replaced, the phone by the unentered text since
        // this person has none.
        form.fld_bTrusteeIsPerson.m_value = 0;
        form.fld_indv_lname.m_value = "Roy";
        form.updateT183Trust(&t183);
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QStringLiteral("Anne Roy"));
        QCOMPARE(t183.fld_city.m_value.m_str, QStringLiteral("Ottawa"));
        QCOMPARE(t183.fld_phone.m_value.m_str, QStringLiteral("(000)-0000000"));
    }

    void rollForward_data()
    {
        QTest::addColumn<bool>("copyAll");
        QTest::addColumn<int>("firstYear");
        // Answer 0 is yes: in the new year the trust no longer files for the first time, so it
        // turns to 1. Copying all data leaves it at 0.
        QTest::newRow("new year") << false << 1;
        QTest::newRow("copy all of old data") << true << 0;
    }
    void rollForward()
    {
        QFETCH(bool, copyAll);
        QFETCH(int, firstYear);
        TaxData_T3RCA form;
        fillFullReturn(form);
        rollForwardFiled(form, copyAll);
        QCOMPARE(form.fld_first_year.m_value, firstYear);
        // Every other line keeps its value.
        QCOMPARE(form.fld_AmtEmployer_1.m_value, 1500.0);
        QCOMPARE(form.fld_RefCode.m_value, 0);
    }
};

QTEST_MAIN(TestT3RCA)
#include "tst_t3rca.moc"
