/*
 * Checks how extra share entries reach a Schedule 1 and are edited there: through
 * ImportSch1ExtraShares from a CSV file, through the table model, and through the dialog around
 * that table. A test builds its own schedule, fills it with giveEntries or an import, and compares
 * entry fields and the two counts: fld_ws_moreentry for the entries held, fld_ws_moreentry_num for
 * the number asked for. The tests share one temporary folder for the files they write. Model and
 * dialog work on the schedule by pointer, so an edit is checked in the schedule itself.
 */
#include "../support/TestFiles.h"
#include "sch1/DlgSch1ExtraShares.h"
#include "sch1/Sch1ShareImport.h"
#include "sch1/TaxData_Sch1.h"
#include "sch1/TblMdlSch1ExtraShares.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTableView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFixture = QStringLiteral(TAVREL_TEST_DATA_DIR "/sch1_shares.csv");

// The fixture's columns: name, proceeds, cost base, outlays, number of shares.
Sch1ShareImportColumns fixtureColumns()
{
    // Column numbers count from 1, so name 1 is the first cell of a row. A default
    // Sch1ShareImportColumns picks no column, as importWithoutColumnsGivesEmptyEntries shows.
    Sch1ShareImportColumns columns;
    columns.name = 1;
    columns.disposition = 2;
    columns.costbase = 3;
    columns.expenses = 4;
    columns.numShares = 5;
    return columns;
}

// `count` entries named "Old 1" and so on, each with a year and proceeds of its own.
void giveEntries(TaxData_Sch1 &schedule, int count)
{
    // The entries must exist before the loop can write to them. The number asked for is set to the
    // same count, so a schedule starts with both in step.
    schedule.AllocateMoreEquityEntries(count);
    schedule.fld_ws_moreentry_num.m_value = count;
    for (int i = 0; i < count; ++i) {
        schedule.moreEquityEntry(i).fld_name.m_value = QStringLiteral("Old %1").arg(i + 1);
        schedule.moreEquityEntry(i).fld_year.m_value = QStringLiteral("2010");
        // Entries 1, 2 and 3 get proceeds of 100, 200 and 300, which the sums in the table tests
        // rely on.
        schedule.moreEquityEntry(i).fld_disposition.m_value = 100.0 * (i + 1);
    }
}

// Writes rows of two cells, such as "Fund 0,0" and "Fund 1,1". With fixtureColumns the first is
// the name and the second the proceeds; the other columns lie beyond the row. The row count is
// part of the file name, so files of different lengths do not overwrite each other.
QString rowsFile(QTemporaryDir &dir, int rows)
{
    QByteArray text;
    for (int i = 0; i < rows; ++i)
        text += "Fund " + QByteArray::number(i) + "," + QByteArray::number(i) + "\n";
    const QString path = dir.filePath(QStringLiteral("rows-%1.csv").arg(rows));
    writeText(path, text);
    return path;
}

} // namespace

class TestSch1ExtraShares : public QObject
{
    Q_OBJECT

private:
    // The tests write into the same folder, so none may create missing.csv, whose absence
    // importsThatChangeNothing depends on.
    QTemporaryDir m_dir;

private slots:
    void importReadsEachRowAsAnEntry()
    {
        TaxData_Sch1 schedule;
        schedule.fld_ws_Shares_percent.m_value = 50.0;
        QString error;
        QCOMPARE(ImportSch1ExtraShares(schedule, kFixture, fixtureColumns(), false, error), 0);
        QCOMPARE(schedule.moreEquityEntryCount(), 4);
        QCOMPARE(schedule.fld_ws_moreentry.m_value, 4);
        QCOMPARE(schedule.fld_ws_moreentry_num.m_value, 4.0);

        StructForMoreS3EquityTransaction &first = schedule.moreEquityEntry(0);
        QCOMPARE(first.fld_name.m_value.m_str, QString("Maple Fund A"));
        QCOMPARE(first.fld_disposition.m_value, 1234.56);
        QCOMPARE(first.fld_costbase.m_value, 1200.0);
        QCOMPARE(first.fld_expenses.m_value, 10.5);
        QCOMPARE(first.fld_num.m_value, 12.35);
        // fixtureColumns names no column for the year, so the import leaves it empty.
        QVERIFY(first.fld_year.m_value.IsEmpty());
        // The schedule is calculated with the new entries.
        QCOMPARE(first.fld_gain.m_value, 24.06);
        // The gain above is 1234.56 - 1200 - 10.50 = 24.06, and 50 percent of 1234.56 is 617.28.
        QCOMPARE(first.fld_disposition_percent.m_value, 617.28);

        StructForMoreS3EquityTransaction &second = schedule.moreEquityEntry(1);
        // The comma belongs to the name here. If it started a new cell, the proceeds of 500 would
        // be read from the wrong place.
        QCOMPARE(second.fld_name.m_value.m_str, QString("Épargne Boréale, série F"));
        QCOMPARE(second.fld_disposition.m_value, 500.0);
        QCOMPARE(second.fld_num.m_value, 100.0);

        // A blank name and a text that is no amount give nothing; a missing cell gives 0.
        StructForMoreS3EquityTransaction &third = schedule.moreEquityEntry(2);
        QVERIFY(third.fld_name.m_value.IsEmpty());
        QCOMPARE(third.fld_disposition.m_value, 0.0);
        QCOMPARE(third.fld_num.m_value, 0.0);

        // Without quotes, 1,234.56 spreads over two cells.
        StructForMoreS3EquityTransaction &fourth = schedule.moreEquityEntry(3);
        QCOMPARE(fourth.fld_disposition.m_value, 1.0);
        QCOMPARE(fourth.fld_costbase.m_value, 234.56);
    }

    void importWithoutColumnsGivesEmptyEntries()
    {
        TaxData_Sch1 schedule;
        QString error;
        QCOMPARE(ImportSch1ExtraShares(schedule, kFixture, Sch1ShareImportColumns(), false, error), 0);
        QCOMPARE(schedule.moreEquityEntryCount(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!schedule.moreEquityEntry(i).entryValuesDiffer(StructForMoreS3EquityTransaction()));
    }

    void importAppendsOrReplaces_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("append");
        QTest::addColumn<int>("after");
        QTest::newRow("append 5 and 3") << 5 << true << 8;
        QTest::newRow("replace 5 by 3") << 5 << false << 3;
        QTest::newRow("replace 2 by 3") << 2 << false << 3;
    }
    void importAppendsOrReplaces()
    {
        QFETCH(int, before);
        QFETCH(bool, append);
        TaxData_Sch1 schedule;
        giveEntries(schedule, before);
        QString error;
        QCOMPARE(ImportSch1ExtraShares(schedule, rowsFile(m_dir, 3), fixtureColumns(), append, error), 0);
        QTEST(schedule.moreEquityEntryCount(), "after");
        QTEST(int(schedule.fld_ws_moreentry_num.m_value), "after");
        // Appended rows follow the old ones: with 5 entries they take indexes 5 to 7. After a
        // replacement they start at 0, and the loop over the old entries has nothing to check.
        const int firstImported = append ? before : 0;
        for (int i = 0; i < firstImported; ++i) {
            QCOMPARE(schedule.moreEquityEntry(i).fld_name.m_value.m_str, QStringLiteral("Old %1").arg(i + 1));
            QCOMPARE(schedule.moreEquityEntry(i).fld_year.m_value.m_str, QString("2010"));
        }
        for (int i = 0; i < 3; ++i) {
            StructForMoreS3EquityTransaction &entry = schedule.moreEquityEntry(firstImported + i);
            QCOMPARE(entry.fld_name.m_value.m_str, QStringLiteral("Fund %1").arg(i));
            // Imported entries start empty: no year of a replaced entry survives.
            QVERIFY(entry.fld_year.m_value.IsEmpty());
        }
    }

    void importsThatChangeNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("append");
        // Code 107 goes with a path that is missing or cannot be read, 99 with a file whose text,
        // size or row count is refused, or that would take the schedule over its limit.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        QTest::newRow("no path") << "" << true << 107 << "doesn't exist";
        QTest::newRow("missing file") << "missing" << false << 107 << "doesn't exist";
        QTest::newRow("a folder") << "folder" << false << 107 << "CANNOT be read";
        QTest::newRow("not UTF-8") << "latin1" << false << 99 << "Line 2 of the file is not UTF-8";
        QTest::newRow("1500 rows") << "1500" << false << 99 << "more than 1000 rows";
        // Refused by its size before it is read: read whole, its zero bytes would import as nothing.
        QTest::newRow("100 MB") << "sparse" << false << 99 << "(100 MB) is larger than 1000 rows can be";
        QTest::newRow("one byte more than 1000 rows can be")
            << "separators" << true << 99 << "is larger than 1000 rows can be";
        // The schedule starts one entry below its limit here, so 3 more rows would make 9999 + 3 =
        // 10002, the number the message has to name.
        QTest::newRow("past the limit") << "3" << true << 99 << "10002";
    }
    void importsThatChangeNothing()
    {
        QFETCH(QString, file);
        QFETCH(bool, append);
        QFETCH(QString, says);
        QString path = file;
        if (file == "missing")
            path = m_dir.filePath("missing.csv");
        else if (file == "folder")
            path = m_dir.path();
        else if (file == "latin1") {
            path = m_dir.filePath("latin1.csv");
            // In UTF-8 the byte C9 announces a two-byte character, and the p after it cannot be
            // its second byte. The letter a is written as \x61 because a hex escape takes in the
            // hex digits that follow, so E9 and a plain a would run together.
            writeText(path, "Maple Fund,100\n\xC9pargne Bor\xE9\x61le,200\n");
        } else if (file == "sparse") {
            // A sparse file: it takes no room on the disk.
            path = m_dir.filePath("sparse.csv");
            QFile sparse(path);
            QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(100) * 1024 * 1024));
        } else if (file == "separators") {
            path = m_dir.filePath("separators.csv");
            writeText(path, QByteArray(int(kSch1ImportMaxFileBytes) + 1, ','));
        } else if (!file.isEmpty())
            path = rowsFile(m_dir, file.toInt());

        TaxData_Sch1 schedule;
        giveEntries(schedule, file == "3" ? TaxData_Sch1::kMaxMoreEquityEntries - 1 : 5);
        // 7 matches neither entry count used here (5 or 9999), so a refused import that still
        // reset the number asked for would be noticed.
        schedule.fld_ws_moreentry_num.m_value = 7.0;
        TaxData_Sch1 before;
        // The copy is taken after the setup and before the import, so the comparison below shows
        // what the import itself changed.
        before = static_cast<CTaxData_Form const &>(schedule);
        QString error;
        QTEST(ImportSch1ExtraShares(schedule, path, fixtureColumns(), append, error), "code");
        QVERIFY2(error.contains(says), qPrintable(error));
        QVERIFY(!(schedule != before));
        QCOMPARE(schedule.fld_ws_moreentry_num.m_value, 7.0);
        if (file == "sparse" || file == "separators")
            QFile::remove(path);
    }

    void importOfTheMostRowsAndOfNone()
    {
        TaxData_Sch1 schedule;
        QString error;
        // The limits themselves are allowed: exactly kSch1ImportMaxRows rows and, below, exactly
        // kSch1ImportMaxFileBytes bytes are imported, while one byte more is refused in
        // importsThatChangeNothing.
        QCOMPARE(ImportSch1ExtraShares(schedule, rowsFile(m_dir, kSch1ImportMaxRows), fixtureColumns(), false, error), 0);
        QCOMPARE(schedule.moreEquityEntryCount(), kSch1ImportMaxRows);

        // A file of the largest size taken: one row of nothing but separators, one entry.
        const QString separators = m_dir.filePath("most-separators.csv");
        writeText(separators, QByteArray(int(kSch1ImportMaxFileBytes), ','));
        QCOMPARE(ImportSch1ExtraShares(schedule, separators, fixtureColumns(), false, error), 0);
        QCOMPARE(schedule.moreEquityEntryCount(), 1);
        QFile::remove(separators);
        // Fills the schedule again, since the separators left one entry. With a single entry the
        // blank file below would show less clearly that appending keeps everything.
        QCOMPARE(ImportSch1ExtraShares(schedule, rowsFile(m_dir, kSch1ImportMaxRows), fixtureColumns(), false, error), 0);

        // A file of blank lines appends nothing and replaces everything.
        const QString blank = m_dir.filePath("blank.csv");
        // Three blank lines, ended by LF, CRLF and LF, so both line endings are covered.
        writeText(blank, "\n\r\n\n");
        // Wrong on purpose: even an import that adds no entry has to set this number back to the
        // entry count.
        schedule.fld_ws_moreentry_num.m_value = 3.0;
        QCOMPARE(ImportSch1ExtraShares(schedule, blank, fixtureColumns(), true, error), 0);
        QCOMPARE(schedule.moreEquityEntryCount(), kSch1ImportMaxRows);
        QCOMPARE(schedule.fld_ws_moreentry_num.m_value, double(kSch1ImportMaxRows));
        QCOMPARE(ImportSch1ExtraShares(schedule, blank, fixtureColumns(), false, error), 0);
        QCOMPARE(schedule.moreEquityEntryCount(), 0);
        QCOMPARE(schedule.fld_ws_moreentry.m_value, 0);
    }

    void importedNamesFitTheReturnFile()
    {
        const QString path = m_dir.filePath("long.csv");
        // The é takes two bytes in UTF-8, so 39 letters and é make 40 characters but 41 bytes. The
        // name has to end before é, keeping neither half of it nor the z behind it.
        writeText(path, QString(QString(39, QLatin1Char('a')) + QStringLiteral("éz,1\n")).toUtf8());
        TaxData_Sch1 schedule;
        QString error;
        QCOMPARE(ImportSch1ExtraShares(schedule, path, fixtureColumns(), false, error), 0);
        QCOMPARE(schedule.moreEquityEntry(0).fld_name.m_value.m_str, QString(39, QLatin1Char('a')));
    }

    void tableShowsTheEntries()
    {
        TaxData_Sch1 schedule;
        giveEntries(schedule, 2);
        // The gain of this row is its proceeds of 200 less a cost of -1234.50, which gives
        // 1434.50.
        schedule.moreEquityEntry(1).fld_costbase.m_value = -1234.5;
        schedule.Calculate();
        TblMdlSch1ExtraShares model(&schedule, nullptr);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 8);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QString("2"));
        QCOMPARE(model.data(model.index(1, 2), Qt::EditRole).toString(), QString("Old 2"));
        QCOMPARE(model.data(model.index(1, 5)).toString(), QString("-1234.50"));
        QCOMPARE(model.data(model.index(1, 7)).toString(), QString("1434.50"));
        QVERIFY(!model.data(model.index(1, 4), Qt::ToolTipRole).isValid());
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QString("Disposition (Selling Price)"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        // Column 0 shows the row number and column 7 the calculated gain, so just the six columns
        // between them can be edited.
        for (int column = 0; column < 8; ++column)
            QCOMPARE(bool(model.flags(model.index(0, column)) & Qt::ItemIsEditable), column >= 1 && column <= 6);
        QCOMPARE(TblMdlSch1ExtraShares::formatAmountCell(1234567.5), QString("1234567.50"));
    }

    void tableEdits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("shown");
        QTest::newRow("proceeds") << 4 << "2500" << true << "2500.00";
        QTest::newRow("grouped amount") << 5 << "$1,234.5" << true << "1234.50";
        QTest::newRow("more decimals shown with two") << 1 << "12.3456" << true << "12.35";
        QTest::newRow("no amount") << 6 << "12a" << false << "0.00";
        QTest::newRow("long name cut at a character") << 2 << QString(39, 'n') + "ée" << true << QString(39, 'n');
        // The typed text has 13 characters, of which the first 12 are kept.
        QTest::newRow("long year") << 3 << "1998 and 1999" << true << "1998 and 199";
    }
    void tableEdits()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        TaxData_Sch1 schedule;
        giveEntries(schedule, 3);
        schedule.fld_ws_Shares_percent.m_value = 50.0;
        schedule.Calculate();
        TblMdlSch1ExtraShares model(&schedule, nullptr);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy refused(&model, &TblMdlSch1ExtraShares::editRefused);

        const QModelIndex cell = model.index(1, column);
        QCOMPARE(model.setData(cell, typed, Qt::EditRole), taken);
        QTEST(model.data(cell).toString(), "shown");
        if (!taken) {
            QCOMPARE(refused.count(), 1);
            // The signal's text quotes what was typed. The checks after this block suppose a
            // changed cell, so a refused edit has to end here.
            QVERIFY(refused.at(0).at(0).toString().contains(typed));
            QCOMPARE(changed.count(), 0);
            return;
        }
        // The whole row is signalled, and the schedule follows at once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(1, 0));
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), model.index(1, 7));
        // Outlays can be left out, because the one data row that types into them is refused.
        // Typing a cost base of 1234.50 gives 200 - 1234.50 = -1034.50.
        const double gain = schedule.moreEquityEntry(1).fld_disposition.m_value - schedule.moreEquityEntry(1).fld_costbase.m_value;
        QCOMPARE(model.data(model.index(1, 7)).toString(), TblMdlSch1ExtraShares::formatAmountCell(gain));
        // Half of the three proceeds, rounded to cents: for a typed 2500 it is (100 + 300 + 2500)
        // * 50 = 145000 cents, or 1450.00.
        QCOMPARE(schedule.fld_1031.m_value, std::round((100.0 + 300.0 + schedule.moreEquityEntry(1).fld_disposition.m_value) * 50.0) / 100.0);
    }

    void tableRefusesWhatCannotBeEdited()
    {
        TaxData_Sch1 schedule;
        giveEntries(schedule, 1);
        TblMdlSch1ExtraShares model(&schedule, nullptr);
        QVERIFY(!model.setData(model.index(0, 0), "5", Qt::EditRole));
        QVERIFY(!model.setData(model.index(0, 7), "5", Qt::EditRole));
        // Column 4 can be edited, but not through the display role, so the proceeds must stay at
        // 100.
        QVERIFY(!model.setData(model.index(0, 4), "5", Qt::DisplayRole));
        QCOMPARE(schedule.moreEquityEntry(0).fld_disposition.m_value, 100.0);
    }

    void dialogKeepsTheEditOpenAtClosing()
    {
        TaxData_Sch1 schedule;
        giveEntries(schedule, 3);
        DlgSch1ExtraShares dialog(&schedule, nullptr);
        QCOMPARE(dialog.windowTitle(), QString("More Shares/Mutual Funds"));
        auto *table = dialog.findChild<QTableView *>("tblExtraShares");
        QVERIFY(table);
        QCOMPARE(table->model()->rowCount(), 3);
        QCOMPARE(table->columnWidth(4), 200);
        auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));

        dialog.show();
        const QModelIndex cell = table->model()->index(2, 4);
        table->setCurrentIndex(cell);
        table->edit(cell);
        // Item views make their cell editors children of the viewport, so this finds the line edit
        // just opened.
        auto *editor = table->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        // setText alone does not hand the text to the model. Closing has to commit the open
        // editor, here even through reject, the way that Escape takes.
        editor->setText(QStringLiteral("777"));
        dialog.reject();
        QCOMPARE(schedule.moreEquityEntry(2).fld_disposition.m_value, 777.0);
        // Without costs the gain equals the proceeds. The test never calls Calculate, so taking
        // over the edit must have recalculated the schedule.
        QCOMPARE(schedule.moreEquityEntry(2).fld_gain.m_value, 777.0);
    }
};

// The class is declared in a source file, so the moc output has to be included after it.
QTEST_MAIN(TestSch1ExtraShares)
#include "tst_sch1extrashares.moc"
