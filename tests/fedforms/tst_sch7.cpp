/*
 * Checks Schedule 7 from its field list through its totals and its filing line to its page. The
 * totals are tested from a table of rows: each row enters amounts by field name, runs
 * ValidateAndCorrect and then Calculate, and is compared with five totals and the text of the
 * filing lines. Other tests cover the stored body, the step into the next year and one page whose
 * boxes pass typed amounts to the form. QTest runs the private slots, and a slot whose name ends
 * in _data supplies the rows for the slot it is named after.
 */
#include "sch7/TaxData_Sch7.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(CField *)

namespace {

constexpr size_t kTrustFields = 5;

// Finds the field by name. The cast is unchecked, so the name has to belong to a CFloatField.
double amountOf(TaxData_Sch7 &form, QString const &name)
{
    return static_cast<CFloatField *>(formField(form, name.toStdString()))->m_value;
}

} // namespace

class TestSch7 : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy keeps signal arguments as variants, so the pointer type is registered before
    // thePage() creates its spy; QTest calls initTestCase ahead of the test slots.
    void initTestCase() { qRegisterMetaType<CField *>(); }

    void fieldsFollowTheSchedule()
    {
        TaxData_Sch7 form;
        QCOMPARE(form.getFormID(), FORM_SCH7);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch7_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch7>(); }

    void validationIsSilent() { checkValidationSilent<TaxData_Sch7>(); }

    void calculation_data()
    {
        // Entries as "field=amount"; the column totals A, B, C (line 7931), D and the total
        // pension income; the filing lines.
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QVector<double>>("totals");
        QTest::addColumn<QString>("lines");
        // With nothing entered, the two totals that calculation() presets to 77 have to come back
        // as 0.
        QTest::newRow("new schedule") << QStringList{} << QVector<double>{0, 0, 0, 0, 0} << "";
        // Column C is not added to the pension income: 1000 in B and 1000 in C give 1000, not
        // 2000. Column C is still filed.
        QTest::newRow("line 2a in columns B and C")
            << QStringList{"fld_colB_2a=1000", "fld_colC_2a=1000"} << QVector<double>{0, 1000, 1000, 0, 1000}
            << "7931=1000.00";
        QTest::newRow("line 1b in columns B and D")
            << QStringList{"fld_colB_1b=500", "fld_colD_1b=500"} << QVector<double>{0, 500, 0, 500, 500} << "";
        // A is 100 + 10 + 1 + 0.10 = 111.10 and B adds up to 236.25. The income is 111.10 + 236.25
        // = 347.35, which leaves out C (3) and D (200).
        QTest::newRow("every column")
            << QStringList{"fld_colA_1a=100", "fld_colA_4a=10", "fld_colA_5a=1", "fld_colA_6a=0.10",
                           "fld_colB_1c=200", "fld_colD_1c=200", "fld_colB_1d=1", "fld_colB_2b=2", "fld_colB_3a=3",
                           "fld_colC_3a=3", "fld_colB_3b=4", "fld_colB_4b=5", "fld_colB_5b=6", "fld_colB_6b=7",
                           "fld_colB_7=8.25"}
            << QVector<double>{111.10, 236.25, 3, 200, 347.35} << "7931=3.00";
        QTest::newRow("a cent in column C") << QStringList{"fld_colC_3a=0.01"} << QVector<double>{0, 0, 0.01, 0, 0}
                                            << "7931=0.01";
        // Correction sets a negative entry to 0 before it enters a total.
        QTest::newRow("negative entry") << QStringList{"fld_colB_2a=-300", "fld_colB_7=100"}
                                        << QVector<double>{0, 100, 0, 0, 100} << "";
    }
    void calculation()
    {
        QFETCH(QStringList, entries);
        QFETCH(QVector<double>, totals);
        QFETCH(QString, lines);
        TaxData_Sch7 form;
        // The text before "=" names the field and the rest is its amount: "fld_colB_7=100" puts
        // 100 into fld_colB_7.
        for (QString const &entry : entries)
            static_cast<CFloatField *>(formField(form, entry.section('=', 0, 0).toStdString()))->m_value =
                entry.section('=', 1).toDouble();
        // Typed into the totals: replaced.
        form.fld_colA_total.m_value = 77.0;
        form.fld_totalPensionIncome.m_value = 77.0;
        // Correction comes first: -300 in fld_colB_2a turns into 0, so column B totals 100 rather
        // than -200.
        form.ValidateAndCorrect();
        QCOMPARE(form.Calculate(), 0);
        // Has to keep the order of the totals in the data rows; fld_7931 is the total of column C.
        const QStringList names{"fld_colA_total", "fld_colB_total", "fld_7931", "fld_colD_total",
                                "fld_totalPensionIncome"};
        // qFuzzyCompare is a relative comparison and does not work against 0, hence the 1.0 added
        // on both sides.
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(qFuzzyCompare(1.0 + amountOf(form, names[i]), 1.0 + totals[i]), qPrintable(names[i]));
        QCOMPARE(formNetfileLines(form), lines);
    }

    void netfileLine_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("cents kept") << 1234.5 << "7931=1234.50";
        QTest::newRow("a cent") << 0.01 << "7931=0.01";
        // The limit lies between this row and the one above: 0.01 is filed, 0.009 is not.
        QTest::newRow("below a cent") << 0.009 << "";
        QTest::newRow("zero") << 0.0 << "";
    }
    void netfileLine()
    {
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch7>("fld_7931", amount, lines);
    }

    void writingTwiceKeepsOneLine()
    {
        TaxData_Sch7 form;
        NetfileGenObjParamStruct param;
        form.fld_7931.m_value = 10.0;
        form.WriteNetfile(0, &param);
        form.fld_7931.m_value = 20.0;
        // The same param is passed again, so the second amount must replace the first one under
        // its line number.
        form.WriteNetfile(0, &param);
        QCOMPARE(netfileLinesText(param.lines), QString("7931=20.00"));
    }

    // Not asked for in the next year; kept unchanged where the import keeps every form.
    void rollForward()
    {
        TaxData_Sch7 form;
        QVERIFY(!form.ShouldBeImported(0xFF, PROV_ON));
        QVERIFY(!form.ShouldBeImported(0, PROV_NONE));
        fillEveryField(form);
        TaxData_Sch7 before;
        // Assigning through the base class copies the form's state, which the last check compares
        // with the form after ChangeToNewYearData.
        static_cast<CTaxData_Form &>(before) = form;
        form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QVERIFY(!(before != form));
    }

    void thePage()
    {
        BoundPages<TaxData_Sch7> bound;
        QCOMPARE(bound.pages.size(), 1);
        BaseTaxPage &page = *bound.pages[0];
        QCOMPARE(page.getTitle(), QString("Page 1"));
        // 24 input boxes and 2 display boxes; the latter repeat a total under a name ending in
        // "_1".
        QCOMPARE(bindingCounts(page), (QVector<int>{24, 2, 0, 0, 0}));
        QCOMPARE(readOnlyAmounts(page), (QStringList{"fld_7931", "fld_colA_total", "fld_colB_total",
                                                     "fld_colD_total", "fld_totalPensionIncome"}));
        QCOMPARE(displayBoxes(page), (QStringList{"fld_colA_total_1=fld_colA_total", "fld_colB_total_1=fld_colB_total"}));

        QSignalSpy calc(&page, &BaseTaxPage::signalCalc);
        typeInto(bound.widget(0, "fld_colB_2a"), "1000");
        QCOMPARE(bound.form.fld_colB_2a.m_value, 1000.0);
        QCOMPARE(calc.count(), 1);
        // The spy only counts the request to calculate. The test runs the calculation itself, then
        // refreshes the page so that the boxes pick up the new totals.
        bound.form.Calculate();
        bound.refresh();
        for (char const *name : {"fld_colB_total", "fld_colB_total_1", "fld_totalPensionIncome"})
            QCOMPARE(bound.widget(0, name)->text(), QString("1000.00"));

        // The line badge stands in a cell of its own, beside line 7931.
        QStringList badges;
        for (QLabel *label : page.findChildren<QLabel *>())
            if (label->styleSheet() == "background: black; color: white")
                badges << label->text();
        QCOMPARE(badges, QStringList{"7931"});
    }
};

QTEST_MAIN(TestSch7)
#include "tst_sch7.moc"
