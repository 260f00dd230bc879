// The farming statement: its lines, stored body, calculation, filing lines and submission,
// validation and roll-forward.
#include "../support/FormChecks.h"

#include "t2042/TaxData_T2042New.h"

#include "FormBodyXml.h"
#include "NetfileLineMap.h"

#include <QTest>
#include <nlohmann/json.hpp>

#include <algorithm>

using ojson = nlohmann::ordered_json;

namespace {

// The messages are joined in list order with a bar, so one string comparison checks their number,
// order and wording together. An empty list gives an empty string.
QString messagesText(std::list<CString> const &messages)
{
    QStringList texts;
    for (CString const &message : messages)
        texts << message.m_str;
    return texts.join('|');
}

// Gives the filed lines as one text of code=value pairs parted by blanks, such as "9659=1 9899=1
// 9946=1". The statement is written as it stands: a test that wants fresh totals calls Calculate01
// first, and one that wants to force an amount sets it afterwards.
QString linesOf(TaxData_T2042New &statement)
{
    NetfileGenObjParamStruct param;
    statement.WriteFreeData(1, &param);
    return netfileLinesText(param.lines);
}

// Searches from the front and stops at the first field with the name. An unknown name gives -1,
// which matches no expected position, so a renamed or dropped field fails its check.
int indexOf(TaxData_T2042New &statement, char const *name)
{
    for (std::size_t i = 0; i < statement.m_vecFields.size(); ++i) {
        if (statement.m_vecFields[i]->m_name == name)
            return int(i);
    }
    return -1;
}

} // namespace

class TestT2042 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both settings are static, so they hold for the statements of the whole program. Qt Test
        // runs initTestCase once before the other slots, also when a single test is chosen.
        CStringField::setLargeSizeSerializeOption(65942, 512);
        CFloatField::p_for_corvel = false;
    }

    void newStatement()
    {
        TaxData_T2042New statement;
        QCOMPARE(int(statement.getFormID()), int(FORM_T2042));
        // The size and the positions pin the order of the fields. Several checks sit at the two
        // sides of a border between groups, such as 175 and 176 or 706 and 707, so a field that
        // moves across one shifts a checked position. The last position, 820, agrees with the size
        // of 821.
        QCOMPARE(statement.m_vecFields.size(), std::size_t(821));
        QCOMPARE(indexOf(statement, "fld_name"), 0);
        QCOMPARE(indexOf(statement, "fld_9933"), 175);
        QCOMPARE(indexOf(statement, "fld_a_1_1"), 176);
        QCOMPARE(indexOf(statement, "fld_extra_cca"), 554);
        QCOMPARE(indexOf(statement, "fld_year_1"), 559);
        QCOMPARE(indexOf(statement, "fld_allowance_5"), 587);
        QCOMPARE(indexOf(statement, "fld_EquipAdd_1_1"), 588);
        QCOMPARE(indexOf(statement, "fld_9925"), 608);
        QCOMPARE(indexOf(statement, "fld_9928_forprint"), 675);
        QCOMPARE(indexOf(statement, "fld_elect_105"), 678);
        QCOMPARE(indexOf(statement, "fld_9930"), 706);
        QCOMPARE(indexOf(statement, "fld_chartA_1_1"), 707);
        QCOMPARE(indexOf(statement, "fld_chartC_8_3"), 820);
        QCOMPARE(statement.fld_percentowner.m_value, 100.0);
        // For the accounting method and the election, -1 means that neither button is chosen. It
        // can't be 0, because 0 and 1 are both real answers there.
        QCOMPARE(statement.fld_accountmethod.m_value, -1);
        QCOMPARE(statement.fld_elect_105.m_value, -1);
        QCOMPARE(statement.m_areaA.fld_extra_cca.m_value, -1);
        QVERIFY(statement.fld_beginperiod.m_value.isNull());
        QCOMPARE(statement.m_vehicles.vehicle(2).fld_GSTPSTHSTpercent.m_value, 0.0);
        QCOMPARE(statement.m_vehicles.vehicle(2).fld_ws_chartC_baseamt5.m_value, 0.0);
        QVERIFY(!statement.IsShared());
        // The building repairs carry line number 8871 and are filed under 9795.
        QCOMPARE(statement.fld_9795.m_lineCode, 8871);
    }

    void storedBody()
    {
        checkBodyRoundTrip<TaxData_T2042New>();

        // A former name fills the field when the current one is missing; the current one wins.
        TaxData_T2042New statement;
        // Row 5 has just the former name fld_a_2_5 and takes 1500 from it. Row 6 has both names,
        // and the 700 under fld_a_UCC1_6 beats the 999 under fld_a_2_6. The unnumbered
        // fld_chartA_3 goes to vehicle 1.
        const std::map<std::string, CString> stored = {
            {"fld_a_2_5", "1500"}, {"fld_a_2_6", "999"}, {"fld_a_UCC1_6", "700"}, {"fld_chartA_3", "250"}};
        applyFormBodyValues(stored, statement.m_vecFields, statement.m_mapFieldOldNames, statement.m_listSubRecords);
        QCOMPARE(statement.m_areaA.row(5).fld_a_UCC1.m_value, 1500.0);
        QCOMPARE(statement.m_areaA.row(6).fld_a_UCC1.m_value, 700.0);
        QCOMPARE(statement.m_vehicles.vehicle(1).fld_chartA_3.m_value, 250.0);
        // The table holds 72 + 12 = 84 former names. A body stored under a name that is dropped
        // from it would lose that amount on loading, so the count is pinned.
        QCOMPARE(statement.m_mapFieldOldNames.size(), std::size_t(18 * 4 + 12));

        // Texts are cut to their widths.
        const std::map<std::string, CString> longTexts = {
            {"fld_year_1", "199912"}, {"fld_month_disposition_2", "March"}, {"fld_epop_id_3", QString(30, 'x')}};
        // The cut is made while the values are applied, and it keeps the front of the text:
        // "199912" becomes "1999" and 30 characters become 20. The entry boxes of pages 4 and 5
        // allow the same widths of 4, 3 and 20.
        applyFormBodyValues(longTexts, statement.m_vecFields, statement.m_mapFieldOldNames,
                            statement.m_listSubRecords);
        QCOMPARE(statement.fld_year_1.m_value.m_str, QStringLiteral("1999"));
        QCOMPARE(statement.fld_month_disposition_2.m_value.m_str, QStringLiteral("Mar"));
        QCOMPARE(statement.fld_epop_id_3.m_value.m_str, QString(20, 'x'));
    }

    // The correction depends on the field. The -5 in fld_9661 and the -7 in fld_c are raised to 0,
    // while fld_9946 and fld_9899 may stay negative. Percentages are held between 0 and 100, so
    // 150 and 120 become 100 and -3 becomes 0. The totals aren't recomputed, or the -8 and -9
    // would not survive.
    void correction()
    {
        TaxData_T2042New statement;
        statement.fld_9661.m_value = -5;
        statement.fld_c.m_value = -7;
        statement.fld_9946.m_value = -8;
        statement.fld_9899.m_value = -9;
        statement.fld_percentowner.m_value = 150;
        statement.fld_coowner_percent_2.m_value = -3;
        statement.fld_epop_pcnt_1.m_value = 120;
        statement.ValidateAndCorrect();
        QCOMPARE(statement.fld_9661.m_value, 0.0);
        QCOMPARE(statement.fld_c.m_value, 0.0);
        QCOMPARE(statement.fld_9946.m_value, -8.0);
        QCOMPARE(statement.fld_9899.m_value, -9.0);
        QCOMPARE(statement.fld_percentowner.m_value, 100.0);
        QCOMPARE(statement.fld_coowner_percent_2.m_value, 0.0);
        QCOMPARE(statement.fld_epop_pcnt_1.m_value, 100.0);
    }

    // ---- Calculation

    void classRows_data()
    {
        QTest::addColumn<double>("classNumber");
        QTest::addColumn<QString>("expected"); // UCC2, half-year, base, claim, end
        // 1000 + 500 = 1500. Half of the addition, 250, is held back, so the base is 1250. The
        // claim at 20 % is 250, and 1500 - 250 = 1250 is left: the end amount comes from UCC2, not
        // from the base.
        QTest::newRow("class 8") << 8.0 << "1500 250 1250 250 1250";
        // This class has no half-year cut and a rate of 100 %, so the whole 1500 is claimed and
        // nothing is left.
        QTest::newRow("class 52") << 52.0 << "1500 0 1500 1500 0";
    }
    void classRows()
    {
        QFETCH(double, classNumber);
        QFETCH(QString, expected);
        TaxData_T2042New statement;
        CcaClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = classNumber;
        row.fld_a_UCC1.m_value = 1000;
        row.fld_a_Add.m_value = 500;
        statement.Calculate01();
        // The five results go into one string so that a failure shows the whole row. Whole amounts
        // print without decimals, and the expected texts depend on that.
        QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(row.fld_a_UCC2.m_value)
                     .arg(row.fld_a_AdjHalfY.m_value)
                     .arg(row.fld_a_BaseAmt.m_value)
                     .arg(row.fld_a_Claim.m_value)
                     .arg(row.fld_a_End.m_value),
                 expected);
    }

    void ccaTotals()
    {
        TaxData_T2042New statement;
        statement.m_areaA.row(1).fld_a_1.m_value = 8;
        statement.m_areaA.row(1).fld_a_UCC1.m_value = 3000; // claim 600
        // The home part can't exceed the claim of the class rows. The 900 is cut to 600, which is
        // 20 % of 3000, and 600 - 600 leaves 0 in fld_a_cca.
        statement.m_areaA.fld_cca_usehome.m_value = 900;
        statement.fld_cost_2.m_value = 1000;
        // A rate above 100 is cut before it is used, so the allowance is 1000 and not 1500.
        // fld_cca then takes both sources together: 0 from the class rows and 1000 from
        // fld_allowance_5.
        statement.fld_rate_2.m_value = 150;
        statement.m_areaB.row(1).amount.m_value = 1000;
        statement.m_areaB.row(1).personalPart.m_value = 200;
        statement.Calculate01();
        QCOMPARE(statement.m_areaA.fld_cca_usehome.m_value, 600.0);
        QCOMPARE(statement.m_areaA.fld_a_cca.m_value, 0.0);
        QCOMPARE(statement.fld_rate_2.m_value, 100.0);
        QCOMPARE(statement.fld_allowance_2.m_value, 1000.0);
        QCOMPARE(statement.fld_allowance_5.m_value, 1000.0);
        QCOMPARE(statement.fld_cca.m_value, 1000.0);
        QCOMPARE(statement.m_areaB.total.m_value, 800.0);
        // The total of 1000 - 200 = 800 is held a second time in the field behind printCopy, and
        // Calculate01 has to keep the two equal.
        QCOMPARE(statement.m_areaB.printCopy->m_value, 800.0);
    }

    void incomeAndPartners()
    {
        TaxData_T2042New statement;
        statement.fld_inc_1.m_value = 100;
        statement.fld_inc_33.m_value = -600;
        statement.fld_percentowner.m_value = 150;
        statement.fld_coowner_percent_1.m_value = -10;
        statement.fld_coowner_percent_2.m_value = 120;
        statement.Calculate01();
        QCOMPARE(statement.fld_inc_34.m_value, 0.0);
        QCOMPARE(statement.fld_9659.m_value, 0.0);
        QCOMPARE(statement.fld_percentowner.m_value, 100.0);
        QCOMPARE(statement.fld_coowner_percent_1.m_value, 0.0);
        QCOMPARE(statement.fld_coowner_percent_2.m_value, 100.0);

        // The second calculation runs on the same statement, so the 100 in fld_inc_1 still counts:
        // 79900 + 100 = 80000. The third partner's 25 % of that is 20000. fld_9946 is the full
        // 80000 because the owner's percentage was cut to 100 above.
        statement.fld_inc_33.m_value = 79900; // 4C 80,000
        statement.fld_coowner_percent_3.m_value = 25;
        statement.Calculate01();
        QCOMPARE(statement.fld_c.m_value, 80000.0);
        QCOMPARE(statement.fld_coowner_netincome_3.m_value, 20000.0);
        QCOMPARE(statement.fld_9946.m_value, 80000.0);
    }

    void expensesAndVehicles()
    {
        TaxData_T2042New statement;
        statement.fld_inc_1.m_value = 10000;
        statement.fld_9661.m_value = 100;
        statement.fld_expense_28.m_value = 50;
        statement.fld_9941.m_value = 20;
        VehicleChart &truck = statement.m_vehicles.vehicle(2);
        truck.fld_chartA_1.m_value = 5000;
        truck.fld_chartA_2.m_value = 10000;
        truck.fld_chartA_3.m_value = 2000;
        statement.Calculate01();
        QCOMPARE(statement.fld_9819.m_value, 1000.0);
        QCOMPARE(statement.fld_9790.m_value, 50.0);
        QCOMPARE(statement.fld_b4_9936.m_value, 1150.0);
        QCOMPARE(statement.fld_expense_total.m_value, 1150.0);
        QCOMPARE(statement.fld_9899.m_value, 8850.0);
        QCOMPARE(statement.fld_c.m_value, 8870.0);
        // The year's Chart C limits are kept with each vehicle.
        QCOMPARE(truck.fld_ws_chartC_baseamt5.m_value, kChartCLimits2025.line5Base);
    }

    void homeUse_data()
    {
        QTest::addColumn<double>("percentOwner");
        QTest::addColumn<double>("netAfterAdjustments"); // 5C, from other income
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("carried");
        // The home costs are the same in each row: 5000 less 80 % personal use leaves 1000, and
        // 200 + 300 bring it to 1500. The claim can't exceed 5C, here 1000, and the remaining 500
        // is carried.
        QTest::newRow("whole farm") << 100.0 << 1000.0 << false << 0.0 << 1000.0 << 500.0;
        // 4C is 2000 and 5C is 1000. The limit comes first and gives 1000; the 50 % share is taken
        // from that and gives 500. The carried amount is 1500 - 1000 = 500, measured before the
        // share.
        QTest::newRow("shared at 50%") << 50.0 << 1000.0 << false << 0.0 << 500.0 << 500.0;
        QTest::newRow("a loss") << 100.0 << -2000.0 << false << 0.0 << 0.0 << 1500.0;
        // A typed claim is forced into the allowed range but doesn't change what is carried. Both
        // typed rows carry 500, even the one where -10 becomes a claim of 0.
        QTest::newRow("typed above the limit") << 100.0 << 1000.0 << true << 2000.0 << 1000.0 << 500.0;
        QTest::newRow("typed below 0") << 100.0 << 1000.0 << true << -10.0 << 0.0 << 500.0;
    }
    void homeUse()
    {
        QFETCH(double, percentOwner);
        QFETCH(double, netAfterAdjustments);
        QFETCH(bool, overwrite);
        QFETCH(double, typed);
        QFETCH(double, claim);
        QFETCH(double, carried);
        TaxData_T2042New statement;
        statement.fld_percentowner.m_value = percentOwner;
        // 5C is the trust's share of 4C: other income (or an expense) gives 4C.
        statement.fld_inc_33.m_value = std::max(netAfterAdjustments, 0.0) * 100 / percentOwner;
        // A loss has to come from an expense, because the income total stops at 0. Dividing by the
        // percentage undoes the share taken later: a 5C of 1000 at 50 % needs a 4C of 2000.
        statement.fld_9661.m_value = std::max(-netAfterAdjustments, 0.0) * 100 / percentOwner;
        statement.fld_usehome_1.m_value = 5000;
        statement.fld_usehome_usepersonalrate.m_value = 1;
        statement.fld_usehome_personal_rate.m_value = 80;
        statement.fld_usehome_11.m_value = 200;
        statement.fld_usehome_13.m_value = 300;
        statement.fld_ws_overwrite_homeuse.m_value = overwrite;
        statement.fld_usehome_17.m_value = typed;
        statement.Calculate01();
        QCOMPARE(statement.fld_b4_9945.m_value, netAfterAdjustments);
        QCOMPARE(statement.fld_usehome_9.m_value, 4000.0);
        QCOMPARE(statement.fld_usehome_10.m_value, 1000.0);
        QCOMPARE(statement.fld_usehome_14.m_value, 1500.0);
        QCOMPARE(statement.fld_usehome_17.m_value, claim);
        QCOMPARE(statement.fld_usehome_16.m_value, carried);
        QCOMPARE(statement.fld_9945.m_value, claim);
        QCOMPARE(statement.fld_9946.m_value, netAfterAdjustments - claim);
    }

    // Amount 5A: the trust's share of 4C, or what was typed while its box is ticked, between 0 and
    // 4C whatever 4C's sign.
    void shareOfNetIncome_data()
    {
        QTest::addColumn<double>("net"); // 4C
        QTest::addColumn<bool>("typedBox");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("share");
        QTest::newRow("computed at 50%") << 1000.0 << false << 0.0 << 500.0;
        QTest::newRow("typed above 4C") << 1000.0 << true << 1500.0 << 1000.0;
        QTest::newRow("typed below 0") << 1000.0 << true << -10.0 << 0.0;
        QTest::newRow("typed within") << 1000.0 << true << 400.0 << 400.0;
        // With a loss the range turns round and runs from -1000 to 0. So -1500 is raised to -1000,
        // -200 stays and 300 falls to 0.
        QTest::newRow("loss, typed beyond it") << -1000.0 << true << -1500.0 << -1000.0;
        QTest::newRow("loss, typed within") << -1000.0 << true << -200.0 << -200.0;
        QTest::newRow("loss, typed above 0") << -1000.0 << true << 300.0 << 0.0;
    }
    void shareOfNetIncome()
    {
        QFETCH(double, net);
        QFETCH(bool, typedBox);
        QFETCH(double, typed);
        QFETCH(double, share);
        TaxData_T2042New statement;
        statement.fld_percentowner.m_value = 50;
        if (net >= 0)
            statement.fld_inc_33.m_value = net;
        else
            statement.fld_9661.m_value = -net;
        statement.fld_ws_9369_yourshare.m_value = typedBox;
        statement.fld_9369_yourshare.m_value = typed;
        statement.Calculate01();
        QCOMPARE(statement.fld_c.m_value, net);
        QCOMPARE(statement.fld_9369_yourshare.m_value, share);
    }

    // ---- Filing

    void lines()
    {
        TaxData_T2042New statement;
        QCOMPARE(linesOf(statement), QStringLiteral("9659=1 9899=1 9946=1"));
        statement.fld_inc_1.m_value = 10000;
        // Halves round up, so 2500.50 is filed as 2501. Each line is rounded from its own exact
        // amount: the net is 7499.50 and is filed as 7500, although 10000 - 2501 would be 7499.
        statement.fld_9661.m_value = 2500.50;
        statement.Calculate01();
        QCOMPARE(linesOf(statement),
                 QStringLiteral("9371=10000 9659=10000 9661=2501 9898=2501 9899=7500 9946=7500"));
        // Always filed: the whole dollars, or 1 when they are 0.
        statement.fld_9899.m_value = -0.6;
        // -0.6 rounds to -1 and is filed as such, while -0.4 below rounds to 0 and is replaced by
        // 1. The blank at the end of the searched text keeps a longer number such as -10 from
        // matching.
        QVERIFY(linesOf(statement).contains("9899=-1 "));
        statement.fld_9899.m_value = -0.4;
        QVERIFY(linesOf(statement).contains("9899=1 "));
    }

    void submissionOfANewStatement()
    {
        TaxData_T2042New statement;
        statement.Calculate01();
        ojson submission;
        // The ordered JSON type keeps the keys as they were written, so the comparison also fixes
        // their order. Unset dates become "0000-00-00", an accounting method of -1 is written as
        // CASH, and the province and tax shelter number are left out.
        statement.WriteJsonFile(0, submission);
        QCOMPARE(QString::fromStdString(submission.dump()),
                 QStringLiteral("{\"fullName\":\"\",\"socialInsuranceNumber\":\"\",\"farmName\":\"\","
                                "\"businessAddress\":{\"postalCode\":\"\"},\"fiscalPeriodStart\":\"0000-00-00\","
                                "\"fiscalPeriodEnd\":\"0000-00-00\",\"lastYearOfFarmingIndicator\":false,"
                                "\"mainProductOrService\":\"\",\"naicsCode\":\"\",\"accountingMethodType\":\"CASH\","
                                "\"partnershipPercent\":100,\"returnLines\":[{\"fieldCode\":\"9659\",\"fieldValue\":"
                                "\"1\"},{\"fieldCode\":\"9899\",\"fieldValue\":\"1\"},{\"fieldCode\":\"9946\","
                                "\"fieldValue\":\"1\"}]}"));
    }

    void submissionHeader()
    {
        TaxData_T2042New statement;
        statement.fld_iProv.m_value = 9;
        statement.fld_postcode.m_value = CString("k1a 0b1");
        statement.fld_percentowner.m_value = 66.67;
        statement.fld_taxshelterID.m_value = CString("TS123");
        ojson submission;
        statement.WriteJsonFileHeader(0, submission);
        QCOMPARE(submission["businessAddress"]["province"].get<std::string>(), std::string("ON"));
        QCOMPARE(submission["businessAddress"]["postalCode"].get<std::string>(), std::string("K1A0B1"));
        QCOMPARE(submission["partnershipPercent"].get<int>(), 66);
        QCOMPARE(submission["taxShelterIdentificationNumber"].get<std::string>(), std::string("TS123"));
        // The percentage is cut toward zero, not rounded: 66.67 gave 66 above, and -12.7 gives
        // -12, where rounding down would give -13. Writing the header again into the same object
        // replaces the earlier value.
        statement.fld_percentowner.m_value = -12.7;
        statement.WriteJsonFileHeader(0, submission);
        QCOMPARE(submission["partnershipPercent"].get<int>(), -12);
    }

    // ---- Life in a return

    void validation()
    {
        TaxData_T2042New statement;
        std::list<CString> messages;
        // The return value is the number of problems found, one for each message. The unset
        // accounting method of -1 is one of them; the 0 set below passes.
        QCOMPARE(statement.Validate(0, messages), 3);
        QCOMPARE(messagesText(messages),
                 QStringLiteral("Farm name is missing|Accounting method is invalid|Industry code () is invalid"));

        statement.fld_farmname.m_value = CString("Maple Acres");
        statement.fld_accountmethod.m_value = 0;
        // The code is judged and quoted with its leading blank, so it is reported as " 11111" and
        // not trimmed.
        statement.fld_industrycode.m_value = CString(" 11111");
        messages.clear();
        QCOMPARE(statement.Validate(0, messages), 1);
        QCOMPARE(messagesText(messages), QStringLiteral("Industry code ( 11111) is invalid"));
    }

    void sharedAndDisplayName()
    {
        TaxData_T2042New statement;
        // A statement counts as shared below 100 % with a small tolerance: 99.99 is shared, 99.995
        // is already taken as whole. An owner's percentage of 0 counts as shared too.
        for (auto [percent, shared] : {std::pair{100.0, false}, {99.99, true}, {99.995, false}, {0.0, true}}) {
            statement.fld_percentowner.m_value = percent;
            QCOMPARE(statement.IsShared(), shared);
        }
        CString name;
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T2042 - Farming Activity"));
        // The standard title is used only for an empty farm name. Two blanks are a name and come
        // back unchanged.
        statement.fld_farmname.m_value = CString("  ");
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("  "));
    }

    void rollForward()
    {
        TaxData_T2042New statement;
        statement.fld_beginperiod.m_value = QDate(2024, 1, 1);
        statement.fld_endperiod.m_value = QDate(2024, 2, 29);
        statement.m_areaA.row(3).fld_a_1.m_value = 10;
        statement.m_areaA.row(3).fld_a_End.m_value = -35.5;
        statement.fld_usehome_16.m_value = 700;
        statement.fld_percentowner.m_value = 60;
        statement.fld_coowner_percent_1.m_value = 40;
        statement.fld_9661.m_value = 99;

        // The copy is made and compared before the statement itself is rolled forward, since that
        // step changes it. With bCopyAllOldData set, the roll-forward must leave every compared
        // field as it was, dates included.
        TaxData_T2042New kept;
        static_cast<CTaxData_Form &>(kept) = statement;
        STRUCT_IMPORT_LASTYEAR_PARAM copyAll{};
        copyAll.bCopyAllOldData = 1;
        kept.ChangeToNewYearData(copyAll);
        QVERIFY(!(kept != statement));

        // Without that flag, dates move one year, and February 29 becomes February 28 as 2025 has
        // no such day. Closing amounts become opening ones, even the negative -35.5, and the 700
        // in fld_usehome_16 goes to fld_usehome_13. Class numbers and percentages stay, while the
        // year's own amounts, such as fld_9661, return to 0.
        statement.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM{});
        QCOMPARE(statement.fld_beginperiod.m_value, QDate(2025, 1, 1));
        QCOMPARE(statement.fld_endperiod.m_value, QDate(2025, 2, 28));
        QCOMPARE(statement.m_areaA.row(3).fld_a_UCC1.m_value, -35.5);
        QCOMPARE(statement.m_areaA.row(3).fld_a_End.m_value, 0.0);
        QCOMPARE(statement.m_areaA.row(3).fld_a_1.m_value, 10.0);
        QCOMPARE(statement.fld_usehome_13.m_value, 700.0);
        QCOMPARE(statement.fld_percentowner.m_value, 60.0);
        QCOMPARE(statement.fld_coowner_percent_1.m_value, 40.0);
        QCOMPARE(statement.fld_9661.m_value, 0.0);
    }
};

QTEST_MAIN(TestT2042)
#include "tst_t2042.moc"
