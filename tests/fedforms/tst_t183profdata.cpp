// Form T183 Trust: its stored fields, and its part of the filing header: the DCN and the
// tax-preparer block.
#include "t183/TaxData_T183Trust.h"

#include "../support/TestFiles.h"

#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

// The header tests compare the whole JSON text, so the order of the keys counts as much as their
// values. That is why ordered_json is used: the default nlohmann object sorts its keys.
class TestT183ProfData : public QObject
{
    Q_OBJECT

private slots:
    // The field list is the order of the stored form body: it must never change by accident.
    void fieldsInStoredOrder()
    {
        const QStringList expected = fixtureLines(TAVREL_TEST_DATA_DIR "/t183trust_fields.txt");
        // Checking the fixture's size first tells a damaged fixture from a wrong field list.
        QCOMPARE(expected.size(), 46);
        TaxData_T183Trust t183;
        QStringList names;
        for (CField const *field : t183.m_vecFields)
            names << QString::fromStdString(field->m_name);
        QCOMPARE(names, expected);
    }

    void dcn_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("dcn");
        QTest::newRow("six") << "XYZ789" << "25XYZ789";
        QTest::newRow("empty") << "" << "25";
        // getDCN puts "25" before the control number exactly as stored, so the leading blank
        // stays. Trimming is left to Validate(), which changes the stored number.
        QTest::newRow("short, untrimmed") << " AB" << "25 AB";
    }

    void dcn()
    {
        QFETCH(QString, control);
        QFETCH(QString, dcn);
        TaxData_T183Trust t183;
        t183.fld_controlnum.m_value = CString(control);
        CString text;
        t183.getDCN(text);
        QCOMPARE(text.m_str, dcn);
    }

    void newFormWritesTheAlwaysKeysOnly()
    {
        TaxData_T183Trust t183;
        ojson prof = ojson::object();
        // Unanswered contact methods are still written, with the same code as answer 1, while the
        // expiry date, the representative id and the signature's date and time are left out.
        t183.toJsonProfData(0, prof);
        QCOMPARE(QString::fromStdString(prof.dump()),
                 QStringLiteral(R"({"taxPreparerReturnControlNumber":"25","taxPreparerAuthorizationIndicator":false,)"
                                R"("taxPreparerPreAssessmentReviewContactCode":"CONTACT_WITH_CLIENT",)"
                                R"("taxPreparerPostAssessmentReviewContactCode":"CONTACT_WITH_CLIENT",)"
                                R"("t183ElectronicSignature":{"t183ElectronicSignatureIndicator":false}})"));
    }

    void filledFormAfterTheSettingsKeys()
    {
        TaxData_T183Trust t183;
        t183.fld_controlnum.m_value = CString("AB12C3");
        t183.fld_represent.m_value = 1;
        t183.fld_expirydate.m_value = QDate(2026, 5, 1);
        // Different answers before and after the assessment would show the two codes being
        // swapped: 0 gives CONTACT_EFILER_BY_MAIL and 1 gives CONTACT_WITH_CLIENT.
        t183.fld_contactmethod.m_value = 0;
        t183.fld_contactmethod_post.m_value = 1;
        t183.fld_RepID.m_value = CString("RP12345");
        t183.fld_ws_bESigned.m_value = 1;
        // One-digit minutes and seconds show that the time is padded, as 14:05:09.
        t183.fld_ws_ESignedDate.m_value = QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9));

        // The settings' representative id comes first and keeps its place.
        ojson prof = {{"transmitterEFilerNumber", "T1234"}, {"representativeId", "SETTING"}};
        // Assigning to an existing key of an ordered_json changes its value in place, so "SETTING"
        // becomes "RP12345" in second position and the new keys follow behind.
        t183.toJsonProfData(0, prof);
        QCOMPARE(QString::fromStdString(prof.dump()),
                 QStringLiteral(R"({"transmitterEFilerNumber":"T1234","representativeId":"RP12345",)"
                                R"("taxPreparerReturnControlNumber":"25AB12C3","taxPreparerAuthorizationIndicator":true,)"
                                R"("taxPreparerAuthorizationExpiryDate":"2026-05-01",)"
                                R"("taxPreparerPreAssessmentReviewContactCode":"CONTACT_EFILER_BY_MAIL",)"
                                R"("taxPreparerPostAssessmentReviewContactCode":"CONTACT_WITH_CLIENT",)"
                                R"("t183ElectronicSignature":{"t183ElectronicSignatureIndicator":true,)"
                                R"("t183ElectronicSignatureDate":"2026-03-01","t183ElectronicSignatureTime":"14:05:09"}})"));
    }

    void blankRepresentativeIdIsLeftOut()
    {
        TaxData_T183Trust t183;
        // Blanks alone count as no id; a plain test for an empty text would let them into the
        // header.
        t183.fld_RepID.m_value = CString("   ");
        ojson prof = ojson::object();
        t183.toJsonProfData(0, prof);
        QVERIFY(!prof.contains("representativeId"));
    }
};

// No test here needs a window, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(TestT183ProfData)
#include "tst_t183profdata.moc"
