#include "../support/FormChecks.h"
#include "sch1/TaxData_Sch1.h"

#include "NetfileLineMap.h"

#include <QTest>

#include <algorithm>
#include <set>

namespace {

// The amounts the calculation sets: every row's scaled copies and gain, the section totals and
// the Part 3 lines.
bool isComputed(std::string const &name)
{
    static const std::set<std::string> lines = {
        "fld_1011", "fld_1012", "fld_1021", "fld_1022", "fld_1031", "fld_1032", "fld_1041", "fld_1042",
        "fld_1051", "fld_1052", "fld_1061", "fld_1062", "fld_1071", "fld_1072", "fld_1091", "fld_1092",
        "fld_1220", "fld_after_1080", "fld_after_1101", "fld_AmtB4Reserve", "fld_after_1170", "fld_b4_1191",
        "fld_TotalCapGain", "fld_ln22", "fld_ln22_1"};
    // The closing underscore matters: fld_Shares_disposition_percent_2 is a scaled copy, while
    // fld_ws_Shares_percent is the section's share, an entry that the calculation does not set.
    const bool scaledCopy = name.find("_percent_") != std::string::npos;
    // The prefix limits this to the unscaled gain of a row; the scaled one, such as
    // fld_Shares_gain_percent_2, is matched above.
    const bool rowGain = name.rfind("fld_ws_", 0) == 0 && name.find("_gain_") != std::string::npos;
    return scaledCopy || rowGain || lines.count(name);
}

} // namespace

class TestSch1Calc : public QObject
{
    Q_OBJECT

private slots:
    void newScheduleComputesZero()
    {
        TaxData_Sch1 schedule;
        // Stale values on every computed line.
        int computed = 0;
        // Starting from 9.0 shows that Calculate() replaces each line: adding to the old value or
        // skipping a line would leave it non-zero. The field type is tested before the cast
        // because static_cast checks nothing itself.
        for (CField *field : schedule.m_vecFields) {
            if (field->getFieldType() == FIELD_TYPE_FLOAT && isComputed(field->m_name)) {
                static_cast<CFloatField *>(field)->m_value = 9.0;
                ++computed;
            }
        }
        // 47 rows with four scaled copies and a gain, 19 scaled numbers of shares, 25 lines.
        QCOMPARE(computed, 47 * 5 + 19 + 25);
        QCOMPARE(schedule.Calculate(), 0);
        for (CField *field : schedule.m_vecFields) {
            if (field->getFieldType() == FIELD_TYPE_FLOAT && isComputed(field->m_name))
                QVERIFY2(static_cast<CFloatField *>(field)->m_value == 0.0, field->m_name.c_str());
        }
        QCOMPARE(schedule.getGainOrLoss(true), 0.0);
        QCOMPARE(schedule.getGainOrLoss(false), 0.0);
    }

    void section3RowAndExtraEntryAtAShare()
    {
        TaxData_Sch1 schedule;
        schedule.fld_ws_Shares_percent.m_value = 50.0;
        schedule.fld_ws_Shares_num_2.m_value = 7.0;
        schedule.fld_ws_Shares_disposition_2.m_value = 1000.0;
        schedule.fld_ws_Shares_costbase_2.m_value = 400.0;
        schedule.fld_ws_Shares_expenses_2.m_value = 100.0;
        schedule.Calculate();
        // The row's own gain ignores the share: 1000 - 400 - 100 = 500. The 50% acts on the
        // copies, whose difference 500 - 200 - 50 is the scaled gain of 250.
        QCOMPARE(schedule.fld_ws_Shares_gain_2.m_value, 500.0);
        QCOMPARE(schedule.fld_Shares_num_percent_2.m_value, 3.5);
        QCOMPARE(schedule.fld_Shares_disposition_percent_2.m_value, 500.0);
        QCOMPARE(schedule.fld_Shares_costbase_percent_2.m_value, 200.0);
        QCOMPARE(schedule.fld_Shares_expenses_percent_2.m_value, 50.0);
        QCOMPARE(schedule.fld_Shares_gain_percent_2.m_value, 250.0);
        // The section lines add the scaled copies, 1031 the proceeds and 1032 the gains.
        QCOMPARE(schedule.fld_1031.m_value, 500.0);
        QCOMPARE(schedule.fld_1032.m_value, 250.0);

        // An extra entry counts the same way, at the same share, with Schedule 1A's amount.
        schedule.AllocateMoreEquityEntries(2);
        // The entry has to be allocated before it is fetched. The reference is read again after
        // Calculate(), which must therefore leave the entries in place.
        StructForMoreS3EquityTransaction &entry = schedule.moreEquityEntry(1);
        entry.fld_num.m_value = 7.0;
        entry.fld_disposition.m_value = 1000.0;
        entry.fld_costbase.m_value = 400.0;
        entry.fld_expenses.m_value = 100.0;
        schedule.m_sch1AAmountFor1032 = 10.0;
        schedule.Calculate();
        QCOMPARE(entry.fld_gain.m_value, 500.0);
        QCOMPARE(entry.fld_num_percent.m_value, 3.5);
        QCOMPARE(entry.fld_disposition_percent.m_value, 500.0);
        QCOMPARE(entry.fld_costbase_percent.m_value, 200.0);
        QCOMPARE(entry.fld_expenses_percent.m_value, 50.0);
        QCOMPARE(entry.fld_gain_percent.m_value, 250.0);
        QCOMPARE(schedule.fld_1031.m_value, 1000.0);
        QCOMPARE(schedule.fld_1032.m_value, 510.0);
        // Calculating again gives the same lines.
        schedule.Calculate();
        QCOMPARE(schedule.fld_1032.m_value, 510.0);
    }

    void scaledGainIsTheDifferenceOfRoundedCopies()
    {
        TaxData_Sch1 schedule;
        // This share of 100 is 33.33 and of 50 is 16.67, each rounded to the cent, so the scaled
        // gain is 16.66. Scaling the gain of 50 directly would give 16.67, which no longer agrees
        // with the two copies.
        schedule.fld_ws_SmCorp_percent.m_value = 33.3333;
        schedule.fld_ws_SmCorp_disposition_1.m_value = 100.0;
        schedule.fld_ws_SmCorp_costbase_1.m_value = 50.0;
        schedule.Calculate();
        QCOMPARE(schedule.fld_SmCorp_disposition_percent_1.m_value, 33.33);
        QCOMPARE(schedule.fld_SmCorp_costbase_percent_1.m_value, 16.67);
        QCOMPARE(schedule.fld_SmCorp_gain_percent_1.m_value, 16.66);
        QCOMPARE(schedule.fld_1012.m_value, 16.66);
    }

    void shareOfZeroKeepsOnlyTheSchedule1AAmounts()
    {
        TaxData_Sch1 schedule;
        // The share has to be set here, because bonds count in full in a new schedule, as part3()
        // relies on.
        schedule.fld_ws_Bond_percent.m_value = 0.0;
        schedule.fld_ws_Bond_disposition_1.m_value = 900.0;
        schedule.fld_ws_Bond_costbase_1.m_value = 100.0;
        schedule.fld_ws_NonQ_disposition_1.m_value = 300.0;
        schedule.m_sch1AAmountFor1042 = 40.0;
        schedule.m_sch1AAmountFor1052 = 60.0;
        schedule.Calculate();
        QCOMPARE(schedule.fld_ws_Bond_gain_1.m_value, 800.0);
        QCOMPARE(schedule.fld_Bond_gain_percent_1.m_value, 0.0);
        QCOMPARE(schedule.fld_1041.m_value, 0.0);
        QCOMPARE(schedule.fld_1042.m_value, 40.0);
        QCOMPARE(schedule.fld_1052.m_value, 60.0);
        // Section 8's share is 0 in a new schedule: its rows count only once one is entered.
        QCOMPARE(schedule.fld_ws_NonQ_gain_1.m_value, 300.0);
        QCOMPARE(schedule.fld_1092.m_value, 0.0);
        // The row entered above now counts in full; only the share has changed.
        schedule.fld_ws_NonQ_percent.m_value = 100.0;
        schedule.Calculate();
        QCOMPARE(schedule.fld_1091.m_value, 300.0);
        QCOMPARE(schedule.fld_1092.m_value, 300.0);
    }

    void lossesThatDoNotCount()
    {
        TaxData_Sch1 schedule;
        schedule.fld_ws_PUP_disposition_1.m_value = 100.0;
        schedule.fld_ws_PUP_costbase_1.m_value = 400.0;
        schedule.fld_ws_LPP_disposition_1.m_value = 100.0;
        schedule.fld_ws_LPP_costbase_1.m_value = 150.0;
        schedule.Calculate();
        // The row keeps its loss of 300, but the section's gain line stops at 0, as does that of
        // the LPP row with its loss of 50. The proceeds still count in 1061 and 1071.
        QCOMPARE(schedule.fld_ws_PUP_gain_1.m_value, -300.0);
        QCOMPARE(schedule.fld_1061.m_value, 100.0);
        QCOMPARE(schedule.fld_1062.m_value, 0.0);
        QCOMPARE(schedule.fld_1071.m_value, 100.0);
        QCOMPARE(schedule.fld_1072.m_value, 0.0);
        QCOMPARE(schedule.fld_TotalCapGain.m_value, 0.0);

        // Listed-personal-property losses of other years lower only its own gains.
        schedule.fld_ws_LPP_costbase_1.m_value = 0.0;
        schedule.fld_ws_LPP_disposition_1.m_value = 300.0;
        schedule.fld_1080.m_value = 500.0;
        schedule.fld_ws_SmCorp_disposition_1.m_value = 1000.0;
        schedule.Calculate();
        QCOMPARE(schedule.fld_1072.m_value, 300.0);
        QCOMPARE(schedule.fld_after_1080.m_value, 0.0);
        QCOMPARE(schedule.fld_after_1101.m_value, 1000.0);
        schedule.fld_1080.m_value = 100.0;
        schedule.Calculate();
        QCOMPARE(schedule.fld_after_1080.m_value, 200.0);
        QCOMPARE(schedule.fld_after_1101.m_value, 1200.0);
    }

    void part3()
    {
        TaxData_Sch1 schedule;
        // With no cost base or expenses, each amount of proceeds is also the gain. The amounts all
        // differ, so the sum shows which section is missing or counted twice.
        schedule.fld_ws_SmCorp_disposition_1.m_value = 1000.0; // 1012
        schedule.fld_ws_Farm_disposition_1.m_value = 200.0;    // 1022
        schedule.fld_ws_Shares_disposition_1.m_value = 300.0;  // 1032
        schedule.fld_ws_Bond_disposition_1.m_value = 40.0;     // 1042
        schedule.fld_ws_REDP_disposition_1.m_value = 50.0;     // 1052
        schedule.fld_ws_PUP_disposition_1.m_value = 60.0;      // 1062
        schedule.fld_ws_LPP_disposition_1.m_value = 70.0;      // 1072
        schedule.fld_1100.m_value = 8.0;
        schedule.fld_1101.m_value = 9.0;
        schedule.fld_1130.m_value = 100.0;
        schedule.fld_1170.m_value = 20.0;
        schedule.fld_ZeroIncRateAmt.m_value = 30.0;
        schedule.fld_1646.m_value = 5.0;
        schedule.Calculate();
        QCOMPARE(schedule.fld_after_1101.m_value, 1737.0);
        // From here each subtotal builds on the one before: 1737 - 100 = 1637, + 20 = 1657, - 30 =
        // 1627, + 5 = 1632.
        QCOMPARE(schedule.fld_AmtB4Reserve.m_value, 1637.0);
        QCOMPARE(schedule.fld_after_1170.m_value, 1657.0);
        QCOMPARE(schedule.fld_b4_1191.m_value, 1627.0);
        QCOMPARE(schedule.fld_TotalCapGain.m_value, 1632.0);
        QCOMPARE(schedule.fld_ln22.m_value, 816.0);
        QCOMPARE(schedule.fld_ln22_1.m_value, 816.0);
        QCOMPARE(schedule.fld_1220.m_value, 816.0);

        // Gifts of other capital property are part of the capital gains.
        schedule.fld_1191.m_value = 100.0;
        schedule.Calculate();
        QCOMPARE(schedule.fld_TotalCapGain.m_value, 1732.0);
        QCOMPARE(schedule.fld_1220.m_value, 866.0);
    }

    void line1220_data()
    {
        QTest::addColumn<double>("capitalGains");
        QTest::addColumn<double>("nonQualified");
        QTest::addColumn<double>("line1220");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("loss");
        // 1000 / 2 + 200 = 700: the capital gains are halved, section 8 is not.
        QTest::newRow("section 8 counts in full") << 1000.0 << 200.0 << 700.0 << 700.0 << 0.0;
        QTest::newRow("net capital loss") << -251.0 << 0.0 << -125.5 << 0.0 << 125.5;
        QTest::newRow("one cent") << 0.02 << 0.0 << 0.01 << 0.01 << 0.0;
        // 100 / 2 - 80 = -30: a loss in section 8 is not held at 0 and can turn the whole result
        // into a loss.
        QTest::newRow("loss of section 8") << 100.0 << -80.0 << -30.0 << 0.0 << 30.0;
    }
    void line1220()
    {
        QFETCH(double, capitalGains);
        QFETCH(double, nonQualified);
        TaxData_Sch1 schedule;
        // A positive amount is entered as proceeds and a negative one as cost base, so no entry is
        // below zero: -251 becomes a cost base of 251 with no proceeds.
        schedule.fld_ws_SmCorp_disposition_1.m_value = std::max(capitalGains, 0.0);
        schedule.fld_ws_SmCorp_costbase_1.m_value = std::max(-capitalGains, 0.0);
        schedule.fld_ws_NonQ_percent.m_value = 100.0;
        schedule.fld_ws_NonQ_disposition_1.m_value = std::max(nonQualified, 0.0);
        schedule.fld_ws_NonQ_costbase_1.m_value = std::max(-nonQualified, 0.0);
        schedule.Calculate();
        QCOMPARE(schedule.fld_TotalCapGain.m_value, capitalGains);
        QTEST(schedule.fld_1220.m_value, "line1220");
        QTEST(schedule.getGainOrLoss(true), "gain");
        QTEST(schedule.getGainOrLoss(false), "loss");
    }

    void netfileNewScheduleWritesNothing()
    {
        TaxData_Sch1 schedule;
        schedule.Calculate();
        NetfileGenObjParamStruct param;
        schedule.WriteNetfile(0, &param);
        // Lines calculated as 0 are left out of the map, not written as 0.
        QVERIFY(param.lines.empty());
    }

    void netfileAmount_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("lines");
        QTest::newRow("tolerance") << "fld_1220" << 0.009 << "";
        QTest::newRow("rounds to nothing") << "fld_1220" << 0.30 << "";
        // Halves round away from zero on both sides, so 0.50 files as 1 and -0.50 as -1.
        QTest::newRow("half up") << "fld_1220" << 0.50 << "1220=1";
        QTest::newRow("half down") << "fld_1220" << -0.50 << "1220=-1";
        QTest::newRow("below a half") << "fld_1012" << 1234.49 << "1012=1234";
        QTest::newRow("negative half") << "fld_1012" << -1234.50 << "1012=-1235";
        QTest::newRow("gifts are filed") << "fld_1191" << 75.0 << "1191=75";
        QTest::newRow("net listed-property gain is not") << "fld_after_1080" << 75.0 << "";
        QTest::newRow("subtotals are not") << "fld_TotalCapGain" << 75.0 << "";
        QTest::newRow("rows are not") << "fld_ws_Shares_disposition_1" << 75.0 << "";
    }
    void netfileAmount()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_Sch1>(field, value, lines);
    }

    void validationHasNothingToSay()
    {
        checkValidationSilent<TaxData_Sch1>();
    }

    void netfileEveryLine()
    {
        TaxData_Sch1 schedule;
        int dollars = 0;
        for (CField *field : schedule.m_vecFields) {
            // Each line gets its own whole number, so two lines filed under each other's key would
            // be noticed and rounding plays no part. The unchecked cast relies on a line code
            // being given to amounts only.
            if (field->m_lineCode != 0)
                static_cast<CFloatField *>(field)->m_value = ++dollars;
        }
        // A value an earlier writer left under a key is replaced.
        NetfileGenObjParamStruct param;
        param.lines["1220"] = CString("-5");
        schedule.WriteNetfile(0, &param);
        // The size is compared before the loop because operator[] adds a key that is not there. In
        // the loop, a line that was not written reads as empty text and fails.
        QCOMPARE(param.lines.size(), size_t(24));
        for (CField *field : schedule.m_vecFields) {
            if (field->m_lineCode != 0)
                QCOMPARE(param.lines[std::to_string(field->m_lineCode)].m_str,
                         QString::number(static_cast<CFloatField *>(field)->m_value));
        }
    }
};

// No widgets are created in these tests, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestSch1Calc)
#include "tst_sch1calc.moc"
