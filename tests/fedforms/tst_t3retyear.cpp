/*
 * Checks how a T3 return moves into the next tax year and how it fills Form T183. The roll-forward
 * tests build two returns from one helper, edit the expected fields of the second by hand, run
 * ChangeToNewYearData on the first and compare the field lists as text, so a change nobody asked
 * for fails as surely as a missing one. Table-driven tests cover the edge cases of the last
 * return's year and the tax year dates. The T183 tests set decoy values in the trustee block that
 * must not be used, then read the T183 fields after updateT183Trust.
 */
#include "t3ret/TaxData_T3Ret.h"

#include "t183/TaxData_T183Trust.h"

#include <QTest>

namespace {

// Turns the form into "name=value" strings in the order of m_vecFields. Comparing two such lists
// makes a failure name the field that differs. A field that is not in m_vecFields is not compared.
QStringList fieldTexts(CTaxData_Form &form)
{
    QStringList texts;
    for (CField *field : form.m_vecFields) {
        CString text;
        field->toString(text);
        texts << QString::fromStdString(field->m_name) + QLatin1Char('=') + text.m_str;
    }
    return texts;
}

// The common starting point for the roll-forward tests. Callers that need other dates must set
// them after this call, because it sets calendar 2024 itself.
void lastYearsReturn(TaxData_T3Ret &form)
{
    form.setBasicInfo(CString("Smith Trust"), PROV_ON);
    form.setTrustNumber(CString("T12345678"));
    form.setTaxYearStartEnd(QDate(2024, 1, 1), QDate(2024, 12, 31));
    // 0 is the "yes" answer: this was the first year, so the roll-forward has to turn it into 1.
    form.fld_first_year.m_value = 0;
    form.fld_year_last.m_value = "2023";
    form.fld_pension_inc.m_value = 1500.25;
    form.fld_net_inc.m_value = -12;
    form.fld_cert_date.m_value = QDate(2025, 3, 1);
    form.fld_q_public.m_value = 1;
    form.fld_ws_bSetStatus.m_value = 1;
    // Gives the return a filing status and confirmation, so that the tests can see them cleared.
    form.setCIFStatus(1, CString("t"), CString("CONF-2024"));
}

} // namespace

class TestT3RetYear : public QObject
{
    Q_OBJECT

private slots:
    void rollForwardIntoTheNextYear()
    {
        TaxData_T3Ret form;
        lastYearsReturn(form);
        // Starts from the same data, so whatever is not overridden below, such as the pension
        // income of 1500.25 or the net income of -12, has to carry over unchanged.
        TaxData_T3Ret expected;
        lastYearsReturn(expected);
        expected.fld_start_date.m_value = QDate(2025, 1, 1);
        expected.fld_end_date.m_value = QDate(2025, 12, 31);
        expected.fld_first_year.m_value = 1;
        expected.fld_year_last.m_value = "2024";
        expected.fld_ws_FileStatus.m_value = 0;
        expected.fld_ws_ConfirmCode.m_value.Empty();
        expected.fld_ws_FileDate.m_value.Empty();

        form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QCOMPARE(fieldTexts(form), fieldTexts(expected));
    }

    // Qt Test pairs this with yearOfLastReturn by name and runs that slot once per row; rename
    // both together or QFETCH finds no data.
    void yearOfLastReturn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("rolled");
        QTest::newRow("empty") << "" << "2024";
        QTest::newRow("two digits") << "99" << "2024";
        QTest::newRow("not a number") << "abcd" << "2024";
        // Blanks around the year do not stop it from being read: 2022 + 1 gives "2023", stored
        // without padding.
        QTest::newRow("padded") << " 2022 " << "2023";
        // The two rows mark the boundary: 2001 is taken as a year and becomes 2002, while 2000 is
        // treated like unusable text and gives 2024.
        QTest::newRow("2001") << "2001" << "2002";
        QTest::newRow("2000") << "2000" << "2024";
    }

    void yearOfLastReturn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, rolled);
        TaxData_T3Ret form;
        form.fld_year_last.m_value = stored;
        form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QCOMPARE(form.fld_year_last.m_value.m_str, rolled);
    }

    void yearEndingOnLeapDay()
    {
        TaxData_T3Ret form;
        // 29 February has no counterpart in 2025, so the end falls back to 28 February. The start
        // moves from 1 March 2023 to 1 March 2024, the day after the old year ended.
        form.setTaxYearStartEnd(QDate(2023, 3, 1), QDate(2024, 2, 29));
        form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QCOMPARE(form.fld_start_date.m_value, QDate(2024, 3, 1));
        QCOMPARE(form.fld_end_date.m_value, QDate(2025, 2, 28));
    }

    // Blank dates stay blank, whether null or the date widgets' minimum date that a cleared edit
    // stores; "Don't change tax year start/end" keeps both dates as they were.
    void taxYearDates_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("keepTaxYear");
        QTest::addColumn<QDate>("newStart");
        QTest::addColumn<QDate>("newEnd");
        // Not the same value as a null QDate(). The rows that roll the dates expect either kind to
        // come out as null.
        const QDate blank = CDateField::BlankDate();
        // The end date decides: without it the start is cleared too, although it was filled in.
        // With only the start missing, the end still moves on, as in the "blank start" row.
        QTest::newRow("blank end") << QDate(2024, 1, 1) << blank << false << QDate() << QDate();
        QTest::newRow("null end") << QDate(2024, 1, 1) << QDate() << false << QDate() << QDate();
        QTest::newRow("both blank") << blank << blank << false << QDate() << QDate();
        QTest::newRow("blank start") << blank << QDate(2024, 12, 31) << false << QDate() << QDate(2025, 12, 31);
        QTest::newRow("kept") << QDate(2024, 7, 1) << QDate(2025, 6, 30) << true << QDate(2024, 7, 1)
                              << QDate(2025, 6, 30);
        // When the tax year is kept, the blank date stays exactly as stored and is not turned into
        // a null date.
        QTest::newRow("blank kept") << blank << blank << true << blank << blank;
    }

    void taxYearDates()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, keepTaxYear);
        QFETCH(QDate, newStart);
        QFETCH(QDate, newEnd);
        TaxData_T3Ret form;
        lastYearsReturn(form);
        // Has to follow lastYearsReturn, which would otherwise put its own 2024 dates over those
        // of the row.
        form.setTaxYearStartEnd(start, end);
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bKeepTaxYear = keepTaxYear ? 1 : 0;
        form.ChangeToNewYearData(param);
        QCOMPARE(form.fld_start_date.m_value, newStart);
        QCOMPARE(form.fld_end_date.m_value, newEnd);
        // The rest of the roll-forward happens either way.
        QCOMPARE(form.fld_year_last.m_value.m_str, QStringLiteral("2024"));
        QCOMPARE(form.fld_first_year.m_value, 1);
    }

    // With bCopyAllOldData the dates, the first-year answer and the year of the last return stay
    // as they were. The status, confirmation code and filing date are still cleared, so the copy
    // does not look filed already.
    void importKeepingAllDataChangesOnlyTheFilingStatus()
    {
        TaxData_T3Ret form;
        lastYearsReturn(form);
        TaxData_T3Ret expected;
        lastYearsReturn(expected);
        expected.fld_ws_FileStatus.m_value = 0;
        expected.fld_ws_ConfirmCode.m_value.Empty();
        expected.fld_ws_FileDate.m_value.Empty();
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = 1;
        form.ChangeToNewYearData(param);
        QCOMPARE(fieldTexts(form), fieldTexts(expected));
    }

    void t183GetsTheIndividualTrustee()
    {
        TaxData_T3Ret form;
        form.setBasicInfo(CString("Smith Trust"), PROV_BC);
        form.setTrustNumber(CString("T12345678"));
        form.fld_first_year.m_value = 0;
        // 0 means the trustee is an individual, so the fld_indv_ block goes to the T183 and the
        // organisation name set below is a decoy.
        form.fld_bTrusteeIsPerson.m_value = 0;
        form.fld_indv_lname.m_value = "Smith";
        form.fld_indv_addr.m_value = "1 Oak St";
        form.fld_indv_city.m_value = "Victoria";
        form.fld_indv_prov.m_value = PROV_BC;
        form.fld_indv_country.m_value = 1;
        form.fld_indv_postcode.m_value = "V8W 1A1";
        form.fld_indv_phone.m_value = "(250)-5550100";
        form.fld_trustee_orgname.m_value = "not this one";
        // Third decimals make rounding visible: 400.126 must arrive as 400.13 and 500.124 as
        // 500.12, while -100.126 must arrive untouched.
        form.fld_total_inc.m_value = -100.126;
        form.fld_net_inc.m_value = 200.126;
        form.fld_taxinc.m_value = 300.126;
        form.fld_tax_pay.m_value = 400.126;
        form.fld_total_credit.m_value = 500.124;
        form.fld_RefDue.m_value = -100.006;

        TaxData_T183Trust t183;
        QCOMPARE(form.updateT183Trust(&t183), 0);
        QCOMPARE(t183.m_returnKind, FORM_T3RET);
        // The T183 holds the trust's name and number in two pairs of fields, and both pairs have
        // to be filled.
        QCOMPARE(t183.fld_TrustName.m_value.m_str, QStringLiteral("Smith Trust"));
        QCOMPARE(t183.fld_TrustNumber.m_value.m_str, QStringLiteral("T12345678"));
        QCOMPARE(t183.fld_trust_name.m_value.m_str, QStringLiteral("Smith Trust"));
        QCOMPARE(t183.fld_TN.m_value.m_str, QStringLiteral("T12345678"));
        QCOMPARE(t183.fld_trust_prov.m_value, int(PROV_BC));
        QCOMPARE(t183.fld_trust_country.m_value, 1);
        // The coding flips between the forms: fld_first_year 0 becomes 1 here, and 1 becomes 0 in
        // the next test.
        QCOMPARE(t183.fld_bFirstTime.m_value, 1);
        // An empty first name leaves the blank in front.
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QStringLiteral(" Smith"));
        QCOMPARE(t183.fld_addr.m_value.m_str, QStringLiteral("1 Oak St"));
        QCOMPARE(t183.fld_city.m_value.m_str, QStringLiteral("Victoria"));
        QCOMPARE(t183.fld_prov.m_value, int(PROV_BC));
        QCOMPARE(t183.fld_country.m_value, 1);
        QCOMPARE(t183.fld_postcode.m_value.m_str, QStringLiteral("V8W 1A1"));
        QCOMPARE(t183.fld_phone.m_value.m_str, QStringLiteral("(250)-5550100"));
        QCOMPARE(t183.fld_t3_type.m_value, 0);
        // Income amounts are copied as they stand; the balances are rounded to cents.
        QCOMPARE(t183.fld_t3_total_inc.m_value, -100.126);
        QCOMPARE(t183.fld_t3_net_inc.m_value, 200.126);
        QCOMPARE(t183.fld_t3_tax_inc.m_value, 300.126);
        QCOMPARE(t183.fld_t3_payable.m_value, 400.13);
        QCOMPARE(t183.fld_t3_credit.m_value, 500.12);
        QCOMPARE(t183.fld_t3_bal.m_value, -100.01);
    }

    void t183GetsTheOtherTrusteeWhenTheQuestionIsOpen_data()
    {
        QTest::addColumn<int>("trusteeIsPerson");
        // Both -1 and 1 must select the non-individual block; of the values tested, 0 alone
        // selects the individual.
        QTest::newRow("unanswered") << -1;
        QTest::newRow("non-individual") << 1;
    }

    void t183GetsTheOtherTrusteeWhenTheQuestionIsOpen()
    {
        QFETCH(int, trusteeIsPerson);
        TaxData_T3Ret form;
        form.fld_bTrusteeIsPerson.m_value = trusteeIsPerson;
        form.fld_first_year.m_value = 1;
        // A decoy: this name must not reach the T183.
        form.fld_indv_fname.m_value = "Ann";
        form.fld_trustee_orgname.m_value = "Trust Co";
        form.fld_trustee_addr.m_value = "2 Bay St";
        form.fld_trustee_city.m_value = "Toronto";
        form.fld_trustee_prov.m_value = PROV_ON;
        form.fld_trustee_country.m_value = 1;
        form.fld_trustee_postcode.m_value = "M5J 2N8";
        TaxData_T183Trust t183;
        // Preset to the opposite answer, so the check for 0 proves that the update wrote the
        // field.
        t183.fld_bFirstTime.m_value = 1;
        form.updateT183Trust(&t183);
        // No trust name was entered, so the T183 gets this placeholder, spelled exactly so.
        QCOMPARE(t183.fld_TrustName.m_value.m_str, QStringLiteral("_unamed"));
        QCOMPARE(t183.fld_bFirstTime.m_value, 0);
        QCOMPARE(t183.fld_trustee_name.m_value.m_str, QStringLiteral("Trust Co"));
        QCOMPARE(t183.fld_addr.m_value.m_str, QStringLiteral("2 Bay St"));
        QCOMPARE(t183.fld_city.m_value.m_str, QStringLiteral("Toronto"));
        QCOMPARE(t183.fld_prov.m_value, int(PROV_ON));
        QCOMPARE(t183.fld_country.m_value, 1);
        QCOMPARE(t183.fld_postcode.m_value.m_str, QStringLiteral("M5J 2N8"));
        QCOMPARE(t183.fld_phone.m_value.m_str, QStringLiteral("(000)-0000000"));
    }
};

// A QCoreApplication is enough because no widgets are created. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestT3RetYear)
#include "tst_t3retyear.moc"
