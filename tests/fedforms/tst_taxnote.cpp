#include "notes/TaxData_TaxNote.h"

#include <QtTest>

class TestTaxNote : public QObject
{
    Q_OBJECT

private slots:
    void displayName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new note") << QString() << "Note - un-named";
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

        note.box_amount[0].m_value = 100.10;
        note.box_amount[6].m_value = -250.0; // entered rows are not corrected by the note
        note.box_amount[14].m_value = 0.333;
        QCOMPARE(note.Calculate02(), 0);
        QCOMPARE(note.box_16.m_value, -149.57);
    }

    void fieldsAlternateDescriptionAndAmount()
    {
        TaxData_TaxNote note;
        QCOMPARE(note.m_vecFields.size(), size_t(32));
        QCOMPARE(note.m_vecFields.front()->m_name, std::string("box_name"));
        QCOMPARE(note.m_vecFields[1]->m_name, std::string("box_spec_1"));
        QCOMPARE(note.m_vecFields[2]->m_name, std::string("box_1"));
        QCOMPARE(note.m_vecFields[30]->m_name, std::string("box_15"));
        QCOMPARE(note.m_vecFields.back()->m_name, std::string("box_16"));
    }
};

QTEST_GUILESS_MAIN(TestTaxNote)
#include "tst_taxnote.moc"
