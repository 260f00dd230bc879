/*
 * Follows the T3M return from its entries to what is filed: field list, tax calculation,
 * provincial rate, net file lines, JSON request, copy into form T183 and roll forward. A test
 * typically enters values, often as name=value text, recalculates, and only then reads amounts or
 * output, because the computed lines are filled by the recalculation. The provincial rate has two
 * sources: the table where it knows the province, otherwise the preparer, and m_setByRecalc on the
 * field tells which one applies. Each slot ending in _data supplies the rows for the slot of the
 * same name, which runs once for each row.
 */
#include "t3m/TaxData_T3M.h"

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

// Used by the golden file, form T183 and roll forward tests, so a changed value here also changes
// what those expect. It ends with a recalculation because they read computed lines: 1000 of income
// in Ontario gives 265.00 of tax, and the 300 in fld_010 turns that into -35.00.
void fillFullReturn(TaxData_T3M &form)
{
    form.fld_trust_iprov.m_value = PROV_ON;
    form.fld_trust_num.m_value = "T23456789";
    form.fld_trust_name.m_value = QString::fromUtf8("Fiducie Réclamation Érable");
    // Despite the field's name, 0 stands for an individual trustee and 1 for an organisation.
    form.fld_bTrusteeIsPerson.m_value = 0;
    form.fld_indv_fname.m_value = "Anne";
    form.fld_indv_lname.m_value = "Roy";
    form.fld_indv_phone.m_value = "(306)-5550142";
    form.fld_indv_addr.m_value = "12 Main St";
    form.fld_indv_city.m_value = "Regina";
    form.fld_indv_prov.m_value = PROV_SK;
    form.fld_indv_country.m_value = 1;
    form.fld_indv_postcode.m_value = "S4P 3Y2";
    // Filled although the trustee is an individual, so that a mix-up of the two would show.
    // updatesFormT183 later sets the flag to 1 and then expects this text.
    form.fld_trustee_orgname.m_value = "Not filed for an individual";
    form.fld_mail_careof.m_value = "Anne Roy";
    form.fld_iProvSite.m_value = PROV_MULTIPLE;
    form.fld_iLang.m_value = 1;
    form.fld_iTypeTrust.m_value = 3;
    form.fld_trust_create_date.m_value = QDate(2012, 3, 15);
    form.fld_FinalDate.m_value = QDate(2025, 11, 30);
    form.fld_isFirstYear.m_value = 1;
    // Not a whole number, though a count is filed as one: 2.5 becomes 3, as in jsonVariants.
    form.fld_beneficiariesNo.m_value = 2.5;
    form.fld_totalContribution.m_value = 25000.5;
    form.fld_totalWithdrawn.m_value = 1200;
    form.fld_295.m_value = 1000;
    form.fld_010.m_value = 300;
    form.fld_RefCode.m_value = 0;
    recalculate(form);
}

} // namespace

class TestT3M : public QObject
{
    Q_OBJECT

private slots:
    void fieldsInPageOrder()
    {
        TaxData_T3M form;
        QCOMPARE(form.getFormID(), FORM_T3M);
        QCOMPARE(form.getReturnKind(), FORM_T3M);
        // This includes the four filing fields of the base, which leaves 53 of the form's own.
        QCOMPARE(form.m_vecFields.size(), size_t(57));
        compareFieldsWithTable(form, 4, QStringLiteral("t3m_fields.txt"));
    }

    void bodyRoundTrip()
    {
        checkBodyRoundTrip<TaxData_T3M>();
    }

    void identity()
    {
        checkCalendarYearIdentity<TaxData_T3M>();
    }

    void calculation_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("expected");
        // Federal tax is 15% of 1000, or 150.00. The Ontario rate of 11.5% adds 115.00, which
        // makes 265.00, and with nothing paid the balance is the same.
        QTest::newRow("Ontario") << "fld_trust_iprov=9 fld_295=1000"
                                 << "fld_295_1=1000.00 fld_295_2=1000.00 fld_175=150.00 fld_provRate=11.50 "
                                    "fld_176=115.00 fld_190=265.00 fld_090=265.00";
        // 265.00 less the 300 in fld_010 is -35.00; a refund is not cut off at 0.
        QTest::newRow("refund keeps its sign") << "fld_trust_iprov=9 fld_295=1000 fld_010=300"
                                               << "fld_190=265.00 fld_090=-35.00";
        QTest::newRow("Saskatchewan") << "fld_trust_iprov=12 fld_295=1000" << "fld_provRate=12.00 fld_176=120.00";
        // Province 3 has no rate in the table, so the typed 12 counts: 120.00 plus the federal
        // 150.00 is 270.00.
        QTest::newRow("typed rate kept where the table has none")
            << "fld_trust_iprov=3 fld_295=1000 fld_provRate=12" << "fld_provRate=12.00 fld_176=120.00 fld_190=270.00";
        QTest::newRow("typed rate replaced by the table's") << "fld_trust_iprov=2 fld_295=1000 fld_provRate=5"
                                                            << "fld_provRate=12.00 fld_176=120.00";
        QTest::newRow("new return has no rate") << "fld_295=1000" << "fld_provRate=0.00 fld_176=0.00 fld_190=150.00";
        // 15% of 333.33 is 49.9995, stored as 50.00, and 11.5% is 38.33295, stored as 38.33. The
        // two stored amounts add up to 88.33.
        QTest::newRow("stores are rounded") << "fld_trust_iprov=9 fld_295=333.33"
                                            << "fld_175=50.00 fld_176=38.33 fld_190=88.33";
        // The negative entry itself is changed to 0.00, so no negative tax can follow from it.
        QTest::newRow("negative income becomes 0 first") << "fld_trust_iprov=9 fld_295=-50"
                                                         << "fld_295=0.00 fld_175=0.00 fld_090=0.00";
        QTest::newRow("typed tax is replaced") << "fld_295=100 fld_175=999 fld_190=999"
                                               << "fld_175=15.00 fld_190=15.00";
    }
    void calculation()
    {
        QFETCH(QString, entries);
        QFETCH(QString, expected);
        TaxData_T3M form;
        enter(form, entries);
        recalculate(form);
        // The expected text serves twice: its names choose the fields to read, and the whole text
        // is what has to come back.
        QCOMPARE(amounts(form, expected), expected);
        // The correction step of the next recalculation keeps the refund and the rate.
        recalculate(form);
        QCOMPARE(amounts(form, expected), expected);
        // A marked line belongs to the calculation, and what is typed there does not last: the 999
        // of the row "typed tax is replaced" becomes 15.00.
        for (CFloatField *line : {&form.fld_295_1, &form.fld_175, &form.fld_295_2, &form.fld_176, &form.fld_190,
                                  &form.fld_090})
            QVERIFY2(line->m_setByRecalc, line->m_name.c_str());
        // The rate is the preparer's line where the table has none.
        QCOMPARE(form.fld_provRate.m_setByRecalc, TaxData_T3M::provincialRate(form.fld_trust_iprov.m_value) >= 0);
        // The balance is passed on with its sign, negative for a refund.
        QCOMPARE(form.getBalOrDue(), form.fld_090.m_value);
    }

    // A move to a province the rate table lacks leaves no table rate behind: the rate is 0 until
    // the preparer types the province's, which then stands.
    void rateOfAProvinceTheTableLacks_data()
    {
        QTest::addColumn<int>("movedTo");
        // Tells whether Validate must ask for a rate. The rate drops to 0 in all four rows, but
        // only Manitoba and Yukon are asked about.
        QTest::addColumn<bool>("asked");
        QTest::newRow("Manitoba") << int(PROV_MB) << true;
        QTest::newRow("Yukon") << int(PROV_YT) << true;
        QTest::newRow("Quebec collects its own tax") << int(PROV_QC) << false;
        QTest::newRow("no province") << int(PROV_NONE) << false;
    }
    void rateOfAProvinceTheTableLacks()
    {
        QFETCH(int, movedTo);
        QFETCH(bool, asked);
        TaxData_T3M form;
        enter(form, "fld_trust_iprov=9 fld_295=1000");
        recalculate(form);
        // This rate comes from the table for Ontario. It is the value that must not survive the
        // move.
        QCOMPARE(form.fld_provRate.m_value, 11.5);
        std::list<CString> messages;
        QCOMPARE(form.Validate(0, messages), 0);

        form.fld_trust_iprov.m_value = movedTo;
        // Without its mark the old 11.5 could pass for a typed rate, yet it still has to give way
        // to 0. Only the federal 150.00 is then left in fld_190.
        form.clearRecalcMarks();
        recalculate(form);
        QCOMPARE(amounts(form, "fld_provRate fld_176 fld_190"), QString("fld_provRate=0.00 fld_176=0.00 fld_190=150.00"));
        QVERIFY(!form.fld_provRate.m_setByRecalc);
        // Validate returns the number of messages, here 1 or 0, and the list must agree.
        QCOMPARE(form.Validate(0, messages), int(asked));
        QCOMPARE(int(messages.size()), int(asked));
        // front() on an empty list is undefined, so the text is read only where a message is
        // expected. The size check above ends the test if none came.
        if (asked)
            QVERIFY2(messages.front().m_str.contains(QLatin1String(Global_Provs_Info[movedTo].name)),
                     qPrintable(messages.front().m_str));

        // The rate typed for the new province stands, in every later recalculation and in a copy.
        form.fld_provRate.m_value = 9.0;
        recalculate(form);
        recalculate(form);
        QCOMPARE(amounts(form, "fld_provRate fld_176"), QString("fld_provRate=9.00 fld_176=90.00"));
        messages.clear();
        QCOMPARE(form.Validate(0, messages), 0);
        TaxData_T3M copy;
        // The cast selects the assignment operator of CTaxData_Form in place of the one of
        // TaxData_T3M. The rate has to count as typed in the copy too, or the recalculation would
        // reset it to 0.
        static_cast<CTaxData_Form &>(copy) = form;
        recalculate(copy);
        QCOMPARE(copy.fld_provRate.m_value, 9.0);

        // Back to a province of the table: its rate again.
        form.fld_trust_iprov.m_value = PROV_SK;
        // The typed 9.0 gives way as soon as the table knows the province.
        recalculate(form);
        QCOMPARE(form.fld_provRate.m_value, 12.0);
    }

    void rateTable_data()
    {
        QTest::addColumn<int>("jurisdiction");
        QTest::addColumn<double>("rate");
        QTest::newRow("Ontario") << int(PROV_ON) << 11.5;
        QTest::newRow("British Columbia") << int(PROV_BC) << 12.0;
        QTest::newRow("Saskatchewan") << int(PROV_SK) << 12.0;
        // -1 means that the table has no rate, which is why the calculation test asks for a result
        // of at least 0. The number 99 is no jurisdiction at all and must give the same answer.
        QTest::newRow("Alberta") << int(PROV_AB) << -1.0;
        QTest::newRow("none") << int(PROV_NONE) << -1.0;
        QTest::newRow("not a row") << 99 << -1.0;
    }
    void rateTable()
    {
        QFETCH(int, jurisdiction);
        QFETCH(double, rate);
        QCOMPARE(TaxData_T3M::provincialRate(jurisdiction), rate);
    }

    void resultLine()
    {
        TaxData_T3M form;
        enter(form, "fld_trust_iprov=9 fld_295=1000 fld_010=300");
        recalculate(form);
        CString result;
        QCOMPARE(form.getTaxReturnResult(result), 1);
        // The three figures are income, total tax and signed balance: 265.00 less 300 is shown as
        // -35.00.
        QCOMPARE(result.m_str, QStringLiteral("F295=1000.00, F190=265.00, due/refund=-35.00"));
    }

    void netfileLine_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        // 0.009 is less than a cent and counts as zero, so no line is filed.
        QTest::newRow("tolerance is no line") << "fld_295" << 0.009 << "";
        // Income is rounded to whole dollars, so 1000.5 becomes 1001, while the tax lines below
        // keep their cents.
        QTest::newRow("income in whole dollars") << "fld_295" << 1000.5 << "295=1001";
        QTest::newRow("tax with cents") << "fld_176" << 38.33 << "176=38.33";
        // fld_090 is filed under 90, without the leading zero, and the minus sign stays.
        QTest::newRow("refund") << "fld_090" << -35.0 << "90=-35.00";
        QTest::newRow("rate not filed") << "fld_provRate" << 11.5 << "";
        QTest::newRow("amount enclosed not filed") << "fld_AmtEnclosed" << 300.0 << "";
        QTest::newRow("yearly figures not filed") << "fld_totalContribution" << 300.0 << "";
    }
    void netfileLine()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_T3M>(field, amount, lines);
    }

    void netfileOfCalculatedReturns()
    {
        TaxData_T3M form;
        recalculate(form);
        // With no entries the computed lines are 0, and a zero amount files nothing, so the text
        // is empty.
        QCOMPARE(formNetfileLines(form), QString());
        enter(form, "fld_trust_iprov=9 fld_295=1000 fld_010=300");
        recalculate(form);
        QCOMPARE(formNetfileLines(form),
                 QStringLiteral("10=300.00 90=-35.00 175=150.00 176=115.00 190=265.00 295=1000"));
    }

    void newReturnMatchesGoldenFile()
    {
        TaxData_T3M form;
        recalculate(form);
        // The request is compared as text, so the order of the keys counts as well as their
        // values. A new return shows which keys are written even without answers.
        QCOMPARE(prettyJson(filingRequest(form)), readGolden("t3m_new_filing.json"));
    }

    void filledReturnMatchesGoldenFile()
    {
        TaxData_T3M form;
        fillFullReturn(form);
        // Both request tests use the same steps; with the filled return, the optional parts and
        // the accented trust name are compared too.
        QCOMPARE(prettyJson(filingRequest(form)), readGolden("t3m_full_filing.json"));
    }

    void jsonVariants_data()
    {
        QTest::addColumn<QString>("entries");
        // A slash leads into a nested object. The value column holds JSON text, so strings carry
        // their quotes, and "absent" stands for a key that is not written.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        // Stored answer 0 means yes here, so 0 files true.
        QTest::newRow("first year in the header") << "fld_isFirstYear=0" << "header/firstTimeFilerIndicator"
                                                  << "true";
        // Unanswered is filed as false, not left out; the province and the trust type, by
        // contrast, are left out when there is no answer.
        QTest::newRow("first year unanswered") << "" << "firstReturnIndicator" << "false";
        QTest::newRow("no wind-up date") << "" << "finalReturnIndicator" << "false";
        QTest::newRow("no wind-up date key") << "" << "trustWindupDate" << "absent";
        QTest::newRow("no province") << "" << "provinceOfResidence" << "absent";
        QTest::newRow("Saskatchewan") << "fld_trust_iprov=12" << "provinceOfResidence" << "\"SK\"";
        QTest::newRow("site in one province") << "fld_iProvSite=2" << "provinceOfQualifyingSite" << "\"BC\"";
        QTest::newRow("site in several") << "fld_iProvSite=16" << "provinceOfQualifyingSite" << "\"MJ\"";
        QTest::newRow("no site") << "" << "provinceOfQualifyingSite" << "absent";
        QTest::newRow("English by default") << "" << "correspondenceLanguageCode" << "\"ENGLISH\"";
        QTest::newRow("mining reclamation") << "fld_iTypeTrust=0" << "trustType" << "\"TYPE_509\"";
        QTest::newRow("no type") << "" << "trustType" << "absent";
        // 4 lies outside the known types and is treated like no answer, so no wrong code is filed.
        QTest::newRow("not a type") << "fld_iTypeTrust=4" << "trustType" << "absent";
        QTest::newRow("beneficiaries rounded") << "fld_beneficiariesNo=2.5" << "numberOfBeneficiaries" << "\"3\"";
        QTest::newRow("contributions with cents") << "fld_totalContribution=10" << "totalContributions"
                                                  << "\"10.00\"";
        QTest::newRow("hold the credit") << "fld_RefCode=2" << "refundCode" << "\"ISSUE_OVERPAYMENT_02\"";
        // getRefundCode has no code for 3 and leaves its text as it was; the request then has no
        // such key.
        QTest::newRow("no answer files no code") << "fld_RefCode=3" << "refundCode" << "absent";
        QTest::newRow("unanswered trustee files the non-individual")
            << "" << "primaryTrusteeContactInformation/isNonIndividualIndicator" << "true";
    }
    void jsonVariants()
    {
        QFETCH(QString, entries);
        QFETCH(QString, path);
        QFETCH(QString, value);
        TaxData_T3M form;
        // The entries may be empty, in which case the row describes a new return.
        enter(form, entries);
        recalculate(form);
        QCOMPARE(jsonAt(filingRequest(form), path), value);
    }

    void updatesFormT183()
    {
        TaxData_T183Trust t183;
        TaxData_T3M form;
        fillFullReturn(form);
        QCOMPARE(form.updateT183Trust(&t183), 0);
        QCOMPARE(t183.m_returnKind, FORM_T3M);
        QCOMPARE(t183.fld_trust_name.m_value.m_str, QString::fromUtf8("Fiducie Réclamation Érable"));
        QCOMPARE(t183.fld_TN.m_value.m_str, QStringLiteral("T23456789"));
        QCOMPARE(t183.fld_trust_prov.m_value, int(PROV_ON));
        QCOMPARE(t183.fld_trust_country.m_value, 1);
        QCOMPARE(t183.fld_t3_type.m_value, 5);
        QCOMPARE(t183.fld_t3_other_payable.m_value, 265.0);
        QCOMPARE(t183.fld_t3_other_bal.m_value, -35.0);
        // The set holds addresses of fields, so an entry refers to this t183 object and not to the
        // same line of another one.
        QVERIFY(t183.m_linesFromReturn.count(&t183.fld_t3_other_bal) == 1);
        // The individual trustee's name and lines.
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QStringLiteral("Anne Roy"));
        QCOMPARE(t183.fld_city.m_value.m_str, QStringLiteral("Regina"));
        QCOMPARE(t183.fld_prov.m_value, int(PROV_SK));
        QCOMPARE(t183.fld_phone.m_value.m_str, QStringLiteral("(306)-5550142"));

        // The organisation names a non-individual trustee; no province of residence leaves the
        // country as it stands.
        form.fld_bTrusteeIsPerson.m_value = 1;
        form.fld_trust_iprov.m_value = PROV_NONE;
        // A new form is needed: the first one already has country 1 and a province from the
        // earlier copy, which would hide whether this call left the country alone.
        TaxData_T183Trust other;
        form.updateT183Trust(&other);
        QCOMPARE(other.fld_trustee_name.m_value.m_str, QStringLiteral("Not filed for an individual"));
        QCOMPARE(other.fld_trust_prov.m_value, 0);
        QCOMPARE(other.fld_trust_country.m_value, 0);
        QCOMPARE(form.updateT183Trust(nullptr), 0);
    }

    void rollForward_data()
    {
        QTest::addColumn<bool>("copyAll");
        QTest::addColumn<int>("firstYear");
        QTest::newRow("new year") << false << 1;
        QTest::newRow("copy all of old data") << true << 0;
    }
    void rollForward()
    {
        QFETCH(bool, copyAll);
        QFETCH(int, firstYear);
        TaxData_T3M form;
        fillFullReturn(form);
        // fillFullReturn leaves 1, which is also the answer expected after a new year. Starting
        // from 0 makes the change visible, and shows in the other row that the answer is kept.
        form.fld_isFirstYear.m_value = 0;
        // An accepted filing is put in place so that its removal can be seen. Copying all of the
        // old data does not keep it either.
        form.setCIFStatus(1, CString("2025-04-01 10:00:00"), CString("CONF123"));
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = copyAll ? 1 : 0;
        form.ChangeToNewYearData(param);
        QCOMPARE(form.fld_isFirstYear.m_value, firstYear);
        QCOMPARE(form.fld_ws_FileStatus.m_value, 0);
        QVERIFY(form.fld_ws_ConfirmCode.m_value.IsEmpty());
        // Income and wind-up date stay in both rows. Among the fields checked here, only the
        // first-year answer depends on bCopyAllOldData.
        QCOMPARE(form.fld_295.m_value, 1000.0);
        QCOMPARE(form.fld_FinalDate.m_value, QDate(2025, 11, 30));
    }
};

QTEST_MAIN(TestT3M)
#include "tst_t3m.moc"
