/*
 * Exercises the blocks that the statements share: the CCA class rows, the property and equipment
 * additions and the vehicle charts. Apart from the tests of the class rate lookup and its table,
 * the slots build a StatementTestForm, fill in entry fields, run the calculate function of one
 * block and compare the computed columns. The calculations write back into the same rows, capping
 * some of the entries, so a second call starts from corrected values. Other slots pin the field
 * order, the former field names and the lists of calculated lines, which depend on how the blocks
 * are laid out.
 */
#include "StatementTestForm.h"

#include "statements/CcaClassTable.h"

#include "FormBodyXml.h"

#include <QTest>

#include <algorithm>

namespace {

// A row entered as the preparer types it: class, opening UCC, additions, dispositions.
void enterRow(CcaClassRow &row, double classNumber, double opening, double additions, double dispositions)
{
    row.fld_a_1.m_value = classNumber;
    row.fld_a_UCC1.m_value = opening;
    row.fld_a_Add.m_value = additions;
    row.fld_a_Disp.m_value = dispositions;
}

// Looks for the address of the field, not its value or name, so a match means that this very
// object is in the list.
bool contains(std::vector<CField *> const &fields, CField const *field)
{
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

} // namespace

class TestStatementCca : public QObject
{
    Q_OBJECT

private slots:
    // The lookup tolerates a small difference in the class number, so 8.105 still finds 8.1, but
    // 10.05 lies too far from both 10 and 10.1. When nothing is found the caller's rate must stay
    // untouched; the impossible entry of -7 makes an unwanted write visible.
    void classRates_data()
    {
        QTest::addColumn<double>("classNumber");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("rate"); // the rate after the lookup; entered as -7
        QTest::newRow("8.1") << 8.1 << true << 33.33;
        QTest::newRow("10.1") << 10.1 << true << 30.0;
        QTest::newRow("43.2") << 43.2 << true << 50.0;
        QTest::newRow("53") << 53.0 << true << 50.0;
        QTest::newRow("54, zero-emission vehicles") << 54.0 << true << 30.0;
        QTest::newRow("55") << 55.0 << true << 40.0;
        QTest::newRow("56") << 56.0 << true << 30.0;
        QTest::newRow("8.105 is 8.1") << 8.105 << true << 33.33;
        QTest::newRow("10.05 is no class") << 10.05 << false << -7.0;
        QTest::newRow("13 has no fixed rate") << 13.0 << false << -7.0;
        QTest::newRow("0") << 0.0 << false << -7.0;
        QTest::newRow("-1") << -1.0 << false << -7.0;
        QTest::newRow("57") << 57.0 << false << -7.0;
    }

    void classRates()
    {
        QFETCH(double, classNumber);
        QFETCH(bool, found);
        QFETCH(double, rate);
        double entered = -7;
        QCOMPARE(LookupCCARate(classNumber, false, entered), found);
        QCOMPARE(entered, rate);
    }

    void classTableAndClass52()
    {
        QCOMPARE(CCAClassRateTable[0].classNumber, 1.0);
        QCOMPARE(CCAClassRateTable[kCCAClassRateCount - 1].classNumber, 56.0);
        // The strict comparison rules out duplicate classes as well as disorder, so a new class
        // has to be inserted at its place and not appended.
        for (int i = 1; i < kCCAClassRateCount; ++i)
            QVERIFY(CCAClassRateTable[i - 1].classNumber < CCAClassRateTable[i].classNumber);

        // Class 1 is in the table, yet passing true as the second argument suppresses the lookup,
        // so the function reports false and the 12 survives. This is how a rate can be kept as it
        // was entered.
        double rate = 12;
        QVERIFY(!LookupCCARate(1, true, rate));
        QCOMPARE(rate, 12.0);

        // The predicate is negative: false means the number counts as class 52. A difference of
        // 0.005 is still accepted and one of 0.01 is not.
        QVERIFY(!IsNotCCAClass52(52));
        QVERIFY(!IsNotCCAClass52(52.005));
        QVERIFY(IsNotCCAClass52(52.01));
        QVERIFY(IsNotCCAClass52(53));
        QVERIFY(IsNotCCAClass52(0));

        CCCAClassTable extra(0x10000);
        QVERIFY(extra.m_rowText.m_value.IsEmpty());
        QCOMPARE(extra.m_rowText.m_maxLength, 10);
        for (CFloatField const &amount : extra.m_amounts)
            QCOMPARE(amount.m_value, 0.0);
    }

    // The blocks enrol their fields where the statement declares them, in the statements' order.
    void fieldOrder()
    {
        StatementTestForm form;
        const QStringList names = fieldNames(form);
        // Each of the 18 class rows has 21 fields, 10 in its first block and 11 in its second,
        // followed by 5 for the area: 383 in all. Area B adds 42, the equipment 21 and three
        // vehicles 38 each. With the marker fields before and after, the form holds 562, and the
        // positions below are derived from these sizes, so a new field shifts everything after it.
        const int areaA = 18 * 21 + 5;
        const int areaB = 8 * 5 + 2;
        const int equipment = 4 * 5 + 1;
        QCOMPARE(names.size(), 1 + areaA + areaB + equipment + 3 * 38 + 1);
        QCOMPARE(names.first(), "fld_before");
        QCOMPARE(names.last(), "fld_after");

        // Area A: the first block of every row, then the second block of every row.
        QCOMPARE(names.mid(1, 10),
                 QStringList({"fld_a_1_1", "fld_a_UCC1_1", "fld_a_Add_1", "fld_a_AddDiep_1", "fld_a_Disp_1",
                              "fld_a_DispDiep_1", "fld_a_UCC2_1", "fld_a_UCCDiep_1", "fld_a_ImmExpDiep_1",
                              "fld_a_AddAfterImmExpDiep_1"}));
        // Ten fields per row put the start of row 18 at 1 + 170. The first blocks end at index
        // 180, so the second blocks begin at 181, and their 18 * 11 fields end at 378 with the
        // closing balance of row 18.
        QCOMPARE(names.at(1 + 10 * 17), "fld_a_1_18");
        QCOMPARE(names.mid(1 + 180, 11),
                 QStringList({"fld_a_AdditionAIIP_1", "fld_a_UCCAfterDiep_1", "fld_a_DispReduceAIIP_1",
                              "fld_a_AdjAIIP_1", "fld_a_AdjHalfY_1", "fld_a_BaseAmt_1", "fld_ws_rate_overwrite_1",
                              "fld_a_Rate_1", "fld_ws_claim_overwrite_1", "fld_a_Claim_1", "fld_a_End_1"}));
        QCOMPARE(names.mid(378, 6),
                 QStringList({"fld_a_End_18", "fld_extra_cca", "fld_extra_cca_count", "fld_cca_usehome",
                              "fld_a_cca", "fld_a_cca_forprint"}));

        const int b = 1 + areaA;
        QCOMPARE(names.mid(b, 6), QStringList({"fld_b_1_1", "fld_b_2_1", "fld_b_3_1", "fld_b_4_1", "fld_b_5_1",
                                               "fld_b_1_2"}));
        // Eight rows of five fields fill offsets 0 to 39, which makes offset 39 the last row
        // field, with the total and its print copy directly behind it. The equipment rows have the
        // same width but only a total after them.
        QCOMPARE(names.mid(b + 39, 3), QStringList({"fld_b_5_8", "fld_9925", "fld_9925_forprint"}));
        QCOMPARE(names.mid(b + areaB + 19, 2), QStringList({"fld_EquipAdd_5_4", "fld_9926"}));

        // The first vehicle starts at index 384 + 42 + 21 = 447. Unlike the class rows, a vehicle
        // enrols all its 38 fields together, so the last slice below, from offset 30, ends with
        // the first field of vehicle 2 at offset 38.
        const int v = b + areaB + equipment;
        QCOMPARE(names.mid(v, 3), QStringList({"fld_chartA_1_1", "fld_chartA_2_1", "fld_chartA_3_1"}));
        QCOMPARE(names.mid(v + 8, 6), QStringList({"fld_chartA_eCar_1", "fld_chartA_9_1", "fld_chartA_9_desc_1",
                                                   "fld_chartA_10_1", "fld_chartA_10_desc_1",
                                                   "fld_chartA_TotalExp_1"}));
        QCOMPARE(names.mid(v + 18, 8),
                 QStringList({"fld_chartB_a_1", "fld_chartB_b_1", "fld_chartB_b_a_1", "fld_chartB_b_b_1",
                              "fld_chartB_c_1", "fld_ws_chartC_baseamt5_1", "fld_ws_chartC_baseamt6_1",
                              "fld_ws_chartC_baseamt7_1"}));
        QCOMPARE(names.mid(v + 30, 9),
                 QStringList({"fld_GSTPSTHSTpercent_1", "fld_chartC_5_1", "fld_chartC_5_a_1", "fld_chartC_6_1",
                              "fld_chartC_6_a_1", "fld_chartC_6_b_1", "fld_chartC_7_1", "fld_chartC_8_1",
                              "fld_chartA_1_2"}));
        QCOMPARE(names.at(v + 3 * 38 - 1), "fld_chartC_8_3");
        // Names must be unique across the blocks, since stored values are matched to fields by
        // name. The list is copied because removeDuplicates() edits in place and returns how many
        // entries it took out.
        QCOMPARE(QStringList(names).removeDuplicates(), 0);
    }

    void fieldSettings()
    {
        StatementTestForm form;
        // The block starts at -1 unless its constructor is given another value, so a statement
        // that needs 0 there has to pass it.
        QCOMPARE(form.areaA.fld_extra_cca.m_value, -1);
        CTaxData_Form owner;
        CcaClassRows startingAtZero(&owner, 0);
        QCOMPARE(startingAtZero.fld_extra_cca.m_value, 0);
        QCOMPARE(startingAtZero.fld_extra_cca_count.m_value, 0);
        QCOMPARE(int(form.areaA.row(3).fld_a_1.m_attribute), int(FIELD_ATTR_KEEP_AMOUNT));
        QCOMPARE(int(form.areaA.row(3).fld_a_UCC1.m_attribute), int(FIELD_ATTR_NONE));
        QCOMPARE(form.areaB.total.m_lineCode, 9925);
        QVERIFY(form.areaB.total.m_negativeAllowed);
        QCOMPARE(form.areaB.printCopy->m_firstVersion, 0x10184u);
        QVERIFY(!form.equipment.total.m_negativeAllowed);
        // The equipment block has no print copy and the pointer is null, so code that handles both
        // property areas must test it before use.
        QVERIFY(!form.equipment.printCopy);
        QCOMPARE(form.equipment.row(4).details.m_maxLength, 80);
        for (VehicleChart const &c : form.vehicles.vehicles) {
            QCOMPARE(c.fld_ws_chartC_baseamt5.m_value, 44706.0);
            QCOMPARE(c.fld_ws_chartC_baseamt6.m_value, 1100.0);
            QCOMPARE(c.fld_ws_chartC_baseamt7.m_value, 38000.0);
            QCOMPARE(c.fld_GSTPSTHSTpercent.m_value, 13.0);
        }
    }

    // Older files named four Area A columns by number and held one vehicle without a number.
    void formerNames()
    {
        StatementTestForm form;
        // Row 6 is stored under both its former and its current name. The current one must win, so
        // 700 is expected, neither the 999 under the old name nor the 55 already in the field.
        form.areaA.row(6).fld_a_UCC1.m_value = 55;
        const std::map<std::string, CString> stored = {
            {"fld_a_2_5", "1500"},  {"fld_a_3_5", "20"},     {"fld_a_10_5", "1200"}, {"fld_a_8_5", "30"},
            {"fld_a_2_6", "999"},   {"fld_a_UCC1_6", "700"}, {"fld_chartA_3", "250"}, {"fld_chartA_14", "40"},
            {"fld_unknown", "5"}};
        applyFormBodyValues(stored, form.m_vecFields, form.m_mapFieldOldNames, form.m_listSubRecords);
        // In the former names, column 2 is the opening UCC, 3 the additions, 8 the rate and 10 the
        // closing balance. The row suffix is unchanged, so fld_a_2_5 lands in row 5.
        QCOMPARE(form.areaA.row(5).fld_a_UCC1.m_value, 1500.0);
        QCOMPARE(form.areaA.row(5).fld_a_Add.m_value, 20.0);
        QCOMPARE(form.areaA.row(5).fld_a_End.m_value, 1200.0);
        QCOMPARE(form.areaA.row(5).fld_a_Rate.m_value, 30.0);
        QCOMPARE(form.areaA.row(6).fld_a_UCC1.m_value, 700.0);
        QCOMPARE(form.vehicles.vehicle(1).fld_chartA_3.m_value, 250.0);
        QCOMPARE(form.vehicles.vehicle(1).fld_chartA_14.m_value, 40.0);
        QCOMPARE(form.vehicles.vehicle(2).fld_chartA_3.m_value, 0.0);
        QCOMPARE(form.vehicles.vehicle(3).fld_chartA_3.m_value, 0.0);
        // Four former names for each of the 18 rows make 72 entries, and the remaining 12 bring
        // the map to 84. The stored name that matches neither map nor field is passed over without
        // adding anything.
        QCOMPARE(form.m_mapFieldOldNames.size(), std::size_t(18 * 4 + 12));
    }

    // The worked example of the CCA schedule, and the same row in class 52.
    void classRowClaim()
    {
        StatementTestForm form;
        CcaClassRow &r = form.areaA.row(1);
        enterRow(r, 8, 1000, 500, 100);
        enterRow(form.areaA.row(2), 52, 1000, 500, 100);
        calculateClassRows(form.areaA);
        // The balance is 1,000 + 500 - 100 = 1,400. Half of the net additions, (500 - 100) / 2 =
        // 200, is held back from the base, leaving 1,200. The class 8 rate of 20% gives a claim of
        // 240, which is taken from the full 1,400 and not from the reduced base, so 1,160 is
        // carried forward.
        QCOMPARE(r.fld_a_UCC2.m_value, 1400.0);
        QCOMPARE(r.fld_a_AddAfterImmExpDiep.m_value, 500.0);
        QCOMPARE(r.fld_a_UCCAfterDiep.m_value, 1400.0);
        QCOMPARE(r.fld_a_AdjHalfY.m_value, 200.0);
        QCOMPARE(r.fld_a_BaseAmt.m_value, 1200.0);
        QCOMPARE(r.fld_a_Rate.m_value, 20.0);
        QCOMPARE(r.fld_a_Claim.m_value, 240.0);
        QCOMPARE(r.fld_a_End.m_value, 1160.0);

        CcaClassRow const &c52 = form.areaA.row(2);
        // Class 52 skips the half-year adjustment and is written off at 100%, so the same entries
        // claim the whole 1,400 and leave nothing. Together with the 240 of row 1 the area total
        // is 1,640.
        QCOMPARE(c52.fld_a_AdjHalfY.m_value, 0.0);
        QCOMPARE(c52.fld_a_BaseAmt.m_value, 1400.0);
        QCOMPARE(c52.fld_a_Claim.m_value, 1400.0);
        QCOMPARE(c52.fld_a_End.m_value, 0.0);
        QCOMPARE(form.areaA.fld_a_cca.m_value, 1640.0);
        QCOMPARE(form.areaA.fld_a_cca_forprint.m_value, 1640.0);

        // An empty row leaves every computed column at 0 and the rate as it was.
        CcaClassRow const &empty = form.areaA.row(18);
        QCOMPARE(empty.fld_a_Claim.m_value + empty.fld_a_End.m_value + empty.fld_a_BaseAmt.m_value, 0.0);
    }

    // With a base of 1,200, the class rate of 20 allows at most 240: a typed claim of 500 is cut
    // to that, 100 stays and -10 becomes 0. A typed rate is cut to 100 at the top, so 150 allows
    // 1,200, and 25 allows 300. A negative rate is left as typed but allows no claim, which is why
    // -5 remains beside a claim of 0.
    void typedClaimAndRate_data()
    {
        QTest::addColumn<bool>("rateTyped");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("claim"); // typed, with its box ticked
        QTest::addColumn<double>("rateAfter");
        QTest::addColumn<double>("claimAfter");
        QTest::newRow("claim above the maximum") << false << 0.0 << 500.0 << 20.0 << 240.0;
        QTest::newRow("claim below it stays") << false << 0.0 << 100.0 << 20.0 << 100.0;
        QTest::newRow("negative claim") << false << 0.0 << -10.0 << 20.0 << 0.0;
        QTest::newRow("typed rate 150") << true << 150.0 << 5000.0 << 100.0 << 1200.0;
        QTest::newRow("typed rate 25") << true << 25.0 << 5000.0 << 25.0 << 300.0;
        QTest::newRow("negative typed rate") << true << -5.0 << 5000.0 << -5.0 << 0.0;
    }

    void typedClaimAndRate()
    {
        QFETCH(bool, rateTyped);
        QFETCH(double, rate);
        QFETCH(double, claim);
        QFETCH(double, rateAfter);
        QFETCH(double, claimAfter);
        StatementTestForm form;
        CcaClassRow &r = form.areaA.row(4);
        enterRow(r, 8, 1000, 500, 100); // base amount 1,200
        // The two boxes act independently. Without the rate box the 0 entered below is replaced by
        // the class rate, while the ticked claim box lets the typed claim stand up to the maximum.
        r.fld_ws_rate_overwrite.m_value = rateTyped;
        r.fld_a_Rate.m_value = rate;
        r.fld_ws_claim_overwrite.m_value = 1;
        r.fld_a_Claim.m_value = claim;
        calculateClassRows(form.areaA);
        QCOMPARE(r.fld_a_Rate.m_value, rateAfter);
        QCOMPARE(r.fld_a_Claim.m_value, claimAfter);
        // The closing balance follows the claim after capping, so the part of a claim that was cut
        // off stays in the balance of 1,400.
        QCOMPARE(r.fld_a_End.m_value, 1400 - claimAfter);
    }

    // Class 13 is not in the rate table, so the lookup leaves the 4 alone even though the rate box
    // is not ticked. The claim is then 4% of 1,000, or 40.
    void classWithoutRateKeepsTheTypedOne()
    {
        StatementTestForm form;
        CcaClassRow &r = form.areaA.row(1);
        enterRow(r, 13, 1000, 0, 0);
        r.fld_a_Rate.m_value = 4;
        calculateClassRows(form.areaA);
        QCOMPARE(r.fld_a_Rate.m_value, 4.0);
        QCOMPARE(r.fld_a_Claim.m_value, 40.0);
    }

    void capsAndFloors()
    {
        StatementTestForm form;
        // Dispositions beyond the UCC: nothing left to claim on.
        CcaClassRow &over = form.areaA.row(1);
        enterRow(over, 8, 100, 0, 500);
        // Net dispositions beyond the additions: no negative half-year adjustment.
        CcaClassRow &net = form.areaA.row(2);
        enterRow(net, 10, 5000, 1000, 3000);
        // DIEP parts above what they are part of.
        CcaClassRow &diep = form.areaA.row(3);
        enterRow(diep, 8, 0, 500, 0);
        diep.fld_a_AddDiep.m_value = 800;
        diep.fld_a_AdditionAIIP.m_value = 900;
        diep.fld_a_AdjAIIP.m_value = -50;
        calculateClassRows(form.areaA);

        // 100 less dispositions of 500 would be -400. The balance is floored at 0 before the base,
        // claim and closing balance are derived, so none of them can turn negative.
        QCOMPARE(over.fld_a_UCC2.m_value, 0.0);
        QCOMPARE(over.fld_a_AdjHalfY.m_value, 0.0);
        QCOMPARE(over.fld_a_BaseAmt.m_value + over.fld_a_Claim.m_value + over.fld_a_End.m_value, 0.0);
        QCOMPARE(over.fld_a_DispReduceAIIP.m_value, 500.0);
        // Net additions are 1,000 - 3,000 = -2,000. Half of that would raise the base if it were
        // not floored at 0. The balance of 3,000 is therefore the base, and 30% of it is 900.
        QCOMPARE(net.fld_a_AdjHalfY.m_value, 0.0);
        QCOMPARE(net.fld_a_Claim.m_value, 900.0);
        // The additions of 500 are the ceiling for both parts, so the entries of 800 and 900 are
        // themselves rewritten to 500. The negative adjustment is raised to 0.
        QCOMPARE(diep.fld_a_AddDiep.m_value, 500.0);
        QCOMPARE(diep.fld_a_AdditionAIIP.m_value, 500.0);
        QCOMPARE(diep.fld_a_AdjAIIP.m_value, 0.0);
        QCOMPARE(diep.fld_a_AdjHalfY.m_value, 0.0); // all of the additions are AIIP
    }

    // A trust cannot claim immediate expensing: the columns stay, the claim counts as the
    // government form counts it, and validation says so.
    void immediateExpensing()
    {
        StatementTestForm form;
        CcaClassRow &r = form.areaA.row(7);
        enterRow(r, 8, 0, 1000, 0);
        r.fld_a_AddDiep.m_value = 1000;
        r.fld_a_ImmExpDiep.m_value = 1500;
        calculateClassRows(form.areaA);
        // The amount is capped at the 1,000 of DIEP additions and uses up the whole balance, so
        // the row has no base left and its ordinary claim is 0.
        QCOMPARE(r.fld_a_ImmExpDiep.m_value, 1000.0);
        QCOMPARE(r.fld_a_UCCAfterDiep.m_value, 0.0);
        QCOMPARE(r.fld_a_BaseAmt.m_value, 0.0);
        QCOMPARE(r.fld_a_Claim.m_value, 0.0);
        QCOMPARE(r.fld_a_End.m_value, 0.0);
        // The area total includes the immediate expensing although the claim column of the row
        // shows 0, so adding up that column alone would miss it.
        QCOMPARE(form.areaA.fld_a_cca.m_value, 1000.0);

        std::list<CString> messages{CString("earlier")};
        // The function returns how many messages it added and appends them to the list, so
        // messages from other checks survive. The row number in the text counts from 1, like
        // row().
        QCOMPARE(classRowsImmediateExpensingMessages(form.areaA, messages), 1);
        QCOMPARE(messages.size(), std::size_t(2));
        QCOMPARE(messages.back().m_str, "Immediate expensing (Area A, row 7) cannot be claimed by a trust");

        // Half a cent is within the tolerance and is not reported.
        r.fld_a_ImmExpDiep.m_value = 0.005;
        QCOMPARE(classRowsImmediateExpensingMessages(form.areaA, messages), 0);
    }

    // The two claims are 20% of 1,500 and 30% of 1,000, 300 each. The home-use part is moved out
    // of the area total and cannot exceed it: 900 is cut to 600 and leaves 0, while 100 leaves
    // 500. The row claims themselves are not reduced.
    void homeUsePart()
    {
        StatementTestForm form;
        enterRow(form.areaA.row(1), 8, 1500, 0, 0); // claim 300
        enterRow(form.areaA.row(2), 10, 1000, 0, 0); // claim 300
        form.areaA.fld_cca_usehome.m_value = 900;
        calculateClassRows(form.areaA);
        QCOMPARE(form.areaA.fld_cca_usehome.m_value, 600.0);
        QCOMPARE(form.areaA.fld_a_cca.m_value, 0.0);

        form.areaA.fld_cca_usehome.m_value = 100;
        calculateClassRows(form.areaA);
        QCOMPARE(form.areaA.fld_a_cca.m_value, 500.0);
    }

    // The business part is the amount less the personal part and may go negative: 1,000 - 1,200 =
    // -200. The total keeps that sign, so it comes to -200 + 500.25 = 300.25, and the print copy
    // repeats it. The same function serves the equipment block, which has no such copy.
    void propertyArea()
    {
        StatementTestForm form;
        form.areaB.row(1).amount.m_value = 1000;
        form.areaB.row(1).personalPart.m_value = 1200;
        form.areaB.row(8).amount.m_value = 500.25;
        form.equipment.row(2).amount.m_value = 300;
        calculatePropertyArea(form.areaB);
        calculatePropertyArea(form.equipment);
        QCOMPARE(form.areaB.row(1).businessPart.m_value, -200.0);
        QCOMPARE(form.areaB.total.m_value, 300.25);
        QCOMPARE(form.areaB.printCopy->m_value, 300.25);
        QCOMPARE(form.equipment.total.m_value, 300.0);
    }

    void extraRows()
    {
        StatementTestForm form;
        form.areaA.fld_extra_cca_count.m_value = 3;
        form.areaA.rebuildExtraRows();
        QCOMPARE(form.areaA.extraRows.size(), std::size_t(3));
        QCOMPARE(form.areaA.fld_extra_cca.m_value, 1);
        // A second rebuild with the same count must not append another three rows, as the function
        // may be called again on a form that is already filled.
        form.areaA.rebuildExtraRows();
        QCOMPARE(form.areaA.extraRows.size(), std::size_t(3));

        form.areaA.fld_extra_cca_count.m_value = CcaClassRows::kMaxExtraRows;
        form.areaA.rebuildExtraRows();
        QCOMPARE(form.areaA.extraRows.size(), std::size_t(CcaClassRows::kMaxExtraRows));
        form.areaA.fld_extra_cca_count.m_value = 2000000000; // a damaged file
        // A count above the maximum is refused before any rows are allocated. The flag goes to 0
        // and the rows from the previous rebuild stay, so the flag, not the number of rows, tells
        // whether the rebuild was accepted.
        form.areaA.rebuildExtraRows();
        QCOMPARE(form.areaA.fld_extra_cca.m_value, 0);
        QCOMPARE(form.areaA.extraRows.size(), std::size_t(CcaClassRows::kMaxExtraRows));

        // Freeing also resets the count. Otherwise the next rebuild would still see the huge
        // number instead of a plain request for no rows.
        form.areaA.freeExtraRows();
        QVERIFY(form.areaA.extraRows.empty());
        QCOMPARE(form.areaA.fld_extra_cca_count.m_value, 0);
        form.areaA.rebuildExtraRows();
        QCOMPARE(form.areaA.fld_extra_cca.m_value, 0);
    }

    // The pages show read-only what the calculation sets.
    void calculatedLines()
    {
        StatementTestForm form;
        std::vector<CField *> const areaA = form.areaA.calculatedLines();
        // Eight computed columns per row plus the area total and its print copy. The home-use part
        // is left out although the calculation may cap it, because it is an entry.
        QCOMPARE(areaA.size(), std::size_t(18 * 8 + 2));
        QVERIFY(contains(areaA, &form.areaA.row(18).fld_a_End));
        QVERIFY(!contains(areaA, &form.areaA.row(1).fld_a_Add));
        QVERIFY(!contains(areaA, &form.areaA.fld_cca_usehome));
        std::vector<OverrideLine> const typed = form.areaA.overrideLines();
        QCOMPARE(typed.size(), std::size_t(36));
        // The pairs run rate, then claim, for each row, so index 1 is the claim of row 1. Each
        // pair ties a line to the box that decides whether its typed value is kept.
        QCOMPARE(typed[1].line, &form.areaA.row(1).fld_a_Claim);
        QCOMPARE(typed[1].box, &form.areaA.row(1).fld_ws_claim_overwrite);

        QCOMPARE(form.areaB.calculatedLines().size(), std::size_t(8 + 2));
        QCOMPARE(form.equipment.calculatedLines().size(), std::size_t(4 + 1));
        std::vector<CField *> const charts = form.vehicles.calculatedLines();
        QCOMPARE(charts.size(), std::size_t(3 * 17));
        QVERIFY(contains(charts, &form.vehicles.vehicle(2).fld_chartA_8));
        QVERIFY(!contains(charts, &form.vehicles.vehicle(2).fld_chartA_3));
    }

    void leasingChart_data()
    {
        QTest::addColumn<double>("listPrice");
        QTest::addColumn<double>("line5a");
        QTest::addColumn<double>("line5");
        QTest::addColumn<double>("line7");
        QTest::addColumn<double>("leasing");
        QTest::newRow("list price 60,000") << 60000.0 << 60000.0 << 51000.0 << 10103.53 << 10103.53;
        QTest::newRow("list price 50,000") << 50000.0 << 50517.78 << 42940.11 << 11999.97 << 11999.97;
    }

    // Chart C at 13 %, 365 days, charges of 12,000, nothing deducted before.
    void leasingChart()
    {
        QFETCH(double, listPrice);
        QFETCH(double, line5a);
        QFETCH(double, line5);
        QFETCH(double, line7);
        QFETCH(double, leasing);
        StatementTestForm form;
        VehicleChart &c = form.vehicles.vehicle(2);
        c.fld_GSTPSTHSTpercent.m_value = 13;
        c.fld_chartC_1.m_value = 12000;
        c.fld_chartC_3.m_value = 365;
        c.fld_chartC_4.m_value = listPrice;
        // Spoils the base amount of all three vehicles first, so the 44,706 found afterwards
        // proves that the calculation sets it again and does not rely on what a form holds.
        for (VehicleChart &other : form.vehicles.vehicles)
            other.fld_ws_chartC_baseamt5.m_value = 1;
        calculateVehicles(form.vehicles);
        QCOMPARE(c.fld_ws_chartC_baseamt5.m_value, 44706.0);
        QCOMPARE(c.fld_ws_chartC_baseamt6.m_value, 1100.0);
        QCOMPARE(c.fld_ws_chartC_baseamt7.m_value, 38000.0);
        QCOMPARE(c.fld_chartC_5_a.m_value, line5a);
        QCOMPARE(c.fld_chartC_5.m_value, line5);
        // The monthly limit of 1,100 plus 13% is 1,243, and 1,243 * 365 / 30 = 15,123.17.
        QCOMPARE(c.fld_chartC_6_a.m_value, 15123.17);
        QCOMPARE(c.fld_chartC_6.m_value, 15123.17);
        QCOMPARE(c.fld_chartC_7.m_value, line7);
        QCOMPARE(c.fld_chartC_8.m_value, leasing);
        // The result of Chart C is carried to the expense chart of the same vehicle. The vehicle
        // without charges must stay at 0, which shows that the charts do not mix.
        QCOMPARE(c.fld_chartA_8.m_value, leasing);
        QCOMPARE(form.vehicles.vehicle(1).fld_chartA_8.m_value, 0.0);
        QCOMPARE(form.vehicles.vehicle(3).fld_ws_chartC_baseamt5.m_value, 44706.0);
    }

    void interestChart()
    {
        StatementTestForm form;
        VehicleChart &c = form.vehicles.vehicle(1);
        c.fld_chartB_a.m_value = 2000;
        c.fld_chartB_b_a.m_value = 10;
        c.fld_chartB_b_b.m_value = 365;
        VehicleChart &negative = form.vehicles.vehicle(3);
        negative.fld_chartB_a.m_value = -100;
        negative.fld_chartB_b_a.m_value = 10;
        negative.fld_chartB_b_b.m_value = 365;
        calculateVehicles(form.vehicles);
        QCOMPARE(c.fld_chartB_b.m_value, 3650.0);
        QCOMPARE(c.fld_chartB_c.m_value, 2000.0);
        QCOMPARE(c.fld_chartA_4.m_value, 2000.0);
        QCOMPARE(negative.fld_chartB_c.m_value, 0.0);
        QCOMPARE(negative.fld_chartA_4.m_value, 0.0);
    }

    // The business part is the share of kilometres driven for the business: 8,000 * 10,000 /
    // 20,000 = 4,000. A total of 0 gives no share instead of a division by zero, and a negative
    // total is itself reset to 0. With 15,000 of 10,000 the share would be 12,000, so it is held
    // to the full 8,000, but the business kilometres stay as entered.
    void expenseChart_data()
    {
        QTest::addColumn<double>("businessKm");
        QTest::addColumn<double>("totalKm");
        QTest::addColumn<double>("businessPart");
        QTest::addColumn<double>("totalKmAfter");
        QTest::newRow("half for the business") << 10000.0 << 20000.0 << 4000.0 << 20000.0;
        QTest::newRow("no kilometres") << 10000.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("negative total") << 10000.0 << -5.0 << 0.0 << 0.0;
        QTest::newRow("more business than total") << 15000.0 << 10000.0 << 8000.0 << 10000.0;
    }

    // Total expenses of 8,000 (fuel 7,000 and other 1,000), parking 100, insurance 50.
    void expenseChart()
    {
        QFETCH(double, businessKm);
        QFETCH(double, totalKm);
        QFETCH(double, businessPart);
        QFETCH(double, totalKmAfter);
        StatementTestForm form;
        VehicleChart &c = form.vehicles.vehicle(1);
        c.fld_chartA_1.m_value = businessKm;
        c.fld_chartA_2.m_value = totalKm;
        c.fld_chartA_3.m_value = 7000;
        c.fld_chartA_10.m_value = 1000;
        c.fld_chartA_13.m_value = 100;
        c.fld_chartA_14.m_value = 50;
        // Parking and supplementary insurance are added after the split by kilometres, so this
        // vehicle contributes its 25.50 without any distance entered. The return value is the sum
        // over the vehicles, here the business part plus 150 of the first and these 25.50.
        form.vehicles.vehicle(3).fld_chartA_13.m_value = 25.5;
        QCOMPARE(calculateVehicles(form.vehicles), businessPart + 150 + 25.5);
        QCOMPARE(c.fld_chartA_TotalExp.m_value, 8000.0);
        QCOMPARE(c.fld_chartA_BusiPart.m_value, businessPart);
        QCOMPARE(c.fld_chartA_AllowExp.m_value, businessPart + 150);
        QCOMPARE(c.fld_chartA_1.m_value, businessKm);
        QCOMPARE(c.fld_chartA_2.m_value, totalKmAfter);
    }
};

// No widget is created in these tests, so a core application without a GUI is enough and no
// display is needed to run them.
QTEST_GUILESS_MAIN(TestStatementCca)
#include "tst_statementcca.moc"
