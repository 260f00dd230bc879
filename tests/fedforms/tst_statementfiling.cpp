/*
 * Exercises the helpers that turn statement amounts and identification fields into filing lines
 * and JSON, and those that carry a statement into the next year. A test fills fields or a
 * StatementTestForm, calls free functions on them and compares the line map, the JSON or the field
 * values that result. Slots ending in _data supply rows, which Qt Test feeds one at a time to the
 * slot named without that ending. No slot leaves state for another: each one builds the fields and
 * containers it needs. Several checks compare dumped JSON text or lists of keys, so the order in
 * which keys are written is tested along with their values.
 */
#include "StatementTestForm.h"

#include "statements/StatementFiling.h"
#include "statements/StatementYear.h"

#include <QTest>
#include <nlohmann/json.hpp>

#include <limits>

using nlohmann::ordered_json;

namespace {

// The identification lines a statement's header draws on.
struct Identification {
    CStringField street{0, "", 160, kFieldFirstArchiveVersion};
    CStringField city{0, "", 80, kFieldFirstArchiveVersion};
    // With 0 no province is chosen, and businessAddress expects the province key to be left out.
    CIntField province{0, 0, FIELD_ATTR_NONE};
    CStringField postalCode{0, "", 10, kFieldFirstArchiveVersion};
    // Both dates start unset. headerValues expects them to be filed as 0000-00-00, so the two keys
    // are present even without a period.
    CDateField start{0, FIELD_ATTR_DATE_NEXT_YEAR};
    CDateField end{0, FIELD_ATTR_DATE_NEXT_YEAR};
    // The starting value -1 is not one of the entered choices, yet it is filed: headerValues
    // expects CASH for it and ACCRUAL for 0.
    CIntField method{-1, FIELD_ATTR_NONE};
    CPercentField percent{100.0, 0, false, kFieldFirstArchiveVersion};
};

// Walks the object with iterators because ordered_json keeps insertion order: the list shows the
// order in which the keys were written, not an alphabetical one. For an empty or null value the
// loop does not run and the list is empty, so a caller that takes first() needs at least one key.
QStringList keys(ordered_json const &object)
{
    QStringList names;
    for (auto it = object.begin(); it != object.end(); ++it)
        names << QString::fromStdString(it.key());
    return names;
}

} // namespace

class TestStatementFiling : public QObject
{
    Q_OBJECT

private slots:
    void lineRules_data()
    {
        // Amounts are filed in whole dollars, with halves going away from zero: 2.5 gives 3, where
        // rounding halves to even would give 2, and -0.5 gives -1. The conditional line is absent
        // when the rounded amount is 0, as for 0.49 and -0.4. The always-present line is then
        // filed as 1, since it does not carry a 0.
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("conditional"); // empty: no line
        QTest::addColumn<QString>("always");
        QTest::newRow("0") << 0.0 << "" << "1";
        QTest::newRow("0.49") << 0.49 << "" << "1";
        QTest::newRow("0.5") << 0.5 << "1" << "1";
        QTest::newRow("-0.4") << -0.4 << "" << "1";
        QTest::newRow("-0.5") << -0.5 << "-1" << "-1";
        QTest::newRow("-0.6") << -0.6 << "-1" << "-1";
        QTest::newRow("-1.2") << -1.2 << "-1" << "-1";
        QTest::newRow("1.5") << 1.5 << "2" << "2";
        QTest::newRow("2.5") << 2.5 << "3" << "3";
        QTest::newRow("1234.49") << 1234.49 << "1234" << "1234";
    }

    void lineRules()
    {
        QFETCH(double, amount);
        QFETCH(QString, conditional);
        QFETCH(QString, always);
        CFloatField value(false, amount, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion);
        NetfileLineMap lines;
        writeStatementLines(lines, {{8521, value, StatementLineRule::Conditional},
                                    {9946, value, StatementLineRule::Always}});
        // The absence of a line is tested with count(), and at() is called only when the row
        // expects the line, because at() throws on a missing key.
        QCOMPARE(lines.count("8521") == 1, !conditional.isEmpty());
        if (!conditional.isEmpty())
            QCOMPARE(lines.at("8521").m_str, conditional);
        QCOMPARE(lines.at("9946").m_str, always);
    }

    // The cost-of-goods-sold group files only with business income; the map orders by code.
    void lineTable()
    {
        StatementTestForm form;
        form.areaB.total.m_value = 400;
        form.equipment.total.m_value = -300;
        form.fld_before.m_value = 500;
        form.fld_after.m_value = 12;
        // Each call starts from an empty map, so the two runs cannot mix. The entries are not
        // given in code order, so the sorted result has to come from the map. The amount behind
        // 9923 is not set, and its conditional line must be missing from both results.
        const auto write = [&form](bool groupFiled) {
            NetfileLineMap lines;
            writeStatementLines(lines,
                                {{9925, form.areaB.total, StatementLineRule::Conditional},
                                 {8300, form.fld_before, StatementLineRule::Group},
                                 {9926, form.equipment.total, StatementLineRule::Conditional},
                                 {8299, form.fld_after, StatementLineRule::Always},
                                 {9923, form.areaA.fld_a_cca, StatementLineRule::Conditional}},
                                groupFiled);
            QStringList texts;
            for (auto const &line : lines)
                texts << QString::fromStdString(line.first) + "=" + line.second.m_str;
            return texts;
        };
        QCOMPARE(write(true), QStringList({"8299=12", "8300=500", "9925=400", "9926=-300"}));
        QCOMPARE(write(false), QStringList({"8299=12", "9925=400", "9926=-300"}));
    }

    void businessAddress_data()
    {
        // With a Canadian province (9, 11) the code is expected in capitals, without blanks or
        // dash and cut to six characters: "K1A-0B1x" becomes K1A0B1. With 0 or 20 there is no
        // province key and the code is only trimmed, so " 90210-1234 " keeps its dash and all its
        // digits.
        QTest::addColumn<int>("province");
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<QString>("provinceCode"); // empty: no key
        QTest::addColumn<QString>("filedCode");
        QTest::newRow("Ontario") << 9 << " k1a 0b1 " << "ON" << "K1A0B1";
        QTest::newRow("with a dash") << 11 << "K1A-0B1x" << "QC" << "K1A0B1";
        QTest::newRow("none chosen") << 0 << "  12345 " << "" << "12345";
        QTest::newRow("a state") << 20 << " 90210-1234 " << "" << "90210-1234";
    }

    void businessAddress()
    {
        QFETCH(int, province);
        QFETCH(QString, postalCode);
        QFETCH(QString, provinceCode);
        QFETCH(QString, filedCode);
        Identification id;
        id.province.m_value = province;
        id.postalCode.m_value = postalCode;
        // The outer blanks must go, and the accented letter must survive the way through
        // std::string, which fromStdString reads back as UTF-8.
        id.city.m_value = QStringLiteral("  Montréal ");

        ordered_json always;
        writeBusinessAddress(always, id.street, id.city, id.province, id.postalCode, TextPresence::Always);
        ordered_json const &address = always["businessAddress"];
        // The lists are compared position by position, so a province has to stand between the city
        // and the postal code.
        QStringList expectedKeys{"streetAddress", "city"};
        if (!provinceCode.isEmpty())
            expectedKeys << "province";
        expectedKeys << "postalCode";
        QCOMPARE(keys(address), expectedKeys);
        // The street is never filled in; under Always it is filed as an empty string instead of
        // being left out.
        QCOMPARE(address["streetAddress"].get<std::string>(), std::string());
        QCOMPARE(QString::fromStdString(address["city"].get<std::string>()), QString("Montréal"));
        if (!provinceCode.isEmpty())
            QCOMPARE(QString::fromStdString(address["province"].get<std::string>()), provinceCode);
        QCOMPARE(QString::fromStdString(address["postalCode"].get<std::string>()), filedCode);

        // Under IfNotEmpty the empty street loses its key, which makes the city the first one.
        ordered_json whenEntered;
        writeBusinessAddress(whenEntered, id.street, id.city, id.province, id.postalCode, TextPresence::IfNotEmpty);
        QCOMPARE(keys(whenEntered["businessAddress"]).first(), "city");
    }

    void headerValues()
    {
        // The three writers run twice over the same object. The second run replaces the values
        // under the existing keys, and ordered_json leaves each key in its first position, so both
        // dumps show the same order.
        Identification id;
        ordered_json submission;
        writeFiscalPeriod(submission, id.start, id.end);
        writeAccountingMethod(submission, id.method);
        writePartnershipPercent(submission, id.percent);
        QCOMPARE(submission.dump(),
                 R"({"fiscalPeriodStart":"0000-00-00","fiscalPeriodEnd":"0000-00-00",)"
                 R"("accountingMethodType":"CASH","partnershipPercent":100})");

        id.start.m_value = QDate(2025, 1, 1);
        id.end.m_value = QDate(2025, 12, 31);
        id.method.m_value = 0;
        // The percentage is cut toward zero, not rounded: 33.9 is filed as 33. The case of -12.7
        // further down gives -12, where rounding down would give -13.
        id.percent.m_value = 33.9;
        writeFiscalPeriod(submission, id.start, id.end);
        writeAccountingMethod(submission, id.method);
        writePartnershipPercent(submission, id.percent);
        QCOMPARE(submission.dump(),
                 R"({"fiscalPeriodStart":"2025-01-01","fiscalPeriodEnd":"2025-12-31",)"
                 R"("accountingMethodType":"ACCRUAL","partnershipPercent":33})");

        // Converting NaN to an integer is undefined in C++, so the writer has to settle this case
        // before the conversion; the expected value is 0.
        id.percent.m_value = std::numeric_limits<double>::quiet_NaN();
        writePartnershipPercent(submission, id.percent);
        QCOMPARE(submission["partnershipPercent"].get<int>(), 0);
        id.percent.m_value = -12.7;
        writePartnershipPercent(submission, id.percent);
        QCOMPARE(submission["partnershipPercent"].get<int>(), -12);

        NetfileLineMap lines;
        // The higher code is added first, yet the array must come out sorted by code. Both amounts
        // are 0 and are filed as 1.
        setNetfileAlwaysPresentLine(lines, 9946, 0);
        setNetfileAlwaysPresentLine(lines, 8299, 0);
        writeReturnLines(submission, lines);
        QCOMPARE(submission["returnLines"].dump(),
                 R"([{"fieldCode":"8299","fieldValue":"1"},{"fieldCode":"9946","fieldValue":"1"}])");
        ordered_json none;
        writeReturnLines(none, NetfileLineMap());
        // Reading a key that is not there creates it as null, and empty() is true for null as
        // well. Only is_array() shows that an empty array was really written.
        QVERIFY(none["returnLines"].is_array() && none["returnLines"].empty());
    }

    void textPresence()
    {
        Identification id;
        // A text of blanks counts as empty. Under IfNotEmpty the object must not be touched at
        // all, so it is still null and not {}. Under Always the same text is filed trimmed to
        // nothing.
        id.street.m_value = "   ";
        ordered_json submission;
        writeStatementText(submission, "fullName", id.street, TextPresence::IfNotEmpty);
        QVERIFY(submission.is_null());
        writeStatementText(submission, "farmName", id.street, TextPresence::Always);
        QCOMPARE(submission.dump(), R"({"farmName":""})");
    }

    void typedShare_data()
    {
        // A share has to lie between 0 and the net amount, whichever sign the net has: 6000 of
        // 5500 gives 5500, and -1500 of -1000 gives -1000. A share with the opposite sign gives 0.
        // A net of -0.005 counts as zero, so nothing is left to share.
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("share");
        QTest::newRow("above a net income") << 5500.0 << 6000.0 << 5500.0;
        QTest::newRow("within it") << 5500.0 << 3000.25 << 3000.25;
        QTest::newRow("negative share of an income") << 5500.0 << -10.0 << 0.0;
        QTest::newRow("beyond a loss") << -1000.0 << -1500.0 << -1000.0;
        QTest::newRow("within a loss") << -1000.0 << -200.0 << -200.0;
        QTest::newRow("positive share of a loss") << -1000.0 << 300.0 << 0.0;
        QTest::newRow("a loss of half a cent is none") << -0.005 << -0.005 << 0.0;
    }

    void typedShare()
    {
        QFETCH(double, net);
        QFETCH(double, typed);
        QFETCH(double, share);
        // The typed share is the first argument, although the rows list the net amount first.
        QCOMPARE(typedShareWithinNet(typed, net), share);
    }

    void provinceFromPostalCode_data()
    {
        // K1A is accepted for both Ontario and Quebec, so either one stays as it is, while another
        // province such as Alberta becomes Quebec. K1P leads to Ontario even from Quebec. Small
        // letters and a leading blank make no difference. An unknown or empty code returns the
        // current value unchanged, even 20.
        QTest::addColumn<QString>("postalCode");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("province");
        QTest::newRow("K1A keeps Ontario") << "K1A 0B1" << int(PROV_ON) << int(PROV_ON);
        QTest::newRow("K1A keeps Quebec") << "K1A 0B1" << int(PROV_QC) << int(PROV_QC);
        QTest::newRow("K1A moves Alberta") << "K1A 0B1" << int(PROV_AB) << int(PROV_QC);
        QTest::newRow("K1P moves Quebec") << "K1P 5M7" << int(PROV_QC) << int(PROV_ON);
        QTest::newRow("small letters") << " k1p 5m7" << 0 << int(PROV_ON);
        QTest::newRow("unknown code") << "Z9Z 9Z9" << int(PROV_SK) << int(PROV_SK);
        QTest::newRow("empty") << "" << 20 << 20;
    }

    void provinceFromPostalCode()
    {
        QFETCH(QString, postalCode);
        QFETCH(int, current);
        QFETCH(int, province);
        // The leading :: is needed: inside this class the bare name finds the slot of the same
        // name, which takes no arguments.
        QCOMPARE(::provinceFromPostalCode(CString(postalCode), current), province);
    }

    void periodDates_data()
    {
        // A date moves by one year, and 29 February falls back to 28 February because 2025 has no
        // such day. An unset date and the blank date must come back as they were.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("rolled");
        QTest::newRow("1 January") << QDate(2024, 1, 1) << QDate(2025, 1, 1);
        QTest::newRow("29 February") << QDate(2024, 2, 29) << QDate(2025, 2, 28);
        QTest::newRow("not set") << QDate() << QDate();
        QTest::newRow("blank") << CDateField::BlankDate() << CDateField::BlankDate();
    }

    void periodDates()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, rolled);
        CDateField field(0, FIELD_ATTR_DATE_NEXT_YEAR);
        field.m_value = date;
        rollPeriodDateForward(field);
        QCOMPARE(field.m_value, rolled);
    }

    // Last year's closing balance opens this year; last year's movements do not happen again.
    void classRowsIntoNextYear()
    {
        StatementTestForm form;
        // The reference points into the form's own area, so what the roll and the calculation
        // change shows through it.
        CcaClassRow &r = form.areaA.row(5);
        r.fld_a_1.m_value = 8;
        r.fld_a_UCC1.m_value = 300;
        r.fld_a_Add.m_value = 500;
        r.fld_a_AddDiep.m_value = 50;
        r.fld_a_Disp.m_value = 100;
        r.fld_a_DispDiep.m_value = 10;
        r.fld_a_ImmExpDiep.m_value = 40;
        r.fld_a_AdditionAIIP.m_value = 200;
        r.fld_a_AdjAIIP.m_value = 150;
        // The third decimal is there to show that the roll copies the closing balance unrounded;
        // it is the calculation that rounds, giving 700.13.
        r.fld_a_End.m_value = 700.125;
        r.fld_a_Rate.m_value = 20;
        // The flag marks the claim of 25 as typed, and the roll clears both. Row 6 has no flag, so
        // its claim of 80 is left alone by the roll.
        r.fld_ws_claim_overwrite.m_value = 1;
        r.fld_a_Claim.m_value = 25;
        CcaClassRow &computedClaim = form.areaA.row(6);
        computedClaim.fld_a_Claim.m_value = 80;
        form.areaA.fld_cca_usehome.m_value = 60;

        rollClassRowsForward(form.areaA);
        QCOMPARE(r.fld_a_UCC1.m_value, 700.125);
        for (CFloatField const *cleared : {&r.fld_a_Add, &r.fld_a_AddDiep, &r.fld_a_Disp, &r.fld_a_DispDiep,
                                           &r.fld_a_ImmExpDiep, &r.fld_a_AdditionAIIP, &r.fld_a_AdjAIIP,
                                           &r.fld_a_Claim})
            QCOMPARE(cleared->m_value, 0.0);
        QCOMPARE(r.fld_ws_claim_overwrite.m_value, 0);
        QCOMPARE(r.fld_a_1.m_value, 8.0);
        QCOMPARE(r.fld_a_Rate.m_value, 20.0);
        QCOMPARE(computedClaim.fld_a_Claim.m_value, 80.0);
        QCOMPARE(form.areaA.fld_cca_usehome.m_value, 60.0);

        calculateClassRows(form.areaA);
        // Without movements the balance is the opening 700.125 rounded to cents. The claim follows
        // the rate again, as the flag is gone: 20% of 700.13 is 140.026, rounded to 140.03.
        QCOMPARE(r.fld_a_UCC2.m_value, 700.13);
        QCOMPARE(r.fld_a_Claim.m_value, 140.03);
    }

    void propertyAreaIntoNextYear()
    {
        StatementTestForm form;
        CcaPropertyRow &r = form.areaB.row(8);
        r.classNumber.m_value = 8;
        r.details.m_value = "Printer";
        r.amount.m_value = 900;
        r.personalPart.m_value = 100;
        // The calculation comes first so that whatever it derives from the row is in place when
        // the roll has to clear it.
        calculatePropertyArea(form.areaB);
        rollPropertyAreaForward(form.areaB);
        rollPropertyAreaForward(form.equipment);
        // Rows of this area are emptied altogether, class number included, whereas the class rows
        // keep their class and rate.
        QCOMPARE(r.classNumber.m_value + r.amount.m_value + r.personalPart.m_value + r.businessPart.m_value, 0.0);
        QVERIFY(r.details.m_value.IsEmpty());
        QCOMPARE(form.areaB.total.m_value, 0.0);
        // The copy is a separate field reached through a pointer, and it has to be zero as well,
        // not just the total.
        QCOMPARE(form.areaB.printCopy->m_value, 0.0);
    }
};

// No widgets are used, so a QCoreApplication is enough. The .moc file has to be included because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestStatementFiling)
#include "tst_statementfiling.moc"
