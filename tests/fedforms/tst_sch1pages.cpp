/*
 * Drives the three Schedule 1 pages and the import dialog as a user would and checks what reaches
 * the schedule. BoundPages ties the pages to a schedule; a test changes a field or a widget, lets
 * the page react, and compares the fields, the widget texts and the signalCalc emissions that ask
 * for a recalculation. ScriptedPagePrompts answers the questions, file choices and nested dialogs,
 * so it has to exist before the click that opens them. Small helpers make extra entries, list
 * their names, count layout items and fill in the import dialog.
 */
#include "sch1/DlgSch1ImportF13200.h"
#include "sch1/TaxData_Sch1.h"
#include "sch1/TaxForm_Sch1_Page1.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"

#include "../support/PageChecks.h"
#include "../support/ScriptedPagePrompts.h"
#include "../support/TestFiles.h"

#include <QAbstractItemModel>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// signalCalc carries these pointers, and the tests read them back from a QVariant with value<>(),
// which needs them declared as metatypes.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The values index the page list, so their order must follow the order in which getUIPages returns
// the pages.
enum { Page1, Page2, CalcPage };

// The three pages of a schedule, bound and filled.
using Sch1Pages = BoundPages<TaxData_Sch1>;

// `count` entries named "Old 1" and so on.
void giveEntries(TaxData_Sch1 &schedule, int count)
{
    // The entries are made first, since the loop below writes to them, and the number asked for is
    // set to agree. Tests that want the two to differ overwrite fld_ws_moreentry_num after this
    // call.
    schedule.AllocateMoreEquityEntries(count);
    schedule.fld_ws_moreentry_num.m_value = count;
    for (int i = 0; i < count; ++i)
        schedule.moreEquityEntry(i).fld_name.m_value = QStringLiteral("Old %1").arg(i + 1);
}

// Names in entry order, so one comparison covers how many entries there are, which they are and
// how they are ordered.
QStringList entryNames(TaxData_Sch1 &schedule)
{
    QStringList names;
    for (int i = 0; i < schedule.moreEquityEntryCount(); ++i)
        names << schedule.moreEquityEntry(i).fld_name.m_value.m_str;
    return names;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Names made of each prefix followed by the row numbers 1 to `rows`.
QStringList rowNames(QStringList const &prefixes, int rows)
{
    // For the prefixes a_ and b_ and 2 rows this gives a_1, a_2, b_1, b_2.
    QStringList names;
    for (QString const &prefix : prefixes)
        for (int n = 1; n <= rows; ++n)
            names << prefix + QString::number(n);
    return names;
}

// What a layout holds: layouts, spacers and widgets, walking the layout tree from the page's.
struct LayoutCounts {
    int layouts = 0;
    int spacers = 0;
    int widgets = 0;
};
void countLayout(QLayout *layout, LayoutCounts &counts)
{
    // The layout passed in counts too, so a page's own layout is part of the total. Nested layouts
    // are entered, but an item that is a widget is counted once and its inner layout is left
    // alone.
    ++counts.layouts;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem())
            ++counts.spacers;
        else if (item->widget())
            ++counts.widgets;
        else if (item->layout())
            countLayout(item->layout(), counts);
    }
}

// Fills the import dialog as the user would and presses OK.
int acceptImport(QDialog *dialog, QString const &path, QStringList const &columns, bool append)
{
    dialog->findChild<QLineEdit *>("edtCSVFileInput")->setText(path);
    // This is also the order in which callers pass the columns. Missing ones become "0", so {"0",
    // "1", "2"} reads names from column 1 and proceeds from column 2 and leaves the rest unset.
    const QStringList edits{"edtNumShares", "edtNameShares", "edtDisposition", "edtCostbase", "edtExpense"};
    for (int i = 0; i < edits.size(); ++i)
        dialog->findChild<QLineEdit *>(edits[i])->setText(columns.value(i, "0"));
    dialog->findChild<QRadioButton *>(append ? "rdoAppend" : "rdoClearAll")->setChecked(true);
    // click() runs the connected slots before it returns, so the result read next is that of the
    // closed dialog.
    dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    return dialog->result();
}

} // namespace

class TestSch1Pages : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // QtTest runs initTestCase before the other tests, so the types are registered before the
        // first QSignalSpy has to store them.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void threePagesWithTheirTitles()
    {
        TaxData_Sch1 sch1;
        // The pages get this widget as parent, so if a failed check returns early they are still
        // deleted.
        QWidget parent;
        QList<BaseTaxPage *> pages;
        QCOMPARE(sch1.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), 3);
        const QStringList titles{"Page 1", "Page 2", "Calculation"};
        const QStringList names{"TaxForm_Sch1_Page1", "TaxForm_Sch1_Page2", "TaxForm_Sch1_CalcPage"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages[i]->getTitle(), titles[i]);
            QCOMPARE(pages[i]->objectName(), names[i]);
            QCOMPARE(pages[i]->getFormData(), &sch1);
            QCOMPARE(pages[i]->size(), QSize(735, 630));
            QVERIFY(!pages[i]->isSynced());
        }
        QCOMPARE(pages[0]->metaObject()->className(), "TaxForm_Sch1_Page1");
        // A page deleted here takes itself out of its parent's child list, so the parent does not
        // delete it a second time.
        qDeleteAll(pages);
    }

    void bindingCounts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("amounts");
        QTest::addColumn<int>("texts");
        QTest::addColumn<int>("combos");
        QTest::newRow("page 1") << int(Page1) << 137 << 54 << 0;
        QTest::newRow("page 2") << int(Page2) << 82 << 36 << 4;
        QTest::newRow("calculation") << int(CalcPage) << 33 << 8 << 0;
    }
    void bindingCounts()
    {
        QFETCH(int, page);
        Sch1Pages pages;
        BaseTaxPage *p = pages.pages[page];
        QTEST(int(p->m_floatEditToField.size()), "amounts");
        QTEST(int(p->m_stringEditToField.size()), "texts");
        QTEST(int(p->m_comboBoxToField.size()), "combos");
        // The other kinds of binding must be empty, or a widget bound there would escape the three
        // counts above.
        QVERIFY(p->m_floatViewToField.empty() && p->m_stringViewToField.empty() && p->m_checkBoxToField.empty()
                && p->m_radioGroupToField.empty() && p->m_dateEditToField.empty());
        // Each widget shows the field of its own name, and the three pages share none.
        for (auto const &bound : p->m_floatEditToField)
            QCOMPARE(bound.first->objectName(), QString::fromStdString(bound.second->m_name));
        for (auto const &bound : p->m_stringEditToField)
            QCOMPARE(bound.first->objectName(), QString::fromStdString(bound.second->m_name));
        for (auto const &bound : p->m_comboBoxToField)
            QCOMPARE(bound.first->objectName(), QString::fromStdString(bound.second->m_name));
        // Every text box takes as many characters as its field keeps, and no more.
        for (auto const &bound : p->m_stringEditToField)
            QVERIFY2(bound.first->maxLength() == bound.second->m_maxLength, qPrintable(bound.first->objectName()));
        for (auto const &bound : p->m_floatEditToField)
            QVERIFY(bound.first->minimumWidth() >= 116 && bound.first->minimumHeight() >= 25);
    }

    void firstPageLayoutHoldsItsObjects()
    {
        Sch1Pages pages;
        BaseTaxPage *page = pages.pages[Page1];
        LayoutCounts counts;
        countLayout(page->layout(), counts);
        QCOMPARE(counts.layouts, 1 + 3);
        QCOMPARE(counts.spacers, 37);
        // 239 is made up of 44 labels, 2 buttons, 2 lines, 137 amounts and 54 texts, the last two
        // as in bindingCounts. Adding a widget to the layout or dropping one changes this number
        // and the sum of 280 below.
        QCOMPARE(counts.widgets, 239);
        QCOMPARE(counts.layouts + counts.spacers + counts.widgets, 280);
        QCOMPARE(page->findChildren<QLabel *>().size(), 44);
        QCOMPARE(page->findChildren<QPushButton *>().size(), 2);
        // QLabel derives from QFrame too, so the name pattern is needed to find just the lines.
        QCOMPARE(page->findChildren<QFrame *>(QRegularExpression("^line")).size(), 2);
        QCOMPARE(page->findChild<QPushButton *>("btnChangeExtraEntries")->text(), QString("Apply changes/View Extra Entries"));
        QCOMPARE(page->findChild<QPushButton *>("btnImportEntries")->text(), QString("Import Entries from .csv file"));

        // The line badges, white on black.
        QCOMPARE(page->findChild<QLabel *>("label14")->text(),
                 QString("<html><head/><body><p> <span style=\" color:#ffffff; background:#000000;\">&nbsp;1011&nbsp;"
                         "</span> </p></body></html>"));
        QCOMPARE(page->findChild<QLabel *>("label15")->text(),
                 QString("<html><head/><body><p>Gain (or loss)  <span style=\" color:#ffffff; "
                         "background:#000000;\">&nbsp;1012&nbsp;</span> </p></body></html>"));
        QVERIFY(page->findChild<QLabel *>("label42")->text().contains("&nbsp;1031&nbsp;"));
        QVERIFY(page->findChild<QLabel *>("label43")->text().contains("&nbsp;1032&nbsp;"));
    }

    // The lines the calculation sets are read-only, every other line is typed.
    void computedLinesAreReadOnly_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("readOnly");
        // These are 2 * 8 + 11 + 6 = 33 of the page's 137 amounts. The names are sorted because
        // they are compared, order included, with the list from readOnlyAmounts.
        QTest::newRow("page 1") << int(Page1)
                                << sorted(rowNames({"fld_ws_SmCorp_gain_", "fld_ws_Farm_gain_"}, 8)
                                          + rowNames({"fld_ws_Shares_gain_"}, 11)
                                          + QStringList{"fld_1011", "fld_1012", "fld_1021", "fld_1022", "fld_1031",
                                                        "fld_1032"});
        QTest::newRow("page 2") << int(Page2)
                                << sorted(rowNames({"fld_ws_Bond_gain_", "fld_ws_REDP_gain_", "fld_ws_PUP_gain_",
                                                    "fld_ws_LPP_gain_"},
                                                   4)
                                          + QStringList{"fld_1041", "fld_1042", "fld_1051", "fld_1052", "fld_1061",
                                                        "fld_1062", "fld_1071", "fld_1072", "fld_after_1080"});
        QTest::newRow("calculation")
            << int(CalcPage)
            << sorted(rowNames({"fld_ws_NonQ_gain_"}, 4)
                      + QStringList{"fld_1100", "fld_1101", "fld_after_1101", "fld_AmtB4Reserve", "fld_1170",
                                    "fld_after_1170", "fld_ZeroIncRateAmt", "fld_b4_1191", "fld_TotalCapGain",
                                    "fld_ln22", "fld_1091", "fld_1092", "fld_1220"});
    }
    void computedLinesAreReadOnly()
    {
        QFETCH(int, page);
        QFETCH(QStringList, readOnly);
        Sch1Pages pages;
        QCOMPARE(readOnlyAmounts(*pages.pages[page]), readOnly);
        // Line edits, read-only ones too, take the focus, so Tab runs through every line.
        for (auto const &bound : pages.pages[page]->m_floatEditToField)
            QVERIFY(bound.first->focusPolicy() & Qt::TabFocus);
    }

    // A value typed into a typed line stays through the calculation; what the calculation owns is
    // shown as computed.
    void pagesShowTheCalculatedSchedule()
    {
        Sch1Pages pages;
        pages.form.fld_ws_Shares_disposition_2.m_value = 900.0;
        pages.form.fld_ws_Shares_costbase_2.m_value = 400.0;
        // A gain set by hand is overwritten by the calculation: 900 - 400 = 500 replaces the 77.
        pages.form.fld_ws_Shares_gain_2.m_value = 77.0;
        pages.form.fld_1130.m_value = 100.0;
        pages.form.Calculate();
        // Calculate works on the fields, so the pages are refreshed before their texts are read.
        pages.refresh();
        QCOMPARE(pages.widget<DoubleLineEdit>(Page1, "fld_ws_Shares_gain_2")->text(), QString("500.00"));
        QCOMPARE(pages.widget<DoubleLineEdit>(Page1, "fld_1032")->text(), QString("500.00"));
        QCOMPARE(pages.widget<DoubleLineEdit>(CalcPage, "fld_1130")->text(), QString("100.00"));
        // The gain of 500 less the 100 in fld_1130 leaves 400, and fld_1220 below is half of that,
        // 200.
        QCOMPARE(pages.widget<DoubleLineEdit>(CalcPage, "fld_TotalCapGain")->text(), QString("400.00"));
        QCOMPARE(pages.widget<DoubleLineEdit>(CalcPage, "fld_1220")->text(), QString("200.00"));
    }

    void typedCountIsAWholeNumber()
    {
        Sch1Pages pages;
        QSignalSpy calc(pages.pages[Page1], &BaseTaxPage::signalCalc);
        auto *count = pages.widget<DoubleLineEdit>(Page1, "fld_ws_moreentry_num");
        QCOMPARE(count->m_decimals, 0);
        // The box cuts the typed 2.9 down to 2 and does not round it up to 3.
        typeInto(count, "2.9");
        QCOMPARE(pages.form.fld_ws_moreentry_num.m_value, 2.0);
        QCOMPARE(calc.count(), 1);
        pages.pages[Page1]->GetDataFromDoc();
        QCOMPARE(count->text(), QString("2"));
        // Other amounts keep their cents.
        QCOMPARE(pages.widget<DoubleLineEdit>(Page1, "fld_ws_Shares_percent")->text(), QString("100.00"));
    }

    // The button applies the wanted number of extra entries, asking before any is deleted, and
    // opens their table; the return is recalculated unless the user kept the entries.
    void applyingTheWantedNumber_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("tableRows");  // -1: no table opened
        QTest::addColumn<int>("entriesAfter");
        QTest::addColumn<double>("wantedAfter");
        QTest::addColumn<int>("recalculations");
        const QStringList asked{"Extra Shares: Please click 'Yes' to confirm deleting some extra share entries?"};
        // Going from 5 entries to 3 deletes two, so the question comes first. On yes the table
        // opens with the 3 left and one recalculation is asked for. On no the 5 entries stay, the
        // number goes back from 3 to 5, and no table opens.
        QTest::newRow("fewer, yes") << 5 << 3.0 << true << asked << 3 << 3 << 3.0 << 1;
        QTest::newRow("fewer, no") << 5 << 3.0 << false << asked << -1 << 5 << 5.0 << 0;
        QTest::newRow("none, yes") << 5 << 0.0 << true << asked << -1 << 0 << 0.0 << 1;
        // With no entry to delete there is no question, and with none to show there is no table,
        // yet a recalculation is still asked for.
        QTest::newRow("none of none") << 0 << 0.0 << true << QStringList() << -1 << 0 << 0.0 << 1;
        // A negative number counts as 0: -2 is itself set to 0. With 5 entries it brings up the
        // same question, and a no still keeps them.
        QTest::newRow("negative of none") << 0 << -2.0 << true << QStringList() << -1 << 0 << 0.0 << 1;
        QTest::newRow("negative, yes") << 5 << -2.0 << true << asked << -1 << 0 << 0.0 << 1;
        QTest::newRow("negative, no") << 5 << -2.0 << false << asked << -1 << 5 << 5.0 << 0;
        QTest::newRow("more") << 2 << 4.0 << true << QStringList() << 4 << 4 << 4.0 << 1;
        // 10001 is one over the limit in the row after this one, so it gets a message instead of a
        // question, and the number falls back to the 2 entries held.
        QTest::newRow("the same") << 2 << 2.0 << true << QStringList() << 2 << 2 << 2.0 << 1;
        QTest::newRow("above the limit")
            << 2 << 10001.0 << true
            << QStringList{"Extra Shares: Schedule 1 holds at most 10000 extra share entries."} << -1 << 2 << 2.0 << 0;
    }
    void applyingTheWantedNumber()
    {
        QFETCH(int, entries);
        QFETCH(double, wanted);
        QFETCH(bool, answer);
        QFETCH(int, entriesAfter);
        Sch1Pages pages;
        giveEntries(pages.form, entries);
        // Set after giveEntries, which would overwrite it. The number asked for may now differ
        // from the entries held, which is what the button has to settle.
        pages.form.fld_ws_moreentry_num.m_value = wanted;
        ScriptedPagePrompts prompts;
        prompts.questionAnswer = answer;
        // Stays -1 unless a dialog is run, so a table that never opened can be told from one with
        // 0 rows.
        int tableRows = -1;
        prompts.onExec = [&](QDialog *dialog) {
            // The row count has to be taken while the dialog is being run; once click() has
            // returned, the dialog may be gone.
            tableRows = dialog->findChild<QTableView *>()->model()->rowCount();
            return int(QDialog::Accepted);
        };
        QSignalSpy calc(pages.pages[Page1], &BaseTaxPage::signalCalc);

        pages.widget<QPushButton>(Page1, "btnChangeExtraEntries")->click();

        QTEST(prompts.shown, "shown");
        QTEST(tableRows, "tableRows");
        QCOMPARE(pages.form.moreEquityEntryCount(), entriesAfter);
        QCOMPARE(pages.form.fld_ws_moreentry.m_value, entriesAfter);
        QTEST(pages.form.fld_ws_moreentry_num.m_value, "wantedAfter");
        QTEST(int(calc.count()), "recalculations");
        for (QList<QVariant> const &emitted : calc) {
            QCOMPARE(emitted.at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(&pages.form));
            // A null field goes with the form here, whereas choosing a province names the field
            // that changed, as provinceBoxes shows.
            QCOMPARE(emitted.at(1).value<CField *>(), nullptr);
        }
        // The leading entries are kept.
        QStringList kept;
        // Entries that were added have no expected name, so just the leading ones are compared: 2
        // of 4 for "more", 3 of 3 for "fewer, yes".
        for (int i = 1; i <= std::min(entries, entriesAfter); ++i)
            kept << QStringLiteral("Old %1").arg(i);
        QCOMPARE(entryNames(pages.form).mid(0, kept.size()), kept);
        // A number not applied is shown as the schedule keeps it.
        if (calc.isEmpty())
            QCOMPARE(pages.widget<DoubleLineEdit>(Page1, "fld_ws_moreentry_num")->text(),
                     QString::number(entriesAfter));
    }

    void provinceBoxes()
    {
        TaxData_Sch1 sch1;
        // The box has 14 items, indexes 0 to 13. So 0 is the prompt, 2 is British Columbia, and 14
        // lies just past the end.
        sch1.fld_REDP_prov_1.m_value = 0;
        sch1.fld_REDP_prov_2.m_value = 14;
        sch1.fld_REDP_prov_4.m_value = 2;
        QList<BaseTaxPage *> pages;
        // No parent owns these pages, so qDeleteAll at the end has to delete them.
        sch1.getUIPages(pages, nullptr);
        BaseTaxPage *page = pages[Page2];
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        // Filling the boxes must neither signal a change nor write back: the box for 14 falls to
        // its prompt, but the schedule keeps its 14.
        page->syncData();
        QCOMPARE(calc.count(), 0);
        QCOMPARE(sch1.fld_REDP_prov_2.m_value, 14);

        for (int n = 1; n <= 4; ++n) {
            auto *box = page->findChild<CT2ComboBox *>(QStringLiteral("fld_REDP_prov_%1").arg(n));
            QCOMPARE(box->count(), 14);
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        }
        QCOMPARE(page->findChild<CT2ComboBox *>("fld_REDP_prov_1")->currentText(), QString("Choose A Province"));
        QCOMPARE(page->findChild<CT2ComboBox *>("fld_REDP_prov_2")->currentText(), QString("Choose A Province"));
        QCOMPARE(page->findChild<CT2ComboBox *>("fld_REDP_prov_4")->currentText(), QString("British Columbia"));

        auto *third = page->findChild<CT2ComboBox *>("fld_REDP_prov_3");
        // Setting the index from code has the effect of a user's choice: Ontario is item 9, and
        // the one signal names the field that was set.
        third->setCurrentIndex(third->findText("Ontario"));
        QCOMPARE(sch1.fld_REDP_prov_3.m_value, 9);
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc.at(0).at(1).value<CField *>(), static_cast<CField *>(&sch1.fld_REDP_prov_3));
        qDeleteAll(pages);
    }

    void importDialogLayout()
    {
        ScriptedPagePrompts prompts;
        // Declared before the dialog and so destroyed after it. A parent destroyed first would try
        // to delete the dialog, which lives on the stack.
        QWidget parent;
        DlgSch1ImportF13200 dialog(&parent);
        QCOMPARE(dialog.objectName(), QString("DlgSch1ImportF13200"));
        QCOMPARE(dialog.windowTitle(), QString("Import extra shares/trading"));
        QCOMPARE(dialog.size(), QSize(697, 395));
        QCOMPARE(dialog.font().pointSize(), 12);
        const QStringList columns{"edtNumShares", "edtNameShares", "edtDisposition", "edtCostbase", "edtExpense"};
        for (QString const &column : columns)
            QCOMPARE(dialog.findChild<QLineEdit *>(column)->text(), QString("0"));
        // In this mask 0 is a digit that may be missing and 9 one that must be there, so a column
        // number has one or two digits.
        QCOMPARE(dialog.findChild<QLineEdit *>("edtNumShares")->inputMask(), QString("09"));
        QVERIFY(dialog.findChild<QRadioButton *>("rdoAppend")->isChecked());
        QVERIFY(!dialog.findChild<QRadioButton *>("rdoClearAll")->isChecked());
        QVERIFY(dialog.findChild<QLabel *>("label")->text().contains("then specify column data"));

        // The tab order runs from the file through the five columns to the two options.
        QStringList chain{"edtCSVFileInput"};
        chain += columns;
        chain += QStringList{"rdoClearAll", "rdoAppend"};
        for (int i = 0; i + 1 < chain.size(); ++i)
            QCOMPARE(dialog.findChild<QWidget *>(chain[i])->nextInFocusChain()->objectName(), chain[i + 1]);

        // The file chooser fills the path; cancelling it empties the path.
        auto *path = dialog.findChild<QLineEdit *>("edtCSVFileInput");
        prompts.fileAnswers << "/data/shares.csv";
        dialog.findChild<QPushButton *>("btnBrowse")->click();
        QCOMPARE(path->text(), QDir::toNativeSeparators("/data/shares.csv"));
        // The one scripted answer is used up, so this second click acts as a cancelled file
        // chooser.
        dialog.findChild<QPushButton *>("btnBrowse")->click();
        QCOMPARE(path->text(), QString());

        // OK accepts the dialog first, then takes the widgets' contents.
        QString pathWhenAccepted = "not accepted";
        connect(&dialog, &QDialog::accepted, this, [&] { pathWhenAccepted = dialog.m_importFile; });
        QCOMPARE(acceptImport(&dialog, "/x.csv", {"1", "2", "3", "4", "5"}, false), int(QDialog::Accepted));
        QCOMPARE(pathWhenAccepted, QString());
        QCOMPARE(dialog.m_importFile, QString("/x.csv"));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{dialog.m_numSharesColumn, dialog.m_nameColumn, dialog.m_dispositionColumn,
                              dialog.m_costbaseColumn, dialog.m_expensesColumn}),
                 (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(!dialog.m_append);

        // Cancel leaves the defaults.
        DlgSch1ImportF13200 cancelled(&parent);
        // Changed before cancelling, to show that the typed 7 does not reach m_nameColumn.
        cancelled.findChild<QLineEdit *>("edtNameShares")->setText("7");
        cancelled.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QCOMPARE(cancelled.m_nameColumn, QString("0"));
        QVERIFY(cancelled.m_append);
    }

    void importingFromThePage_data()
    {
        QTest::addColumn<QString>("file");  // relative to the test folder
        QTest::addColumn<bool>("append");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("recalculations");
        const QStringList old{"Old 1", "Old 2", "Old 3", "Old 4", "Old 5"};
        QTest::newRow("appended") << "three.csv" << true << QStringList() << old + QStringList{"A", "B", "C"} << 1;
        QTest::newRow("replacing") << "three.csv" << false << QStringList() << QStringList{"A", "B", "C"} << 1;
        QTest::newRow("missing file") << "missing.csv" << true
                                      << QStringList{"Error: Selected import file doesn't exist!"} << old << 0;
        QTest::newRow("no file chosen") << "" << true << QStringList{"Error: Selected import file doesn't exist!"}
                                        << old << 0;
        QTest::newRow("not UTF-8") << "latin1.csv" << true
                                   << QStringList{"Error: Line 2 of the file is not UTF-8 text (save it as \"CSV "
                                                  "UTF-8\"). Nothing was imported."}
                                   << old << 0;
    }
    void importingFromThePage()
    {
        QFETCH(QString, file);
        QFETCH(bool, append);
        QFETCH(QStringList, names);
        writeText(m_dir.filePath("three.csv"), "A,1\nB,2\nC,3\n");
        // In UTF-8 the byte E9 opens a multi-byte character that g cannot continue, so the second
        // line is the one refused.
        writeText(m_dir.filePath("latin1.csv"), "A,1\nR\xe9gie,2\n");
        Sch1Pages pages;
        giveEntries(pages.form, 5);
        pages.pages[Page1]->GetDataFromDoc();
        ScriptedPagePrompts prompts;
        prompts.onExec = [&](QDialog *dialog) {
            // An empty name has to stay an empty path, because filePath would turn it into the
            // path of the folder.
            return acceptImport(dialog, file.isEmpty() ? QString() : m_dir.filePath(file), {"0", "1", "2"}, append);
        };
        QSignalSpy calc(pages.pages[Page1], &BaseTaxPage::signalCalc);

        pages.widget<QPushButton>(Page1, "btnImportEntries")->click();

        QCOMPARE(prompts.dialogsRun, 1);
        QTEST(prompts.shown, "shown");
        QCOMPARE(entryNames(pages.form), names);
        QTEST(int(calc.count()), "recalculations");
        // The box is checked after refused imports too: it shows 5 then, 8 after appending and 3
        // after replacing.
        QCOMPARE(pages.widget<DoubleLineEdit>(Page1, "fld_ws_moreentry_num")->text(), QString::number(names.size()));
        if (!calc.isEmpty())
            QCOMPARE(pages.form.moreEquityEntry(names.size() - 1).fld_disposition.m_value, 3.0);
    }

    void cancelledImportChangesNothing()
    {
        Sch1Pages pages;
        giveEntries(pages.form, 2);
        // No onExec is set, so the dialog is run without being filled in or accepted, which stands
        // for a user who cancels.
        ScriptedPagePrompts prompts;
        QSignalSpy calc(pages.pages[Page1], &BaseTaxPage::signalCalc);
        pages.widget<QPushButton>(Page1, "btnImportEntries")->click();
        QCOMPARE(prompts.dialogsRun, 1);
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(pages.form.moreEquityEntryCount(), 2);
        QCOMPARE(calc.count(), 0);
    }
};

// QTEST_MAIN makes the application object that the widgets need. The moc include after it supplies
// the meta-object of the class declared above.
QTEST_MAIN(TestSch1Pages)
#include "tst_sch1pages.moc"
