/*
 * Checks what a return kind gets from TaxData_T3Base: its default answers, filing status, refund
 * code and copy into form T183. The defaults are read through MinimalReturn, which adds no
 * behaviour of its own beyond storing a trust number. The main rule tested is that of
 * setCIFStatus, which writes status, text and current time together or not at all. A failed
 * attempt (-1) is stored over -1 or 0 but leaves a status of 1 or 2 untouched, while an accepted
 * one (1) replaces an earlier failure.
 */
#include "t3ret/TaxData_T3Base.h"
#include "t3ret/TaxData_T3Ret.h"

#include "t183/TaxData_T183Trust.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace {

// A return kind that keeps every default of the base.
class MinimalReturn : public TaxData_T3Base
{
public:
    // The id given to the base comes back from both getFormID and getReturnKind, and
    // updateT183Trust passes it on as the return kind.
    MinimalReturn()
        : TaxData_T3Base(FORM_T3M)
    {
    }
    int Calculate(TaxData_T2000 *) override { return 0; }
    int writeJsonMainPart1(nlohmann::ordered_json &) override { return 0; }
    int setBasicInfo(CString const &, int) override { return 1; }
    // The one value this kind really stores, so that baseCopyIntoT183 can follow it into form
    // T183.
    int setTrustNumber(CString const &number) override
    {
        m_number = number;
        return 1;
    }
    int getTrustNumber(CString &number) override
    {
        number = m_number;
        return 1;
    }
    int setTaxYearStartEnd(QDate const &, QDate const &) override { return 1; }
    // Leaves both dates as the caller passed them.
    int getTaxYearStartEnd(QDate &, QDate &) override { return 0; }
    double getBalOrDue() override { return 0; }

    CString m_number;
};

// Reads the text as local time, which makes it comparable with currentDateTime(). The format has
// no fractions of a second.
QDateTime parsedTime(CString const &text)
{
    return QDateTime::fromString(text.m_str, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

class TestT3Base : public QObject
{
    Q_OBJECT

private slots:
    void newReturnOfAnyKindHasNoFilingStatus()
    {
        MinimalReturn form;
        QCOMPARE(form.getFormID(), FORM_T3M);
        QCOMPARE(form.getReturnKind(), FORM_T3M);
        // MinimalReturn adds no field, so these four, in this order, are the base's own.
        QCOMPARE(int(form.m_vecFields.size()), 4);
        QCOMPARE(form.m_vecFields[0]->m_name, std::string("fld_ws_bSetStatus"));
        QCOMPARE(form.m_vecFields[1]->m_name, std::string("fld_ws_FileStatus"));
        QCOMPARE(form.m_vecFields[2]->m_name, std::string("fld_ws_ConfirmCode"));
        QCOMPARE(form.m_vecFields[3]->m_name, std::string("fld_ws_FileDate"));
        // A new return has the same -1 that a failed filing stores, so the status alone does not
        // tell whether a filing was tried. The empty text and date do.
        QCOMPARE(form.fld_ws_FileStatus.m_value, -1);
        QVERIFY(form.fld_ws_ConfirmCode.m_value.IsEmpty());
        QVERIFY(form.fld_ws_FileDate.m_value.IsEmpty());
    }

    void baseDefaults()
    {
        MinimalReturn form;
        CString text;
        QCOMPARE(form.getName(text), 1);
        // The spelling belongs to the expected value; baseCopyIntoT183 finds the same text on form
        // T183.
        QCOMPARE(text.m_str, QStringLiteral("_unamed"));
        QCOMPARE(form.getTaxReturnResult(text), 0);
        QCOMPARE(text.m_str, QStringLiteral("not implemented"));
        nlohmann::ordered_json json = nlohmann::ordered_json::object();
        QCOMPARE(form.writeJsonHeader(json), 0);
        QCOMPARE(form.writeJsonPrimaryTrustee(json), 0);
        // The object was empty before both calls, so the base versions write no key at all.
        QVERIFY(json.empty());
        QVERIFY(form.ShouldBeImported(0, PROV_NONE));
        std::list<CString> messages;
        QCOMPARE(form.Validate(0, messages), 0);
        QVERIFY(messages.empty());
    }

    void acceptedThenFailedKeepsTheAcceptedFiling()
    {
        TaxData_T3Ret form;
        // The stored time has whole seconds only. A filing at 10:00:00.700 is stored as 10:00:00,
        // which would seem earlier than a start taken at 10:00:00.650, so one second is taken off.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        form.setCIFStatus(1, CString("2026-03-01 10:00:00"), CString("CONF-123"));
        QCOMPARE(form.fld_ws_FileStatus.m_value, 1);
        QCOMPARE(form.fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("CONF-123"));
        // A status that is stored takes the current time.
        QVERIFY(parsedTime(form.fld_ws_FileDate.m_value) >= before);

        // Sending it again and failing changes none of the accepted filing's status, confirmation
        // and date: the return still says when it was accepted.
        form.fld_ws_FileDate.m_value = "2026-03-01 10:00:00";
        // The date was just set to a fixed text, so an unwanted write of the current time would
        // show in the exact comparison below.
        form.setCIFStatus(-1, CString("2026-03-02 11:00:00"), CString("rejected: duplicate"));
        QCOMPARE(form.fld_ws_FileStatus.m_value, 1);
        QCOMPARE(form.fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("CONF-123"));
        QCOMPARE(form.fld_ws_FileDate.m_value.m_str, QStringLiteral("2026-03-01 10:00:00"));
    }

    void failedFilingOnANewReturnIsStored()
    {
        TaxData_T3Ret form;
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        // The time passed in lies far in the past, so the last check on the date holds only if the
        // current time is stored in its place.
        form.setCIFStatus(-1, CString("2000-01-01 00:00:00"), CString("error 500"));
        QCOMPARE(form.fld_ws_FileStatus.m_value, -1);
        QCOMPARE(form.fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("error 500"));
        QVERIFY(parsedTime(form.fld_ws_FileDate.m_value) >= before);

        // A later accepted filing replaces it.
        form.setCIFStatus(1, CString("2000-01-01 00:00:00"), CString("CONF-9"));
        QCOMPARE(form.fld_ws_FileStatus.m_value, 1);
        QCOMPARE(form.fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("CONF-9"));
    }

    void statusSetByHandStopsAFailedAttempt()
    {
        TaxData_T3Ret form;
        form.fld_ws_FileStatus.m_value = 2;
        form.fld_ws_ConfirmCode.m_value = "amended";
        form.fld_ws_FileDate.m_value = "2026-03-15 08:00:00";
        // Status 2 is neither the -1 of a new return nor the 0 left by a roll forward, so the
        // failed attempt is dropped whole: status, text and date all stay.
        form.setCIFStatus(-1, CString("2026-04-01 09:00:00"), CString("failed"));
        QCOMPARE(form.fld_ws_FileStatus.m_value, 2);
        QCOMPARE(form.fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("amended"));
        QCOMPARE(form.fld_ws_FileDate.m_value.m_str, QStringLiteral("2026-03-15 08:00:00"));
    }

    void rollForwardResetsTheFilingStatusOnly()
    {
        MinimalReturn form;
        // "t" will do as the time, since the stored date does not come from this argument.
        form.setCIFStatus(1, CString("t"), CString("CONF-1"));
        form.fld_ws_bSetStatus.m_value = 1;
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        form.ChangeToNewYearData(param);
        // A rolled forward return gets 0, not the -1 of a new one. The flag fld_ws_bSetStatus
        // keeps its 1.
        QCOMPARE(form.fld_ws_FileStatus.m_value, 0);
        QVERIFY(form.fld_ws_ConfirmCode.m_value.IsEmpty());
        QVERIFY(form.fld_ws_FileDate.m_value.IsEmpty());
        QCOMPARE(form.fld_ws_bSetStatus.m_value, 1);

        // From 0 the next attempt stores its own status, accepted or not.
        form.setCIFStatus(-1, CString("t"), CString("failed"));
        QCOMPARE(form.fld_ws_FileStatus.m_value, -1);
        QCOMPARE(form.fld_ws_ConfirmCode.m_value.m_str, QStringLiteral("failed"));
    }

    // Choices 0, 1 and 2 have a code; 3 and -1 have none and must leave the caller's text alone.
    void refundCode_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("code");
        QTest::newRow("refund") << 0 << "ISSUE_OVERPAYMENT_00";
        QTest::newRow("keep for next year") << 1 << "TRANSFER_OVERPAYMENT_01";
        QTest::newRow("hold") << 2 << "ISSUE_OVERPAYMENT_02";
        QTest::newRow("no answer") << 3 << "as passed";
        QTest::newRow("unanswered") << -1 << "as passed";
    }

    void refundCode()
    {
        QFETCH(int, choice);
        QFETCH(QString, code);
        // Filled beforehand, so that a choice without a code can be seen to change nothing. The
        // return value is 0 in either case and does not tell them apart.
        std::string text = "as passed";
        QCOMPARE(TaxData_T3Base::getRefundCode(text, choice), 0);
        QCOMPARE(QString::fromStdString(text), code);
    }

    void baseCopyIntoT183()
    {
        MinimalReturn form;
        form.setTrustNumber(CString("T87654321"));
        TaxData_T183Trust t183;
        QCOMPARE(t183.getFormID(), FORM_T183TRUST);
        QCOMPARE(form.updateT183Trust(&t183), 0);
        QCOMPARE(t183.m_returnKind, FORM_T3M);
        QCOMPARE(t183.fld_TrustName.m_value.m_str, QStringLiteral("_unamed"));
        QCOMPARE(t183.fld_TrustNumber.m_value.m_str, QStringLiteral("T87654321"));
        // A null form is accepted and gives the same 0 as a real copy.
        QCOMPARE(form.updateT183Trust(nullptr), 0);
    }
};

// No widget is made here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestT3Base)
#include "tst_t3base.moc"
