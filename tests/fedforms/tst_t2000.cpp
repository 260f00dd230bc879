#include "t2000/TaxData_T2000.h"

#include "../support/FormChecks.h"

#include "NetfileLineMap.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;

// Gives the named cells of "B1=1000 E3=100 ..." (column letter, month) their amounts.
void setCells(TaxData_T2000 &form, QString const &cells)
{
    for (QString const &item : cells.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        // The first character picks the column and the rest the month, so "B12=100" puts 100 in
        // column B, month 12. Nothing checks the text: an item without "=" has no second part to
        // read.
        form.cell(parts.at(0).at(0).toLatin1(), parts.at(0).mid(1).toInt()).m_value = parts.at(1).toDouble();
    }
}

} // namespace

class TestT2000 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheForm()
    {
        TaxData_T2000 form;
        QCOMPARE(form.getFormID(), FORM_T2000);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("t2000_fields.txt"));
        // Comparing addresses shows that cell() returns the named field itself, so a write through
        // it reaches the form.
        QCOMPARE(&form.cell('B', 1), &form.fld_B_1);
        QCOMPARE(&form.cell('N', 12), &form.fld_N_12);
        QCOMPARE(&form.cell('K', 10), &form.fld_K_10);
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_T2000>(); }

    void validationIsSilent() { checkValidationSilent<TaxData_T2000>(); }

    void monthlyCharges_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("month");
        QTest::addColumn<double>("tax");
        // Columns I to N of the month as "I J K L M N", and line 2411.
        QTest::newRow("1% of B") << "B1=1000" << "10.00 0.00 0.00 0.00 0.00 0.00" << 10.0;
        QTest::newRow("1% of C") << "C1=250" << "0.00 2.50 0.00 0.00 0.00 0.00" << 2.5;
        QTest::newRow("K below L") << "D1=500 E1=800 F1=100" << "0.00 0.00 5.00 700.00 5.00 0.00" << 5.0;
        QTest::newRow("K equal to L") << "D1=500 E1=105 F1=100" << "0.00 0.00 5.00 5.00 5.00 0.00" << 5.0;
        // A month's differences never go below 0, so they cannot lower the tax.
        QTest::newRow("E below F") << "B1=1000 D1=500 E1=100 F1=300" << "10.00 0.00 5.00 0.00 0.00 0.00" << 10.0;
        QTest::newRow("G less H") << "G1=300 H1=100" << "0.00 0.00 0.00 0.00 0.00 200.00" << 200.0;
        QTest::newRow("H above G") << "B1=1000 G1=100 H1=300" << "10.00 0.00 0.00 0.00 0.00 0.00" << 10.0;
    }
    void monthlyCharges()
    {
        QFETCH(QString, cells);
        QFETCH(QString, month);
        TaxData_T2000 form;
        setCells(form, cells);
        QCOMPARE(form.Calculate01(), 0);
        QStringList computed;
        for (char column : {'I', 'J', 'K', 'L', 'M', 'N'})
            computed << fieldValueText(&form.cell(column, 1));
        QCOMPARE(computed.join(' '), month);
        QTEST(form.fld_2411.m_value, "tax");
        QCOMPARE(form.fld_BalOrRef.m_value, form.fld_2411.m_value);
    }

    void totalsOverTheYearUnrounded()
    {
        TaxData_T2000 form;
        // 1% of 1234.56 keeps all its decimals.
        setCells(form, "B1=1234.56 B12=100 C6=1000 D2=500 E2=800 F2=100 D10=300 E10=2 G7=50 H7=10");
        form.fld_PayOnAcct.m_value = 100.0;
        form.Calculate01();
        QCOMPARE(form.fld_I_1.m_value, 12.3456);
        QCOMPARE(form.fld_totalI.m_value, 13.3456);
        QCOMPARE(form.fld_totalJ.m_value, 10.0);
        // Month 2 gives the smaller of 5 and 700, month 10 the smaller of 3 and 2: 5 + 2 = 7.
        QCOMPARE(form.fld_totalM.m_value, 7.0);
        QCOMPARE(form.fld_totalN.m_value, 40.0);
        // 13.3456 + 10 + 7 + 40. K and L count only through M.
        QCOMPARE(form.fld_2411.m_value, 70.3456);
        // More paid on account than the tax: a refund.
        QCOMPARE(form.fld_BalOrRef.m_value, -29.6544);
        // Typed over a computed cell: replaced.
        form.fld_M_5.m_value = 999.0;
        // Month 5 has no entries, so its M returns to 0 and the typed 999 must not reach the
        // total.
        form.Calculate01();
        QCOMPARE(form.fld_M_5.m_value, 0.0);
        QCOMPARE(form.fld_2411.m_value, 70.3456);
    }

    void netfileLine_data()
    {
        QTest::addColumn<double>("tax");
        QTest::addColumn<QString>("lines");
        QTest::newRow("10") << 10.0 << "2411=10";
        QTest::newRow("0.009") << 0.009 << "";
        // Amounts go out in whole dollars with halves rounded up, and one that rounds to 0 gives
        // no line.
        QTest::newRow("0.4") << 0.4 << "";
        QTest::newRow("0.5") << 0.5 << "2411=1";
        QTest::newRow("12.5") << 12.5 << "2411=13";
        QTest::newRow("1234.49") << 1234.49 << "2411=1234";
    }
    void netfileLine()
    {
        QFETCH(double, tax);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_T2000>(QStringLiteral("fld_2411"), tax, lines);
    }

    void netfileLineReplacesOneInTheMap()
    {
        TaxData_T2000 form;
        form.fld_2411.m_value = 12.5;
        NetfileGenObjParamStruct param;
        // A line already in the map must be overwritten, not kept or added to.
        param.lines["2411"] = CString("99");
        form.WriteNetfile(0, &param);
        QCOMPARE(netfileLinesText(param.lines), QStringLiteral("2411=13"));
    }
};

QTEST_GUILESS_MAIN(TestT2000)
#include "tst_t2000.moc"
