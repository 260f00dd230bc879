/*
 * Checks a note form made of a name, numbered description and amount rows, and a total. The first
 * tests work on the form object alone: display name, total, and field order. The last binds the
 * form to its page and follows typed text into the fields, through the calculation, and back to
 * the widgets after a refresh.
 */
#include "notes/TaxData_TaxNote.h"

#include "../support/PageChecks.h"

#include <QTest>

class TestTaxNote : public QObject
{
    Q_OBJECT

private slots:
    void displayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new note") << QString() << "Note - un-named";
        // Blanks alone count as no name, yet a real name keeps its own spaces: " Rent  due" after
        // "Note - " gives two spaces in a row.
        QTest::newRow("blanks only") << "   " << "Note - un-named";
        QTest::newRow("named") << "Rent" << "Note - Rent";
        QTest::newRow("kept as stored") << " Rent  due" << "Note -  Rent  due";
    }
    void displayName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        TaxData_TaxNote note;
        note.box_name.m_value = name;
        // Starts non-empty so the comparison fails if the call appends to the caller's string
        // instead of replacing it.
        CString text("old text");
        note.GetDisplayName(text);
        QCOMPARE(text.m_str, shown);
    }

    void totalAddsEveryRowIncludingNegatives()
    {
        TaxData_TaxNote note;
        QCOMPARE(note.getFormID(), FORM_NA);
        note.Calculate02();
        QCOMPARE(note.box_16.m_value, 0.0);

        note.box_1.m_value = 100.10;
        note.box_7.m_value = -250.0; // entered rows are not corrected by the note
        // 100.10 - 250 + 0.333 = -149.567, so the expected -149.57 also pins rounding to cents.
        note.box_15.m_value = 0.333;
        QCOMPARE(note.Calculate02(), 0);
        QCOMPARE(note.box_16.m_value, -149.57);
    }

    void fieldsAlternateDescriptionAndAmount()
    {
        TaxData_TaxNote note;
        QStringList expected{"box_name"};
        for (int row = 1; row <= TaxData_TaxNote::kRows; ++row)
            expected << QStringLiteral("box_spec_%1").arg(row) << QStringLiteral("box_%1").arg(row);
        expected << "box_16";
        QStringList names;
        for (CField const *field : note.m_vecFields)
            names << QString::fromStdString(field->m_name);
        QCOMPARE(names, expected);
        // The rows by number are the same fields.
        QCOMPARE(static_cast<CField *>(&note.rowSpec(1)), note.m_vecFields[1]);
        // The name sits at index 0, so row n has its description at 2n - 1 and its amount at 2n;
        // row 15 ends at 30.
        QCOMPARE(static_cast<CField *>(&note.rowAmount(15)), note.m_vecFields[30]);
    }

    // The name, fifteen descriptions and fifteen amounts are inputs; the total only shows. A row
    // takes a negative amount, which the total counts.
    void thePage()
    {
        BoundPages<TaxData_TaxNote> bound;
        QCOMPARE(bound.pages.size(), 1);
        BaseTaxPage &page = *bound.pages[0];
        QCOMPARE(page.getTitle(), QString("Page 1"));
        // The 16 is the name plus fifteen descriptions.
        QCOMPARE(bindingCounts(page), (QVector<int>{15, 1, 16, 0, 0}));
        QCOMPARE(displayBoxes(page), QStringList{"box_16=box_16"});
        QCOMPARE(bound.widget<QLineEdit>(0, "box_name")->maxLength(), 80);

        typeInto(bound.widget(0, "box_1"), "100");
        typeInto(bound.widget(0, "box_15"), "-40");
        QCOMPARE(bound.form.box_15.m_value, -40.0);
        // Typing changes only the inputs here; the total needs the calculation, then a refresh to
        // show 100 - 40 as 60.00.
        bound.form.Calculate02();
        bound.refresh();
        QCOMPARE(bound.widget(0, "box_16")->text(), QString("60.00"));
        CString name;
        bound.form.GetDisplayName(name);
        QCOMPARE(name.m_str, QString("Note - un-named"));
        typeInto(bound.widget<QLineEdit>(0, "box_name"), "Rent");
        bound.form.GetDisplayName(name);
        QCOMPARE(name.m_str, QString("Note - Rent"));
    }
};

QTEST_MAIN(TestTaxNote)
#include "tst_taxnote.moc"
