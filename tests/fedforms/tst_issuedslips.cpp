// The T3 slips the trust issues and their filing information: fields, calculation, checks, the
// fill from Schedule 9, the slip batch's record and transmitter block, roll-forward and pages.
#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "sch9/TaxData_Sch9.h"

#include "CT2ComboBox.h"
#include "StyledWidgets.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

// These stand at global scope because the macro specialises a Qt template, and they come before
// the qRegisterMetaType calls in initTestCase.
Q_DECLARE_METATYPE(CField *)
Q_DECLARE_METATYPE(CTaxData_Form *)

namespace {

constexpr size_t kSlipBaseFields = 9;

// Runs Validate and returns its messages in order, so a caller checks wording, order and number in
// one comparison.
QStringList messagesOf(CTaxData_Form &slip)
{
    std::list<CString> messages;
    const int count = slip.Validate(0, messages);
    QStringList texts;
    for (CString const &message : messages)
        texts << message.m_str;
    // Validate also returns a count. If it gave 3 for a list of two messages, the text "count 3"
    // would be added and the caller's comparison would fail.
    if (count != texts.size())
        texts << QStringLiteral("count %1").arg(count);
    return texts;
}

// Sets "field=value" entries of a slip: an amount, a choice or a text by the field's kind.
void setEntries(CTaxData_Form &slip, QStringList const &entries)
{
    // The part before the first = names the field and all that follows is the value, so a value
    // may contain = itself. It is not trimmed, which lets rows pass in blank texts.
    for (QString const &entry : entries) {
        CField *field = formField(slip, entry.section('=', 0, 0).toStdString());
        // The field is dereferenced below, so an unknown name has to stop here. QVERIFY2 records
        // the failure and leaves this helper, and the entries after it stay unset.
        QVERIFY2(field, qPrintable(entry));
        const QString value = entry.section('=', 1);
        // static_cast checks nothing, so each case must name the class that belongs to the field
        // type. Text that is not a number is stored as 0.
        switch (field->getFieldType()) {
        case FIELD_TYPE_INT:
            static_cast<CIntField *>(field)->m_value = value.toInt();
            break;
        case FIELD_TYPE_BOOL:
            static_cast<CBoolField *>(field)->m_value = value.toInt();
            break;
        case FIELD_TYPE_FLOAT:
            static_cast<CFloatField *>(field)->m_value = value.toDouble();
            break;
        default:
            static_cast<CStringField *>(field)->m_value = value;
        }
    }
}

// Needs the name of an existing amount field; neither a missing field nor one of another kind is
// caught here.
double amountOf(CTaxData_Form &form, QString const &name)
{
    return static_cast<CFloatField *>(formField(form, name.toStdString()))->m_value;
}

} // namespace

class TestIssuedSlips : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the tests, so both pointer types are registered before a page
    // is bound.
    void initTestCase()
    {
        qRegisterMetaType<CField *>();
        qRegisterMetaType<CTaxData_Form *>();
    }

    // Both kinds must carry their own slip ID and FROM_SLIP straight from the constructor.
    void fields()
    {
        TaxData_Slip_T3_Issuing slip;
        QCOMPARE(slip.getSlipID(), SLIP_ISSUING_T3);
        QCOMPARE(slip.m_from, FROM_SLIP);
        compareFieldsWithTable(slip, kSlipBaseFields, QStringLiteral("issued_t3_fields.txt"));
        TaxData_Slip_Issuing_FilingInfo info;
        QCOMPARE(info.getSlipID(), SLIP_ISSUING_FILINGINFO);
        QCOMPARE(info.m_from, FROM_SLIP);
        compareFieldsWithTable(info, kSlipBaseFields, QStringLiteral("issued_filinginfo_fields.txt"));
    }

    void bodiesRoundTrip()
    {
        checkBodyRoundTrip<TaxData_Slip_T3_Issuing>();
        checkBodyRoundTrip<TaxData_Slip_Issuing_FilingInfo>();
    }

    void displayNames()
    {
        TaxData_Slip_T3_Issuing slip;
        CString name;
        slip.GetDisplayName(name);
        QCOMPARE(name.m_str, QString("T3"));
        // Only an empty name falls back to "T3". Two blanks come back unchanged, although Validate
        // reports such a name as empty.
        slip.box_name.m_value = "  ";
        slip.GetDisplayName(name);
        QCOMPARE(name.m_str, QString("  "));
        TaxData_Slip_Issuing_FilingInfo info;
        info.GetDisplayName(name);
        QCOMPARE(name.m_str, QString("Filing-Info (Transmitter)"));
        info.box_name.m_value = "Maple Tax Services";
        info.GetDisplayName(name);
        QCOMPARE(name.m_str, QString("Maple Tax Services"));
    }

    void dividendBoxes_data()
    {
        QTest::addColumn<double>("box23");
        QTest::addColumn<double>("box49");
        QTest::addColumn<QVector<double>>("derived");  // boxes 32, 39, 50, 51
        QTest::newRow("none") << 0.0 << 0.0 << QVector<double>{0, 0, 0, 0};
        // Box 23 drives boxes 32 and 39 alone: 100 is grossed up to 115, and the credit of 10.38
        // is taken on the 115.
        QTest::newRow("other than eligible") << 100.0 << 0.0 << QVector<double>{115.0, 10.38, 0, 0};
        // Box 49 drives boxes 50 and 51 in the same two steps at its own rates: 138, then 20.73 on
        // the 138.
        QTest::newRow("eligible") << 0.0 << 100.0 << QVector<double>{0, 0, 138.0, 20.73};
        // Each step takes the cents of the one before: 0.01 grossed up is 0.01, its credit 0.
        QTest::newRow("a cent") << 0.01 << 0.01 << QVector<double>{0.01, 0, 0.01, 0};
    }
    void dividendBoxes()
    {
        QFETCH(double, box23);
        QFETCH(double, box49);
        QFETCH(QVector<double>, derived);
        TaxData_Slip_T3_Issuing slip;
        slip.box_23.m_value = box23;
        slip.box_49.m_value = box49;
        // A stale amount, to show that Calculate02 writes box 32 in every case, also when box 23
        // is 0.
        slip.box_32.m_value = 999.0;
        QCOMPARE(slip.Calculate02(), 0);
        QCOMPARE((QVector<double>{slip.box_32.m_value, slip.box_39.m_value, slip.box_50.m_value, slip.box_51.m_value}),
                 derived);
        // The mark is expected even where the amount is 0, as in the first row.
        QVERIFY(slip.box_32.m_setByRecalc && slip.box_51.m_setByRecalc);
    }

    void slipChecks_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected");
        const QString business = "Recipient business/org. name in [Slip] is empty or invalid.";
        const QString id = "Recipient SIN/BN in [Slip] is empty or invalid.";
        const QString address = "Recipient address in [Slip] is empty or invalid.";
        const QString city = "Recipient city in [Slip] is empty or invalid.";
        // With the type unanswered, the name is checked as a business name. Messages come in a
        // fixed order: type, name, ID, address, city.
        QTest::newRow("new slip") << QStringList{}
                                  << QStringList{"Please answer Recipient type", business, id, address, city};
        // Type 0 needs both a first name, held in box_name, and a last name. Texts made only of
        // blanks count as empty.
        QTest::newRow("person with blank texts")
            << QStringList{"box_EntityType=0", "box_name= ", "box_lastname=  ", "box_id= "}
            << QStringList{"Recipient first name in [Slip] is empty or invalid.",
                           "Recipient last name in [Slip] is empty or invalid.", id, address, city};
        // Province, country and postal code are unset in this row, and Validate does not ask for
        // them.
        QTest::newRow("person without last name")
            << QStringList{"box_EntityType=0", "box_name=Anna", "box_id=046454286", "box_addr=1 Main", "box_city=Ottawa"}
            << QStringList{"Recipient last name in [Slip] is empty or invalid."};
        // Type 2 counts as answered but not as a person: a business name is required, and the last
        // name given does not stand in for it.
        QTest::newRow("type from elsewhere")
            << QStringList{"box_EntityType=2", "box_lastname=Lee"} << QStringList{business, id, address, city};
        QTest::newRow("complete corporation")
            << QStringList{"box_EntityType=1", "box_name=Harbour Inc.", "box_id=123456789RC0001", "box_addr=1 Main",
                           "box_city=Halifax"}
            << QStringList{};
    }
    void slipChecks()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        TaxData_Slip_T3_Issuing slip;
        setEntries(slip, entries);
        QCOMPARE(messagesOf(slip), expected);
    }

    void fillFromSchedule9_data()
    {
        QTest::addColumn<bool>("usePercentage");
        QTest::addColumn<double>("percentage");
        QTest::addColumn<QStringList>("expected");  // "box=amount"; every box typed 7 before
        QTest::addColumn<double>("percentageAfter");
        QTest::newRow("option off") << false << 50.0 << QStringList{"box_21=7", "box_23=7"} << 50.0;
        QTest::newRow("no percentage") << true << 0.0 << QStringList{"box_21=7", "box_51=7"} << 0.0;
        // The lower limit lies above 0.005: nothing is filled at this share, while 0.009 two rows
        // on does fill the boxes.
        QTest::newRow("half a hundredth") << true << 0.005 << QStringList{"box_21=7", "box_23=7"} << 0.005;
        QTest::newRow("negative") << true << -1.0 << QStringList{"box_21=7", "box_23=7"} << -1.0;
        // The share is a percentage and results are rounded to cents: 100000 * 0.00009 = 9,
        // 2000.02 * 0.00009 gives 0.18, and 40 * 0.00009 = 0.0036 becomes 0, which still replaces
        // the 7.
        QTest::newRow("smallest share") << true << 0.009 << QStringList{"box_23=9", "box_21=0.18", "box_22=0"} << 0.009;
        // 150 is cut to 100, and the cut value is stored back in box_Pcnt. A box sums the columns
        // of its row, as 15 + 25 = 40 for box 22. Boxes 21, 30 and 37 double that sum: 1000.01 to
        // 2000.02, 300 to 600 and 70 to 140. Box 32 is 100 + 38 from the schedule and not box 23
        // grossed up.
        QTest::newRow("above 100")
            << true << 150.0
            << QStringList{"box_21=2000.02", "box_30=600", "box_37=140", "box_22=40", "box_23=100000", "box_32=138",
                           "box_39=13.9", "box_24=30", "box_25=45", "box_26=60", "box_31=70", "box_33=75", "box_34=90",
                           "box_35=105", "box_38=110", "box_42=165", "box_49=125", "box_50=130", "box_51=135"}
            << 100.0;
        QTest::newRow("half") << true << 50.0 << QStringList{"box_21=1000.01", "box_23=50000", "box_42=82.5"} << 50.0;
    }
    void fillFromSchedule9()
    {
        QFETCH(bool, usePercentage);
        QFETCH(double, percentage);
        QFETCH(QStringList, expected);
        QFETCH(double, percentageAfter);
        TaxData_Sch9 sch9;
        // Every column of every row the fill reads, so that a column left out shows.
        setEntries(sch9, {"fld_9211=1000", "fld_9213=0.01", "fld_9301=100", "fld_9302=100", "fld_9303=100",
                          "fld_9361=30", "fld_9362=40", "fld_9221=15", "fld_9222=25", "fld_9231=99990",
                          "fld_9232=5", "fld_9233=5", "fld_9321=100", "fld_9323=38", "fld_9391=10",
                          "fld_9393=3.9", "fld_9241=10", "fld_9242=10", "fld_9243=10", "fld_9251=15",
                          "fld_9252=15", "fld_9253=15", "fld_9261=20", "fld_9262=20", "fld_9263=20",
                          "fld_9311=70", "fld_9331=25", "fld_9332=25", "fld_9333=25", "fld_9341=30",
                          "fld_9342=30", "fld_9343=30", "fld_9351=50", "fld_9352=55", "fld_9381=110",
                          "fld_9551=55", "fld_9552=55", "fld_9553=55", "fld_9491=25", "fld_9492=50",
                          "fld_9493=50", "fld_9501=100", "fld_9503=30", "fld_9511=100", "fld_9513=35"});
        TaxData_Slip_T3_Issuing slip;
        slip.box_bUsePcnt.m_value = usePercentage;
        slip.box_Pcnt.m_value = percentage;
        // A positive line code marks the amount boxes, which the cast relies on. The percentage is
        // not among them, so the value set above survives this loop.
        for (CField *field : slip.m_vecFields) {
            if (field->m_lineCode > 0)
                static_cast<CFloatField *>(field)->m_value = 7.0;
        }
        QCOMPARE(slip.autoFillByPcntFromSch9(&sch9), 0);
        // QString::number keeps six significant digits, which is enough for 2000.02 and 100000. A
        // longer expected amount would not match: 1234567 reads 1.23457e+06.
        for (QString const &entry : expected)
            QCOMPARE(entry.section('=', 0, 0) + "=" + QString::number(amountOf(slip, entry.section('=', 0, 0))), entry);
        QCOMPARE(slip.box_Pcnt.m_value, percentageAfter);
        // A null schedule gives -1 in each row, also with the option off, so this answer does not
        // depend on the option or the percentage.
        QCOMPARE(slip.autoFillByPcntFromSch9(nullptr), -1);
    }

    void record_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // ordered_json keeps keys in the order they were added, so the expected text fixes key
        // order as well as values. Missing amounts and a missing address are written as null, but
        // a missing ID gets no key.
        QTest::newRow("a person's names only")
            << QStringList{"box_EntityType=0", "box_name=Anna", "box_lastname=Lee"} << 1
            << R"({"tax_year":"2025","box16":"O","box18":"1","financial":null,"otherFields":[],"address":null,)"
               R"("indiv_beneficiary":{"last_name":"Lee","first_name":"Anna"}})";
        // 0.005 and 0.001 count as zero and are left out, while 0.009 is kept and prints as 0.01,
        // and -0.01 is kept too. Boxes 22 and 42 go to otherFields with their code instead of into
        // financial. With no recipient type the beneficiary is null.
        QTest::newRow("amounts at the edge of zero")
            << QStringList{"box_21=0.005", "box_23=-0.01", "box_26=0.009", "box_42=12.5", "box_22=3", "box_35=0.001"}
            << 3
            << R"({"tax_year":"2025","box16":"O","box18":"3","financial":{"box23":"-0.01","box26":"0.01"},)"
               R"("otherFields":[{"code":"22","amount":"3.00"},{"code":"42","amount":"12.50"}],"address":null,)"
               R"("indiv_beneficiary":null})";
        // Name and ID are trimmed, and the postal code is put in capitals without its blank. A
        // corporation's last name is ignored, its ID goes under bn, and neither the email nor the
        // percentage reaches the record.
        QTest::newRow("corporation")
            << QStringList{"box_EntityType=1", "box_name= Harbour Inc. ", "box_lastname=Ignored",
                           "box_id= 123456789RC0001 ", "box_addr=1 Harbour Rd", "box_city=Halifax",
                           "box_iProv=6", "box_iCountry=1", "box_PostalCode=b3h 1a1", "box_email=a@b.ca",
                           "box_bUsePcnt=1", "box_Pcnt=50", "box_49=100", "box_50=138", "box_51=20.73"}
            << 2
            << R"({"tax_year":"2025","box16":"O","box18":"2","financial":{"box49":"100.00","box50":"138.00",)"
               R"("box51":"20.73"},"otherFields":[],"address":{"street":"1 Harbour Rd","city":"Halifax",)"
               R"("state":"NS","country":"CAN","post_code":"B3H1A1"},"entprs_beneficiary":{"name":"Harbour Inc."},)"
               R"("bn":"123456789RC0001"})";
        // Validate asks type 2 for a business name, but the record lists it as an individual with
        // a first name alone and its ID under sin. A street is enough for an address: city and
        // country are then left out, while the province becomes N/A.
        QTest::newRow("entity from Schedule 15, no province")
            << QStringList{"box_EntityType=2", "box_name=Estate Trust", "box_id=T12345678", "box_addr=2 Elm"} << 1
            << R"({"tax_year":"2025","box16":"O","box18":"1","financial":null,"otherFields":[],)"
               R"("address":{"street":"2 Elm","state":"N/A"},"indiv_beneficiary":{"first_name":"Estate Trust"},)"
               R"("sin":"T12345678"})";
    }
    void record()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, index);
        QFETCH(QString, expected);
        TaxData_Slip_T3_Issuing slip;
        setEntries(slip, entries);
        ojson record;
        // fillSlipData does not validate, so incomplete slips return 0 as well. The index passed
        // in appears as box18.
        QCOMPARE(slip.fillSlipData(index, record), 0);
        QCOMPARE(QString::fromStdString(record.dump()), expected);
    }

    void filingInfoChecks_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected");
        // The account option is reported as unanswered although 0 is a valid choice, so a new
        // record must start at some other value.
        QTest::newRow("new record")
            << QStringList{}
            << QStringList{"Please answer language option of the transmitter", "Please answer the country of transmitter",
                           "Please answer the option of transmitter account number",
                           "Transmitter name in [Filing Info. Slip] is empty or invalid.",
                           "Transmitter phone in [Filing Info. Slip] is empty or invalid.",
                           "Transmitter email in [Filing Info. Slip] is empty or invalid."};
        // The transmitter name that Validate requires is box_ContactName; box_name is left empty
        // here without a message.
        const QStringList complete{"box_lang=1", "box_iCountry=1", "box_AcctNumOption=0", "box_ContactName=Jane",
                                   "box_ContactPhone=(613) 555-1234", "box_ContactEmail=jane@example.com"};
        QTest::newRow("complete") << complete << QStringList{};
        // setEntries works through the list in order, so an entry added after the complete set
        // replaces the earlier one, here option 0 by option 1.
        QTest::newRow("program account number blank")
            << complete + QStringList{"box_AcctNumOption=1", "box_AcctNum= "}
            << QStringList{"Please answer the full transmitter account number"};
        QTest::newRow("representative ID blank") << complete + QStringList{"box_AcctNumOption=2"}
                                                 << QStringList{"Please answer the representative ID"};
        QTest::newRow("eleven digits with the leading 1") << complete + QStringList{"box_ContactPhone=1-613-555-1234"}
                                                          << QStringList{};
        // Punctuation is ignored and the digits are counted: ten pass, eleven only with a leading
        // 1. These have 5, 11 starting with 2, 11 starting with 6, and 9.
        for (char const *phone : {"12345", "2-613-555-1234", "613-555-12345", "(613) 555-123"})
            QTest::newRow(phone) << complete + QStringList{QStringLiteral("box_ContactPhone=%1").arg(phone)}
                                 << QStringList{"Transmitter phone in [Filing Info. Slip] is empty or invalid."};
    }
    void filingInfoChecks()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        TaxData_Slip_Issuing_FilingInfo info;
        setEntries(info, entries);
        QCOMPARE(messagesOf(info), expected);
    }

    void transmitterBlock_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("trustNumber");
        QTest::addColumn<QString>("expected");
        // With no option chosen, type and number are left out and the trust number passed in goes
        // unused. The language falls back to E and the country to three blanks.
        QTest::newRow("new record") << QStringList{} << "T12345678"
                                    << R"({"lang_code":"E","transmitter":null,"transmitter_country":"   ",)"
                                       R"("contact":null})";
        // The é takes two bytes in UTF-8, and dump throws on bytes that are not valid UTF-8, so
        // this row covers the conversion of the trust number. The phone is split into area code
        // and local number.
        QTest::newRow("trust account, French")
            << QStringList{"box_AcctNumOption=0", "box_lang=1", "box_name= Maple Tax ", "box_iCountry=1",
                           "box_ContactName=Jane", "box_ContactPhone=(613) 555-1234", "box_ContactEmail=j@x.ca"}
            << QString::fromUtf8("T12345678é")
            << QString::fromUtf8(R"({"transmitter_type":"trust_acct","transmitter_number":"T12345678é",)"
                                 R"("lang_code":"F","transmitter":{"name_line1":"Maple Tax"},"transmitter_country":"CAN",)"
                                 R"("contact":{"name":"Jane","area_code":"613","phone_number":"555-1234","email":"j@x.ca"}})");
        // The trust option writes its number even when it is empty, whereas the representative
        // option in the last row leaves the key out.
        QTest::newRow("trust without a number") << QStringList{"box_AcctNumOption=0"} << ""
                                                << R"({"transmitter_type":"trust_acct","transmitter_number":"",)"
                                                   R"("lang_code":"E","transmitter":null,"transmitter_country":"   ",)"
                                                   R"("contact":null})";
        // The leading 1 is dropped before the phone is split. A contact with only a phone has no
        // name or email key.
        QTest::newRow("program account, long distance")
            << QStringList{"box_AcctNumOption=1", "box_AcctNum= 123456789RP0001 ", "box_lang=0", "box_iCountry=2",
                           "box_ContactPhone=1-613-555-1234"}
            << "T12345678"
            << R"({"transmitter_type":"program_acct","transmitter_number":"123456789RP0001","lang_code":"E",)"
               R"("transmitter":null,"transmitter_country":"USA","contact":{"area_code":"613","phone_number":"555-1234"}})";
        QTest::newRow("representative without an ID") << QStringList{"box_AcctNumOption=2"} << "T12345678"
                                                       << R"({"transmitter_type":"rep_id","lang_code":"E",)"
                                                          R"("transmitter":null,"transmitter_country":"   ",)"
                                                          R"("contact":null})";
    }
    void transmitterBlock()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, trustNumber);
        QFETCH(QString, expected);
        TaxData_Slip_Issuing_FilingInfo info;
        setEntries(info, entries);
        // The trust number is a plain member and not a field, so setEntries cannot set it. It must
        // be in place before the block is built.
        info.trustAcctNumber = trustNumber;
        ojson block;
        QCOMPARE(info.getTransmitterData(block), 0);
        // Written whole, so a text the library cannot take would throw here.
        QCOMPARE(QString::fromStdString(block.dump()), expected);
    }

    void rollForward_data()
    {
        QTest::addColumn<bool>("copyAll");
        QTest::newRow("boxes cleared") << false;
        QTest::newRow("all old data copied") << true;
    }
    void rollForward()
    {
        QFETCH(bool, copyAll);
        TaxData_Slip_T3_Issuing slip;
        fillEveryField(slip);
        slip.fld_confirmation.m_value = "WX-1";
        TaxData_Slip_T3_Issuing before;
        // The old values have to be saved before ChangeToNewYearData, which changes the slip in
        // place. The loop below relies on index i meaning the same field in both slips.
        static_cast<CTaxData_Form &>(before) = slip;
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = copyAll;
        slip.ChangeToNewYearData(param);
        for (size_t i = 0; i < slip.m_vecFields.size(); ++i) {
            CField *field = slip.m_vecFields[i];
            const bool box = field->m_lineCode > 0;
            const bool batch = field == &slip.fld_confirmation || field == &slip.fld_filedate;
            // The batch test comes first because confirmation and filing date are emptied even
            // when all old data is copied. Amount boxes go to 0.00 unless it is copied, and the
            // other fields keep their old value in both rows.
            const QString expected = batch                  ? QString()
                                     : box && !copyAll      ? QString("0.00")
                                                            : fieldValueText(before.m_vecFields[i]);
            // The name is added to both sides so that a failure message shows which field differs.
            QCOMPARE(QString::fromStdString(field->m_name) + "=" + fieldValueText(field),
                     QString::fromStdString(field->m_name) + "=" + expected);
        }
    }

    void slipPage()
    {
        BoundPages<TaxData_Slip_T3_Issuing> bound;
        QCOMPARE(bound.pages.size(), 1);
        BaseTaxPage &page = *bound.pages[0];
        QCOMPARE(page.getTitle(), QString("Page 1"));
        QCOMPARE(page.m_stringEditToField.size(), size_t(7));
        QCOMPARE(page.m_radioGroupToField.size(), size_t(1));
        QCOMPARE(page.m_comboBoxToField.size(), size_t(2));
        QCOMPARE(page.m_checkBoxToField.size(), size_t(1));
        // 19 amount boxes and the percentage.
        QCOMPARE(page.m_floatEditToField.size(), size_t(20));
        QCOMPARE(readOnlyAmounts(page), (QStringList{"box_32", "box_39", "box_50", "box_51"}));
        QCOMPARE(bound.widget<CT2ComboBox>(0, "box_iProv")->count(), 14);
        QCOMPARE(bound.widget<CT2ComboBox>(0, "box_iCountry")->count(), 40);
        QCOMPARE(bound.widget<QLineEdit>(0, "box_id")->maxLength(), 20);
        QCOMPARE(bound.widget<QLineEdit>(0, "box_PostalCode")->maxLength(), 10);
        for (DoubleLineEdit *edit : page.findChildren<DoubleLineEdit *>())
            QVERIFY2(edit->minimumWidth() >= 116 && edit->minimumHeight() >= 25, qPrintable(edit->objectName()));

        // The number that ends the button's name is the value stored in the field.
        bound.widget<QRadioButton>(0, "box_EntityType_1")->click();
        QCOMPARE(bound.form.box_EntityType.m_value, 1);
        bound.widget<QRadioButton>(0, "box_EntityType_0")->click();
        QCOMPARE(bound.form.box_EntityType.m_value, 0);
        typeInto(bound.widget(0, "box_Pcnt"), "12.34567");
        typeInto(bound.widget(0, "box_21"), "10");
        bound.refresh();
        // The percentage is shown with four decimals, an amount box with two.
        QCOMPARE(bound.widget(0, "box_Pcnt")->text(), QString("12.3457"));
        QCOMPARE(bound.widget(0, "box_21")->text(), QString("10.00"));

        // While the fill is on, the recalculation writes every box: all are read-only then.
        TaxData_Sch9 sch9;
        bound.form.box_bUsePcnt.m_value = 1;
        // Clearing the marks first means that those found afterwards come from the fill. It runs
        // only because the percentage typed above is over the lower limit, and the boxes are
        // marked although the empty schedule gives no amounts.
        bound.form.clearRecalcMarks();
        bound.form.autoFillByPcntFromSch9(&sch9);
        bound.refresh();
        QCOMPARE(readOnlyAmounts(page).size(), 19);
        QVERIFY(!bound.widget(0, "box_Pcnt")->isReadOnly());
    }

    void filingInfoPage()
    {
        BoundPages<TaxData_Slip_Issuing_FilingInfo> bound;
        QCOMPARE(bound.pages.size(), 1);
        BaseTaxPage &page = *bound.pages[0];
        QCOMPARE(page.m_stringEditToField.size(), size_t(6));
        QCOMPARE(page.m_radioGroupToField.size(), size_t(2));
        QCOMPARE(page.m_comboBoxToField.size(), size_t(1));
        QVERIFY(!page.findChild<QWidget *>("btnDELETE_THIS_SLIP"));
        QCOMPARE(bound.widget<CT2ComboBox>(0, "box_iCountry")->currentText(), QString("Select"));
        // No button may look chosen while the option is unanswered, because the button for 0
        // stands for a real answer.
        for (QButtonGroup *group : page.findChildren<QButtonGroup *>())
            QVERIFY(!group->checkedButton());
        bound.widget<QRadioButton>(0, "box_lang_1")->click();
        QCOMPARE(bound.form.box_lang.m_value, 1);
        bound.widget<QRadioButton>(0, "box_AcctNumOption_2")->click();
        QCOMPARE(bound.form.box_AcctNumOption.m_value, 2);
        QCOMPARE(bound.widget<QLineEdit>(0, "box_AcctNum")->maxLength(), 20);
        QCOMPARE(bound.widget<QLineEdit>(0, "box_RepID")->maxLength(), 10);
        QCOMPARE(bound.widget<QLineEdit>(0, "box_ContactPhone")->maxLength(), 20);
        // Choosing option 2 does not lock the account number, which can still be typed.
        QVERIFY(!bound.widget<QLineEdit>(0, "box_AcctNum")->isReadOnly() && bound.widget<QLineEdit>(0, "box_AcctNum")->isEnabled());
    }
};

// QTEST_MAIN creates the QApplication, without which the page tests could not build a widget.
QTEST_MAIN(TestIssuedSlips)
#include "tst_issuedslips.moc"
