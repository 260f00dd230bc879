// The T3 Internet filing request of a return, compared as exact text with golden files: the
// header keys and "taxProfessionalData", the return's own blocks, and "returnLines" as an array
// in numeric order of the line codes.
//
// After an intended change of the format, run the test with TAVREL_UPDATE_GOLDEN=1 to rewrite the
// golden files, and review their difference.
#include "../support/TrustReturnData.h"
#include "core/IndividualTaxData.h"
#include "filing/EfileCredentials.h"

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "sch1/TaxData_Sch1.h"
#include "sch10/TaxData_Sch10.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch15/TaxData_Sch15.h"
#include "sch2/TaxData_Sch2.h"
#include "sch7/TaxData_Sch7.h"
#include "summary/TaxData_T1KSNew.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "t183/TaxData_T183Trust.h"
#include "t2000/TaxData_T2000.h"
#include "t1055/TaxData_T1055.h"
#include "t2042/TaxData_T2042New.h"
#include "t2125/TaxData_T2125_New.h"
#include "t2121/TaxData_T2121New.h"
#include "t776/TaxData_T776New.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

// Each slot builds a return of its own, fills in fields, recalculates and then asks
// BuildT3EfileJson for the request, so no slot depends on another. The first two compare the whole
// request with a golden file; the others look up single line codes, or check which submissions are
// there and in what order. The order of the steps matters: a field set after CalculateAll has not
// yet worked through to the totals, so a slot that changes a form calls CalculateAll again before
// it builds the next request.
class TestEfileJson : public QObject
{
    Q_OBJECT

private:
    // The values are fixed because the golden files hold the request as exact text; changing one
    // here may mean rewriting those files. Only the representative's id varies, and most slots
    // leave it empty.
    static EfileCredentials credentials(char const *representativeId)
    {
        EfileCredentials c;
        c.transmitterNumber = CString("K4321");
        c.passwordId = CString("transmitter-pw");
        c.preparerNumber = CString("P9876");
        c.preparerPassword = CString("preparer-pw");
        c.representativeId = CString(representativeId);
        c.originatingIp = CString("192.0.2.10");
        return c;
    }

    // Creates the return on the shared calendar-year trust data. QCOMPARE returns from the
    // function it stands in, so a failure here is recorded, but the calling slot goes on to its
    // next statement.
    static void newReturn(IndividualTaxData &doc)
    {
        QCOMPARE(doc.InitNewReturn(calendarYearTrust()), 0);
    }

    // The request's "returnLines" by code.
    static std::map<std::string, std::string> returnLines(IndividualTaxData &doc)
    {
        // Starts as an empty object, not as JSON null. A refused request gives an empty map, so a
        // caller's lookup with [] yields an empty string and its comparison fails with both texts
        // shown.
        ojson root = ojson::object();
        if (doc.BuildT3EfileJson(1, root, credentials("")) != 0)
            return {};
        std::map<std::string, std::string> lines;
        // Both members are read as strings, and get throws if a line carries a bare number. If a
        // code came twice, the later value would replace the earlier one, so this map cannot
        // reveal duplicates; filledReturnRequest checks for those.
        for (auto const &line : root["returnLines"])
            lines[line["fieldCode"].get<std::string>()] = line["fieldValue"].get<std::string>();
        return lines;
    }

    static void compareWithGolden(ojson const &root, QString const &name)
    {
        // The ordered JSON type keeps keys in the order they were inserted, so a key that merely
        // moves also fails the comparison. The indent of 2 and the closing line feed are part of
        // the expected text.
        QByteArray const text = QByteArray::fromStdString(root.dump(2)) + '\n';
        QString const path = QStringLiteral(TAVREL_TEST_DATA_DIR "/efile/") + name;
        if (qEnvironmentVariableIsSet("TAVREL_UPDATE_GOLDEN")) {
            // The file object lives only in this block, and leaving it closes the file and flushes
            // the text. The read below therefore sees the new content, and an updating run
            // compares the text with what it has just written.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        // Opened in binary mode, without QIODevice::Text, so line ends are compared as they are
        // stored. A golden file checked out with CRLF would not match.
        QFile golden(path);
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(QString::fromUtf8(text), QString::fromUtf8(golden.readAll()));
    }

private slots:
    // The baseline: a return with nothing entered beyond its opening data, so its golden file
    // shows what is filed by default.
    void newReturnRequest()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.CalculateAll();
        ojson root = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, root, credentials("")), 0);
        compareWithGolden(root, QStringLiteral("t3-new.json"));
    }

    // Fills fields of the return and of Form T183 and passes a representative's id, so that its
    // golden file covers values the baseline leaves at their defaults.
    void filledReturnRequest()
    {
        IndividualTaxData doc;
        newReturn(doc);
        TaxData_T3Ret *t3 = doc.GetT3Ret();
        t3->fld_first_year.m_value = 0;
        t3->fld_attach_flag.m_value = 1;
        t3->fld_pension_inc.m_value = 12000.0;
        t3->fld_trustee_fee.m_value = 250.5;
        t3->fld_RefCode.m_value = 1;
        TaxData_T183Trust *t183 = doc.GetT183();
        t183->fld_controlnum.m_value = CString("XYZ789");
        t183->fld_represent.m_value = 1;
        t183->fld_expirydate.m_value = QDate(2026, 12, 31);
        t183->fld_contactmethod.m_value = 0;
        t183->fld_contactmethod_post.m_value = 1;
        doc.CalculateAll();
        ojson root = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, root, credentials("RP0001")), 0);
        compareWithGolden(root, QStringLiteral("t3-filled.json"));

        // The lines are in numeric order of their codes, each one {"fieldCode", "fieldValue"}.
        auto const &lines = root["returnLines"];
        QVERIFY(lines.is_array());
        QVERIFY(lines.size() >= 2);
        // Starting below zero lets any first code pass, even one that reads as 0. The comparison
        // is strict, so a repeated code fails as well as a misplaced one.
        long previous = -1;
        for (auto const &line : lines) {
            // Compared as numbers because the codes differ in length and may have a leading zero:
            // "01" reads as 1, and 21 comes before 1041, although as text "1041" would sort before
            // "21".
            long const code = std::stol(line["fieldCode"].get<std::string>());
            QVERIFY(code > previous);
            previous = code;
        }
    }

    void federalSchedulesFileTheirLines()
    {
        IndividualTaxData doc;
        newReturn(doc);
        auto *sch1 = static_cast<TaxData_Sch1 *>(doc.AddForm(FORM_SCH1));
        sch1->fld_ws_Bond_disposition_1.m_value = 3000.0;
        sch1->fld_ws_Bond_costbase_1.m_value = 999.0;
        static_cast<TaxData_Sch8 *>(doc.AddForm(FORM_SCH8))->fld_8160.m_value = 250.0;
        auto *sch9 = static_cast<TaxData_Sch9 *>(doc.AddForm(FORM_SCH9));
        sch9->fld_9211.m_value = 100.0;
        sch9->fld_9005.m_value = 0;
        static_cast<TaxData_Sch10 *>(doc.AddForm(FORM_SCH10))->fld_10300.m_value = 1000.0;
        doc.CalculateAll();
        // Looking up a missing code with [] adds it to the map with an empty text. Checks that a
        // code is absent must therefore use count, and must not follow a [] lookup of the same
        // code.
        std::map<std::string, std::string> lines = returnLines(doc);
        QCOMPARE(lines["1041"], std::string("3000"));
        QCOMPARE(lines["1042"], std::string("2001"));
        QCOMPARE(lines["1220"], std::string("1001"));
        QCOMPARE(lines["8160"], std::string("250"));
        QCOMPARE(lines["9211"], std::string("100"));
        QCOMPARE(lines["9005"], std::string("1"));
        QCOMPARE(lines["10300"], std::string("1000"));
        // What the return takes from them.
        QCOMPARE(lines["01"], std::string("1001"));
        QCOMPARE(lines["21"], std::string("250"));
        QCOMPARE(lines["471"], std::string("100"));
        QCOMPARE(lines["80"], std::string("20.00"));

        // Schedule 2 files its reserves; its line 2363 reaches Schedule 1's line 1170.
        auto *sch2 = static_cast<TaxData_Sch2 *>(doc.AddForm(FORM_SCH2));
        sch2->fld_2351.m_value = 1000.0;
        sch2->fld_2352.m_value = 400.0;
        doc.CalculateAll();
        lines = returnLines(doc);
        QCOMPARE(lines["2351"], std::string("1000"));
        QCOMPARE(lines["2352"], std::string("400"));
        QCOMPARE(lines["2363"], std::string("600"));
        QCOMPARE(lines["1170"], std::string("600"));
        QCOMPARE(lines["1220"], std::string("1301"));
        // A reserve line that was not filled in is left out of the request altogether, not filed
        // as 0.
        QCOMPARE(lines.count("2321"), size_t(0));
    }

    // Schedule 7 files its column C total; the summary's line codes never reach the filing.
    void pensionLineFiledAndSummaryNot()
    {
        // Takes the filed lines once, changes only the summary, and takes them again. Comparing
        // the whole maps catches an added line as well as a changed amount, whatever its code.
        IndividualTaxData doc;
        newReturn(doc);
        auto *sch7 = static_cast<TaxData_Sch7 *>(doc.AddForm(FORM_SCH7));
        sch7->fld_colB_2a.m_value = 1000.0;
        sch7->fld_colC_2a.m_value = 1000.0;
        doc.CalculateAll();
        const std::map<std::string, std::string> before = returnLines(doc);
        // The map is const, so at is used here; it throws if the line is missing, where [] would
        // not compile.
        QCOMPARE(before.at("7931"), std::string("1000.00"));

        auto *summary = static_cast<TaxData_T1KSNew *>(doc.GetFormByID(FORM_SUMMARY));
        QVERIFY(summary);
        // There is no CalculateAll after this loop on purpose: a recalculation could overwrite the
        // planted 4321 and the check would then prove nothing. The request is built from the
        // fields as they stand.
        for (CFloatField *line : {&summary->fld_400, &summary->fld_700, &summary->fld_712, &summary->fld_432,
                                  &summary->fld_Refund, &summary->fld_Balance, &summary->fld_AT1Refund,
                                  &summary->fld_AT1Balance})
            line->m_value = 4321.0;
        QVERIFY(returnLines(doc) == before);
    }

    void foreignTaxCreditsFileByCountry()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.GetT3Ret()->fld_other_1.m_value = 50000.0;
        auto addCountry = [&doc](double taxPaid, double income, double businessIncome) {
            auto *credit = static_cast<TaxData_ForeignTaxCredit *>(doc.AddForm(FORM_FFT));
            // With this set to 1, the three amounts entered below come through CalculateAll
            // unchanged, as the filed lines show.
            credit->fld_ws_overwrite.m_value = 1;
            credit->fld_22091.m_value = taxPaid;
            credit->fld_22092.m_value = income;
            credit->fld_22094.m_value = businessIncome;
        };
        addCountry(150.255, 1000.0, 999.5);
        doc.CalculateAll();
        std::map<std::string, std::string> lines = returnLines(doc);
        QCOMPARE(lines["5277"], std::string("150.26"));
        QCOMPARE(lines["5273"], std::string("1000"));
        QCOMPARE(lines["5280"], std::string("1000"));
        QCOMPARE(lines.count("5276"), size_t(0));
        // The totals: two decimals, and whole dollars with the fraction dropped.
        QCOMPARE(lines["22091"], std::string("150.26"));
        QCOMPARE(lines["22092"], std::string("1000"));
        QCOMPARE(lines["22094"], std::string("999"));
        QCOMPARE(lines["11180"], std::string("150.26"));

        // A second country takes the next keys; the business lines are the last country's.
        addCountry(10.0, 20.4, 30.0);
        doc.CalculateAll();
        lines = returnLines(doc);
        QCOMPARE(lines["5277"], std::string("150.26"));
        QCOMPARE(lines["5278"], std::string("10.00"));
        QCOMPARE(lines["5274"], std::string("20"));
        QCOMPARE(lines["5280"], std::string("30"));
        QCOMPARE(lines["22091"], std::string("160.26"));
        QCOMPARE(lines["22092"], std::string("1020"));
        QCOMPARE(lines["22094"], std::string("1029"));
    }

    void federalTaxFormsFileTheirLines()
    {
        IndividualTaxData doc;
        newReturn(doc);
        TaxData_T3Ret *t3 = doc.GetT3Ret();
        t3->fld_other_1.m_value = 10000.0;
        t3->fld_ws_othertype.m_value = 1;
        t3->fld_trust_code.m_value = "338";
        // A new return already has its Schedule 11, so it is fetched, while Schedule 11A and the
        // SIFT charts have to be added. The fetched pointer is used unchecked, so this slot relies
        // on that form being there.
        static_cast<TaxData_Sch11 *>(doc.GetFormByID(FORM_SCH11))->fld_11191.m_value = 1000.0;
        static_cast<TaxData_Sch11A *>(doc.AddForm(FORM_SCH11A))->fld_11126.m_value = 150.5;
        auto *charts = static_cast<TaxData_CHRTS_SIFT *>(doc.AddForm(FORM_SIFT));
        charts->fld_473.m_value = 1000.0;
        charts->fld_rate1.m_value = 50.0;
        doc.CalculateAll();
        std::map<std::string, std::string> lines = returnLines(doc);
        // Schedule 11 in cents, line 11191 in whole dollars; the SIFT tax is line 10.
        QCOMPARE(lines["11080"], std::string("3300.00"));
        QCOMPARE(lines["11190"], std::string("558.33"));
        QCOMPARE(lines["11191"], std::string("1000"));
        // The entered 150.5 is filed in whole dollars, rounded up at the half.
        QCOMPARE(lines["11126"], std::string("151"));
        QCOMPARE(lines["57"], std::string("2000"));
        QCOMPARE(lines["473"], std::string("1000"));
        QCOMPARE(lines["81"], std::string("2741.67"));
    }

    // Form T1055 files its submission right after the return's lines, before the statements';
    // its lines stay out of the return's own lines.
    void deemedDispositionsFileTheirSubmission()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.CalculateAll();
        // Built before the form is added, to show that the key is absent altogether without the
        // form, not present with an empty value.
        ojson without = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, without, credentials("")), 0);
        QVERIFY(!without.contains("t1055Submission"));

        auto *t1055 = static_cast<TaxData_T1055 *>(doc.AddForm(FORM_T1055));
        QVERIFY(t1055);
        t1055->fld_bizSharesDisp_1.m_value = 3000.0;
        // The business statement is here only for the order check at the end: without it there
        // would be no "t2125Submissions" key to follow this form's submission.
        doc.AddForm(FORM_T2125);
        doc.CalculateAll();
        ojson root = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, root, credentials("")), 0);
        auto const &submission = root["t1055Submission"];
        QCOMPARE(submission["propertyTransferredIndicator"].get<bool>(), false);
        std::map<std::string, std::string> own;
        for (auto const &line : submission["returnLines"])
            own[line["fieldCode"].get<std::string>()] = line["fieldValue"].get<std::string>();
        QCOMPARE(own["55012"], std::string("3000"));
        // Half of the 3000 entered above, so the form's own calculation has run before its lines
        // are filed.
        QCOMPARE(own["55420"], std::string("1500"));
        for (auto const &line : root["returnLines"]) {
            const std::string code = line["fieldCode"].get<std::string>();
            // Rejects only codes of five or more characters that begin with 55, the pattern of
            // this form's lines. A shorter code such as "5527" would be allowed.
            QVERIFY2(code.size() < 5 || code.compare(0, 2, "55") != 0, code.c_str());
        }
        // Iteration follows insertion order, so the entry after "returnLines" is the one written
        // next. The loop has no end check; it relies on the key being there, which the loop over
        // root["returnLines"] above ensures.
        auto key = root.begin();
        while (key.key() != "returnLines")
            ++key;
        QCOMPARE((++key).key(), std::string("t1055Submission"));
        QCOMPARE((++key).key(), std::string("t2125Submissions"));
    }

    // Each business statement files a submission of its own, in the order of the form list; its
    // lines stay out of the return's own lines, which carry the return's business income.
    void businessStatementsFileTheirSubmissions()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.CalculateAll();
        ojson without = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, without, credentials("")), 0);
        QVERIFY(!without.contains("t2125Submissions"));

        for (char const *name : {"Alder Bakery", "Birch Repairs"}) {
            auto *statement = static_cast<TaxData_T2125_New *>(doc.AddForm(FORM_T2125));
            statement->fld_businessname.m_value = name;
            statement->fld_IsBusiOrProf.m_value = TaxData_T2125_New::kBusinessIncome;
            statement->fld_ws_busi_sales.fld_ws_a.m_value = 1500;
        }
        doc.CalculateAll();
        ojson root = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, root, credentials("")), 0);
        auto const &submissions = root["t2125Submissions"];
        QVERIFY(submissions.is_array());
        QCOMPARE(submissions.size(), std::size_t(2));
        QCOMPARE(submissions[0]["businessName"].get<std::string>(), std::string("Alder Bakery"));
        QCOMPARE(submissions[1]["businessName"].get<std::string>(), std::string("Birch Repairs"));
        QCOMPARE(submissions[1]["returnLines"][0]["fieldCode"].get<std::string>(), std::string("8000"));
        QCOMPARE(submissions[1]["returnLines"][0]["fieldValue"].get<std::string>(), std::string("1500"));

        std::map<std::string, std::string> lines;
        for (auto const &line : root["returnLines"])
            lines[line["fieldCode"].get<std::string>()] = line["fieldValue"].get<std::string>();
        // These codes belong to the statements. Had they leaked into the return's own lines, the
        // same income would be filed in two places.
        QVERIFY(!lines.count("8000"));
        QVERIFY(!lines.count("8299"));
        QCOMPARE(lines["96"], std::string("3000"));
        QCOMPARE(lines["06"], std::string("3000"));
        // The submissions follow the return's lines.
        auto key = root.begin();
        while (key.key() != "returnLines")
            ++key;
        QCOMPARE((++key).key(), std::string("t2125Submissions"));
    }

    // Each farming statement files a submission of its own, in the order of the form list, right
    // after the business statements'.
    void farmingStatementsFileTheirSubmissions()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.CalculateAll();
        ojson without = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, without, credentials("")), 0);
        QVERIFY(!without.contains("t2042Submissions"));

        // Gives the request a "t2125Submissions" entry, which the order check below looks for; the
        // farm statements alone would not create it.
        static_cast<TaxData_T2125_New *>(doc.AddForm(FORM_T2125))->fld_businessname.m_value = "Alder Bakery";
        for (char const *name : {"Maple Acres", "Cedar Ranch"}) {
            auto *farm = static_cast<TaxData_T2042New *>(doc.AddForm(FORM_T2042));
            farm->fld_farmname.m_value = name;
            farm->fld_inc_1.m_value = 1200;
        }
        doc.CalculateAll();
        ojson root = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, root, credentials("")), 0);
        auto const &submissions = root["t2042Submissions"];
        QVERIFY(submissions.is_array());
        QCOMPARE(submissions.size(), std::size_t(2));
        QCOMPARE(submissions[0]["farmName"].get<std::string>(), std::string("Maple Acres"));
        QCOMPARE(submissions[1]["farmName"].get<std::string>(), std::string("Cedar Ranch"));
        QCOMPARE(submissions[1]["returnLines"][0]["fieldCode"].get<std::string>(), std::string("9371"));
        // Walks to the business submissions and steps once, so any other submission placed between
        // the two kinds fails the check.
        auto key = root.begin();
        while (key.key() != "t2125Submissions")
            ++key;
        QCOMPARE((++key).key(), std::string("t2042Submissions"));
    }

    // Each rental statement files a submission of its own, in the order of the form list, after
    // the business statements'.
    void rentalStatementsFileTheirSubmissions()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.CalculateAll();
        ojson without = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, without, credentials("")), 0);
        QVERIFY(!without.contains("t776Submissions"));

        doc.AddForm(FORM_T2125);
        // The rents differ because these submissions are told apart by amount, not by name: 1200
        // must come out first and 3400 second, in the order the forms were added.
        for (double rents : {1200.0, 3400.0}) {
            auto *statement = static_cast<TaxData_T776New *>(doc.AddForm(FORM_T776));
            statement->fld_property_income_1.m_value = rents;
        }
        doc.CalculateAll();
        ojson root = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, root, credentials("")), 0);
        auto const &submissions = root["t776Submissions"];
        QVERIFY(submissions.is_array());
        QCOMPARE(submissions.size(), std::size_t(2));
        for (std::size_t i = 0; i < 2; ++i) {
            QCOMPARE(submissions[i]["returnLines"][0]["fieldCode"].get<std::string>(), std::string("8141"));
            QCOMPARE(submissions[i]["returnLines"][0]["fieldValue"].get<std::string>(),
                     std::string(i == 0 ? "1200" : "3400"));
        }
        std::map<std::string, std::string> lines;
        for (auto const &line : root["returnLines"])
            lines[line["fieldCode"].get<std::string>()] = line["fieldValue"].get<std::string>();
        // The statements' income code must appear only inside their submissions, not among the
        // return's own lines.
        QVERIFY(!lines.count("8141"));
        auto key = root.begin();
        while (key.key() != "t2125Submissions")
            ++key;
        QCOMPARE((++key).key(), std::string("t776Submissions"));
    }

    // Each fishing statement files a submission of its own, in the order of the form list, before
    // the rental statements'.
    void fishingStatementsFileTheirSubmissions()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.CalculateAll();
        ojson without = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, without, credentials("")), 0);
        QVERIFY(!without.contains("t2121Submissions"));

        for (char const *boat : {"Northern Light", "Sea Breeze"}) {
            auto *statement = static_cast<TaxData_T2121New *>(doc.AddForm(FORM_T2121));
            statement->fld_boatname.m_value = boat;
        }
        // Added so that a rental submission exists to come after the fishing ones. No business
        // statement is needed, since the check starts from "t2121Submissions".
        doc.AddForm(FORM_T776);
        doc.CalculateAll();
        ojson root = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, root, credentials("")), 0);
        auto const &submissions = root["t2121Submissions"];
        QVERIFY(submissions.is_array());
        QCOMPARE(submissions.size(), std::size_t(2));
        QCOMPARE(submissions[0]["boatName"].get<std::string>(), std::string("Northern Light"));
        QCOMPARE(submissions[1]["boatName"].get<std::string>(), std::string("Sea Breeze"));
        auto key = root.begin();
        while (key.key() != "t2121Submissions")
            ++key;
        QCOMPARE((++key).key(), std::string("t776Submissions"));
    }

    void beneficialOwnershipIsTheLastSubmission()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.CalculateAll();
        ojson without = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, without, credentials("")), 0);
        QVERIFY(!without.contains("benoSubmission"));

        auto *main = static_cast<TaxData_Sch15 *>(doc.AddForm(FORM_SCH15));
        // In these two fields 1 stands for no: the expected text below has both
        // "firstTrustDeclaration" and "trustChanged" false. Setting the first to 0, further down,
        // turns the report into a first one.
        main->fld_bFirstYear.m_value = 1;
        main->fld_partATrustChanged.m_value = 1;
        main->fld_entityName.m_value = "Main entity";
        main->fld_partBEntityClass.m_value = 1;
        // Puts another submission into the request, so that being last is a real test for the
        // ownership submission.
        static_cast<TaxData_T2125_New *>(doc.AddForm(FORM_T2125))->fld_businessname.m_value = "Alder Bakery";
        doc.CalculateAll();
        // Gives the last key and its compact JSON as one text, so position and content are checked
        // together. A refused request returns before root.end() is stepped back and gives an empty
        // text, which cannot match.
        auto submission = [&doc]() {
            ojson root = ojson::object();
            if (doc.BuildT3EfileJson(1, root, credentials("")) != 0)
                return std::string();
            auto last = root.end();
            --last;
            return last.key() + "=" + last.value().dump();
        };
        // The main schedule has an entity name and class, yet no entity is expected here: the
        // report is not a first one and no Part B form has been added.
        QCOMPARE(QString::fromStdString(submission()),
                 QString(R"(benoSubmission={"finalTransmissionIndicator":true,"firstTrustDeclaration":false,)"
                         R"("trustChanged":false})"));

        // The Part B instances in the order of the form list; a first report puts the main
        // schedule's entity first.
        for (char const *name : {"Second entity", "Third entity"}) {
            auto *partB = static_cast<TaxData_Sch15 *>(doc.AddForm(FORM_SCH15_PARTB));
            partB->fld_partBEntityClass.m_value = 2;
            partB->fld_entityName.m_value = name;
        }
        // If the submission or its entity list were missing, [] would add a null, and looping over
        // a null runs no rounds. The result is then an empty list, which fails the comparison
        // without an exception.
        auto entityNames = [&doc]() {
            ojson root = ojson::object();
            doc.BuildT3EfileJson(1, root, credentials(""));
            QStringList names;
            for (auto const &entity : root["benoSubmission"]["benoReportableEntities"])
                names << QString::fromStdString(entity["notNaturalPersonEntityName"].get<std::string>());
            return names;
        };
        doc.CalculateAll();
        QCOMPARE(entityNames(), (QStringList{"Second entity", "Third entity"}));
        // Only this answer changes between the two comparisons, so the extra first entry, "Main
        // entity", comes from it alone.
        main->fld_bFirstYear.m_value = 0;
        doc.CalculateAll();
        QCOMPARE(entityNames(), (QStringList{"Main entity", "Second entity", "Third entity"}));
    }

    void minimumTaxFormsFileTheirLines()
    {
        IndividualTaxData doc;
        newReturn(doc);
        TaxData_T3Ret *t3 = doc.GetT3Ret();
        t3->fld_i903_904.m_value = -1;
        t3->fld_other_1.m_value = 100000.0;
        // Schedule 12, like Schedule 11, is already in a new return and is fetched, whereas Form
        // T2000 must be added.
        auto *sch12 = static_cast<TaxData_Sch12 *>(doc.GetFormByID(FORM_SCH12));
        sch12->fld_12680.m_value = 5000.0;
        sch12->fld_12760.m_value = 0.5;
        static_cast<TaxData_T2000 *>(doc.AddForm(FORM_T2000))->fld_B_1.m_value = 1000.0;
        doc.CalculateAll();
        std::map<std::string, std::string> lines = returnLines(doc);
        // Not subject to minimum tax: the carryover lines in cents, line 41 in whole dollars, no
        // line 71; the claimed carryover lowers Schedule 11's tax.
        QCOMPARE(lines["12680"], std::string("5000.00"));
        QCOMPARE(lines["12760"], std::string("0.50"));
        QCOMPARE(lines["12690"], std::string("-0.50"));
        QCOMPARE(lines["12270"], std::string("100000"));
        // Tested with count because a lookup with [] would give an empty text for a missing line
        // and could not tell it from a line filed empty.
        QCOMPARE(lines.count("12550"), size_t(0));
        QCOMPARE(lines["11130"], std::string("5000.00"));
        QCOMPARE(lines["2411"], std::string("10"));
    }

    // Without Form T183 the request is refused with 99, and the refusal comes before any return
    // lines are written. A caller must check the result, since the object it passed in is not a
    // complete request.
    void headerNeedsFormT183()
    {
        IndividualTaxData doc;
        newReturn(doc);
        doc.RemoveForm(doc.GetT183());
        ojson root = ojson::object();
        QCOMPARE(doc.BuildT3EfileJson(1, root, credentials("")), 99);
        QVERIFY(!root.contains("returnLines"));
    }
};

// Runs the private slots in the order they are declared. The include below must stay, because a
// class with Q_OBJECT defined in a .cpp file needs its generated code compiled into that same
// file.
QTEST_MAIN(TestEfileJson)
#include "tst_efilejson.moc"
