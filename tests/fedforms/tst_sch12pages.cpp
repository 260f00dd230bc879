/*
 * Checks the widgets of the schedule 12 pages and of the T2000 page against the form objects they
 * are bound to. Most tests build a BoundPages, which gives them a form and its pages together;
 * they set fields and call refresh to see them in the widgets, or operate a widget and read the
 * field back. A QSignalSpy on signalCalc counts the recalculation requests that an edit raises.
 * The table-driven tests take their page index, counted from 0, from the matching _data slot and
 * build new pages for each row.
 */
#include "sch12/TaxData_Sch12.h"
#include "t2000/TaxData_T2000.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

// QSignalSpy stores signal arguments as QVariant, so the pointer types carried by signalCalc must
// be known to the meta-type system. The overwrite test also relies on this when it takes the
// CField pointer back out of a recorded signal.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The object names of the amount edits of a page that take typing, sorted.
QStringList editableAmounts(BaseTaxPage const &page)
{
    // The sort makes the result independent of the order in which the page's container yields its
    // edits. It goes by character code, so the expected lists must too: fld_12170 comes before
    // fld_F1513Sch1A, and fld_Line11T1055 before fld_Line5.
    QStringList names;
    for (auto const &bound : page.m_floatEditToField)
        if (!bound.first->isReadOnly())
            names << bound.first->objectName();
    names.sort();
    return names;
}

// "box=field" of each repeat "<field>_1", as displayBoxes gives them.
QStringList repeats(QStringList const &boxes)
{
    // Cutting two characters removes the suffix "_1", so "fld_12030_1" becomes
    // "fld_12030_1=fld_12030". A repeat with a longer suffix would yield a wrong field name here.
    QStringList pairs;
    for (QString const &box : boxes)
        pairs << box + "=" + box.chopped(2);
    pairs.sort();
    return pairs;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once for each
// row of the slot with the same name plus _data. Renaming one of such a pair without the other
// leaves the test without its rows.
class TestSch12Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void schedulePagesWithTheirTitles()
    {
        TaxData_Sch12 sch12;
        QWidget parent;
        QList<BaseTaxPage *> pages;
        // The return value is 1 although four pages are added, so it must not be read as a page
        // count.
        QCOMPARE(sch12.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), 4);
        const QStringList titles{"Page 1", "Page 2", "Page 3", "Provincial AMT"};
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(pages[i]->getTitle(), titles[i]);
            // The object names skip a number: the first three pages end in tab1 to tab3, and the
            // fourth, at index 3, ends in tab5.
            QCOMPARE(pages[i]->objectName(), QStringLiteral("TaxForm_Sch12_tab%1").arg(i < 3 ? i + 1 : 5));
            QCOMPARE(pages[i]->getFormData(), &sch12);
            QCOMPARE(pages[i]->size(), QSize(735, 630));
        }
        // The pages go before the parent widget leaves scope. A widget that is deleted takes
        // itself off its parent's child list, so nothing is deleted twice.
        qDeleteAll(pages);
    }

    // Only the lines the preparer types take typing; the lines the schedule or the recalculation
    // writes are read-only, and the repeats of a line in the next column are disabled views.
    void onlyTypedLinesTakeTyping_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("amounts");
        QTest::addColumn<QStringList>("editable");
        QTest::addColumn<QStringList>("views");
        // The number counts all bound amount edits, typed and read-only. Page 1 has 26, of which
        // the 12 listed take typing, so the other 14 must be read-only.
        QTest::newRow("page 1") << 0 << 26
                                << QStringList{"fld_12050", "fld_12060", "fld_12080", "fld_12090", "fld_12110",
                                               "fld_12120", "fld_12130", "fld_12160", "fld_12170", "fld_F1513Sch1A",
                                               "fld_Line11T1055", "fld_Line5"}
                                << QStringList{"fld_12030_1", "fld_FilmLossCCA_1", "fld_RentalLossCCA_1",
                                               "fld_ResLoss_1", "fld_TotalResInc_1"};
        // Here 9 of 39 amounts take typing. Line fld_12260 is not among them because its overwrite
        // box starts unticked; fld_CryOvrApplied is absent from the page 3 row for the same
        // reason.
        QTest::newRow("page 2") << 1 << 39
                                << QStringList{"fld_12220", "fld_12221", "fld_12240", "fld_12280", "fld_FinExp",
                                               "fld_IntrExp", "fld_InvestFee", "fld_PrumLifeIns", "fld_SurTax48Pcnt"}
                                << QStringList{"fld_12241_1", "fld_DonaTC_1", "fld_FedTaxB4Surtax_1", "fld_Line31_1",
                                               "fld_MinAmt_1"};
        QTest::newRow("page 3") << 2 << 42
                                << QStringList{"fld_12680", "fld_12760", "fld_B4EnvTrst", "fld_B4Logging",
                                               "fld_B4PolCntr", "fld_B4T2038", "fld_SurTaxNotSbj", "fld_TCT2038"}
                                << QStringList{"fld_line64_1", "fld_line65_1"};
        // The empty list states that all 31 amounts of this page are read-only.
        QTest::newRow("Provincial AMT") << 3 << 31 << QStringList() << QStringList();
    }
    void onlyTypedLinesTakeTyping()
    {
        QFETCH(int, page);
        QFETCH(QStringList, views);
        BoundPages<TaxData_Sch12> pages;
        BaseTaxPage *p = pages.pages.at(page);
        // QTEST looks up the expected value in the named column itself, which is why only two
        // columns are fetched above. The compared type must match the column's type exactly, hence
        // the conversion of the size to int.
        QTEST(int(p->m_floatEditToField.size()), "amounts");
        QTEST(editableAmounts(*p), "editable");
        QCOMPARE(displayBoxes(*p), repeats(views));
    }

    // Lines 40 and 98 take the preparer's own amount only while their overwrite box is ticked.
    void overwriteBoxOpensItsLine_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("line");
        QTest::newRow("basic exemption") << 1 << "fld_12260_overwrite" << "fld_12260";
        QTest::newRow("carryover claimed") << 2 << "fld_ws_overwrite_line71" << "fld_CryOvrApplied";
    }
    void overwriteBoxOpensItsLine()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, line);
        BoundPages<TaxData_Sch12> pages;
        BaseTaxPage *p = pages.pages.at(page);
        auto *check = pages.widget<StyledCheckBox>(page, box);
        auto *edit = pages.widget<DoubleLineEdit>(page, line);
        QVERIFY(check && edit);
        QCOMPARE(check->text(), QString("overwrite"));
        QCOMPARE(check->focusPolicy(), Qt::StrongFocus);
        QVERIFY(edit->isReadOnly());

        // The spy starts after the page is built and loaded, so signals raised during setup are
        // not counted.
        QSignalSpy calc(p, &BaseTaxPage::signalCalc);
        // setChecked emits toggled but not clicked, so the line must open on a change of state and
        // not just on a mouse click.
        check->setChecked(true);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(calc.count(), 1);
        // The second signal argument is the changed field as a base pointer. The cast is
        // unchecked, so the name comparison that follows is what ties it to the box under test.
        auto *field = static_cast<CBoolField *>(calc.at(0).at(1).value<CField *>());
        QCOMPARE(QString::fromStdString(field->m_name), box);
        QCOMPARE(field->m_value, 1);
        check->setChecked(false);
        QVERIFY(edit->isReadOnly());

        // A schedule read with its box ticked opens the line when the page loads it.
        field->m_value = 1;
        // Writing m_value directly raises no signal; the widget learns of it only through this
        // load, which must set both the box and the read-only state of its line.
        p->GetDataFromDoc();
        QVERIFY(check->isChecked());
        QVERIFY(!edit->isReadOnly());
        field->m_value = 0;
        p->GetDataFromDoc();
        QVERIFY(edit->isReadOnly());
    }

    void pagesShowTheSchedule()
    {
        BoundPages<TaxData_Sch12> pages;
        pages.form.fld_12030.m_value = 180.0;
        pages.form.fld_Line26.m_value = -125.0;
        pages.form.fld_nl_amt.m_value = 600.0;
        pages.refresh();
        // A line carried into the next column shows in both.
        QCOMPARE(pages.widget<DoubleLineEdit>(0, "fld_12030")->text(), QString("180.00"));
        QCOMPARE(pages.widget<DoubleLineEdit>(0, "fld_12030_1")->text(), QString("180.00"));
        QCOMPARE(pages.widget<DoubleLineEdit>(0, "fld_Line26")->text(), QString("-125.00"));
        QCOMPARE(pages.widget<DoubleLineEdit>(3, "fld_nl_amt")->text(), QString("600.00"));

        // A typed line goes to its field and asks for the recalculation.
        QSignalSpy calc(pages.pages.at(0), &BaseTaxPage::signalCalc);
        // The grouping comma has to be accepted and dropped: "1,234.5" is stored as 1234.5.
        typeInto(pages.widget(0, "fld_Line11T1055"), "1,234.5");
        QCOMPARE(pages.form.fld_Line11T1055.m_value, 1234.5);
        QCOMPARE(calc.count(), 1);
    }

    void shareAgreementPage()
    {
        BoundPages<TaxData_T2000> pages;
        QCOMPARE(pages.pages.size(), 1);
        BaseTaxPage *page = pages.pages.at(0);
        QCOMPARE(page->getTitle(), QString("Page 1"));
        QCOMPARE(page->objectName(), QString("TaxForm_T2000_tab1"));
        // One widget for each of the form's own lines.
        const size_t bound = page->m_floatEditToField.size() + page->m_stringEditToField.size()
                             + page->m_comboBoxToField.size() + page->m_dateEditToField.size();
        // Amounts, texts, lists and dates are bound through four separate containers, so a line
        // added to the form changes this sum whichever kind it is.
        QCOMPARE(bound, size_t(177));
        // Every text box takes as many characters as its field keeps; the phone number as its mask.
        for (auto const &text : page->m_stringEditToField)
            QVERIFY2(text.first->maxLength() == text.second->m_maxLength || !text.first->inputMask().isEmpty(),
                     qPrintable(text.first->objectName()));
        // The calculation's columns, totals, tax and balance are read-only.
        const QStringList readOnly = readOnlyAmounts(*page);
        QCOMPARE(readOnly.size(), 12 * 6 + 6);
        QVERIFY(readOnly.contains("fld_I_1") && readOnly.contains("fld_N_12") && readOnly.contains("fld_2411")
                && readOnly.contains("fld_BalOrRef") && !readOnly.contains("fld_H_12")
                && !readOnly.contains("fld_PayOnAcct"));

        auto *date = pages.widget<StyledDateEdit>(0, "fld_finish_date");
        QVERIFY(date->calendarPopup());
        QCOMPARE(date->displayFormat(), QString("yyyy/MM/dd"));
        auto *phone = pages.widget<StringLineEdit>(0, "fld_phone");
        // In a Qt input mask 0 stands for an optional digit. The mask and the expected text look
        // the same, but the first is a pattern and the second is ten real zeros shown on a new
        // form.
        QCOMPARE(phone->inputMask(), QString("(000)-0000000"));
        QCOMPARE(phone->text(), QString("(000)-0000000"));

        auto *province = pages.widget<CT2ComboBox>(0, "fld_prov");
        auto *country = pages.widget<CT2ComboBox>(0, "fld_country");
        QCOMPARE(province->count(), 77);
        QCOMPARE(country->count(), 40);
        // A combo box has wheel focus by default in Qt. Strong focus still allows Tab and click
        // but does not let the mouse wheel give the list the focus.
        QCOMPARE(province->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(country->focusPolicy(), Qt::StrongFocus);
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        // The row is found by its text, so the test does not depend on the position in the list;
        // the field must receive 9.
        province->setCurrentIndex(province->findText("Ontario"));
        QCOMPARE(pages.form.fld_prov.m_value, 9);
        QCOMPARE(calc.count(), 1);

        typeInto(pages.widget(0, "fld_B_1"), "1000");
        QCOMPARE(pages.form.fld_B_1.m_value, 1000.0);
        // The recalculation writes to fields only, so refresh has to follow before the widgets are
        // read. With 1000 in fld_B_1, both the row's fld_I_1 and the total fld_2411 come to 10.00.
        pages.form.Calculate01();
        pages.refresh();
        QCOMPARE(pages.widget<DoubleLineEdit>(0, "fld_I_1")->text(), QString("10.00"));
        QCOMPARE(pages.widget<DoubleLineEdit>(0, "fld_2411")->text(), QString("10.00"));
    }
};

// QTEST_MAIN creates the QApplication that widgets need before any slot runs. The moc file is
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestSch12Pages)
#include "tst_sch12pages.moc"
