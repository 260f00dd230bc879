/*
 * Checks the T3S return from entry to filing: its calculation, what it hands to Forms T2000 and
 * T183, its NETFILE lines, its JSON filing request and its roll-forward. Most tests set fields
 * directly or through "name=value" text, recalculate, and then read the results; the recalculation
 * has to come after the entries because fld_190 and fld_090 are derived. Two golden files pin
 * whole filing requests, while the variant table pins single JSON values for one answer at a time.
 */
#include "t3s/TaxData_T3S.h"

#include "t183/TaxData_T183Trust.h"
#include "t2000/TaxData_T2000.h"

#include "../support/FormChecks.h"
#include "../support/JsonChecks.h"
#include "../support/ReturnKindChecks.h"

#include <QTest>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using namespace returnchecks;

namespace {

// A filled return shared by the golden file, T183 and roll-forward tests. A change here alters the
// expected JSON and the values those tests compare with.
void fillFullReturn(TaxData_T3S &form)
{
    // The yes/no answers store 0 for yes and 1 for no: this return is not amended, but it is a
    // first-year return.
    form.fld_is_amended.m_value = 1;
    form.fld_is_first_year.m_value = 0;
    // The accented letters check that text outside ASCII survives into the filing and the T183.
    form.fld_plan_name.m_value = QString::fromUtf8("Régime SUB Érable");
    form.fld_trust_num.m_value = "T23456789";
    form.fld_trust_iprov.m_value = 9;
    form.fld_reg_number.m_value = "SUB-0042";
    form.fld_lang.m_value = 1;
    // 1 selects the non-individual trustee, so the individual's first name below is a decoy.
    form.fld_bTrusteeIsPerson.m_value = 1;
    form.fld_indv_fname.m_value = "Not filed for a non-individual";
    form.fld_trustee_orgname.m_value = "Trust Co";
    form.fld_trustee_fname.m_value = "Marc";
    form.fld_trustee_lname.m_value = "Roy";
    form.fld_trustee_phone.m_value = "(416)-5550100";
    form.fld_trustee_addr.m_value = "1 Bay St";
    form.fld_trustee_city.m_value = "Toronto";
    form.fld_trustee_prov.m_value = 9;
    form.fld_trustee_country.m_value = 1;
    form.fld_trustee_postcode.m_value = "M5J 2T3";
    form.fld_trust_addr.m_value = "2 King St";
    form.fld_trust_city.m_value = "Toronto";
    form.fld_trust_prov.m_value = 9;
    form.fld_trust_country.m_value = 1;
    form.fld_trust_postcode.m_value = "M5H 1A1";
    form.fld_register_date.m_value = QDate(2010, 5, 1);
    // 0 is yes; with a "no" the related trust number would be left out of the filing.
    form.fld_has_t3_return.m_value = 0;
    form.fld_related_trust_num.m_value = "T34567890";
    form.fld_241.m_value = 500;
    // 500 - 650 gives fld_090 = -150, a refund, which is what allows the refund code in fld_102 to
    // be filed.
    form.fld_010.m_value = 650;
    form.fld_102.m_value = 1;
    // Without this, fld_190 and fld_090 would not match the entries above.
    recalculate(form);
}

} // namespace

class TestT3S : public QObject
{
    Q_OBJECT

private slots:
    void fieldsInPageOrder()
    {
        TaxData_T3S form;
        QCOMPARE(form.getFormID(), FORM_T3S);
        QCOMPARE(form.getReturnKind(), FORM_T3S);
        // Adding or removing a field means updating this count and the field table read below.
        QCOMPARE(form.m_vecFields.size(), size_t(49));
        compareFieldsWithTable(form, 4, QStringLiteral("t3s_fields.txt"));
    }

    void bodyRoundTrip()
    {
        checkBodyRoundTrip<TaxData_T3S>();
    }

    void identity()
    {
        checkCalendarYearIdentity<TaxData_T3S>();
    }

    // fld_190 repeats fld_241 once a negative has been raised to 0, and fld_090 is fld_190 minus
    // fld_010. For 500 and 200 that gives 300.00.
    void calculation_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("expected");
        QTest::newRow("balance owing") << "fld_241=500 fld_010=200" << "fld_190=500.00 fld_090=300.00";
        QTest::newRow("refund keeps its sign") << "fld_241=500 fld_010=650" << "fld_190=500.00 fld_090=-150.00";
        QTest::newRow("a negative tax becomes 0 first") << "fld_241=-20" << "fld_241=0.00 fld_190=0.00 fld_090=0.00";
        // fld_190 is derived, so the typed 999 gives way to the 100 of fld_241.
        QTest::newRow("typed line 2 is replaced") << "fld_241=100 fld_190=999" << "fld_190=100.00 fld_090=100.00";
    }
    void calculation()
    {
        QFETCH(QString, entries);
        QFETCH(QString, expected);
        TaxData_T3S form;
        enter(form, entries);
        recalculate(form);
        // The expected text also tells amounts which fields to read, so one string serves as both
        // the list of names and the result.
        QCOMPARE(amounts(form, expected), expected);
        // The correction step of the next recalculation keeps the refund.
        recalculate(form);
        QCOMPARE(amounts(form, expected), expected);
        // Both derived lines must carry the mark that the calculation set them.
        QVERIFY(form.fld_190.m_setByRecalc && form.fld_090.m_setByRecalc);
        QCOMPARE(form.getBalOrDue(), form.fld_090.m_value);
    }

    void resultLine()
    {
        TaxData_T3S form;
        enter(form, "fld_241=500 fld_010=650");
        recalculate(form);
        CString result;
        QCOMPARE(form.getTaxReturnResult(result), 1);
        // The refund keeps its minus sign (500 - 650 = -150.00), and the payments in fld_010 are
        // not quoted.
        QCOMPARE(result.m_str, QStringLiteral("F241=500.00, F190=500.00, due/refund=-150.00"));
    }

    void formT2000TakesThePlanNameAndNumber()
    {
        TaxData_T3S form;
        TaxData_T2000 t2000;
        form.fld_plan_name.m_value = "Maple SUB Plan";
        form.fld_trust_num.m_value = "T12345678";
        // The T2000 form is passed along with the return so that the calculation can copy the name
        // and number into it.
        recalculate(form, &t2000);
        QCOMPARE(t2000.fld_trust_name.m_value.m_str, QStringLiteral("Maple SUB Plan"));
        QCOMPARE(t2000.fld_trust_num.m_value.m_str, QStringLiteral("T12345678"));
        QVERIFY(t2000.fld_trust_name.m_setByRecalc);
        // They follow the plan's at each recalculation.
        form.fld_plan_name.m_value = "Renamed Plan";
        recalculate(form, &t2000);
        QCOMPARE(t2000.fld_trust_name.m_value.m_str, QStringLiteral("Renamed Plan"));
    }

    void netfileLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        // An amount below one cent counts as zero and produces no line.
        QTest::newRow("tolerance is no line") << "fld_241" << 0.009 << "";
        QTest::newRow("tax with cents") << "fld_241" << 500.5 << "241=500.50";
        // Line numbers lose their leading zero: fld_090 is filed as 90 and fld_010 as 10.
        QTest::newRow("refund") << "fld_090" << -150.0 << "90=-150.00";
        QTest::newRow("payments") << "fld_010" << 200.0 << "10=200.00";
        QTest::newRow("amount enclosed not filed") << "fld_095" << 300.0 << "";
        QTest::newRow("refund code not filed") << "fld_102" << 1.0 << "";
    }
    void netfileLine()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        // The lines must come from the amount as stored. A recalculation first would reset a lone
        // fld_090 of -150 to 0 and the refund row would fail.
        checkNetfileLinesOfOneAmount<TaxData_T3S>(field, amount, lines);
    }

    void netfileOfCalculatedReturns()
    {
        TaxData_T3S form;
        recalculate(form);
        // A return without amounts files no lines at all, not even zeros.
        QCOMPARE(formNetfileLines(form), QString());
        enter(form, "fld_241=500 fld_010=200");
        recalculate(form);
        // The lines come in ascending number order, and the derived fld_090 and fld_190 are filed
        // next to the typed amounts.
        QCOMPARE(formNetfileLines(form), QStringLiteral("10=200.00 90=300.00 190=500.00 241=500.00"));
    }

    void newReturnMatchesGoldenFile()
    {
        TaxData_T3S form;
        recalculate(form);
        // Compares the whole request as text, so a renamed key, a changed default or another order
        // of the keys fails here.
        QCOMPARE(prettyJson(filingRequest(form)), readGolden("t3s_new_filing.json"));
    }

    void filledReturnMatchesGoldenFile()
    {
        TaxData_T3S form;
        fillFullReturn(form);
        QCOMPARE(prettyJson(filingRequest(form)), readGolden("t3s_full_filing.json"));
    }

    void jsonVariants_data()
    {
        QTest::addColumn<QString>("entries");
        // Slashes separate the levels of nested objects. The expected value is JSON text, so
        // strings keep their quotes, and "absent" stands for a key that is not there.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        QTest::newRow("first year in the header") << "fld_is_first_year=0" << "header/firstTimeFilerIndicator"
                                                  << "true";
        QTest::newRow("not first year") << "fld_is_first_year=1" << "header/firstTimeFilerIndicator" << "false";
        QTest::newRow("amended") << "fld_is_amended=0" << "amendedReturnIndicator" << "true";
        QTest::newRow("English by default") << "" << "correspondenceLanguageCode" << "\"ENGLISH\"";
        QTest::newRow("no province") << "" << "provinceOfResidence" << "absent";
        QTest::newRow("Ontario") << "fld_trust_iprov=9" << "provinceOfResidence" << "\"ON\"";
        QTest::newRow("no related return") << "fld_has_t3_return=1" << "relatedT3ReturnIndicator" << "false";
        QTest::newRow("related number only when yes") << "fld_has_t3_return=1" << "relatedTrustAccountNumber"
                                                      << "absent";
        // 10 - 20 leaves -10, a refund, so the code is filed; 2 becomes the value ending in 02.
        QTest::newRow("refund code for a refund") << "fld_241=10 fld_010=20 fld_102=2" << "refundCode"
                                                  << "\"ISSUE_OVERPAYMENT_02\"";
        // The code is held as an amount, so 0.6 is rounded to 1 before the value is chosen.
        QTest::newRow("refund code rounded") << "fld_241=10 fld_010=20 fld_102=0.6" << "refundCode"
                                             << "\"TRANSFER_OVERPAYMENT_01\"";
        // 20 - 10 leaves 10 owing, so the code is dropped even though one was entered.
        QTest::newRow("no refund code for a balance") << "fld_241=20 fld_010=10 fld_102=0" << "refundCode"
                                                      << "absent";
        QTest::newRow("refund code out of range") << "fld_241=10 fld_010=20 fld_102=3" << "refundCode" << "absent";
        QTest::newRow("individual trustee") << "fld_bTrusteeIsPerson=0"
                                            << "primaryTrusteeContactInformation/isIndividualIndicator" << "true";
        QTest::newRow("unanswered trustee files the non-individual")
            << "" << "primaryTrusteeContactInformation/isNonIndividualIndicator" << "true";
    }
    void jsonVariants()
    {
        QFETCH(QString, entries);
        QFETCH(QString, path);
        QFETCH(QString, value);
        TaxData_T3S form;
        enter(form, entries);
        recalculate(form);
        QCOMPARE(jsonAt(filingRequest(form), path), value);
    }

    void updatesFormT183()
    {
        TaxData_T183Trust t183;
        TaxData_T3S form;
        fillFullReturn(form);
        // These two presets show what the update touches: the province has to be reset to 0, while
        // the 77 has to survive.
        t183.fld_trust_prov.m_value = 9;
        t183.fld_t3_other_payable.m_value = 77;
        QCOMPARE(form.updateT183Trust(&t183), 0);
        QCOMPARE(t183.m_returnKind, FORM_T3S);
        QCOMPARE(t183.fld_trust_name.m_value.m_str, QString::fromUtf8("Régime SUB Érable"));
        QCOMPARE(t183.fld_TN.m_value.m_str, QStringLiteral("T23456789"));
        QCOMPARE(t183.fld_trust_prov.m_value, 0);
        // The T3S is type 9 on the T183; the T3 return test expects 0 for its own form.
        QCOMPARE(t183.fld_t3_type.m_value, 9);
        // The organisation's name for a non-individual trustee.
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QStringLiteral("Trust Co"));
        QCOMPARE(t183.fld_city.m_value.m_str, QStringLiteral("Toronto"));
        QCOMPARE(t183.fld_phone.m_value.m_str, QStringLiteral("(416)-5550100"));
        // No amounts: the T3S return fills none of Part B.
        QCOMPARE(t183.fld_t3_other_payable.m_value, 77.0);
        // m_linesFromReturn holds pointers to the T183 lines that a return supplied, so a line
        // left alone must not be in it.
        QVERIFY(t183.m_linesFromReturn.count(&t183.fld_t3_other_payable) == 0);

        // Updating the same T183 again must replace the organisation's name with the individual's
        // first and last name.
        form.fld_bTrusteeIsPerson.m_value = 0;
        form.fld_indv_fname.m_value = "Anne";
        form.fld_indv_lname.m_value = "Roy";
        form.updateT183Trust(&t183);
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QStringLiteral("Anne Roy"));
    }

    void rollForward_data()
    {
        QTest::addColumn<bool>("copyAll");
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<int>("amended");
        // A new year turns the first-year answer from 0 to 1 and puts the amended answer back to
        // -1, unanswered. Copying all data keeps the 0 and 1 set by fillFullReturn.
        QTest::newRow("new year") << false << 1 << -1;
        QTest::newRow("copy all of old data") << true << 0 << 1;
    }
    void rollForward()
    {
        QFETCH(bool, copyAll);
        QFETCH(int, firstYear);
        QFETCH(int, amended);
        TaxData_T3S form;
        fillFullReturn(form);
        rollForwardFiled(form, copyAll);
        QCOMPARE(form.fld_is_first_year.m_value, firstYear);
        QCOMPARE(form.fld_is_amended.m_value, amended);
        // The tax and the plan name carry over in both modes.
        QCOMPARE(form.fld_241.m_value, 500.0);
        QCOMPARE(form.fld_plan_name.m_value.m_str, QString::fromUtf8("Régime SUB Érable"));
    }
};

QTEST_MAIN(TestT3S)
#include "tst_t3s.moc"
