/*
 * Checks Schedule 2's form data and its single page: the field list, the arithmetic of Calculate,
 * which amounts are filed and how they round, the import of last year's return, and the binding
 * between editors and fields. The tests that need a form build a fresh one, set m_value directly,
 * run a step and compare fields, so none relies on another's result. The one shared step is
 * initTestCase, whose metatype registration serves the page test. A function ending in _data
 * supplies the rows for the test named without that ending.
 */
#include "sch2/TaxData_Sch2.h"

#include "BaseTaxPage.h"
#include "StringLineEdit.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// Lets a CField pointer travel in a QVariant, which is how QSignalSpy stores signal arguments. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CField *)

namespace {

// Index in m_vecFields from which rollForward casts every entry to CFloatField without a check, so
// it must not be set too low.
constexpr size_t kTrustFields = 5;

// Works on its own copy of the list, so two lists can be compared whatever order their items were
// found in.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestSch2 : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this slot once before the first test, so the type is known by the time thePage
    // creates its QSignalSpy.
    void initTestCase() { qRegisterMetaType<CField *>(); }

    void fieldsFollowTheSchedule()
    {
        TaxData_Sch2 form;
        QCOMPARE(form.getFormID(), FORM_SCH2);
        compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch2_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch2>(); }

    void validationIsSilent() { checkValidationSilent<TaxData_Sch2>(); }

    void calculation_data()
    {
        // Columns 1 and 2 of rows 1 to 3.
        QTest::addColumn<QVector<double>>("typed");
        // Column 3 of rows 1 to 3, the totals of columns 1 and 2, line 2363.
        QTest::addColumn<QVector<double>>("computed");
        QTest::newRow("new schedule") << QVector<double>{0, 0, 0, 0, 0, 0} << QVector<double>{0, 0, 0, 0, 0, 0};
        QTest::newRow("farm reserve drawn down") << QVector<double>{1000, 400, 0, 0, 0, 0}
                                                 << QVector<double>{600, 0, 0, 1000, 400, 600};
        QTest::newRow("every row") << QVector<double>{1000.10, 400.05, 300, 100, 50.5, 25.25}
                                   << QVector<double>{600.05, 200, 25.25, 1350.6, 525.3, 825.3};
        // A reserve that grows gives a negative column 3, carried as it is.
        QTest::newRow("growing reserve") << QVector<double>{100, 200, 0, 0, 50, 400}
                                         << QVector<double>{-100, 0, -350, 150, 600, -450};
    }
    void calculation()
    {
        QFETCH(QVector<double>, typed);
        QFETCH(QVector<double>, computed);
        TaxData_Sch2 form;
        CFloatField *inputs[] = {&form.fld_2351, &form.fld_2352, &form.fld_2321,
                                 &form.fld_2322, &form.fld_2341, &form.fld_2342};
        for (int i = 0; i < 6; ++i)
            inputs[i]->m_value = typed[i];
        // Typed into the lines the calculation owns: replaced.
        form.fld_2363.m_value = 77.0;
        form.fld_preYearTotal.m_value = 77.0;
        QCOMPARE(form.Calculate(), 0);
        CFloatField *outputs[] = {&form.fld_qualifiedFarmFishing, &form.fld_qualifiedBizShares, &form.fld_reservesOther,
                                  &form.fld_preYearTotal,         &form.fld_currYearTotal,      &form.fld_2363};
        // The 1.0 added to both sides is needed because qFuzzyCompare is relative to the smaller
        // operand and would not match a tiny remainder against an expected 0.
        for (int i = 0; i < 6; ++i)
            QVERIFY2(qFuzzyCompare(1.0 + outputs[i]->m_value, 1.0 + computed[i]), outputs[i]->m_name.c_str());
    }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("2351") << "fld_2351" << 1000.49 << "2351=1000";
        QTest::newRow("2352") << "fld_2352" << 0.5 << "2352=1";
        QTest::newRow("2321") << "fld_2321" << 12.0 << "2321=12";
        QTest::newRow("2322") << "fld_2322" << 12.0 << "2322=12";
        QTest::newRow("2341") << "fld_2341" << 12.0 << "2341=12";
        QTest::newRow("2342") << "fld_2342" << 12.0 << "2342=12";
        // Halves round away from zero: -450.5 is filed as -451, just as 0.5 above is filed as 1.
        QTest::newRow("negative 2363") << "fld_2363" << -450.5 << "2363=-451";
        QTest::newRow("below a cent") << "fld_2363" << 0.009 << "";
        QTest::newRow("column 3 not filed") << "fld_qualifiedFarmFishing" << 600.0 << "";
        QTest::newRow("totals not filed") << "fld_preYearTotal" << 600.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch2>(field, amount, lines);
    }

    void onlyTheSevenLinesAreFiled()
    {
        QCOMPARE(netfileCodesOfAFilledForm<TaxData_Sch2>(),
                 (QStringList{"2321", "2322", "2341", "2342", "2351", "2352", "2363"}));
    }

    // Last year's schedule is always taken into the new return, its amounts cleared unless the
    // import keeps amounts; no column moves into another.
    void rollForward()
    {
        TaxData_Sch2 form;
        QVERIFY(form.ShouldBeImported(0xFF, PROV_ON));
        QVERIFY(form.ShouldBeImported(0, PROV_NONE));
        QCOMPARE(int(Global_Forms_Info[FORM_SCH2].flags[FORM_FLAG_CARRYFORWARD]), 0);

        form.fld_2351.m_value = 1000.0;
        form.fld_2352.m_value = 400.0;
        form.fld_2342.m_value = 75.0;
        form.Calculate();
        STRUCT_IMPORT_LASTYEAR_PARAM keep;
        keep.bCopyAllOldData = 1;
        TaxData_Sch2 kept;
        // The copy takes the import that keeps amounts, while form stays as it was to be compared
        // with.
        static_cast<CTaxData_Form &>(kept) = form;
        kept.ChangeToNewYearData(keep);
        QVERIFY(!(kept != form));

        // Clears form in place, so it has to follow the comparison above.
        form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        for (size_t i = kTrustFields; i < form.m_vecFields.size(); ++i)
            QVERIFY2(static_cast<CFloatField *>(form.m_vecFields[i])->m_value == 0.0, form.m_vecFields[i]->m_name.c_str());
    }

    void thePage()
    {
        TaxData_Sch2 form;
        QWidget owner;
        QList<BaseTaxPage *> pages;
        QCOMPARE(form.getUIPages(pages, &owner), 1);
        QCOMPARE(pages.size(), 1);
        BaseTaxPage *page = pages[0];
        QCOMPARE(page->getTitle(), QString("Page 1"));
        QCOMPARE(page->objectName(), QString("TaxForm_Sch2_tab1"));
        QCOMPARE(page->size(), QSize(735, 630));
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        // The spy is already listening, which shows that loading the editors does not itself ask
        // for a recalculation.
        page->syncData();
        QCOMPARE(calc.count(), 0);

        QCOMPARE(bindingCounts(*page), (QVector<int>{12, 0, 0, 0, 0}));
        for (auto const &bound : page->m_floatEditToField) {
            QCOMPARE(bound.first->objectName(), QString::fromStdString(bound.second->m_name));
            QCOMPARE(bound.first->text(), QString("0.00"));
        }
        // The six lines the calculation sets, line 2363 among them.
        QCOMPARE(readOnlyAmounts(*page), sorted({"fld_qualifiedFarmFishing", "fld_qualifiedBizShares", "fld_reservesOther",
                                           "fld_preYearTotal", "fld_currYearTotal", "fld_2363"}));

        typeInto(page->findChild<DoubleLineEdit *>("fld_2351"), "1000");
        QCOMPARE(form.fld_2351.m_value, 1000.0);
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc.at(0).at(1).value<CField *>(), static_cast<CField *>(&form.fld_2351));
        form.Calculate();
        page->GetDataFromDoc();
        for (char const *name : {"fld_qualifiedFarmFishing", "fld_preYearTotal", "fld_2363"})
            QCOMPARE(page->findChild<DoubleLineEdit *>(name)->text(), QString("1000.00"));

        // Every line code shows in its badge.
        QStringList badges;
        // Badges are recognised by the exact text of their style sheet, so even a changed space
        // there would drop them from the list.
        for (QLabel *label : page->findChildren<QLabel *>())
            if (label->styleSheet() == "background: black; color: white")
                badges << label->text();
        QCOMPARE(sorted(badges), sorted({"2351", "2352", "2321", "2322", "2341", "2342", "2363"}));
        // The pages go while form, whose fields their editors are bound to, still exists.
        qDeleteAll(pages);
    }
};

QTEST_MAIN(TestSch2)
#include "tst_sch2.moc"
