/*
 * Checks the numbered lines that a T3 return writes for Netfile. WriteNetfile puts them into
 * param.lines, a map from line code to text, and the tests read that map back. Some lines are
 * filed in whole dollars and others in cents, and amounts that come to nothing get no line. One
 * test tries single amounts, another compares the full table of codes with the fields behind them,
 * and a third passes the lines on to the JSON converter used for return lines.
 */
#include "t3ret/TaxData_T3Ret.h"

#include "../support/FormChecks.h"

#include "JsonWriters.h"
#include "NetfileLineMap.h"

#include <QTest>
#include <nlohmann/json.hpp>

#include <memory>

class TestT3RetNetfile : public QObject
{
    Q_OBJECT

private slots:
    void newReturnWritesNoLine()
    {
        TaxData_T3Ret ret;
        NetfileGenObjParamStruct param;
        ret.WriteNetfile(0, &param);
        QVERIFY(param.lines.empty());
    }

    // The expected column lists lines as code=value; an empty text means that the amount must
    // produce no line.
    void oneAmount_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("lines");

        // Half a dollar rounds away from zero for negative amounts too: -1234.5 becomes -1235, not
        // -1234.
        QTest::newRow("net income, whole dollars away from zero") << "fld_net_inc" << -1234.5 << "50=-1235";
        QTest::newRow("refund keeps its sign and cents") << "fld_RefDue" << -1234.5 << "94=-1234.50";
        // A double cannot hold 87.005 exactly, yet the half cent must still round up to 87.01.
        QTest::newRow("balance owing") << "fld_RefDue" << 87.005 << "94=87.01";
        // The same 0.4 is dropped on a whole-dollar line, where it rounds to 0, but filed as 0.40
        // on a line in cents.
        QTest::newRow("under a dollar rounds to nothing") << "fld_total_inc" << 0.4 << "";
        QTest::newRow("under a dollar in cents is filed") << "fld_fed_tax" << 0.4 << "81=0.40";
        // Rounded to cents this would be 0.01, so the missing line comes from the tolerance and
        // not from rounding.
        QTest::newRow("tolerance is no line") << "fld_fed_tax" << 0.009 << "";
        QTest::newRow("line 01 padded") << "fld_taxable_capgain" << 1500.5 << "01=1501";
        QTest::newRow("line 471 whatever the switch") << "fld_line471" << 250.0 << "471=250";
        QTest::newRow("line 547 restricted interest") << "fld_547" << 99.49 << "547=99";
        QTest::newRow("line 881 in cents") << "fld_881" << 12.3 << "881=12.30";
        QTest::newRow("last credit line") << "fld_mb_HseIcntTC" << 5.0 << "926=5.00";
        // At 100.0 the amount is far above the tolerance, so an empty result means that the field
        // has no line of its own.
        QTest::newRow("amounts not filed: non-eligible dividends") << "fld_noneligible_div" << 100.0 << "";
        QTest::newRow("amounts not filed: total credits") << "fld_total_credit" << 100.0 << "";
        QTest::newRow("amounts not filed: amount enclosed") << "fld_AmtEnclosed" << 100.0 << "";
        QTest::newRow("amounts not filed: copy of other deductions") << "fld_totalOtherDeductions_1" << 100.0 << "";
    }
    void oneAmount()
    {
        QFETCH(QString, field);
        QFETCH(double, amount);
        QFETCH(QString, lines);
        checkNetfileLinesOfOneAmount<TaxData_T3Ret>(field, amount, lines);
    }

    void everyLineComesFromItsField()
    {
        // The filing format: line code, field, and whole dollars (W) or cents (C).
        struct Row {
            char const *key;
            char const *field;
            char form;
        };
        // The rows stand in numeric order of their codes because the loop below walks them in step
        // with param.lines. Plain text order would put 101 between 10 and 11, so a new row has to
        // go in its numeric place.
        static Row const rows[] = {
            {"01", "fld_taxable_capgain", 'W'}, {"02", "fld_pension_inc", 'W'}, {"03", "fld_total_div", 'W'},
            {"04", "fld_foreign_inv", 'W'}, {"05", "fld_other_inv", 'W'}, {"06", "fld_net_busi", 'W'},
            {"07", "fld_net_farm", 'W'}, {"09", "fld_net_rental", 'W'}, {"10", "fld_agri2_pmt", 'W'},
            {"11", "fld_deemed_disp", 'W'}, {"19", "fld_other_total", 'W'}, {"20", "fld_total_inc", 'W'},
            {"21", "fld_charges", 'W'}, {"22", "fld_trustee_fee", 'W'}, {"23", "fld_trustee_fee_notrel", 'W'},
            {"25", "fld_allow_bil", 'W'}, {"40", "fld_other_ded_total", 'W'}, {"43", "fld_taxable_bnf", 'W'},
            {"44", "fld_other_bnf", 'W'}, {"47", "fld_total_ded", 'W'}, {"49", "fld_gross_div", 'W'},
            {"50", "fld_net_inc", 'W'}, {"51", "fld_noncap_loss", 'W'}, {"52", "fld_netcap_loss", 'W'},
            {"54", "fld_totalOtherDeductions", 'W'}, {"56", "fld_taxinc", 'W'}, {"80", "fld_80", 'C'},
            {"81", "fld_fed_tax", 'C'}, {"82", "fld_prov_tax", 'C'}, {"83", "fld_part7_2_tax", 'C'},
            {"84", "fld_tax_pay", 'C'}, {"85", "fld_instalment", 'C'}, {"86", "fld_net_deducted", 'C'},
            {"87", "fld_ref_qc_abatement", 'C'}, {"88", "fld_ref_inv_credit", 'C'}, {"89", "fld_capgain_refund", 'C'},
            {"90", "fld_part7_2_credit", 'C'}, {"91", "fld_other_credit", 'C'}, {"94", "fld_RefDue", 'C'},
            {"96", "fld_total_busi", 'W'}, {"97", "fld_total_farm", 'W'}, {"99", "fld_total_rental", 'W'},
            {"101", "fld_agri2_101", 'W'}, {"471", "fld_line471", 'W'}, {"472", "fld_line472", 'W'},
            {"541", "fld_foreignIncomeExempt", 'W'}, {"542", "fld_nonProfitOrg", 'W'},
            {"543", "fld_farmingFishing", 'W'}, {"544", "fld_restrictedFarmLosses", 'W'},
            {"545", "fld_limitedPartnership", 'W'}, {"547", "fld_547", 'W'}, {"549", "fld_taxinc_ded", 'W'},
            {"881", "fld_881", 'C'}, {"901", "fld_nl_rd", 'C'}, {"903", "fld_bc_mining", 'C'},
            {"911", "fld_fed_environmental", 'C'}, {"912", "fld_bc_environmental", 'C'},
            {"913", "fld_sk_environmental", 'C'}, {"914", "fld_canadianJournalism", 'C'}, {"915", "fld_yk_rd", 'C'},
            {"916", "fld_mb_workExp", 'C'}, {"917", "fld_mb_odour", 'C'}, {"918", "fld_mb_greenEnergy", 'C'},
            {"920", "fld_fuel_charge", 'C'}, {"921", "fld_bc_clean", 'C'}, {"922", "fld_on_environ", 'C'},
            {"923", "fld_yk_carbon", 'C'}, {"924", "fld_yk_MineCarbon", 'C'}, {"925", "fld_mb_CulPrntTC", 'C'},
            {"926", "fld_mb_HseIcntTC", 'C'},
        };
        QCOMPARE(int(sizeof(rows) / sizeof(rows[0])), 70);

        // Every amount of the return gets its own value, so a line taken from the wrong field
        // shows; amounts without a line must add nothing.
        TaxData_T3Ret ret;
        int n = 0;
        for (CField *field : ret.m_vecFields) {
            // The counter advances just for amount fields: the first gets 1010.25, the second
            // 1020.25. Steps of 10 keep the values distinct after rounding to dollars, and the
            // 0.25 tells a line in cents from one in dollars.
            if (auto *amount = dynamic_cast<CFloatField *>(field))
                amount->m_value = 1000 + 10 * ++n + 0.25;
        }
        NetfileGenObjParamStruct param;
        ret.WriteNetfile(0, &param);

        // A failed QCOMPARE leaves the test. With 70 rows and 70 lines confirmed, the iterator
        // below cannot be read past the end.
        QCOMPARE(int(param.lines.size()), 70);
        auto line = param.lines.begin();
        for (Row const &row : rows) {
            // static_cast makes no check at run time, so a field named in the table must really be
            // a CFloatField.
            const double amount = static_cast<CFloatField *>(formField(ret, row.field))->m_value;
            // Adding 0.5 and cutting off rounds correctly here because the amounts are positive:
            // 1010.25 gives 1010 for W, and 1010.25 for C.
            const QString expected = row.form == 'W' ? QString::number(qint64(amount + 0.5))
                                                     : QString::number(amount, 'f', 2);
            QCOMPARE(QString::fromStdString(line->first), QString(row.key));
            QVERIFY2(line->second.m_str == expected, row.field);
            ++line;
        }
    }

    void replacesLinesAndBecomesReturnLines()
    {
        TaxData_T3Ret ret;
        // The fields are set in the order 96, 06, 01, while the expected JSON lists 01, 06, 96, so
        // the order comes from the line codes.
        ret.fld_total_busi.m_value = 1000;
        ret.fld_net_busi.m_value = 800;
        ret.fld_taxable_capgain.m_value = 1500.5;
        NetfileGenObjParamStruct param;
        param.lines["06"] = "1";  // a line of the same code written before is replaced
        ret.WriteNetfile(0, &param);

        nlohmann::ordered_json returnLines = nlohmann::ordered_json::array();
        // The converter returns the number of lines it added. Three shows that the earlier 06 was
        // overwritten and not kept as a fourth entry.
        QCOMPARE(convertNumStrMapToOrderedJson(param.lines, returnLines), 3);
        QCOMPARE(QString::fromStdString(returnLines.dump()),
                 QString(R"([{"fieldCode":"01","fieldValue":"1501"},{"fieldCode":"06","fieldValue":"800"},)"
                         R"({"fieldCode":"96","fieldValue":"1000"}])"));
    }

    void nullRecordIsIgnored()
    {
        TaxData_T3Ret ret;
        // There is no result to compare: the test passes when the call returns without touching
        // the null record.
        ret.WriteNetfile(0, nullptr);
    }
};

QTEST_GUILESS_MAIN(TestT3RetNetfile)
#include "tst_t3retnetfile.moc"
