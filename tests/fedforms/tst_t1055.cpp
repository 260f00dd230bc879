/*
 * Checks form T1055 from its fields through the calculation to what is filed. Filing has two
 * outputs: the numbered lines of WriteFreeData and the JSON of WriteJsonFile, which carries such
 * lines in its returnLines array; two helpers turn each output into text so that a test can
 * compare it in one step. The calculation tests enter rows, run Calculate() and read the totals.
 * The filing and validation tests set result fields directly and do not calculate, so the amounts
 * in them need not agree with one another.
 */
#include "t1055/TaxData_T1055.h"

#include "../support/FormChecks.h"

#include "NetfileLineMap.h"

#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

constexpr size_t kTrustFields = 5;

// The dump is compact and keeps the order in which the keys were written, so comparing the text
// also fixes that order.
QString submissionText(TaxData_T1055 &form)
{
    ojson submission;
    form.WriteJsonFile(1, submission);
    return QString::fromStdString(submission.dump());
}

// The parameter struct is new for each call, so lines of an earlier call cannot carry over;
// electionLine relies on this when it reuses one form. The text holds code=value pairs separated
// by blanks and is empty when nothing is filed.
QString freeDataLines(TaxData_T1055 &form)
{
    NetfileGenObjParamStruct param;
    form.WriteFreeData(1, &param);
    return netfileLinesText(param.lines);
}

} // namespace

class TestT1055 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheForm()
    {
        TaxData_T1055 form;
        QCOMPARE(form.getFormID(), FORM_T1055);
        QCOMPARE(form.m_vecFields.size(), size_t(215));
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("t1055_fields.txt"));
        // A new form is not all zeros: the rate starts at 50, and both choice fields start at -1,
        // because 0 is already a real choice in each of them.
        QCOMPARE(form.fld_InclRate.m_value, 50.0);
        QCOMPARE(form.fld_iDE.m_value, -1);
        QCOMPARE(form.fld_55800.m_value, -1);
        QVERIFY(form.shouldSkipWriteNetfile());
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_T1055>(); }

    void emptyFormCalculatesNothing()
    {
        TaxData_T1055 form;
        QCOMPARE(form.Calculate(), 0);
        // Goes through the registered fields, so a float field added to the form later is covered
        // without a change here. The rate is left out because it starts at 50.
        for (CField *field : form.m_vecFields) {
            // The type has to be tested before the static_cast, which is valid only if the field
            // really is a CFloatField.
            if (field->getFieldType() == FIELD_TYPE_FLOAT && field != &form.fld_InclRate)
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
        }
    }

    void propertyTablesAndListedPersonalProperty()
    {
        TaxData_T1055 form;
        // Rows 1 and 4 give -500 and 2000, so the table's proceeds are 4000 and its gain is 1500.
        // A loss in one row reduces the gain of another.
        form.fld_bizSharesDisp_1.m_value = 1000.0;
        form.fld_bizSharesAcb_1.m_value = 1500.0;
        form.fld_bizSharesDisp_4.m_value = 3000.0;
        form.fld_bizSharesAcb_4.m_value = 1000.0;
        form.fld_personalPropSharesDisp_2.m_value = 700.0;
        form.fld_personalPropSharesAcb_2.m_value = 200.0;
        form.fld_LPPSharesDisp.m_value = 1800.0;
        form.fld_LPPSharesAcb.m_value = 1000.0;
        // The losses of 1000 exceed the gain of 1800 - 1000 = 800, so 0 is left and the other 200
        // do not reach the total: 1500 + 500 + 0 = 2000.
        form.fld_55080.m_value = 1000.0;
        form.Calculate();
        QCOMPARE(form.fld_bizSharesGain_1.m_value, -500.0);
        QCOMPARE(form.fld_55011.m_value, 4000.0);
        QCOMPARE(form.fld_55012.m_value, 1500.0);
        QCOMPARE(form.fld_55062.m_value, 500.0);
        QCOMPARE(form.fld_55071.m_value, 1800.0);
        QCOMPARE(form.fld_55072.m_value, 800.0);
        // The listed-personal-property losses take all of its gain, never more.
        QCOMPARE(form.fld_after55080.m_value, 0.0);
        QCOMPARE(form.fld_allNetGainLoss.m_value, 2000.0);
        QCOMPARE(form.fld_Line10.m_value, 2000.0);
        // Only the first period is entered; the second is the remainder, 2000 - 1200 = 800. The
        // calculation can be run again on the same form without adding the rows twice.
        form.fld_allNetGainLoss_prd1.m_value = 1200.0;
        form.Calculate();
        QCOMPARE(form.fld_allNetGainLoss_prd2.m_value, 800.0);
    }

    // Line 10 at the rate: lines 11, 12, 14 and 22, and line 23 against line 21.
    void inclusionRate_data()
    {
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("line21");
        QTest::addColumn<double>("line11");
        QTest::addColumn<double>("line12");
        QTest::addColumn<double>("line22");
        QTest::addColumn<double>("line23");
        // Half of 10001.01 is 5000.505, which has to go up to 5000.51.
        QTest::newRow("rounds up at half a cent") << 10001.01 << 50.0 << 0.0 << 5000.51 << 5000.51 << 0.0 << 0.0;
        QTest::newRow("loss, line 21 above") << -4000.0 << 50.0 << 3000.0 << -2000.0 << 0.0 << 2000.0 << 1000.0;
        QTest::newRow("loss, line 21 below") << -4000.0 << 50.0 << 1500.0 << -2000.0 << 0.0 << 2000.0 << 0.0;
        QTest::newRow("gain") << 4000.0 << 50.0 << 700.0 << 2000.0 << 2000.0 << 0.0 << 700.0;
        QTest::newRow("rate 0") << 4000.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void inclusionRate()
    {
        QFETCH(double, line10);
        QFETCH(double, rate);
        QFETCH(double, line21);
        TaxData_T1055 form;
        // Line 10 from one row of line 3.
        form.fld_mutualSharesDisp_1.m_value = line10 > 0 ? line10 : 0.0;
        form.fld_mutualSharesAcb_1.m_value = line10 > 0 ? 0.0 : -line10;
        form.fld_InclRate.m_value = rate;
        form.fld_taxableCC.m_value = line21;
        form.Calculate();
        QCOMPARE(form.fld_allNetGainLoss.m_value, line10);
        // QTEST compares with the named column of the current row, which is why the expected lines
        // are not fetched above.
        QTEST(form.fld_55250.m_value, "line11");
        QTEST(form.fld_deemedTCC.m_value, "line12");
        QTEST(form.fld_deemedAllowableLosses.m_value, "line22");
        QTEST(form.fld_55530.m_value, "line23");
        QTEST(form.fld_55320.m_value, "line12");
    }

    void incomeFromDeemedDispositions()
    {
        TaxData_T1055 form;
        form.fld_realEstateSharesDisp_1.m_value = 10000.0;
        form.fld_55310.m_value = 1000.0;
        form.fld_depreciableCC_1.m_value = 400.0;
        form.fld_undepreciatedCC_1.m_value = 300.0;
        // In this row the second amount is the larger one: 100 - 300 gives a recapture of 0, not
        // -200.
        form.fld_depreciableCC_2.m_value = 100.0;
        form.fld_undepreciatedCC_2.m_value = 300.0;
        // 50 less 80 would be negative, so fld_netCanForeignProp is expected to be 0.
        form.fld_55340.m_value = 50.0;
        form.fld_55350.m_value = 80.0;
        form.fld_55370.m_value = 25.0;
        form.fld_totalTaxPayable.m_value = 100.0;
        form.fld_55830.m_value = 350.5;
        form.Calculate();
        QCOMPARE(form.fld_55320.m_value, 4000.0);
        QCOMPARE(form.fld_recaptureAmt_1.m_value, 100.0);
        QCOMPARE(form.fld_recaptureAmt_2.m_value, 0.0);
        QCOMPARE(form.fld_55331.m_value, 500.0);
        QCOMPARE(form.fld_55332.m_value, 600.0);
        // Adds up the recaptures of the rows, 100 + 0. The difference of the two totals above, 500
        // - 600, would give -100 instead.
        QCOMPARE(form.fld_55333.m_value, 100.0);
        QCOMPARE(form.fld_netCanForeignProp.m_value, 0.0);
        // The sum of 4000, the recapture of 100, the net foreign amount of 0 and the 25 of
        // fld_55370.
        QCOMPARE(form.fld_55420.m_value, 4125.0);
        // This balance may go below zero: 100 - 350.5.
        QCOMPARE(form.fld_55840.m_value, -250.5);
    }

    void validateTheRate_data()
    {
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("messages");
        QTest::newRow("rate 0") << 4000.0 << 0.0 << 1;
        QTest::newRow("two thirds") << 4000.0 << 66.6667 << 1;
        QTest::newRow("rate 50") << 4000.0 << 50.0 << 0;
        QTest::newRow("no line 10") << 0.0 << 0.0 << 0;
    }
    void validateTheRate()
    {
        QFETCH(double, line10);
        QFETCH(double, rate);
        QFETCH(int, messages);
        TaxData_T1055 form;
        form.fld_allNetGainLoss.m_value = line10;
        form.fld_InclRate.m_value = rate;
        std::list<CString> list;
        // The return value and the length of the list have to agree. front() is undefined on an
        // empty list, hence the condition further down.
        QCOMPARE(form.Validate(0, list), messages);
        QCOMPARE(int(list.size()), messages);
        if (messages)
            QCOMPARE(list.front().m_str, QString("The inclusion rate on line 11 of form T1055 must be 50% for 2025."));
    }

    void filingLines_data()
    {
        // Two formats are in play. 55012 and 55420 are filed in whole dollars with halves away
        // from zero: -0.50 gives -1 and 1234.5 gives 1235. 55840 is filed with two decimals, even
        // for a whole amount: 1500 gives 1500.00. An amount that rounds to zero in its own format
        // is not filed: 0.40 dollars for 55012, 0.004 for 55820. The last two fields have no line
        // at all.
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("55012 loss") << "fld_55012" << -500.40 << "55012=-500";
        QTest::newRow("55012 rounds to nothing") << "fld_55012" << 0.40 << "";
        QTest::newRow("55012 half") << "fld_55012" << -0.50 << "55012=-1";
        QTest::newRow("55012 tolerance") << "fld_55012" << 0.009 << "";
        QTest::newRow("55420") << "fld_55420" << 1234.5 << "55420=1235";
        QTest::newRow("55840 cents") << "fld_55840" << -1500.25 << "55840=-1500.25";
        QTest::newRow("55840 whole") << "fld_55840" << 1500.0 << "55840=1500.00";
        QTest::newRow("55840 half a cent") << "fld_55840" << 0.0095 << "55840=0.01";
        QTest::newRow("55820 under a cent") << "fld_55820" << 0.004 << "";
        QTest::newRow("rate not filed") << "fld_InclRate" << 0.0 << "";
        QTest::newRow("line 10 not filed") << "fld_allNetGainLoss" << 100.0 << "";
    }
    void filingLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        TaxData_T1055 form;
        // The field is looked up by the name in the row. The cast gives null when the field is not
        // a float field, and the check stops the test before the pointer is used.
        auto *line = dynamic_cast<CFloatField *>(formField(form, field.toStdString()));
        QVERIFY(line);
        line->m_value = amount;
        QTEST(freeDataLines(form), "lines");
        // Never among the return's own lines.
        QCOMPARE(formNetfileLines(form), QString());
    }

    void electionLine()
    {
        TaxData_T1055 form;
        // The choice is filed one higher than it is stored: 0 as 1 and 1 as 2. Values outside
        // these two, such as 2 or -1, file no line.
        const QVector<QPair<int, QString>> cases{{0, "55800=1"}, {1, "55800=2"}, {2, ""}, {-1, ""}};
        for (auto const &election : cases) {
            form.fld_55800.m_value = election.first;
            QCOMPARE(freeDataLines(form), election.second);
        }
        form.fld_55800.m_value = 0;
        form.fld_55840.m_value = 1.0;
        form.fld_55011.m_value = 1.0;
        form.fld_55530.m_value = 1.0;
        // The lines come out in the order of their codes, not in the order in which the fields
        // were set above.
        QCOMPARE(freeDataLines(form), QString("55011=1 55530=1 55800=1 55840=1.00"));
    }

    void submission_data()
    {
        QTest::addColumn<QString>("firstAB");
        QTest::addColumn<QString>("firstCF");
        QTest::addColumn<int>("transferred");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("json");
        // Without a usable first name the whole settlor group is missing, although last names and
        // addresses are filled in. The indicator and the array of lines are still filed.
        QTest::newRow("empty") << "" << "" << -1 << QDate()
                               << R"({"propertyTransferredIndicator":false,"returnLines":[]})";
        // A first name of blanks counts as empty, so the C/F group is taken, with its own number
        // and date. Choice 1 is filed as false, like -1; only 0 means transferred.
        QTest::newRow("blank A/B, C/F filled")
            << "   " << "Ann" << 1 << QDate()
            << R"({"deceasedSettlorName":{"firstName":"Ann","lastName":"Lee"},"settlorAddress":"2 Elm St","settlorSocialInsuranceNumber":"046454286","deceasedSettlorDateOfDeath":"2025-03-04","propertyTransferredIndicator":false,"returnLines":[]})";
        // The groups are not mixed: the number and date of A/B are unset and are filed as an empty
        // string and 0000-00-00, not filled in from C/F.
        QTest::newRow("both, A/B wins")
            << "Bob" << "Ann" << -1 << QDate()
            << R"({"deceasedSettlorName":{"firstName":"Bob","lastName":"Roy"},"settlorAddress":"1 Oak St","settlorSocialInsuranceNumber":"","deceasedSettlorDateOfDeath":"0000-00-00","propertyTransferredIndicator":false,"returnLines":[]})";
        // The date key is written only together with a true indicator. An unset date and the blank
        // date are both filed as 0000-00-00.
        QTest::newRow("transferred without a date") << "" << "" << 0 << QDate()
            << R"({"propertyTransferredIndicator":true,"ceasedToBeResidentDate":"0000-00-00","returnLines":[]})";
        QTest::newRow("transferred on the blank date") << "" << "" << 0 << CDateField::BlankDate()
            << R"({"propertyTransferredIndicator":true,"ceasedToBeResidentDate":"0000-00-00","returnLines":[]})";
        QTest::newRow("transferred") << "" << "" << 0 << QDate(2025, 8, 1)
            << R"({"propertyTransferredIndicator":true,"ceasedToBeResidentDate":"2025-08-01","returnLines":[]})";
    }
    void submission()
    {
        QFETCH(QString, firstAB);
        QFETCH(QString, firstCF);
        QFETCH(int, transferred);
        QFETCH(QDate, date);
        TaxData_T1055 form;
        form.fld_FirstName_A_B.m_value = firstAB;
        // Last names and addresses are filled in for every row, so it is the first name alone that
        // decides which group is filed.
        form.fld_LastName_A_B.m_value = "Roy";
        form.fld_Addr_A_B.m_value = "1 Oak St";
        form.fld_FirstName_C_F.m_value = firstCF;
        form.fld_LastName_C_F.m_value = "Lee";
        form.fld_Addr_C_F.m_value = "2 Elm St";
        form.fld_sin_C_F.m_value = "046454286";
        form.fld_dd_C_F.m_value = QDate(2025, 3, 4);
        form.fld_iDE.m_value = transferred;
        form.fld_dd_D_E.m_value = date;
        QTEST(submissionText(form), "json");
    }

    void submissionCarriesTheLines()
    {
        TaxData_T1055 form;
        // One line of each format: 55022 in whole dollars, 55820 with cents, both filed as
        // strings.
        form.fld_55022.m_value = 300.0;
        form.fld_55820.m_value = 1200.0;
        QCOMPARE(submissionText(form),
                 QString(R"({"propertyTransferredIndicator":false,"returnLines":[{"fieldCode":"55022","fieldValue":"300"},{"fieldCode":"55820","fieldValue":"1200.00"}]})"));
    }

    // A new year keeps the rate only when the form is kept: every form kept, or amounts copied.
    void rollForwardKeepsTheRate()
    {
        TaxData_T1055 form;
        QVERIFY(!form.ShouldBeImported(3, PROV_NONE));
        form.fld_55420.m_value = 100.0;
        // The empty braces value-initialise the struct, so no option is switched on by leftover
        // memory.
        STRUCT_IMPORT_LASTYEAR_PARAM param{};
        form.ChangeToNewYearData(param);
        QCOMPARE(form.fld_InclRate.m_value, 50.0);
        // The amount must not reach the new year, while the rate checked above is still 50.
        QCOMPARE(form.fld_55420.m_value, 0.0);
    }
};

QTEST_MAIN(TestT1055)
#include "tst_t1055.moc"
