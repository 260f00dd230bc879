#include "TaxStairs.h"

#include <QTest>

namespace {

void fillFederal(STRUCT_TAX_STAIRS_JURISDICTION &table)
{
    table.addLevel(0, 0.145, 0);
    table.addLevel(57375, 0.205, 8319.38);
    table.addLevel(114750, 0.26, 20081.25);
    table.addLevel(177882, 0.29, 36495.57);
    table.addLevel(253414, 0.33, 58399.85);
}

} // namespace

class TestTaxStairs : public QObject
{
    Q_OBJECT

private slots:
    void bracketOfIncome_data()
    {
        QTest::addColumn<double>("income");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("baseTax");
        QTest::newRow("at the first threshold") << 57375.0 << 0.0 << 0.145 << 0.0;
        QTest::newRow("just above it") << 57375.01 << 57375.0 << 0.205 << 8319.38;
        QTest::newRow("above the last threshold") << 300000.0 << 253414.0 << 0.33 << 58399.85;
        QTest::newRow("zero") << 0.0 << 0.0 << 0.145 << 0.0;
        QTest::newRow("negative") << -100.0 << 0.0 << 0.145 << 0.0;
    }

    void bracketOfIncome()
    {
        QFETCH(double, income);
        QFETCH(double, threshold);
        QFETCH(double, rate);
        QFETCH(double, baseTax);
        STRUCT_TAX_STAIRS_JURISDICTION federal;
        fillFederal(federal);
        double t = -1, r = -1, b = -1;
        federal.CalcAlgoForSetFieldsToCalcTax(income, t, r, b);
        QCOMPARE(t, threshold);
        QCOMPARE(r, rate);
        QCOMPARE(b, baseTax);
    }

    void taxOnIncome()
    {
        STRUCT_TAX_STAIRS_JURISDICTION federal;
        fillFederal(federal);
        QCOMPARE(federal.CalcAlgoForTax(60001), 8857.71);
        QCOMPARE(federal.CalcAlgoForTax(50000), 7250.0);
        // 0.205 x 0.03 = 0.00615: the product is rounded to cents before the base is added.
        QCOMPARE(federal.CalcAlgoForTax(57375.03), 8319.39);
    }

    void smallTables()
    {
        STRUCT_TAX_STAIRS_JURISDICTION empty;
        QCOMPARE(empty.CalcAlgoForTax(50000), 0.0);
        double t = 1, r = 2, b = 3;
        empty.CalcAlgoForSetFieldsToCalcTax(50000, t, r, b);
        QCOMPARE(t, 1.0);
        QCOMPARE(r, 2.0);
        QCOMPARE(b, 3.0);
        QCOMPARE(empty.CalcAlgoForSpouseF260S2(1234.5), 1234.5);

        STRUCT_TAX_STAIRS_JURISDICTION flat;
        flat.addLevel(0, 0.04, 0);
        QCOMPARE(flat.CalcAlgoForTax(1234.567), 1234.567 * 0.04); // unrounded
        QCOMPARE(flat.CalcAlgoForSpouseF260S2(1234.567), 1234.567);
    }

    void thresholds()
    {
        STRUCT_TAX_STAIRS_JURISDICTION federal;
        fillFederal(federal);
        std::list<double> thresholds{1.0};
        federal.GetIncomeThresholds(thresholds);
        QCOMPARE(thresholds, (std::list<double>{1.0, 57375, 114750, 177882, 253414}));
    }

    void incomeAtLowestRate()
    {
        STRUCT_TAX_STAIRS_JURISDICTION federal;
        fillFederal(federal);
        QCOMPARE(federal.CalcAlgoForSpouseF260S2(57375.005), 57375.005);
        QCOMPARE(federal.CalcAlgoForSpouseF260S2(60001), 8857.71 / 0.145);
    }

    void capacityIsTen()
    {
        STRUCT_TAX_STAIRS_JURISDICTION table;
        for (int i = 0; i < STRUCT_TAX_STAIRS_JURISDICTION::kMaxLevels; ++i)
            QCOMPARE(table.addLevel(i * 1000.0, 0.1, i * 100.0), i + 1);
        QCOMPARE(table.addLevel(99999, 0.5, 1), -1);
        QCOMPARE(table.m_levelCount, 10);
        double t = 0, r = 0, b = 0;
        table.CalcAlgoForSetFieldsToCalcTax(1e9, t, r, b);
        QCOMPARE(t, 9000.0);
    }
};

QTEST_GUILESS_MAIN(TestTaxStairs)
#include "tst_taxstairs.moc"
