// Form T183 Trust: its field list, its checks before a filing, its print lines and its roll-forward.
#include "t183/TaxData_T183Trust.h"

#include "DateUtils.h"

#include "../support/FormChecks.h"
#include "../support/MessageTexts.h"

#include <QTest>

namespace {

// The moment the tests take for "now".
const QDateTime kNow(QDate(2026, 3, 15), QTime(10, 30, 0));

// The tests compare whole message lists, so these texts have to match the form's wording to the
// letter.
const QString kEfilerMessage = "An invalid EFiler number is entered in form T183.";
const QString kExpiryMessage = "Expiry date is not valid.";
const QString kContactMessage = "Contact method is not answered";
const QString kDcnMessage = "DCN is invalid, please specify 6 unique letters.";
const QString kSignDateMessage = "E-Signature date is not valid";
const QString kSignTimeMessage = "E-Signature time is not valid";

// A form that passes every check; each case changes what it tests.
void fillPassing(TaxData_T183Trust &form)
{
    // These four values answer the three messages a new form gets, for the e-filer, the contact
    // methods and the DCN. A new form is neither authorised nor signed, so the expiry and
    // signature checks stay silent until a case turns them on.
    form.fld_efilenum.m_value = "B9999";
    form.fld_controlnum.m_value = "AB12C3";
    form.fld_contactmethod.m_value = 0;
    form.fld_contactmethod_post.m_value = 1;
}

} // namespace

// QTest::addColumn needs a declared metatype to keep a std::function in the data table. The
// declaration has to come at global scope and before its first use; the alias Change names the
// same type.
Q_DECLARE_METATYPE(std::function<void(TaxData_T183Trust &)>)

class TestT183Trust : public QObject
{
    Q_OBJECT

    using Change = std::function<void(TaxData_T183Trust &)>;

private slots:
    void newFormStartsItsLinesAsTheFormDoes()
    {
        // The names in their stored order are the fixture of the filing-header test; here the kinds
        // and the first values.
        TaxData_T183Trust form;
        QCOMPARE(form.m_vecFields.size(), size_t(46));
        // Comparing addresses shows that the list points at the form's own members and holds no
        // copies.
        QCOMPARE(form.m_vecFields[5], &form.fld_TaxYearPrint);
        QCOMPARE(form.fld_ws_ESignedDate.getFieldType(), FIELD_TYPE_DATETIME);
        QCOMPARE(form.getFormID(), FORM_T183TRUST);
        // A new form holds the bare mask as its phone number, so an untouched phone is not an
        // empty text.
        QCOMPARE(form.fld_phone.m_value.m_str, QString("(000)-0000000"));
        // -1 means nothing is chosen yet, because 0 is already a real answer.
        QCOMPARE(form.fld_t3_type.m_value, -1);
        QCOMPARE(form.fld_contactmethod.m_value, -1);
        QCOMPARE(form.fld_contactmethod_post.m_value, -1);
        QCOMPARE(form.fld_expirydate.m_attribute, FIELD_ATTR_DATE_NEXT_YEAR);
        QCOMPARE(form.fld_efiler.m_maxLength, 160);
        QCOMPARE(form.fld_DCNPrint.m_maxLength, 25);
        QCOMPARE(form.fld_LegalRepName2.m_maxLength, 120);

        // Correction keeps a negative total income only.
        form.fld_t3_total_inc.m_value = -5.0;
        form.fld_t3_rca_bal.m_value = -5.0;
        form.ValidateAndCorrect();
        QCOMPARE(form.fld_t3_total_inc.m_value, -5.0);
        QCOMPARE(form.fld_t3_rca_bal.m_value, 0.0);
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_T183Trust>(); }

    void calculateFillsThePrintLines_data()
    {
        QTest::addColumn<bool>("signedElectronically");
        QTest::addColumn<QDateTime>("signedAt");
        QTest::addColumn<QString>("printDate");
        QTest::addColumn<QString>("printTime");
        QTest::addColumn<QDateTime>("keptAt");
        const QDateTime march(QDate(2026, 3, 1), QTime(14, 5, 9));
        // This date and the next lie on either side of the cut-off: a signature of 31 December
        // 2010 is cleared, one of 1 January 2011 is kept.
        const QDateTime early(QDate(2010, 12, 31), QTime(9, 0, 0));
        const QDateTime first(QDate(2011, 1, 1), QTime(0, 0, 1));
        QTest::newRow("signed") << true << march << "20260301" << "140509" << march;
        // The date stays in the form when the flag is off; it is merely not printed.
        QTest::newRow("not signed") << false << march << "" << "" << march;
        QTest::newRow("first signature day") << true << first << "20110101" << "000001" << first;
        QTest::newRow("2010 signature cleared") << true << early << "" << "" << QDateTime();
        // The clearing does not depend on the signed flag, since an old date goes even on an
        // unsigned form.
        QTest::newRow("2010, not signed, cleared") << false << early << "" << "" << QDateTime();
        // A signed form without a date prints empty lines, with no placeholder.
        QTest::newRow("no date") << true << QDateTime() << "" << "" << QDateTime();
    }

    void calculateFillsThePrintLines()
    {
        QFETCH(bool, signedElectronically);
        QFETCH(QDateTime, signedAt);
        QFETCH(QString, printDate);
        QFETCH(QString, printTime);
        QFETCH(QDateTime, keptAt);
        TaxData_T183Trust form;
        form.fld_efilenum.m_value = "K4321";
        form.fld_controlnum.m_value = "XYZ789";
        form.fld_ws_bESigned.m_value = signedElectronically ? 1 : 0;
        form.fld_ws_ESignedDate.m_value = signedAt;
        // Old text is planted in both lines to show that Calculate() empties them when there is
        // nothing to print.
        form.fld_printSignDate.m_value = "stale";
        form.fld_printSignTime.m_value = "stale";

        QCOMPARE(form.Calculate(), 0);
        QCOMPARE(form.fld_TaxYearPrint.m_value.m_str, QString("2025"));
        // The printed number is longer than the one from getDCN: the e-filer number comes first,
        // then "25", then the control number, here K4321 + 25 + XYZ789.
        QCOMPARE(form.fld_DCNPrint.m_value.m_str, QString("K432125XYZ789"));
        QCOMPARE(form.fld_printSignDate.m_value.m_str, printDate);
        QCOMPARE(form.fld_printSignTime.m_value.m_str, printTime);
        // A cleared date is judged by its validity alone; the values are compared just for a date
        // that should remain.
        QCOMPARE(form.fld_ws_ESignedDate.m_value.isValid(), keptAt.isValid());
        if (keptAt.isValid())
            QCOMPARE(form.fld_ws_ESignedDate.m_value, keptAt);
    }

    void calculateNamesTheCountryByItsCode_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("alias");
        QTest::newRow("Canada") << 1 << "CAN";
        QTest::newRow("Select") << 0 << "";
        QTest::newRow("Other Country") << 999 << "OTH";
        // An unknown code must give an empty alias. Keeping the earlier one would name the wrong
        // country.
        QTest::newRow("no such row") << 5000 << "";
    }

    void calculateNamesTheCountryByItsCode()
    {
        QFETCH(int, country);
        QFETCH(QString, alias);
        TaxData_T183Trust form;
        // The old alias is planted so that a lookup which finds nothing and leaves the field alone
        // would fail the test.
        form.fld_trust_country.m_alias = "old";
        form.fld_trust_country.m_value = country;
        form.Calculate();
        QCOMPARE(QString::fromStdString(form.fld_trust_country.m_alias), alias);
    }

    void aNewUnsignedFormPrintsNoSignature()
    {
        // The clock has to be fixed before the form is made, because a new form takes the current
        // moment as its signature date.
        FixedCurrentDateTime clock(kNow);
        TaxData_T183Trust form;
        QCOMPARE(form.fld_ws_ESignedDate.m_value, kNow);
        // The form already holds a valid signature date here, so it must be the signed flag that
        // keeps the print lines empty.
        form.Calculate();
        QVERIFY(form.fld_printSignDate.m_value.IsEmpty());
        QVERIFY(form.fld_printSignTime.m_value.IsEmpty());
        // With no e-filer number and no control number, the "25" in the middle is all that
        // remains.
        QCOMPARE(form.fld_DCNPrint.m_value.m_str, QString("25"));
    }

    void validate_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("messages");

        auto efiler = [](char const *number) {
            // The change runs later, in validate(), when this function has returned, so it
            // captures by value. The pointer itself leads to a string literal, which lives as long
            // as the program.
            return Change([number](TaxData_T183Trust &f) { f.fld_efilenum.m_value = number; });
        };
        auto control = [](char const *number) {
            return Change([number](TaxData_T183Trust &f) { f.fld_controlnum.m_value = number; });
        };
        auto expiry = [](QDate date, bool authorised) {
            return Change([date, authorised](TaxData_T183Trust &f) {
                // The expiry date is checked just on an authorised form, so the date and the flag
                // are set together.
                f.fld_represent.m_value = authorised ? 1 : 0;
                f.fld_expirydate.m_value = date;
            });
        };
        auto contacts = [](int pre, int post) {
            return Change([pre, post](TaxData_T183Trust &f) {
                f.fld_contactmethod.m_value = pre;
                f.fld_contactmethod_post.m_value = post;
            });
        };
        auto signedAt = [](QDateTime at) {
            return Change([at](TaxData_T183Trust &f) {
                f.fld_ws_bESigned.m_value = 1;
                f.fld_ws_ESignedDate.m_value = at;
            });
        };

        // The fresh form replaces the one filled by fillPassing, which brings back the three
        // missing answers.
        QTest::newRow("new form") << Change([](TaxData_T183Trust &f) {
            TaxData_T183Trust fresh;
            f = fresh;
        }) << QStringList{kEfilerMessage, kContactMessage, kDcnMessage};
        QTest::newRow("passing") << Change([](TaxData_T183Trust &) {}) << QStringList{};
        // " a1234 " is recognised despite its blanks and small letter. The same form with another
        // number would fail on the contact methods, the control number and the missing signature
        // date, yet here no message appears.
        QTest::newRow("example e-filer checks nothing") << Change([](TaxData_T183Trust &f) {
            TaxData_T183Trust fresh;
            f = fresh;
            f.fld_efilenum.m_value = " a1234 ";
            f.fld_ws_bESigned.m_value = 1;
            f.fld_ws_ESignedDate.m_value = QDateTime();
        }) << QStringList{};
        // The text of a pattern is not a number: five characters are not enough when letters stand
        // where digits belong.
        QTest::newRow("e-filer pattern") << efiler("annnn") << QStringList{kEfilerMessage};
        QTest::newRow("e-filer short") << efiler("A123") << QStringList{kEfilerMessage};
        QTest::newRow("e-filer long") << efiler("A12345") << QStringList{kEfilerMessage};
        // The first character may be a digit as well as a letter, but the length has to be five,
        // as the two rows above show.
        QTest::newRow("e-filer digits") << efiler("12345") << QStringList{};
        QTest::newRow("expired") << expiry(QDate(2024, 12, 31), true) << QStringList{kExpiryMessage};
        // The limit is the start of 2025 and not today: this date passes although the fixed clock
        // says March 2026.
        QTest::newRow("expires 2025") << expiry(QDate(2025, 1, 1), true) << QStringList{};
        QTest::newRow("expired, not authorised") << expiry(QDate(2024, 12, 31), false) << QStringList{};
        // A date in 1899 counts as not entered, so it brings no message even though it lies far
        // before the limit.
        QTest::newRow("empty-date year") << expiry(QDate(1899, 12, 30), true) << QStringList{};
        // Two missing answers share one message.
        QTest::newRow("both unanswered") << contacts(-1, -1) << QStringList{kContactMessage};
        // Just 0 and 1 count as answers, so a 2 in either place is treated like a missing one;
        // here it is the second.
        QTest::newRow("not applicable") << contacts(0, 2) << QStringList{kContactMessage};
        QTest::newRow("client, preparer") << contacts(1, 0) << QStringList{};
        // The blanks are removed before the length is checked, otherwise these eight characters
        // would fail.
        QTest::newRow("control trimmed") << control(" AB12C3 ") << QStringList{};
        QTest::newRow("control hyphen") << control("AB-123") << QStringList{kDcnMessage};
        QTest::newRow("control five") << control("AB123") << QStringList{kDcnMessage};
        QTest::newRow("control seven") << control("AAAAAAA") << QStringList{kDcnMessage};
        // The last byte lies outside ASCII. A letter test that accepts accented letters would let
        // it through.
        QTest::newRow("control accent") << control("AB12C\xe9") << QStringList{kDcnMessage};
        // Six equal digits pass: the check looks at the length and the kind of the characters, not
        // at whether they differ.
        QTest::newRow("control repeated") << control("111111") << QStringList{};
        // A signature at this very moment is still valid; it has to be later than now to fail.
        QTest::newRow("signed now") << signedAt(kNow) << QStringList{};
        QTest::newRow("signed, no date") << signedAt(QDateTime()) << QStringList{kSignDateMessage};
        // A valid moment in the future brings the time message, even when it falls on another day
        // as in the last row. The date message is kept for a signature without a date.
        QTest::newRow("signed in the future") << signedAt(kNow.addSecs(3600)) << QStringList{kSignTimeMessage};
        QTest::newRow("everything wrong") << Change([](TaxData_T183Trust &f) {
            f.fld_efilenum.m_value = "X";
            f.fld_represent.m_value = 1;
            f.fld_expirydate.m_value = QDate(2020, 1, 1);
            // The second method is still answered by fillPassing, so one missing answer is enough
            // for the message.
            f.fld_contactmethod.m_value = -1;
            f.fld_controlnum.m_value.Empty();
            f.fld_ws_bESigned.m_value = 1;
            f.fld_ws_ESignedDate.m_value = kNow.addDays(1);
        }) << QStringList{kEfilerMessage, kExpiryMessage, kContactMessage, kDcnMessage, kSignTimeMessage};
    }

    void validate()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, messages);
        // The clock is fixed before the form exists and stays so through Validate(). With the real
        // time, the rows signed now and signed in the future would depend on the day the test
        // runs.
        FixedCurrentDateTime clock(kNow);
        TaxData_T183Trust form;
        fillPassing(form);
        change(form);

        // Messages already in the list stay in front.
        std::list<CString> list{CString("earlier")};
        const int count = form.Validate(0, list);
        QCOMPARE(messageTexts(list), QStringList{"earlier"} + messages);
        // The result counts the messages this call added and not the length of the list: with one
        // earlier message and three new ones it is 3, while the list holds 4.
        QCOMPARE(count, messages.size());
    }

    void validationStoresTheControlNumberTrimmed()
    {
        TaxData_T183Trust form;
        fillPassing(form);
        form.fld_controlnum.m_value = " AB12C3 ";
        std::list<CString> list;
        // Validate() also changes the form: it stores the trimmed number, so a DCN built
        // afterwards has no blanks in it.
        form.Validate(0, list);
        QCOMPARE(form.fld_controlnum.m_value.m_str, QString("AB12C3"));
    }

    void expiryMovesOneYear_data()
    {
        QTest::addColumn<QDate>("expiry");
        QTest::addColumn<bool>("keepValues");
        QTest::addColumn<QDate>("rolled");
        // Each date is tried with both settings and the same result, because the expiry date has
        // to move whether or not last year's values are kept.
        for (bool keep : {false, true}) {
            const char *kept = keep ? ", values kept" : "";
            QTest::addRow("2026-05-01%s", kept) << QDate(2026, 5, 1) << keep << QDate(2027, 5, 1);
            // 2029 has no 29 February, so the date moves back to the 28th and does not run over
            // into March.
            QTest::addRow("29 February%s", kept) << QDate(2028, 2, 29) << keep << QDate(2029, 2, 28);
            QTest::addRow("1999%s", kept) << QDate(1999, 6, 30) << keep << QDate();
            // The last day of 2000 is still dropped, while the first day of 2001 moves on by a
            // year; the limit lies between them.
            QTest::addRow("2000%s", kept) << QDate(2000, 12, 31) << keep << QDate();
            QTest::addRow("2001%s", kept) << QDate(2001, 1, 1) << keep << QDate(2002, 1, 1);
            // A blank date and a null one both end as a null date, so neither gains a year.
            QTest::addRow("blank%s", kept) << CDateField::BlankDate() << keep << QDate();
            QTest::addRow("null%s", kept) << QDate() << keep << QDate();
        }
    }

    void expiryMovesOneYear()
    {
        QFETCH(QDate, expiry);
        QFETCH(bool, keepValues);
        QFETCH(QDate, rolled);
        TaxData_T183Trust form;
        form.fld_expirydate.m_value = expiry;
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = keepValues ? 1 : 0;
        form.ChangeToNewYearData(param);
        QCOMPARE(form.fld_expirydate.m_value, rolled);
    }

    void rollForwardStartsTheFilingOver_data()
    {
        QTest::addColumn<bool>("keepValues");
        QTest::newRow("values cleared") << false;
        QTest::newRow("values kept") << true;
    }

    void rollForwardStartsTheFilingOver()
    {
        QFETCH(bool, keepValues);
        TaxData_T183Trust form;
        fillPassing(form);
        form.fld_RepID.m_value = "RP12345";
        form.fld_represent.m_value = 1;
        form.fld_t3_net_inc.m_value = 1200.5;
        // The negative value shows that the roll-forward keeps the sign of the total income when
        // the values are kept.
        form.fld_t3_total_inc.m_value = -30.0;
        form.fld_ws_bESigned.m_value = 1;
        form.fld_ws_ESignedDate.m_value = QDateTime(QDate(2025, 4, 2), QTime(11, 0, 0));
        form.fld_ws_ESignedReturnReqID.m_value = "4711";
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = keepValues ? 1 : 0;
        form.ChangeToNewYearData(param);

        // Control number, request id and signature belong to one filing, so they go whichever way
        // the flag is set.
        QVERIFY(form.fld_controlnum.m_value.IsEmpty());
        QVERIFY(form.fld_ws_ESignedReturnReqID.m_value.IsEmpty());
        QCOMPARE(form.fld_ws_bESigned.m_value, 0);
        QVERIFY(!form.fld_ws_ESignedDate.m_value.date().isValid());
        // The amounts alone follow the flag: 1200.5 and -30 stay when it is on and become 0 when
        // it is off.
        QCOMPARE(form.fld_t3_net_inc.m_value, keepValues ? 1200.5 : 0.0);
        QCOMPARE(form.fld_t3_total_inc.m_value, keepValues ? -30.0 : 0.0);
        // The e-filer, the authorisation and the contact methods stay.
        QCOMPARE(form.fld_efilenum.m_value.m_str, QString("B9999"));
        QCOMPARE(form.fld_RepID.m_value.m_str, QString("RP12345"));
        QCOMPARE(form.fld_represent.m_value, 1);
        QCOMPARE(form.fld_contactmethod.m_value, 0);
        QCOMPARE(form.fld_contactmethod_post.m_value, 1);
    }

    void dcnSequenceRunsFromOneTo999()
    {
        TaxData_T183Trust form;
        // The call returns the current number and then moves on, so m_dcnSequence holds the next
        // number to hand out.
        QCOMPARE(form.takeDcnSequence(), 1);
        QCOMPARE(form.takeDcnSequence(), 2);
        // Setting the field directly reaches the upper end without hundreds of calls. 999 is still
        // handed out, and the next call starts again at 1, not at 0 or 1000.
        form.m_dcnSequence = 999;
        QCOMPARE(form.takeDcnSequence(), 999);
        QCOMPARE(form.takeDcnSequence(), 1);
        // A stored number below the range starts again at 1 and is not handed out.
        form.m_dcnSequence = -4;
        QCOMPARE(form.takeDcnSequence(), 1);
    }
};

// The form is tested without any page, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestT183Trust)
#include "tst_t183trust.moc"
