// The business statement's calculation: income, cost of goods sold, net income and the trust's
// share, partners, business use of home, form T1139, and what the shared blocks bring in.
#include "t2125/TaxData_T2125_New.h"

#include <QTest>

#include <algorithm>

namespace {

// A statement of business income whose worksheet gives the gross sales.
void businessIncome(TaxData_T2125_New &statement, double sales)
{
    // The sales go into the worksheet because Calculate01 fills fld_busi_sales from there and
    // would overwrite an amount put in that line directly. Callers write ::businessIncome, since
    // inside the test class the plain name finds the test of that name.
    statement.fld_IsBusiOrProf.m_value = TaxData_T2125_New::kBusinessIncome;
    statement.fld_ws_busi_sales.fld_ws_a.m_value = sales;
}

} // namespace

class TestT2125Calc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CFloatField::p_for_corvel = false;
    }

    void businessIncome()
    {
        TaxData_T2125_New statement;
        ::businessIncome(statement, 1234.5);
        statement.fld_ws_prof_fee.fld_ws_a.m_value = 800;
        statement.fld_busi_gst.m_value = 100;
        statement.fld_busi_ii.m_value = 50;
        statement.fld_busi_iii.m_value = 20;
        statement.fld_8290.m_value = 10;
        statement.fld_8230.m_value = 5;
        statement.fld_prof_gst.m_value = 70;
        QCOMPARE(statement.Calculate01(), 0);
        QCOMPARE(statement.fld_busi_sales.m_value, 1234.5);
        QCOMPARE(statement.fld_b4_8000_busi.m_value, 1134.5);
        QCOMPARE(statement.fld_busi_iv.m_value, 30.0);
        QCOMPARE(statement.fld_8000_busi.m_value, 1164.5);
        QCOMPARE(statement.fld_8000.m_value, 1164.5);
        QCOMPARE(statement.fld_before_8299.m_value, 15.0);
        QCOMPARE(statement.fld_8299.m_value, 1179.5);
        QCOMPARE(statement.fld_8299_1.m_value, 1179.5);
        // The professional part is cleared; its worksheet keeps what was typed.
        QCOMPARE(statement.fld_prof_fee.m_value, 0.0);
        // The 70 typed here is lost once a calculation runs with business income chosen, unlike
        // the worksheet amount; choosing professional income again would not bring it back.
        QCOMPARE(statement.fld_prof_gst.m_value, 0.0);
        QCOMPARE(statement.fld_ws_prof_fee.fld_ws_a.m_value, 800.0);
    }

    void professionalIncome()
    {
        TaxData_T2125_New statement;
        statement.fld_IsBusiOrProf.m_value = TaxData_T2125_New::kProfessionalIncome;
        statement.fld_ws_prof_fee.fld_ws_a.m_value = 1000;
        statement.fld_ws_busi_sales.fld_ws_a.m_value = 600;
        statement.fld_prof_gst.m_value = 100;
        statement.fld_prof_ii.m_value = 50;
        statement.fld_prof_iii.m_value = 20;
        statement.fld_prof_wip2.m_value = 10;
        statement.fld_busi_gst.m_value = 40;
        statement.Calculate01();
        // Fees of 1,000 less 100 give 900; the net 30 and the 10 in fld_prof_wip2 make 940. The
        // business worksheet's 600 does not count, and the 40 typed on that side is cleared.
        QCOMPARE(statement.fld_prof_after_wip1.m_value, 900.0);
        QCOMPARE(statement.fld_prof_iv.m_value, 30.0);
        QCOMPARE(statement.fld_prof_8000.m_value, 940.0);
        QCOMPARE(statement.fld_8000.m_value, 940.0);
        QCOMPARE(statement.fld_busi_sales.m_value, 0.0);
        QCOMPARE(statement.fld_busi_gst.m_value, 0.0);
    }

    // Until a kind of income is chosen nothing reaches line 8000, and what was typed in either
    // part, the cost of goods sold included, is kept for when one is chosen.
    void noIncomeKindChosen()
    {
        TaxData_T2125_New statement;
        statement.fld_ws_busi_sales.fld_ws_a.m_value = 1000;
        statement.fld_busi_gst.m_value = 50;
        statement.fld_prof_gst.m_value = 60;
        statement.fld_8230.m_value = 300;
        statement.fld_8300.m_value = 200;
        statement.fld_exp_8521.m_value = 100;
        statement.Calculate01();
        QCOMPARE(statement.fld_8000.m_value, 0.0);
        QCOMPARE(statement.fld_busi_sales.m_value, 1000.0);
        QCOMPARE(statement.fld_busi_gst.m_value, 50.0);
        QCOMPARE(statement.fld_prof_gst.m_value, 60.0);
        QCOMPARE(statement.fld_8300.m_value, 200.0);
        QCOMPARE(statement.fld_8299.m_value, 300.0);
        QCOMPARE(statement.fld_grossprofit_b4_expense.m_value, 300.0);
        QCOMPARE(statement.fld_9369.m_value, 200.0);

        statement.fld_IsBusiOrProf.m_value = TaxData_T2125_New::kProfessionalIncome;
        statement.fld_prof_gst.m_value = 0;
        statement.Calculate01();
        QCOMPARE(statement.fld_8300.m_value, 0.0);
        QCOMPARE(statement.fld_8519.m_value, 100.0); // from this run's inputs, before they were cleared
        QCOMPARE(statement.fld_9369.m_value, 200.0);
    }

    void costOfGoodsSoldAndNetIncome_data()
    {
        QTest::addColumn<double>("closing");
        QTest::addColumn<double>("closingAfter");
        QTest::addColumn<double>("costOfGoods");
        QTest::addColumn<double>("grossProfit");
        QTest::addColumn<double>("net");
        // The goods available are 1,000 + 5,000 = 6,000. Less 2,000 at closing the cost is 4,000,
        // gross profit is 6,000 and, after 500 of expenses, net income is 5,500.
        QTest::newRow("closing 2,000") << 2000.0 << 2000.0 << 4000.0 << 6000.0 << 5500.0;
        // A closing amount of 8,000 would make the cost -2,000 and lift gross profit above sales,
        // so the typed field itself is cut to the 6,000 available.
        QTest::newRow("closing above the goods available") << 8000.0 << 6000.0 << 0.0 << 10000.0 << 9500.0;
    }
    void costOfGoodsSoldAndNetIncome()
    {
        QFETCH(double, closing);
        QFETCH(double, net);
        TaxData_T2125_New statement;
        ::businessIncome(statement, 10000);
        statement.fld_8300.m_value = 1000;
        statement.fld_8320.m_value = 5000;
        statement.fld_8500.m_value = closing;
        statement.fld_exp_8521.m_value = 500;
        statement.Calculate01();
        QCOMPARE(statement.fld_b4_8500.m_value, 6000.0);
        QTEST(statement.fld_8500.m_value, "closingAfter");
        QTEST(statement.fld_8518.m_value, "costOfGoods");
        QTEST(statement.fld_8519.m_value, "grossProfit");
        QTEST(statement.fld_grossprofit_b4_expense.m_value, "grossProfit");
        QCOMPARE(statement.fld_exp_total.m_value, 500.0);
        QCOMPARE(statement.fld_9369.m_value, net);
        QCOMPARE(statement.fld_9369_yourshare.m_value, net);
        QCOMPARE(statement.fld_b4_9945.m_value, net);
        QCOMPARE(statement.fld_9946.m_value, net);
    }

    void shareOfNetIncome_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<double>("typedShare");
        QTest::addColumn<double>("share");
        QTest::newRow("60 % of 10,000") << 10000.0 << 60.0 << false << 0.0 << 6000.0;
        QTest::newRow("120 % is 100 %") << 10000.0 << 120.0 << false << 0.0 << 10000.0;
        // A typed share is not held to the percentage, which would give 6,000, but it must lie
        // between 0 and the net income.
        QTest::newRow("typed 8,000 of 10,000") << 10000.0 << 60.0 << true << 8000.0 << 8000.0;
        QTest::newRow("typed 12,000 of 10,000") << 10000.0 << 60.0 << true << 12000.0 << 10000.0;
        QTest::newRow("typed -12,000 of -10,000") << -10000.0 << 60.0 << true << -12000.0 << -10000.0;
        QTest::newRow("typed -4,000 of -10,000") << -10000.0 << 60.0 << true << -4000.0 << -4000.0;
        // With a loss the bounds are -1,000 and 0, so a typed profit of 300 becomes 0.
        QTest::newRow("typed 300 of -1,000") << -1000.0 << 60.0 << true << 300.0 << 0.0;
    }
    void shareOfNetIncome()
    {
        QFETCH(double, net);
        QFETCH(double, percent);
        QFETCH(bool, typed);
        QFETCH(double, typedShare);
        QFETCH(double, share);
        TaxData_T2125_New statement;
        // A loss comes from expenses.
        ::businessIncome(statement, net > 0 ? net : 0);
        statement.fld_exp_8521.m_value = net > 0 ? 0 : -net;
        statement.fld_percentowner.m_value = percent;
        statement.fld_ow_9369_yourshare.m_value = typed;
        statement.fld_9369_yourshare.m_value = typedShare;
        statement.fld_9974.m_value = 100;
        statement.fld_deduct_partnership_2.m_value = 30;
        statement.fld_deduct_partnership_5.m_value = 20;
        statement.Calculate01();
        QCOMPARE(statement.fld_9369.m_value, net);
        QVERIFY(statement.fld_percentowner.m_value <= 100);
        QCOMPARE(statement.fld_9369_yourshare.m_value, share);
        QCOMPARE(statement.fld_after_9974.m_value, share + 100);
        QCOMPARE(statement.fld_deduct_partnership_6.m_value, 50.0);
        QCOMPARE(statement.fld_9943.m_value, 50.0);
        QCOMPARE(statement.fld_b4_9945.m_value, share + 50);
    }

    void otherPartners()
    {
        TaxData_T2125_New statement;
        ::businessIncome(statement, 80000);
        statement.fld_percentowner.m_value = 50;
        statement.fld_coowner_percent_1.m_value = 25;
        // Each percentage is limited to the range 0 to 100 by itself, without regard to the sum:
        // here the partners end at 25, 100 and 0 beside the trust's 50.
        statement.fld_coowner_percent_2.m_value = 120;
        statement.fld_coowner_percent_3.m_value = -5;
        statement.Calculate01();
        QCOMPARE(statement.fld_coowner_netincome_1.m_value, 20000.0); // of the whole line 9369
        QCOMPARE(statement.fld_coowner_percent_2.m_value, 100.0);
        QCOMPARE(statement.fld_coowner_netincome_2.m_value, 80000.0);
        QCOMPARE(statement.fld_coowner_percent_3.m_value, 0.0);
        QCOMPARE(statement.fld_coowner_netincome_3.m_value, 0.0);
    }

    void businessUseOfHome_data()
    {
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<double>("typedClaim");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("carried");
        QTest::newRow("1,000 at 100 %") << 1000.0 << 100.0 << false << 0.0 << 1000.0 << 500.0;
        // The trust's share of 2,000 is 1,000, and that limits the 1,500 of home costs. Half of
        // the 1,000 is claimed, and the 500 above the limit is carried forward.
        QTest::newRow("2,000 at 50 %") << 2000.0 << 50.0 << false << 0.0 << 500.0 << 500.0;
        QTest::newRow("a loss") << -700.0 << 100.0 << false << 0.0 << 0.0 << 1500.0;
        // Claiming less than allowed does not enlarge the carried amount: it stays 1,500 - 1,000 =
        // 500, as without a typed claim.
        QTest::newRow("typed 400") << 1000.0 << 100.0 << true << 400.0 << 400.0 << 500.0;
        QTest::newRow("typed above the limit") << 1000.0 << 100.0 << true << 1200.0 << 1000.0 << 500.0;
    }
    void businessUseOfHome()
    {
        QFETCH(double, net);
        QFETCH(double, percent);
        QFETCH(bool, typed);
        QFETCH(double, typedClaim);
        QFETCH(double, claim);
        TaxData_T2125_New statement;
        ::businessIncome(statement, net > 0 ? net : 0);
        statement.fld_exp_8521.m_value = net > 0 ? 0 : -net;
        statement.fld_percentowner.m_value = percent;
        // Of 5,000 in costs 80 % is personal, 4,000. The remaining 1,000 plus 200 and 300 makes
        // the 1,500 that can be claimed or carried.
        statement.fld_usehome_1.m_value = 3000;
        statement.fld_usehome_7.m_value = 2000;
        statement.fld_usehome_usepersonalrate.m_value = 1;
        statement.fld_usehome_personal_rate.m_value = 80;
        statement.fld_usehome_11.m_value = 200;
        statement.fld_usehome_13.m_value = 300;
        statement.fld_ws_overwrite_homeuse.m_value = typed;
        statement.fld_usehome_17.m_value = typedClaim;
        statement.Calculate01();
        QCOMPARE(statement.fld_usehome_8.m_value, 5000.0);
        QCOMPARE(statement.fld_usehome_9.m_value, 4000.0);
        QCOMPARE(statement.fld_usehome_10.m_value, 1000.0);
        QCOMPARE(statement.fld_usehome_14.m_value, 1500.0);
        QCOMPARE(statement.fld_usehome_17.m_value, claim);
        QCOMPARE(statement.fld_9945.m_value, claim);
        QTEST(statement.fld_usehome_16.m_value, "carried");
        QCOMPARE(statement.fld_9946.m_value, statement.fld_b4_9945.m_value - claim);
    }

    void personalUseRate()
    {
        TaxData_T2125_New statement;
        statement.fld_usehome_2.m_value = 900;
        statement.fld_usehome_usepersonalrate.m_value = 1;
        // Without the cut to 100 the personal part would be 1,080 of 900 and the business part
        // would turn negative.
        statement.fld_usehome_personal_rate.m_value = 120;
        statement.Calculate01();
        QCOMPARE(statement.fld_usehome_personal_rate.m_value, 100.0);
        QCOMPARE(statement.fld_usehome_9.m_value, 900.0);
        QCOMPARE(statement.fld_usehome_10.m_value, 0.0);

        // Typed without the rate, the personal part is at most the total.
        statement.fld_usehome_usepersonalrate.m_value = 0;
        statement.fld_usehome_9.m_value = 1500;
        statement.Calculate01();
        QCOMPARE(statement.fld_usehome_9.m_value, 900.0);
    }

    void t1139_data()
    {
        QTest::addColumn<bool>("included");
        QTest::addColumn<int>("part");
        QTest::addColumn<QList<double>>("results"); // 1_a 4_d 4_f 5_g 5_i 5_k 2C 2D 2G AmtB
        // Net income of 5,000 plus the typed 1,000 makes 6,000, and less 300 makes 5,700. The next
        // row uses the other part, 5,000 + 200 - 100 = 5,100, and the lines of the part not chosen
        // are 0.
        QTest::newRow("final net income")
            << true << 0 << QList<double>{5000, 6000, 5700, 0, 0, 0, 0, 5000, 0, 0};
        QTest::newRow("change of fiscal period")
            << true << 1 << QList<double>{0, 0, 0, 5000, 5200, 5100, 0, 0, 0, 0};
        QTest::newRow("not included") << false << 0 << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void t1139()
    {
        QFETCH(bool, included);
        QFETCH(int, part);
        QFETCH(QList<double>, results);
        TaxData_T2125_New statement;
        ::businessIncome(statement, 5000);
        statement.fld_bT1139.m_value = included;
        statement.fld_ws_iPart1.m_value = part;
        statement.fld_AddBusiIncome.m_value = 1000;
        statement.fld_4_e.m_value = 300;
        statement.fld_5_h.m_value = 200;
        statement.fld_5_j.m_value = 100;
        // Old amounts are planted here because a run that wrote only the chosen part's lines would
        // leave 99 standing in the others.
        for (CFloatField *stale : {&statement.fld_1_a, &statement.fld_2C, &statement.fld_2D, &statement.fld_2G,
                                   &statement.fld_AmtB, &statement.fld_5_k})
            stale->m_value = 99;
        statement.Calculate01();
        QList<double> const got{statement.fld_1_a.m_value, statement.fld_4_d.m_value, statement.fld_4_f.m_value,
                                statement.fld_5_g.m_value, statement.fld_5_i.m_value, statement.fld_5_k.m_value,
                                statement.fld_2C.m_value,  statement.fld_2D.m_value,  statement.fld_2G.m_value,
                                statement.fld_AmtB.m_value};
        QCOMPARE(got, results);
    }

    void t1139AdditionalBusinessIncome_data()
    {
        QTest::addColumn<double>("daysAfter");
        QTest::addColumn<double>("daysInPeriod");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("amountB");
        // The ratio is not rounded: 4,400 times 92 / 273 gives 1,482.78, while a ratio of 0.34
        // would give 1,496. Only the amount is rounded to cents.
        QTest::newRow("92 of 273 days") << 92.0 << 273.0 << 92.0 / 273.0 << 1482.78;
        // A period of no days must give a ratio of 0; dividing by it would carry an infinite value
        // into amount B.
        QTest::newRow("no days in the period") << 92.0 << 0.0 << 0.0 << 0.0;
    }
    void t1139AdditionalBusinessIncome()
    {
        QFETCH(double, daysAfter);
        QFETCH(double, daysInPeriod);
        TaxData_T2125_New statement;
        ::businessIncome(statement, 5000);
        statement.fld_bT1139.m_value = 1;
        statement.fld_2A.m_value = 1000;
        statement.fld_2B.m_value = 600;
        statement.fld_2E.m_value = daysAfter;
        statement.fld_2F.m_value = daysInPeriod;
        statement.fld_AddBusiIncome.m_value = 250; // typed, from amount B or line D
        statement.Calculate01();
        QCOMPARE(statement.fld_2C.m_value, 600.0);
        QCOMPARE(statement.fld_2D.m_value, 4400.0);
        QTEST(statement.fld_2G.m_value, "ratio");
        QTEST(statement.fld_AmtB.m_value, "amountB");
        QCOMPARE(statement.fld_AddBusiIncome.m_value, 250.0);
        QCOMPARE(statement.fld_4_d.m_value, 5250.0);
    }

    // What the shared blocks bring in: the vehicles' allowable expenses on line 9281, the
    // class rows' claim on line 9936, the detail areas' totals.
    void vehiclesAndCapitalCostAllowance()
    {
        TaxData_T2125_New statement;
        ::businessIncome(statement, 20000);
        VehicleChart &car = statement.m_vehicles.vehicle(2);
        car.fld_chartA_1.m_value = 12000;
        car.fld_chartA_2.m_value = 20000;
        car.fld_chartA_3.m_value = 5000;
        car.fld_chartA_13.m_value = 100;
        CcaClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = 8;
        row.fld_a_UCC1.m_value = 1000;
        row.fld_a_Add.m_value = 500;
        row.fld_a_Disp.m_value = 100;
        statement.m_areaC.row(2).amount.m_value = 700;
        statement.Calculate01();
        QCOMPARE(car.fld_chartA_BusiPart.m_value, 3000.0);
        QCOMPARE(statement.fld_exp_9281.m_value, 3100.0);
        // The claim is 20 % of 1,200, which is the opening 1,000 plus half of the net addition of
        // 500 - 100 = 400.
        QCOMPARE(row.fld_a_Claim.m_value, 240.0);
        QCOMPARE(statement.fld_cca.m_value, 240.0);
        QCOMPARE(statement.m_areaC.total.m_value, 700.0);
        // Expenses are 3,100 + 240 = 3,340. The 700 of area C is only a detail total and does not
        // enter them.
        QCOMPARE(statement.fld_exp_total.m_value, 3340.0);
        QCOMPARE(statement.fld_9369.m_value, 16660.0);
        QCOMPARE(statement.m_vehicles.vehicle(1).fld_ws_chartC_baseamt5.m_value, 44706.0);

        statement.m_areaA.fld_cca_usehome.m_value = 500; // more than the claims
        // 240 less 500 would be -260, and a negative claim would raise net income, so the line
        // stops at 0.
        statement.Calculate01();
        QCOMPARE(statement.fld_cca.m_value, 0.0);
    }

    void identification()
    {
        TaxData_T2125_New statement;
        statement.fld_accountmethod.m_value = 1;
        statement.fld_websites.m_value = 7;
        statement.fld_postcode.m_value = "K1P 1A1";
        statement.Calculate01();
        // For this form the typed method is put back to 0 and the number of websites is cut to 5.
        // The province follows from the postal code, here one starting with K.
        QCOMPARE(statement.fld_accountmethod.m_value, 0);
        QCOMPARE(statement.fld_websites.m_value, 5.0);
        QCOMPARE(statement.fld_iProv.m_value, int(PROV_ON));

        // Commission income keeps the cash method.
        TaxData_T2125_New commission(FORM_COMMISSION);
        commission.fld_accountmethod.m_value = 1;
        commission.fld_websites.m_value = 3;
        commission.Calculate01();
        QCOMPARE(commission.fld_accountmethod.m_value, 1);
        QCOMPARE(commission.fld_websites.m_value, 3.0);
    }

    // The calculation sets what the pages show read-only, and nothing a preparer types.
    void calculatedLines()
    {
        TaxData_T2125_New statement;
        std::vector<CField *> const calculated = statement.calculatedLines();
        auto isCalculated = [&](CField const &field) {
            return std::find(calculated.begin(), calculated.end(), &field) != calculated.end();
        };
        for (CField const *field : std::initializer_list<CField const *>{&statement.fld_busi_sales, &statement.fld_8299,
                                    &statement.fld_9946, &statement.fld_exp_9281, &statement.fld_usehome_16,
                                    &statement.fld_AmtB, &statement.m_areaB.total,
                                    &statement.m_vehicles.vehicle(3).fld_chartC_8,
                                    &statement.m_areaA.row(18).fld_a_End})
            QVERIFY2(isCalculated(*field), field->m_name.c_str());
        // Calculate01 does change some of these, cutting fld_8500, the percentage or a typed share
        // to its limit, but they remain the preparer's fields; listed as calculated, they would be
        // shown read-only.
        for (CField const *field : std::initializer_list<CField const *>{&statement.fld_busi_gst, &statement.fld_8500,
                                    &statement.fld_9369_yourshare, &statement.fld_usehome_17, &statement.fld_2A,
                                    &statement.fld_AddBusiIncome, &statement.fld_percentowner})
            QVERIFY2(!isCalculated(*field), field->m_name.c_str());
        std::vector<OverrideLine> const overrides = statement.overrideLines();
        // Three override boxes belong to the statement itself and two to each class row, so the
        // expected size follows kRows if the number of rows changes.
        QCOMPARE(overrides.size(), std::size_t(3 + 2 * CcaClassRows::kRows));
        QCOMPARE(overrides.front().box, &statement.fld_ow_9369_yourshare);
    }
};

QTEST_MAIN(TestT2125Calc)
#include "tst_t2125calc.moc"
