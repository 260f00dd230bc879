// The fishing statement: its lines, stored body and former names, display name, validation,
// calculation part by part, roll-forward, filing lines and submission.
#include "../support/FormChecks.h"

#include "t2121/TaxData_T2121New.h"

#include "FormBodyXml.h"
#include "NetfileLineMap.h"

#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

namespace {

// Returns the filing lines as one text of code=value pairs separated by blanks. It does not
// calculate first, so the lines show the amounts as the caller left them, and a test can set a
// computed field such as fld_9946 directly.
QString linesOf(TaxData_T2121New &statement)
{
    NetfileGenObjParamStruct param;
    statement.WriteFreeData(1, &param);
    return netfileLinesText(param.lines);
}

// Collects the message texts from an empty list. The count that Validate returns is dropped here;
// newStatementIsReported checks it.
QStringList validationOf(TaxData_T2121New &statement)
{
    std::list<CString> messages;
    statement.Validate(0, messages);
    QStringList texts;
    for (CString const &message : messages)
        texts << message.m_str;
    return texts;
}

// A statement that passes every check of its identification.
void identify(TaxData_T2121New &statement)
{
    // These are the three things a new statement is reported for. With them filled in, a test sees
    // only the messages it provokes itself.
    statement.fld_boatname.m_value = "Northern Light";
    statement.fld_accountmethod.m_value = TaxData_T2121New::kAccrualMethod;
    statement.fld_industrycode.m_value = "114113";
}

// Reads a stored body of the given name-to-text pairs into the statement.
void readStored(TaxData_T2121New &statement, std::map<std::string, CString> const &values)
{
    // The map of former names goes along with the fields, which is what lets a value stored under
    // an old name reach its present field.
    applyFormBodyValues(values, statement.m_vecFields, statement.m_mapFieldOldNames, statement.m_listSubRecords);
}

} // namespace

// The tests build their own statements, so the settings made in initTestCase are the only state
// they share. Most set fields, call Calculate01 and read the results; the filing tests leave the
// calculation out, because it would replace the computed amounts they set by hand.
class TestT2121 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs initTestCase once, before the other tests. Both settings are static
        // members, so they apply to all statements made afterwards in this program.
        CStringField::setLargeSizeSerializeOption(65942, 512);
        CFloatField::p_for_corvel = false;
    }

    // --- Lines, body, names ---

    void newStatement()
    {
        TaxData_T2121New statement;
        QCOMPARE(int(statement.getFormID()), int(FORM_T2121));
        compareFieldsWithTable(statement, 0, QStringLiteral("t2121_fields.txt"));
        QVERIFY(statement.m_listSubRecords.empty());
        QVERIFY(statement.ShouldBeImported(3, PROV_NONE));
        QVERIFY(statement.ShouldBeImported(0, PROV_ON));
        QVERIFY(!statement.IsShared());
        // Counts the names and not the map's entries, since one entry holds a list of former
        // names.
        std::size_t formerNames = 0;
        for (auto const &entry : statement.m_mapFieldOldNames)
            formerNames += entry.second.size();
        QCOMPARE(formerNames, std::size_t(84));

        CString name;
        // Without a boat name the display name falls back to the title of the form.
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T2121 - Fishing Activity"));
        // As stored, blanks counted.
        statement.fld_boatname.m_value = "   ";
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("   "));
        statement.fld_boatname.m_value = "Northern Light";
        statement.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Northern Light"));
    }

    void shared_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("shared");
        // Ownership within 0.005 of 100 still counts as whole, while 99.99 is already shared. Zero
        // is shared as well, and a percentage above 100 is not.
        QTest::newRow("99.995") << 99.995 << false;
        QTest::newRow("99.99") << 99.99 << true;
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("100") << 100.0 << false;
        QTest::newRow("150") << 150.0 << false;
    }
    void shared()
    {
        QFETCH(double, percent);
        TaxData_T2121New statement;
        statement.fld_percentowner.m_value = percent;
        QTEST(statement.IsShared(), "shared");
    }

    void bodyRoundTrip()
    {
        checkBodyRoundTrip<TaxData_T2121New>();
    }

    // Area A's former column numbers and vehicle 1's lines of the time of one vehicle still load;
    // the current name wins over a former one, and a re-stored statement holds current names only.
    void formerNames()
    {
        TaxData_T2121New statement;
        // A former Area A name holds the column and then the row: fld_a_8_3 is the rate of row 3,
        // fld_a_2_1 the opening amount of row 1. Row 4's opening amount is given twice, as 111
        // under the former name and 222 under the current one.
        readStored(statement, {{"fld_a_8_3", CString("12.5")},
                               {"fld_a_2_1", CString("700")},
                               {"fld_a_3_1", CString("80")},
                               {"fld_a_10_1", CString("90")},
                               {"fld_a_2_4", CString("111")},
                               {"fld_a_UCC1_4", CString("222")},
                               {"fld_chartA_3", CString("450")},
                               {"fld_chartA_14", CString("25")}});
        QCOMPARE(statement.m_areaA.row(3).fld_a_Rate.m_value, 12.5);
        QCOMPARE(statement.m_areaA.row(1).fld_a_UCC1.m_value, 700.0);
        QCOMPARE(statement.m_areaA.row(1).fld_a_Add.m_value, 80.0);
        QCOMPARE(statement.m_areaA.row(1).fld_a_End.m_value, 90.0);
        QCOMPARE(statement.m_areaA.row(4).fld_a_UCC1.m_value, 222.0);
        QCOMPARE(statement.m_vehicles.vehicle(1).fld_chartA_3.m_value, 450.0);
        QCOMPARE(statement.m_vehicles.vehicle(1).fld_chartA_14.m_value, 25.0);
        // The former chart names carry no vehicle number and belong to vehicle 1 alone. Were they
        // loaded into the others too, the same expense would count several times in the sum over
        // the vehicles.
        QCOMPARE(statement.m_vehicles.vehicle(2).fld_chartA_3.m_value, 0.0);
        QCOMPARE(statement.m_vehicles.vehicle(3).fld_chartA_3.m_value, 0.0);

        const QByteArray text = buildFormBodyText(statement.m_vecFields, statement.m_listSubRecords);
        // The expected texts also fix the decimals of a stored value: four for a rate, two for an
        // amount.
        QVERIFY(text.contains("<f n=\"fld_a_Rate_3\">12.5000</f>"));
        QVERIFY(text.contains("<f n=\"fld_chartA_3_1\">450.00</f>"));
        // The quotation marks are part of the search. Without them fld_chartA_3 would also be
        // found inside the current name fld_chartA_3_1.
        for (char const *former : {"\"fld_a_8_3\"", "\"fld_a_2_1\"", "\"fld_a_10_1\"", "\"fld_chartA_3\""})
            QVERIFY2(!text.contains(former), former);
    }

    void correctionKeepsOnlyTheSignedAmountsNegative()
    {
        TaxData_T2121New statement;
        // Area D's total can fall below zero in ordinary use, as propertyAreas shows with -200,
        // and 9369 is income after expenses, which may be a loss. The correction therefore keeps
        // both, while it raises other negative amounts to 0 and lowers a percentage of 130 to 100.
        statement.m_areaD.total.m_value = -50;
        statement.m_areaD.row(3).classNumber.m_value = -5;
        statement.m_vehicles.vehicle(2).fld_GSTPSTHSTpercent.m_value = 130;
        statement.fld_9369.m_value = -10;
        statement.fld_exp_1.m_value = -3;
        statement.ValidateAndCorrect();
        QCOMPARE(statement.m_areaD.total.m_value, -50.0);
        QCOMPARE(statement.m_areaD.row(3).classNumber.m_value, 0.0);
        QCOMPARE(statement.m_vehicles.vehicle(2).fld_GSTPSTHSTpercent.m_value, 100.0);
        QCOMPARE(statement.fld_9369.m_value, -10.0);
        QCOMPARE(statement.fld_exp_1.m_value, 0.0);
    }

    // --- Validation ---

    void newStatementIsReported()
    {
        TaxData_T2121New statement;
        std::list<CString> messages{CString("earlier")};
        // Three is the number of messages added; the one already in the list keeps its place and
        // is not counted. The brackets in the last message are empty because no industry code was
        // entered.
        QCOMPARE(statement.Validate(0, messages), 3);
        QStringList texts;
        for (CString const &message : messages)
            texts << message.m_str;
        QCOMPARE(texts, QStringList({QStringLiteral("earlier"), QStringLiteral("T2121 boat name is not entered"),
                                     QStringLiteral("Accounting method is invalid"),
                                     QStringLiteral("Industry code () is invalid")}));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // The business number, tax shelter number and partnership number are optional: left blank
        // they pass, and they are checked only once something is entered. Blanks around a business
        // number do not make it invalid.
        QTest::newRow("valid business number with blanks") << "fld_GSTNumber" << " 123456789RT0001 " << QString();
        QTest::newRow("blank business number") << "fld_GSTNumber" << "   " << QString();
        QTest::newRow("business number of zeros")
            << "fld_GSTNumber" << "000000000RT0001" << "GST account number is invalid";
        // Small letters are accepted in the prefix. The next row has the prefix with one digit
        // fewer and fails.
        QTest::newRow("tax shelter") << "fld_taxshelterID" << "ts123456" << QString();
        QTest::newRow("tax shelter of seven") << "fld_taxshelterID" << "TS12345" << "Tax shelter number is invalid";
        QTest::newRow("partnership of eight digits") << "fld_partnerID" << "12345678" << "Partnership ID is invalid";
        // Blanks count as no name here, although GetDisplayName shows the same blanks as they are.
        QTest::newRow("blank boat name") << "fld_boatname" << "  " << "T2121 boat name is not entered";
        QTest::newRow("short industry code") << "fld_industrycode" << "11411" << "Industry code (11411) is invalid";
    }
    void validation()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TaxData_T2121New statement;
        identify(statement);
        // Overwrites whatever identify put in the field, while the other identification fields
        // stay valid, so only the row's own message can appear. The cast is unchecked, so a row
        // must name a text field.
        static_cast<CStringField *>(formField(statement, field.toStdString()))->m_value = value;
        QCOMPARE(validationOf(statement), message.isEmpty() ? QStringList() : QStringList(message));
    }

    void immediateExpensingIsReported()
    {
        TaxData_T2121New statement;
        identify(statement);
        // One amount in the immediate expensing column is enough for a message, and the message
        // names the row it stands in.
        statement.m_areaA.row(2).fld_a_ImmExpDiep.m_value = 100;
        QCOMPARE(validationOf(statement),
                 QStringList(QStringLiteral("Immediate expensing (Area A, row 2) cannot be claimed by a trust")));
    }

    // --- Calculation ---

    void classRow_data()
    {
        QTest::addColumn<double>("classNumber");
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("additions");
        QTest::addColumn<double>("dispositions");
        QTest::addColumn<double>("typedRate");
        QTest::addColumn<double>("ucc2");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("halfYear");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("end");
        // The balance is 10,000 + 5,000 - 1,000 = 14,000. Half of the net additions, (5,000 -
        // 1,000) / 2 = 2,000, is held back, so 20% applies to 12,000 and gives 2,400, leaving
        // 11,600.
        QTest::newRow("class 8") << 8.0 << 10000.0 << 5000.0 << 1000.0 << 0.0 << 14000.0 << 20.0 << 2000.0
                                 << 12000.0 << 2400.0 << 11600.0;
        // Nothing is held back for this class: 100% of the 3,000 is claimed and the row ends at 0.
        QTest::newRow("class 52, no half-year")
            << 52.0 << 0.0 << 3000.0 << 0.0 << 0.0 << 3000.0 << 100.0 << 0.0 << 3000.0 << 3000.0 << 0.0;
        // The typed rate of 4 survives the calculation and gives 4% of 1,000 = 40. For class 8 the
        // calculation fills in 20 itself.
        QTest::newRow("class 13 keeps its rate")
            << 13.0 << 1000.0 << 0.0 << 0.0 << 4.0 << 1000.0 << 4.0 << 0.0 << 1000.0 << 40.0 << 960.0;
        // 1,000 - 5,000 would be -4,000; the balance stops at 0, and with it the base, the claim
        // and the closing amount.
        QTest::newRow("dispositions above the balance")
            << 8.0 << 1000.0 << 0.0 << 5000.0 << 0.0 << 0.0 << 20.0 << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void classRow()
    {
        QFETCH(double, classNumber);
        TaxData_T2121New statement;
        CcaClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = classNumber;
        QFETCH(double, opening);
        QFETCH(double, additions);
        QFETCH(double, dispositions);
        QFETCH(double, typedRate);
        row.fld_a_UCC1.m_value = opening;
        row.fld_a_Add.m_value = additions;
        row.fld_a_Disp.m_value = dispositions;
        row.fld_a_Rate.m_value = typedRate;
        statement.Calculate01();
        QTEST(row.fld_a_UCC2.m_value, "ucc2");
        QTEST(row.fld_a_Rate.m_value, "rate");
        QTEST(row.fld_a_AdjHalfY.m_value, "halfYear");
        QTEST(row.fld_a_BaseAmt.m_value, "base");
        QTEST(row.fld_a_Claim.m_value, "claim");
        QTEST(row.fld_a_End.m_value, "end");
        // With one class in use and no home-use part, the row's claim passes unchanged to the
        // expense line and to the printed copy.
        QCOMPARE(statement.fld_exp_17.m_value, row.fld_a_Claim.m_value);
        QCOMPARE(statement.m_areaA.fld_a_cca_forprint.m_value, row.fld_a_Claim.m_value);
    }

    void classRowInBetweenAmounts()
    {
        TaxData_T2121New statement;
        CcaClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = 8;
        row.fld_a_UCC1.m_value = 10000;
        row.fld_a_Add.m_value = 5000;
        row.fld_a_Disp.m_value = 1000;
        statement.Calculate01();
        // With no immediate expensing, the additions stay at 5,000 and the balance at 14,000, the
        // same as in the class 8 row of classRow.
        QCOMPARE(row.fld_a_AddAfterImmExpDiep.m_value, 5000.0);
        QCOMPARE(row.fld_a_UCCAfterDiep.m_value, 14000.0);
        QCOMPARE(row.fld_a_DispReduceAIIP.m_value, 0.0);
    }

    void typedClaim_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("claim");
        // The maximum is 20% of 10,000 = 2,000. A typed claim is kept between 0 and that amount,
        // so 5,000 falls to 2,000 and -1 rises to 0.
        QTest::newRow("above the maximum") << 5000.0 << 2000.0;
        QTest::newRow("below it") << 1500.0 << 1500.0;
        QTest::newRow("negative") << -1.0 << 0.0;
    }
    void typedClaim()
    {
        TaxData_T2121New statement;
        CcaClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = 8;
        row.fld_a_UCC1.m_value = 10000;
        // This flag makes the calculation keep the typed claim; without it the claim is worked out
        // from the rate.
        row.fld_ws_claim_overwrite.m_value = 1;
        QFETCH(double, typed);
        row.fld_a_Claim.m_value = typed;
        statement.Calculate01();
        QCOMPARE(row.fld_a_BaseAmt.m_value, 10000.0);
        QTEST(row.fld_a_Claim.m_value, "claim");
    }

    void homeUsePartAboveTheClaims()
    {
        TaxData_T2121New statement;
        CcaClassRow &row = statement.m_areaA.row(1);
        row.fld_a_1.m_value = 8;
        row.fld_a_UCC1.m_value = 1000;
        // The claims amount to 20% of 1,000 = 200, so a home-use part of 900 is cut to 200.
        // Nothing is then left for the expense line, which must be 0 and not -700.
        statement.m_areaA.fld_cca_usehome.m_value = 900;
        statement.Calculate01();
        QCOMPARE(statement.m_areaA.fld_cca_usehome.m_value, 200.0);
        QCOMPARE(statement.m_areaA.fld_a_cca.m_value, 0.0);
        QCOMPARE(statement.fld_exp_17.m_value, 0.0);
        QCOMPARE(statement.m_areaA.fld_a_cca_forprint.m_value, 0.0);
    }

    void propertyAreas()
    {
        TaxData_T2121New statement;
        statement.m_areaB.row(1).amount.m_value = 1000;
        // The business part is the amount less the personal part: 1,000 - 200 = 800, and row 4's
        // 50 brings the total to 850.
        statement.m_areaB.row(1).personalPart.m_value = 200;
        statement.m_areaB.row(4).amount.m_value = 50;
        statement.m_areaD.row(2).amount.m_value = 100;
        // The personal part exceeds the amount, and the difference of -200 is kept instead of
        // being raised to 0.
        statement.m_areaD.row(2).personalPart.m_value = 300;
        statement.Calculate01();
        QCOMPARE(statement.m_areaB.row(1).businessPart.m_value, 800.0);
        QCOMPARE(statement.m_areaB.total.m_value, 850.0);
        QCOMPARE(statement.m_areaD.total.m_value, -200.0);
        QCOMPARE(statement.m_areaC.total.m_value, 0.0);
        // The printed form shows the totals, as the business statement's does.
        QCOMPARE(statement.m_areaB.printCopy->m_value, 850.0);
        QCOMPARE(statement.m_areaD.printCopy->m_value, -200.0);
    }

    void vehicleLeasing_data()
    {
        QTest::addColumn<double>("listPrice");
        QTest::addColumn<double>("line5");
        QTest::addColumn<double>("line7");
        QTest::newRow("50000") << 50000.0 << 42940.11 << 5999.98;
        QTest::newRow("60000") << 60000.0 << 51000.0 << 5051.76;
    }
    void vehicleLeasing()
    {
        QFETCH(double, listPrice);
        TaxData_T2121New statement;
        VehicleChart &car = statement.m_vehicles.vehicle(1);
        car.fld_chartC_1.m_value = 6000;
        car.fld_chartC_3.m_value = 365;
        car.fld_chartC_4.m_value = listPrice;
        statement.Calculate01();
        QTEST(car.fld_chartC_5.m_value, "line5");
        QCOMPARE(car.fld_chartC_6.m_value, 15123.17);
        QTEST(car.fld_chartC_7.m_value, "line7");
        QTEST(car.fld_chartC_8.m_value, "line7");
        QTEST(car.fld_chartA_8.m_value, "line7");
        // The other vehicles' leasing stays their own.
        QCOMPARE(statement.m_vehicles.vehicle(2).fld_chartA_8.m_value, 0.0);
    }

    void vehicleExpensesMakeLine9281()
    {
        TaxData_T2121New statement;
        VehicleChart &car = statement.m_vehicles.vehicle(1);
        car.fld_chartA_1.m_value = 10000;
        car.fld_chartA_2.m_value = 20000;
        car.fld_chartA_3.m_value = 8000;
        car.fld_chartA_13.m_value = 100;
        car.fld_chartA_14.m_value = 50;
        // A second vehicle in use shows that the expense line is a sum over the vehicles: 4,150 +
        // 25 = 4,175.
        statement.m_vehicles.vehicle(3).fld_chartA_13.m_value = 25;
        statement.Calculate01();
        QCOMPARE(car.fld_chartA_BusiPart.m_value, 4000.0);
        QCOMPARE(car.fld_chartA_AllowExp.m_value, 4150.0);
        QCOMPARE(statement.fld_exp_9.m_value, 4175.0);
        QCOMPARE(statement.fld_exp_16.m_value, 4175.0);
    }

    void incomeAndExpenses()
    {
        TaxData_T2121New statement;
        // The four amounts down to fld_9600 make up the gross income: 1,000 + 500 + 250 + 250 =
        // 2,000.
        statement.fld_inc_1.m_value = 1000;
        statement.fld_inc_5.m_value = 500;
        statement.fld_SharePsnInc.m_value = 250;
        statement.fld_9600.m_value = 250;
        statement.fld_exp_1.m_value = 100;
        statement.fld_exp_15.m_value = 50;
        statement.fld_exp_14_a.m_value = 100;
        statement.fld_exp_14_c.m_value = 20;
        statement.fld_exp_14_e.m_value = 300;
        statement.fld_deduct_partnership_1.m_value = 10;
        statement.fld_deduct_partnership_5.m_value = 5;
        statement.Calculate01();
        QCOMPARE(statement.fld_inc_a.m_value, 2000.0);
        QCOMPARE(statement.fld_8299_1.m_value, 2000.0);
        QCOMPARE(statement.fld_exp_14_d.m_value, 120.0);
        QCOMPARE(statement.fld_exp_14.m_value, -180.0);
        // 100 + 50 - 180 = -30. A negative total of expenses is kept and raises the net income to
        // 2,000 + 30 = 2,030; the partnership deductions of 10 + 5 then leave 2,015.
        QCOMPARE(statement.fld_exp_16.m_value, -30.0);
        QCOMPARE(statement.fld_b.m_value, -30.0);
        QCOMPARE(statement.fld_9369.m_value, 2030.0);
        QCOMPARE(statement.fld_deduct_partnership_6.m_value, 15.0);
        QCOMPARE(statement.fld_9943.m_value, 15.0);
        QCOMPARE(statement.fld_e.m_value, 2015.0);
        QCOMPARE(statement.fld_9946.m_value, 2015.0);
    }

    void negativeGrossIncomeAndOwnershipAbove100()
    {
        TaxData_T2121New statement;
        statement.fld_inc_1.m_value = -500; // left by a stored file before its correction
        statement.fld_percentowner.m_value = 150;
        statement.Calculate01();
        // The calculation applies its own limits without ValidateAndCorrect: negative gross income
        // becomes 0, and ownership of 150 becomes 100.
        QCOMPARE(statement.fld_inc_a.m_value, 0.0);
        QCOMPARE(statement.fld_8299_1.m_value, 0.0);
        QCOMPARE(statement.fld_percentowner.m_value, 100.0);
    }

    void homeUse_data()
    {
        QTest::addColumn<double>("owned");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("claim");
        QTest::addColumn<double>("carried");
        QTest::addColumn<double>("net");
        // Costs of 1,500 meet an income of 1,200. The claim stops at the income, the other 300 is
        // carried forward and the net income is 0, so the claim cannot create a loss.
        QTest::newRow("owned alone") << 100.0 << 1200.0 << 1200.0 << 300.0 << 0.0;
        // Half of 2,400 is again an income of 1,200, so the same 300 is carried forward. The claim
        // itself is then halved to 600, leaving a net income of 600.
        QTest::newRow("at 50 %") << 50.0 << 2400.0 << 600.0 << 300.0 << 600.0;
    }
    void homeUse()
    {
        QFETCH(double, owned);
        QFETCH(double, gross);
        TaxData_T2121New statement;
        statement.fld_percentowner.m_value = owned;
        statement.fld_inc_1.m_value = gross;
        statement.fld_usehome_1.m_value = 5000;
        statement.fld_usehome_usepersonalrate.m_value = 1;
        statement.fld_usehome_personal_rate.m_value = 80;
        statement.fld_usehome_11.m_value = 200;
        statement.fld_usehome_13.m_value = 300;
        statement.Calculate01();
        QCOMPARE(statement.fld_usehome_9.m_value, 4000.0);
        QCOMPARE(statement.fld_usehome_10.m_value, 1000.0);
        QCOMPARE(statement.fld_usehome_14.m_value, 1500.0);
        QCOMPARE(statement.fld_e.m_value, 1200.0);
        QTEST(statement.fld_usehome_17.m_value, "claim");
        QTEST(statement.fld_9945.m_value, "claim");
        QTEST(statement.fld_usehome_16.m_value, "carried");
        QTEST(statement.fld_9946.m_value, "net");
    }

    void typedHomeUseClaimAndRates()
    {
        TaxData_T2121New statement;
        statement.fld_percentowner.m_value = 50;
        statement.fld_inc_1.m_value = 2000;
        statement.fld_usehome_1.m_value = 3000;
        // The rate is brought down to 100 even though the flag for using it is off. Because it is
        // off, the 3,000 of costs is not reduced.
        statement.fld_usehome_personal_rate.m_value = 120;
        // Keeps the typed claim of 5,000 as a starting point, to be limited by the costs of 3,000
        // and the 1,000 that is half of the gross income.
        statement.fld_ws_overwrite_homeuse.m_value = 1;
        statement.fld_usehome_17.m_value = 5000;
        statement.fld_coowner_percent_1.m_value = -3;
        statement.fld_coowner_percent_2.m_value = 130;
        statement.fld_coowner_percent_3.m_value = 25;
        statement.Calculate01();
        QCOMPARE(statement.fld_usehome_personal_rate.m_value, 100.0);
        // The lesser of amounts 1 and 2, without the ownership percentage.
        QCOMPARE(statement.fld_usehome_17.m_value, 1000.0);
        QCOMPARE(statement.fld_coowner_percent_1.m_value, 0.0);
        QCOMPARE(statement.fld_coowner_percent_2.m_value, 100.0);
        QCOMPARE(statement.fld_coowner_netincome_1.m_value, 0.0);
        // The percentages are first brought into 0 to 100 and then applied to the whole 2,000, not
        // to the 1,000 of this owner: 100% gives 2,000 and 25% gives 500.
        QCOMPARE(statement.fld_coowner_netincome_2.m_value, 2000.0);
        QCOMPARE(statement.fld_coowner_netincome_3.m_value, 500.0);
    }

    void provinceFollowsThePostalCode()
    {
        TaxData_T2121New statement;
        // With no postal code the chosen province stays. Once one is entered it overrides the
        // choice, and B3H turns Ontario into Nova Scotia.
        statement.fld_iProv.m_value = PROV_ON;
        statement.Calculate01();
        QCOMPARE(statement.fld_iProv.m_value, int(PROV_ON));
        statement.fld_postcode.m_value = "B3H 1A1";
        statement.Calculate01();
        QCOMPARE(statement.fld_iProv.m_value, int(PROV_NS));
    }

    void secondCalculationChangesNothing()
    {
        TaxData_T2121New statement;
        fillEveryField(statement);
        // The correction runs first, as the filled-in values may lie outside the permitted ranges.
        // After that, one calculation must settle everything, including amounts that feed back
        // into earlier parts.
        statement.ValidateAndCorrect();
        statement.Calculate01();
        const QByteArray first = writeFormBody(statement);
        statement.Calculate01();
        QCOMPARE(writeFormBody(statement), first);
    }

    // --- Roll-forward ---

    void rollForward()
    {
        TaxData_T2121New statement;
        CcaClassRow &row = statement.m_areaA.row(18);
        row.fld_a_1.m_value = 7;
        row.fld_a_UCC1.m_value = 100;
        row.fld_a_Add.m_value = 50;
        // The closing amount is set by hand and no calculation is run, so the 140 expected as next
        // year's opening amount can only come from this field.
        row.fld_a_End.m_value = 140;
        statement.m_areaB.row(1).amount.m_value = 50;
        statement.fld_9923.m_value = 10;
        statement.fld_usehome_16.m_value = 300;
        statement.fld_inc_1.m_value = 1234;
        STRUCT_IMPORT_LASTYEAR_PARAM param{};

        TaxData_T2121New kept;
        // Assigns through the base class so that its operator copies the field values. The copy is
        // made before the statement is rolled forward, since both cases start from the same data.
        static_cast<CTaxData_Form &>(kept) = statement;
        // With this flag set the roll-forward must change nothing, neither the period nor any
        // amount.
        param.bCopyAllOldData = true;
        kept.ChangeToNewYearData(param);
        QVERIFY(!(kept != statement));

        param.bCopyAllOldData = false;
        statement.ChangeToNewYearData(param);
        QCOMPARE(statement.fld_beginperiod.m_value, QDate(2026, 1, 1));
        QCOMPARE(statement.fld_endperiod.m_value, QDate(2026, 12, 31));
        // Last year's closing amount opens the new year and the additions start again at 0, while
        // the class number stays.
        QCOMPARE(row.fld_a_UCC1.m_value, 140.0);
        QCOMPARE(row.fld_a_Add.m_value, 0.0);
        QCOMPARE(row.fld_a_1.m_value, 7.0);
        QCOMPARE(statement.m_areaB.row(1).amount.m_value, 0.0);
        QCOMPARE(statement.fld_9923.m_value, 0.0);
        QCOMPARE(statement.fld_usehome_13.m_value, 300.0);
        QCOMPARE(statement.fld_inc_1.m_value, 1234.0);
    }

    // --- Filing ---

    void filingLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");
        QTest::newRow("nothing") << "fld_exp_1" << 0.0 << "8299=1 9369=1 9946=1";
        QTest::newRow("0.5") << "fld_exp_1" << 0.5 << "8299=1 9138=1 9369=1 9946=1";
        // Halves round away from zero in both directions: -0.5 is filed as -1 and 0.5 as 1.
        QTest::newRow("-0.5") << "fld_exp_14" << -0.5 << "8299=1 8963=-1 9369=1 9946=1";
        QTest::newRow("2.5") << "fld_exp_11" << 2.5 << "8299=1 9137=3 9369=1 9946=1";
        QTest::newRow("1234.49") << "fld_9923" << 1234.49 << "8299=1 9369=1 9923=1234 9946=1";
        QTest::newRow("0.4") << "fld_9600" << 0.4 << "8299=1 9369=1 9946=1";
        // The value 1 stands in only for an amount of 0; a negative amount on such a line is filed
        // as it is, rounded to -124.
        QTest::newRow("always, -123.5") << "fld_9369" << -123.5 << "8299=1 9369=-124 9946=1";
        QTest::newRow("always, 0.99999999") << "fld_9946" << 0.99999999 << "8299=1 9369=1 9946=1";
    }
    void filingLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        TaxData_T2121New statement;
        static_cast<CFloatField *>(formField(statement, field.toStdString()))->m_value = amount;
        QTEST(linesOf(statement), "lines");
    }

    // Every one of the 33 lines, each under its own code, in the order of the codes.
    void everyFilingLine()
    {
        TaxData_T2121New statement;
        int n = 0;
        // The amounts are numbered 11 to 43 in the order of this list, so no two are equal and a
        // field filed under the wrong code shows at once: fld_9600 comes first and must appear as
        // 9600=11.
        for (CFloatField *amount :
             {&statement.fld_9600, &statement.fld_inc_a, &statement.fld_exp_1, &statement.fld_exp_2,
              &statement.fld_exp_3, &statement.fld_exp_4, &statement.fld_exp_5, &statement.fld_exp_6,
              &statement.fld_exp_7, &statement.fld_exp_8, &statement.fld_exp_9, &statement.fld_exp_10,
              &statement.fld_exp_11, &statement.fld_exp_12, &statement.fld_exp_13, &statement.fld_exp_14,
              &statement.fld_exp_15, &statement.fld_exp_17, &statement.fld_b, &statement.fld_9369,
              &statement.fld_9943, &statement.fld_9974, &statement.fld_9945, &statement.fld_9946,
              &statement.fld_9931, &statement.fld_9932, &statement.fld_9933, &statement.fld_9923,
              &statement.fld_9924, &statement.m_areaB.total, &statement.m_areaC.total, &statement.m_areaD.total,
              &statement.m_areaE.total})
            amount->m_value = 10 + ++n;
        // Guards the list itself, so that a field dropped from it is noticed apart from the text
        // comparison.
        QCOMPARE(n, 33);
        QCOMPARE(linesOf(statement),
                 QStringLiteral("8299=12 8523=19 8690=17 8710=18 8760=20 8810=22 8860=24 8963=26 9060=25 9062=14 "
                                "9136=16 9137=23 9138=13 9224=15 9270=27 9281=21 9368=29 9369=30 9600=11 9923=38 "
                                "9924=39 9925=40 9926=42 9927=41 9928=43 9931=35 9932=36 9933=37 9936=28 9943=31 "
                                "9945=33 9946=34 9974=32"));
    }

    void newSubmission()
    {
        TaxData_T2121New statement;
        // An ordered_json keeps its keys in the order they were added, so comparing the dumped
        // text fixes the order of the keys as well as their values.
        ojson submission;
        statement.WriteJsonFile(1, submission);
        // The full name, social insurance number and boat name are absent when empty, while the
        // business number, species and industry code are written as empty texts. Line values are
        // texts, but the percentage is a number.
        QCOMPARE(QString::fromStdString(submission.dump()),
                 QStringLiteral(R"({"businessAccountNumber":"","fiscalPeriodStart":"2025-01-01",)"
                                R"("fiscalPeriodEnd":"2025-12-31","lastYearOfFishingIndicator":false,)"
                                R"("mainSpecies":"","naicsCode":"","accountingMethodType":"CASH",)"
                                R"("partnershipPercent":100,"returnLines":[)"
                                R"({"fieldCode":"8299","fieldValue":"1"},{"fieldCode":"9369","fieldValue":"1"},)"
                                R"({"fieldCode":"9946","fieldValue":"1"}]})"));
    }

    void filledSubmission_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("filed");
        // The percentage is cut to a whole number and not rounded: 66.67 gives 66 and 50.999 gives
        // 50. The second row also shows that another mode writes the same content.
        QTest::newRow("66.67") << 1 << 66.67 << 66;
        QTest::newRow("50.999, another mode") << 0 << 50.999 << 50;
    }
    void filledSubmission()
    {
        QFETCH(int, mode);
        QFETCH(double, percent);
        QFETCH(int, filed);
        TaxData_T2121New statement;
        // Blanks around the name and the species are dropped in the submission.
        statement.fld_name.m_value = " Cove Family Trust ";
        statement.fld_SIN.m_value = "046454286";
        statement.fld_boatname.m_value = QStringLiteral("Étoile du Nord");
        statement.fld_GSTNumber.m_value = "123456789RT0001";
        statement.fld_bLastYear.m_value = 1;
        statement.fld_mainspecies.m_value = " Lobster ";
        statement.fld_industrycode.m_value = "114113";
        statement.fld_accountmethod.m_value = TaxData_T2121New::kAccrualMethod;
        statement.fld_percentowner.m_value = percent;
        // Set directly, and no calculation follows, so the loss reaches the submission as -1250,
        // while the two lines left at 0 are written as 1.
        statement.fld_9946.m_value = -1250;
        ojson submission;
        statement.WriteJsonFile(static_cast<unsigned char>(mode), submission);
        // The dump leaves the accented letter as UTF-8, which fromStdString decodes, so the boat
        // name can be compared as plain text.
        QCOMPARE(QString::fromStdString(submission.dump()),
                 QStringLiteral(R"({"fullName":"Cove Family Trust","socialInsuranceNumber":"046454286",)"
                                R"("boatName":"Étoile du Nord","businessAccountNumber":"123456789RT0001",)"
                                R"("fiscalPeriodStart":"2025-01-01","fiscalPeriodEnd":"2025-12-31",)"
                                R"("lastYearOfFishingIndicator":true,"mainSpecies":"Lobster","naicsCode":"114113",)"
                                R"("accountingMethodType":"ACCRUAL","partnershipPercent":%1,"returnLines":[)"
                                R"({"fieldCode":"8299","fieldValue":"1"},{"fieldCode":"9369","fieldValue":"1"},)"
                                R"({"fieldCode":"9946","fieldValue":"-1250"}]})")
                     .arg(filed));
    }
};

QTEST_MAIN(TestT2121)
#include "tst_t2121.moc"
