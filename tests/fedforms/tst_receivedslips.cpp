/*
 * Exercises the received-slip forms from their stored fields up to their edit pages. A test
 * typically sets boxes directly or types into a page, runs ValidateAndCorrect and Calculate02, and
 * then compares the boxes, the messages from Validate or the widget texts. Storage tests write a
 * slip to a form body and read it into a fresh one, including bodies with former field names. Page
 * tests go through shownPage, and edits travel from widget to slip at once, while calculated
 * amounts come back to the widgets when GetDataFromDoc runs. The tests share no slip, but they all
 * depend on the set-up done once in initTestCase.
 */
#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T4A.h"
#include "slips/received/TaxData_Slip_T4AP.h"
#include "slips/received/TaxData_Slip_T4NR.h"
#include "slips/received/TaxData_Slip_T4RIF.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "slips/received/TaxData_Slip_T5013.h"
#include "slips/received/TaxData_Slip_TextPlain.h"

#include "../formkit/CustomEventRecorder.h"
#include "../support/FormChecks.h"
#include "../support/MessageTexts.h"
#include "../support/PageChecks.h"

#include "BaseTaxPage.h"
#include "FormBodyXml.h"
#include "StringLineEdit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets a QVariant hold these pointers, which the page tests need to take the arguments of
// signalCalc out of a QSignalSpy.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The slip base's nine fields: the trust's five, then name, description, confirmation, date.
constexpr size_t kSlipBaseFields = 9;

// A T5 slip of an earlier release, which kept the claimed percentage under another name.
class EarlierT5Body : public CSlipTaxDataBase01
{
public:
    EarlierT5Body()
        : CSlipTaxDataBase01(SLIP_T5, FROM_RECEIVED_SLIP)
    {
    }
    // Has the same name in the current slip, so it shows that ordinary fields still load beside
    // the renamed one.
    CFloatField box_10{{this, "box_10"}, 0.0, 10};
    // The name string is what ties this field to the stored body, so it must stay as the earlier
    // release wrote it.
    CPercentField fld_percent{{this, "fld_percent"}, 100.0, 0, false, kFieldFirstArchiveVersion};
};

// A T5013 slip of an earlier release, which numbered the interest box 50 and the rental box 23.
class EarlierT5013Body : public CSlipTaxDataBase01
{
public:
    EarlierT5013Body()
        : CSlipTaxDataBase01(SLIP_T5013, FROM_RECEIVED_SLIP)
    {
    }
    // Read back as box_128 by the current slip.
    CFloatField box_50{{this, "box_50"}, 0.0, 50};
    // Read back as box_107 by the current slip.
    CFloatField box_23{{this, "box_23"}, false, 0.0, 23, false, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
};

// The slip's one page, bound and loaded as the return window shows it.
std::unique_ptr<BaseTaxPage> shownPage(CTaxData_Form &slip, QWidget *owner)
{
    // A slip that offers no page, or more than one, gives a null pointer, which is why callers
    // check the result with QVERIFY before using it.
    QList<BaseTaxPage *> pages;
    if (slip.getUIPages(pages, owner) != 1 || pages.size() != 1)
        return nullptr;
    // The caller owns the page from here on. Tests declare the owner widget and the slip before
    // the page, so the page, which refers to both, is destroyed first.
    std::unique_ptr<BaseTaxPage> page(pages.first());
    // Loads the slip's values into the widgets. Values set on the slip before shownPage is called
    // are therefore visible, while later changes need GetDataFromDoc.
    page->syncData();
    return page;
}

DoubleLineEdit *amountEdit(BaseTaxPage &page, char const *name)
{
    // findChild gives null when no DoubleLineEdit has this object name. Callers use the result
    // directly, so the name must be that of an amount on the page.
    return page.findChild<DoubleLineEdit *>(QLatin1String(name));
}

} // namespace

class TestReceivedSlips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can record arguments of these types only once they are registered, so this
        // must run before the first spy is made. Qt Test calls initTestCase once, ahead of all the
        // tests.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
        // As the program does at start: large texts are stored behind the form body.
        CStringField::setLargeSizeSerializeOption(65942, 512);
    }

    // --- Fields and storing ---

    void currencyFieldsLeadBothSlips()
    {
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        QCOMPARE(t3.getSlipID(), SLIP_T3);
        QCOMPARE(t5.getSlipID(), SLIP_T5);
        QCOMPARE(t3.m_from, FROM_RECEIVED_SLIP);
        // The totals include the base's nine fields: 58 for the T3 and 32 for the T5. A field
        // added to either slip must be counted here and entered in its field table.
        QCOMPARE(t3.m_vecFields.size(), kSlipBaseFields + 49);
        QCOMPARE(t5.m_vecFields.size(), kSlipBaseFields + 23);
        // The casts give both pointers one type, which a braced list in a range-based for needs.
        for (CReceivedCurrencySlip *slip : {static_cast<CReceivedCurrencySlip *>(&t3), static_cast<CReceivedCurrencySlip *>(&t5)}) {
            QStringList names;
            // Looks at positions 9 to 13. Their order matters because the table comparison in
            // ownFieldsFollowTheSlips starts right behind them.
            for (size_t i = kSlipBaseFields; i < kSlipBaseFields + 5; ++i)
                names << QString::fromStdString(slip->m_vecFields[i]->m_name);
            QCOMPARE(names, QStringList({"box_name", "box_curcy_name", "box_curcy_rate",
                                         "box_bOverwritePercentIfShared", "box_percent"}));
            QCOMPARE(slip->box_name.m_maxLength, 120);
            QCOMPARE(slip->box_curcy_name.m_value.m_str, QStringLiteral("CAD"));
            QCOMPARE(slip->box_curcy_name.m_maxLength, 20);
            // The rate is shown with four decimals, and that text form is what makes the saved yen
            // rate differ from its default later on.
            QCOMPARE(fieldValueText(&slip->box_curcy_rate), QStringLiteral("1.0000"));
            QCOMPARE(slip->box_percent.m_value, 100.0);
            // The claimed share carries the keep-amount attribute and the rate does not. This
            // matches the change of year, where a share of 50 survives but a rate with a known
            // default is dropped.
            QCOMPARE(slip->box_percent.m_attribute, FIELD_ATTR_KEEP_AMOUNT);
            QCOMPARE(slip->box_curcy_rate.m_attribute, FIELD_ATTR_NONE);
        }
    }

    // The second argument is the position where the comparison starts. It is 14 for the T3 and T5,
    // whose five shared currency fields are checked separately, and 9 for the slips that add their
    // own fields straight after the base.
    void ownFieldsFollowTheSlips()
    {
        TaxData_Slip_T3 t3;
        compareFieldsWithTable(t3, kSlipBaseFields + 5, QStringLiteral("slip_t3_fields.txt"));
        TaxData_Slip_T5 t5;
        compareFieldsWithTable(t5, kSlipBaseFields + 5, QStringLiteral("slip_t5_fields.txt"));
        TaxData_Slip_T5013 t5013;
        QCOMPARE(t5013.getSlipID(), SLIP_T5013);
        QCOMPARE(t5013.m_from, FROM_RECEIVED_SLIP);
        compareFieldsWithTable(t5013, kSlipBaseFields, QStringLiteral("slip_t5013_fields.txt"));
        CSlipData_T4AP t4ap;
        QCOMPARE(t4ap.getSlipID(), SLIP_T4AP);
        compareFieldsWithTable(t4ap, kSlipBaseFields, QStringLiteral("slip_t4ap_fields.txt"));
        // This field is tied to a last archive version, so changing that number would alter which
        // stored bodies are expected to contain it.
        QCOMPARE(t4ap.box_overwrite_20.m_lastVersion, 65695u);
        TaxData_Slip_T4RIF t4rif;
        QCOMPARE(t4rif.getSlipID(), SLIP_T4RIF);
        compareFieldsWithTable(t4rif, kSlipBaseFields, QStringLiteral("slip_t4rif_fields.txt"));
        TaxData_Slip_T4A t4a;
        QCOMPARE(t4a.getSlipID(), SLIP_T4A);
        QCOMPARE(t4a.m_from, FROM_RECEIVED_SLIP);
        compareFieldsWithTable(t4a, kSlipBaseFields, QStringLiteral("slip_t4a_fields.txt"));
        TaxData_Slip_TextPlain text;
        QCOMPARE(text.getSlipID(), SLIP_PLAINTEXT);
        compareFieldsWithTable(text, kSlipBaseFields, QStringLiteral("slip_textplain_fields.txt"));
        TaxData_Slip_T4NR t4nr;
        QCOMPARE(t4nr.getSlipID(), SLIP_T4NR);
        compareFieldsWithTable(t4nr, kSlipBaseFields, QStringLiteral("slip_t4nr_fields.txt"));
    }

    void bodyRoundTripKeepsEveryField()
    {
        // The same eight slip types appear here and in ownFieldsFollowTheSlips. A new slip type
        // needs an entry in both tests.
        checkBodyRoundTrip<TaxData_Slip_T3>();
        checkBodyRoundTrip<TaxData_Slip_T5>();
        checkBodyRoundTrip<TaxData_Slip_T5013>();
        checkBodyRoundTrip<CSlipData_T4AP>();
        checkBodyRoundTrip<TaxData_Slip_T4RIF>();
        checkBodyRoundTrip<TaxData_Slip_T4A>();
        checkBodyRoundTrip<TaxData_Slip_TextPlain>();
        checkBodyRoundTrip<TaxData_Slip_T4NR>();
    }

    void formerPercentageNameStillLoads()
    {
        EarlierT5Body earlier;
        earlier.box_10.m_value = 12.0;
        // The value must differ from 100, the percentage a new slip starts with. Otherwise a body
        // whose old name was ignored would look as if it had loaded.
        earlier.fld_percent.m_value = 40.0;
        TaxData_Slip_T5 read;
        QCOMPARE(readFormBody(read, writeFormBody(earlier)), QDataStream::Ok);
        QCOMPARE(read.box_10.m_value, 12.0);
        // The amount stored as fld_percent has to arrive in box_percent. Without that mapping the
        // reopened slip would claim 100 percent instead of 40.
        QCOMPARE(read.box_percent.m_value, 40.0);
    }

    void formerT5013BoxNamesStillLoad()
    {
        EarlierT5013Body earlier;
        earlier.box_50.m_value = 75.0;
        // A negative amount is used so that the test also shows the sign surviving the move to the
        // new box name.
        earlier.box_23.m_value = -40.0;
        TaxData_Slip_T5013 read;
        QCOMPARE(readFormBody(read, writeFormBody(earlier)), QDataStream::Ok);
        // The old numbers map 50 to 128 and 23 to 107. No calculation runs after reading, so the
        // values come from loading alone.
        QCOMPARE(read.box_128.m_value, 75.0);
        QCOMPARE(read.box_107.m_value, -40.0);
    }

    void claimedT5AmountsAreNeitherStoredNorCopied()
    {
        TaxData_Slip_T5 slip;
        slip.box_10.m_value = 80.0;
        slip.Calculate02();
        // A new slip is in CAD at 100 percent, so the claim equals the box: 80 × 1 × 1 = 80.
        QCOMPARE(slip.box_10_percent.m_value, 80.0);
        TaxData_Slip_T5 copy;
        // The cast selects the assignment of CTaxData_Form, which copies by field. The slip's own
        // assignment operator would be a different function.
        static_cast<CTaxData_Form &>(copy) = slip;
        QCOMPARE(copy.box_10.m_value, 80.0);
        // The claim stays at its initial 0 in the copy until Calculate02 runs there, so code that
        // copies a slip must calculate before it reads claims.
        QCOMPARE(copy.box_10_percent.m_value, 0.0);
        TaxData_Slip_T5 read;
        QCOMPARE(readFormBody(read, writeFormBody(slip)), QDataStream::Ok);
        QCOMPARE(read.box_10_percent.m_value, 0.0);
        // The claims differ here, 0 against 80, and the slips still count as equal. Comparison
        // ignores the claims just as storing does, so recalculating does not make a slip look
        // edited.
        QVERIFY(!(read != slip));
    }

    // --- Currency and share ---

    void rateIsSettledFromTheCurrency_data()
    {
        // A rate close to 0 or 1 counts as not entered and gives way to the currency's default:
        // 1.005 and 0.004 are replaced, while 1.01 is kept. Upper and lower case and surrounding
        // blanks in the currency name make no difference.
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("settled");
        QTest::newRow("usd, 1") << "usd" << 1.0 << 1.3978;
        QTest::newRow("usd, 1.005") << "usd" << 1.005 << 1.3978;
        QTest::newRow("usd, 0") << "usd" << 0.0 << 1.3978;
        QTest::newRow("usd, 0.004") << "usd" << 0.004 << 1.3978;
        QTest::newRow("usd, 1.01 kept") << "usd" << 1.01 << 1.01;
        QTest::newRow("usd, 1.35 kept") << "usd" << 1.35 << 1.35;
        QTest::newRow("' USD', 0") << " USD" << 0.0 << 1.3978;
        QTest::newRow("EUR") << "EUR" << 1.0 << 1.5782;
        QTest::newRow("RMB") << "RMB" << 0.0 << 0.1944;
        // Two spellings lead to one rate for this currency, and likewise for GBP and BPD below.
        // Both must keep working, since a slip may hold either.
        QTest::newRow("CNY as RMB") << "CNY" << 0.0 << 0.1944;
        QTest::newRow("BPD") << "BPD" << 1.0 << 1.842;
        QTest::newRow("GBP as BPD") << "GBP" << 0.0 << 1.842;
        QTest::newRow("AUD") << "aud " << 0.0 << 0.9009;
        QTest::newRow("JPY") << "JPY" << 1.0 << 0.00935;
        // A blank currency is treated like CAD: the rate is forced to 1, even over an entered
        // 1.35.
        QTest::newRow("blanks") << "   " << 1.35 << 1.0;
        QTest::newRow("empty") << "" << 0.0 << 1.0;
        QTest::newRow("cad") << "cad" << 1.35 << 1.0;
        // A currency without a default falls back to 1 when no rate was entered, but an entered
        // rate stays.
        QTest::newRow("CHF, 0") << "CHF" << 0.0 << 1.0;
        QTest::newRow("CHF, 1.7 kept") << "CHF" << 1.7 << 1.7;
    }
    void rateIsSettledFromTheCurrency()
    {
        QFETCH(QString, currency);
        QFETCH(double, entered);
        QFETCH(double, settled);
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        for (CReceivedCurrencySlip *slip : {static_cast<CReceivedCurrencySlip *>(&t3), static_cast<CReceivedCurrencySlip *>(&t5)}) {
            // The name goes in exactly as typed, because the trimming and the matching are part of
            // what Calculate02 has to do.
            slip->box_curcy_name.m_value = currency;
            slip->box_curcy_rate.m_value = entered;
            slip->Calculate02();
            QCOMPARE(slip->box_curcy_rate.m_value, settled);
        }
    }

    // The return file keeps the rate with four decimals: a slip saved at a currency's default rate
    // (the yen's 0.00935 is kept as 0.0094) reads back at that rate and converts as before.
    void savedSlipKeepsItsRate_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("rate");
        // The expected rates come from defaultRate itself, so these rows keep up when the defaults
        // change. The fixed numbers in the rate table above do not.
        for (char const *code : {"USD", "EUR", "RMB", "CNY", "BPD", "GBP", "AUD", "JPY"})
            QTest::newRow(code) << code << CReceivedCurrencySlip::defaultRate(CString(code));
        // Close to the yen's default but not its four-decimal form: 0.0097 is not 0.0094, so it
        // must be taken as typed and not be pulled back to 0.00935.
        QTest::newRow("a rate typed with four decimals") << "JPY" << 0.0097;
        QTest::newRow("a currency without a default") << "CHF" << 0.6512;
    }
    void savedSlipKeepsItsRate()
    {
        QFETCH(QString, currency);
        QFETCH(double, rate);
        TaxData_Slip_T3 t3;
        // The amount is large so that a small error in the rate reaches the cents of the claim.
        t3.box_25.m_value = 123456.0;
        TaxData_Slip_T5 t5;
        t5.box_15.m_value = 123456.0;
        TaxData_Slip_T3 t3Read;
        TaxData_Slip_T5 t5Read;
        // Each pair holds the slip that is saved and the empty one it is read into.
        std::pair<CReceivedCurrencySlip *, CReceivedCurrencySlip *> const slips[] = {{&t3, &t3Read}, {&t5, &t5Read}};
        for (auto const &slip : slips) {
            CReceivedCurrencySlip &saved = *slip.first;
            CReceivedCurrencySlip &read = *slip.second;
            saved.box_curcy_name.m_value = currency;
            // Entering 0 lets the calculation fill in the default, as on a new slip. The exact
            // comparison of doubles works because the row's rate came from the same function.
            saved.box_curcy_rate.m_value = rate == CReceivedCurrencySlip::defaultRate(CString(currency)) ? 0.0 : rate;
            saved.Calculate02();
            QCOMPARE(saved.box_curcy_rate.m_value, rate);
            QCOMPARE(readFormBody(read, writeFormBody(saved)), QDataStream::Ok);
            // Reading alone leaves the rounded rate in the field. The calculation recognises it as
            // the currency's default and restores the full value, so 0.0094 becomes 0.00935 for
            // the yen.
            read.Calculate02();
            QCOMPARE(read.box_curcy_rate.m_value, rate);
            // And again, as the next save and open would.
            QCOMPARE(readFormBody(read, writeFormBody(read)), QDataStream::Ok);
            read.Calculate02();
            QCOMPARE(read.box_curcy_rate.m_value, rate);
        }
        // At 0.00935 the yen claim is 123456 × 0.00935 = 1154.31. Had the stored 0.0094 been used,
        // it would be 1160.49, so equal claims prove that the full rate was restored.
        QCOMPARE(t3Read.box_25_percent.m_value, t3.box_25_percent.m_value);
        QCOMPARE(t5Read.box_15_percent.m_value, t5.box_15_percent.m_value);
    }

    void percentageIsKeptWithinTheWholeSlip_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("kept");
        // Shares outside 0 to 100 are moved to the nearer limit, and a share inside the range
        // stays as entered.
        QTest::newRow("150") << 150.0 << 100.0;
        QTest::newRow("-5") << -5.0 << 0.0;
        QTest::newRow("37.5") << 37.5 << 37.5;
    }
    void percentageIsKeptWithinTheWholeSlip()
    {
        QFETCH(double, percent);
        QFETCH(double, kept);
        TaxData_Slip_T3 t3;
        t3.box_23.m_value = 200.0;
        t3.box_percent.m_value = percent;
        t3.Calculate02();
        // The corrected share is written back to the field, so the user sees the value the claim
        // was calculated with.
        QCOMPARE(t3.box_percent.m_value, kept);
        // With a box of 200 at rate 1, the claim is twice the share: 37.5 percent gives 75, and
        // 150 percent is held at 100 and gives 200.
        QCOMPARE(t3.box_23_percent.m_value, 2.0 * kept);
        TaxData_Slip_T5 t5;
        t5.box_15.m_value = 200.0;
        t5.box_percent.m_value = percent;
        t5.Calculate02();
        QCOMPARE(t5.box_percent.m_value, kept);
        QCOMPARE(t5.box_15_percent.m_value, 2.0 * kept);
    }

    // --- T3 slip ---

    void t3ClaimsEveryBox()
    {
        TaxData_Slip_T3 slip;
        // Numbers the boxes in field order, giving 11, 12, 13 and so on. With no two alike, a
        // claim taken from the wrong box cannot match by accident.
        int box = 0;
        for (CField *field : slip.m_vecFields) {
            auto *amount = dynamic_cast<CFloatField *>(field);
            // A positive line code marks the printed boxes. Rates, shares and claims have none and
            // must keep their own values here.
            if (amount && field->m_lineCode > 0)
                amount->m_value = 10.0 + ++box;
        }
        slip.Calculate02();
        // A Canadian slip claimed in full: every claim is its box.
        int claims = 0;
        for (CField *field : slip.m_vecFields) {
            if (field->m_lineCode <= 0)
                continue;
            // Box and claim are paired by name alone: the claim of box_21 is box_21_percent. A new
            // box with a line code needs a claim field named this way, or the check below fails.
            auto *claimed = dynamic_cast<CFloatField *>(formField(slip, field->m_name + "_percent"));
            QVERIFY2(claimed, field->m_name.c_str());
            QCOMPARE(claimed->m_value, static_cast<CFloatField *>(field)->m_value);
            ++claims;
        }
        // Guards against a loop that skipped boxes. The T3 page test expects the same number of
        // read-only claims.
        QCOMPARE(claims, 19);

        slip.box_21.m_value = 1000.0;
        slip.box_curcy_name.m_value = "USD";
        // The first calculation left the rate at 1. Setting 0 marks it as not entered, so the
        // dollar default applies.
        slip.box_curcy_rate.m_value = 0.0;
        slip.box_percent.m_value = 50.0;
        slip.box_26_percent.m_value = 999.0; // typed on the page: the calculation replaces it
        slip.Calculate02();
        QCOMPARE(slip.box_curcy_rate.m_value, 1.3978);
        // 1000 × 1.3978 × 0.5 = 698.90. QCOMPARE allows doubles only a tiny relative difference,
        // so a claim that was not rounded to the cent would fail in the next comparison.
        QCOMPARE(slip.box_21_percent.m_value, 698.90);
        QCOMPARE(slip.box_26_percent.m_value, 11.18); // 16 × 1.3978 × 0.5 = 11.1824
    }

    void t3EligibleDividendBoxesGoTogether_data()
    {
        QTest::addColumn<double>("box49");
        QTest::addColumn<double>("box50");
        QTest::addColumn<int>("count");
        QTest::newRow("49 alone") << 100.0 << 0.0 << 1;
        QTest::newRow("50 alone") << 0.0 << 138.0 << 1;
        QTest::newRow("both") << 100.0 << 138.0 << 0;
        QTest::newRow("neither") << 0.0 << 0.0 << 0;
        // Half a cent counts as no amount, so box 49 is treated as empty here and nothing is
        // reported.
        QTest::newRow("49 below a cent") << 0.005 << 0.0 << 0;
    }
    void t3EligibleDividendBoxesGoTogether()
    {
        QFETCH(double, box49);
        QFETCH(double, box50);
        QFETCH(int, count);
        TaxData_Slip_T3 slip;
        slip.box_49.m_value = box49;
        slip.box_50.m_value = box50;
        // A message is already in the list to show that Validate appends to it and returns the
        // number it added, not the length of the list.
        std::list<CString> messages{CString("earlier")};
        QCOMPARE(slip.Validate(0, messages), count);
        QStringList expected{"earlier"};
        if (count)
            expected << "box 49 and 50 should both have an amount at the same time.";
        QCOMPARE(messageTexts(messages), expected);
    }

    // --- T5 slip ---

    void t5InterestIsTheSumOfItsParts()
    {
        TaxData_Slip_T5 slip;
        // A typed interest total is overwritten by the sum of its parts, so setting box 13
        // directly has no lasting effect.
        slip.box_13.m_value = 999.0;
        slip.box_9909.m_value = 100.0;
        slip.box_9910.m_value = 50.25;
        slip.box_9912.m_value = -20.0;
        slip.box_10.m_value = -5.0;
        slip.Calculate02();
        // 100 + 50.25 = 150.25. The negative part is set to zero before the sum is taken, as
        // otherwise the total would be 130.25.
        QCOMPARE(slip.box_13.m_value, 150.25);
        QCOMPARE(slip.box_9912.m_value, 0.0);
        QCOMPARE(slip.box_10.m_value, 0.0);
        QCOMPARE(slip.box_13_percent.m_value, 150.25);

        // In dollars at the default rate and for a third: each part's claim is rounded, and box
        // 13 claims their sum.
        slip.box_curcy_name.m_value = "USD";
        // The rate still holds the 1 from the first calculation. That counts as not entered, so
        // the change to USD brings in 1.3978 without the test setting a rate.
        slip.box_percent.m_value = 33.3333;
        slip.box_9911.m_value = 0.05;
        slip.Calculate02();
        // 100 × 1.3978 × 0.333333 = 46.593, which is rounded to 46.59 before it enters the total.
        QCOMPARE(slip.box_9909_percent.m_value, 46.59);
        QCOMPARE(slip.box_9910_percent.m_value, 23.41);
        QCOMPARE(slip.box_9911_percent.m_value, 0.02);
        // 46.59 + 23.41 + 0.02 = 70.02. Converting the total of 150.30 in one step would give
        // 70.03, so the order of rounding and adding decides the last cent.
        QCOMPARE(slip.box_13_percent.m_value, 70.02);
        // The box itself stays in the slip's currency, and conversion affects the claim only.
        QCOMPARE(slip.box_13.m_value, 150.30);
    }

    void t5DividendBoxesGoTogether_data()
    {
        QTest::addColumn<double>("box10");
        QTest::addColumn<double>("box11");
        QTest::addColumn<double>("box24");
        QTest::addColumn<double>("box25");
        QTest::addColumn<QStringList>("expected");
        const QString tenEleven = "box 10 and 11 should both have an amount at the same time.";
        const QString twentyFour = "box 24 and 25 should both have an amount at the same time.";
        // The empty pair 24 and 25 gives no message. A pair is reported when exactly one of its
        // two boxes has an amount.
        QTest::newRow("10 alone") << 50.0 << 0.0 << 0.0 << 0.0 << QStringList{tenEleven};
        // Both pairs are checked independently, and their messages come in the order of the box
        // numbers.
        QTest::newRow("10 alone, 24 alone") << 50.0 << 0.0 << 20.0 << 0.0 << QStringList{tenEleven, twentyFour};
        QTest::newRow("25 alone") << 50.0 << 57.5 << 0.0 << 27.6 << QStringList{twentyFour};
        QTest::newRow("balanced") << 50.0 << 57.5 << 20.0 << 27.6 << QStringList{};
    }
    void t5DividendBoxesGoTogether()
    {
        QFETCH(double, box10);
        QFETCH(double, box11);
        QFETCH(double, box24);
        QFETCH(double, box25);
        QFETCH(QStringList, expected);
        TaxData_Slip_T5 slip;
        slip.box_10.m_value = box10;
        slip.box_11.m_value = box11;
        slip.box_24.m_value = box24;
        slip.box_25.m_value = box25;
        std::list<CString> messages;
        // The return value must equal the number of messages added, so a new check has to raise
        // both together.
        QCOMPARE(slip.Validate(0, messages), expected.size());
        QCOMPARE(messageTexts(messages), expected);
    }

    // --- Names and the next year ---

    // --- T5013 ---

    void t5013ZeroClaimIsReported_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("corrected");
        QTest::addColumn<int>("messages");
        QTest::newRow("0") << 0.0 << 0.0 << 1;
        // Half a cent's worth of percentage is reported as zero but left as typed, while 0.01
        // passes. Reporting and correcting are separate: the correction acts on values outside 0
        // to 100.
        QTest::newRow("0.005") << 0.005 << 0.005 << 1;
        QTest::newRow("0.01") << 0.01 << 0.01 << 0;
        // The share is brought down to 100 before Validate sees it, so an excessive share leads to
        // no message.
        QTest::newRow("250") << 250.0 << 100.0 << 0;
        QTest::newRow("new slip") << 100.0 << 100.0 << 0;
    }
    void t5013ZeroClaimIsReported()
    {
        QFETCH(double, percent);
        QFETCH(double, corrected);
        QFETCH(int, messages);
        TaxData_Slip_T5013 slip;
        slip.box_percent.m_value = percent;
        // Correction and calculation run before the messages are asked for, as in a recalculation,
        // so Validate judges corrected values.
        slip.ValidateAndCorrect();
        slip.Calculate02();
        QCOMPARE(slip.box_percent.m_value, corrected);
        std::list<CString> texts;
        QCOMPARE(slip.Validate(0, texts), messages);
        QCOMPARE(int(texts.size()), messages);
        // The text is compared only when a message is expected, because back() on an empty list is
        // undefined.
        if (messages)
            QCOMPARE(texts.back().m_str, QStringLiteral("ownership percentage is zero"));
    }

    void t5013KeepsLossesButNoNegativeCarryforward()
    {
        TaxData_Slip_T5013 slip;
        // Losses are valid in boxes 101 and 151, so their negative amounts must come through both
        // steps unchanged.
        slip.box_101.m_value = -1200.0;
        slip.box_151.m_value = -30.0;
        // Box 108 is mended by Calculate02 alone. For box 114, the result is checked after
        // correction and calculation together.
        slip.box_108.m_value = -500.0;
        slip.box_114.m_value = -5.0;
        // The calculation alone mends box 108, then the recalculation's correction and calculation.
        slip.Calculate02();
        QCOMPARE(slip.box_108.m_value, 0.0);
        // Made negative again, since the first calculation has already cleared it and the second
        // pass would otherwise prove nothing.
        slip.box_108.m_value = -500.0;
        slip.ValidateAndCorrect();
        slip.Calculate02();
        QCOMPARE(slip.box_101.m_value, -1200.0);
        QCOMPARE(slip.box_151.m_value, -30.0);
        QCOMPARE(slip.box_108.m_value, 0.0);
        QCOMPARE(slip.box_114.m_value, 0.0);
    }

    void t5013NextYearKeepsTheClaim()
    {
        TaxData_Slip_T5013 slip;
        slip.box_name.m_value = "Maple LP";
        slip.box_m_isForeignSlip.m_value = 1;
        // Differs from the 100 of a new slip, so the test can tell a share that was kept from one
        // that was reset.
        slip.box_percent.m_value = 35.0;
        slip.box_129.m_value = 900.0;
        // The default parameters stand for an ordinary change of year: amounts are dropped, while
        // the payer's name, the foreign mark and the share stay.
        slip.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QCOMPARE(slip.box_percent.m_value, 35.0);
        QCOMPARE(slip.box_129.m_value, 0.0);
        QCOMPARE(slip.box_name.m_value.m_str, QStringLiteral("Maple LP"));
        QCOMPARE(slip.box_m_isForeignSlip.m_value, 1);
        std::list<CString> texts;
        // No message appears because the share is still 35. A share cleared to 0 would be reported
        // as zero ownership.
        QCOMPARE(slip.Validate(0, texts), 0);
    }

    // --- T4A(P) ---

    void t4apBox20IsTheSumOfTheBenefits()
    {
        CSlipData_T4AP slip;
        slip.box_14.m_value = 8000.50;
        slip.box_16.m_value = 1200.0;
        slip.box_18.m_value = 2500.0;
        slip.box_19.m_value = 99.99;
        slip.box_20.m_value = 5.0;
        slip.Calculate02();
        // 8000.50 + 1200 + 2500 + 99.99 = 11800.49, replacing the 5 entered before.
        QCOMPARE(slip.box_20.m_value, 11800.49);
        // A negative benefit is cleared before the sum is taken, so the total stays at 11800.49
        // instead of falling by 40.
        slip.box_15.m_value = -40.0;
        slip.box_20.m_value = 99999.0;
        slip.Calculate02();
        QCOMPARE(slip.box_15.m_value, 0.0);
        QCOMPARE(slip.box_20.m_value, 11800.49);
    }

    void t4apMonthsAreKeptWithinAYear_data()
    {
        QTest::addColumn<double>("box21");
        QTest::addColumn<double>("box23");
        QTest::addColumn<double>("months21");
        QTest::addColumn<double>("months23");
        // Both month boxes are limited to the range 0 to 12 by the calculation itself, without a
        // separate correction step.
        QTest::newRow("above 12") << 15.0 << 14.0 << 12.0 << 12.0;
        QTest::newRow("negative") << -3.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("within") << 6.0 << 12.0 << 6.0 << 12.0;
    }
    void t4apMonthsAreKeptWithinAYear()
    {
        QFETCH(double, box21);
        QFETCH(double, box23);
        QFETCH(double, months21);
        QFETCH(double, months23);
        CSlipData_T4AP slip;
        slip.box_21.m_value = box21;
        slip.box_23.m_value = box23;
        slip.Calculate02();
        QCOMPARE(slip.box_21.m_value, months21);
        QCOMPARE(slip.box_23.m_value, months23);
    }

    void t4apMessages_data()
    {
        // The plan is -1 on a new slip, 0 for CPP and 1 for QPP. Only -1 asks for the message
        // about the plan.
        QTest::addColumn<int>("plan");
        QTest::addColumn<double>("box16");
        QTest::addColumn<double>("box21");
        QTest::addColumn<double>("box14");
        QTest::addColumn<double>("box23");
        QTest::addColumn<QStringList>("expected");
        const QString plan = QStringLiteral("Please specify the T4A(P) slip is from CPP or QPP benefit.");
        const QString months21 = QStringLiteral(
            "The number of months in box 21 on T4A(P) slip is not needed since no disability benefit is entered.");
        const QString months23 = QStringLiteral(
            "The number of months in box 23 on T4A(P) slip is not needed since no retirement benefit is entered.");
        QTest::newRow("new slip") << -1 << 0.0 << 0.0 << 0.0 << 0.0 << QStringList{plan};
        QTest::newRow("CPP chosen") << 0 << 0.0 << 0.0 << 0.0 << 0.0 << QStringList{};
        // Box 21 belongs to the benefit in box 16, and box 23 to the one in box 14. Months are
        // questioned only when their own benefit is missing.
        QTest::newRow("QPP, months with benefits") << 1 << 300.0 << 6.0 << 500.0 << 5.0 << QStringList{};
        // Box 21 holds 0.005 with no benefit beside it, which is still small enough to count as
        // empty.
        QTest::newRow("months below a cent") << 0 << 0.0 << 0.005 << 0.0 << 0.0 << QStringList{};
        QTest::newRow("all three, in order") << -1 << 0.0 << 6.0 << 0.0 << 5.0 << QStringList{plan, months21, months23};
    }
    void t4apMessages()
    {
        QFETCH(int, plan);
        QFETCH(double, box16);
        QFETCH(double, box21);
        QFETCH(double, box14);
        QFETCH(double, box23);
        QFETCH(QStringList, expected);
        CSlipData_T4AP slip;
        slip.box_IsCPP.m_value = plan;
        slip.box_16.m_value = box16;
        slip.box_21.m_value = box21;
        slip.box_14.m_value = box14;
        slip.box_23.m_value = box23;
        std::list<CString> texts{CString("earlier")};
        QCOMPARE(slip.Validate(0, texts), expected.size());
        // Takes away the message put in beforehand. Had Validate cleared the list, this would
        // remove one of its own messages and the comparison would fail.
        texts.pop_front();
        QStringList got;
        for (CString const &text : texts)
            got << text.m_str;
        QCOMPARE(got, expected);
    }

    void t4rifKeepsOnlyBox22Negative()
    {
        TaxData_Slip_T4RIF slip;
        slip.box_22.m_value = -300.0;
        slip.box_16.m_value = -5.0;
        slip.box_26.m_value = 3;
        // The correction clears the negative box 16 but spares box 22, which may hold a negative
        // amount.
        slip.ValidateAndCorrect();
        QCOMPARE(slip.Calculate02(), 0);
        QCOMPARE(slip.box_22.m_value, -300.0);
        QCOMPARE(slip.box_16.m_value, 0.0);
        // Box 26 keeps its 3: neither the correction nor the calculation changes it.
        QCOMPARE(slip.box_26.m_value, 3);
        std::list<CString> texts;
        QCOMPARE(slip.Validate(0, texts), 0);
    }

    // --- T4A ---

    void t4aCalculationClearsTheWorksheetAmounts()
    {
        TaxData_Slip_T4A slip;
        QCOMPARE(slip.box_201_FedOrProv.m_value, 0);
        // A new slip has -1 in both choices, meaning that nothing is selected. The page shows this
        // as a group with no button checked, so 0 must not be used for it.
        QCOMPARE(slip.box_105_edueligible.m_value, -1);
        QCOMPARE(slip.box_124_iForZoneAorB.m_value, -1);
        // This box is mended by Calculate02 itself, so no correction runs before the first
        // calculation here.
        slip.box_124.m_value = -50.0;
        slip.box_ws_28_6811.m_value = 12.0;
        slip.box_ws_28_6810.m_value = 34.0;
        // An ordinary positive amount, to show that clearing the worksheet amounts does not touch
        // other boxes.
        slip.box_16.m_value = 900.0;
        QCOMPARE(slip.Calculate02(), 0);
        QCOMPARE(slip.box_124.m_value, 0.0);
        QCOMPARE(slip.box_ws_28_6811.m_value, 0.0);
        QCOMPARE(slip.box_ws_28_6810.m_value, 0.0);
        QCOMPARE(slip.box_16.m_value, 900.0);
        // Stored amounts are cleared again at the next calculation; other negatives go at the
        // field correction.
        slip.box_ws_28_6811.m_value = 5.0;
        // Set together with a worksheet amount so that one pass shows both effects: the correction
        // removes the negative, and the calculation empties the worksheet.
        slip.box_18.m_value = -10.0;
        slip.ValidateAndCorrect();
        slip.Calculate02();
        QCOMPARE(slip.box_ws_28_6811.m_value, 0.0);
        QCOMPARE(slip.box_18.m_value, 0.0);
        std::list<CString> texts;
        QCOMPARE(slip.Validate(0, texts), 0);
    }

    void t4aScholarshipIncome_data()
    {
        QTest::addColumn<int>("treatment");
        QTest::addColumn<double>("box105");
        QTest::addColumn<double>("income");
        // Without a choice the income is 0, not the full box, so an undecided slip adds nothing.
        QTest::newRow("not chosen") << int(TaxData_Slip_T4A::kScholarshipNotChosen) << 800.0 << 0.0;
        QTest::newRow("$500 deductible") << int(TaxData_Slip_T4A::kScholarship500Deductible) << 800.0 << 300.0;
        // The deduction stops at the amount itself: 300 less 500 gives 0, not -200. The row above
        // shows the plain case, 800 - 500 = 300.
        QTest::newRow("$500 deductible, below it") << int(TaxData_Slip_T4A::kScholarship500Deductible) << 300.0 << 0.0;
        QTest::newRow("fully exempt") << int(TaxData_Slip_T4A::kScholarshipExempt) << 800.0 << 0.0;
        QTest::newRow("regular") << int(TaxData_Slip_T4A::kScholarshipRegular) << 800.0 << 800.0;
    }
    void t4aScholarshipIncome()
    {
        QFETCH(int, treatment);
        QFETCH(double, box105);
        QFETCH(double, income);
        TaxData_Slip_T4A slip;
        slip.box_105_edueligible.m_value = treatment;
        slip.box_105.m_value = box105;
        QCOMPARE(slip.scholarshipIncome(), income);
    }

    // --- Plain-text documents and T4NR slips ---

    void plainTextIsNamedByItsDocumentType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("description");
        QTest::newRow("new") << 0 << 0 << "Information Slips";
        QTest::newRow("partnership numbers") << 17 << 17 << "List of Partnership account numbers";
        // 36 is the highest valid index of the table. The text is read from the table, so this row
        // checks the limit and not the wording.
        QTest::newRow("last row") << 36 << 36 << QString::fromLatin1(Global_DocTypes_Info[36].description);
        // An index outside the table, above or below, falls back to entry 0. If the table grows,
        // this row and the one before it have to move with it.
        QTest::newRow("past the table") << 37 << 0 << "Information Slips";
        QTest::newRow("negative") << -2 << 0 << "Information Slips";
    }
    void plainTextIsNamedByItsDocumentType()
    {
        QFETCH(int, type);
        QFETCH(int, kept);
        QFETCH(QString, description);
        TaxData_Slip_TextPlain slip;
        slip.fld_iDocType.m_value = type;
        CString name;
        // GetDocName does more than read: it resets an invalid type to 0 in the slip and writes
        // the description into fld_name, as the next checks show.
        slip.GetDocName(name);
        QCOMPARE(name.m_str, description);
        QCOMPARE(slip.fld_iDocType.m_value, kept);
        QCOMPARE(slip.fld_name.m_value.m_str, description);
        slip.GetDisplayName(name);
        // The display name puts a fixed prefix before the description, so the two names must not
        // be used interchangeably.
        QCOMPARE(name.m_str, QStringLiteral("Plain Text Doc. - ") + description);
        std::list<CString> texts;
        QCOMPARE(slip.Validate(0, texts), 0);
        QVERIFY(texts.empty());
    }

    void plainTextIsStoredBehindTheFormBody()
    {
        TaxData_Slip_TextPlain slip;
        slip.fld_iDocType.m_value = 17;
        // One accented letter makes characters and bytes differ: 1000 characters take 1001 bytes
        // in UTF-8. A length counted in characters would cut off the last byte.
        const QString content = QString(999, QLatin1Char('x')) + QStringLiteral("\u00e9");
        slip.fld_content.m_value = content;
        const QByteArray stored = writeFormBody(slip);

        TaxData_Slip_TextPlain read;
        // Starts at -1 so that the 0 checked below must have been set by the read, showing that
        // the whole stream was used up.
        qint64 left = -1;
        QCOMPARE(readFormBody(read, stored, &left), QDataStream::Ok);
        QCOMPARE(left, 0);
        QCOMPARE(read.fld_content.m_value.m_str, content);
        QCOMPARE(read.fld_iDocType.m_value, 17);
        QVERIFY(!(read != slip));

        // The form body alone leaves the text out: its own record follows, a count and the bytes.
        TaxData_Slip_TextPlain bodyOnly;
        // QBuffer works on a byte array it can modify, so it gets a copy of the constant one.
        QByteArray copy = stored;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        // Calls the body reader directly, without the step that fetches the large texts. The type
        // is therefore present while the content is still empty.
        QCOMPARE(bodyOnly.ReadFormBody(CTaxData_Form::kCurrentArchiveVersion, CTaxData_Form::getFormBodyKey(), ar), 0);
        QCOMPARE(bodyOnly.fld_iDocType.m_value, 17);
        QVERIFY(bodyOnly.fld_content.m_value.IsEmpty());
        // The rest of the stream is 4 bytes of count and 1001 bytes of text, 1005 in all.
        QCOMPARE(ar.BytesLeft(), qint64(4 + content.toUtf8().size()));
        // The text must not appear in the form body as well, or it would be stored twice.
        QVERIFY(!buildFormBodyText(slip.m_vecFields, slip.m_listSubRecords).contains("xxxx"));
    }

    void plainTextCutOffBeforeItsRecordIsRefused()
    {
        TaxData_Slip_TextPlain slip;
        slip.fld_content.m_value = QString(600, QLatin1Char('y'));
        QByteArray stored = writeFormBody(slip);
        // The text record is the last part of the stream, so the cut falls inside it: 500 of the
        // 600 bytes remain, while the count still announces 600.
        stored.chop(100);
        TaxData_Slip_TextPlain read;
        QVERIFY(readFormBody(read, stored) != QDataStream::Ok);
        // An incomplete text is dropped entirely, so a caller cannot mistake the first 500
        // characters for the document.
        QVERIFY(read.fld_content.m_value.IsEmpty());
    }

    void t4nrKeepsWhatItHolds()
    {
        TaxData_Slip_T4NR slip;
        CString name;
        slip.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T4NR - Untitled"));
        slip.fld_name.m_value = "Pension from abroad";
        slip.GetDisplayName(name);
        // This slip keeps its type in front of the name, unlike the T3 or T5, which show the
        // payer's name alone.
        QCOMPARE(name.m_str, QStringLiteral("T4NR - Pension from abroad"));
        // Neither this slip nor a plain-text document has a page.
        QList<BaseTaxPage *> pages;
        QCOMPARE(slip.getUIPages(pages, nullptr), 0);
        TaxData_Slip_TextPlain text;
        QCOMPARE(text.getUIPages(pages, nullptr), 0);
        QVERIFY(pages.isEmpty());

        slip.fld_18.m_value = 1200.0;
        slip.fld_22.m_value = 300.0;
        slip.fld_26.m_value = 45.0;
        slip.fld_personName.m_value = "J. Doe";
        // Shorter than the texts used in the plain-text tests, and it must come back complete like
        // them.
        slip.fld_FreeText.m_value = QString(200, QLatin1Char('z'));
        QCOMPARE(slip.Calculate02(), 0);
        std::list<CString> texts;
        QCOMPARE(slip.Validate(0, texts), 0);
        TaxData_Slip_T4NR read;
        QCOMPARE(readFormBody(read, writeFormBody(slip)), QDataStream::Ok);
        QCOMPARE(read.fld_FreeText.m_value.m_str, QString(200, QLatin1Char('z')));
        QCOMPARE(read.fld_26.m_value, 45.0);
        QCOMPARE(read.fld_personName.m_value.m_str, QStringLiteral("J. Doe"));
        QVERIFY(!(read != slip));
    }

    void displayNameIsThePayerOrUntitled()
    {
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        CString name;
        t3.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T3 - Untitled"));
        // Blanks alone count as no name, so the slip is still listed as untitled.
        t5.box_name.m_value = "   ";
        t5.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T5 - Untitled"));
        t3.box_name.m_value = "Maple Income Fund";
        t3.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Maple Income Fund"));
        TaxData_Slip_T5013 t5013;
        t5013.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T5013 - Untitled"));
        t5013.box_name.m_value = "Maple LP";
        t5013.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Maple LP"));
        CSlipData_T4AP t4ap;
        t4ap.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T4A(P) - Untitled"));
        // The T4A(P), T4RIF and T4A take their display name from box_title, while the T3, T5 and
        // T5013 take it from box_name.
        t4ap.box_title.m_value = "CPP 2025";
        t4ap.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("CPP 2025"));
        TaxData_Slip_T4RIF t4rif;
        t4rif.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T4RIF - Untitled"));
        TaxData_Slip_T4A t4a;
        t4a.box_title.m_value = "  ";
        t4a.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T4A - Untitled"));
        t4a.box_title.m_value = "Annuity 2025";
        t4a.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Annuity 2025"));
    }

    // --- Pages ---

    void t3PageBindsEveryShownBox()
    {
        QWidget owner;
        TaxData_Slip_T3 slip;
        std::unique_ptr<BaseTaxPage> page = shownPage(slip, &owner);
        QVERIFY(page);
        QCOMPARE(page->getTitle(), QStringLiteral("Page 1"));
        QCOMPARE(page->getOwnerWidget(), &owner);
        // 48 bindings: 40 amounts, 2 texts, 6 check boxes.
        QCOMPARE(bindingCounts(*page), (QVector<int>{40, 0, 2, 6, 0}));
        // Every bound widget shows the field of its own name; the small-business choice has none.
        for (auto const &bound : page->m_floatEditToField)
            QCOMPARE(bound.first->objectName(), QString::fromStdString(bound.second->m_name));
        // The field exists on the slip without a widget, so a page test must not expect one widget
        // per field.
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("box_iSmallBusinessOrFarm")));
        QCOMPARE(amountEdit(*page, "box_curcy_rate")->text(), QStringLiteral("1.0000"));
        QCOMPARE(amountEdit(*page, "box_percent")->text(), QStringLiteral("100.0000"));
        QCOMPARE(amountEdit(*page, "box_21")->text(), QStringLiteral("0.00"));
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("box_curcy_name"))->text(), QStringLiteral("CAD"));
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("box_curcy_name"))->maxLength(), 20);
        // The claimed amounts are the calculation's: shown, not typed.
        int claims = 0;
        for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
            // The digits in the pattern separate the claims, such as box_21_percent, from the
            // slip's share box_percent, which has to stay editable.
            const bool claim = QRegularExpression(QStringLiteral("^box_\\d+_percent$")).match(edit->objectName()).hasMatch();
            // Compares both ways: a claim that can be typed into fails, and so does an entry box
            // that is read-only.
            QCOMPARE(edit->isReadOnly(), claim);
            claims += claim ? 1 : 0;
        }
        QCOMPARE(claims, 19);
    }

    void t5PageShowsTheClaimsBesideTheBoxes()
    {
        QWidget owner;
        TaxData_Slip_T5 slip;
        std::unique_ptr<BaseTaxPage> page = shownPage(slip, &owner);
        QVERIFY(page);
        QCOMPARE(page->getTitle(), QStringLiteral("Page 1"));
        // 40 bindings: 18 amounts, 18 display amounts, 2 texts, 2 check boxes.
        QCOMPARE(bindingCounts(*page), (QVector<int>{18, 18, 2, 2, 0}));
        for (auto const &shown : page->m_floatViewToField) {
            // The T5 page disables its calculated amounts, whereas the T3 page makes them
            // read-only. Code that looks for calculated boxes has to allow for both.
            QVERIFY(!shown.first->isEnabled());
            QCOMPARE(shown.first->objectName(), QString::fromStdString(shown.second->m_name));
        }
        // at() throws when the widget is missing from the map, so a box bound as an ordinary
        // amount would fail here too.
        QCOMPARE(page->m_floatViewToField.at(amountEdit(*page, "box_10_percent")), &slip.box_10_percent);
        // Box 13 is a display amount as well, because Calculate02 forms it from its parts and
        // would overwrite a typed value.
        QCOMPARE(page->m_floatViewToField.at(amountEdit(*page, "box_13")), &slip.box_13);
        QCOMPARE(amountEdit(*page, "box_curcy_rate")->text(), QStringLiteral("1.0000"));
        QCOMPARE(amountEdit(*page, "box_percent")->text(), QStringLiteral("100.0000"));
        QCOMPARE(amountEdit(*page, "box_13_percent")->text(), QStringLiteral("0.00"));
    }

    void t5PageEditsReachTheSlip()
    {
        QWidget owner;
        TaxData_Slip_T5 slip;
        std::unique_ptr<BaseTaxPage> page = shownPage(slip, &owner);
        QVERIFY(page);
        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        // What the return window does after each edit: the slip's calculation, then the page.
        auto recalculate = [&]() {
            // Correction comes first, then calculation, then the page. Refreshing the page earlier
            // would show the amounts from before the edit.
            slip.ValidateAndCorrect();
            slip.Calculate02();
            page->GetDataFromDoc();
        };

        typeInto(amountEdit(*page, "box_percent"), QStringLiteral("50"));
        typeInto(amountEdit(*page, "box_10"), QStringLiteral("200"));
        // Each finished edit gives exactly one signal, so the window recalculates once per edit.
        QCOMPARE(calc.count(), 2);
        // The signal names the form and the edited field, in that order.
        QCOMPARE(calc.last().at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(&slip));
        QCOMPARE(calc.last().at(1).value<CField *>(), static_cast<CField *>(&slip.box_10));
        recalculate();
        // 200 at 50 percent and rate 1 gives 100.00.
        QCOMPARE(amountEdit(*page, "box_10_percent")->text(), QStringLiteral("100.00"));

        typeInto(page->findChild<QLineEdit *>(QStringLiteral("box_curcy_name")), QStringLiteral("USD"));
        QCOMPARE(slip.box_curcy_name.m_value.m_str, QStringLiteral("USD"));
        // The rate on the slip is still 1 and counts as not entered. The calculation replaces it
        // with the dollar default, so the user need not type one.
        recalculate();
        QCOMPARE(amountEdit(*page, "box_curcy_rate")->text(), QStringLiteral("1.3978"));
        // 200 × 1.3978 × 0.5 = 139.78.
        QCOMPARE(amountEdit(*page, "box_10_percent")->text(), QStringLiteral("139.78"));

        // A display amount takes nothing back and reports nothing.
        calc.clear();
        DoubleLineEdit *claimed = amountEdit(*page, "box_13_percent");
        typeInto(claimed, QStringLiteral("5"));
        typeInto(amountEdit(*page, "box_13"), QStringLiteral("7"));
        page->PutDataToDoc();
        QCOMPARE(calc.count(), 0);
        QCOMPARE(slip.box_13.m_value, 0.0);
        QCOMPARE(slip.box_13_percent.m_value, 0.0);

        // The work-or-invention box: one report, no amount changed.
        page->findChild<QCheckBox *>(QStringLiteral("box_17_workorinvention"))->click();
        QCOMPARE(calc.count(), 1);
        QCOMPARE(slip.box_17_workorinvention.m_value, 1);

        // Loading the page again reports nothing.
        calc.clear();
        // Set on the slip and not typed, so any signal counted below could only come from
        // refreshing or loading the page.
        slip.box_9909.m_value = 10.0;
        recalculate();
        page->syncData();
        QCOMPARE(calc.count(), 0);
        // The refresh replaces the 7 typed into this widget earlier. Box 13 shows 10.00 and not a
        // converted amount, since the rate applies to the claim alone.
        QCOMPARE(amountEdit(*page, "box_13")->text(), QStringLiteral("10.00"));
    }

    void t5013PageShowsTheBoxesAsPrinted()
    {
        QWidget owner;
        TaxData_Slip_T5013 slip;
        // This box has no widget on the page. It is filled to show that edits and refreshes leave
        // amounts the user cannot see intact.
        slip.box_116.m_value = 410.0;
        std::unique_ptr<BaseTaxPage> page = shownPage(slip, &owner);
        QVERIFY(page);
        QCOMPARE(page->getTitle(), QStringLiteral("Page 1"));
        // 34 bindings: 27 amounts with the percentage, 6 texts, 1 check box.
        QCOMPARE(bindingCounts(*page), (QVector<int>{27, 0, 6, 1, 0}));
        QVERIFY(readOnlyAmounts(*page).isEmpty());
        // These fields are kept on the slip but not offered for entry, so adding a widget for one
        // of them breaks this test deliberately.
        for (char const *name : {"box_18_notused", "box_116", "box_118", "box_162", "box_164", "box_166", "box_43"})
            QVERIFY2(!page->findChild<QWidget *>(QLatin1String(name)), name);
        for (char const *name : {"box_partnershipID", "box_taxshelterID", "box_name", "box_GSTNumber", "box_IndustryCode"})
            QCOMPARE(page->findChild<QLineEdit *>(QLatin1String(name))->maxLength(), 20);
        QCOMPARE(amountEdit(*page, "box_percent")->text(), QStringLiteral("100.0000"));

        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        typeInto(amountEdit(*page, "box_percent"), QStringLiteral("12.5"));
        typeInto(amountEdit(*page, "box_101"), QStringLiteral("-250"));
        typeInto(page->findChild<QLineEdit *>(QStringLiteral("box_name")), QStringLiteral("Maple LP"));
        page->findChild<QCheckBox *>(QStringLiteral("box_m_isForeignSlip"))->click();
        // Two amounts, one text and one check box were edited, and each kind of widget reports
        // once.
        QCOMPARE(calc.count(), 4);
        QCOMPARE(slip.box_percent.m_value, 12.5);
        QCOMPARE(slip.box_m_isForeignSlip.m_value, 1);
        slip.ValidateAndCorrect();
        slip.Calculate02();
        page->GetDataFromDoc();
        QCOMPARE(amountEdit(*page, "box_percent")->text(), QStringLiteral("12.5000"));
        // The minus sign is accepted by the page and survives the correction, as a loss in box 101
        // must.
        QCOMPARE(amountEdit(*page, "box_101")->text(), QStringLiteral("-250.00"));
        QCOMPARE(slip.box_116.m_value, 410.0);
        CString name;
        slip.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Maple LP"));
    }

    void t4apPageTakesWholeMonthsAndShowsBox20()
    {
        QWidget owner;
        CSlipData_T4AP slip;
        slip.box_title.m_value = "Pension";
        std::unique_ptr<BaseTaxPage> page = shownPage(slip, &owner);
        QVERIFY(page);
        // 13 bindings: 9 amounts, box 20 shown, 2 check boxes, the plan's radio group.
        QCOMPARE(bindingCounts(*page), (QVector<int>{9, 1, 0, 2, 1}));
        // The one calculated amount on this page is box 20, shown by a widget of the same name.
        QCOMPARE(displayBoxes(*page), QStringList{"box_20=box_20"});
        auto *cpp = page->findChild<QAbstractButton *>(QStringLiteral("box_IsCPP_0"));
        auto *qpp = page->findChild<QAbstractButton *>(QStringLiteral("box_IsCPP_1"));
        QVERIFY(cpp && qpp);
        // A new slip has no plan chosen, so neither button may look selected.
        QVERIFY(!cpp->isChecked() && !qpp->isChecked());

        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        qpp->click();
        // The number at the end of the button's name is the value stored when it is clicked: 0 for
        // CPP and 1 for QPP.
        QCOMPARE(slip.box_IsCPP.m_value, 1);
        typeInto(amountEdit(*page, "box_21"), QStringLiteral("7.9"));
        // The month box drops the fraction and does not round: 7.9 becomes 7, not 8.
        QCOMPARE(slip.box_21.m_value, 7.0);
        // A comma between thousands is accepted on entry, but the refreshed text below shows the
        // amount without it.
        typeInto(amountEdit(*page, "box_14"), QStringLiteral("1,500"));
        QCOMPARE(slip.box_14.m_value, 1500.0);
        typeInto(amountEdit(*page, "box_16"), QStringLiteral("50"));
        QCOMPARE(calc.count(), 4);
        slip.ValidateAndCorrect();
        slip.Calculate02();
        page->GetDataFromDoc();
        // Months are shown without decimals, while the money boxes show two.
        QCOMPARE(amountEdit(*page, "box_21")->text(), QStringLiteral("7"));
        QCOMPARE(amountEdit(*page, "box_14")->text(), QStringLiteral("1500.00"));
        // 1500 + 50 = 1550, taken from the calculation and not typed.
        QCOMPARE(amountEdit(*page, "box_20")->text(), QStringLiteral("1550.00"));
        // Box 20 is never written back; a plan set back to none unchecks the buttons.
        slip.box_20.m_value = 1.0;
        // The widget still shows 1550.00 while the slip holds 1, so a write-back of box 20 would
        // be visible here.
        page->PutDataToDoc();
        QCOMPARE(slip.box_20.m_value, 1.0);
        slip.box_IsCPP.m_value = -1;
        page->GetDataFromDoc();
        QVERIFY(!cpp->isChecked() && !qpp->isChecked());
        QCOMPARE(slip.box_title.m_value.m_str, QStringLiteral("Pension"));
    }

    void t4rifPageTitleNamesTheSlip()
    {
        QWidget owner;
        TaxData_Slip_T4RIF slip;
        // Boxes 26 and 36 are filled beforehand and must be unchanged after the page has written
        // its data to the slip.
        slip.box_26.m_value = 4;
        slip.box_36.m_value = 12.0;
        std::unique_ptr<BaseTaxPage> page = shownPage(slip, &owner);
        QVERIFY(page);
        // 10 bindings: 7 amounts, the title, 2 check boxes.
        QCOMPARE(bindingCounts(*page), (QVector<int>{7, 0, 1, 2, 0}));
        // The typed title becomes the slip's display name, which is checked further down.
        typeInto(page->findChild<QLineEdit *>(QStringLiteral("box_title")), QStringLiteral("Fund of J. Doe"));
        typeInto(amountEdit(*page, "box_22"), QStringLiteral("-300"));
        page->findChild<QCheckBox *>(QStringLiteral("box_spousedeath"))->click();
        page->PutDataToDoc();
        QCOMPARE(slip.box_22.m_value, -300.0);
        QCOMPARE(slip.box_spousedeath.m_value, 1);
        // The page has two check boxes, and clicking one must not set the field of the other.
        QCOMPARE(slip.box_deathRRIF.m_value, 0);
        QCOMPARE(slip.box_26.m_value, 4);
        QCOMPARE(slip.box_36.m_value, 12.0);
        CString name;
        slip.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Fund of J. Doe"));
        page->GetDataFromDoc();
        QCOMPARE(amountEdit(*page, "box_22")->text(), QStringLiteral("-300.00"));
    }

    void t4aPageBindsTheShownBoxes()
    {
        QWidget owner;
        TaxData_Slip_T4A slip;
        std::unique_ptr<BaseTaxPage> page = shownPage(slip, &owner);
        QVERIFY(page);
        QCOMPARE(page->getTitle(), QStringLiteral("Page 1"));
        // 46 bindings: 36 amounts, the title, 7 check boxes, 2 radio groups.
        QCOMPARE(bindingCounts(*page), (QVector<int>{36, 0, 1, 7, 2}));
        QVERIFY(readOnlyAmounts(*page).isEmpty());
        // None of these fields has a widget. The two worksheet amounts among them are emptied by
        // each calculation, so typing them in would be lost.
        for (char const *name : {"box_20", "box_32", "box_48", "box_ws_28_6811", "box_ws_28_6810", "box_152",
                                 "box_201", "box_201_FedOrProv", "box_211"})
            QVERIFY2(!page->findChild<QWidget *>(QLatin1String(name)), name);
        for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>())
            QCOMPARE(edit->text(), QStringLiteral("0.00"));
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            // Push buttons, such as the one that deletes the slip, cannot be checked and are
            // skipped.
            if (button->isCheckable())
                QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        }
    }

    void t4aPageEditsReachTheSlip()
    {
        QWidget owner;
        TaxData_Slip_T4A slip;
        // Box 32 is not on the page, so its amount must outlast all the edits below.
        slip.box_32.m_value = 75.0;
        std::unique_ptr<BaseTaxPage> page = shownPage(slip, &owner);
        QVERIFY(page);
        QSignalSpy calc(page.get(), &BaseTaxPage::signalCalc);
        auto button = [&page](char const *name) { return page->findChild<QAbstractButton *>(QLatin1String(name)); };

        button("box_105_edueligible_1")->click();
        QCOMPARE(slip.box_105_edueligible.m_value, 1);
        QCOMPARE(button("box_105_edueligible_1")->text(), QStringLiteral("Fully tax exempted"));
        button("box_124_iForZoneAorB_1")->click();
        QCOMPARE(slip.box_124_iForZoneAorB.m_value, 1);
        typeInto(amountEdit(*page, "box_fn_rpp"), QStringLiteral("1,250"));
        // A negative entry is refused at the page, so the slip keeps its 0 and no signal is sent.
        typeInto(amountEdit(*page, "box_124"), QStringLiteral("-40"));
        typeInto(page->findChild<QLineEdit *>(QStringLiteral("box_title")), QStringLiteral("Scholarship"));
        page->findChild<QCheckBox *>(QStringLiteral("box_not_5345"))->click();
        QCOMPARE(slip.box_fn_rpp.m_value, 1250.0);
        QCOMPARE(slip.box_32.m_value, 75.0);
        // Box 124 takes no negative amount: refused, as the correction would drop it.
        QCOMPARE(slip.box_124.m_value, 0.0);
        QCOMPARE(slip.box_not_5345.m_value, 1);
        // Two radio buttons, one amount, the title and the check box make five reports. The
        // refused entry in box 124 adds none.
        QCOMPARE(calc.count(), 5);
        CString name;
        slip.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("Scholarship"));

        // Reopened, the choices show; a zone set back to none unchecks both buttons.
        std::unique_ptr<BaseTaxPage> again = shownPage(slip, &owner);
        // The second page is built from the slip alone, so checked buttons here show that the
        // choices were stored and not just displayed.
        QVERIFY(again->findChild<QAbstractButton *>(QStringLiteral("box_105_edueligible_1"))->isChecked());
        QVERIFY(again->findChild<QAbstractButton *>(QStringLiteral("box_124_iForZoneAorB_1"))->isChecked());
        // Selects a button first, so that going back to none has something to undo.
        button("box_124_iForZoneAorB_0")->click();
        // Clicking can move the choice between the buttons but not remove it, so the unselected
        // state is set on the slip and the page has to follow.
        slip.box_124_iForZoneAorB.m_value = -1;
        page->GetDataFromDoc();
        QVERIFY(!button("box_124_iForZoneAorB_0")->isChecked());
        QVERIFY(!button("box_124_iForZoneAorB_1")->isChecked());
        // Writing back a group with no checked button must keep the -1 and not turn it into 0,
        // which is a real choice.
        page->PutDataToDoc();
        QCOMPARE(slip.box_124_iForZoneAorB.m_value, -1);

        // Emptying the title brings back the untitled name.
        typeInto(page->findChild<QLineEdit *>(QStringLiteral("box_title")), QString());
        slip.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("T4A - Untitled"));
    }

    void deleteButtonAsksTheWindow()
    {
        // Takes the place of the return window and records the events that the page sends to its
        // owner.
        CustomEventRecorder owner;
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        TaxData_Slip_T5013 t5013;
        CSlipData_T4AP t4ap;
        TaxData_Slip_T4RIF t4rif;
        TaxData_Slip_T4A t4a;
        // Lists the six slip types that have a page. T4NR slips and plain-text documents offer
        // none, so shownPage would give null for them.
        for (CTaxData_Form *slip : {static_cast<CTaxData_Form *>(&t3), static_cast<CTaxData_Form *>(&t5),
                                    static_cast<CTaxData_Form *>(&t5013), static_cast<CTaxData_Form *>(&t4ap),
                                    static_cast<CTaxData_Form *>(&t4rif), static_cast<CTaxData_Form *>(&t4a)}) {
            // Cleared for each slip, so the comparison below sees the events of one click only.
            owner.received.clear();
            std::unique_ptr<BaseTaxPage> page = shownPage(*slip, &owner);
            QVERIFY(page);
            auto *button = page->findChild<QPushButton *>(QStringLiteral("btnDELETE_THIS_SLIP"));
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("Delete this slip"));
            button->click();
            // Exactly one event is expected straight after the click, with no event loop run in
            // between, so it must be delivered directly. The page only asks: removing the slip is
            // left to the owner.
            QCOMPARE(owner.received, (QList<QPair<int, int>>{{int(EVENT_DELETE_SLIP), 0}}));
        }
    }

    void nextYearKeepsTheRateOnlyWhereNoDefaultIsKnown_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("keepValues");
        // "rolled" is the rate right after the change of year, and "calculated" the rate after the
        // next calculation.
        QTest::addColumn<double>("rolled");
        QTest::addColumn<double>("calculated");
        QTest::newRow("EUR, values kept") << "EUR" << 1.6 << true << 1.6 << 1.6;
        // Last year's 1.41 is set to 0, which counts as not entered, so Calculate02 fills in the
        // default of 1.3978. Keeping 1.41 would make it look like a rate typed for the new year.
        QTest::newRow("USD") << "USD" << 1.41 << false << 0.0 << 1.3978;
        QTest::newRow("CAD") << "CAD" << 1.0 << false << 0.0 << 1.0;
        // There is no default to fall back on, so the old rate is kept. Clearing it would silently
        // turn the rate into 1 at the next calculation.
        QTest::newRow("CHF") << "CHF" << 1.1 << false << 1.1 << 1.1;
    }
    void nextYearKeepsTheRateOnlyWhereNoDefaultIsKnown()
    {
        QFETCH(QString, currency);
        QFETCH(double, rate);
        QFETCH(bool, keepValues);
        QFETCH(double, rolled);
        QFETCH(double, calculated);
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = keepValues ? 1 : 0;
        TaxData_Slip_T3 t3;
        TaxData_Slip_T5 t5;
        for (CReceivedCurrencySlip *slip : {static_cast<CReceivedCurrencySlip *>(&t3), static_cast<CReceivedCurrencySlip *>(&t5)}) {
            slip->box_name.m_value = "Payer";
            slip->box_curcy_name.m_value = currency;
            slip->box_curcy_rate.m_value = rate;
            slip->box_percent.m_value = 50.0;
            slip->ChangeToNewYearData(param);
            QCOMPARE(slip->box_curcy_rate.m_value, rolled);
            // Share and payer stay whether or not the old values are kept, since they belong to
            // the slip and not to one year's amounts.
            QCOMPARE(slip->box_percent.m_value, 50.0);
            QCOMPARE(slip->box_name.m_value.m_str, QStringLiteral("Payer"));
            slip->Calculate02();
            QCOMPARE(slip->box_curcy_rate.m_value, calculated);
        }
        t3.box_22.m_value = 5.0;
        t3.ChangeToNewYearData(param);
        // An amount follows the parameter: it stays at 5 when all old data is copied and is
        // otherwise cleared for new entries.
        QCOMPARE(t3.box_22.m_value, keepValues ? 5.0 : 0.0);
    }
};

// The pages are widgets and need a QApplication, which this macro creates. The generated moc code
// is included after the class because the class is declared in this source file.
QTEST_MAIN(TestReceivedSlips)
#include "tst_receivedslips.moc"
