// The rental statement: its lines, stored body, display name, calculation, roll-forward, filing
// lines and submission.
#include "../support/FormChecks.h"

#include "t776/TaxData_T776New.h"

#include "NetfileLineMap.h"

#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

// Runs the filing writer with 1 as its first argument and gives back what it put in param.lines as
// text: "code=amount" parts with one space between them, such as "8299=1 9947=1235". No
// calculation is run here, so a test sees the fields filed exactly as it set them.
QString linesOf(TaxData_T776New &statement)
{
    NetfileGenObjParamStruct param;
    statement.WriteFreeData(1, &param);
    return netfileLinesText(param.lines);
}

// Builds the submission from the fields as they stand, again without a calculation. The object is
// an ordered_json, so its keys stay in the order they were added and the tests can check that
// order.
ojson submissionOf(TaxData_T776New &statement)
{
    ojson submission;
    statement.WriteJsonFile(1, submission);
    return submission;
}

// Lists the top-level keys in insertion order, so a comparison fails on a moved key as well as on
// a missing or extra one. A nested object has to be passed in by itself, as the address is in
// submissionHeader.
QStringList keysOf(ojson const &object)
{
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys;
}

// A statement whose line 9369 is the given amount: rents for a profit, expenses for a loss.
void setNetBeforeAdjustments(TaxData_T776New &statement, double net)
{
    statement.fld_property_income_1.m_value = net > 0 ? net : 0;
    statement.fld_expense_13.m_value = net < 0 ? -net : 0;
}

} // namespace

// The slots build their own statements, set fields through m_value, run a step and compare the
// fields or the output. Only the settings made in initTestCase are shared between them. A slot
// named x_data fills the table for slot x, which Qt Test then runs once for every row.
class TestT776 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the other slots. Both settings are made on the classes
    // and not on a single field, so they hold for the statements of every test here.
    void initTestCase()
    {
        CStringField::setLargeSizeSerializeOption(65942, 512);
        CFloatField::p_for_corvel = false;
    }

    // --- Lines, body, names ---

    void newStatement()
    {
        TaxData_T776New statement;
        // The casts give QCOMPARE two operands of the same type, which its template needs.
        QCOMPARE(int(statement.getFormID()), int(FORM_T776));
        compareFieldsWithTable(statement, 0, QStringLiteral("t776_fields.txt"));
        QStringList names;
        for (CField *field : statement.m_vecFields)
            names << QString::fromStdString(field->m_name);
        // removeDuplicates returns how many entries it dropped, so 0 means that no two fields in
        // m_vecFields share a name.
        QCOMPARE(names.removeDuplicates(), 0);
        QVERIFY(statement.m_listSubRecords.empty());
        QVERIFY(statement.ShouldBeImported(3, PROV_NONE));
        QVERIFY(statement.ShouldBeImported(0, PROV_ON));

        // The list starts with one message, so a size of 1 afterwards shows that Validate neither
        // added a message nor cleared the one already there.
        std::list<CString> messages{CString("earlier")};
        QCOMPARE(statement.Validate(0, messages), 0);
        QCOMPARE(messages.size(), std::size_t(1));

        CString name;
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T776 - Rental Activity"));
        // A name made of spaces counts as no name, and the default is shown instead.
        statement.fld_businessname.m_value = "   ";
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T776 - Rental Activity"));
        // As stored: the correction trims it at the next recalculation.
        statement.fld_businessname.m_value = " Lakeview Duplex ";
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral(" Lakeview Duplex "));
    }

    void shared_data()
    {
        // The limit lies between 99.99 and 99.995, not at 100 itself: 99.995 already counts as
        // full ownership. 0 counts as shared, so it is not read as an unfilled percentage, and a
        // value above 100 is not shared.
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("shared");
        QTest::newRow("99.99") << 99.99 << true;
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("99.995") << 99.995 << false;
        QTest::newRow("100") << 100.0 << false;
        QTest::newRow("150") << 150.0 << false;
    }
    void shared()
    {
        QFETCH(double, percent);
        TaxData_T776New statement;
        statement.fld_ownership_percent.m_value = percent;
        // QTEST compares the value with the column of that name in the current row.
        QTEST(statement.IsShared(), "shared");
    }

    void bodyRoundTrip()
    {
        checkBodyRoundTrip<TaxData_T776New>();
    }

    void correctionKeepsOnlyTheSignedAmountsNegative()
    {
        // Only the correction is run. Calculate01 works out expense 14 and the area B total from
        // other fields, so it would replace the -5 and the -7 and hide what the correction does
        // with them.
        TaxData_T776New statement;
        statement.fld_c.m_value = -1000;
        statement.fld_expense_14.m_value = -5;
        statement.m_areaB.total.m_value = -7;
        statement.fld_9947.m_value = -20;
        statement.m_areaA.row(1).fld_a_1.m_value = -8;
        // A percentage has an upper bound as well: 140 comes back as 100.
        statement.fld_coowner_percent_1.m_value = 140;
        statement.ValidateAndCorrect();
        QCOMPARE(statement.fld_c.m_value, -1000.0);
        QCOMPARE(statement.fld_expense_14.m_value, -5.0);
        QCOMPARE(statement.m_areaB.total.m_value, -7.0);
        QCOMPARE(statement.fld_9947.m_value, 0.0);
        QCOMPARE(statement.m_areaA.row(1).fld_a_1.m_value, 0.0);
        QCOMPARE(statement.fld_coowner_percent_1.m_value, 100.0);
    }

    // --- Area A ---

    void negativeBalanceIsRecaptured_data()
    {
        QTest::addColumn<int>("ownership");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("line9947");
        QTest::newRow("co-owner at 50 %") << int(TaxData_T776New::kCoOwner) << 0.0 << 1000.0;
        QTest::newRow("sole proprietor, typed") << int(TaxData_T776New::kSoleProprietor) << 500.0 << 500.0;
        QTest::newRow("unanswered") << -1 << 0.0 << 0.0;
        QTest::newRow("partnership, typed") << int(TaxData_T776New::kPartnership) << 500.0 << 500.0;
    }
    void negativeBalanceIsRecaptured()
    {
        QFETCH(int, ownership);
        QFETCH(double, typed);
        TaxData_T776New statement;
        statement.fld_ownership.m_value = ownership;
        statement.fld_ownership_percent.m_value = 50;
        statement.fld_9947.m_value = typed;
        RentalClassRow &row = statement.m_areaA.row(2);
        // Proceeds above the opening balance make the row negative: 1000 + 0 - 3000 = -2000.
        row.fld_a_1.m_value = 1;
        row.fld_a_2.m_value = 1000;
        row.fld_a_4.m_value = 3000;
        // The 99s stand in for results of an earlier run. A negative balance has to clear these
        // columns, or an old claim and closing balance would remain beside the -2000.
        for (CFloatField *stale : {&row.fld_a_6, &row.fld_a_7, &row.fld_a_9, &row.fld_a_10})
            stale->m_value = 99;
        statement.Calculate01();
        QCOMPARE(row.fld_a_5.m_value, -2000.0);
        for (CFloatField *cleared : {&row.fld_a_6, &row.fld_a_7, &row.fld_a_9, &row.fld_a_10})
            QCOMPARE(cleared->m_value, 0.0);
        QTEST(statement.fld_9947.m_value, "line9947");
    }

    void halfYearAdjustment_data()
    {
        // The adjustment is half of the additions that are neither AIIP nor offset by proceeds:
        // (10000 - 4000) / 2 = 3000, which leaves a base of 7000. Class 52 has no adjustment, so
        // its base is the full 10000. Proceeds of 1500 against additions of 1000 leave nothing to
        // halve, and the base is 5000 + 1000 - 1500 = 4500.
        QTest::addColumn<double>("classNumber");
        QTest::addColumn<double>("additions");
        QTest::addColumn<double>("aiip");
        QTest::addColumn<double>("proceeds");
        QTest::addColumn<double>("adjustment");
        QTest::addColumn<double>("base");
        QTest::newRow("class 52") << 52.0 << 10000.0 << 0.0 << 0.0 << 0.0 << 10000.0;
        QTest::newRow("class 8 with AIIP") << 8.0 << 10000.0 << 4000.0 << 0.0 << 3000.0 << 7000.0;
        QTest::newRow("proceeds above additions") << 8.0 << 1000.0 << 0.0 << 1500.0 << 0.0 << 4500.0;
    }
    void halfYearAdjustment()
    {
        QFETCH(double, classNumber);
        QFETCH(double, additions);
        QFETCH(double, aiip);
        QFETCH(double, proceeds);
        TaxData_T776New statement;
        RentalClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = classNumber;
        // The row with proceeds needs an opening balance. Without it 1000 - 1500 would be
        // negative, and the base would be cleared as in negativeBalanceIsRecaptured instead of
        // reaching 4500.
        row.fld_a_2.m_value = proceeds > 0 ? 5000 : 0;
        row.fld_a_3.m_value = additions;
        row.fld_a_AdditionAIIP.m_value = aiip;
        row.fld_a_4.m_value = proceeds;
        statement.Calculate01();
        QTEST(row.fld_a_6.m_value, "adjustment");
        QTEST(row.fld_a_7.m_value, "base");
    }

    void aiipAboveTheAdditionsIsCut()
    {
        // AIIP is a part of the additions, so 1500 is cut to the 1000 that was added. With the
        // whole addition being AIIP, the full 1200 of proceeds goes to fld_a_DispReduceAIIP. The
        // negative fld_a_AdjAIIP is raised to 0.
        TaxData_T776New statement;
        RentalClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = 8;
        row.fld_a_3.m_value = 1000;
        row.fld_a_AdditionAIIP.m_value = 1500;
        row.fld_a_4.m_value = 1200;
        row.fld_a_AdjAIIP.m_value = -30;
        statement.Calculate01();
        QCOMPARE(row.fld_a_AdditionAIIP.m_value, 1000.0);
        QCOMPARE(row.fld_a_DispReduceAIIP.m_value, 1200.0);
        QCOMPARE(row.fld_a_AdjAIIP.m_value, 0.0);
        // The second run starts from the first run's 1200. With no proceeds left it must come back
        // as 0, so the column is worked out anew and not kept.
        row.fld_a_4.m_value = 0;
        row.fld_a_AdditionAIIP.m_value = 400;
        statement.Calculate01();
        QCOMPARE(row.fld_a_DispReduceAIIP.m_value, 0.0);
    }

    void rate_data()
    {
        // The table's rate replaces a typed one unless the row's box is ticked: 8.1 turns 12 into
        // 33.33, or keeps 12 with the box. Class 77 has no table rate, so the typed 15 stays even
        // without the box. A rate above 100 is cut to 100.
        QTest::addColumn<double>("classNumber");
        QTest::addColumn<bool>("typedRate");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("rate");
        QTest::newRow("class 8.1 from the table") << 8.1 << false << 12.0 << 33.33;
        QTest::newRow("typed rate kept") << 8.1 << true << 12.0 << 12.0;
        QTest::newRow("class not in the table") << 77.0 << false << 15.0 << 15.0;
        QTest::newRow("above 100") << 77.0 << true << 150.0 << 100.0;
    }
    void rate()
    {
        QFETCH(double, classNumber);
        QFETCH(bool, typedRate);
        QFETCH(double, typed);
        TaxData_T776New statement;
        RentalClassRow &row = statement.m_areaA.row(3);
        row.fld_a_1.m_value = classNumber;
        row.fld_ws_rate_overwrite.m_value = typedRate;
        row.fld_a_8.m_value = typed;
        statement.Calculate01();
        QTEST(row.fld_a_8.m_value, "rate");
    }

    void typedClaims_data()
    {
        // With the claims box ticked, a typed claim is held between 0 and the maximum: 500 stays,
        // 900 becomes 800 and -50 becomes 0. Without the box the typed 500 is replaced by the
        // maximum.
        QTest::addColumn<bool>("typedClaims");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("claim");
        // UCC 2,000 at 40 %: a maximum of 800.
        QTest::newRow("below the maximum") << true << 500.0 << 500.0;
        QTest::newRow("above the maximum") << true << 900.0 << 800.0;
        QTest::newRow("negative") << true << -50.0 << 0.0;
        QTest::newRow("not typed") << false << 500.0 << 800.0;
    }
    void typedClaims()
    {
        QFETCH(bool, typedClaims);
        QFETCH(double, typed);
        TaxData_T776New statement;
        statement.m_areaA.fld_CCA_overwrite.m_value = typedClaims;
        RentalClassRow &row = statement.m_areaA.row(1);
        // Class 77 has no rate in the table, so the 40 typed below survives the calculation
        // although the row's rate box is not ticked.
        row.fld_a_1.m_value = 77;
        row.fld_a_8.m_value = 40;
        row.fld_a_2.m_value = 2000;
        row.fld_a_9.m_value = typed;
        statement.Calculate01();
        QTEST(row.fld_a_9.m_value, "claim");
        // The closing balance and the area's total both follow the claim after it was limited. A
        // typed 900 is allowed as 800, so the row closes at 1200 and the total is 800.
        QCOMPARE(row.fld_a_10.m_value, 2000 - row.fld_a_9.m_value);
        QCOMPARE(statement.m_areaA.fld_a_cca.m_value, row.fld_a_9.m_value);
    }

    // The row's claim is 1000 at 10 %, which is 100. The personal part of 250 cannot exceed it and
    // is cut to 100, so the area's claim is 100 - 100 = 0 and not -150.
    void personalCcaAboveTheClaimsLeavesNone()
    {
        TaxData_T776New statement;
        RentalClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = 77;
        row.fld_a_8.m_value = 10;
        row.fld_a_2.m_value = 1000;
        statement.m_areaA.fld_cca_usehome.m_value = 250;
        statement.Calculate01();
        QCOMPARE(statement.m_areaA.fld_cca_usehome.m_value, 100.0);
        QCOMPARE(statement.m_areaA.fld_a_cca.m_value, 0.0);
    }

    // --- Income, expenses, net income ---

    void incomeAndExpenses()
    {
        TaxData_T776New statement;
        // Rents of 1000 and 2000 make 3000. The other income of -5000 would take the total to
        // -2000, and the total is held at 0. In area B the business part is 700 - 200 = 500, while
        // the row in area E has no personal part and counts in full.
        statement.fld_property_income_1.m_value = 1000;
        statement.fld_property_income_4.m_value = 2000;
        statement.fld_property_other_income.m_value = -5000;
        statement.m_areaB.row(2).amount.m_value = 700;
        statement.m_areaB.row(2).personalPart.m_value = 200;
        statement.m_areaE.row(4).amount.m_value = 300;
        statement.Calculate01();
        QCOMPARE(statement.fld_property_rent.m_value, 3000.0);
        QCOMPARE(statement.fld_property_total_income.m_value, 0.0);
        QCOMPARE(statement.m_areaB.row(2).businessPart.m_value, 500.0);
        QCOMPARE(statement.m_areaB.total.m_value, 500.0);
        QCOMPARE(statement.m_areaE.total.m_value, 300.0);

        // A personal portion typed above its expense is cut to it.
        statement.fld_expense_2.m_value = 1000;
        statement.fld_personalexp_2.m_value = 1200;
        statement.fld_expense_9.m_value = 400;
        statement.Calculate01();
        QCOMPARE(statement.fld_personalexp_2.m_value, 1000.0);
        QCOMPARE(statement.fld_expense_14.m_value, 1400.0);
        QCOMPARE(statement.fld_personalexp_14.m_value, 1000.0);
        QCOMPARE(statement.fld_b.m_value, 400.0);

        // "Use percentage": every portion is the percentage of its expense.
        statement.fld_pportion_usepercent.m_value = 1;
        statement.fld_pportion_percent.m_value = 25;
        statement.fld_property_other_income.m_value = 0;
        statement.Calculate01();
        QCOMPARE(statement.fld_personalexp_2.m_value, 250.0);
        QCOMPARE(statement.fld_personalexp_9.m_value, 100.0);
        QCOMPARE(statement.fld_b.m_value, 1050.0);
        QCOMPARE(statement.fld_9369.m_value, 1950.0);
        // A percentage above 100 is cut first. The portions then equal their expenses, and fld_b
        // ends at 0 instead of below it.
        statement.fld_pportion_percent.m_value = 130;
        statement.Calculate01();
        QCOMPARE(statement.fld_pportion_percent.m_value, 100.0);
        QCOMPARE(statement.fld_b.m_value, 0.0);
    }

    void claimNeverMakesALoss_data()
    {
        // Amount 8 is the ceiling for the claim. 5000 against 2000 is filed as 2000 and leaves 0,
        // and 500 is filed in full and leaves 1500. With a loss of 800 nothing is claimed, so the
        // loss stays at -800 and does not grow.
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("line9936");
        QTest::addColumn<double>("amount9");
        QTest::newRow("claim above amount 8") << 2000.0 << 5000.0 << 2000.0 << 0.0;
        QTest::newRow("claim below amount 8") << 2000.0 << 500.0 << 500.0 << 1500.0;
        QTest::newRow("loss before CCA") << -800.0 << 500.0 << 0.0 << -800.0;
    }
    void claimNeverMakesALoss()
    {
        QFETCH(double, net);
        QFETCH(double, claim);
        TaxData_T776New statement;
        statement.fld_ownership.m_value = TaxData_T776New::kSoleProprietor;
        setNetBeforeAdjustments(statement, net);
        statement.m_areaA.fld_CCA_overwrite.m_value = 1;
        RentalClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = 77;
        row.fld_a_8.m_value = 100;
        row.fld_a_2.m_value = 10000;
        row.fld_a_9.m_value = claim;
        statement.Calculate01();
        QCOMPARE(statement.fld_subtotal_3.m_value, net);
        QTEST(statement.fld_9936.m_value, "line9936");
        QTEST(statement.fld_d.m_value, "amount9");
        QCOMPARE(statement.fld_9946.m_value, statement.fld_d.m_value);
    }

    // --- Owners ---

    void soleProprietorOwnsItAll()
    {
        TaxData_T776New statement;
        statement.fld_ownership.m_value = TaxData_T776New::kSoleProprietor;
        statement.fld_ownership_percent.m_value = 60;
        statement.fld_coowner_percent_1.m_value = 40;
        statement.fld_coowner_netincome_1.m_value = 123;
        statement.m_areaA.fld_dontapplycownerpcnt.m_value = 1;
        setNetBeforeAdjustments(statement, 1000);
        statement.Calculate01();
        QCOMPARE(statement.fld_ownership_percent.m_value, 100.0);
        QCOMPARE(statement.fld_coowner_netincome_1.m_value, 0.0);
        QCOMPARE(statement.m_areaA.fld_dontapplycownerpcnt.m_value, 0);
        QCOMPARE(statement.fld_c.m_value, 1000.0);
        QCOMPARE(statement.fld_9946.m_value, 1000.0);
    }

    void partnershipSharesAmount9_data()
    {
        // Your share is your percentage of amount 9, 40 % of 10000 = 4000, and the partner gets 60
        // %, 6000. At 0 % both shares are 0, although the partner's 60 is still typed.
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("yours");
        QTest::addColumn<double>("partner");
        QTest::newRow("40 %") << 40.0 << 4000.0 << 6000.0;
        QTest::newRow("trust at 0 %") << 0.0 << 0.0 << 0.0;
    }
    void partnershipSharesAmount9()
    {
        QFETCH(double, percent);
        TaxData_T776New statement;
        statement.fld_ownership.m_value = TaxData_T776New::kPartnership;
        statement.fld_ownership_percent.m_value = percent;
        statement.fld_coowner_percent_2.m_value = 60;
        statement.fld_9945.m_value = 300;
        statement.fld_9974.m_value = 50;
        statement.fld_9943.m_value = 20;
        setNetBeforeAdjustments(statement, 10000);
        statement.Calculate01();
        QCOMPARE(statement.fld_9945.m_value, 0.0);
        QCOMPARE(statement.fld_d.m_value, 10000.0);
        QTEST(statement.fld_yourshare_d.m_value, "yours");
        QTEST(statement.fld_coowner_netincome_2.m_value, "partner");
        QCOMPARE(statement.fld_9946.m_value, statement.fld_yourshare_d.m_value + 30);
    }

    void coOwnerShare_data()
    {
        QTest::addColumn<bool>("typedShare");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("share");
        QTest::newRow("computed at 50 %") << false << 10000.0 << 0.0 << 5000.0;
        QTest::newRow("typed above a profit") << true << 10000.0 << 12000.0 << 10000.0;
        QTest::newRow("typed beyond a loss") << true << -4000.0 << -6000.0 << -4000.0;
        QTest::newRow("typed share of a loss") << true << -4000.0 << -1000.0 << -1000.0;
        QTest::newRow("typed profit against a loss") << true << -4000.0 << 300.0 << 0.0;
    }
    void coOwnerShare()
    {
        QFETCH(bool, typedShare);
        QFETCH(double, net);
        QFETCH(double, typed);
        TaxData_T776New statement;
        statement.fld_ownership.m_value = TaxData_T776New::kCoOwner;
        statement.fld_ownership_percent.m_value = 50;
        statement.fld_c_overwrite.m_value = typedShare;
        // The typed value is set in the untyped row as well, where it is 0 and the calculation has
        // to replace it with 5000.
        statement.fld_c.m_value = typed;
        statement.fld_coowner_percent_1.m_value = 50;
        statement.fld_coowner_netincome_1.m_value = 777;
        statement.fld_9943.m_value = 40;
        setNetBeforeAdjustments(statement, net);
        statement.Calculate01();
        QCOMPARE(statement.fld_9369.m_value, net);
        QTEST(statement.fld_c.m_value, "share");
        QCOMPARE(statement.fld_9943.m_value, 0.0);
        // The other co-owner's share follows a computed amount 5 and stays as typed beside a typed one.
        QCOMPARE(statement.fld_coowner_netincome_1.m_value, typedShare ? 777.0 : 5000.0);
    }

    void coOwnerClaimsItsPercentageOfTheCca()
    {
        // The claim for the whole property is 40000 at 10 %, which is 4000. The co-owner's 25 %
        // gives 5000 of the 20000 net and 1000 of the claim.
        TaxData_T776New statement;
        statement.fld_ownership.m_value = TaxData_T776New::kCoOwner;
        statement.fld_ownership_percent.m_value = 25;
        setNetBeforeAdjustments(statement, 20000);
        RentalClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = 77;
        row.fld_a_8.m_value = 10;
        row.fld_a_2.m_value = 40000;
        statement.Calculate01();
        QCOMPARE(statement.m_areaA.fld_a_cca.m_value, 4000.0);
        QCOMPARE(statement.fld_subtotal_3.m_value, 5000.0);
        QCOMPARE(statement.fld_9936.m_value, 1000.0);
        // With the box ticked the percentage is left off the claim but not off the income. The
        // full 4000 is taken from the share of 5000, which leaves 1000.
        statement.m_areaA.fld_dontapplycownerpcnt.m_value = 1;
        statement.Calculate01();
        QCOMPARE(statement.fld_9936.m_value, 4000.0);
        QCOMPARE(statement.fld_d.m_value, 1000.0);
    }

    void unansweredOwnershipSharesAmount5_data()
    {
        // Without an ownership answer the percentage does not reduce amount 5, which stays at
        // 10000. The other owner's 50 % of it is 5000. At 0 % the other share is 0 as well, as it
        // is for a partnership.
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("other");
        QTest::newRow("trust at 100 %") << 100.0 << 5000.0;
        QTest::newRow("trust at 0 %") << 0.0 << 0.0;
    }
    void unansweredOwnershipSharesAmount5()
    {
        QFETCH(double, percent);
        TaxData_T776New statement;
        statement.fld_ownership_percent.m_value = percent;
        statement.fld_coowner_percent_3.m_value = 50;
        statement.fld_property_income_2.m_value = 10000;
        statement.Calculate01();
        // The calculation must not answer the question by itself: the ownership stays -1 and the
        // percentage stays as it was set.
        QCOMPARE(statement.fld_ownership.m_value, -1);
        QCOMPARE(statement.fld_ownership_percent.m_value, percent);
        QCOMPARE(statement.fld_c.m_value, 10000.0);
        QTEST(statement.fld_coowner_netincome_3.m_value, "other");
    }

    void secondCalculationChangesNothing()
    {
        // Running the calculation again on its own results must give the same stored body, byte
        // for byte. The inputs have repeating fractions and odd cents, so an amount that is
        // rounded a second time, or added to itself, would show up.
        TaxData_T776New statement;
        statement.fld_ownership.m_value = TaxData_T776New::kCoOwner;
        statement.fld_ownership_percent.m_value = 33.3333;
        statement.fld_coowner_percent_1.m_value = 66.6667;
        statement.fld_property_income_1.m_value = 12345.67;
        statement.fld_expense_3.m_value = 999.99;
        statement.fld_pportion_usepercent.m_value = 1;
        statement.fld_pportion_percent.m_value = 12.5;
        for (int n = 1; n <= 3; ++n) {
            RentalClassRow &row = statement.m_areaA.row(n);
            row.fld_a_1.m_value = n == 3 ? 52 : 8.1 * n;
            row.fld_a_2.m_value = 3333.33 * n;
            row.fld_a_3.m_value = 1000.01;
            row.fld_a_4.m_value = n == 2 ? 9000 : 0;
        }
        statement.m_areaC.row(1).amount.m_value = 250.5;
        statement.Calculate01();
        const QByteArray once = writeFormBody(statement);
        statement.Calculate01();
        QCOMPARE(writeFormBody(statement), once);
    }

    // --- Next year ---

    void nextYear_data()
    {
        // Rolling forward clears the year's own movements and moves the period on by a year, while
        // "copy all" leaves the values as they were. The class number, the closing balance and the
        // rent of 5000 are the same in both cases.
        QTest::addColumn<bool>("copyAll");
        QTest::newRow("rolled") << false;
        QTest::newRow("copy all of old data") << true;
    }
    void nextYear()
    {
        QFETCH(bool, copyAll);
        TaxData_T776New statement;
        statement.fld_property_income_1.m_value = 5000;
        statement.m_areaA.fld_CCA_overwrite.m_value = 1;
        // Row 11 is the last row the page shows for area A, so a loop that stops one short would
        // be caught here.
        RentalClassRow &row = statement.m_areaA.row(11);
        row.fld_a_1.m_value = 8;
        row.fld_a_2.m_value = 100;
        row.fld_a_3.m_value = 2000;
        row.fld_a_9.m_value = 40;
        // The closing balance is set by hand and no calculation is run. It therefore moves to next
        // year's opening balance with its three decimals, 1234.567, which shows that the
        // roll-forward does not round it.
        row.fld_a_10.m_value = 1234.567;
        statement.m_areaB.row(1).amount.m_value = 700;
        statement.m_areaB.total.m_value = 700;
        statement.fld_9923.m_value = 50;
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = copyAll ? 1 : 0;
        statement.ChangeToNewYearData(param);
        QCOMPARE(statement.fld_begindate.m_value, copyAll ? QDate(2025, 1, 1) : QDate(2026, 1, 1));
        QCOMPARE(statement.fld_enddate.m_value, copyAll ? QDate(2025, 12, 31) : QDate(2026, 12, 31));
        QCOMPARE(row.fld_a_2.m_value, copyAll ? 100.0 : 1234.567);
        QCOMPARE(row.fld_a_10.m_value, 1234.567);
        QCOMPARE(row.fld_a_3.m_value, copyAll ? 2000.0 : 0.0);
        QCOMPARE(row.fld_a_9.m_value, copyAll ? 40.0 : 0.0);
        QCOMPARE(statement.m_areaA.fld_CCA_overwrite.m_value, copyAll ? 1 : 0);
        QCOMPARE(row.fld_a_1.m_value, 8.0);
        QCOMPARE(statement.m_areaB.total.m_value, copyAll ? 700.0 : 0.0);
        QCOMPARE(statement.fld_9923.m_value, copyAll ? 50.0 : 0.0);
        QCOMPARE(statement.fld_property_income_1.m_value, 5000.0);
    }

    // --- Filing ---

    void lineAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("within the tolerance") << 0.009 << "8299=1";
        QTest::newRow("below a half") << 0.3 << "8299=1";
        QTest::newRow("a half") << 0.5 << "8299=1 9947=1";
        QTest::newRow("minus a half") << -0.5 << "8299=1 9947=-1";
        QTest::newRow("1234.5") << 1234.5 << "8299=1 9947=1235";
        QTest::newRow("1234.49") << 1234.49 << "8299=1 9947=1234";
    }
    void lineAmounts()
    {
        QFETCH(double, amount);
        TaxData_T776New statement;
        statement.fld_9947.m_value = amount;
        QTEST(linesOf(statement), "lines");
    }

    void line8299IsAlwaysFiled_data()
    {
        // A total of 0 is filed as 1 and not left out. The others round as usual, with halves away
        // from zero: -0.7 gives -1, 2.5 gives 3 and -2.5 gives -3.
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "1";
        QTest::newRow("-0.7") << -0.7 << "-1";
        QTest::newRow("1.2") << 1.2 << "1";
        QTest::newRow("2.5") << 2.5 << "3";
        QTest::newRow("-2.5") << -2.5 << "-3";
    }
    void line8299IsAlwaysFiled()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        TaxData_T776New statement;
        // The total is set directly because the calculation works it out from the rents and would
        // replace it. Negative values can reach the writer here only in this way.
        statement.fld_property_total_income.m_value = amount;
        QCOMPARE(linesOf(statement), QStringLiteral("8299=") + text);
    }

    void everyLineInCodeOrder()
    {
        TaxData_T776New statement;
        for (CField *field : statement.m_vecFields) {
            // The cast below is valid only for number fields, so the type is checked first. Each
            // of them gets 10, enough for its line to be filed.
            if (field->getFieldType() == FIELD_TYPE_FLOAT)
                static_cast<CFloatField *>(field)->m_value = 10;
        }
        QStringList codes;
        // The text is split at the spaces, and section() keeps the part before the "=".
        for (QString const &line : linesOf(statement).split(' '))
            codes << line.section('=', 0, 0);
        QCOMPARE(codes.join(' '), QStringLiteral("8141 8230 8299 8521 8690 8710 8810 8860 8871 8960 9060 9180 9200 "
                                                 "9220 9270 9281 9369 9923 9924 9925 9926 9927 9928 9936 9943 9945 "
                                                 "9946 9947 9948 9949 9974"));
        // The expense lines carry the whole expense, the personal portions only their total.
        QVERIFY(linesOf(statement).contains(QStringLiteral("9270=10")));
        ojson const submission = submissionOf(statement);
        // The submission carries the same 31 lines as the filing text. Code and value are both
        // strings there, so the amount is "10" and not a number.
        QCOMPARE(submission["returnLines"].size(), std::size_t(31));
        QCOMPARE(submission["returnLines"][0]["fieldCode"].get<std::string>(), std::string("8141"));
        QCOMPARE(submission["returnLines"][0]["fieldValue"].get<std::string>(), std::string("10"));
    }

    void submissionHeader()
    {
        TaxData_T776New statement;
        ojson bare = submissionOf(statement);
        // The parentheses around the braced list are needed: the preprocessor would otherwise take
        // its commas as separators between macro arguments. Empty optional entries such as the
        // name are left out, while the postal code stays in the address even when it is blank.
        QCOMPARE(keysOf(bare), (QStringList{"businessAddress", "fiscalPeriodStart", "fiscalPeriodEnd",
                                            "finalYearOfRentalOperationIndicator", "naicsCode", "partnershipPercent",
                                            "returnLines"}));
        QCOMPARE(keysOf(bare["businessAddress"]), QStringList{"postalCode"});
        QCOMPARE(bare["fiscalPeriodStart"].get<std::string>(), std::string("2025-01-01"));
        QCOMPARE(bare["partnershipPercent"].get<int>(), 100);
        QCOMPARE(bare["naicsCode"].get<std::string>(), std::string("531111"));
        QCOMPARE(bare["finalYearOfRentalOperationIndicator"].get<bool>(), false);

        statement.fld_name.m_value = " Maple Family Trust ";
        statement.fld_SIN.m_value = "123456789";
        statement.fld_addr.m_value = "12 Elm St";
        statement.fld_cityprov.m_value = "Ottawa";
        statement.fld_iprov.m_value = PROV_ON;
        statement.fld_postcode.m_value = " k1a 0b1 ";
        statement.fld_GSTNumber.m_value = "123456789RT0001";
        statement.fld_lastyear.m_value = 1;
        // The statement's own industry code does not reach the submission. The code filed below is
        // still 531111.
        statement.fld_industrycode.m_value = "999999";
        statement.fld_taxshelter_ID.m_value = "TS12345";
        statement.fld_partnership_ID.m_value = "987654321";
        // The percentage is filed as a whole number with its decimals cut off, so 99.99 becomes
        // 99. Rounding would file a shared property as wholly owned.
        statement.fld_ownership_percent.m_value = 99.99;
        // A missing date keeps its key and is filed as zeros.
        statement.fld_enddate.m_value = QDate();
        ojson full = submissionOf(statement);
        QCOMPARE(keysOf(full), (QStringList{"fullName", "socialInsuranceNumber", "businessAddress",
                                            "businessAccountNumber", "fiscalPeriodStart", "fiscalPeriodEnd",
                                            "finalYearOfRentalOperationIndicator", "naicsCode",
                                            "taxShelterIdentificationNumber", "partnershipBusinessNumber",
                                            "partnershipPercent", "returnLines"}));
        QCOMPARE(full["fullName"].get<std::string>(), std::string("Maple Family Trust"));
        // The text of the whole object is compared, which covers the order of the keys too. The
        // postal code has lost its spaces and is in capitals.
        QCOMPARE(full["businessAddress"].dump(),
                 std::string(R"({"streetAddress":"12 Elm St","city":"Ottawa","province":"ON","postalCode":"K1A0B1"})"));
        QCOMPARE(full["fiscalPeriodEnd"].get<std::string>(), std::string("0000-00-00"));
        QCOMPARE(full["finalYearOfRentalOperationIndicator"].get<bool>(), true);
        QCOMPARE(full["naicsCode"].get<std::string>(), std::string("531111"));
        QCOMPARE(full["partnershipPercent"].get<int>(), 99);

        statement.fld_postcode.m_value = "K1A-0B1";
        QCOMPARE(submissionOf(statement)["businessAddress"]["postalCode"].get<std::string>(), std::string("K1A0B1"));
        // Without a province the address counts as one abroad. The code is trimmed but keeps its
        // hyphen, while the same character was removed from the Ontario code just above.
        statement.fld_iprov.m_value = 0;
        statement.fld_postcode.m_value = " 90210-1234 ";
        ojson abroad = submissionOf(statement)["businessAddress"];
        QVERIFY(!abroad.contains("province"));
        QCOMPARE(abroad["postalCode"].get<std::string>(), std::string("90210-1234"));
    }
};

// The macro supplies main(). The .moc file has to be included because the Q_OBJECT class is
// declared in a .cpp file, where no header brings in its meta-object code.
QTEST_MAIN(TestT776)
#include "tst_t776.moc"
