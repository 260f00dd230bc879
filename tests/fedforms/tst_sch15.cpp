/*
 * Tests the schedule 15 form object without a stored return: its fields, validation, calculation,
 * JSON output, roll-forward to a new year and pages. The same class serves two form ids, the main
 * schedule and a part B schedule for a further entity, and many rows differ only in that id.
 * Answers are stored as indexes, with -1 for unanswered and, for the yes/no questions, 0 for yes
 * and 1 for no. Most tests fill a new form through fillPerson or setEntries, call one method and
 * compare the result with literal text or values.
 */
#include "sch15/TaxData_Sch15.h"

#include "../support/FormChecks.h"
#include "../support/PageChecks.h"

#include "CT2ComboBox.h"
#include "StyledWidgets.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

Q_DECLARE_METATYPE(CField *)
Q_DECLARE_METATYPE(CTaxData_Form *)

namespace {

constexpr size_t kTrustFields = 5;

// A complete entity: a natural person, beneficiary, added, with a valid SIN and a Canadian address.
void fillPerson(TaxData_Sch15 &form)
{
    // The indexes match the texts expected in the JSON tests: 0 is add, entity type 2 is
    // BENEFICIARY, class 0 is NATURAL_PERSON and number type 0 is SIN.
    form.fld_partBAddOrMod.m_value = 0;
    form.fld_partBEntityType.m_value = 2;
    form.fld_partBEntityClass.m_value = 0;
    form.fld_firstName.m_value = "Anna";
    form.fld_lastName.m_value = "Lee";
    form.fld_taxNumberTypes.m_value = 0;
    // This number passes the check-digit rule for a SIN: every second digit is doubled, and 8
    // doubled to 16 counts as 7, so 0+8+6+8+5+8+2+7+6 = 50, a multiple of 10.
    form.fld_taxNumber.m_value = "046454286";
    // 1 means the association has not ended. The value 0 would be written to the JSON as an ended
    // association and would change how the entity rolls forward.
    form.fld_associationEnd.m_value = 1;
}

// Sets "field=value" entries: an int answer, or a text.
void setEntries(TaxData_Sch15 &form, QStringList const &entries)
{
    for (QString const &entry : entries) {
        // The name is the part before the first equals sign. A misspelt name fails the test, but
        // QVERIFY2 returns from this helper only, so the calling test still goes on with the
        // entries set so far.
        CField *field = formField(form, entry.section('=', 0, 0).toStdString());
        QVERIFY2(field, qPrintable(entry));
        // Everything after the first equals sign is kept, spaces included, so rows can test how
        // blanks are handled.
        const QString value = entry.section('=', 1);
        // Anything that is not an int field is treated as a text field, so a date cannot be set
        // through an entry; tests assign fld_dob directly. A number that does not parse gives 0,
        // which is a real answer and not "unanswered".
        if (field->getFieldType() == FIELD_TYPE_INT)
            static_cast<CIntField *>(field)->m_value = value.toInt();
        else
            static_cast<CStringField *>(field)->m_value = value;
    }
}

std::string entityOf(TaxData_Sch15 const &form)
{
    // The value starts as JSON null, and stays so when nothing is written, which makes the result
    // the text "null". The ordered type keeps keys in the order they were added, so comparisons of
    // the text also fix the key order.
    ojson entity;
    form.WriteJsonFileEntity(0, entity);
    return entity.dump();
}

} // namespace

class TestSch15 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registration at run time lets the signal spy in the pages test record the pointer
        // arguments of signalCalc. Qt Test calls this slot once, before the others.
        qRegisterMetaType<CField *>();
        qRegisterMetaType<CTaxData_Form *>();
    }

    void fieldsFollowTheSchedule()
    {
        // Both ids are held to the same field table, so a field added for one of them has to exist
        // for the other too.
        for (ENUMTYPE_FORM id : {FORM_SCH15, FORM_SCH15_PARTB}) {
            TaxData_Sch15 form(id);
            QCOMPARE(form.getFormID(), id);
            compareFieldsWithTable(form, kTrustFields, QStringLiteral("sch15_fields.txt"));
        }
    }

    void bodyRoundTripKeepsEveryField() { checkBodyRoundTrip<TaxData_Sch15>(); }

    void partBNeeded_data()
    {
        // Form ids travel through the table as int, which needs no meta-type declaration, and are
        // turned back into the enum when the form is built.
        QTest::addColumn<int>("formId");
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<int>("changed");
        QTest::addColumn<bool>("needed");
        // The main schedule goes without its entity only when both questions are answered no. One
        // yes or one missing answer keeps part B in force, and a part B schedule needs its entity
        // even with two no answers.
        QTest::newRow("main, no and no") << int(FORM_SCH15) << 1 << 1 << false;
        QTest::newRow("main, first report") << int(FORM_SCH15) << 0 << 1 << true;
        QTest::newRow("main, changed") << int(FORM_SCH15) << 1 << 0 << true;
        QTest::newRow("main, unanswered") << int(FORM_SCH15) << -1 << 1 << true;
        QTest::newRow("part B, no and no") << int(FORM_SCH15_PARTB) << 1 << 1 << true;
    }
    void partBNeeded()
    {
        QFETCH(int, formId);
        QFETCH(int, firstYear);
        QFETCH(int, changed);
        QFETCH(bool, needed);
        TaxData_Sch15 form{ENUMTYPE_FORM(formId)};
        form.fld_bFirstYear.m_value = firstYear;
        form.fld_partATrustChanged.m_value = changed;
        // The same rule has to govern both the query and the output: the entity text is "null"
        // exactly when part B is not needed.
        QCOMPARE(form.isPartBNeeded(), needed);
        // An entity not needed is not written.
        QCOMPARE(entityOf(form) == "null", !needed);
    }

    void validation_data()
    {
        QTest::addColumn<int>("formId");
        QTest::addColumn<bool>("person");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected");
        // The texts are compared character by character and in order: the two part A questions
        // first, then the three about the entity. The first entity message has no full stop, and
        // the expected text has to match that.
        const QString first = "Please answer whether first time to report beneficial ownership.";
        const QString changed = "Please answer whether the beneficial ownership information changed.";
        const QStringList partB{"Please answer whether add or modify the reportable entity",
                                "Please answer the type of reportable entity.",
                                "Please answer the classification of reportable entity."};
        // With nothing answered, both part A messages and the three entity messages are due, five
        // in all.
        QTest::newRow("new main schedule") << int(FORM_SCH15) << false << QStringList{}
                                           << (QStringList{first, changed} + partB);
        QTest::newRow("main, no and no") << int(FORM_SCH15) << false
                                         << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=1"} << QStringList{};
        // A missing first answer still counts as needing part B, so one part A message is followed
        // by the three entity messages.
        QTest::newRow("main, first unanswered")
            << int(FORM_SCH15) << false << QStringList{"fld_partATrustChanged=1"} << (QStringList{first} + partB);
        QTest::newRow("part B, no and no") << int(FORM_SCH15_PARTB) << false
                                           << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=1"} << partB;
        QTest::newRow("complete entity") << int(FORM_SCH15_PARTB) << true
                                         << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=0"} << QStringList{};
        // The message quotes the number as it was entered, spaces included.
        QTest::newRow("SIN in groups")
            << int(FORM_SCH15_PARTB) << true
            << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=0", "fld_taxNumber=123 456 789"}
            << QStringList{"The S.I.N. (123 456 789, 9 digits only) provided is invalid."};
        // One digit differs from the number in fillPerson. The last digit 7 instead of 6 raises
        // the check sum from 50 to 51, which is not a multiple of 10.
        QTest::newRow("SIN check digit")
            << int(FORM_SCH15_PARTB) << true
            << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=0", "fld_taxNumber=046454287"}
            << QStringList{"The S.I.N. (046454287, 9 digits only) provided is invalid."};
        // Number type 3 is not held to the SIN rules, so even "x" passes.
        QTest::newRow("business number unchecked")
            << int(FORM_SCH15_PARTB) << true
            << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=0", "fld_taxNumberTypes=3", "fld_taxNumber=x"}
            << QStringList{};
        // A number made of spaces counts as empty, so neither its format nor its missing type is
        // reported.
        QTest::newRow("blank number skips its checks")
            << int(FORM_SCH15_PARTB) << true
            << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=0", "fld_taxNumberTypes=-1", "fld_taxNumber=   "}
            << QStringList{};
        // The number from fillPerson is still there, so the missing type is reported, and it is
        // the only message.
        QTest::newRow("number without its type")
            << int(FORM_SCH15_PARTB) << true
            << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=0", "fld_taxNumberTypes=-1"}
            << QStringList{"Please answer the type of entity ID."};
    }
    void validation()
    {
        QFETCH(int, formId);
        QFETCH(bool, person);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        TaxData_Sch15 form{ENUMTYPE_FORM(formId)};
        if (person)
            fillPerson(form);
        // The entries come after fillPerson so that a row can override single values of the
        // complete person.
        setEntries(form, entries);
        // The list starts with a message from elsewhere. Validate has to append to it and return
        // only the number of its own messages, which is why the comparison below skips the first
        // element.
        std::list<CString> messages{CString("earlier message")};
        QCOMPARE(form.Validate(0, messages), expected.size());
        QStringList added;
        for (auto it = std::next(messages.begin()); it != messages.end(); ++it)
            added << it->m_str;
        QCOMPARE(added, expected);
    }

    void calculation_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("associationEnd");
        QTest::newRow("nothing answered") << QStringList{} << -1 << -1;
        // A first report cannot also be a change, so the calculation sets the second answer to no.
        // The next row shows that it overrides a yes already typed, while a later report keeps its
        // typed yes.
        QTest::newRow("first report") << QStringList{"fld_bFirstYear=0"} << 1 << -1;
        QTest::newRow("first report, change typed yes")
            << QStringList{"fld_bFirstYear=0", "fld_partATrustChanged=0"} << 1 << -1;
        QTest::newRow("not the first report") << QStringList{"fld_bFirstYear=1", "fld_partATrustChanged=0"} << 0 << -1;
        // An entity that is only now being added cannot have ended its association, so 0 becomes
        // 1. For a modified entity the typed 0 stays.
        QTest::newRow("entity added") << QStringList{"fld_partBAddOrMod=0", "fld_associationEnd=0"} << -1 << 1;
        QTest::newRow("entity modified") << QStringList{"fld_partBAddOrMod=1", "fld_associationEnd=0"} << -1 << 0;
    }
    void calculation()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, changed);
        QFETCH(int, associationEnd);
        TaxData_Sch15 form;
        setEntries(form, entries);
        QCOMPARE(form.Calculate01(), 0);
        QCOMPARE(form.fld_partATrustChanged.m_value, changed);
        QCOMPARE(form.fld_associationEnd.m_value, associationEnd);
    }

    void partACopiedFromTheMainSchedule()
    {
        TaxData_Sch15 main;
        main.fld_bFirstYear.m_value = 1;
        main.fld_partATrustChanged.m_value = 0;
        TaxData_Sch15 partB(FORM_SCH15_PARTB);
        fillPerson(partB);
        // The value differs from the main schedule's on purpose: only a real copy turns this 0
        // into 1. The entity type checked at the end shows that the copy stops at the two part A
        // answers.
        partB.fld_bFirstYear.m_value = 0;
        partB.syncFromMainSch15(&main);
        QCOMPARE(partB.fld_bFirstYear.m_value, 1);
        QCOMPARE(partB.fld_partATrustChanged.m_value, 0);
        QCOMPARE(partB.fld_partBEntityType.m_value, 2);
    }

    void entityJson_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("expected");
        // Unanswered choices are written as "unknown", while empty names, numbers and dates leave
        // no key at all. The address block is still written, with empty lines and CAN as its
        // country.
        QTest::newRow("new") << QStringList{}
                             << R"({"reportableEntityAction":"unknown","reportableEntityType":"unknown",)"
                                R"("entityClassification":"unknown","benoAddress":{"addressLineOne":"","city":"",)"
                                R"("country":"CAN"},"entityAssociationEndAction":false})";
        // Names and the tax number lose their outer spaces, but the address line keeps its
        // trailing one. The postal code "k1a 0b1" becomes "K1A0B1". The entity name is dropped
        // because the class is a natural person, and the fld_beneExtra text does not reach the
        // output.
        QTest::newRow("person, Canadian address")
            << QStringList{"fld_partBAddOrMod=0", "fld_partBEntityType=2", "fld_partBEntityClass=0",
                           "fld_entityName=Ignored Ltd", "fld_firstName= Anna ", "fld_lastName=Lee",
                           "fld_taxNumberTypes=0", "fld_taxNumber= 046454286 ", "fld_resCountry=0",
                           "fld_addr=1 Main St ", "fld_city=Ottawa", "fld_iCountry=1", "fld_iProv=9",
                           "fld_postalCode=k1a 0b1", "fld_associationEnd=0", "fld_beneExtra_1=never sent"}
            << R"({"reportableEntityAction":"ADD_REPORTABLE_ENTITY","reportableEntityType":"BENEFICIARY",)"
               R"("entityClassification":"NATURAL_PERSON","naturalPersonGivenName":"Anna",)"
               R"("naturalPersonFamilyName":"Lee","naturalPersonBirthDate":"1970-03-09",)"
               R"("taxIdentificationNumberType":"SIN","taxIdentificationNumber":"046454286",)"
               R"("benoAddress":{"addressLineOne":"1 Main St ","city":"Ottawa","provinceTerritoryState":"ON",)"
               R"("globalPostalZipCode":"K1A0B1","country":"CAN"},"entityAssociationEndAction":true})";
        // For a corporation the roles swap: the entity name is used and the first name dropped. A
        // number whose type is unanswered is still sent as SIN, and the province, not chosen here,
        // is sent as "N/A" in this United States address.
        QTest::newRow("corporation in the United States")
            << QStringList{"fld_partBAddOrMod=1", "fld_partBEntityType=3", "fld_partBEntityClass=1",
                           "fld_entityName= Harbour Inc. ", "fld_firstName=Ignored", "fld_taxNumberTypes=-1",
                           "fld_taxNumber=98-7654321", "fld_resCountry=1", "fld_iCountry=2", "fld_postalCode= 10001 "}
            << R"({"reportableEntityAction":"MODIFY_REPORTABLE_ENTITY","reportableEntityType":"CONTROLLING_PERSON",)"
               R"("entityClassification":"CORPORATION","notNaturalPersonEntityName":"Harbour Inc.",)"
               R"("taxIdentificationNumberType":"SIN","taxIdentificationNumber":"98-7654321",)"
               R"("otherCountryOfResidence":"United States","benoAddress":{"addressLineOne":"","city":"",)"
               R"("provinceTerritoryState":"N/A","globalPostalZipCode":"10001","country":"USA"},)"
               R"("entityAssociationEndAction":false})";
        // An unanswered class is handled like a non-person, so the entity name is written.
        // Residence answer 2 takes the country from the typed text, with its spaces trimmed.
        QTest::newRow("unanswered class, other country")
            << QStringList{"fld_partBEntityType=0", "fld_entityName=Estate of X", "fld_taxNumberTypes=5",
                           "fld_taxNumber=FR123", "fld_resCountry=2", "fld_otherCountry= France "}
            << R"({"reportableEntityAction":"unknown","reportableEntityType":"TRUSTEE",)"
               R"("entityClassification":"unknown","notNaturalPersonEntityName":"Estate of X",)"
               R"("taxIdentificationNumberType":"INTERNATIONAL","taxIdentificationNumber":"FR123",)"
               R"("otherCountryOfResidence":"France","benoAddress":{"addressLineOne":"","city":"","country":"CAN"},)"
               R"("entityAssociationEndAction":false})";
        // Texts of blanks only are treated as missing, so their keys are left out and not sent
        // empty. Residence answer 2 without a country name likewise adds no key.
        QTest::newRow("person without names, other country unnamed")
            << QStringList{"fld_partBEntityClass=0", "fld_firstName=  ", "fld_taxNumber=  ", "fld_resCountry=2"}
            << R"({"reportableEntityAction":"unknown","reportableEntityType":"unknown",)"
               R"("entityClassification":"NATURAL_PERSON","benoAddress":{"addressLineOne":"","city":"",)"
               R"("country":"CAN"},"entityAssociationEndAction":false})";
    }
    void entityJson()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, expected);
        TaxData_Sch15 form(FORM_SCH15_PARTB);
        setEntries(form, entries);
        // Dates cannot come from the entries, so the one row that expects a birth date is
        // recognised by its first name, with the spaces it was entered with.
        if (form.fld_firstName.m_value.m_str == " Anna ")
            form.fld_dob.m_value = QDate(1970, 3, 9);
        QCOMPARE(QString::fromStdString(entityOf(form)), expected);
    }

    void partAJson()
    {
        TaxData_Sch15 form;
        ojson block;
        form.WriteJsonFile(0, block);
        // Unanswered is written as false, the same as no. Only the answer 0 gives true, as the
        // second write shows; that write replaces the values in the same block and adds no second
        // pair of keys.
        QCOMPARE(QString::fromStdString(block.dump()), QString(R"({"firstTrustDeclaration":false,"trustChanged":false})"));
        form.fld_bFirstYear.m_value = 0;
        form.fld_partATrustChanged.m_value = 0;
        form.WriteJsonFile(0, block);
        QCOMPARE(QString::fromStdString(block.dump()), QString(R"({"firstTrustDeclaration":true,"trustChanged":true})"));
    }

    void answerTexts()
    {
        QCOMPARE(TaxData_Sch15::_getActionType(1), "MODIFY_REPORTABLE_ENTITY");
        // An index one past the last choice must give "unknown" and not read beyond the texts.
        // Entity type 4 tests the same edge, and class -1 tests the lower one.
        QCOMPARE(TaxData_Sch15::_getActionType(2), "unknown");
        QCOMPARE(TaxData_Sch15::_getEntityType(3), "CONTROLLING_PERSON");
        QCOMPARE(TaxData_Sch15::_getEntityType(4), "unknown");
        QCOMPARE(TaxData_Sch15::_getEntityClass(2), "TRUST");
        QCOMPARE(TaxData_Sch15::_getEntityClass(-1), "unknown");
        TaxData_Sch15 form;
        ojson entity;
        // Both calls return -1 while there is nothing to report. With residence answer 2 the
        // second returns 0 even though no country is named, yet the JSON value remains null, so
        // the result does not tell whether a key was written.
        QCOMPARE(form.getTaxIdNumberType(entity), -1);
        QCOMPARE(form.getOtherCountryResidence(entity), -1);
        form.fld_resCountry.m_value = 2;
        QCOMPARE(form.getOtherCountryResidence(entity), 0);
        QVERIFY(entity.is_null());
    }

    void rollForward_data()
    {
        QTest::addColumn<int>("formId");
        QTest::addColumn<int>("associationEnd");
        QTest::addColumn<bool>("copyAll");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("entityKept");
        QTest::newRow("main, still associated") << int(FORM_SCH15) << 1 << false << true << true;
        // When the association has ended, the main schedule is still imported for its part A but
        // its entity is emptied, unless all data is copied.
        QTest::newRow("main, association ended") << int(FORM_SCH15) << 0 << false << true << false;
        QTest::newRow("main, ended, all data copied") << int(FORM_SCH15) << 0 << true << true << true;
        QTest::newRow("part B, unanswered") << int(FORM_SCH15_PARTB) << -1 << false << true << true;
        // A part B schedule whose association has ended is not to be imported at all. The test
        // still calls the year change on it, and that call leaves the entity as it was, hence
        // false followed by true.
        QTest::newRow("part B, association ended") << int(FORM_SCH15_PARTB) << 0 << false << false << true;
    }
    void rollForward()
    {
        QFETCH(int, formId);
        QFETCH(int, associationEnd);
        QFETCH(bool, copyAll);
        QFETCH(bool, imported);
        QFETCH(bool, entityKept);
        TaxData_Sch15 form{ENUMTYPE_FORM(formId)};
        form.fld_bFirstYear.m_value = 0;
        form.fld_partATrustChanged.m_value = 1;
        fillPerson(form);
        // This replaces the 1 set by fillPerson and so has to come after it.
        form.fld_associationEnd.m_value = associationEnd;
        form.fld_dob.m_value = QDate(1970, 3, 9);
        form.fld_iCountry.m_value = 1;
        form.fld_beneExtra_12.m_value = "Unborn grandchildren";
        QCOMPARE(form.ShouldBeImported(3, PROV_NONE), imported);

        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = copyAll;
        form.ChangeToNewYearData(param);
        // After a normal roll-forward the schedule is no longer a first report, so the answer
        // becomes 1, no. The change, action and association answers go back to -1 because they
        // must be given again for the new year; a full copy keeps all four.
        QCOMPARE(form.fld_bFirstYear.m_value, copyAll ? 0 : 1);
        QCOMPARE(form.fld_partATrustChanged.m_value, copyAll ? 1 : -1);
        QCOMPARE(form.fld_partBAddOrMod.m_value, copyAll ? 0 : -1);
        QCOMPARE(form.fld_associationEnd.m_value, copyAll ? associationEnd : -1);
        // The extra beneficiary text is kept in every row, even where the entity is emptied.
        QCOMPARE(form.fld_beneExtra_12.m_value.m_str, QString("Unborn grandchildren"));
        QCOMPARE(form.fld_firstName.m_value.m_str, entityKept ? QString("Anna") : QString());
        QCOMPARE(form.fld_partBEntityType.m_value, entityKept ? 2 : -1);
        QCOMPARE(form.fld_taxNumber.m_value.IsEmpty(), !entityKept);
        QCOMPARE(form.fld_dob.m_value.isNull(), !entityKept);
        // An emptied country goes back to 0, whereas an emptied choice such as the entity type
        // goes back to -1.
        QCOMPARE(form.fld_iCountry.m_value, entityKept ? 1 : 0);
    }

    void pages()
    {
        BoundPages<TaxData_Sch15> main;
        QCOMPARE(main.pages.size(), 2);
        QCOMPARE(main.pages[0]->getTitle(), QString("Page 1"));
        QCOMPARE(main.pages[1]->getTitle(), QString("Page 2"));
        BaseTaxPage &page1 = *main.pages[0];
        QCOMPARE(page1.m_radioGroupToField.size(), size_t(8));
        QCOMPARE(page1.m_stringEditToField.size(), size_t(8));
        QCOMPARE(page1.m_comboBoxToField.size(), size_t(2));
        QCOMPARE(page1.m_dateEditToField.size(), size_t(1));
        // The second page binds twelve widgets of a single kind and none of the other four kinds.
        QCOMPARE(bindingCounts(*main.pages[1]), (QVector<int>{0, 0, 12, 0, 0}));

        // A new schedule: nothing checked, both lists on their first rows, the date blank.
        for (QButtonGroup *group : page1.findChildren<QButtonGroup *>())
            QVERIFY2(!group->checkedButton(), qPrintable(group->objectName()));
        auto *country = main.widget<CT2ComboBox>(0, "fld_iCountry");
        auto *province = main.widget<CT2ComboBox>(0, "fld_iProv");
        QCOMPARE(country->count(), 40);
        QCOMPARE(province->count(), 77);
        QCOMPARE(country->currentText(), QString("Select"));
        QCOMPARE(province->currentText(), QString("Choose A Province"));
        QVERIFY(main.widget<StyledDateEdit>(0, "fld_dob")->calendarPopup());

        QSignalSpy calc(&page1, &BaseTaxPage::signalCalc);
        // The number at the end of a radio button's name is the value its group stores, so this
        // click must put 2 in the field.
        main.widget<QRadioButton>(0, "fld_partBEntityType_2")->click();
        QCOMPARE(main.form.fld_partBEntityType.m_value, 2);
        main.widget<QRadioButton>(0, "fld_taxNumberTypes_5")->click();
        QCOMPARE(main.form.fld_taxNumberTypes.m_value, 5);
        country->setCurrentIndex(country->findText("United States of America"));
        QCOMPARE(main.form.fld_iCountry.m_value, 2);
        province->setCurrentIndex(18);
        QCOMPARE(main.form.fld_iProv.m_value, 18);
        typeInto(main.widget<QLineEdit>(1, "fld_beneExtra_3"), "Unborn children");
        QCOMPARE(main.form.fld_beneExtra_3.m_value.m_str, QString("Unborn children"));
        QVERIFY(main.form.fld_beneExtra_4.m_value.IsEmpty());
        // Two radio clicks and two list changes make four requests. The text typed on the second
        // page is not counted, because the spy watches the first page only.
        QCOMPARE(calc.count(), 4);

        // A country the list does not offer shows "Select" and stays stored, even when the page
        // is written back.
        main.form.fld_iCountry.m_value = 999;
        main.refresh();
        QCOMPARE(country->currentText(), QString("Select"));
        // Writing the page back must leave a code without a row alone. Storing the value of the
        // visible "Select" row would lose the 999 without the user having touched the list.
        page1.PutDataToDoc();
        QCOMPARE(main.form.fld_iCountry.m_value, 999);
        QCOMPARE(main.form.fld_iProv.m_value, 18);

        // No input is ever disabled.
        main.widget<QRadioButton>(0, "fld_partBEntityClass_0")->click();
        main.refresh();
        // Choosing a natural person makes the JSON ignore the entity name, but its box must stay
        // open for typing.
        QVERIFY(main.widget<QLineEdit>(0, "fld_entityName")->isEnabled());
        QVERIFY(!main.widget<QLineEdit>(0, "fld_entityName")->isReadOnly());

        QVERIFY(labelTexts(page1).contains("Date of birth (if natural person)"));
        // The dash is a non-ASCII character in a narrow string, so the text is decoded explicitly
        // as UTF-8 before the comparison.
        QVERIFY(labelTexts(page1).contains(QString::fromUtf8("Part B \u2013 Identification of reportable entities")));

        QList<BaseTaxPage *> partBPages;
        TaxData_Sch15 partB(FORM_SCH15_PARTB);
        // A part B schedule has one page, against two for the main one. The pages are created
        // without a parent here, so no widget would delete them and the test has to do it itself.
        partB.getUIPages(partBPages, nullptr);
        QCOMPARE(partBPages.size(), 1);
        QCOMPARE(partBPages[0]->getTitle(), QString("Page 1"));
        qDeleteAll(partBPages);
    }
};

// The pages test needs a QApplication, which this macro provides along with main.
QTEST_MAIN(TestSch15)
#include "tst_sch15.moc"
