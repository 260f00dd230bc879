#include "t184/TaxData_T184.h"

#include "../support/FormChecks.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr size_t kTrustFields = 5;

// A mutual fund trust whose Section 1 gives a federal refund of 3,183.64 (line 20 19,294.77), with
// each province's tax payable at 9,000.
void fillCommonInputs(TaxData_T184 &form, int province)
{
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
    form.fld_ONTaxPayable.m_value = 9000;
    form.fld_MBTaxPayable.m_value = 9000;
    form.fld_ABTaxPayable.m_value = 9000;
}

void calculate(TaxData_T184 &form)
{
    form.CalculateFed();
    form.CalculateProv();
}

double amountOf(TaxData_T184 &form, QString const &name)
{
    auto *field = dynamic_cast<CFloatField *>(formField(form, name.toStdString()));
    return field ? field->m_value : std::nan("");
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
        QCOMPARE(form.fld_84002.m_value, 19800.0);
        QCOMPARE(form.fld_84005.m_value, 23800.0);
        QCOMPARE(form.fld_after84005.m_value, 144242.42);
        QCOMPARE(form.fld_federalCCSubtotal.m_value, 90000.0);
        QCOMPARE(form.fld_federalCCNetTotal.m_value, 234242.42);
        QCOMPARE(form.fld_netTotalByUnits.m_value, 11712121000.0);
        QCOMPARE(form.fld_netTotalByMarket.m_value, 550000.0);
        QCOMPARE(form.fld_CCSubtotal.m_value, 21294.77);
        QCOMPARE(form.fld_84045.m_value, 19294.77);
        QCOMPARE(form.fld_84045_1.m_value, 19294.77);
        QCOMPARE(form.fld_84045Rated.m_value, 3183.64);
        QCOMPARE(form.fld_84050.m_value, 3183.64);
        QCOMPARE(form.fld_84050_1.m_value, 3183.64);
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
        QTest::newRow("Manitoba")
            << int(PROV_MB)
            << QStringList{"fld_MBAmtAorB", "fld_MBLine1", "fld_84403", "fld_MBLine9", "fld_MBCapRedemption",
                           "fld_84307", "fld_From84307"}
            << QList<double>{60000, 10440, 9000, 9000, 1678.64, 1678.64, 1678.64} << 4862.28;
        QTest::newRow("Alberta")
            << int(PROV_AB)
            << QStringList{"fld_84205", "fld_84210", "fld_ABLine9", "fld_84211", "fld_ABLine12", "fld_ABLine14",
                           "fld_ABLine16", "fld_84218", "fld_84203", "fld_From84203"}
            << QList<double>{9000, 9000, 120000, 210000, 10500000000.0, 19090.91, 17090.91, 1281.82, 1281.82,
                             1281.82}
            << 4465.46;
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
        QCOMPARE(form.fld_84100.m_value, 1231.8);
        QCOMPARE(form.fld_84105.m_value, 1581.8);
        QCOMPARE(form.fld_84107.m_value, 1581.8);
        QCOMPARE(form.fld_after84116.m_value, 1601.8);
        QCOMPARE(form.fld_84117.m_value, 0.0);
        QCOMPARE(form.fld_84126.m_value, 300.0);
        QCOMPARE(form.fld_84115.m_value, 1881.8);
        QCOMPARE(form.fld_totalCCRefund.m_value, 3861.8);

        // Surtaxes of earlier years make line 16; once lines 5 and 22 differ, it is cleared with
        // lines 8 to 17.
        form.fld_ONSurtax09_15.m_value = 40;
        calculate(form);
        QCOMPARE(form.fld_after84124.m_value, 40.0);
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
        for (QString const &name : cleared + kept)
            static_cast<CFloatField *>(formField(form, name.toStdString()))->m_value = 1234;
        calculate(form);
        for (QString const &name : cleared) {
            QVERIFY2(amountOf(form, name) == 0.0, qPrintable(name));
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
        QTest::newRow("0.009") << "fld_84000" << 0.009 << "";
        QTest::newRow("0.0091") << "fld_84000" << 0.0091 << "84000=0.01";
        QTest::newRow("-0.01") << "fld_84000" << -0.01 << "84000=-0.01";
        QTest::newRow("250") << "fld_84404" << 250.0 << "84404=250.00";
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
        for (CField *field : form.m_vecFields) {
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                static_cast<CFloatField *>(field)->m_value = 1;
        }
        NetfileGenObjParamStruct param;
        param.lines["84001"] = CString("kept?");
        param.lines["84002"] = CString("another form's");
        form.WriteNetfile(1, &param);
        QStringList written;
        for (auto const &line : param.lines)
            written << QString::fromStdString(line.first);
        QStringList expected = keys;
        expected.insert(2, "84002");
        QCOMPARE(written, expected);
        QCOMPARE(param.lines["84001"].m_str, QString("1.00"));
        QCOMPARE(param.lines["84002"].m_str, QString("another form's"));
    }
};

QTEST_MAIN(TestT184)
#include "tst_t184.moc"
