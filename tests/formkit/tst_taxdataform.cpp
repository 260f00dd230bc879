/*
 * Drives CTaxData_Form through its field list: values go in through fields or setters, the form
 * walks m_vecFields, and the results are read back from the same fields. SampleForm fills the list
 * by hand, while the two Enrolled classes let their fields register themselves during
 * construction. List position matters, because copying and comparing pair fields by index and a
 * lookup by line code takes the first suitable field. Several tests therefore rearrange or shorten
 * the list on purpose before calling the form.
 */
#include "Fields.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

#include <QTest>
#include <cmath>
#include <cstring>

namespace {

// A small form with one field of every kind, some sharing line codes.
class SampleForm : public CTaxData_Form
{
public:
    // The order of these calls fixes the indexes that the tests rely on: 0 choice, 1 flag, 2 text,
    // 3 stamp, 4 amount, up to 11 filed. Moving a call changes what resize(3), resize(9) and the
    // replaced entries mean.
    explicit SampleForm(ENUMTYPE_FORM id = FORM_SCH8)
        : CTaxData_Form(id)
    {
        add(fld_choice, "fld_choice");
        add(fld_flag, "fld_flag");
        add(fld_text, "fld_text");
        add(fld_stamp, "fld_stamp");
        // This must come before fld_amountTwin, which has the same line code 20; the setter tests
        // expect the first of the two to be filled.
        add(fld_amount, "fld_amount");
        add(fld_amountTwin, "fld_amountTwin");
        add(fld_signed, "fld_signed");
        add(fld_kept, "fld_kept");
        add(fld_date, "fld_date");
        add(fld_dateGone, "fld_dateGone");
        add(fld_year, "fld_year");
        add(fld_filed, "fld_filed");
    }

    // The value -1 means that nothing is chosen yet. Real choices are indexes from 0 upwards.
    CIntField fld_choice{10, -1, FIELD_ATTR_NONE};
    CBoolField fld_flag{11, 0};
    CStringField fld_text{12, "", 40, kFieldFirstArchiveVersion};
    // It has no line code argument; setFieldDataPassesOverDateTime assigns one itself.
    CDateTimeField fld_stamp{FIELD_ATTR_NONE};
    CFloatField fld_amount{0.0, 20};
    CFloatField fld_amountTwin{0.0, 20};
    // Unlike the two fields with code 20, this one keeps negative amounts, both when set and in
    // ValidateAndCorrect.
    CFloatField fld_signed{false, 0.0, 21, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    // The attribute protects the amount in the yearly roll forward but not in resetForCalculation,
    // which still sets it to zero.
    CFloatField fld_kept{0.0, 22, false, kFieldFirstArchiveVersion, FIELD_ATTR_KEEP_AMOUNT};
    // The attributes from here to fld_filed decide what ChangeToNewYearData does: move the date a
    // year on, clear the date, add one to the integer, or empty the text.
    CDateField fld_date{13, FIELD_ATTR_DATE_NEXT_YEAR};
    CDateField fld_dateGone{14, FIELD_ATTR_NULL_DATE};
    CIntField fld_year{15, 2024, FIELD_ATTR_INCREMENT_INT};
    CStringField fld_filed{16, "", 40, FIELD_ATTR_EMPTY_TEXT, 0, kFieldFirstArchiveVersion};

private:
    void add(CField &field, char const *name)
    {
        // The list stores a pointer, so the name given on the next line is also seen through the
        // list.
        m_vecFields.push_back(&field);
        field.m_name = name;
    }
};

} // namespace

// Fields that enrol where they are declared, on a form and on a worksheet record.
class EnrolledRecord : public CWSBaseData
{
public:
    // Passing this is possible because the base class, and with it the field list, is constructed
    // before the members. Members are then constructed in declaration order, which becomes the
    // list order.
    CFloatField fld_a{{this, "fld_a"}, 0.0, 0};
    CStringField fld_b{{this, "fld_b"}, "", 20};
};

class EnrolledForm : public CTaxData_Form
{
public:
    // The body stays empty because the fields below register themselves; adding them here as well
    // would list them twice.
    EnrolledForm()
        : CTaxData_Form(FORM_SCH8)
    {
    }

    CIntField fld_choice{{this, "fld_choice"}, -1, FIELD_ATTR_NONE};
    CBoolField fld_flag{{this, "fld_flag"}, 0, 0};
    CStringField fld_text{{this, "fld_text"}, "", 60};
    CFloatField fld_amount{{this, "fld_amount"}, 0.0, 0};
    CPercentField fld_rate{{this, "fld_rate"}, 0.0, 0, false, kFieldFirstArchiveVersion};
    CDateField fld_date{{this, "fld_date"}, 0, FIELD_ATTR_NONE};
    CDateTimeField fld_stamp{{this, "fld_stamp"}, FIELD_ATTR_NONE};
    // An unused field takes a place in the list like any other, so removing it would shift
    // whatever is declared after it.
    CBoolFieldNotused fld_notused_1{{this, "fld_notused_1"}, kFieldFirstArchiveVersion, kFieldFirstArchiveVersion};
};

class TestTaxDataForm : public QObject
{
    Q_OBJECT

private slots:
    void fieldsEnrolInDeclarationOrder()
    {
        EnrolledForm form;
        QStringList names;
        for (CField *field : form.m_vecFields)
            names << QString::fromStdString(field->m_name);
        QCOMPARE(names, QStringList({"fld_choice", "fld_flag", "fld_text", "fld_amount", "fld_rate",
                                     "fld_date", "fld_stamp", "fld_notused_1"}));
        // The pointers show that the list refers to the form's own members and not to copies. The
        // casts give both sides of QCOMPARE the same type.
        QCOMPARE(form.m_vecFields.front(), static_cast<CField *>(&form.fld_choice));
        QCOMPARE(form.m_vecFields.back(), static_cast<CField *>(&form.fld_notused_1));
        QCOMPARE(form.fld_choice.m_value, -1);
        QCOMPARE(form.fld_text.m_maxLength, 60);

        EnrolledRecord record;
        QCOMPARE(int(record.m_vecFields.size()), 2);
        QCOMPARE(record.m_vecFields[1], static_cast<CField *>(&record.fld_b));
        QCOMPARE(record.fld_b.m_name, std::string("fld_b"));
    }

    // A declared field's name is its literal, shared by every instance of the form; a name made at
    // run time or assigned later is kept once, whatever becomes of the text it was made from, and
    // shared by every field of that name.
    void namesAreSharedNotCopied()
    {
        EnrolledForm first;
        EnrolledForm second;
        QVERIFY(first.fld_text.m_name.isStatic());
        // The casts to void pointers make QCOMPARE compare addresses. With plain character
        // pointers it would compare the text and pass even for separate copies.
        QCOMPARE(static_cast<void const *>(first.fld_text.m_name.data()),
                 static_cast<void const *>(second.fld_text.m_name.data()));

        // This text exists only at run time, so the name cannot be a literal and has to be kept
        // elsewhere. Both fields made from it must then point to the same stored text.
        std::string made = "fld_made_" + std::to_string(7);
        CFloatField runTime{{&first, made}, 0.0, 0};
        CFloatField again{{&second, made}, 0.0, 0};
        // Overwriting the source string must not reach the names already made from it.
        made = "changed";
        QVERIFY(!runTime.m_name.isStatic());
        QCOMPARE(runTime.m_name, std::string("fld_made_7"));
        QCOMPARE(static_cast<void const *>(runTime.m_name.data()), static_cast<void const *>(again.m_name.data()));
        QCOMPARE(first.m_vecFields.back(), static_cast<CField *>(&runTime));

        // The copy takes the name as it is now. Renaming the first field points it to another text
        // and leaves the copy at fld_made_7.
        CFloatField copy(runTime);
        runTime.m_name = std::string("fld_renamed");
        QCOMPARE(copy.m_name, std::string("fld_made_7"));
        QCOMPARE(runTime.m_name, std::string("fld_renamed"));
        // The name must behave like a std::string where code joins, measures or searches it,
        // including a terminating zero at exactly size().
        QCOMPARE(runTime.m_name + "_percent", std::string("fld_renamed_percent"));
        QCOMPARE(std::strlen(runTime.m_name.c_str()), runTime.m_name.size());
        QVERIFY(runTime.m_name.rfind("fld_", 0) == 0 && runTime.m_name.find("notused") == FieldName::npos);
    }

    void construction()
    {
        // Without an id the form has id 0, an empty field list and the display name N/A. That
        // differs from an unknown slip id, which gives an empty name in displayName.
        CTaxData_Form plain;
        QCOMPARE(plain.m_archiveMarker, 0x01020304);
        QCOMPARE(int(plain.getFormID()), 0);
        QCOMPARE(plain.m_from, FROM_FORM);
        QVERIFY(plain.m_vecFields.empty());
        QVERIFY(plain.parent() == nullptr);
        CString name;
        plain.GetDisplayName(name);
        QCOMPARE(name.m_str, QStringLiteral("N/A"));
    }

    void setFloatField_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("twin");
        QTest::addColumn<double>("signedAmount");

        // The expected result is the line code that was filled, or 0 if no amount field took the
        // value.
        QTest::newRow("code 0 sets nothing") << 0 << 5.0 << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("first of two fields with the code") << 20 << 7.125 << 20 << 7.125 << 0.0 << 0.0;
        // The minus sign is dropped, so -3 is stored as 3. The next row shows that -0.005 is too
        // small for this and is stored unchanged.
        QTest::newRow("non-negative field takes -3 as 3") << 20 << -3.0 << 20 << 3.0 << 0.0 << 0.0;
        QTest::newRow("a tiny negative stays") << 20 << -0.005 << 20 << -0.005 << 0.0 << 0.0;
        QTest::newRow("field without the flag keeps the sign") << 21 << -3.0 << 21 << 0.0 << 0.0 << -3.0;
        // Code 10 belongs to an integer field, so it does not count as a match for an amount.
        QTest::newRow("no amount field with the code") << 10 << 5.0 << 0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("unknown code") << 999 << 5.0 << 0 << 0.0 << 0.0 << 0.0;
    }

    void setFloatField()
    {
        QFETCH(int, code);
        QFETCH(double, value);
        SampleForm form;
        QTEST(form.setFloatField(code, value), "result");
        QTEST(form.fld_amount.m_value, "amount");
        QTEST(form.fld_amountTwin.m_value, "twin");
        QTEST(form.fld_signed.m_value, "signedAmount");
        // This matters for the row with code 10: the integer field that has the code must keep its
        // -1.
        QCOMPARE(form.fld_choice.m_value, -1);
    }

    void setFieldDataFromText_data()
    {
        QTest::addColumn<int>("initialChoice");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("choice");

        // Choices arrive counted from 1 and are stored counted from 0, so "2" becomes index 1 and
        // "3rd" becomes index 2. The text "0" would give -1, which is the empty state again.
        QTest::newRow("choice 2 fills an empty choice as index 1") << -1 << 10 << "2" << 10 << 1;
        // The result is 10 although nothing changes: it tells that a field with the code was
        // found, not that a value was stored.
        QTest::newRow("a set choice is kept") << 4 << 10 << "2" << 10 << 4;
        QTest::newRow("choice 0 leaves it empty") << -1 << 10 << "0" << 10 << -1;
        QTest::newRow("text that is no number leaves it empty") << -1 << 10 << "abc" << 10 << -1;
        QTest::newRow("leading number counts") << -1 << 10 << "3rd" << 10 << 2;
        QTest::newRow("code 0 matches nothing") << -1 << 0 << "2" << 0 << -1;
    }

    void setFieldDataFromText()
    {
        QFETCH(int, initialChoice);
        QFETCH(int, code);
        QFETCH(QString, text);
        SampleForm form;
        form.fld_choice.m_value = initialChoice;
        QTEST(form.setFieldDataByFldNumAndString(code, CString(text)), "result");
        QTEST(form.fld_choice.m_value, "choice");
    }

    void setFieldDataOtherKinds()
    {
        SampleForm form;
        // Any nonzero number tried here becomes 1: the text "5" is not stored as 5.
        QCOMPARE(form.setFieldDataByFldNumAndString(11, CString("5")), 11);
        QCOMPARE(form.fld_flag.m_value, 1);
        form.setFieldDataByFldNumAndString(11, CString("0"));
        QCOMPARE(form.fld_flag.m_value, 0);

        // Text is stored as given: neither trimmed nor cut.
        const QString longText = QStringLiteral("  a  b ") + QString(50, QLatin1Char('x'));
        QCOMPARE(form.setFieldDataByFldNumAndString(12, CString(longText)), 12);
        QCOMPARE(form.fld_text.m_value.m_str, longText);

        // The leading number is read and the rest ignored. The field then drops the minus sign as
        // in setFloatField, giving 12.5, whereas code 21 below keeps it.
        QCOMPARE(form.setFieldDataByFldNumAndString(20, CString("-12.5 dollars")), 20);
        QCOMPARE(form.fld_amount.m_value, 12.5);
        form.setFieldDataByFldNumAndString(21, CString("-1234.567"));
        QCOMPARE(form.fld_signed.m_value, -1234.567);

        // The date text has no separators: four digits for the year, two for the month and two for
        // the day.
        QCOMPARE(form.setFieldDataByFldNumAndString(13, CString("20240315")), 13);
        QCOMPARE(form.fld_date.m_value, QDate(2024, 3, 15));
    }

    void setFieldDataPassesOverDateTime()
    {
        SampleForm form;
        // The date-time field gets code 20 and is put in front, so it is the first entry with that
        // code and appears in the list twice. The setter must pass over it, go on to fld_amount
        // and store 8.0 there.
        form.fld_stamp.m_lineCode = 20;
        form.m_vecFields.insert(form.m_vecFields.begin(), &form.fld_stamp);
        const QDateTime stamp = form.fld_stamp.m_value;
        QCOMPARE(form.setFieldDataByFldNumAndString(20, CString("8")), 20);
        QCOMPARE(form.fld_amount.m_value, 8.0);
        QCOMPARE(form.fld_stamp.m_value, stamp);
    }

    void copyFromForm()
    {
        SampleForm source(FORM_SCH9);
        source.m_archiveMarker = 77;
        source.fld_choice.m_value = 3;
        source.fld_flag.m_value = 1;
        source.fld_text.m_value = "name";
        source.fld_stamp.m_value = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5));
        source.fld_amount.m_value = 1.23456;
        source.fld_date.m_value = QDate(2024, 6, 30);
        source.fld_year.m_value = 2031;

        SampleForm target;
        target.m_vecFields.resize(9); // the last three fields take no part
        // Index 1 of the source is its flag, holding 1. The kinds differ, so fld_year must keep
        // 2024, and fld_flag stays 0 because it is no longer in the target's list.
        target.m_vecFields[1] = &target.fld_year; // an integer facing the source's flag: skipped
        // The cast selects the base assignment. SampleForm's own implicit assignment would also
        // copy the members one by one, including those the list leaves out.
        static_cast<CTaxData_Form &>(target) = source; // the way the document copies its forms

        QCOMPARE(target.m_archiveMarker, 77);
        // The target was built as FORM_SCH8, so this shows that the form id is taken over along
        // with the field values.
        QCOMPARE(int(target.getFormID()), int(FORM_SCH9));
        QCOMPARE(target.fld_choice.m_value, 3);
        QCOMPARE(target.fld_flag.m_value, 0);
        QCOMPARE(target.fld_text.m_value.m_str, QStringLiteral("name"));
        QCOMPARE(target.fld_stamp.m_value, source.fld_stamp.m_value);
        QCOMPARE(target.fld_amount.m_value, 1.23456); // unrounded
        QCOMPARE(target.fld_date.m_value, QDate(2024, 6, 30));
        QCOMPARE(target.fld_year.m_value, 2024);
    }

    void compareForms_data()
    {
        QTest::addColumn<double>("amountDelta");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<bool>("differ");

        QTest::newRow("same") << 0.0 << "a b" << false;
        // Amounts are compared with a tolerance that lies between 0.005 and 0.009, which avoids
        // differences from rounding.
        QTest::newRow("amounts 0.005 apart are equal") << 0.005 << "a b" << false;
        QTest::newRow("amounts 0.009 apart differ") << 0.009 << "a b" << true;
        // Outer blanks are dropped and inner runs reduced to one, so this text equals "a b". Upper
        // and lower case still count, as the next row shows.
        QTest::newRow("texts compare simplified") << 0.0 << "  a   b " << false;
        QTest::newRow("texts compare with case") << 0.0 << "A b" << true;
    }

    void compareForms()
    {
        QFETCH(double, amountDelta);
        QFETCH(QString, otherText);
        SampleForm a;
        SampleForm b;
        // The date-time values are made equal first, so that only the amount and the text can
        // decide the result.
        a.fld_stamp.m_value = b.fld_stamp.m_value;
        a.fld_amount.m_value = 10.0;
        b.fld_amount.m_value = 10.0 + amountDelta;
        a.fld_text.m_value = "a b";
        b.fld_text.m_value = CString(otherText);
        QTEST(a != b, "differ");
    }

    void compareSkipsPairsOfOtherKinds()
    {
        SampleForm a;
        SampleForm b;
        a.fld_stamp.m_value = b.fld_stamp.m_value;
        // The pair is now -1 against 2024. Both are integers, so the forms differ.
        b.m_vecFields[0] = &b.fld_year; // still an integer: compared
        QVERIFY(a != b);
        // With the mismatched pair skipped, no difference remains in the other pairs.
        b.m_vecFields[0] = &b.fld_text; // a text facing an integer: not compared
        QVERIFY(!(a != b));
        // Indexes 0 to 2 remain. The amount sits at index 4 in the other form, so 99.0 against 0.0
        // goes unnoticed.
        b.m_vecFields.resize(3); // only the shorter list counts
        b.fld_amount.m_value = 99.0;
        QVERIFY(!(a != b));
    }

    void rollForward_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("kept");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("dateGoneNull");
        QTest::addColumn<int>("year");

        // With the flag clear, 40.0 is zeroed, 50.0 stays because of its attribute, the date moves
        // from 2024 to 2025, the second date becomes null and the year goes from 2024 to 2025.
        // With the flag set, these five fields keep their values.
        QTest::newRow("keep clear") << false << 0.0 << 50.0 << QDate(2025, 12, 31) << true << 2025;
        QTest::newRow("keep set") << true << 40.0 << 50.0 << QDate(2024, 12, 31) << false << 2024;
    }

    void rollForward()
    {
        QFETCH(bool, keep);
        SampleForm form;
        // These starting values must agree with the expectations in rollForward_data. The year is
        // not set here; it comes from the 2024 in the field's declaration.
        form.fld_amount.m_value = 40.0;
        form.fld_kept.m_value = 50.0;
        form.fld_date.m_value = QDate(2024, 12, 31);
        form.fld_dateGone.m_value = QDate(2024, 1, 1);
        form.fld_filed.m_value = "ABC123";
        form.fld_text.m_value = "stays";
        form.fld_flag.m_value = 1;
        STRUCT_IMPORT_LASTYEAR_PARAM param;
        param.bCopyAllOldData = keep ? 1 : 0;
        param.bKeepTaxYear = 1; // read by nobody here

        form.ChangeToNewYearData(param);

        QTEST(form.fld_amount.m_value, "amount");
        QTEST(form.fld_kept.m_value, "kept");
        QTEST(form.fld_date.m_value, "date");
        QTEST(form.fld_dateGone.m_value.isNull(), "dateGoneNull");
        QTEST(form.fld_year.m_value, "year");
        QVERIFY(form.fld_filed.m_value.IsEmpty()); // emptied whatever the keep flag
        QCOMPARE(form.fld_text.m_value.m_str, QStringLiteral("stays"));
        QCOMPARE(form.fld_flag.m_value, 1);
    }

    void rollForwardTextWithKeepBlanksBit()
    {
        SampleForm form;
        // The attribute holds a combination of bits, so the emptying must still happen when
        // another bit is set beside it. The cast is needed because joining the values gives an
        // integer, not the enum type.
        form.fld_filed.m_attribute = ENUMTYPE_FIELD_ATTR(FIELD_ATTR_EMPTY_TEXT | FIELD_ATTR_KEEP_BLANKS);
        form.fld_filed.m_value = "x";
        form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        QVERIFY(form.fld_filed.m_value.IsEmpty());
    }

    void resetAndCorrect()
    {
        SampleForm form;
        form.fld_amount.m_value = -5.0;
        form.fld_signed.m_value = -5.0;
        form.fld_text.m_value = "  two  spaces ";
        // The correction sets a negative amount to zero where the field does not allow one. The
        // setters treat the same case differently and store -5 as 5.
        QCOMPARE(form.ValidateAndCorrect(), 0);
        QCOMPARE(form.fld_amount.m_value, 0.0);
        QCOMPARE(form.fld_signed.m_value, -5.0);
        QCOMPARE(form.fld_text.m_value.m_str, QStringLiteral("two spaces"));

        form.fld_kept.m_value = 3.0;
        form.fld_choice.m_value = 2;
        // The reset zeroes amounts regardless of the keep attribute or sign, but leaves an integer
        // choice alone.
        QCOMPARE(form.resetForCalculation(), 0);
        QCOMPARE(form.fld_kept.m_value, 0.0);
        QCOMPARE(form.fld_signed.m_value, 0.0);
        QCOMPARE(form.fld_choice.m_value, 2);
    }

    void shouldBeImported_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("province");
        QTest::addColumn<bool>("imported");

        QTest::newRow("mandatory Schedule 11") << int(FORM_SCH11) << 0 << true;
        // Either kind of entry is enough: a mandatory form or one that carries forward. Schedule
        // 1A is neither and is left out.
        QTest::newRow("carry-forward flag of the trust return") << int(FORM_T3RET) << 0 << true;
        QTest::newRow("Schedule 8 carries forward") << int(FORM_SCH8) << 0 << true;
        QTest::newRow("Schedule 1A neither") << int(FORM_SCH1A) << 0 << false;
        // A provincial form depends on the province passed in; the same form with province 0 is
        // refused in the next row.
        QTest::newRow("provincial form of its province") << int(FORM_ON_TAX) << int(PROV_ON) << true;
        QTest::newRow("provincial form elsewhere") << int(FORM_ON_TAX) << 0 << false;
        // An id without a table entry must give false.
        QTest::newRow("id outside the forms table") << 1002 << 0 << false;
    }

    void shouldBeImported()
    {
        QFETCH(int, id);
        QFETCH(int, province);
        CTaxData_Form form(static_cast<ENUMTYPE_FORM>(id));
        QTEST(form.ShouldBeImported(3, static_cast<ENUMTYPE_PROVINCE>(province)), "imported");
    }

    void displayName_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("name");

        // A form shows its short name and title, while a slip shows the short name only.
        QTest::newRow("form") << int(FORM_T3RET) << FROM_FORM << "T3RET - Trust";
        QTest::newRow("fishing form") << int(FORM_T2121) << FROM_FORM << "T2121 - Fishing Activity";
        QTest::newRow("issued slip") << int(SLIP_ISSUING_T3) << FROM_SLIP << "T3";
        QTest::newRow("slip id not in the table") << 9 << FROM_SLIP << "";
        QTest::newRow("other origin") << int(SLIP_T5013) << 1 << "";
    }

    void displayName()
    {
        QFETCH(int, id);
        QFETCH(int, from);
        // Form ids also go through the constructor for slips here, so it is the origin argument,
        // not the type of the id, that decides where the name is looked up.
        CTaxData_Form form(static_cast<ENUMTYPE_SLIP>(id), from);
        // The old text proves that the empty results are really written and not just left over
        // from an empty string.
        CString name("previous");
        form.GetDisplayName(name);
        QTEST(name.m_str, "name");
    }

    void defaults()
    {
        SampleForm form;
        double value = 4.5;
        // The form does have a field with code 20, yet the base version finds nothing and leaves
        // the value at 4.5. Reading amounts by code needs an override.
        QCOMPARE(form.getFloatField(20, value), 0);
        QCOMPARE(value, 4.5);
        QCOMPARE(form.afterSetFieldDataByFldNumAndString(20), 0);
        QCOMPARE(form.Calculate02(), 0);
        QVERIFY(!form.shouldSkipWriteNetfile());
        std::list<CString> messages;
        // The base versions of these hooks report nothing: they return 0 and leave the message
        // list empty.
        QCOMPARE(form.Validate(1, messages), 0);
        form.Warning(messages);
        QVERIFY(messages.empty());
        CString message;
        QCOMPARE(form.IsEligibleForPurpose(1, message), 0);
        QList<BaseTaxPage *> pages;
        // The base version accepts a null second argument and adds no pages.
        QCOMPARE(form.getUIPages(pages, nullptr), 0);
        QVERIFY(pages.isEmpty());
    }
};

// This expands to a main function, as at the end of the other test source, so the two must be
// built as separate programs.
QTEST_GUILESS_MAIN(TestTaxDataForm)
#include "tst_taxdataform.moc"
