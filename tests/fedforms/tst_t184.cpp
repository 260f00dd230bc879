/*
 * Runs the federal and provincial calculations of a T184 form on a shared set of inputs, compares
 * the lines to the cent, and then checks what is filed and what the pages show. Most calculation
 * tests start with fillCommonInputs, change a few lines and call calculate, which runs the federal
 * part before the provincial one that builds on it. Results are read from the form's fields, or by
 * name through amountOf where the test is driven by a table. The page tests use a form together
 * with its bound pages; after a calculation these must be refreshed before their widgets show the
 * new amounts.
 */
#include "t184/TaxData_T184.h"

#include "t184/TaxForm_T184_tab1.h"
#include "t184/TaxForm_T184_tab2.h"
#include "t184/TaxForm_T184_tab3.h"
#include "t184/TaxForm_T184_tab4.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QTest>

#include <cmath>

namespace {

constexpr size_t kTrustFields = 5;

// A mutual fund trust whose Section 1 gives a federal refund of 3,183.64 (line 20 19,294.77), with
// each province's tax payable at 9,000.
void fillCommonInputs(TaxData_T184 &form, int province)
{
    // The province decides which provincial section is worked out and which ones are cleared, so
    // it has to be set before calculate.
    form.m_province = province;
    form.fld_TaxableIncome.m_value = 100000;
    form.fld_84000.m_value = 60000;
    form.fld_LineC.m_value = 25000;
    form.fld_84001.m_value = 5000;
    form.fld_84004.m_value = 1000;
    form.fld_84007.m_value = 500000;
    form.fld_84008.m_value = 20000;
    form.fld_84010.m_value = 400000;
    form.fld_84011.m_value = 30000;
    form.fld_84015.m_value = 50000;
    form.fld_84021.m_value = 1000;
    // All three are filled whatever the province: the tax payable caps the refund base of the
    // trust's own section, and in the other sections it is an amount that has to be cleared.
    form.fld_ONTaxPayable.m_value = 9000;
    form.fld_MBTaxPayable.m_value = 9000;
    form.fld_ABTaxPayable.m_value = 9000;
}

void calculate(TaxData_T184 &form)
{
    form.CalculateFed();
    form.CalculateProv();
}

// A name that is missing or is not an amount gives NaN, which equals nothing, so a misspelt line
// fails its check instead of passing as 0.
double amountOf(TaxData_T184 &form, QString const &name)
{
    auto *field = dynamic_cast<CFloatField *>(formField(form, name.toStdString()));
    return field ? field->m_value : std::nan("");
}

// The page's layout sets the same texts when it is translated again.
template <class Page>
void retranslatesAlike(Page &&page)
{
    // The page may be a temporary, which lives until the end of the call. Its texts are taken
    // first because translateLayout then overwrites them in place.
    const QStringList texts = labelTexts(page);
    page.translateLayout(page.ui.get(), &page);
    QCOMPARE(labelTexts(page), texts);
    QCOMPARE(page.windowTitle(), page.objectName());
}

} // namespace

class TestT184 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheForm()
    {
        TaxData_T184 form;
        QCOMPARE(form.getFormID(), FORM_T184);
        QCOMPARE(form.m_vecFields.size(), size_t(112));
        compareFieldsWithTable(form, kTrustFields, "t184_fields.txt");
        checkValidationSilent<TaxData_T184>();
    }

    void bodyRoundTrip() { checkBodyRoundTrip<TaxData_T184>(); }

    void correctionAndComparison()
    {
        TaxData_T184 form;
        form.fld_84001.m_value = -1;
        form.fld_84045.m_value = -1;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_84001.m_value, 0.0);
        QCOMPARE(form.fld_84045.m_value, -1.0);

        TaxData_T184 a, b;
        a.fld_84015.m_value = 100;
        // Amounts half a cent apart count as equal and amounts a full cent apart as different, so
        // small rounding remainders do not make two forms differ.
        b.fld_84015.m_value = 100.005;
        QVERIFY(!(a != b));
        b.fld_84015.m_value = 100.01;
        QVERIFY(a != b);
    }

    void sectionOne()
    {
        TaxData_T184 form;
        fillCommonInputs(form, PROV_BC);
        form.CalculateFed();
        QCOMPARE(form.fld_lineA.m_value, 33000.0);
        QCOMPARE(form.fld_lineB.m_value, 19800.0);
        // The least of 33,000, 19,800 and the 25,000 of line C.
        QCOMPARE(form.fld_84002.m_value, 19800.0);
        // 19,800 plus the 5,000 of 84001, less the 1,000 of 84004.
        QCOMPARE(form.fld_84005.m_value, 23800.0);
        // 23,800 divided by 16.5%, which turns the tax back into the gains it stands for.
        QCOMPARE(form.fld_after84005.m_value, 144242.42);
        // 500,000 + 20,000 less 400,000 + 30,000. Added to the line before, it gives the net total
        // of 234,242.42.
        QCOMPARE(form.fld_federalCCSubtotal.m_value, 90000.0);
        QCOMPARE(form.fld_federalCCNetTotal.m_value, 234242.42);
        // 234,242.42 times the 50,000 of 84015. This is then divided by 550,000, the sum of 84007
        // and 84015, and gives 21,294.77.
        QCOMPARE(form.fld_netTotalByUnits.m_value, 11712121000.0);
        QCOMPARE(form.fld_netTotalByMarket.m_value, 550000.0);
        QCOMPARE(form.fld_CCSubtotal.m_value, 21294.77);
        // 21,294.77 less twice the 1,000 of 84021.
        QCOMPARE(form.fld_84045.m_value, 19294.77);
        QCOMPARE(form.fld_84045_1.m_value, 19294.77);
        // 16.5% of 19,294.77 is 3,183.637, held as whole cents.
        QCOMPARE(form.fld_84045Rated.m_value, 3183.64);
        // The refund is the lesser of the tax on hand, 23,800, and the 3,183.64 above.
        QCOMPARE(form.fld_84050.m_value, 3183.64);
        QCOMPARE(form.fld_84050_1.m_value, 3183.64);
        // The mark tells a worked line from a typed one; pages use it to decide which lines are
        // read-only.
        QVERIFY(form.fld_84050.m_setByRecalc);
        QVERIFY(!form.fld_84000.m_setByRecalc);

        // The set lines hold whole cents: 0.33 x 100.01 is 33.0033.
        form.fld_TaxableIncome.m_value = 100.01;
        form.CalculateFed();
        QCOMPARE(form.fld_lineA.m_value, 33.0);
    }

    // The common inputs in each province: the lines of its own section, and the total.
    void provinces_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<double>("total");
        // The provincial refund is a percentage of the federal one: 62.12% of 3,183.64 is
        // 1,977.68, and the two together make 5,161.32. Yukon works the same way with 42.67%.
        QTest::newRow("British Columbia")
            << int(PROV_BC) << QStringList{"fld_provRate", "fld_84051", "fld_federalCCRefundProvs"}
            << QList<double>{62.12, 1977.68, 1977.68} << 5161.32;
        QTest::newRow("Yukon") << int(PROV_YT) << QStringList{"fld_provRate", "fld_federalCCRefundProvs"}
                               << QList<double>{42.67, 1358.46} << 4542.10;
        QTest::newRow("Ontario, lines 5 and 22 differ")
            << int(PROV_ON)
            << QStringList{"fld_84100", "fld_84105", "fld_ON84045Rated", "fld_84107", "fld_84117", "fld_84126",
                           "fld_84115", "fld_From84115", "fld_84051", "fld_federalCCRefundProvs"}
            << QList<double>{9000, 9000, 1980.61, 1980.61, 0, 0, 1980.61, 1980.61, 0, 0} << 5164.25;
        // 17.4% of 60,000 is 10,440, held to the 9,000 of tax payable. The redemption side is 8.7%
        // of 19,294.77, or 1,678.64, and being the lesser it becomes the refund.
        QTest::newRow("Manitoba")
            << int(PROV_MB)
            << QStringList{"fld_MBAmtAorB", "fld_MBLine1", "fld_84403", "fld_MBLine9", "fld_MBCapRedemption",
                           "fld_84307", "fld_From84307"}
            << QList<double>{60000, 10440, 9000, 9000, 1678.64, 1678.64, 1678.64} << 4862.28;
        // Repeats the federal steps at 7.5%: 9,000 / 0.075 is 120,000, plus 90,000 is 210,000,
        // times 50,000 and divided by 550,000 is 19,090.91. Less 2,000 that leaves 17,090.91, and
        // 7.5% of it is 1,281.82.
        QTest::newRow("Alberta")
            << int(PROV_AB)
            << QStringList{"fld_84205", "fld_84210", "fld_ABLine9", "fld_84211", "fld_ABLine12", "fld_ABLine14",
                           "fld_ABLine16", "fld_84218", "fld_84203", "fld_From84203"}
            << QList<double>{9000, 9000, 120000, 210000, 10500000000.0, 19090.91, 17090.91, 1281.82, 1281.82,
                             1281.82}
            << 4465.46;
        // These codes have no provincial refund, so the rate stays 0 and the total is the federal
        // refund alone.
        for (int province : {int(PROV_QC), int(PROV_NONE), 14, -1})
            QTest::newRow(qPrintable(QString("province %1").arg(province)))
                << province << QStringList{"fld_provRate", "fld_84051"} << QList<double>{0, 0} << 3183.64;
    }
    void provinces()
    {
        QFETCH(int, province);
        QFETCH(QStringList, names);
        QFETCH(QList<double>, amounts);
        TaxData_T184 form;
        fillCommonInputs(form, province);
        calculate(form);
        // qFuzzyCompare is relative and cannot match an expected 0 against a tiny remainder, so 1
        // is added to both sides.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(qFuzzyCompare(1 + amountOf(form, names[i]), 1 + amounts[i]),
                     qPrintable(QString("%1 %2").arg(names[i]).arg(amountOf(form, names[i]), 0, 'f', 2)));
        QCOMPARE(form.fld_federalCCRefund.m_value, 3183.64);
        QTEST(form.fld_totalCCRefund.m_value, "total");

        // A second run gives the same lines.
        const QByteArray once = writeFormBody(form);
        calculate(form);
        QCOMPARE(writeFormBody(form), once);
    }

    // Lines 5 and 22 of Section 1 agree: the additional Ontario refund of lines 8 to 17.
    void ontarioAdditionalRefund()
    {
        TaxData_T184 form;
        fillCommonInputs(form, PROV_ON);
        form.fld_TaxableIncome.m_value = 10000;
        form.fld_84000.m_value = 6000;
        form.fld_LineC.m_value = 2500;
        form.fld_84001.m_value = 0;
        form.fld_84004.m_value = 0;
        form.fld_84015.m_value = 200000;
        form.fld_84102.m_value = 500;
        form.fld_84103.m_value = 100;
        form.fld_84104.m_value = 50;
        form.fld_84116.m_value = 20;
        form.fld_84120.m_value = 300;
        calculate(form);
        QCOMPARE(form.fld_84005.m_value, 1980.0);
        QCOMPARE(form.fld_84050.m_value, 1980.0);
        // 20.53% of 6,000, below the 9,000 of tax payable.
        QCOMPARE(form.fld_84100.m_value, 1231.8);
        // 1,231.80 plus the 500 of 84102, less the 100 and the 50 of 84103 and 84104.
        QCOMPARE(form.fld_84105.m_value, 1581.8);
        QCOMPARE(form.fld_84107.m_value, 1581.8);
        // The basic refund of 1,581.80 plus the 20 of 84116. That is more than the 1,581.80 on
        // hand, so the difference on the next line is held at 0.
        QCOMPARE(form.fld_after84116.m_value, 1601.8);
        QCOMPARE(form.fld_84117.m_value, 0.0);
        // With nothing left on 84117, only the 300 typed on 84120 makes up the additional refund.
        // Added to 1,581.80 it gives 1,881.80, and with the federal 1,980 the total of 3,861.80.
        QCOMPARE(form.fld_84126.m_value, 300.0);
        QCOMPARE(form.fld_84115.m_value, 1881.8);
        QCOMPARE(form.fld_totalCCRefund.m_value, 3861.8);

        // Surtaxes of earlier years make line 16; once lines 5 and 22 differ, it is cleared with
        // lines 8 to 17.
        form.fld_ONSurtax09_15.m_value = 40;
        calculate(form);
        QCOMPARE(form.fld_after84124.m_value, 40.0);
        // The 40 of surtax comes off the additional refund: 300 less 40.
        QCOMPARE(form.fld_84126.m_value, 260.0);
        form.fld_84021.m_value = 9000; // line 21 1,838.57, below line 5
        calculate(form);
        QVERIFY(std::fabs(form.fld_84005.m_value - form.fld_84050.m_value) >= 0.009);
        QCOMPARE(form.fld_after84124.m_value, 0.0);
        QCOMPARE(form.fld_84126.m_value, 0.0);
        QCOMPARE(form.fld_84115.m_value, form.fld_84107.m_value);
    }

    // Gains designated above the redemptions give no refund, never a negative one.
    void designationsAboveRedemptions()
    {
        TaxData_T184 form;
        fillCommonInputs(form, PROV_BC);
        // Redemptions of 20,000 against 430,000 designated make the net total negative, even with
        // the 144,242.42 added. The divisor, 84007 plus 84015, is 0 as well, so the subtotal must
        // come out as 0 and not as the result of a division.
        form.fld_84007.m_value = 0;
        form.fld_84015.m_value = 0;
        calculate(form);
        QCOMPARE(form.fld_CCSubtotal.m_value, 0.0);
        QCOMPARE(form.fld_84045.m_value, 0.0);
        QCOMPARE(form.fld_84050.m_value, 0.0);
        QCOMPARE(form.fld_84051.m_value, 0.0);
        QCOMPARE(form.fld_totalCCRefund.m_value, 0.0);

        // Last year's refund above this year's tax on hand: line 5 and line 6 are 0.
        form.fld_84004.m_value = 50000;
        form.CalculateFed();
        QCOMPARE(form.fld_84005.m_value, 0.0);
        QCOMPARE(form.fld_after84005.m_value, 0.0);
    }

    // The sections of the other provinces are cleared, typed lines too, and marked as worked out.
    void otherProvincesSectionsCleared_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<QStringList>("cleared");
        QTest::addColumn<QStringList>("kept");
        // Lines that the preparer types, so an amount in them can vanish only because the section
        // was cleared.
        const QStringList ontario{"fld_84102", "fld_84120", "fld_ONSurtax16_21", "fld_ONTaxPayable"};
        const QStringList manitoba{"fld_84404", "fld_MBLine8LastY", "fld_MBTaxPayable"};
        const QStringList alberta{"fld_84204", "fld_84209", "fld_ABTaxPayable"};
        QTest::newRow("British Columbia") << int(PROV_BC) << ontario + manitoba + alberta << QStringList();
        QTest::newRow("Ontario") << int(PROV_ON) << manitoba + alberta << ontario;
        QTest::newRow("Manitoba") << int(PROV_MB) << ontario + alberta << manitoba;
        QTest::newRow("Alberta") << int(PROV_AB) << ontario + manitoba << alberta;
    }
    void otherProvincesSectionsCleared()
    {
        QFETCH(int, province);
        QFETCH(QStringList, cleared);
        QFETCH(QStringList, kept);
        TaxData_T184 form;
        fillCommonInputs(form, province);
        // Overwrites the common inputs of these sections with one amount, so a kept line is told
        // from a cleared one by 1,234 or 0. The cast is unchecked: each name in the table must be
        // an amount of the form.
        for (QString const &name : cleared + kept)
            static_cast<CFloatField *>(formField(form, name.toStdString()))->m_value = 1234;
        calculate(form);
        for (QString const &name : cleared) {
            QVERIFY2(amountOf(form, name) == 0.0, qPrintable(name));
            // A cleared line must be marked too, since the mark is what closes it for typing on
            // its page.
            QVERIFY2(formField(form, name.toStdString())->m_setByRecalc, qPrintable(name));
        }
        for (QString const &name : kept) {
            QVERIFY2(amountOf(form, name) == 1234.0, qPrintable(name));
            QVERIFY2(!formField(form, name.toStdString())->m_setByRecalc, qPrintable(name));
        }
    }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // An amount is filed only when it is more than 0.009 away from zero, on either side: 0.009
        // gives no line, while 0.0091 gives 0.01.
        QTest::newRow("0.009") << "fld_84000" << 0.009 << "";
        QTest::newRow("0.0091") << "fld_84000" << 0.0091 << "84000=0.01";
        QTest::newRow("-0.01") << "fld_84000" << -0.01 << "84000=-0.01";
        QTest::newRow("250") << "fld_84404" << 250.0 << "84404=250.00";
        // Halves round away from zero, also below it. The 0.015 in the next row is held in binary
        // as slightly less, yet must still give 0.02.
        QTest::newRow("-12.345") << "fld_84209" << -12.345 << "84209=-12.35";
        QTest::newRow("0.015") << "fld_84124" << 0.015 << "84124=0.02";
        QTest::newRow("refund not filed") << "fld_84050" << 500.0 << "";
        QTest::newRow("line 20 not filed") << "fld_84045" << 500.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_T184>(field, amount, expected);
    }

    void netfileEveryLineInOrder()
    {
        TaxData_T184 form;
        QCOMPARE(formNetfileLines(form), QString());
        const QStringList keys{"84000", "84001", "84004", "84007", "84008", "84010", "84011",
                               "84015", "84021", "84102", "84103", "84104", "84116", "84120",
                               "84122", "84124", "84204", "84209", "84404", "84408"};
        // Every amount of the form is set, worked lines included, so a line filed beyond the
        // twenty keys would show in the comparison.
        for (CField *field : form.m_vecFields) {
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                static_cast<CFloatField *>(field)->m_value = 1;
        }
        NetfileGenObjParamStruct param;
        // The form must replace what stands under a key it files and leave other keys alone. 84002
        // is not filed by this form, so its text has to survive.
        param.lines["84001"] = CString("kept?");
        param.lines["84002"] = CString("another form's");
        form.WriteNetfile(1, &param);
        QStringList written;
        for (auto const &line : param.lines)
            written << QString::fromStdString(line.first);
        QStringList expected = keys;
        // The lines are kept in key order, so the entry that was already there comes between 84001
        // and 84004.
        expected.insert(2, "84002");
        QCOMPARE(written, expected);
        QCOMPARE(param.lines["84001"].m_str, QString("1.00"));
        QCOMPARE(param.lines["84002"].m_str, QString("another form's"));
    }

    // --- Pages ---

    void fourPagesByNumber() { checkNumberedPages<TaxData_T184>(4, "TaxForm_T184_tab%1"); }

    // What each page binds, the lines its layout leaves read-only and its disabled repeats.
    void pageBindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("amounts");
        QTest::addColumn<QStringList>("readOnly");
        QTest::addColumn<QStringList>("displays");
        QTest::newRow("Sections 1 and 2")
            << 0 << 32
            << QStringList{"fld_84005", "fld_after84005", "fld_netTotalByUnits", "fld_netTotalByMarket",
                           "fld_CCSubtotal", "fld_CCDesignatedAmt", "fld_84045", "fld_84045Rated", "fld_84050",
                           "fld_84051"}
            << QStringList{"fld_after84011_1=fld_after84011", "fld_federalCCSubtotal_1=fld_federalCCSubtotal",
                           "fld_temp84005=fld_84005"};
        QTest::newRow("Ontario")
            << 1 << 32
            << QStringList{"fld_ONtaxableIncomeRated", "fld_F84000", "fld_ONtaxedCCRated", "fld_84100",
                           "fld_after84103", "fld_ONbasicTax", "fld_84105", "fld_ON84045Rated", "fld_84107",
                           "fld_ONtemp84105", "fld_ONtemp84007", "fld_after84116", "fld_84117", "fld_84122",
                           "fld_84124", "fld_after84124", "fld_84126", "fld_84115"}
            << QStringList{"fld_84122_1=fld_84122", "fld_84124_1=fld_84124", "fld_ONbasicTax_1=fld_ONbasicTax",
                           "fld_after84116_1=fld_after84116", "fld_after84124_1=fld_after84124"};
        QTest::newRow("Manitoba and Alberta")
            << 2 << 37
            << QStringList{"fld_MBLine1", "fld_MBLine9", "fld_MBCapRedemption", "fld_84307", "fld_TaxableIncome_AB",
                           "fld_ABLine2", "fld_F84000_AB", "fld_ABLine3", "fld_ABTaxPayable", "fld_84205",
                           "fld_after84205", "fld_84210", "fld_84211", "fld_ABLine16", "fld_84218", "fld_84203"}
            << QStringList{"fld_84408_1=fld_84408"};
        QTest::newRow("total") << 3 << 6 << QStringList() << QStringList();
    }
    void pageBindings()
    {
        QFETCH(int, page);
        QFETCH(QStringList, readOnly);
        QFETCH(QStringList, displays);
        BoundPages<TaxData_T184> pages;
        BaseTaxPage &shown = *pages.pages[page];
        QTEST(int(shown.m_floatEditToField.size()), "amounts");
        // The first count is left out, the second must equal the number of repeats, and the last
        // three must be 0, so a page binds nothing of those other kinds.
        QCOMPARE(bindingCounts(shown).mid(1), (QVector<int>{int(displays.size()), 0, 0, 0}));
        // The list of read-only lines is compared in sorted order, while the table gives them in
        // the order of the form. The repeats are compared as written.
        readOnly.sort();
        QCOMPARE(readOnlyAmounts(shown), readOnly);
        QCOMPARE(displayBoxes(shown), displays);
    }

    // After a recalculation the repeats show their lines, line 14 of Section 5 with four decimals,
    // and committing a page never writes a repeat back.
    void repeatsFollowTheirLines()
    {
        BoundPages<TaxData_T184> pages;
        fillCommonInputs(pages.form, PROV_AB);
        calculate(pages.form);
        pages.refresh();
        QCOMPARE(pages.widget(0, "fld_temp84005")->text(), QString("23800.00"));
        QCOMPARE(pages.widget(0, "fld_federalCCSubtotal_1")->text(), QString("90000.00"));
        QCOMPARE(pages.widget(0, "fld_after84011_1")->text(), QString("430000.00"));
        // The field itself holds whole cents, so the two further decimals shown are zeros.
        QCOMPARE(pages.widget(2, "fld_ABLine14")->text(), QString("19090.9100"));
        QCOMPARE(pages.widget(2, "fld_ABLine12")->text(), QString("10500000000.00"));

        pages.widget(0, "fld_temp84005")->setText("1.00");
        pages.widget(0, "fld_federalCCSubtotal_1")->setText("1.00");
        // Commits the page with changed repeats. The primary lines were not touched, so their
        // amounts must stay.
        pages.pages[0]->PutDataToDoc();
        QCOMPARE(pages.form.fld_84005.m_value, 23800.0);
        QCOMPARE(pages.form.fld_federalCCSubtotal.m_value, 90000.0);

        pages.form.m_province = PROV_ON;
        pages.form.fld_84120.m_value = 300;
        pages.form.fld_ONSurtax00_08.m_value = 40;
        calculate(pages.form);
        pages.refresh();
        // The name of a repeat is that of its line with _1 added; chopped(2) takes the ending off
        // to find the line.
        for (QString copy : {"fld_ONbasicTax_1", "fld_after84116_1", "fld_84122_1", "fld_84124_1",
                                    "fld_after84124_1"}) {
            auto *primary = pages.widget(1, copy.chopped(2));
            QCOMPARE(pages.widget(1, copy)->text(), primary->text());
        }
    }

    // Typing on the pages, recalculated as the return window does: a typed line is stored and
    // recalculated once, the lines below it follow, and the worked lines are read-only.
    void typedLinesAreRecalculated()
    {
        BoundPages<TaxData_T184> pages;
        fillCommonInputs(pages.form, PROV_MB);
        int recalculations = 0;
        for (BaseTaxPage *page : pages.pages) {
            // Clearing the marks before calculating lets a line open again once it is no longer
            // worked out, and the refresh then carries amounts and marks to the pages. With the
            // page as context object, the connection ends when the page is destroyed.
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [&pages, &recalculations]() {
                ++recalculations;
                pages.form.clearRecalcMarks();
                calculate(pages.form);
                pages.refresh();
            });
        }
        // Line a is the calculation's: an amount typed before the first recalculation gives way
        // to 33% of the taxable income, and the line is read-only from then on.
        QVERIFY(!pages.widget(0, "fld_lineA")->isReadOnly());
        typeThenCheckShown(pages, 0, {"fld_lineA=5"}, {"fld_lineA=33000.00", "fld_84002=19800.00"});
        QVERIFY(pages.widget(0, "fld_lineA")->isReadOnly());
        QVERIFY(pages.widget(3, "fld_totalCCRefund")->isReadOnly());
        QCOMPARE(pages.widget(3, "fld_totalCCRefund")->text(), QString("4862.28"));

        // The typing above was counted too, so the count starts again.
        recalculations = 0;
        // The 250 is added to the 9,000 on hand and gives 9,250. The refund stays at 1,678.64,
        // because the redemption side is still the lesser amount.
        typeThenCheckShown(pages, 2, {"fld_84404=250"}, {"fld_84404=250.00", "fld_after84404=9250.00",
                                                          "fld_MBLine9=9250.00", "fld_84307=1678.64"});
        QCOMPARE(pages.form.fld_84404.m_value, 250.0);
        // One typed line gives one recalculation: the texts set by the refresh must not send the
        // signal again.
        QCOMPARE(recalculations, 1);
        // Typed lines of the trust's own section stay open; those of the others are cleared.
        QVERIFY(!pages.widget(2, "fld_84404")->isReadOnly());
        QVERIFY(!pages.widget(2, "fld_MBTaxPayable")->isReadOnly());
        QVERIFY(pages.widget(2, "fld_84209")->isReadOnly());
        QVERIFY(pages.widget(1, "fld_84102")->isReadOnly());
    }

    // The texts that name the pages and the years.
    void pageTexts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("page 1") << 0
                                << QStringList{"Section 1 – Federal calculation",
                                               "Separate calculations are required for Ontario, Manitoba, and "
                                               "Alberta. See pages 2 and 3.",
                                               "84002+", "X 33% ="};
        QTest::newRow("page 2") << 1
                                << QStringList{"(line 84000 of Section 1 on page 1)",
                                               "(line 7 of Section 3 of 2024 Form T184)",
                                               "2024 Ontario capital gains refund (line 7 of Section 3 of 2024 Form "
                                               "T184)",
                                               "Basic tax on hand at the end of 2024 (line 2c minus line 3)",
                                               "Line 23 of Form T184 for years 1996 to 1999", "84115="};
        QTest::newRow("page 3") << 2
                                << QStringList{"Taxable income for 2025 (line 47 of the T3 return)*",
                                               "Manitoba tax payable for 2025 (line 30 of Form T3MB)",
                                               "Amount from line 8 of Section 4 of 2024 Form T184",
                                               "Amount from line 13 of Section 1 on page 1", "7.5%"};
        QTest::newRow("page 4") << 3 << QStringList{"Enter the amount from line 6 on line 59 of the T3 return."};
    }
    void pageTexts()
    {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        BoundPages<TaxData_T184> pages;
        const QStringList shown = labelTexts(*pages.pages[page]);
        // Each expected text must be the whole text of a label, since contains on a list compares
        // entire entries. The checks on the joined text below search for parts of a text instead.
        for (QString const &text : texts)
            QVERIFY2(shown.contains(text), qPrintable(text));
        const QString all = shown.join('\n');
        QVERIFY(!all.contains("on page 2"));
        QVERIFY(!all.contains("tocalculate"));
        QVERIFY(!all.contains("2023"));
    }

    // The layouts give every text again when the language changes.
    void layoutsTranslateAgain()
    {
        // Declared before the pages, because each temporary page below holds a pointer to the form
        // while its layout is translated.
        TaxData_T184 form;
        retranslatesAlike(TaxForm_T184_tab1(1, &form, nullptr));
        retranslatesAlike(TaxForm_T184_tab2(2, &form, nullptr));
        retranslatesAlike(TaxForm_T184_tab3(3, &form, nullptr));
        retranslatesAlike(TaxForm_T184_tab4(4, &form, nullptr));
    }
};

QTEST_MAIN(TestT184)
#include "tst_t184.moc"
