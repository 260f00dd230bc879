// The Yukon plug-in: its manager, form T3YT's and Schedule 14's fields and lines, their
// calculation through the manager's passes, the two rebates the return takes, and the pages of
// both forms.
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Tax.h"
#include "TaxForm_YT_Sch14_tab1.h"
#include "TaxForm_YT_Sch14_tab2.h"
#include "TaxForm_YT_Tax_tab1.h"
#include "YTTaxManager.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"
#include "../support/ProvincialChecks.h"

#include "NetfileLineMap.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

// QVariant can hold these two pointer types only once they are declared to the meta-type system.
// The page tests need that, because a QSignalSpy stores the arguments of signalCalc as QVariants
// and the tests read them back with value<CTaxData_Form *>() and value<CField *>(). The
// declarations have to stand at global scope, ahead of that use.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// A plain function, so that it can be a template argument: checkManagerRemembersItsForm is given
// it to look at the manager's Schedule 14 instead of its tax form.
TaxData_YT_Sch14 *rememberedSchedule14(YTTaxManager const &manager)
{
    return manager.schedule14();
}

// A trust return in Yukon with the federal forms the manager reads, and the manager with its tax
// form (and a Schedule 14 once asked for).
struct YukonReturn : ProvincialReturn<YTTaxManager, TaxData_YT_Tax> {
    // Empty until addSchedule14() is called, so a return starts without a schedule and both
    // rebates are then expected to be 0.
    std::unique_ptr<TaxData_YT_Sch14> schedule;

    using ProvincialReturn::ProvincialReturn;
    // The schedule is handed back through the manager, which made it and still remembers its
    // address. This body runs before the members and the base are destroyed, so the manager is
    // still there to take it. Left to the unique_ptr alone, the form would be deleted while the
    // manager went on pointing to it.
    ~YukonReturn() { manager.FreeFormData(FORM_YT_SCH14, schedule.release(), true); }

    // The form must come from the manager's own NewFormData, since that is what makes the manager
    // remember it; a schedule built directly would never be found by the passes. The reference
    // stays good as long as the return holds the schedule.
    TaxData_YT_Sch14 &addSchedule14()
    {
        // NewFormData returns the base form type. The cast down is right because the id asked for
        // on this same line is Schedule 14's.
        schedule.reset(static_cast<TaxData_YT_Sch14 *>(manager.NewFormData(FORM_YT_SCH14, true)));
        return *schedule;
    }

    // More than one round repeats the passes on the results of the round before, which shows that
    // a second recalculation neither adds a credit twice nor brings back an old amount.
    void calculate(int rounds = 1) { runProvincialPasses(manager, fed, rounds); }
};

// Schedule 14 with one mining row (100%, fraction 1, UCC 10,000 and allowance 2,000: 12,000), a
// second (30%, fraction 0.5, UCC 1,000: 150), the adjustment factor 1, and general assets of
// 10,000 from partnerships: the mining rebate is 443.11 and the general rebate 222.00.
void fillSchedule14(TaxData_YT_Sch14 &schedule)
{
    // Column 2 is a percentage and column 3 a plain fraction. Row 1 gives 100% x 1 x (10,000 +
    // 2,000) = 12,000 and row 2 gives 30% x 0.5 x 1,000 = 150, so the mining rows add up to
    // 12,150.
    schedule.fld_ming_c2_1.m_value = 100.0;
    schedule.fld_ming_c3_1.m_value = 1.0;
    schedule.fld_ming_ucc_1.m_value = 10000.0;
    schedule.fld_ming_cca_1.m_value = 2000.0;
    schedule.fld_ming_c2_2.m_value = 30.0;
    schedule.fld_ming_c3_2.m_value = 0.5;
    schedule.fld_ming_ucc_2.m_value = 1000.0;
    // The sum of the mining rows is multiplied by this factor. Left at 0 it would wipe out the
    // mining rebate however the rows are filled, as schedule14Rows checks; the general assets have
    // no such factor.
    schedule.fld_mining_adjfactor.m_value = 1.0;
    // Only the partnership line is filled for general assets, so the general rebate of 222.00
    // comes from 10,000 x 0.0222 while the sum of the general rows stays 0.
    schedule.fld_asset_ptnr.m_value = 10000.0;
}

// The layout set up on a bare page: a page already named keeps its name, its title is the layout's
// class, a second translation leaves its texts as they were, and no two items share a grid cell.
template <class Page>
void checkLayoutBasics(QString const &layoutClass, QStringList const &texts)
{
    checkLayoutOnNamedPage<Page>(layoutClass, texts);
    // A second page, without a name of its own, shows the other half of the naming rule: here the
    // layout does give the page its class name.
    QWidget page;
    const auto layout = Page::setUpLayout(&page);
    QCOMPARE(page.objectName(), layoutClass);
    QCOMPARE(page.size(), QSize(735, 630));
    QVERIFY(!page.autoFillBackground());
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // cells that are shared. The binding checks below use the same device.
    QCOMPARE(sharedGridCells(page), QStringList());
}

// The texts of the page's bold labels of that point size: 12 for the headings, 8 for the
// sub-headings.
QStringList labelsOfFont(QWidget const &page, int pointSize)
{
    // The texts come in the order findChildren meets the labels, and the callers compare whole
    // lists, so moving a heading in the layout's order of creation changes the result as much as
    // rewording it.
    QStringList texts;
    for (QLabel const *label : page.findChildren<QLabel *>()) {
        // Size alone would not do: both conditions must hold, so an ordinary label of 8 points
        // that is not bold is left out of the sub-headings.
        if (label->font().bold() && label->font().pointSize() == pointSize)
            texts << label->text();
    }
    return texts;
}

} // namespace

// Qt Test runs each private slot as one test, apart from initTestCase, which it calls once before
// them. A slot whose name ends in _data is not a test but fills the table for the slot of the same
// name, which then runs once for each row. The tests build their own returns and forms, so they
// share no form data; the one program-wide value changed here is DoubleLineEdit's default number
// of decimals, in schedule14RatesShowTwoDecimals.
class TestProvYt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registration at run time goes with the declarations above: QSignalSpy looks the argument
        // types up by name when it is set on signalCalc, so this has to happen before the first
        // page test.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void managerRemembersItsForms()
    {
        // FORM_ON_TAX is passed as the id of a form that is not one of this manager's two.
        checkManagerRemembersItsForm<YTTaxManager, TaxData_YT_Tax>(FORM_ON_TAX);
        checkManagerRemembersItsForm<YTTaxManager, TaxData_YT_Sch14, rememberedSchedule14>(FORM_ON_TAX);

        // Each form is remembered apart: making, or freeing, one leaves the other remembered, and
        // neither is freed as the other.
        YTTaxManager manager;
        std::unique_ptr<CTaxData_Form> tax(manager.NewFormData(FORM_YT_TAX, true));
        std::unique_ptr<CTaxData_Form> schedule(manager.NewFormData(FORM_YT_SCH14, true));
        // QCOMPARE wants the same type on both sides, hence the cast of the manager's pointer to
        // the base form type that the unique_ptr holds.
        QCOMPARE(static_cast<CTaxData_Form *>(manager.taxData()), tax.get());
        QCOMPARE(static_cast<CTaxData_Form *>(manager.schedule14()), schedule.get());
        // An id that does not match the form is refused with 0 and the form is not freed. That is
        // why get() is used here, leaving ownership with the unique_ptr, while the matching calls
        // below use release() and return 1: the manager has then freed the form, and a second
        // delete must not follow.
        QCOMPARE(manager.FreeFormData(FORM_YT_SCH14, tax.get(), true), 0);
        QCOMPARE(manager.FreeFormData(FORM_YT_TAX, schedule.get(), true), 0);
        QCOMPARE(static_cast<CTaxData_Form *>(manager.taxData()), tax.get());
        QCOMPARE(manager.FreeFormData(FORM_YT_SCH14, schedule.release(), true), 1);
        QVERIFY(!manager.schedule14());
        QCOMPARE(static_cast<CTaxData_Form *>(manager.taxData()), tax.get());
        QCOMPARE(manager.FreeFormData(FORM_YT_TAX, tax.release(), true), 1);
        QVERIFY(!manager.taxData());
    }

    void managerActsOnlyForYukon() { checkManagerActsOnlyForItsProvince<YTTaxManager, TaxData_YT_Tax>(PROV_ON); }

    // A Schedule 14 of a trust of another province is not calculated, gives the return no rebate
    // (what was typed on lines 923 and 924 goes), and is named before the filing.
    void schedule14OfAnotherProvinceIsNotUsed()
    {
        YukonReturn yt(false, 100000.0);
        fillSchedule14(yt.addSchedule14());
        // The trust moves after the schedule has been made and filled, so the return holds a
        // complete Yukon form that its province does not entitle it to.
        yt.t3.fld_trust_iprov.m_value = PROV_ON;
        // A typed amount that must be overwritten; from 0 the test could not tell a cleared line
        // from one that was never touched.
        yt.t3.fld_yk_carbon.m_value = 50.0;
        yt.calculate(2);
        QCOMPARE(yt.t3.fld_yk_carbon.m_value, 0.0);
        QVERIFY(yt.t3.fld_yk_carbon.m_setByRecalc);
        QCOMPARE(yt.t3.fld_yk_MineCarbon.m_value, 0.0);
        QVERIFY(yt.t3.fld_yk_MineCarbon.m_setByRecalc);
        // The schedule's own rebate line would read 222.00 had its calculation run, so 0 shows
        // that the form was skipped and not merely ignored by the return.
        QCOMPARE(yt.schedule->fld_F63855.m_value, 0.0);

        std::list<CString> messages;
        // The result is 1 here and also below, where nothing is named, so only the list tells
        // whether there was something to say.
        QCOMPARE(yt.manager.AnyMsgBeforeNetfile(&yt.t3, nullptr, messages), 1);
        QStringList texts;
        for (CString const &message : messages)
            texts << message.m_str;
        QCOMPARE(texts, (QStringList{QStringLiteral("The return holds the Yukon Territory tax form, but the trust does "
                                                    "not reside there; that form is not used."),
                                     QStringLiteral("The return holds YT Schedule 14, but the trust does not reside "
                                                    "in Yukon Territory; that form is not used.")}));

        // In Yukon nothing is named.
        yt.t3.fld_trust_iprov.m_value = PROV_YT;
        // The list is emptied first so that the check below speaks of this call alone and not of
        // the two messages already gathered.
        messages.clear();
        QCOMPARE(yt.manager.AnyMsgBeforeNetfile(&yt.t3, nullptr, messages), 1);
        QVERIFY(messages.empty());
    }

    void fieldsFollowTheForms()
    {
        checkProvincialFormFields<TaxData_YT_Tax>(QStringLiteral("yt_tax_fields.txt"), 5);

        TaxData_YT_Sch14 schedule;
        QCOMPARE(schedule.getFormID(), FORM_YT_SCH14);
        compareFieldsWithTable(schedule, 0, QStringLiteral("yt_sch14_fields.txt"));
        fillEveryField(schedule);
        QCOMPARE(formNetfileLines(schedule), QString());
    }

    void bodyRoundTripKeepsEveryField()
    {
        checkBodyRoundTrip<TaxData_YT_Tax>();
        checkBodyRoundTrip<TaxData_YT_Sch14>();
    }

    // Next year every amount of Schedule 14 is 0; its class numbers and its Part 1 answer stay.
    void schedule14RollsForward()
    {
        TaxData_YT_Sch14 schedule;
        // Filling the form first makes the zeros below mean something, since a new form's amounts
        // could pass without the roll-forward doing any work.
        fillEveryField(schedule);
        // An answer other than -1, the unanswered state, so that a reset to a new form's value
        // would be noticed.
        schedule.fld_b63790.m_value = 1;
        schedule.fld_asset_c1_3.m_value = QStringLiteral("43.1");
        schedule.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        for (CField *field : schedule.m_vecFields) {
            // The type is asked before the cast because the vector mixes amounts with class
            // numbers and the Part 1 answer, which are not CFloatFields.
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
        }
        QCOMPARE(schedule.fld_b63790.m_value, 1);
        QCOMPARE(schedule.fld_asset_c1_3.m_value.m_str, QStringLiteral("43.1"));
        QVERIFY(!schedule.fld_ming_c1_1.m_value.IsEmpty());
    }

    // Donations and contributions are filed in whole dollars, with halves going away from zero
    // (200.5 gives 201 and -200.5 gives -201), and credits and taxes with cents. An amount that
    // comes to nothing is left out: 0.4 of donations, or 0.009 of credit. The last three rows name
    // lines that are not filed whatever they hold.
    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("donations 0.4") << "fld_14812" << 0.4 << "";
        QTest::newRow("donations 200.5") << "fld_14812" << 200.5 << "14812=201";
        QTest::newRow("donations -200.5") << "fld_14812" << -200.5 << "14812=-201";
        QTest::newRow("credit 12.8") << "fld_14814" << 12.8 << "14814=12.80";
        QTest::newRow("credit 0.009") << "fld_14814" << 0.009 << "";
        QTest::newRow("tax 3672.0009") << "fld_14801" << 3672.0009 << "14801=3672.00";
        QTest::newRow("political credit one third") << "fld_14820" << 475.0 + 250.0 / 3.0 << "14820=558.33";
        QTest::newRow("contributions 1000") << "fld_14821" << 1000.0 << "14821=1000";
        QTest::newRow("carryover 14852") << "fld_14852" << 300.0 << "14852=300.00";
        QTest::newRow("line 23 never") << "fld_14805" << 50.0 << "";
        QTest::newRow("line 28 never") << "fld_14840" << 50.0 << "";
        QTest::newRow("line D never") << "fld_11130" << 50.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_YT_Tax>(field, amount, expected);
    }

    void step1_data()
    {
        addStep1Columns();
        QTest::newRow("GRE at the first threshold") << true << 57375.0 << 1 << 57375.0 << 3672.0 << 3672.0 << 3672.0;
        QTest::newRow("GRE a cent above") << true << 57375.01 << 2 << 0.01 << 0.0 << 3672.0 << 3672.0009;
        QTest::newRow("GRE 600000") << true << 600000.0 << 5 << 100000.0 << 15000.0 << 71948.24 << 71948.24;
        QTest::newRow("other trust 100000") << false << 100000.0 << 0 << 0.0 << 0.0 << 0.0 << 15000.0;
    }
    // The member pointer tells the shared check which line of this form holds the tax of step 1.
    void step1() { checkStep1Row(&TaxData_YT_Tax::fld_14801); }

    // The first 200 earns 6.4% and the rest 12.8%. For 1,000 that is 200 x 6.4% = 12.80 plus 800 x
    // 12.8% = 102.40, together 115.20; 150 stays below the limit, so its remainder is 0.
    void donationsCredit_data()
    {
        QTest::addColumn<double>("donations");
        QTest::addColumn<double>("first200");
        QTest::addColumn<double>("line10");
        QTest::addColumn<double>("remainder");
        QTest::addColumn<double>("line11");
        QTest::addColumn<double>("line12");
        QTest::newRow("150") << 150.0 << 150.0 << 9.60 << 0.0 << 0.0 << 9.60;
        QTest::newRow("1000") << 1000.0 << 200.0 << 12.80 << 800.0 << 102.40 << 115.20;
    }
    void donationsCredit()
    {
        QFETCH(double, donations);
        QFETCH(double, first200);
        QFETCH(double, line10);
        QFETCH(double, remainder);
        QFETCH(double, line11);
        QFETCH(double, line12);
        YukonReturn yt(true, 100000.0, donations);
        yt.calculate();
        QCOMPARE(yt.form->fld_14812.m_value, donations);
        QCOMPARE(yt.form->fld_First200.m_value, first200);
        QCOMPARE(yt.form->fld_Line10.m_value, line10);
        QCOMPARE(yt.form->fld_AfterFirst200.m_value, remainder);
        QCOMPARE(yt.form->fld_Line11.m_value, line11);
        QCOMPARE(yt.form->fld_14814.m_value, line12);
        QCOMPARE(yt.form->fld_DntnTC.m_value, line12);
    }

    // The chart's column of the contributions holds lines 1, 3, 5 and 7, unrounded; every other
    // column 0; above $1,275 the credit is $650 and every column 0.
    void politicalCredit_data()
    {
        QTest::addColumn<double>("contributions");
        QTest::addColumn<double>("credit");
        QTest::addColumn<QVector<double>>("chart");
        // Builds the cells of the three-column chart with only column k filled, counting from 0.
        // Its four numbers are the contributions, the part above the tier's start, the credit on
        // that part, and the total with the credit of the tiers below.
        auto column = [](int k, QVector<double> const &lines) { return chartWithColumn(3, k, lines); };
        const double third = 250.0 / 3.0;
        QTest::newRow("400") << 400.0 << 300.0 << column(0, {400.0, 400.0, 300.0, 300.0});
        QTest::newRow("750") << 750.0 << 475.0 << column(1, {750.0, 350.0, 175.0, 475.0});
        QTest::newRow("1000") << 1000.0 << 475.0 + third << column(2, {1000.0, 250.0, third, 475.0 + third});
        QTest::newRow("1275") << 1275.0 << 650.0 << column(2, {1275.0, 525.0, 175.0, 650.0});
        // Column -1 matches none of the three, so the expected chart is zeros throughout.
        QTest::newRow("5000") << 5000.0 << 650.0 << chartWithColumn(3, -1);
    }
    void politicalCredit()
    {
        QFETCH(double, contributions);
        QFETCH(double, credit);
        QFETCH(QVector<double>, chart);
        TaxData_YT_Tax form;
        // Leaves old amounts in the cells, so the zeros expected in the unused columns prove that
        // the step clears them.
        fillEveryField(form);
        form.fld_14821.m_value = contributions;
        form.fld_14810.m_value = 0.0;
        form.CalculatePoliticalCredit();
        QCOMPARE(form.fld_PolCntrAmt.m_value, contributions);
        QCOMPARE(chartCells(form.politicalColumns()), chart);
        // The totals of unused columns count as calculated too, although they are 0.
        for (auto const &column : form.politicalColumns())
            QVERIFY(column.total->m_setByRecalc);
        QCOMPARE(form.fld_14820.m_value, credit);
        QVERIFY(form.fld_14820.m_setByRecalc);
    }

    void minimumTaxCarryover_data()
    {
        QTest::addColumn<double>("lineA");
        QTest::addColumn<double>("lineB");
        QTest::addColumn<double>("lineD");
        QTest::addColumn<double>("lineC");
        QTest::addColumn<double>("line14851");
        QTest::addColumn<double>("lineE");
        QTest::addColumn<double>("line14852");
        QTest::addColumn<double>("lineF");
        QTest::addColumn<double>("lineG");
        QTest::newRow("nothing left from before") << 1000.0 << 1500.0 << 300.0 << 0.0 << 0.0 << 0.0 << 300.0
                                                  << 131.70 << 131.70;
        QTest::newRow("all from before") << 1000.0 << 200.0 << 300.0 << 800.0 << 300.0 << 132.42 << 0.0 << 0.0
                                         << 132.42;
        QTest::newRow("part from before") << 500.0 << 300.0 << 300.0 << 200.0 << 200.0 << 88.28 << 100.0 << 43.90
                                          << 132.18;
    }
    void minimumTaxCarryover()
    {
        QFETCH(double, lineA);
        QFETCH(double, lineB);
        QFETCH(double, lineD);
        QFETCH(double, lineC);
        QFETCH(double, line14851);
        QFETCH(double, lineE);
        QFETCH(double, line14852);
        QFETCH(double, lineF);
        QFETCH(double, lineG);
        YukonReturn yt(false, 10000.0);
        // Lines A and B are typed on the form itself, whereas line D is taken from the federal
        // Schedule 11.
        yt.form->fld_line19A.m_value = lineA;
        yt.form->fld_line19B.m_value = lineB;
        yt.sch11.fld_11130.m_value = lineD;
        // The passes reach the federal schedules through the pointers in fed, so a test that fills
        // one also has to attach it; Schedules 8 and 12 are attached in the same way below.
        yt.fed.pSch11 = &yt.sch11;
        yt.calculate();
        TaxData_YT_Tax const &form = *yt.form;
        QCOMPARE(form.fld_11130.m_value, lineD);
        QCOMPARE(form.fld_line19C.m_value, lineC);
        QCOMPARE(form.fld_14851.m_value, line14851);
        QCOMPARE(form.fld_line19E.m_value, lineE);
        QCOMPARE(form.fld_14852.m_value, line14852);
        QCOMPARE(form.fld_line19F.m_value, lineF);
        QCOMPARE(form.fld_line19G.m_value, lineG);
        QCOMPARE(form.fld_14816.m_value, lineG);
        // The typed lines must come out of the passes as they went in, or a second recalculation
        // would start from other amounts.
        QCOMPARE(form.fld_line19A.m_value, lineA);
        QCOMPARE(form.fld_line19B.m_value, lineB);
    }

    // A graduated rate estate with 100,000 of taxable income, 1,000 of donations and gross-ups of
    // 1,000 and 500, then political contributions of 1,000, through the manager's passes.
    void taxThroughTheManager()
    {
        YukonReturn yt(true, 100000.0, 1000.0);
        yt.sch8.fld_EgblDivGrossedup.m_value = 1000.0;
        yt.sch8.fld_NonEgblDivGrossedup.m_value = 500.0;
        yt.fed.pSch8 = &yt.sch8;
        yt.calculate();
        TaxData_YT_Tax &form = *yt.form;
        // The tax on 100,000 is 3,672.00 up to 57,375 plus 9% of the remaining 42,625, which is
        // 3,836.25: together 7,508.25.
        QCOMPARE(form.fld_14801.m_value, 7508.25);
        QCOMPARE(form.fld_14818.m_value, 436.50);
        QCOMPARE(form.fld_14815.m_value, 25.50);
        // Donations 115.20, eligible dividends 1,000 x 43.65% = 436.50 and other dividends 500 x
        // 5.10% = 25.50 add up to 577.20, which leaves 6,931.05 of the tax.
        QCOMPARE(form.fld_SubTotalCredit.m_value, 577.20);
        QCOMPARE(form.fld_AfterSubTotalCredit.m_value, 6931.05);
        QCOMPARE(form.fld_14805.m_value, 6931.05);
        QCOMPARE(yt.fed.dProvTaxB4FFT, 7393.05);
        QCOMPARE(form.fld_14840.m_value, 6931.05);
        QCOMPARE(yt.t3.fld_prov_tax.m_value, 6931.05);

        form.fld_14821.m_value = 1000.0;
        // Both counts of rounds must end in the same tax, 6,931.05 - 558.33 = 6,372.72; were the
        // credit taken from an already reduced amount, the second turn would come out lower.
        for (int rounds : {1, 2}) {
            yt.calculate(rounds);
            QVERIFY(qAbs(form.fld_14820.m_value - 558.3333333) < 1e-6);
            QCOMPARE(form.fld_after_14820.m_value, 558.33);
            QCOMPARE(form.fld_14840.m_value, 6372.72);
            QCOMPARE(yt.t3.fld_prov_tax.m_value, 6372.72);
        }

        // Every line the steps write is the recalculation's; the typed ones are not.
        for (CFloatField const *line : {&form.fld_taxinc, &form.fld_14812, &form.fld_14801, &form.fld_14802,
                                        &form.fld_14810, &form.fld_14820, &form.fld_line19C, &form.fld_11130,
                                        &form.fld_14840, &form.fld_8_2, &form.fld_Don7_3})
            QVERIFY2(line->m_setByRecalc, line->m_name.c_str());
        // These four lines belong to the user. Marking one as calculated would show it read-only
        // on the page, and it could no longer be typed.
        for (CFloatField const *line : {&form.fld_14804, &form.fld_14821, &form.fld_line19A, &form.fld_line19B})
            QVERIFY2(!line->m_setByRecalc, line->m_name.c_str());
    }

    // Credits above the tax leave line 21 at 0; a foreign tax credit and a political credit above
    // line 23 leave line 28 at 0.
    void creditsNeverMakeTheTaxNegative()
    {
        // The tax is 1,000 x 15% = 150, while donations of 5,000 earn 12.80 + 4,800 x 12.8% =
        // 627.20, so the difference has to stop at 0.
        YukonReturn yt(false, 1000.0, 5000.0);
        yt.calculate();
        QCOMPARE(yt.form->fld_AfterSubTotalCredit.m_value, 0.0);
        QCOMPARE(yt.form->fld_14840.m_value, 0.0);

        YukonReturn credited(false, 10000.0);
        credited.form->fld_14821.m_value = 400.0;
        // The passes are run one by one here instead of through calculate(), because the foreign
        // tax credit has to be put into fed after Calculate_ProvB4FFT and before Calculate_ProvTax
        // reads it.
        credited.manager.CalculateBefore_FedTax(credited.fed);
        credited.manager.Calculate_ProvB4FFT(credited.fed);
        credited.fed.dProvForeignTaxCredit = 1300.0;
        credited.manager.Calculate_ProvTax(credited.fed);
        QCOMPARE(credited.form->fld_14805.m_value, 1500.0);
        QCOMPARE(credited.form->fld_14810.m_value, 1300.0);
        QCOMPARE(credited.form->fld_after_14820.m_value, 1600.0);
        QCOMPARE(credited.form->fld_14840.m_value, 0.0);
        QCOMPARE(credited.t3.fld_prov_tax.m_value, 0.0);
    }

    void minimumTaxLines()
    {
        YukonReturn yt(false, 10000.0);
        yt.sch12.fld_yk_amt.m_value = 400.0;
        yt.fed.pSch12 = &yt.sch12;
        yt.calculate();
        QCOMPARE(yt.form->fld_14802.m_value, 400.0);
        // The minimum tax from Schedule 12 is added to the ordinary tax: 10,000 x 15% + 400 =
        // 1,900.
        QCOMPARE(yt.form->fld_14805.m_value, 1900.0);
        QCOMPARE(yt.t3.fld_prov_tax.m_value, 1900.0);
    }

    // Once the remembered form is freed, the manager adds nothing to the provincial tax.
    void aFreedFormAddsNothing()
    {
        YukonReturn yt(false, 10000.0);
        yt.calculate();
        QCOMPARE(yt.t3.fld_prov_tax.m_value, 1500.0);
        // release() empties the return's pointer as the manager frees the form, so the form is not
        // deleted a second time when the return goes.
        QCOMPARE(yt.manager.FreeFormData(FORM_YT_TAX, yt.form.release(), true), 1);
        yt.calculate();
        // The 1,500 of the first calculation must not linger: without a form the provincial tax is
        // written back to 0, not left as it was.
        QCOMPARE(yt.t3.fld_prov_tax.m_value, 0.0);
    }

    void schedule14Rows_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("ucc");
        QTest::addColumn<double>("cca");
        QTest::addColumn<double>("column6");
        QTest::addColumn<double>("column7");
        QTest::newRow("whole") << 100.0 << 1.0 << 10000.0 << 2000.0 << 12000.0 << 12000.0;
        QTest::newRow("part") << 30.0 << 0.5 << 1000.0 << 0.0 << 1000.0 << 150.0;
        QTest::newRow("empty") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        // Column 6 is rounded before column 7 is taken from it: 0.005 becomes 0.01, and half of
        // that, 0.005, becomes 0.01 again. Working from the unrounded 0.005 would give 0.0025,
        // which rounds to 0.00.
        QTest::newRow("cents of column 6 first") << 50.0 << 1.0 << 0.005 << 0.0 << 0.01 << 0.01;
    }
    void schedule14Rows()
    {
        QFETCH(double, rate);
        QFETCH(double, fraction);
        QFETCH(double, ucc);
        QFETCH(double, cca);
        QFETCH(double, column6);
        QFETCH(double, column7);
        TaxData_YT_Sch14 schedule;
        // The loop works on copies of the row lists, but their entries point to the schedule's own
        // fields, so what is written here reaches the form.
        for (auto rows : {schedule.miningRows(), schedule.generalRows()}) {
            rows[1].rate->m_value = rate;
            rows[1].fraction->m_value = fraction;
            rows[1].ucc->m_value = ucc;
            rows[1].cca->m_value = cca;
            // A wrong amount in both calculated columns shows that Calculate() overwrites them,
            // also in the row where the result is 0.
            rows[1].total->m_value = 99.0;
            rows[1].eligible->m_value = 99.0;
        }
        schedule.Calculate();
        for (auto rows : {schedule.miningRows(), schedule.generalRows()}) {
            QCOMPARE(rows[1].total->m_value, column6);
            QCOMPARE(rows[1].eligible->m_value, column7);
            QVERIFY(rows[1].total->m_setByRecalc && rows[1].eligible->m_setByRecalc);
            QCOMPARE(rows[0].eligible->m_value, 0.0);
        }
        // Only row 2 of each part is filled, so the sums equal its column 7.
        QCOMPARE(schedule.fld_mining_sum.m_value, column7);
        QCOMPARE(schedule.fld_asset_sum.m_value, column7);
        // Without the adjustment factor, no mining rebate.
        QCOMPARE(schedule.fld_mining_line3.m_value, 0.0);
        QCOMPARE(schedule.fld_F63856.m_value, 0.0);
    }

    void schedule14Rebates()
    {
        TaxData_YT_Sch14 schedule;
        fillSchedule14(schedule);
        schedule.Calculate();
        QCOMPARE(schedule.fld_mining_sum.m_value, 12150.0);
        QCOMPARE(schedule.fld_mining_line3.m_value, 12150.0);
        QCOMPARE(schedule.fld_mining_egbl.m_value, 12150.0);
        QCOMPARE(schedule.fld_F63856.m_value, 443.11);
        QCOMPARE(schedule.fld_asset_sum.m_value, 0.0);
        // The general rows add nothing here, so the total is the 10,000 from partnerships alone.
        QCOMPARE(schedule.fld_asset_totalegbl.m_value, 10000.0);
        QCOMPARE(schedule.fld_F63855.m_value, 222.0);
        // The Part 1 answer plays no part in the rebates: they come out in full while it is still
        // unanswered, and the calculation leaves it at -1.
        QCOMPARE(schedule.fld_b63790.m_value, -1);
        for (CFloatField const *line : {&schedule.fld_mining_sum, &schedule.fld_mining_line3, &schedule.fld_mining_egbl,
                                        &schedule.fld_F63856, &schedule.fld_asset_sum, &schedule.fld_asset_totalegbl,
                                        &schedule.fld_F63855})
            QVERIFY2(line->m_setByRecalc, line->m_name.c_str());
        for (CFloatField const *line : {&schedule.fld_mining_adjfactor, &schedule.fld_mining_ptnr,
                                        &schedule.fld_asset_ptnr, &schedule.fld_ming_c2_1})
            QVERIFY2(!line->m_setByRecalc, line->m_name.c_str());
    }

    // The calculation takes a rate above 100 or a fraction above 1 as typed; the validation names
    // each such row.
    void schedule14Validation_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QStringList>("messages");
        // The limits themselves are allowed: a fraction of exactly 1 or a rate of exactly 100
        // gives no message.
        QTest::newRow("all within") << "fld_ming_c3_2" << 1.0 << QStringList();
        QTest::newRow("rate 100") << "fld_asset_c2_3" << 100.0 << QStringList();
        QTest::newRow("fraction 1.5")
            << "fld_ming_c3_2" << 1.5
            << QStringList{"Schedule 14, mining assets, row 2: the prescribed fraction cannot be more than 1.00."};
        QTest::newRow("rate 150") << "fld_asset_c2_3" << 150.0
                                  << QStringList{"Schedule 14, other business assets, row 3: the prescribed "
                                                 "inclusion rate cannot be more than 100%."};
    }
    void schedule14Validation()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QStringList, messages);
        TaxData_YT_Sch14 schedule;
        fillSchedule14(schedule);
        // The fields named in the table are all rates or fractions, which makes the cast to an
        // amount field right; a row for a class number would need another way in.
        static_cast<CFloatField *>(formField(schedule, field.toStdString()))->m_value = amount;
        std::list<CString> found;
        // Validate returns the number of messages it found, so the count and the texts are checked
        // against the same list.
        QCOMPARE(schedule.Validate(0, found), messages.size());
        QStringList texts;
        for (CString const &message : found)
            texts << message.m_str;
        QCOMPARE(texts, messages);
        // A message does not stop the calculation. With a fraction of 1.5, row 2 simply gives 30%
        // x 1.5 x 1,000 = 450 instead of 150.
        schedule.Calculate();
        QVERIFY(schedule.fld_F63856.m_value > 0.0);
    }

    // The rebates reach the return's lines 923 and 924 after every pass 5 of a Yukon trust, as the
    // recalculation's; without a schedule both are 0.
    void rebatesReachTheReturn()
    {
        YukonReturn yt(false, 100000.0);
        yt.t3.fld_yk_carbon.m_value = 75.0;
        yt.calculate();
        QCOMPARE(yt.t3.fld_yk_carbon.m_value, 0.0);
        QCOMPARE(yt.t3.fld_yk_MineCarbon.m_value, 0.0);
        QVERIFY(yt.t3.fld_yk_carbon.m_setByRecalc && yt.t3.fld_yk_MineCarbon.m_setByRecalc);

        fillSchedule14(yt.addSchedule14());
        for (int rounds : {1, 2}) {
            // A wrong amount is put back before each turn, so 222.00 has to be written anew each
            // time and cannot be left over from the turn before.
            yt.t3.fld_yk_carbon.m_value = 1.0;
            yt.calculate(rounds);
            QCOMPARE(yt.t3.fld_yk_carbon.m_value, 222.0);
            QCOMPARE(yt.t3.fld_yk_MineCarbon.m_value, 443.11);
            QVERIFY(yt.t3.fld_yk_carbon.m_setByRecalc && yt.t3.fld_yk_MineCarbon.m_setByRecalc);
        }
        const QString lines = formNetfileLines(yt.t3);
        QVERIFY2(lines.contains(QStringLiteral("923=222.00 924=443.11")), qPrintable(lines));
    }

    // Lines 923 and 924 hold Schedule 14's rebates for a trust resident in Yukon with a remembered
    // schedule, with or without the tax form, and 0 in every other return, whatever was typed there
    // or left from Yukon; a 0 line is not filed.
    void rebateLinesAreTheYukonTrustsAlone_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("taxForm");
        QTest::addColumn<bool>("schedule");
        // 0 in this column means that the trust stays where it is; another value is the province
        // it moves to after a first calculation. The enum values are cast to int because a table
        // entry must have exactly the type its column was declared with.
        QTest::addColumn<int>("movedTo");
        QTest::addColumn<double>("general");
        QTest::addColumn<double>("mining");
        QTest::newRow("Alberta, no Yukon form") << int(PROV_AB) << false << false << 0 << 0.0 << 0.0;
        QTest::newRow("Alberta, Schedule 14 alone") << int(PROV_AB) << false << true << 0 << 0.0 << 0.0;
        QTest::newRow("Yukon, Schedule 14 alone") << int(PROV_YT) << false << true << 0 << 222.0 << 443.11;
        QTest::newRow("Yukon, moved to Alberta") << int(PROV_YT) << true << true << int(PROV_AB) << 0.0 << 0.0;
    }
    void rebateLinesAreTheYukonTrustsAlone()
    {
        QFETCH(int, province);
        QFETCH(bool, taxForm);
        QFETCH(bool, schedule);
        QFETCH(int, movedTo);
        QFETCH(double, general);
        QFETCH(double, mining);
        YukonReturn yt(false, 100000.0);
        // The return is built for Yukon, and only then is the row's province set.
        yt.t3.fld_trust_iprov.m_value = province;
        if (!taxForm)
            QCOMPARE(yt.manager.FreeFormData(FORM_YT_TAX, yt.form.release(), true), 1);
        if (schedule)
            fillSchedule14(yt.addSchedule14());
        yt.t3.fld_yk_carbon.m_value = 50.0;
        yt.t3.fld_yk_MineCarbon.m_value = 25.0;
        yt.calculate(2);
        if (movedTo) {
            // Before the move the rebate has to be there, or the 0 checked afterwards would not
            // show that moving takes it away.
            QCOMPARE(yt.t3.fld_yk_carbon.m_value, 222.0);
            yt.t3.fld_trust_iprov.m_value = movedTo;
            yt.calculate(2);
        }
        QCOMPARE(yt.t3.fld_yk_carbon.m_value, general);
        QCOMPARE(yt.t3.fld_yk_MineCarbon.m_value, mining);
        QVERIFY(yt.t3.fld_yk_carbon.m_setByRecalc && yt.t3.fld_yk_MineCarbon.m_setByRecalc);
        const QString lines = formNetfileLines(yt.t3);
        // A line is expected in the filing exactly when its amount is not 0, so the same two
        // checks serve the rows with and without a rebate.
        QCOMPARE(lines.contains(QStringLiteral("923=")), general != 0.0);
        QCOMPARE(lines.contains(QStringLiteral("924=")), mining != 0.0);
    }

    // The tax page as its layout leaves it: one tab, the boxes' states, every field bound once and
    // the two repeats display-only; its badges, headings, bracket and political charts and texts.
    void taxPageBindsEveryLineOnce()
    {
        checkNumberedPages<TaxData_YT_Tax>(1, QStringLiteral("TaxForm_YT_Tax_tab%1"));
        BoundPages<TaxData_YT_Tax> yt;
        BaseTaxPage &page = *yt.pages[0];
        checkProvincialPage(page);
        QCOMPARE(amountBoxStates(page),
                 QStringLiteral("59 read-only; editable fld_14812 fld_14801 fld_14804 fld_14802 fld_14810 fld_14821 "
                                "fld_14820 fld_line19A fld_line19B fld_line19C; disabled fld_SubTotalCredit_1 "
                                "fld_after_14820_1"));
        QCOMPARE(bindingCounts(page), (QVector<int>{69, 2, 0, 0, 0}));
        QCOMPARE(fieldsNotBoundOnce(yt.pages, yt.form, 5), QStringList());
        QCOMPARE(displayBoxes(page), (QStringList{QStringLiteral("fld_SubTotalCredit_1=fld_SubTotalCredit"),
                                                  QStringLiteral("fld_after_14820_1=fld_after_14820")}));
        QCOMPARE(badgeTexts(page), (QStringList{"14812", "14814=", "14801", "14804+", "14818+", "14815+", "14816+",
                                                "14802+", "14805=", "14810", "14821", "14820+", "14840=", "14851",
                                                "14852"}));
        QCOMPARE(labelsOfFont(page, 12), (QStringList{"Part A - Yukon tax on taxable income",
                                                      "Step 2 - Donations and gifts tax credit", "Step 3 - Yukon tax"}));
        QCOMPARE(labelsOfFont(page, 8),
                 (QStringList{"Graduated Rate Estates (GRE) or Qualified Disability Trusts (QDT)",
                              "Trust other than GRE and QDT", "Line 26 - Allowable political contribution tax credit",
                              QStringLiteral("Line 19 \u2013 Minimum Tax Carryover")}));

        // The chart is checked against the same bracket table that the calculation uses, so
        // changing a rate or a threshold in one place only fails here.
        checkChartFollowsBrackets(page, TaxData_YT_Tax::m_taxStairs, 2);
        const QStringList texts = labelTexts(page);
        checkPoliticalChartFollowsTiers(texts, TaxData_YT_Tax::kPoliticalTiers, TaxData_YT_Tax::kPoliticalLimit,
                                        TaxData_YT_Tax::kPoliticalMaximumCredit,
                                        "contributions over $" + QString::number(TaxData_YT_Tax::kPoliticalLimit));
        QCOMPARE(texts.size(), 218);
        QCOMPARE(page.findChildren<UnderlineLabel *>().size(), 33);
        // The rates the page prints are the calculation's (the political chart prints one third as
        // 0.3333).
        for (auto const &[rate, text] : {std::pair{TaxData_YT_Tax::kFlatRate, "X 15%"},
                                         std::pair{TaxData_YT_Tax::kDonationLowRate, "X 6.4% ="},
                                         std::pair{TaxData_YT_Tax::kDonationHighRate, "X 12.8% ="},
                                         std::pair{TaxData_YT_Tax::kEligibleDividendFactor, "X 43.65% ="},
                                         std::pair{TaxData_YT_Tax::kOtherDividendFactor, "X 5.10% ="},
                                         std::pair{TaxData_YT_Tax::kCarryoverBeforeFactor, "X 44.14% ="},
                                         std::pair{TaxData_YT_Tax::kCarryoverFactor, "X 43.90% ="}}) {
            QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
            // Takes the number out of the printed text: "X 43.65% =" gives the second word
            // "43.65%", then "43.65" without its sign, and divided by 100 that is 0.4365, the
            // factor compared below.
            const QString shown = QString::fromLatin1(text).section(QLatin1Char(' '), 1, 1).chopped(1);
            QCOMPARE(shown.toDouble() / 100.0, rate);
        }
        for (char const *rate : {"0.75", "0.50", "0.3333"})
            QVERIFY2(texts.contains(QString::fromLatin1(rate)), rate);
        for (char const *text : {"Line 2 minus line 3 (cannot be negative) ", "=>", "->",
                                 "Total Yukon political contributions",
                                 "Enter the amount from line 28 on line 82 of the return.",
                                 "Enter the amount from line G on line 14816."})
            QVERIFY2(texts.contains(QString::fromLatin1(text)), text);
        checkLayoutBasics<TaxForm_YT_Tax_tab1>(QStringLiteral("TaxForm_YT_Tax_tab1"), texts);
    }

    // Shown a second time, the page binds nothing again: an edit asks for one recalculation.
    // On the return's form, the typed recovery tax and contributions stay and count; every line
    // the recalculation sets shows its amount read-only, the political credit among them.
    void taxPageTypedLinesAndTheRecalculation()
    {
        // BoundPages has already bound the page to its form, so the syncData() below is the second
        // showing.
        BoundPages<TaxData_YT_Tax> yt;
        yt.pages[0]->syncData();
        QCOMPARE(bindingCounts(*yt.pages[0]), (QVector<int>{69, 2, 0, 0, 0}));
        QSignalSpy asked(yt.pages[0], &BaseTaxPage::signalCalc);
        typeInto(yt.widget(0, "fld_14804"), QStringLiteral("1,234.5"));
        // An edit box connected twice would ask twice, so the count is what proves that the second
        // showing added no connection.
        QCOMPARE(asked.count(), 1);
        // The signal carries the form and the field that was edited, in that order.
        QCOMPARE(asked.at(0).at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(&yt.form));
        QCOMPARE(asked.at(0).at(1).value<CField *>(), static_cast<CField *>(&yt.form.fld_14804));
        // The box accepts a comma between thousands and stores the plain number.
        QCOMPARE(yt.form.fld_14804.m_value, 1234.5);

        YukonReturn ret(true, 100000.0, 1000.0);
        // Six boxes the layout left editable are now read-only, hence 65 where the bare page had
        // 59. The amounts run 7,508.25 + 500 = 8,008.25, less 115.20 of donations credit and
        // 558.33 of political credit, which gives 7,334.72.
        checkTypedThenRecalculated(ret, {"fld_14804=500", "fld_14821=1000"},
                                   QStringLiteral("65 read-only; editable fld_14804 fld_14821 fld_line19A fld_line19B; "
                                                  "disabled fld_SubTotalCredit_1 fld_after_14820_1"),
                                   {"fld_14812=1000.00", "fld_14801=7508.25", "fld_14804=500.00",
                                    "fld_after_14804=8008.25", "fld_SubTotalCredit_1=115.20", "fld_14821=1000.00",
                                    "fld_PolCntrAmt=1000.00", "fld_Don7_3=558.33", "fld_14820=558.33",
                                    "fld_after_14820_1=558.33", "fld_14840=7334.72"});
        QCOMPARE(ret.t3.fld_prov_tax.m_value, 7334.72);
    }

    // Schedule 14: two tabs, every field bound once on one of them, the boxes the layouts leave
    // read-only, the class numbers' length and the factors the calculation takes.
    void schedule14PagesBindEveryLineOnce()
    {
        checkTwoPages<TaxData_YT_Sch14, TaxForm_YT_Sch14_tab1, TaxForm_YT_Sch14_tab2>(
            QStringLiteral("TaxForm_YT_Sch14_tab%1"));
        BoundPages<TaxData_YT_Sch14> schedule;
        QCOMPARE(schedule.pages.size(), 2);
        // The first number counts amounts: three rows of six columns make 18, and the first tab
        // adds six lines below them, the second four. The 3 are the class numbers of column 1, and
        // the 1 is the Part 1 answer, found on the first tab only.
        QCOMPARE(bindingCounts(*schedule.pages[0]), (QVector<int>{24, 0, 3, 0, 1}));
        QCOMPARE(bindingCounts(*schedule.pages[1]), (QVector<int>{22, 0, 3, 0, 0}));
        QCOMPARE(fieldsNotBoundOnce(schedule.pages, schedule.form), QStringList());
        // Columns 6 and 7 are missing from both lists because the layouts leave them open; they
        // become read-only through the recalculation, as schedule14TypedThenRecalculated shows.
        QCOMPARE(readOnlyAmounts(*schedule.pages[0]),
                 (QStringList{"fld_F63856", "fld_mining_egbl", "fld_mining_line3", "fld_mining_sum"}));
        QCOMPARE(readOnlyAmounts(*schedule.pages[1]),
                 (QStringList{"fld_F63855", "fld_asset_sum", "fld_asset_totalegbl"}));
        for (BaseTaxPage const *page : schedule.pages) {
            for (auto const &bound : page->m_stringEditToField)
                QCOMPARE(bound.first->maxLength(), TaxData_YT_Sch14::kClassNumberLength);
        }
        const QStringList first = labelTexts(*schedule.pages[0]);
        const QStringList second = labelTexts(*schedule.pages[1]);
        QCOMPARE(first.size(), 43);
        QCOMPARE(second.size(), 31);
        // The printed factor is compared with the constant the calculation uses, at five decimals,
        // so the page and the rebate cannot drift apart unnoticed.
        QVERIFY(first.contains(QString::number(TaxData_YT_Sch14::kMiningRebateFactor, 'f', 5)));
        QVERIFY(second.contains(QString::number(TaxData_YT_Sch14::kGeneralRebateFactor, 'f', 5)));
        QCOMPARE(QString::number(TaxData_YT_Sch14::kGeneralRebateFactor, 'f', 5), QStringLiteral("0.02220"));
        QVERIFY(first.contains(
            QStringLiteral("Whitehorse at the end of tax year, may qualify for a 20% remote supplement.")));
        QCOMPARE(badgeTexts(*schedule.pages[0]), QStringList{"63790"});
        checkLayoutBasics<TaxForm_YT_Sch14_tab1>(QStringLiteral("TaxForm_YT_Sch14_tab1"), first);
        checkLayoutBasics<TaxForm_YT_Sch14_tab2>(QStringLiteral("TaxForm_YT_Sch14_tab2"), second);
    }

    // Line 63790: "1-Yes" is 0 and "2-No" 1 whatever the texts say; a new schedule shows neither
    // checked and commits -1; the stored answer checks its button and -1 clears it.
    void schedule14ResidenceAnswer()
    {
        BoundPages<TaxData_YT_Sch14> schedule;
        BaseTaxPage &page = *schedule.pages[0];
        auto *group = page.findChild<QButtonGroup *>(QStringLiteral("fld_b63790"));
        // findChild gives a null pointer when nothing has that name; stopping here keeps the lines
        // below from using it.
        QVERIFY(group);
        QCOMPARE(radioIds(group), (QStringList{"fld_b63790_0=0", "fld_b63790_1=1"}));
        QCOMPARE(checkedButtons(page), QStringList());
        // Writing the page back with neither button checked must store -1, not 0, because 0 is a
        // real answer, "1-Yes".
        page.PutDataToDoc();
        QCOMPARE(schedule.form.fld_b63790.m_value, -1);

        QSignalSpy asked(&page, &BaseTaxPage::signalCalc);
        // A click stores the answer at once and asks for one recalculation.
        schedule.widget<QRadioButton>(0, "fld_b63790_1")->click();
        QCOMPARE(schedule.form.fld_b63790.m_value, 1);
        QCOMPARE(asked.count(), 1);
        schedule.form.fld_b63790.m_value = 0;
        schedule.refresh();
        QCOMPARE(checkedButtons(page), QStringList{"fld_b63790_0"});
        schedule.form.fld_b63790.m_value = -1;
        schedule.refresh();
        QCOMPARE(checkedButtons(page), QStringList());
        // Still 1 after two refreshes: showing a stored answer is not an edit and must not ask for
        // another recalculation.
        QCOMPARE(asked.count(), 1);
    }

    // Column 2 shows its rates with two decimals whatever the program's default; the other boxes
    // keep the default.
    void schedule14RatesShowTwoDecimals()
    {
        // The default is shared by the whole program, so it is kept here and put back at the end
        // for the tests that follow.
        const int saved = DoubleLineEdit::s_defDecimals;
        // With a default of 0 decimals, a box that has its own two decimals stands out from one
        // that follows the default.
        DoubleLineEdit::s_defDecimals = 0;
        {
            BoundPages<TaxData_YT_Sch14> schedule;
            schedule.form.fld_ming_c2_2.m_value = 12.5;
            schedule.form.fld_asset_c2_3.m_value = 33.25;
            schedule.form.fld_ming_c3_2.m_value = 0.5;
            schedule.form.fld_asset_ucc_3.m_value = 1000.75;
            schedule.refresh();
            QCOMPARE(schedule.widget(0, "fld_ming_c2_2")->text(), QStringLiteral("12.50"));
            QCOMPARE(schedule.widget(1, "fld_asset_c2_3")->text(), QStringLiteral("33.25"));
            // Without decimals the rest of the amount is cut off, not rounded: 0.5 shows as 0 and
            // 1,000.75 as 1000.
            QCOMPARE(schedule.widget(0, "fld_ming_c3_2")->text(), QStringLiteral("0"));
            QCOMPARE(schedule.widget(1, "fld_asset_ucc_3")->text(), QStringLiteral("1000"));
            int twoDecimals = 0;
            for (BaseTaxPage const *page : schedule.pages) {
                for (DoubleLineEdit const *box : page->findChildren<DoubleLineEdit *>())
                    twoDecimals += box->m_decimals == 2 ? 1 : 0;
            }
            // Three rows on each of the two tabs have a rate, which makes six boxes; one more
            // would mean that another column had lost the default.
            QCOMPARE(twoDecimals, 6);
        }
        DoubleLineEdit::s_defDecimals = saved;
    }

    // Typed on the pages of a Yukon trust's schedule: after the recalculation columns 6 and 7 show
    // their amounts read-only, and the general rebate reaches the return's line 923.
    void schedule14TypedThenRecalculated()
    {
        YukonReturn yt(false, 100000.0);
        TaxData_YT_Sch14 &schedule = yt.addSchedule14();
        QList<BaseTaxPage *> pages;
        // The pages are made without a parent widget, so nothing else deletes them and this test
        // does so at its end.
        schedule.getUIPages(pages, nullptr);
        for (BaseTaxPage *page : pages)
            page->syncData();
        // Finds a box by its field's name on the tab of that index, 0 for mining and 1 for the
        // other assets.
        auto box = [&](int page, char const *name) { return pages[page]->findChild<DoubleLineEdit *>(name); };
        QSignalSpy asked(pages[1], &BaseTaxPage::signalCalc);
        typeInto(box(1, "fld_asset_ptnr"), QStringLiteral("10000"));
        QCOMPARE(asked.count(), 1);
        typeInto(box(0, "fld_ming_c2_1"), QStringLiteral("100"));
        typeInto(box(0, "fld_ming_c3_1"), QStringLiteral("1"));
        typeInto(box(0, "fld_ming_ucc_1"), QStringLiteral("10000"));
        // Column 7 can still be typed in before the first recalculation. The 5 must then give way
        // to 100% x 1 x 10,000 = 10,000.00.
        typeInto(box(0, "fld_ming_c7_1"), QStringLiteral("5"));
        typeInto(box(0, "fld_mining_adjfactor"), QStringLiteral("1"));
        yt.calculate();
        // The passes change only the form's fields; the pages show the new amounts and read-only
        // states once they have read them back.
        for (BaseTaxPage *page : pages)
            page->GetDataFromDoc();

        QCOMPARE(box(1, "fld_F63855")->text(), QStringLiteral("222.00"));
        QCOMPARE(yt.t3.fld_yk_carbon.m_value, 222.0);
        QCOMPARE(box(0, "fld_ming_c7_1")->text(), QStringLiteral("10000.00"));
        // The mining rebate on 10,000 is 364.70, a factor of 0.03647; on the 12,150 of
        // fillSchedule14 the same factor gives 443.11.
        QCOMPARE(box(0, "fld_F63856")->text(), QStringLiteral("364.70"));
        QCOMPARE(yt.t3.fld_yk_MineCarbon.m_value, 364.70);
        QStringList open;
        for (BaseTaxPage const *page : pages) {
            for (auto const &bound : page->m_floatEditToField) {
                if (!bound.first->isReadOnly())
                    open << bound.first->objectName();
            }
        }
        open.sort();
        // Three single lines and four typed columns in each of the six rows stay open, 27 boxes in
        // all; the totals, rebates and columns 6 and 7 do not.
        QStringList expected{"fld_asset_ptnr", "fld_mining_adjfactor", "fld_mining_ptnr"};
        for (QString const &stem : QStringList{"fld_ming_", "fld_asset_"}) {
            for (int row = 1; row <= 3; ++row) {
                for (QString const &column : QStringList{"c2_", "c3_", "ucc_", "cca_"})
                    expected << stem + column + QString::number(row);
            }
        }
        // Both lists are sorted, so the comparison does not depend on the order in which the pages
        // hold their bindings.
        expected.sort();
        QCOMPARE(open, expected);
        // The pages go first, while the return and the schedule whose fields they are bound to
        // still exist.
        qDeleteAll(pages);
    }
};

// Supplies main(), with the application object that widgets need. The include after it brings in
// the code moc generates from this source, which the Q_OBJECT class needs because it is declared
// in a .cpp file and not in a header.
QTEST_MAIN(TestProvYt)
#include "tst_prov_yt.moc"
