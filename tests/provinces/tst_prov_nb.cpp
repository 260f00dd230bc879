// The New Brunswick plug-in: its manager, form T3NB's fields and lines, its calculation through
// the manager's passes, and its page.
#include "NBTaxManager.h"
#include "TaxData_NB_Tax.h"

#include "../support/AtlanticChecks.h"
#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "TaxForm_NB_Tax_tab1.h"

#include <QGridLayout>
#include <QTest>

Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

using NewBrunswickReturn = ProvincialReturn<NBTaxManager, TaxData_NB_Tax>;

// A rate as the page's text on a line of Steps 2 and 3 shows it: "X 21.08% =".
QString rateText(double rate, int decimals)
{
    return QStringLiteral("X %1 =").arg(chartRateText(rate, decimals));
}

} // namespace

class TestProvNb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void managerRemembersItsForm() { checkManagerRemembersItsForm<NBTaxManager, TaxData_NB_Tax>(FORM_NL_TAX); }

    // A New Brunswick form in a Nova Scotia return adds nothing and is named before the filing.
    void managerActsOnlyForNewBrunswick()
    {
        checkManagerActsOnlyForItsProvince<NBTaxManager, TaxData_NB_Tax>(PROV_NS);
    }

    void fieldsFollowTheForm() { checkProvincialFormFields<TaxData_NB_Tax>(QStringLiteral("nb_tax_fields.txt"), 4); }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_NB_Tax>(); }

    // With every line filled, the form files exactly its ten lines.
    void netfileKeysAreTheFormsLines()
    {
        QCOMPARE(netfileCodesOfAFilledForm<TaxData_NB_Tax>(),
                 (QStringList{"13301", "13302", "13304", "13312", "13314", "13315", "13316", "13318", "13330",
                              "13335"}));
    }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("donations 0.009") << "fld_13312" << 0.009 << "";
        QTest::newRow("donations 0.49") << "fld_13312" << 0.49 << "";
        QTest::newRow("donations 0.5") << "fld_13312" << 0.5 << "13312=1";
        QTest::newRow("donations 1234.5") << "fld_13312" << 1234.5 << "13312=1235";
        QTest::newRow("tax 4822.764") << "fld_13301" << 4822.764 << "13301=4822.76";
        QTest::newRow("credit 1234.565") << "fld_13314" << 1234.565 << "13314=1234.57";
        QTest::newRow("credit 0.009") << "fld_13318" << 0.009 << "";
        QTest::newRow("credit 0.01") << "fld_13315" << 0.01 << "13315=0.01";
        QTest::newRow("credit -12") << "fld_13316" << -12.0 << "13316=-12.00";
        QTest::newRow("investor credit 500") << "fld_13335" << 500.0 << "13335=500.00";
        QTest::newRow("line 23 never") << "fld_13305" << 50.0 << "";
        QTest::newRow("line 25 never") << "fld_after_13330" << 50.0 << "";
        QTest::newRow("line 27 never") << "fld_13340" << 50.0 << "";
        QTest::newRow("carryover 11130 never") << "fld_11130" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_NB_Tax>(field, amount, expected);
    }

    void step1_data()
    {
        addStep1Columns();
        QTest::newRow("GRE at the first threshold")
            << true << 51306.0 << 1 << 51306.0 << 4822.76 << 4822.76 << 4822.764;
        QTest::newRow("GRE a cent above") << true << 51306.01 << 2 << 0.01 << 0.0 << 4822.76 << 4822.7614;
        QTest::newRow("GRE 60000") << true << 60000.0 << 2 << 8694.0 << 1217.16 << 6039.92 << 6039.92;
        QTest::newRow("GRE 200000") << true << 200000.0 << 4 << 9940.0 << 1938.30 << 27935.54 << 27935.54;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 19500.0;
    }
    void step1() { checkStep1Row(&TaxData_NB_Tax::fld_13301); }

    void donationsCredit_data()
    {
        addDonationsCreditColumns();
        QTest::newRow("150") << 150.0 << 14.10 << 0.0 << 0.0 << 14.10;
        QTest::newRow("exactly 200") << 200.0 << 18.80 << 0.0 << 0.0 << 18.80;
        QTest::newRow("1000") << 1000.0 << 18.80 << 800.0 << 143.60 << 162.40;
    }
    void donationsCredit() { checkDonationsCreditRow<NBTaxManager, TaxData_NB_Tax>(); }

    // Donations of 1000, gross-ups of 1000 and 500 on 100,000 of taxable income.
    void taxThroughTheManager_data()
    {
        addTaxThroughTheManagerColumns();
        // 4,822.76 and 14% of the 48,694 above 51,306.
        QTest::newRow("GRE") << true << 11639.92 << 10863.72 << 11477.52;
        QTest::newRow("other trust") << false << 19500.0 << 18723.80 << 19337.60;
    }
    void taxThroughTheManager()
    {
        checkTaxThroughTheManagerRow<NBTaxManager, TaxData_NB_Tax>(162.40, 508.40, 105.40, 776.20);
    }

    // The same graduated rate estate without Schedule 12: its chart, and the lines after line 23.
    void linesAfterTheTaxBeforeTheForeignCredit()
    {
        NewBrunswickReturn nb(true, 100000.0, 1000.0);
        nb.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
        nb.sch8.fld_NonEgblDivGrossedup.m_value = 500.0;
        nb.fed.pSch8 = &nb.sch8;
        nb.calculate();
        TaxData_NB_Tax &form = *nb.form;
        QCOMPARE(form.fld_2_2.m_value, 100000.0);
        QCOMPARE(form.fld_4_2.m_value, 48694.0);
        QCOMPARE(form.fld_6_2.m_value, 6817.16);
        QCOMPARE(form.fld_8_2.m_value, 11639.92);
        QCOMPARE(form.fld_13302.m_value, 0.0);
        QCOMPARE(form.fld_13305.m_value, 10863.72);
        QCOMPARE(form.fld_after_13330.m_value, 10863.72);
        QCOMPARE(form.fld_13340.m_value, 10863.72);

        // A foreign tax credit above line 23 leaves line 25 negative and no tax.
        nb.fed.dProvForeignTaxCredit = 12000.0;
        nb.calculate();
        QCOMPARE(form.fld_13330.m_value, 12000.0);
        QCOMPARE(form.fld_after_13330.m_value, -1136.28);
        QCOMPARE(form.fld_13340.m_value, 0.0);
        QCOMPARE(nb.t3.fld_prov_tax.m_value, 0.0);

        // The typed small business investor tax credit comes off line 25 and is filed; a negative
        // one is 0 once the recalculation has corrected the form.
        nb.fed.dProvForeignTaxCredit = 0.0;
        form.fld_13335.m_value = 500.0;
        nb.calculate();
        QCOMPARE(form.fld_13340.m_value, 10363.72);
        QCOMPARE(nb.t3.fld_prov_tax.m_value, 10363.72);
        QVERIFY(!form.fld_13335.m_setByRecalc);
        QVERIFY2(formNetfileLines(form).contains(QStringLiteral("13335=500.00")), qPrintable(formNetfileLines(form)));
        form.fld_13335.m_value = -500.0;
        form.ValidateAndCorrect();
        nb.calculate();
        QCOMPARE(form.fld_13335.m_value, 0.0);
        QCOMPARE(form.fld_13340.m_value, 10863.72);
    }

    void minimumTaxLines() { checkMinimumTaxLines<NBTaxManager, TaxData_NB_Tax>(&TaxData_Sch12::fld_nb_amt, 570.0); }

    // The page as the layout leaves it, what it binds, and its fixed texts.
    void pageBindsEveryLineOnce()
    {
        BoundPages<TaxData_NB_Tax> nb;
        QCOMPARE(nb.pages.size(), 1);
        BaseTaxPage &page = *nb.pages[0];
        checkProvincialPage(page);
        QCOMPARE(amountBoxStates(page), QStringLiteral("37 read-only; editable fld_13312 fld_13301 fld_13304 fld_13302 "
                                                       "fld_13330 fld_13335; disabled fld_SubTotalCredit_1"));
        QCOMPARE(bindingCounts(page), (QVector<int>{43, 1, 0, 0, 0}));
        QCOMPARE(displayBoxes(page), QStringList{QStringLiteral("fld_SubTotalCredit_1=fld_SubTotalCredit")});

        QCOMPARE(badgeTexts(page), (QStringList{"13312", "13314=", "13301", "13304+", "13318+", "13315+", "13316+",
                                                "13302+", "13305=", "13330-", "13335-", "13340="}));
        // Line 25 has no line code: its operator stands alone, in the sign style.
        auto *line25 = page.findChild<QGridLayout *>(QStringLiteral("gridLayout2"));
        QVERIFY(line25);
        auto *sign = qobject_cast<QLabel *>(line25->itemAtPosition(19, 15)->widget());
        QVERIFY(sign);
        QCOMPARE(sign->text(), QStringLiteral("="));
        QVERIFY(sign->styleSheet().isEmpty());
        QCOMPARE(sign->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(line25->itemAtPosition(19, 16)->widget()->objectName(), QStringLiteral("fld_after_13330"));

        checkChartFollowsBrackets(page, TaxData_NB_Tax::m_taxStairs, QVector<int>{1, 2, 2, 2});
        const QStringList texts = labelTexts(page);
        QCOMPARE(texts.size(), 132);
        QCOMPARE(page.findChildren<UnderlineLabel *>().size(), 24);
        // The rates of Steps 1 to 3 are the calculation's.
        QVERIFY(texts.contains(QStringLiteral("X ") + chartRateText(TaxData_NB_Tax::kFlatRate, 2)));
        for (QString const &rate : {rateText(TaxData_NB_Tax::kDonationLowRate, kEachRateOwnDecimals),
                                    rateText(TaxData_NB_Tax::kDonationHighRate, 2),
                                    rateText(TaxData_NB_Tax::kEligibleDividendFactor, 2),
                                    rateText(TaxData_NB_Tax::kOtherDividendFactor, 2),
                                    rateText(TaxData_NB_Tax::kMinimumTaxCarryoverFactor, kEachRateOwnDecimals)})
            QVERIFY2(texts.contains(rate), qPrintable(rate));
        for (char const *text : {"Line 2 minus line 3 (cannot be negative) ", "=>",
                                 "Subtotal (line 15 minus line 20. If negative, enter '0')",
                                 "New Brunswick tax (line 25 minus line 26. If negative, enter '0')",
                                 "Enter the amount from line 27 on line 82 of the return."})
            QVERIFY2(texts.contains(QString::fromLatin1(text)), text);

        checkLayoutOnNamedPage<TaxForm_NB_Tax_tab1>(QStringLiteral("TaxForm_NB_Tax_tab1"), texts);
    }

    // On the return's form: after a recalculation every line it writes shows its amount
    // read-only; the typed recovery tax and small business investor tax credit stay open and
    // count.
    void typedLinesAndTheRecalculation()
    {
        NewBrunswickReturn nb(false, 100000.0, 1000.0);
        checkTypedThenRecalculated(nb, {"fld_13304=250", "fld_13335=300", "fld_13312=9"},
                                   QStringLiteral("41 read-only; editable fld_13304 fld_13335; disabled "
                                                  "fld_SubTotalCredit_1"),
                                   {"fld_13312=1000.00", "fld_13301=19500.00", "fld_13304=250.00",
                                    "fld_after_13304=19750.00", "fld_SubTotalCredit_1=162.40", "fld_13335=300.00",
                                    "fld_13340=19287.60"});
    }
};

QTEST_MAIN(TestProvNb)
#include "tst_prov_nb.moc"
