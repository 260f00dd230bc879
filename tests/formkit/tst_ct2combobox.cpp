/*
 * Checks what the loaders of CT2ComboBox put in the list: the number of items, their texts, their
 * item data and the selection. Item data holds the table id, which is how a choice leads back to
 * its row in the code tables. Loaders differ in whether they clear the list first: LoadProvs
 * replaces it, while LoadCountries and loadRelationCode append. Each test therefore builds its own
 * box.
 */
#include "CT2ComboBox.h"
#include "CodeTables.h"

#include <QTest>

class TestCT2ComboBox : public QObject
{
    Q_OBJECT

private slots:
    void style();
    void provinces_data();
    void provinces();
    void provincesReplaceWhatTheListHeld();
    void provincesWithStates();
    void countriesAppendEveryCall();
    void trustTypes();
    void taxForms();
    void taxFormsFilteredByTitle();
    void taxFormsOfJurisdictions();
};

void TestCT2ComboBox::style()
{
    CT2ComboBox combo(nullptr);
    // The sheet is compared character by character, so the runs of 37 and 26 spaces are part of
    // the expected text.
    const QString sheet = QStringLiteral("QComboBox {color:black;border: 1px solid #32414B;")
                          + QString(37, QLatin1Char(' '))
                          + QStringLiteral("border-radius:4px;padding: 1px 0px 1px 3px;}")
                          + QString(26, QLatin1Char(' '))
                          + QStringLiteral("QComboBox::focus { background-color:#DEAC37;}");
    QCOMPARE(combo.styleSheet(), sheet);
}

void TestCT2ComboBox::provinces_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastData");
    QTest::newRow("default") << 0 << 14 << int(PROV_YT);
    // The default list is rows 0 to 13 of the jurisdiction table, 14 items. Mode 1 adds rows 14 to
    // 17 for 18 items, mode 331 adds only row 16, and mode 7 acts like the default.
    QTest::newRow("with special rows") << 1 << 18 << 17;
    QTest::newRow("with multiple jurisdiction") << 331 << 15 << 16;
    QTest::newRow("other mode") << 7 << 14 << int(PROV_YT);
}

void TestCT2ComboBox::provinces()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(int, lastData);
    CT2ComboBox combo(nullptr);
    combo.LoadProvs(mode);
    QCOMPARE(combo.count(), count);
    QCOMPARE(combo.GetItemData(count - 1), lastData);
    QCOMPARE(combo.itemText(0), QStringLiteral("Choose A Province"));
    QCOMPARE(combo.GetCurSel(), 0);
    QCOMPARE(combo.itemText(9), QStringLiteral("Ontario"));
    QCOMPARE(combo.GetItemData(9), int(PROV_ON));
}

void TestCT2ComboBox::provincesReplaceWhatTheListHeld()
{
    CT2ComboBox combo(nullptr);
    combo.LoadCountries();
    combo.LoadProvs();
    QCOMPARE(combo.count(), 14);
    QCOMPARE(combo.itemText(0), QStringLiteral("Choose A Province"));
}

void TestCT2ComboBox::provincesWithStates()
{
    CT2ComboBox combo(nullptr);
    combo.LoadCAUSProvs();
    QCOMPARE(combo.count(), 77);
    QCOMPARE(combo.GetItemData(76), 76);
    QCOMPARE(combo.itemText(18), QStringLiteral("Alaska"));
    QCOMPARE(combo.GetCurSel(), 0);
}

void TestCT2ComboBox::countriesAppendEveryCall()
{
    CT2ComboBox combo(nullptr);
    combo.LoadCountries();
    // The table has 41 rows, but the last, with id 999, is left out, so one call adds 40.
    QCOMPARE(combo.count(), 40);
    QCOMPARE(combo.GetItemData(39), 39);
    for (int i = 0; i < combo.count(); ++i)
        QVERIFY(combo.GetItemData(i) != 999);
    combo.LoadCountries();
    QCOMPARE(combo.count(), 80);
}

void TestCT2ComboBox::trustTypes()
{
    CT2ComboBox combo(nullptr);
    combo.loadT3Types();
    QCOMPARE(combo.count(), 6);
    QCOMPARE(combo.itemText(0), QStringLiteral("Select a Trust Type"));
    QCOMPARE(combo.GetItemData(3), 3);
    QCOMPARE(combo.GetCurSel(), 0);
    combo.loadRelationCode(Global_T3Type_Info, 0);
    QCOMPARE(combo.count(), 6);
    combo.loadRelationCode(Global_T3Type_Info, 2);
    QCOMPARE(combo.count(), 8);
}

void TestCT2ComboBox::taxForms()
{
    CT2ComboBox combo(nullptr);
    // Kind 1 shares a bit with the mask 3 that every federal form carries, so all 28 follow the
    // "choose" item and table row n lands at item n + 1.
    combo.LoadTaxForms(1, {}, CString(""));
    QCOMPARE(combo.count(), 29);
    QCOMPARE(combo.itemText(0), QStringLiteral("Choose a Form Type"));
    QCOMPARE(combo.GetItemData(0), 0);
    // The federal forms in table order, each titled from the forms table.
    for (int row = 0; row < Federal_Forms_Num; ++row) {
        const int id = Federal_Forms_Info[row].formId;
        QCOMPARE(combo.GetItemData(row + 1), id);
        QCOMPARE(combo.itemText(row + 1), QString::fromLatin1(Global_Forms_Info[id].title));
    }
    QCOMPARE(combo.GetCurSel(), 0);

    // A kind that no federal row allows adds nothing after the first item.
    CT2ComboBox none(nullptr);
    none.LoadTaxForms(0x80, {}, CString(""));
    QCOMPARE(none.count(), 1);
}

void TestCT2ComboBox::taxFormsFilteredByTitle()
{
    CT2ComboBox combo(nullptr);
    combo.LoadTaxForms(1, {}, CString("schedule 1"));
    QVERIFY(combo.count() > 1);
    QVERIFY(combo.count() < 29);
    for (int i = 1; i < combo.count(); ++i)
        QVERIFY2(combo.itemText(i).contains(QStringLiteral("Schedule 1"), Qt::CaseInsensitive),
                 qPrintable(combo.itemText(i)));
    // Works out the expected number from the same tables, so that a form wrongly dropped shows up
    // as well as one wrongly kept.
    int expected = 0;
    for (int row = 0; row < Federal_Forms_Num; ++row)
        if (QString::fromLatin1(Global_Forms_Info[Federal_Forms_Info[row].formId].title)
                .contains(QStringLiteral("SCHEDULE 1"), Qt::CaseInsensitive))
            ++expected;
    QCOMPARE(combo.count(), expected + 1);
}

void TestCT2ComboBox::taxFormsOfJurisdictions()
{
    CT2ComboBox combo(nullptr);
    // Yukon has two forms, Alberta one, the "choose" row none, and an id past the table nothing.
    combo.LoadTaxForms(1, {PROV_YT, 0, PROV_AB, 99}, CString(""));
    // One "choose" item, two Yukon forms, one Alberta form and 28 federal ones. Provincial forms
    // come first, in the order the ids were passed, not in order of id.
    QCOMPARE(combo.count(), 1 + 2 + 1 + 28);
    QCOMPARE(combo.GetItemData(1), int(FORM_YT_TAX));
    QCOMPARE(combo.GetItemData(2), int(FORM_YT_SCH14));
    QCOMPARE(combo.GetItemData(3), int(FORM_AB_TAX));
}

// Creates the application object before the slots run, since a widget can't be constructed without
// one.
QTEST_MAIN(TestCT2ComboBox)
#include "tst_ct2combobox.moc"
