/*
 * Checks the T3ATH return from entry to filing: names, calculation, filing lines, the JSON
 * request, Form T183 and the roll forward to a new year. Tests enter amounts as text such as
 * fld_line1=600, call recalculate, and then read amounts, lines or JSON back through the shared
 * helpers. Computed lines are up to date only after recalculate, which also takes a T2000 when the
 * share-agreement tax comes from that form. fillFullReturn supplies one completed return to the
 * golden file, trustee, T183 and roll-forward tests, so its values are tied to the expectations of
 * all of them.
 */
#include "t3ath/TaxData_T3ATH_Ind.h"

#include "t183/TaxData_T183Trust.h"
#include "t2000/TaxData_T2000.h"

#include "../support/FormChecks.h"
#include "../support/JsonChecks.h"
#include "../support/ReturnKindChecks.h"

#include <QRegularExpression>
#include <QTest>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using namespace returnchecks;

namespace {

// Yes/no questions hold 0 for yes and 1 for no, so this return is not amended but is a first year.
// A value changed here also has to be changed in t3ath_full_filing.json and in the tests that
// expect 700.00, -100.00, Jane Doe or Toronto.
void fillFullReturn(TaxData_T3ATH_Ind &form)
{
    form.fld_amended.m_value = 1;
    form.fld_first_year.m_value = 0;
    form.fld_fname.m_value = "Jane";
    form.fld_lname.m_value = "Doe";
    form.fld_trust_num.m_value = "T23456789";
    form.fld_athlete_addr.m_value = "12 Main St";
    form.fld_athlete_city.m_value = "Buffalo";
    form.fld_athlete_sin.m_value = "046454286";
    form.fld_athlete_prov.m_value = STATE_NY;
    form.fld_athlete_country.m_value = 2;
    form.fld_athlete_postcode.m_value = "14201";
    form.fld_iNonIndividual.m_value = 1;
    // This text is a marker: with a non-individual trustee chosen above, it must not show up in
    // the filed request.
    form.fld_Indvfname.m_value = "Not filed for a non-individual";
    // The accented letters are given as UTF-8 so that the golden file and the T183 name also prove
    // that text beyond ASCII survives.
    form.fld_trustee_fname.m_value = QString::fromUtf8("Société");
    form.fld_trustee_lname.m_value = "Fiducie";
    form.fld_rcaa_num.m_value = "RC0001234";
    form.fld_trustee_addr.m_value = "1 Bay St";
    form.fld_trustee_city.m_value = "Toronto";
    form.fld_trustee_phone.m_value = "(416)-5550100";
    form.fld_trustee_prov.m_value = PROV_ON;
    form.fld_trustee_country.m_value = 1;
    form.fld_trustee_postcode.m_value = "M5J 2T3";
    form.fld_book_addr.m_value = "2 King St";
    form.fld_book_city.m_value = "Toronto";
    form.fld_book_prov.m_value = PROV_ON;
    form.fld_book_country.m_value = 1;
    form.fld_book_postcode.m_value = "M5H 1A1";
    form.fld_trust_create_date.m_value = QDate(2015, 3, 2);
    form.fld_trust_cease.m_value = 0;
    form.fld_trust_wound_date.m_value = QDate(2025, 11, 30);
    form.fld_trust_iprov.m_value = PROV_ON;
    form.fld_iLang.m_value = 1;
    form.fld_outsideTrust.m_value = 1;
    form.fld_paragraph150.m_value = 0;
    form.fld_HoldLess250K.m_value = 1;
    form.fld_line1.m_value = 600;
    form.fld_line2.m_value = 300;
    form.fld_remit_num.m_value = "NRQ1234";
    form.fld_241.m_value = 100;
    form.fld_010.m_value = 800;
    form.fld_RefCode.m_value = 1;
    form.fld_cert_name.m_value = "Marc Roy";
    recalculate(form);
}

} // namespace

class TestT3ATH : public QObject
{
    Q_OBJECT

private slots:
    void fieldsInPageOrder()
    {
        TaxData_T3ATH_Ind form;
        QCOMPARE(form.getFormID(), FORM_T3ATH);
        QCOMPARE(form.getReturnKind(), FORM_T3ATH);
        // A field added to the form or taken out of it changes this count and needs the same
        // change in t3ath_fields.txt.
        QCOMPARE(form.m_vecFields.size(), size_t(64));
        compareFieldsWithTable(form, 4, QStringLiteral("t3ath_fields.txt"));
    }

    void bodyRoundTrip()
    {
        checkBodyRoundTrip<TaxData_T3ATH_Ind>();
    }

    // The name is first and last name joined by one space, with outer blanks and empty parts left
    // out, so "Jane " and " " give just Jane. With both empty a fixed placeholder is returned,
    // spelled exactly as in the first row.
    void identity_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");
        QTest::newRow("nothing") << "" << "" << "_unamed";
        QTest::newRow("both") << "Jane" << "Doe" << "Jane Doe";
        QTest::newRow("last name only") << "" << "Doe" << "Doe";
        QTest::newRow("first name only") << "Jane " << " " << "Jane";
    }
    void identity()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, name);
        TaxData_T3ATH_Ind form;
        form.fld_fname.m_value = first;
        form.fld_lname.m_value = last;
        CString text;
        QCOMPARE(form.getName(text), 1);
        QCOMPARE(text.m_str, name);
    }

    void wizardDataGoesToTheAthlete()
    {
        checkCalendarYearIdentity<TaxData_T3ATH_Ind>();
        TaxData_T3ATH_Ind form;
        // The name arrives as one text and goes whole into the last name. It is not split, so the
        // first name has to stay empty.
        QCOMPARE(form.setBasicInfo(CString("Doe"), PROV_BC), 1);
        QCOMPARE(form.fld_lname.m_value.m_str, QStringLiteral("Doe"));
        QVERIFY(form.fld_fname.m_value.IsEmpty());
    }

    void calculation_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Part XII.2 tax") << "fld_line1=600 fld_line2=300"
                                        << "fld_270=900.00 fld_line4=600.00 fld_170=600.00 fld_190=600.00";
        QTest::newRow("share-agreement tax without T2000")
            << "fld_line1=600 fld_line2=300 fld_241=100" << "fld_241=100.00 fld_140=100.00 fld_190=700.00";
        QTest::newRow("refund keeps its sign") << "fld_line1=600 fld_line2=300 fld_241=100 fld_010=800"
                                               << "fld_190=700.00 fld_090=-100.00";
        QTest::newRow("two thirds rounded to the cent") << "fld_line1=100" << "fld_line4=66.67 fld_170=66.67";
        QTest::newRow("a negative amount becomes 0 first") << "fld_line1=-50 fld_line2=30"
                                                           << "fld_line1=0.00 fld_270=30.00 fld_line4=20.00";
        QTest::newRow("typed computed lines are replaced") << "fld_line1=300 fld_270=5 fld_line4=5 fld_170=5 "
                                                              "fld_140=5 fld_190=5"
                                                           << "fld_270=300.00 fld_line4=200.00 fld_170=200.00 "
                                                              "fld_140=0.00 fld_190=200.00";
    }
    void calculation()
    {
        QFETCH(QString, entries);
        QFETCH(QString, expected);
        // Cutting "=value" from each entry leaves the field names, so the same text says what to
        // read and what to expect. replace changes the string it is called on, hence the copy.
        QString const names = QString(expected).replace(QRegularExpression("=[^ ]*"), QString());
        TaxData_T3ATH_Ind form;
        enter(form, entries);
        recalculate(form);
        QCOMPARE(amounts(form, names), expected);
        // The correction step of the next recalculation keeps the refund.
        recalculate(form);
        QCOMPARE(amounts(form, names), expected);
        for (CFloatField *line : {&form.fld_270, &form.fld_line4, &form.fld_140, &form.fld_170, &form.fld_190,
                                  &form.fld_090})
            QVERIFY2(line->m_setByRecalc, line->m_name.c_str());
        // Without a T2000, fld_241 is the user's own entry, so it must not be marked as set by the
        // recalculation.
        QVERIFY(!form.fld_241.m_setByRecalc);
        QCOMPARE(form.getBalOrDue(), form.fld_090.m_value);
    }

    void formT2000GivesTheShareAgreementTax()
    {
        TaxData_T3ATH_Ind form;
        TaxData_T2000 t2000;
        // The typed 999 is there to be replaced: once a T2000 is given, its balance wins over the
        // entry.
        enter(form, "fld_line1=600 fld_line2=300 fld_241=999");
        t2000.fld_B_1.m_value = 25000; // line 2411: 1 % of it, 250
        t2000.fld_PayOnAcct.m_value = 100;
        // The T2000's balance is a result of Calculate01, so this call has to follow every change
        // to its fields and come before the return is recalculated. Here 250 - 100 paid leaves
        // 150.
        t2000.Calculate01();
        QCOMPARE(t2000.fld_2411.m_value, 250.0);
        recalculate(form, &t2000);
        QCOMPARE(amounts(form, "fld_241 fld_140 fld_190"), QStringLiteral("fld_241=150.00 fld_140=150.00 fld_190=750.00"));
        QVERIFY(form.fld_241.m_setByRecalc);
        enter(form, "fld_010=800");
        recalculate(form, &t2000);
        // Tax of 600 + 150 = 750 less payments of 800 gives a refund of 50.
        QCOMPARE(form.fld_090.m_value, -50.0);

        // The T2000's balance is carried unrounded.
        t2000.fld_B_1.m_value = 1234.56;
        t2000.fld_PayOnAcct.m_value = 0;
        t2000.Calculate01();
        recalculate(form, &t2000);
        QCOMPARE(form.fld_241.m_value, t2000.fld_BalOrRef.m_value);
        QCOMPARE(form.fld_140.m_value, t2000.fld_BalOrRef.m_value);
        // One per cent of 1234.56 is 12.3456. Had it been rounded to cents on the way, 12.35 would
        // be off by far more than this tolerance.
        QVERIFY(qAbs(form.fld_241.m_value - 12.3456) < 1e-9);
    }

    void resultLine()
    {
        TaxData_T3ATH_Ind form;
        enter(form, "fld_line1=600 fld_line2=300 fld_241=100 fld_010=800");
        recalculate(form);
        CString result;
        QCOMPARE(form.getTaxReturnResult(result), 1);
        // The summary shows two decimals and no thousands separators, and a refund keeps its minus
        // sign.
        QCOMPARE(result.m_str, QStringLiteral("F270=900.00, F190=700.00, due/refund=-100.00"));
    }

    void netfileLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("tolerance is no line") << "fld_241" << 0.009 << "";
        QTest::newRow("taxable amount in dollars") << "fld_270" << 900.5 << "270=901";
        QTest::newRow("tax with cents") << "fld_241" << 100.25 << "241=100.25";
        QTest::newRow("line 140") << "fld_140" << 100.25 << "140=100.25";
        QTest::newRow("line 170") << "fld_170" << 600.0 << "170=600.00";
        // The code is filed as a number, so fld_090 loses its leading zero and becomes 90, just as
        // fld_010 becomes 10.
        QTest::newRow("refund") << "fld_090" << -50.0 << "90=-50.00";
        QTest::newRow("payments") << "fld_010" << 800.0 << "10=800.00";
        QTest::newRow("line 1 has no code") << "fld_line1" << 600.0 << "";
        QTest::newRow("line 4 has no code") << "fld_line4" << 600.0 << "";
        QTest::newRow("amount enclosed not filed") << "fld_095" << 300.0 << "";
    }
    void netfileLine()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_T3ATH_Ind>(field, amount, lines);
    }

    void netfileOfCalculatedReturns()
    {
        TaxData_T3ATH_Ind form;
        recalculate(form);
        // A calculated return without entries must file nothing, not a row of zero lines.
        QCOMPARE(formNetfileLines(form), QString());
        enter(form, "fld_line1=600 fld_line2=300 fld_241=100 fld_010=800");
        recalculate(form);
        // Lines come in rising order of their codes, not in the order of calculation. The tax from
        // fld_241 is filed twice, under 140 and under 241, because both lines have a code.
        QCOMPARE(formNetfileLines(form),
                 QStringLiteral("10=800.00 90=-100.00 140=100.00 170=600.00 190=700.00 241=100.00 270=900"));
    }

    // The whole text is compared, so the order of keys and the layout count as well as the values.
    // This is the request of a return in which nothing has been answered.
    void newReturnMatchesGoldenFile()
    {
        TaxData_T3ATH_Ind form;
        recalculate(form);
        QCOMPARE(prettyJson(filingRequest(form)), readGolden("t3ath_new_filing.json"));
    }

    void filledReturnMatchesGoldenFile()
    {
        TaxData_T3ATH_Ind form;
        fillFullReturn(form);
        QCOMPARE(prettyJson(filingRequest(form)), readGolden("t3ath_full_filing.json"));
    }

    // The third column is JSON text, so strings carry their quotes while true and false do not.
    // The word absent means that the path is not in the request, which differs from an empty
    // value.
    void jsonVariants_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        QTest::newRow("first year in the header") << "fld_first_year=0" << "header/firstTimeFilerIndicator" << "true";
        QTest::newRow("not first year") << "fld_first_year=1" << "header/firstTimeFilerIndicator" << "false";
        QTest::newRow("amended") << "fld_amended=0" << "amendedReturnIndicator" << "true";
        QTest::newRow("English by default") << "" << "correspondenceLanguageCode" << "\"ENGLISH\"";
        QTest::newRow("no province") << "" << "provinceOfResidence" << "absent";
        QTest::newRow("British Columbia") << "fld_trust_iprov=2" << "provinceOfResidence" << "\"BC\"";
        QTest::newRow("trust ceased") << "fld_trust_cease=0" << "trustCeasedIndicator" << "true";
        QTest::newRow("no refund code unanswered") << "" << "refundCode" << "absent";
        QTest::newRow("refund code") << "fld_RefCode=2" << "refundCode" << "\"ISSUE_OVERPAYMENT_02\"";
        QTest::newRow("express trust question") << "fld_outsideTrust=0" << "outsideExpressTrustIndicator" << "true";
        // The field names do not match the keys word for word: fld_paragraph150 fills the key
        // about assets up to 50k, and fld_HoldLess250K the one about the conditions of paragraph
        // 150. Pair them by these rows, not by their names.
        QTest::newRow("$50,000 question") << "fld_paragraph150=0"
                                          << "assetsHeldListedUnderParagraph150NotExceeding50kIndicator" << "true";
        QTest::newRow("$250,000 question") << "fld_HoldLess250K=0" << "trustMeetConditionsInParagraph150Indicator"
                                           << "true";
        QTest::newRow("individual trustee") << "fld_iNonIndividual=0"
                                            << "primaryTrusteeContactInformation/isIndividualIndicator" << "true";
        // Leaving the trustee question open has the same effect as choosing a non-individual, so
        // this indicator is present even on an untouched return.
        QTest::newRow("unanswered trustee files the non-individual")
            << "" << "primaryTrusteeContactInformation/isNonIndividualIndicator" << "true";
        QTest::newRow("no books address") << "" << "booksAndRecordsAddress" << "absent";
    }
    void jsonVariants()
    {
        QFETCH(QString, entries);
        QFETCH(QString, path);
        QFETCH(QString, value);
        TaxData_T3ATH_Ind form;
        enter(form, entries);
        recalculate(form);
        QCOMPARE(jsonAt(filingRequest(form), path), value);
    }

    void individualTrusteeIsFiledFromItsOwnLines()
    {
        TaxData_T3ATH_Ind form;
        fillFullReturn(form);
        // The full return also holds a non-individual trustee's name and address. Switching the
        // answer must change the source of every line, so the old Toronto entries may not mix with
        // the new ones.
        form.fld_iNonIndividual.m_value = 0;
        form.fld_Indvfname.m_value = "Anne";
        form.fld_IndvLastname.m_value = "Roy";
        form.fld_indv_city.m_value = "Ottawa";
        ordered_json const request = filingRequest(form);
        QString const contact = QStringLiteral("primaryTrusteeContactInformation/individualTrusteeContactInformation/");
        QCOMPARE(jsonAt(request, contact + "contactPerson"), QStringLiteral(R"({"firstName":"Anne","lastName":"Roy"})"));
        QCOMPARE(jsonAt(request, contact + "address/city"), QStringLiteral("\"Ottawa\""));
        // fld_trustee_fname and fld_trustee_lname are still filled in, so this shows that the
        // choice of trustee, not an empty field, keeps the name out.
        QCOMPARE(jsonAt(request, contact + "nonIndividualName"), QStringLiteral("absent"));
    }

    void updatesFormT183()
    {
        TaxData_T183Trust t183;
        TaxData_T3ATH_Ind form;
        fillFullReturn(form);
        QCOMPARE(form.updateT183Trust(&t183), 0);
        QCOMPARE(t183.m_returnKind, FORM_T3ATH);
        QCOMPARE(t183.fld_TrustName.m_value.m_str, QStringLiteral("Jane Doe"));
        QCOMPARE(t183.fld_trust_name.m_value.m_str, QStringLiteral("Jane Doe"));
        QCOMPARE(t183.fld_athlete_name.m_value.m_str, QStringLiteral("Jane Doe"));
        QCOMPARE(t183.fld_TN.m_value.m_str, QStringLiteral("T23456789"));
        QCOMPARE(t183.fld_trust_prov.m_value, int(PROV_ON));
        QCOMPARE(t183.fld_trust_country.m_value, 1);
        QCOMPARE(t183.fld_t3_type.m_value, 2);
        QCOMPARE(t183.fld_t3_other_payable.m_value, 700.0);
        QCOMPARE(t183.fld_t3_other_bal.m_value, -100.0);
        QVERIFY(t183.m_linesFromReturn.count(&t183.fld_t3_other_bal) == 1);
        // The non-individual trustee by its first and last name.
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QString::fromUtf8("Société Fiducie"));
        QCOMPARE(t183.fld_city.m_value.m_str, QStringLiteral("Toronto"));
        QCOMPARE(t183.fld_phone.m_value.m_str, QStringLiteral("(416)-5550100"));

        // The same T183 is updated a second time, so values of the first update have to be
        // replaced rather than kept.
        form.fld_iNonIndividual.m_value = 0;
        form.fld_Indvfname.m_value = "Anne";
        form.fld_IndvLastname.m_value = "Roy";
        form.fld_indv_city.m_value = "Ottawa";
        // With no province the T183 must lose both its province and its country, since 1 was set
        // along with Ontario in the first update.
        form.fld_trust_iprov.m_value = 0;
        form.updateT183Trust(&t183);
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QStringLiteral("Anne Roy"));
        QCOMPARE(t183.fld_city.m_value.m_str, QStringLiteral("Ottawa"));
        QCOMPARE(t183.fld_trust_prov.m_value, 0);
        QCOMPARE(t183.fld_trust_country.m_value, 0);
    }

    // fillFullReturn answers 0 to first year and 1 to amended. A new year has to turn these into
    // no longer a first year (1) and not yet answered (-1), while copying all of the old data
    // keeps both as they were.
    void rollForward_data()
    {
        QTest::addColumn<bool>("copyAll");
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<int>("amended");
        QTest::newRow("new year") << false << 1 << -1;
        QTest::newRow("copy all of old data") << true << 0 << 1;
    }
    void rollForward()
    {
        QFETCH(bool, copyAll);
        QFETCH(int, firstYear);
        QFETCH(int, amended);
        TaxData_T3ATH_Ind form;
        fillFullReturn(form);
        rollForwardFiled(form, copyAll);
        QCOMPARE(form.fld_first_year.m_value, firstYear);
        QCOMPARE(form.fld_amended.m_value, amended);
        // Amounts and names are carried over in both modes; the mode makes a difference for the
        // two answers above.
        QCOMPARE(form.fld_line1.m_value, 600.0);
        QCOMPARE(form.fld_lname.m_value.m_str, QStringLiteral("Doe"));
    }
};

QTEST_MAIN(TestT3ATH)
#include "tst_t3ath.moc"
