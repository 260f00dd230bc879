// The business statement's data: its lines, worksheets, stored body, extra CCA rows, roll-forward,
// validation, extra-page flag, filing lines and submission.
#include "../support/FormChecks.h"

#include "t2125/TaxData_T2125_New.h"

#include "FormBodyXml.h"
#include "NetfileLineMap.h"

#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

// The bar between messages lets one string comparison check their number, order and wording; an
// empty list gives an empty string.
QString messagesText(std::list<CString> const &messages)
{
    QStringList texts;
    for (CString const &message : messages)
        texts << message.m_str;
    return texts.join('|');
}

QString linesOf(TaxData_T2125_New &statement)
{
    NetfileGenObjParamStruct param;
    statement.WriteFreeData(1, &param);
    return netfileLinesText(param.lines);
}

// Gives every stored field a value of its own; the retired fields stay 0 (they are not stored)
// and the extra-row count stays within what a file may hold.
void fillStoredFields(TaxData_T2125_New &statement)
{
    fillEveryField(statement);
    for (CField *field : statement.m_vecFields) {
        // The cast holds only while each field that is not stored is a CFloatField; a retired
        // field of another class would make it undefined behaviour.
        if (!field->canFieldSavedInXML())
            static_cast<CFloatField *>(field)->m_value = 0;
    }
    // Three rows go with flag 1, the pair a reader arrives at by itself (see extraCCARows), so the
    // statement read back can equal the original and give the same bytes.
    statement.m_areaA.fld_extra_cca_count.m_value = 3;
    statement.m_areaA.fld_extra_cca.m_value = 1;
}

} // namespace

// Each test builds its own statements, so only the class-wide settings made in initTestCase are
// shared. The body tests write one statement and read it into a newly made second one, so whatever
// that one holds beyond its defaults came through the stored body. QTEST compares a result with
// the data column it names.
class TestT2125 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CStringField::setLargeSizeSerializeOption(65942, 512);
        CFloatField::p_for_corvel = false;
    }

    void newStatement()
    {
        TaxData_T2125_New statement;
        QCOMPARE(int(statement.getFormID()), int(FORM_T2125));
        compareFieldsWithTable(statement, 0, QStringLiteral("t2125_fields.txt"));
        QCOMPARE(statement.fld_IsBusiOrProf.m_value, -1);
        QVERIFY(!statement.IsShared());
        QVERIFY(statement.ShouldBeImported(3, PROV_NONE));
        QVERIFY(statement.extraCCARows().empty());

        // The two worksheets follow the statement's fields in the body, business first.
        QCOMPARE(statement.m_listSubRecords.size(), std::size_t(2));
        // Pointers are compared, not contents: the list must refer to this statement's own
        // worksheets, or the wrong amounts would be stored.
        QCOMPARE(statement.m_listSubRecords.front(), static_cast<CWSBaseData *>(&statement.fld_ws_busi_sales));
        QCOMPARE(statement.m_listSubRecords.back(), static_cast<CWSBaseData *>(&statement.fld_ws_prof_fee));
        QCOMPARE(QString::fromStdString(statement.fld_ws_prof_fee.m_namePrefix), QStringLiteral("fld_ws_prof_fee"));
        QVERIFY(!statement.fld_ws_busi_sales.fld_ws_5507.m_nonNegative);
        QVERIFY(statement.fld_ws_busi_sales.fld_ws_a.m_nonNegative);

        // Without a business name the form's title is shown. The string is reused, so the second
        // call must replace its text, not add to it.
        CString name;
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T2125 - Business Activity"));
        statement.fld_businessname.m_value = "Alder Bakery";
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Alder Bakery"));
    }

    void shared_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("shared");
        // The rows 99.99 and 99.995 fix the tolerance: the first is still shared, while half a
        // hundredth short of 100 already counts as full ownership.
        QTest::newRow("99.99") << 99.99 << true;
        QTest::newRow("50") << 50.0 << true;
        QTest::newRow("99.995") << 99.995 << false;
        QTest::newRow("100") << 100.0 << false;
    }
    void shared()
    {
        QFETCH(double, percent);
        TaxData_T2125_New statement;
        statement.fld_percentowner.m_value = percent;
        QTEST(statement.IsShared(), "shared");
    }

    void worksheetsTravelUnderTheirNames()
    {
        // A worksheet field is stored under the worksheet's prefix, an underscore and its own
        // name, which keeps the two fields called fld_ws_a apart.
        TaxData_T2125_New statement;
        statement.fld_ws_busi_sales.fld_ws_a.m_value = 1234.5;
        statement.fld_ws_busi_sales.fld_ws_5507.m_value = -40;
        const QByteArray text = buildFormBodyText(statement.m_vecFields, statement.m_listSubRecords);
        QVERIFY(text.contains("<f n=\"fld_ws_busi_sales_fld_ws_a\">1234.50</f>"));
        QVERIFY(text.contains("<f n=\"fld_ws_busi_sales_fld_ws_5507\">-40.00</f>"));
        QVERIFY(text.contains("<f n=\"fld_ws_prof_fee_fld_ws_a\">0.00</f>"));

        TaxData_T2125_New read;
        QCOMPARE(readFormBody(read, writeFormBody(statement)), QDataStream::Ok);
        QCOMPARE(read.fld_ws_busi_sales.fld_ws_a.m_value, 1234.5);
        QCOMPARE(read.fld_ws_busi_sales.fld_ws_5507.m_value, -40.0);
        QCOMPARE(read.fld_ws_prof_fee.fld_ws_a.m_value, 0.0);
    }

    // Every stored line and both worksheets come back; a copy holds the worksheets too, and a
    // worksheet amount alone makes two statements differ.
    void bodyRoundTripAndCopy()
    {
        TaxData_T2125_New original;
        fillStoredFields(original);
        original.fld_ws_prof_fee.fld_ws_6765.m_value = 77.5;
        const QByteArray stored = writeFormBody(original);
        TaxData_T2125_New read;
        QCOMPARE(readFormBody(read, stored), QDataStream::Ok);
        QVERIFY(!(read != original));
        // Comparing field by field does not lean on operator!=, which could skip a field and still
        // report the statements as equal.
        for (std::size_t i = 0; i < original.m_vecFields.size(); ++i)
            QCOMPARE(fieldValueText(read.m_vecFields[i]), fieldValueText(original.m_vecFields[i]));
        QCOMPARE(read.fld_ws_prof_fee.fld_ws_6765.m_value, 77.5);
        QCOMPARE(writeFormBody(read), stored);

        TaxData_T2125_New copy;
        // Assigning through the base class tests what code that knows only a CTaxData_Form gets:
        // the worksheets must come along that way too.
        static_cast<CTaxData_Form &>(copy) = original;
        QCOMPARE(copy.fld_ws_prof_fee.fld_ws_6765.m_value, 77.5);
        QVERIFY(!(copy != original));
        // Only a worksheet amount changes, so operator!= has to look into the sub-records and not
        // just at the statement's own fields.
        copy.fld_ws_busi_sales.fld_ws_5345.m_value += 1;
        QVERIFY(copy != original);
    }

    void retiredLinesAreNotStored()
    {
        TaxData_T2125_New statement;
        statement.fld_prof_wip1_notused.m_value = 12;
        statement.fld_busi_return_notused.m_value = 13;
        TaxData_T2125_New read;
        QCOMPARE(readFormBody(read, writeFormBody(statement)), QDataStream::Ok);
        QCOMPARE(read.fld_prof_wip1_notused.m_value, 0.0);
        QCOMPARE(read.fld_busi_return_notused.m_value, 0.0);
    }

    // Only the count of the extra rows travels; the reader builds that many default rows, and no
    // row at all for a count that no statement can hold.
    void extraCCARows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("flag");
        QTest::newRow("3") << 3 << 3 << 1;
        QTest::newRow("100") << 100 << 100 << 1;
        QTest::newRow("0") << 0 << 0 << 0;
        // A negative count and one far too large both end as no rows with the flag at 0, and
        // reading still reports Ok, so a bad count does not cost the whole statement.
        QTest::newRow("-1") << -1 << 0 << 0;
        QTest::newRow("5000, a damaged file") << 5000 << 0 << 0;
    }
    void extraCCARows()
    {
        QFETCH(int, count);
        TaxData_T2125_New statement;
        statement.m_areaA.fld_extra_cca_count.m_value = count;
        const QByteArray stored = writeFormBody(statement);
        TaxData_T2125_New read;
        QCOMPARE(readFormBody(read, stored), QDataStream::Ok);
        QTEST(int(read.extraCCARows().size()), "rows");
        QTEST(read.m_areaA.fld_extra_cca.m_value, "flag");
        // The written statement is held to the same number although the test set only its count: 3
        // gives three rows there, and 5000 gives none.
        QTEST(int(statement.extraCCARows().size()), "rows");

        // The second call finds the rows already released and must do no harm. Freeing also sets
        // the count to 0, so a later write does not announce rows that are gone.
        read.FreeExtraCCA();
        read.FreeExtraCCA();
        QVERIFY(read.extraCCARows().empty());
        QCOMPARE(read.m_areaA.fld_extra_cca_count.m_value, 0);
    }

    void rollForward()
    {
        TaxData_T2125_New statement;
        statement.fld_beginperiod.m_value = QDate(2024, 3, 1);
        statement.fld_endperiod.m_value = QDate(2025, 2, 28);
        statement.fld_ws_busi_sales.fld_ws_a.m_value = 5000;
        statement.fld_busi_sales.m_value = 5000;
        statement.fld_exp_8521.m_value = 300;
        statement.fld_coowner_name_1.m_value = "Pat";
        // The reference is read again after the roll-forward, so the row has to stay where it is
        // in memory; replacing the row object would leave it dangling.
        CcaClassRow &row = statement.m_areaA.row(3);
        row.fld_a_1.m_value = 8;
        row.fld_a_Add.m_value = 400;
        row.fld_a_End.m_value = 700;
        statement.m_areaB.row(1).amount.m_value = 400;
        statement.m_areaB.total.m_value = 400;
        statement.fld_9923.m_value = 90;
        statement.fld_usehome_13.m_value = 10;
        statement.fld_usehome_16.m_value = 250;

        // The copy must be taken before the statement itself is rolled forward, as the two are
        // compared. With bCopyAllOldData set, neither dates nor amounts change.
        TaxData_T2125_New kept;
        static_cast<CTaxData_Form &>(kept) = statement;
        STRUCT_IMPORT_LASTYEAR_PARAM copyAll;
        copyAll.bCopyAllOldData = 1;
        kept.ChangeToNewYearData(copyAll);
        QVERIFY(!(kept != statement));

        statement.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QCOMPARE(statement.fld_beginperiod.m_value, QDate(2025, 3, 1));
        QCOMPARE(statement.fld_endperiod.m_value, QDate(2026, 2, 28));
        // The closing 700 becomes the opening amount. The addition of 400 is cleared, or it would
        // enter the new year's calculation once more; the class number stays.
        QCOMPARE(row.fld_a_UCC1.m_value, 700.0);
        QCOMPARE(row.fld_a_Add.m_value, 0.0);
        QCOMPARE(row.fld_a_1.m_value, 8.0);
        QCOMPARE(statement.m_areaB.row(1).amount.m_value, 0.0);
        QCOMPARE(statement.m_areaB.total.m_value, 0.0);
        QCOMPARE(statement.fld_9923.m_value, 0.0);
        // The carried 250 replaces the old 10 and is not added to it, which would give 260.
        QCOMPARE(statement.fld_usehome_13.m_value, 250.0);
        // Last year's income, expenses, partners and worksheets stay.
        QCOMPARE(statement.fld_ws_busi_sales.fld_ws_a.m_value, 5000.0);
        QCOMPARE(statement.fld_busi_sales.m_value, 5000.0);
        QCOMPARE(statement.fld_exp_8521.m_value, 300.0);
        QCOMPARE(statement.fld_coowner_name_1.m_value.m_str, QStringLiteral("Pat"));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("immediateExpensing");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("messages");
        QTest::newRow("built-in code") << "541310" << 0.0 << 0 << "";
        QTest::newRow("five characters") << "12345" << 0.0 << 1 << "Industry code (12345) is invalid";
        QTest::newRow("none entered") << "" << 0.0 << 1 << "Industry code () is invalid";
        QTest::newRow("immediate expensing")
            << "541310" << 1000.0 << 1 << "Immediate expensing (Area A, row 2) cannot be claimed by a trust";
        // Both checks run even when the first one fails, the industry code is reported first, and
        // the result counts the messages.
        QTest::newRow("both") << "9" << 1000.0 << 2
                              << "Industry code (9) is invalid|Immediate expensing (Area A, row 2) cannot be "
                                 "claimed by a trust";
    }
    void validation()
    {
        QFETCH(QString, code);
        QFETCH(double, immediateExpensing);
        TaxData_T2125_New statement;
        statement.fld_industrycode.m_value = code;
        statement.m_areaA.row(2).fld_a_ImmExpDiep.m_value = immediateExpensing;
        // The earlier message must stay in front: Validate appends to the caller's list without
        // clearing it, and its result counts only its own messages.
        std::list<CString> messages{CString("earlier")};
        QTEST(statement.Validate(0, messages), "result");
        QCOMPARE(messages.front().m_str, QStringLiteral("earlier"));
        messages.pop_front();
        QTEST(messagesText(messages), "messages");
    }

    void extraPages_data()
    {
        QTest::addColumn<double>("classRow4");
        QTest::addColumn<double>("classRow5");
        QTest::addColumn<double>("areaBRow2");
        QTest::addColumn<double>("areaDRow3");
        QTest::addColumn<int>("flag");
        // Class row 4 and area B row 2 leave the flag at 0. Class row 5 adds 1 and area D row 3
        // adds 2, so both give 3.
        QTest::newRow("first rows only") << 8.0 << 0.0 << 1.0 << 0.0 << 0;
        QTest::newRow("class in row 5") << 0.0 << 10.0 << 0.0 << 0.0 << 1;
        QTest::newRow("area D row 3") << 0.0 << 0.0 << 0.0 << 8.0 << 2;
        QTest::newRow("both") << 0.0 << 10.0 << 0.0 << 8.0 << 3;
        QTest::newRow("class 0.005 is none") << 0.0 << 0.005 << 0.0 << 0.0 << 0;
    }
    void extraPages()
    {
        QFETCH(double, classRow4);
        QFETCH(double, classRow5);
        QFETCH(double, areaBRow2);
        QFETCH(double, areaDRow3);
        TaxData_T2125_New statement;
        // Starting from 3 makes the rows that expect less fail unless calcIfPrintExtraPages clears
        // old bits as well as setting new ones.
        statement.fld_printMoreCCA.m_value = 3;
        statement.m_areaA.row(4).fld_a_1.m_value = classRow4;
        statement.m_areaA.row(5).fld_a_1.m_value = classRow5;
        statement.m_areaB.row(2).classNumber.m_value = areaBRow2;
        statement.m_areaD.row(3).classNumber.m_value = areaDRow3;
        statement.calcIfPrintExtraPages();
        QTEST(statement.fld_printMoreCCA.m_value, "flag");
    }

    void filingLines_data()
    {
        QTest::addColumn<int>("incomeKind");
        QTest::addColumn<QString>("lines");
        QTest::newRow("none chosen") << -1 << "8299=1 8521=1235 9369=1 9923=40 9925=-3 9946=1";
        QTest::newRow("professional income")
            << int(TaxData_T2125_New::kProfessionalIncome) << "8299=1 8521=1235 9369=1 9923=40 9925=-3 9946=1";
        QTest::newRow("business income")
            << int(TaxData_T2125_New::kBusinessIncome)
            << "8299=1 8300=500 8340=21 8360=20 8521=1235 9369=1 9923=40 9925=-3 9946=1";
    }
    void filingLines()
    {
        QFETCH(int, incomeKind);
        TaxData_T2125_New statement;
        statement.fld_IsBusiOrProf.m_value = incomeKind;
        statement.fld_8300.m_value = 500;
        statement.fld_8360.m_value = 20.49;
        statement.fld_8340.m_value = 20.5;
        statement.fld_8450.m_value = 0.49;
        statement.fld_exp_8521.m_value = 1234.5;
        statement.m_areaB.total.m_value = -2.5;
        statement.fld_9923.m_value = 40;
        QTEST(linesOf(statement), "lines");
    }

    void newSubmission()
    {
        // ordered_json keeps keys in the order they were added, so comparing the text also fixes
        // their order. An empty name, business name or province is left out, while the street,
        // city, postal code, account number and industry code are written as empty strings.
        TaxData_T2125_New statement;
        ojson submission;
        statement.WriteJsonFile(1, submission);
        QCOMPARE(QString::fromStdString(submission.dump()),
                 QStringLiteral(
                     R"({"businessAddress":{"streetAddress":"","city":"","postalCode":""},"businessAccountNumber":"",)"
                     R"("fiscalPeriodStart":"2025-01-01","fiscalPeriodEnd":"2025-12-31",)"
                     R"("finalBusinessYearIndicator":false,"mainProductOrService":"","naicsCode":"",)"
                     R"("accountingMethodType":"ACCRUAL","partnershipPercent":100,"returnLines":[)"
                     R"({"fieldCode":"8299","fieldValue":"1"},{"fieldCode":"9369","fieldValue":"1"},)"
                     R"({"fieldCode":"9946","fieldValue":"1"}]})"));
    }

    void filledSubmission()
    {
        TaxData_T2125_New statement;
        statement.fld_name.m_value = " Maple Family Trust ";
        statement.fld_businessname.m_value = "Alder Bakery";
        statement.fld_businessaddr.m_value = "12 Main St";
        statement.fld_town.m_value = "Ottawa";
        statement.fld_iProv.m_value = PROV_ON;
        // Spaces around and inside the postal code are dropped and its letters become capitals,
        // giving K1A0B1.
        statement.fld_postcode.m_value = " k1a 0b1 ";
        statement.fld_GSTNumber.m_value = "123456789RT0001";
        statement.fld_bLastYear.m_value = 1;
        statement.fld_mainprod.m_value = QStringLiteral("Bread and pâtisserie");
        statement.fld_industrycode.m_value = "311811";
        // The percentage is cut to a whole number, 33.9 to 33, not rounded as the filing amounts
        // are.
        statement.fld_percentowner.m_value = 33.9;
        statement.fld_9946.m_value = -1.2;
        ojson submission;
        statement.WriteJsonFile(1, submission);
        QCOMPARE(QString::fromStdString(submission.dump()),
                 QStringLiteral(
                     R"({"fullName":"Maple Family Trust","businessName":"Alder Bakery",)"
                     R"("businessAddress":{"streetAddress":"12 Main St","city":"Ottawa","province":"ON",)"
                     R"("postalCode":"K1A0B1"},"businessAccountNumber":"123456789RT0001",)"
                     R"("fiscalPeriodStart":"2025-01-01","fiscalPeriodEnd":"2025-12-31",)"
                     R"("finalBusinessYearIndicator":true,"mainProductOrService":"Bread and pâtisserie",)"
                     R"("naicsCode":"311811","accountingMethodType":"ACCRUAL","partnershipPercent":33,)"
                     R"("returnLines":[{"fieldCode":"8299","fieldValue":"1"},{"fieldCode":"9369","fieldValue":"1"},)"
                     R"({"fieldCode":"9946","fieldValue":"-1"}]})"));
    }
};

// The test class is defined in a source file, so the moc output has to be included after it for
// the meta-object code to be compiled.
QTEST_MAIN(TestT2125)
#include "tst_t2125.moc"
