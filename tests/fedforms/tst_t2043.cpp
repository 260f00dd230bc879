/*
 * Exercises the data class of form T2043 without any window: a test sets fields directly, runs
 * Calculate01, Validate or a writer, and compares the fields, messages or lines that come out. Qt
 * Test runs the private slots as tests, and a slot with a _data partner runs once for each of its
 * rows. The tests share no form, so their order does not matter. Within the form, Chart A feeds
 * field 67061 and Chart B, while the credits, part 4 and the partnership amounts meet in part 5,
 * so an early wrong amount shows in later sections too.
 */
#include "t2043/TaxData_T2043.h"

#include "../support/FormChecks.h"

#include <QTest>

namespace {

constexpr size_t kTrustFields = 5;

// A new form's Chart A: 100,000 of expenses less 15,000 of adjustments.
void fillChartA(TaxData_T2043 &form)
{
    form.fld_ChartA_line1.m_value = 100000;
    form.fld_ChartA_line2.m_value = 10000;
    form.fld_ChartA_line3.m_value = 5000;
}

} // namespace

class TestT2043 : public QObject
{
    Q_OBJECT

private slots:
    void fieldsFollowTheForm()
    {
        TaxData_T2043 form;
        QCOMPARE(form.getFormID(), FORM_T2043);
        QCOMPARE(form.m_vecFields.size(), size_t(81));
        compareFieldsWithTable(form, kTrustFields, "t2043_fields.txt");
    }

    void bodyRoundTrip() { checkBodyRoundTrip<TaxData_T2043>(); }

    void newFormCalculatesToZero()
    {
        TaxData_T2043 form;
        // Stored before the calculation, so that a field which Calculate01 alters on an empty form
        // shows up as a difference between the two bodies.
        const QByteArray blank = writeFormBody(form);
        form.Calculate01();
        QCOMPARE(writeFormBody(form), blank);
        QCOMPARE(formNetfileLines(form), QString());
        std::list<CString> messages;
        QCOMPARE(form.Validate(0, messages), 0);
    }

    void chartA_data()
    {
        QTest::addColumn<double>("adjustments");
        QTest::addColumn<double>("eligible");
        QTest::newRow("adjusted") << 5000.0 << 85000.0;
        QTest::newRow("adjustments above the expenses") << 95000.0 << 0.0;
    }
    void chartA()
    {
        QFETCH(double, adjustments);
        TaxData_T2043 form;
        fillChartA(form);
        form.fld_ChartA_line3.m_value = adjustments;
        form.Calculate01();
        QCOMPARE(form.fld_ChartA_line5.m_value, 10000.0 + adjustments);
        QTEST(form.fld_ChartA_line6.m_value, "eligible");
        QTEST(form.fld_67061.m_value, "eligible");
    }

    // Chart B of one province: the shares of gross income and of salaries, halved when the business
    // has both totals, applied to Chart A's 85,000.
    void chartB_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QList<double>>("rows"); // 1, 2, 4, 5
        QTest::addColumn<QList<double>>("shares"); // 3, 6, 7, 8
        QTest::addColumn<double>("expenses");     // 9
        // 30,000 / 120,000 is 25% and 20,000 / 50,000 is 40%; their sum of 65 is halved because
        // both totals exist, and 32.5% of 85,000 is 27,625.
        QTest::newRow("Manitoba") << "MB" << QList<double>{30000, 120000, 20000, 50000}
                                  << QList<double>{25, 40, 65, 32.5} << 27625.0;
        // With no salaries total the sum is not halved: the 50% share of gross income applies
        // whole, giving 42,500.
        QTest::newRow("Ontario without salaries") << "ON" << QList<double>{50000, 100000, 0, 0}
                                                  << QList<double>{50, 0, 50, 50} << 42500.0;
        // A total of 0.005 counts as no total. Dividing 1,000 by it would otherwise give an
        // enormous share.
        QTest::newRow("total below a cent") << "SK" << QList<double>{1000, 0.005, 0, 0}
                                            << QList<double>{0, 0, 0, 0} << 0.0;
        QTest::newRow("no gross income total") << "AB" << QList<double>{1000, 0, 1000, 4000}
                                               << QList<double>{0, 25, 25, 25} << 21250.0;
    }
    void chartB()
    {
        QFETCH(QString, province);
        QFETCH(QList<double>, rows);
        QFETCH(QList<double>, shares);
        TaxData_T2043 form;
        fillChartA(form);
        // Finds a row of the chosen province by its field name and returns a reference, so
        // assignments reach the form itself. The static_cast checks nothing at run time, so the
        // name must be that of an amount field.
        auto row = [&](int n) -> CFloatField & {
            return *static_cast<CFloatField *>(
                formField(form, QString("fld_chartB_%1_%2").arg(province).arg(n).toStdString()));
        };
        row(1).m_value = rows[0];
        row(2).m_value = rows[1];
        row(4).m_value = rows[2];
        row(5).m_value = rows[3];
        form.Calculate01();
        // The extra parentheses are needed: the preprocessor would take the commas inside the
        // braces as separators between macro arguments.
        QCOMPARE((QList<double>{row(3).m_value, row(6).m_value, row(7).m_value, row(8).m_value}), shares);
        QTEST(row(9).m_value, "expenses");

        // The order of this list is the order of the field codes: Ontario is 67067 and 67071,
        // Manitoba 67068 and 67072, and so on up to Alberta's 67070 and 67074.
        const int index = QStringList({"ON", "MB", "SK", "AB"}).indexOf(province);
        auto line = [&](int code) -> double { return static_cast<CFloatField *>(formField(form, "fld_" + std::to_string(code)))->m_value; };
        QCOMPARE(line(67067 + index), rows[0]);
        QCOMPARE(line(67071 + index), rows[2]);
        QCOMPARE(line(67075), rows[1]);
        QCOMPARE(line(67076), rows[3]);
    }

    void creditsAndTotal()
    {
        TaxData_T2043 form;
        form.fld_67063.m_value = 100000;
        form.fld_67064.m_value = 12345.67;
        form.fld_67065.m_value = 20000;
        form.fld_67066.m_value = 3000;
        form.fld_67079.m_value = 100;
        form.fld_67082.m_value = 50;
        form.Calculate01();
        QCOMPARE(form.fld_67063Credit.m_value, 250.0);
        // 0.25% of 12,345.67 is 30.864175, so this amount shows that each credit is rounded to the
        // cent before it enters the total.
        QCOMPARE(form.fld_67064Credit.m_value, 30.86);
        QCOMPARE(form.fld_TotalFarmCredit.m_value, 250.0 + 30.86 + 50.0 + 7.5);
        QCOMPARE(form.fld_part5_5A.m_value, form.fld_TotalFarmCredit.m_value);
        QCOMPARE(form.fld_part5_5C.m_value, 150.0);
        // Credits of 338.36 plus the partnership amounts of 100 and 50 make 488.36; part 4 adds
        // nothing because its box is clear.
        QCOMPARE(form.fld_part5_5D.m_value, 488.36);

        // A second calculation must leave the stored body alone; a total that added to its own
        // earlier value would differ here.
        const QByteArray once = writeFormBody(form);
        form.Calculate01();
        QCOMPARE(writeFormBody(form), once);
    }

    // Part 4 counts only while the box is ticked; cleared, its credits are 0.
    void partFourFollowsTheBox_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<double>("total");
        QTest::newRow("ticked") << true << 100.0;
        QTest::newRow("clear") << false << 0.0;
    }
    void partFourFollowsTheBox()
    {
        QFETCH(bool, ticked);
        QFETCH(double, total);
        TaxData_T2043 form;
        form.fld_b67062.m_value = ticked;
        form.fld_part4_4A.m_value = 10;
        form.fld_part4_4B.m_value = 20;
        form.fld_part4_4C.m_value = 30;
        form.fld_part4_4D.m_value = 40;
        form.Calculate01();
        QCOMPARE(form.fld_part4_4E.m_value, total);
        QCOMPARE(form.fld_part5_5B.m_value, total);
        QCOMPARE(form.fld_part4_4D.m_value, ticked ? 40.0 : 0.0);
        QCOMPARE(form.fld_part5_5D.m_value, total);
    }

    void validationChecks()
    {
        TaxData_T2043 form;
        // Calculate01 is left out on purpose of the sequence: it would replace these amounts with
        // computed ones, and the four conditions could no longer be set up separately.
        form.fld_part5_5A.m_value = 10;
        form.fld_67061.m_value = 24999.99;
        form.fld_67063.m_value = 30000;
        form.fld_67067.m_value = 1;
        form.fld_67071.m_value = 1;
        std::list<CString> messages{CString("earlier")};
        // The result counts only the new messages. The one already in the list stays in front and
        // is not counted.
        QCOMPARE(form.Validate(0, messages), 4);
        QStringList texts;
        for (CString const &message : messages)
            texts << message.m_str;
        QCOMPARE(texts, QStringList({"earlier",
                                     "If Field 67061 is less than $25000.0, credit amount on line 5A and 5B cannot be claimed.",
                                     "Field 67061 cannot be less than the sum of Field 67063, 67064, 67065 and 67066.",
                                     "Field 67075 cannot be less than the sum of Field 67067, 67068, 67069 and 67070.",
                                     "Field 67076 cannot be less than the sum of Field 67071, 67072, 67073 and 67074."}));

        // At $25,000 the credits may be claimed; a credit under a cent is none.
        messages.clear();
        form.fld_67061.m_value = 25000;
        form.fld_67063.m_value = 0;
        form.fld_67067.m_value = 0;
        form.fld_67071.m_value = 0;
        QCOMPARE(form.Validate(0, messages), 0);
        form.fld_67061.m_value = 0;
        form.fld_part5_5A.m_value = 0.005;
        QCOMPARE(form.Validate(0, messages), 0);
    }

    void netfileLines_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.4") << "fld_67061" << 0.4 << "";
        // Amounts are filed in whole dollars with halves rounded away from zero, so 2.5 becomes 3
        // and -2.5 becomes -3. An amount that rounds to 0, such as 0.4, gets no line.
        QTest::newRow("2.5") << "fld_67061" << 2.5 << "67061=3";
        QTest::newRow("-2.5") << "fld_67064" << -2.5 << "67064=-3";
        QTest::newRow("12345.5") << "fld_67065" << 12345.5 << "67065=12346";
        QTest::newRow("0.01") << "fld_67063" << 0.01 << "";
        QTest::newRow("Part 3 not filed") << "fld_67067" << 500.0 << "";
        QTest::newRow("partnership not filed") << "fld_67079" << 500.0 << "";
    }
    void netfileLines()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        checkNetfileLinesOfOneAmount<TaxData_T2043>(field, amount, expected);
    }

    void netfileBox()
    {
        TaxData_T2043 form;
        form.fld_b67062.m_value = 1;
        QCOMPARE(formNetfileLines(form), QString("67062=1"));
        form.fld_67066.m_value = 10;
        form.fld_67061.m_value = 20;
        // The lines come out in the order of their codes, not in the order in which the fields
        // were set.
        QCOMPARE(formNetfileLines(form), QString("67061=20 67062=1 67066=10"));
    }
};

// The moc output is included after this line because the Q_OBJECT class is defined in this source
// and not in a header.
QTEST_MAIN(TestT2043)
#include "tst_t2043.moc"
