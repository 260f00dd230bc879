// The pages of the business statement T2125, with the capital cost allowance pages and the
// vehicle pages that the farming and fishing statements share.
#include "statements/CcaClassRowsGrid.h"
#include "statements/NaicsLink.h"
#include "t2125/TaxData_T2125_New.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <nlohmann/json.hpp>

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>
#include <QWizard>
#include <QSignalSpy>
#include <QTest>

// Drives the statement's pages as a user would and compares what the widgets show with what the
// statement stores. A test builds a statement with its pages, finds a widget by page position and
// object name, types, ticks or clicks, and then reads the texts and the fields. Edits travel from
// the widget to its field, then through signalCalc to the calculation, and back to the widgets by
// a refresh. Other tests set a field directly and refresh, or write a page back, to check one half
// of that path alone. The helpers at the top supply expected name lists, count bindings and
// operate the modal worksheet dialog.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// A statement with its pages, recalculated after every edit as the return window does: the
// statement's own calculation, then every page shown again. `recalculations` counts them.
struct Statement : BoundPages<TaxData_T2125_New> {
    // Counts signals received, so one edit that asked twice would show up as 2. Tests that click
    // something beforehand take a baseline and compare the difference.
    int recalculations = 0;

    Statement()
    {
        // The page is also the context of its connection, so the connection ends with the page.
        // The lambda holds the address of this object, which therefore must not move while its
        // pages are alive. The calculation has to run before the refresh, or the pages would show
        // the results of the edit before.
        for (BaseTaxPage *page : pages) {
            QObject::connect(page, &BaseTaxPage::signalCalc, page, [this](CTaxData_Form *, CField *) {
                ++recalculations;
                form.Calculate01();
                refresh();
            });
        }
    }

    // The page of that title.
    int index(QString const &title) const
    {
        for (int i = 0; i < pages.size(); ++i) {
            if (pages[i]->getTitle() == title)
                return i;
        }
        return -1;
    }
};

// Zero-based positions in the list that getUIPages fills, not the numbers in the titles. Vehicle n
// stands at kVehicle1 + n - 1, that is 5, 6 and 7, so "Page 9" follows at 8. A page inserted or
// moved shifts the later constants; pagesWithTheirTitles compares the titles in that order and
// fails first.
constexpr int kPage1 = 0;
constexpr int kPage2 = 1;
constexpr int kPage3 = 2;
constexpr int kPage4 = 3;
constexpr int kPage5 = 4;
constexpr int kVehicle1 = 5;
constexpr int kPage9 = 8;
constexpr int kPage10 = 9;

// How many bindings of each kind the page holds: amount inputs, amount displays, check boxes,
// radio groups, combo boxes, dates, texts. Bindings of any other kind are part of the check.
QVector<int> bindingsByKind(BaseTaxPage const &page)
{
    // A binding of one of these four kinds yields an empty list, which can never equal an expected
    // list of seven counts, so the comparison fails without a column for the kind.
    if (!page.m_dateViewToField.empty() || !page.m_dateTimeEditToField.empty() || !page.m_stringViewToField.empty()
        || !page.m_multiLineEditToField.empty())
        return {};
    // The order of the seven counts is fixed by the rows of pageBindings_data; a new kind needs a
    // new position in both places.
    return {int(page.m_floatEditToField.size()), int(page.m_floatViewToField.size()),
            int(page.m_checkBoxToField.size()),  int(page.m_radioGroupToField.size()),
            int(page.m_comboBoxToField.size()),  int(page.m_dateEditToField.size()),
            int(page.m_stringEditToField.size())};
}

// Runs `inDialog` on the worksheet dialog as soon as it is open, then closes it by Finish
// (`finish`) or by its window's close button.
struct WorksheetDialog {
    QString title;
    // Title and flag are kept here and not read from the dialog afterwards, so the test can check
    // them once the dialog has closed.
    bool opened = false;

    // Has to be called before the click or key that opens the dialog: a dialog that runs its own
    // event loop does not return control until it is closed, so nothing after the click could
    // operate it. This object, and whatever inDialog captures by reference, must live until the
    // dialog has been handled.
    template <class F>
    void whenOpen(bool finish, F inDialog)
    {
        auto *timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [this, timer, finish, inDialog]() {
            auto *wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget());
            // Without a modal window, or with one that is not a wizard, the timer keeps running
            // and looks again 5 ms later.
            if (!wizard)
                return;
            // Stopped before inDialog runs, since events handled in there could otherwise fire the
            // timer again and enter this code a second time.
            timer->stop();
            // Deferred because the timer is still emitting the signal that runs this lambda;
            // deleting it here would destroy the lambda while it executes.
            timer->deleteLater();
            opened = true;
            title = wizard->windowTitle();
            inDialog(*wizard);
            // Rejecting is also what QDialog does when its window is closed, so this branch stands
            // for the close button. Either way the dialog closes after inDialog has finished with
            // its widgets.
            finish ? wizard->accept() : wizard->reject();
        });
        timer->start();
    }
};

// The object names of the page's inputs, sorted.
QStringList inputNames(QWidget const &page)
{
    QStringList names;
    // The search goes through nested children as well, so inputs inside group boxes or grids
    // count. The order found follows the object tree, which is why the names are sorted before
    // they are returned.
    for (QObject *child : page.findChildren<QObject *>()) {
        if (FieldBindings::isInput(child) && FieldBindings::namesALine(child->objectName()))
            names << child->objectName();
    }
    names.sort();
    return names;
}

// The names of the 35 inputs of a vehicle page, with the vehicle's number.
QStringList vehicleInputs(int vehicle)
{
    // Each stem ends in an underscore and takes the number directly: "fld_chartA_1_" with vehicle
    // 2 gives "fld_chartA_1_2".
    QStringList names;
    for (char const *stem :
         {"fld_chartA_1_", "fld_chartA_2_", "fld_chartA_3_", "fld_chartA_4_", "fld_chartA_5_", "fld_chartA_6_",
          "fld_chartA_7_", "fld_chartA_8_", "fld_chartA_eCar_", "fld_chartA_9_", "fld_chartA_9_desc_",
          "fld_chartA_10_", "fld_chartA_10_desc_", "fld_chartA_TotalExp_", "fld_chartA_BusiPart_", "fld_chartA_13_",
          "fld_chartA_14_", "fld_chartA_AllowExp_", "fld_chartB_a_", "fld_chartB_b_", "fld_chartB_b_a_",
          "fld_chartB_b_b_", "fld_chartB_c_", "fld_chartC_1_", "fld_chartC_2_", "fld_chartC_3_", "fld_chartC_4_",
          "fld_GSTPSTHSTpercent_", "fld_chartC_5_", "fld_chartC_5_a_", "fld_chartC_6_", "fld_chartC_6_a_",
          "fld_chartC_6_b_", "fld_chartC_7_", "fld_chartC_8_"})
        names << QString::fromLatin1(stem) + QString::number(vehicle);
    // Sorted after the number is appended, as inputNames sorts complete names; the two lists can
    // then be compared element by element.
    names.sort();
    return names;
}

// The entries the vehicle layout makes read-only, with the vehicle's number.
QStringList vehicleReadOnlyInLayout(int vehicle)
{
    QStringList names;
    for (char const *stem :
         {"fld_chartA_TotalExp_", "fld_chartA_BusiPart_", "fld_chartA_AllowExp_", "fld_chartB_b_", "fld_chartB_c_",
          "fld_chartC_5_", "fld_chartC_5_a_", "fld_chartC_6_", "fld_chartC_6_a_", "fld_chartC_6_b_", "fld_chartC_7_",
          "fld_chartC_8_"})
        names << QString::fromLatin1(stem) + QString::number(vehicle);
    names.sort();
    return names;
}

} // namespace

// Qt Test calls the private slots in the order of declaration, and a slot with a partner ending in
// _data once for each row of it. Each test builds its own statement, so none relies on what an
// earlier one typed. The host of the industry code link is shared by the whole process, and the
// test that changes it puts it back.
class TestT2125Pages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores the arguments of signalCalc as QVariant, for which both pointer types
        // must be known to the meta-type system before a spy is created.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void pagesWithTheirTitles()
    {
        TaxData_T2125_New statement;
        QWidget parent;
        QList<BaseTaxPage *> pages;
        // The return value is 1 although ten pages are added to the list, so it must not be taken
        // for the number of pages.
        QCOMPARE(statement.getUIPages(pages, &parent), 1);
        QStringList titles;
        for (BaseTaxPage *page : pages) {
            titles << page->getTitle();
            QCOMPARE(page->getFormData(), &statement);
        }
        // This order is what the page constants rely on: "Vehicle 1" is at 5 and "Page 10" at 9.
        QCOMPARE(titles, (QStringList{"Page 1", "Page 2", "Page 3", "Page 4", "Page 5", "Vehicle 1", "Vehicle 2",
                                      "Vehicle 3", "Page 9", "Page 10"}));
        QCOMPARE(pages[kPage1]->objectName(), QStringLiteral("TaxForm_T2125_New_tab1"));
        QCOMPARE(pages[kPage4]->objectName(), QStringLiteral("TaxForm_T2125_New_tab4"));
        QCOMPARE(pages[kPage5]->objectName(), QStringLiteral("TaxForm_T2125_New_tab5"));
        QCOMPARE(pages[kPage10]->objectName(), QStringLiteral("TaxForm_T2125_New_T1139Page2"));
        // Deleting a page removes it from its parent's children, so the parent, destroyed at the
        // end of the test, does not delete it again.
        qDeleteAll(pages);
    }

    // ---- Pages 1 to 3 and the T1139 pages

    void pageBindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("counts");
        // Read in the order of bindingsByKind: 15 amount inputs, 11 amount displays, 2 check
        // boxes, 2 radio groups, 1 combo box, 2 dates and 17 texts. An input added to the layout
        // and bound changes one of these figures.
        QTest::newRow("page 1") << kPage1 << QVector<int>{15, 11, 2, 2, 1, 2, 17};
        QTest::newRow("page 2") << kPage2 << QVector<int>{31, 13, 1, 0, 0, 0, 1};
        QTest::newRow("page 3") << kPage3 << QVector<int>{33, 1, 3, 0, 4, 0, 21};
        QTest::newRow("page 9") << kPage9 << QVector<int>{5, 4, 1, 1, 0, 0, 4};
        QTest::newRow("page 10") << kPage10 << QVector<int>{5, 4, 0, 1, 0, 0, 0};
    }
    void pageBindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, counts);
        Statement s;
        QCOMPARE(bindingsByKind(*s.pages[page]), counts);
        // Every display is disabled, and so never takes focus or typing.
        for (QString const &box : displayBoxes(*s.pages[page]))
            QVERIFY2(!box.contains("(enabled)"), qPrintable(box));
    }

    // A click or a key other than Tab on line A opens the business income worksheet (line D the
    // professional one); what is typed there is stored at once and reaches the line when the
    // dialog closes, by Finish or by the window's close button, through one recalculation.
    void worksheetFeedsItsLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("finish");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("line A clicked, Finish") << "fld_busi_sales" << false << true
                                                << TaxData_T2125_New::kBusinessIncome << "Business Income Worksheet";
        QTest::newRow("line A by a key, closed") << "fld_busi_sales" << true << false
                                                 << TaxData_T2125_New::kBusinessIncome << "Business Income Worksheet";
        QTest::newRow("line D clicked, closed") << "fld_prof_fee" << false << false
                                                << TaxData_T2125_New::kProfessionalIncome
                                                << "Professional Income Worksheet";
    }
    void worksheetFeedsItsLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, byKey);
        QFETCH(bool, finish);
        QFETCH(int, kind);
        QFETCH(QString, title);
        Statement s;
        s.widget<QRadioButton>(kPage1, kind == TaxData_T2125_New::kBusinessIncome ? "fld_IsBusiOrProf_0"
                                                                                  : "fld_IsBusiOrProf_1")
            ->click();
        // Taken after the click on the kind of income, because that choice may itself cause a
        // recalculation that the worksheet must not be charged with.
        const int before = s.recalculations;
        DoubleLineEdit *lineEdit = s.widget(kPage1, line);
        QVERIFY(lineEdit->isReadOnly());
        QCOMPARE(lineEdit->toolTip(), QStringLiteral("press key or click to launch worksheet"));

        // A reference into the statement, not a copy, so it shows what the dialog stores while it
        // is open and what remains after the other kind is chosen.
        DataWST2125Busi &record = kind == TaxData_T2125_New::kBusinessIncome ? s.form.fld_ws_busi_sales
                                                                             : s.form.fld_ws_prof_fee;
        WorksheetDialog dialog;
        double stored = 0;
        QString shown;
        // Starts at -1 so that a callback that never ran cannot pass for "no recalculation while
        // open", which is 0.
        int recalculationsWhileOpen = -1;
        dialog.whenOpen(finish, [&](QWizard &wizard) {
            auto *edit = wizard.currentPage()->findChild<DoubleLineEdit *>("fld_ws_a");
            // Setting the text from code does not emit editingFinished, the signal that stands for
            // leaving the edit, so it is emitted by hand. "1,234.5" must then be stored as 1234.5
            // and shown as "1234.50", without the separator and with two decimals.
            edit->setText("1,234.5");
            emit edit->editingFinished();
            stored = record.fld_ws_a.m_value;
            shown = edit->text();
            recalculationsWhileOpen = s.recalculations - before;
        });
        if (byKey)
            QTest::keyClick(lineEdit, Qt::Key_F2);
        else
            QTest::mouseClick(lineEdit, Qt::LeftButton);
        // Keeps the event loop running until the timer has found the dialog, which also covers a
        // click that returns before the dialog is open.
        QTRY_VERIFY(dialog.opened);
        QCOMPARE(dialog.title, title);
        QCOMPARE(stored, 1234.5);
        QCOMPARE(shown, QStringLiteral("1234.50"));
        // The amount is already stored at this point, yet the statement waits: 0 recalculations
        // while the dialog is open and exactly 1 once it is closed, however it was closed.
        QCOMPARE(recalculationsWhileOpen, 0);
        QCOMPARE(s.recalculations - before, 1);
        QCOMPARE(lineEdit->text(), QStringLiteral("1234.50"));

        // The other kind of income shows 0 on the line; the record keeps its amount.
        s.widget<QRadioButton>(kPage1, kind == TaxData_T2125_New::kBusinessIncome ? "fld_IsBusiOrProf_1"
                                                                                  : "fld_IsBusiOrProf_0")
            ->click();
        QCOMPARE(lineEdit->text(), QStringLiteral("0.00"));
        QCOMPARE(record.fld_ws_a.m_value, 1234.5);
    }

    void worksheetLinesLetTabPass()
    {
        Statement s;
        s.pages[kPage1]->show();
        QTest::keyClick(s.widget(kPage1, "fld_busi_sales"), Qt::Key_Tab);
        QTest::keyClick(s.widget(kPage1, "fld_prof_fee"), Qt::Key_Tab);
        // Handles pending events first, so that a dialog opened through a posted call would be
        // active by the time it is looked for.
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(s.recalculations, 0);

        QString title = QStringLiteral("unchanged");
        auto *page = static_cast<BaseTaxPage *>(s.pages[kPage1]);
        // Asked for 300, the page returns no dialog and must leave the caller's title as it was;
        // the marker text makes a change visible.
        QVERIFY(!page->getWorksheetEditDlg(300, 0, title));
        QCOMPARE(title, QStringLiteral("unchanged"));
    }

    void choicesOfPage1()
    {
        Statement s;
        auto *cash = s.widget<QRadioButton>(kPage1, "fld_accountmethod_1");
        QVERIFY(!cash->isEnabled());
        QCOMPARE(cash->toolTip(), QStringLiteral("Business and professional income is reported on the accrual method"));
        // -1, a new statement's answers, checks no button.
        QCOMPARE(s.form.fld_IsBusiOrProf.m_value, -1);
        QVERIFY(!s.widget<QRadioButton>(kPage1, "fld_IsBusiOrProf_0")->isChecked());
        QVERIFY(!s.widget<QRadioButton>(kPage1, "fld_IsBusiOrProf_1")->isChecked());

        auto *province = s.widget<CT2ComboBox>(kPage1, "fld_iProv");
        QCOMPARE(province->count(), 14);
        // Each entry carries its own row number, 0 to 13, so the position in the list and the
        // stored value are the same number. Ontario is therefore stored as 9 and Yukon Territory,
        // the last row, as 13. An entry inserted or sorted differently would change the meaning of
        // stored values.
        for (int row = 0; row < province->count(); ++row)
            QCOMPARE(province->itemData(row).toInt(), row);
        // Strong focus takes in Tab and clicks but not the mouse wheel, so scrolling the page
        // across the box does not give it the focus.
        QCOMPARE(province->focusPolicy(), Qt::StrongFocus);
        province->setCurrentIndex(province->findText("Ontario"));
        QCOMPARE(s.form.fld_iProv.m_value, 9);
        QCOMPARE(s.recalculations, 1);

        // The partners' provinces are chosen from the same list.
        auto *partner = s.widget<CT2ComboBox>(kPage3, "fld_coowner_iprov_2");
        QCOMPARE(partner->count(), 14);
        partner->setCurrentIndex(partner->findText("Yukon Territory"));
        QCOMPARE(s.form.fld_coowner_iprov_2.m_value, 13);
    }

    void industryCodeLink_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("href");
        QTest::newRow("the agency's host") << QString::fromLatin1(naics_link::kDefaultHost)
                                           << "https://www23.statcan.gc.ca/imdb/p3VD.pl?Function=getVD&TVD=1369825";
        QTest::newRow("another host name") << "naics.example.org"
                                           << "https://naics.example.org/imdb/p3VD.pl?Function=getVD&TVD=1369825";
        QTest::newRow("a path in the host") << "evil.example/x?" << QString();
        QTest::newRow("a scheme in the host") << "javascript:alert(1)" << QString();
        QTest::newRow("no host") << "" << QString();
    }
    void industryCodeLink()
    {
        QFETCH(QString, host);
        QFETCH(QString, href);
        // The host is a process-wide setting that the page reads while it is built, so it is set
        // before the statement. It is restored right after construction and ahead of the checks,
        // since a failing check leaves the function at once and would pass the changed host on to
        // later tests.
        naics_link::setHost(host);
        Statement s;
        naics_link::setHost(QString::fromLatin1(naics_link::kDefaultHost));
        auto *link = s.widget<QLabel>(kPage1, "URL_INDUSTRY_CODE");
        // A row without an address expects no link at all: the label shows plain text, so nothing
        // in it is interpreted as markup.
        if (href.isEmpty()) {
            QCOMPARE(link->textFormat(), Qt::PlainText);
            QVERIFY(!link->text().contains("href"));
            return;
        }
        QCOMPARE(link->textFormat(), Qt::RichText);
        QVERIFY(link->openExternalLinks());
        // Parsing the label's text as HTML gives the address a reader would open, with entities
        // such as an escaped ampersand resolved, and not the spelling of the markup.
        QTextDocument document;
        document.setHtml(link->text());
        QCOMPARE(document.toPlainText(), QStringLiteral("get industry code"));
        QTextCursor cursor(&document);
        // The format reported is that of the character before the cursor, so the cursor first
        // steps over the first letter of the link.
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().anchorHref(), href);
    }

    // A blank fiscal period is written back blank and filed as no date; an industry code shorter
    // than six digits, which the mask holds back, is stored when the edit is left.
    void identificationIsWrittenBackAsShown()
    {
        Statement s;
        s.form.fld_beginperiod.m_value = QDate();
        // The page shows the null date and is then written back without an edit. What returns must
        // still be null, not a date the widget put in its place.
        s.refresh();
        s.pages[kPage1]->PutDataToDoc();
        QVERIFY(s.form.fld_beginperiod.m_value.isNull());
        nlohmann::ordered_json submission;
        s.form.WriteJsonFileHeader(0, submission);
        QCOMPARE(QString::fromStdString(submission["fiscalPeriodStart"].get<std::string>()), QStringLiteral("0000-00-00"));

        StringLineEdit *code = s.widget<StringLineEdit>(kPage1, "fld_industrycode");
        code->setText("54131");
        // The focus event is sent by hand, so the test does not depend on a visible, active
        // window. sendEvent does not take ownership, which allows the same event on the stack to
        // be sent twice.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(code, &out);
        QCOMPARE(s.form.fld_industrycode.m_value.m_str, QStringLiteral("54131"));
        QCOMPARE(s.recalculations, 1);
        // Leaving the edit a second time with the same text must not ask for another
        // recalculation; the count stays at 1.
        QApplication::sendEvent(code, &out);
        QCOMPARE(s.recalculations, 1);
    }

    void amountsShowTheirDecimals()
    {
        Statement s;
        // Percentages show four decimals, while the number of websites is whole: 2.6 becomes 2.
        // The value is chosen so that rounding, which would give 3, is told apart from dropping
        // the decimals.
        typeThenCheckShown(s, kPage1, {"fld_percentowner=12.5", "fld_webincome_percent=7", "fld_websites=2.6"},
                           {"fld_percentowner=12.5000", "fld_webincome_percent=7.0000", "fld_websites=2"});
        QCOMPARE(s.form.fld_websites.m_value, 2.0);
        typeThenCheckShown(s, kPage3, {"fld_usehome_personal_rate=12.5", "fld_coowner_percent_1=40"},
                           {"fld_usehome_personal_rate=12.5000", "fld_coowner_percent_1=40.0000"});
    }

    // A line shown twice shows the same amount in both places, and its second copy is never
    // written back.
    void secondCopiesFollowTheirLine_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("copy");
        QTest::newRow("(iv) of Part 1") << kPage1 << "fld_busi_iv_1";
        QTest::newRow("(iv) of Part 2") << kPage1 << "fld_prof_iv_1";
        QTest::newRow("line H") << kPage1 << "fld_before_8299_1";
        QTest::newRow("line 8518") << kPage2 << "fld_8518_1";
        QTest::newRow("line 9368") << kPage2 << "fld_exp_total_1";
        QTest::newRow("line O") << kPage2 << "fld_after_9974_1";
    }
    void secondCopiesFollowTheirLine()
    {
        QFETCH(int, page);
        QFETCH(QString, copy);
        Statement s;
        // Cuts the "_1" off the copy's name, so "fld_busi_iv_1" leads to "fld_busi_iv", the widget
        // and field it repeats.
        const QString source = copy.chopped(2);
        CFloatField *field = nullptr;
        // The field is looked up through the page's bindings and not named in the test, which
        // shows that the copy is bound as a display to the very field of its source line.
        for (auto const &bound : s.pages[page]->m_floatViewToField) {
            if (bound.first->objectName() == copy)
                field = bound.second;
        }
        QVERIFY(field);
        QCOMPARE(QString::fromStdString(field->m_name), source);
        // Set directly and followed by a refresh without the calculation, which would replace
        // 321.5 with its own result.
        field->m_value = 321.5;
        s.refresh();
        QCOMPARE(s.widget(page, copy)->text(), QStringLiteral("321.50"));
        QCOMPARE(s.widget(page, source)->text(), QStringLiteral("321.50"));
        // The text 999 exists in the copy alone. If the copy were written back like an input, the
        // field would hold 999 after PutDataToDoc.
        s.widget(page, copy)->setText("999");
        s.pages[page]->PutDataToDoc();
        QCOMPARE(field->m_value, 321.5);
    }

    void incomeFollowsEachEdit()
    {
        Statement s;
        s.widget<QRadioButton>(kPage1, "fld_IsBusiOrProf_0")->click();
        // Stored straight in the worksheet record, which spares the dialog; the recalculation
        // after the next typed amount carries it to the line.
        s.form.fld_ws_busi_sales.fld_ws_a.m_value = 10000;
        typeThenCheckShown(s, kPage1, {"fld_busi_gst=500", "fld_busi_ii=300", "fld_busi_iii=100", "fld_8290=50"},
                           {"fld_busi_sales=10000.00", "fld_b4_8000_busi=9500.00", "fld_busi_iv=200.00",
                            "fld_busi_iv_1=200.00", "fld_8000_busi=9700.00", "fld_8000=9700.00",
                            "fld_before_8299=50.00", "fld_8299=9750.00"});
        typeThenCheckShown(s, kPage2, {"fld_exp_8521=750", "fld_9974=20"},
                           {"fld_8299_1=9750.00", "fld_grossprofit_b4_expense=9750.00", "fld_exp_total=750.00",
                            "fld_exp_total_1=750.00", "fld_9369=9000.00", "fld_9369_yourshare=9000.00",
                            "fld_after_9974=9020.00", "fld_9946=9020.00"});
        // The share of line 9369 is typed only while its box is ticked.
        QVERIFY(s.widget(kPage2, "fld_9369_yourshare")->isReadOnly());
        s.widget<QCheckBox>(kPage2, "fld_ow_9369_yourshare")->setChecked(true);
        // The typed share replaces the computed 9000, and the 20 from before is still added: 4000
        // + 20 = 4020.
        typeThenCheckShown(s, kPage2, {"fld_9369_yourshare=4000"}, {"fld_9946=4020.00"});
        // Lines carried in from other pages are read-only here.
        for (char const *carried : {"fld_exp_9281", "fld_cca", "fld_9943", "fld_9945"})
            QVERIFY2(s.widget(kPage2, carried)->isReadOnly(), carried);
    }

    void homeUseAndPartnersFollowEachEdit()
    {
        Statement s;
        typeThenCheckShown(s, kPage3, {"fld_deduct_partnership_1=100", "fld_deduct_partnership_3=50"},
                           {"fld_deduct_partnership_6=150.00"});
        typeThenCheckShown(s, kPage3, {"fld_usehome_1=1000", "fld_usehome_2=500"}, {"fld_usehome_8=1500.00"});
        QVERIFY(s.widget(kPage3, "fld_usehome_8")->isReadOnly());
        QVERIFY(s.widget(kPage3, "fld_usehome_17")->isReadOnly());
        s.widget<QCheckBox>(kPage3, "fld_ws_overwrite_homeuse")->setChecked(true);
        QVERIFY(!s.widget(kPage3, "fld_usehome_17")->isReadOnly());
        QVERIFY(s.widget(kPage3, "fld_coowner_netincome_1")->isReadOnly());
        // The personal part is computed from the rate while "Use percentage" is ticked.
        QVERIFY(!s.widget(kPage3, "fld_usehome_9")->isReadOnly());
        s.widget<QCheckBox>(kPage3, "fld_usehome_usepersonalrate")->setChecked(true);
        QVERIFY(s.widget(kPage3, "fld_usehome_9")->isReadOnly());
    }

    // The T1139 pages: page 9's option chooses the alternative method (0), page 10's the change
    // back to a December 31 year end (1); the lines of the method chosen follow the net income.
    void t1139FollowsTheMethodChosen()
    {
        Statement s;
        s.widget<QRadioButton>(kPage1, "fld_IsBusiOrProf_0")->click();
        s.form.fld_ws_busi_sales.fld_ws_a.m_value = 5000;
        s.widget<QCheckBox>(kPage9, "fld_bT1139")->setChecked(true);
        // Typed before a method is chosen, so these amounts are there for either method. Nothing
        // is expected to show yet, hence the empty second list.
        typeThenCheckShown(s, kPage10, {"fld_AddBusiIncome=1000", "fld_4_e=300", "fld_5_h=200", "fld_5_j=100"}, {});
        QCOMPARE(s.form.fld_9946.m_value, 5000.0);

        const int before = s.recalculations;
        s.widget<QRadioButton>(kPage9, "fld_ws_iPart1_0")->click();
        QCOMPARE(s.form.fld_ws_iPart1.m_value, 0);
        QCOMPARE(s.recalculations, before + 1);
        // With no edits to type, the call just compares the shown texts. Under method 0 the income
        // of 5000 plus 1000 gives 6000, less 300 gives 5700, and the lines of the other method
        // stay at zero.
        typeThenCheckShown(s, kPage9, {}, {"fld_1_a=5000.00"});
        typeThenCheckShown(s, kPage10, {}, {"fld_4_d=6000.00", "fld_4_f=5700.00", "fld_5_g=0.00", "fld_5_k=0.00"});
        QVERIFY(s.widget<QRadioButton>(kPage9, "fld_ws_iPart1_0")->isChecked());
        QVERIFY(!s.widget<QRadioButton>(kPage10, "fld_ws_iPart1_1")->isChecked());

        s.widget<QRadioButton>(kPage10, "fld_ws_iPart1_1")->click();
        QCOMPARE(s.form.fld_ws_iPart1.m_value, 1);
        QCOMPARE(s.recalculations, before + 2);
        typeThenCheckShown(s, kPage10, {}, {"fld_5_g=5000.00", "fld_5_i=5200.00", "fld_5_k=5100.00", "fld_4_d=0.00"});
        // The two options lie on different pages and stand for one field, so the refresh has to
        // clear the one not chosen. Were page 9's button left checked, clicking it again would
        // change nothing and the first method could not be chosen back.
        QVERIFY(!s.widget<QRadioButton>(kPage9, "fld_ws_iPart1_0")->isChecked());
        QVERIFY(s.widget<QRadioButton>(kPage10, "fld_ws_iPart1_1")->isChecked());

        // Part 2 can be chosen again.
        s.widget<QRadioButton>(kPage9, "fld_ws_iPart1_0")->click();
        QCOMPARE(s.form.fld_ws_iPart1.m_value, 0);
    }

    void t1139Texts()
    {
        Statement s;
        const QString texts = labelTexts(*s.pages[kPage9]).join('\n');
        QVERIFY(texts.contains("Amount 2A or amount 2B, whichever is less"));
        QVERIFY(texts.contains("Amount A minus amount 2C"));
        QVERIFY(texts.contains("2025") && !texts.contains("2020"));
        s.form.fld_2G.m_value = 0.5;
        s.refresh();
        QCOMPARE(s.widget(kPage9, "fld_2G")->text(), QStringLiteral("0.5000"));
    }

    // ---- The vehicle pages

    void vehiclePageBindsItsVehicle_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("vehicle 1") << 1;
        QTest::newRow("vehicle 2") << 2;
        QTest::newRow("vehicle 3") << 3;
    }
    void vehiclePageBindsItsVehicle()
    {
        QFETCH(int, vehicle);
        Statement s;
        // Vehicle numbers start at 1 and positions at 0: vehicle 2 is at 5 + 2 - 1 = 6.
        BaseTaxPage &page = *s.pages[kVehicle1 + vehicle - 1];
        const QString name = QStringLiteral("TaxForm_T2125_New_Vehicle0%1").arg(vehicle);
        QCOMPARE(page.objectName(), name);
        QCOMPARE(page.windowTitle(), name);
        QCOMPARE(page.getTitle(), QStringLiteral("Vehicle %1").arg(vehicle));
        QCOMPARE(bindingCounts(page), (QVector<int>{33, 0, 2, 0, 0}));
        QCOMPARE(inputNames(page), vehicleInputs(vehicle));
        // The names contain the vehicle's number, so an input of vehicle 2 bound to a line of
        // vehicle 1 fails here even though the counts are right. The 33 amounts and 2 further
        // bindings make up the 35 inputs.
        for (auto const &bound : page.m_floatEditToField)
            QCOMPARE(QString::fromStdString(bound.second->m_name), bound.first->objectName());
        QVERIFY(page.findChildren<QWidget *>(QRegularExpression("baseamt")).isEmpty());
    }

    // An edit of line 1 on vehicle 2 stores that line of the statement only and asks for one
    // recalculation of the statement with that line.
    void vehicleEditReachesItsLineOnly()
    {
        // Uses the pages without the recalculation that Statement adds, so the fields hold what
        // the edit alone stored and the spy sees just the page's own signal.
        BoundPages<TaxData_T2125_New> s;
        BaseTaxPage &page = *s.pages[kVehicle1 + 1];
        QSignalSpy calc(&page, &BaseTaxPage::signalCalc);
        typeInto(s.widget(kVehicle1 + 1, "fld_chartA_1_2"), "1500");
        QCOMPARE(s.form.m_vehicles.vehicle(2).fld_chartA_1.m_value, 1500.0);
        QCOMPARE(s.form.m_vehicles.vehicle(1).fld_chartA_1.m_value, 0.0);
        QCOMPARE(s.form.m_vehicles.vehicle(3).fld_chartA_1.m_value, 0.0);
        QCOMPARE(calc.count(), 1);
        // Both sides are brought to the base pointer type the signal carries, since QCOMPARE needs
        // equal types and the address of a base part may differ from that of the whole object.
        QCOMPARE(calc[0][0].value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(&s.form));
        QCOMPARE(calc[0][1].value<CField *>(), static_cast<CField *>(&s.form.m_vehicles.vehicle(2).fld_chartA_1));
    }

    // The layout makes the twelve computed entries read-only; the bound page also closes lines 4
    // and 8, which the calculation fills from Charts B and C.
    void vehicleComputedEntriesAreReadOnly()
    {
        Statement s;
        for (int vehicle = 1; vehicle <= 3; ++vehicle) {
            // A second statement whose pages are created but not bound, to tell what the layout
            // itself closes from what the binding adds. These pages have no parent and are deleted
            // below.
            TaxData_T2125_New statement;
            QList<BaseTaxPage *> pages;
            statement.getUIPages(pages, nullptr);
            // The helper reports no read-only amounts on an unbound page although its layout has
            // twelve, so the loop below asks the line edits themselves.
            QCOMPARE(readOnlyAmounts(*pages[kVehicle1 + vehicle - 1]), QStringList());
            QStringList inLayout;
            for (DoubleLineEdit *edit : pages[kVehicle1 + vehicle - 1]->findChildren<DoubleLineEdit *>()) {
                if (edit->isReadOnly())
                    inLayout << edit->objectName();
            }
            inLayout.sort();
            QCOMPARE(inLayout, vehicleReadOnlyInLayout(vehicle));
            qDeleteAll(pages);

            QStringList bound = vehicleReadOnlyInLayout(vehicle);
            bound << QStringLiteral("fld_chartA_4_%1").arg(vehicle) << QStringLiteral("fld_chartA_8_%1").arg(vehicle);
            bound.sort();
            QCOMPARE(readOnlyAmounts(*s.pages[kVehicle1 + vehicle - 1]), bound);
        }
    }

    void vehicleAmountsShowTheirDecimals()
    {
        Statement s;
        QCOMPARE(s.widget(kVehicle1, "fld_GSTPSTHSTpercent_1")->text(), QStringLiteral("13.0000"));
        // The field holds the percentage as shown: 0.13 appears as "0.1300", not as 13. A new
        // statement starts at 13.
        s.form.m_vehicles.vehicle(3).fld_GSTPSTHSTpercent.m_value = 0.13;
        s.form.m_vehicles.vehicle(3).fld_chartA_2.m_value = 1500;
        s.refresh();
        QCOMPARE(s.widget(kVehicle1 + 2, "fld_GSTPSTHSTpercent_3")->text(), QStringLiteral("0.1300"));
        QCOMPARE(s.widget(kVehicle1 + 2, "fld_chartA_2_3")->text(), QStringLiteral("1500.00"));
    }

    // One design for the three vehicles: the same texts, with the year's limits.
    void vehiclePagesShowTheSameTexts()
    {
        Statement s;
        const QStringList texts = labelTexts(*s.pages[kVehicle1]);
        // The number guards against a label lost from all three pages, which the comparisons
        // between the pages would not notice.
        QCOMPARE(texts.size(), 61);
        QCOMPARE(labelTexts(*s.pages[kVehicle1 + 1]), texts);
        QCOMPARE(labelTexts(*s.pages[kVehicle1 + 2]), texts);
        const QString all = texts.join('\n');
        for (char const *figure : {"$44,706", "$1,100", "$38,000", "line 9281"})
            QVERIFY2(all.contains(QLatin1String(figure)), figure);
        QVERIFY(!all.contains(QLatin1String("$800")));
    }

    void vehicleChartsFollowEachEdit()
    {
        Statement s;
        typeThenCheckShown(s, kVehicle1 + 1,
                           {"fld_chartA_1_2=5000", "fld_chartA_2_2=10000", "fld_chartA_3_2=2000", "fld_chartB_a_2=900",
                            "fld_chartB_b_a_2=10", "fld_chartB_b_b_2=60"},
                           {"fld_chartB_b_2=600.00", "fld_chartB_c_2=600.00", "fld_chartA_4_2=600.00",
                            "fld_chartA_TotalExp_2=2600.00", "fld_chartA_BusiPart_2=1300.00",
                            "fld_chartA_AllowExp_2=1300.00"});
        QCOMPARE(s.recalculations, 6);
    }

    // ---- Page 4: Area A and Area B

    void page4Bindings()
    {
        Statement s;
        BaseTaxPage &page = *s.pages[kPage4];
        QCOMPARE(bindingCounts(page), (QVector<int>{376, 1, 8, 36, 0}));
        QCOMPARE(displayBoxes(page), QStringList{"fld_9925=fld_9925"});
        QCOMPARE(page.findChildren<CcaClassRowsGrid *>().size(), 1);
        for (auto const &bound : page.m_checkBoxToField) {
            QCOMPARE(bound.first->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(bound.first->text(), QStringLiteral("o"));
            QVERIFY(!bound.first->font().bold());
        }
        // The shared grid's labels and the page's own: label ... label157, each once.
        QStringList labels;
        for (QLabel *label : page.findChildren<QLabel *>())
            labels << label->objectName();
        QCOMPARE(labels.size(), 158);
        // A set drops duplicates, so an equal size proves the names distinct; a name used twice
        // would make a lookup by name ambiguous.
        QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), 158);
        QVERIFY(labels.contains("label140") && labels.contains("label157"));

        // Rows count from 1, matching the number at the end of the widget names. A rate shows four
        // decimals and an amount two, and row 5, left untouched, shows zero in the rate's format.
        s.form.m_areaA.row(1).fld_a_Rate.m_value = 33.33;
        s.form.m_areaA.row(2).fld_a_1.m_value = 10.1;
        s.refresh();
        QCOMPARE(s.widget(kPage4, "fld_a_Rate_1")->text(), QStringLiteral("33.3300"));
        QCOMPARE(s.widget(kPage4, "fld_a_Rate_5")->text(), QStringLiteral("0.0000"));
        QCOMPARE(s.widget(kPage4, "fld_a_1_2")->text(), QStringLiteral("10.10"));
    }

    // The grid's columns, titled by the input under them.
    void page4ColumnTitles()
    {
        Statement s;
        QStringList titles;
        // The ten titles are taken by label number and compared in column order, so renumbering
        // the labels breaks this test even if the page looks the same.
        for (int n = 75; n <= 84; ++n)
            titles << s.widget<QLabel>(kPage4, QStringLiteral("label%1").arg(n))->text();
        QCOMPARE(titles, (QStringList{"Class", "Undepreciated", "Cost of", "DIEP additions", "Proceeds of",
                                      "DIEP dispositions", "UCC after add./disp.", "Net DIEP additions",
                                      "Immediate expensing", "Additions after imm. exp."}));
        QCOMPARE(s.widget<QLabel>(kPage4, "label114")->text(), QStringLiteral("Disposition AIIP"));
        QCOMPARE(s.widget<QLabel>(kPage4, "label153")->text(), QString());
    }

    void page4FocusOrder_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Focus runs along a row and then to the start of the next, so the last column of row 1
        // leads to the first column of row 2. The following rows cover the places where the order
        // leaves one block for another.
        QTest::newRow("row 1 to row 2") << "fld_a_AddAfterImmExpDiep_1" << "fld_a_1_2";
        QTest::newRow("first grid to second") << "fld_a_AddAfterImmExpDiep_18" << "fld_a_AdditionAIIP_1";
        QTest::newRow("box before its rate") << "fld_ws_rate_overwrite_3" << "fld_a_Rate_3";
        QTest::newRow("claims to the totals") << "fld_a_End_18" << "fld_cca_usehome";
        QTest::newRow("Area A to Area B") << "fld_a_cca" << "fld_b_1_1";
    }
    void page4FocusOrder()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        Statement s;
        QCOMPARE(nextFocusName(*s.pages[kPage4], from), to);
    }

    // Computed columns are read-only; the rate and the claim take typing only while their boxes
    // are ticked.
    void page4ComputedColumnsAreReadOnly()
    {
        Statement s;
        // The list comes to 189 names: the total, ten columns of 18 rows, and the computed column
        // of the 8 rows of Area B.
        QStringList expected{"fld_a_cca"};
        for (int n = 1; n <= 18; ++n) {
            for (char const *stem : {"fld_a_UCC2_", "fld_a_UCCDiep_", "fld_a_AddAfterImmExpDiep_", "fld_a_UCCAfterDiep_",
                                     "fld_a_DispReduceAIIP_", "fld_a_AdjHalfY_", "fld_a_BaseAmt_", "fld_a_End_",
                                     "fld_a_Rate_", "fld_a_Claim_"})
                expected << QString::fromLatin1(stem) + QString::number(n);
        }
        for (int n = 1; n <= 8; ++n)
            expected << QStringLiteral("fld_b_5_%1").arg(n);
        expected.sort();
        QCOMPARE(readOnlyAmounts(*s.pages[kPage4]), expected);

        // Ticking the rate's box in row 3 is one edit with one recalculation. It opens the rate
        // but not the claim of the same row, which has a box of its own.
        s.widget<QCheckBox>(kPage4, "fld_ws_rate_overwrite_3")->setChecked(true);
        QCOMPARE(s.form.m_areaA.row(3).fld_ws_rate_overwrite.m_value, 1);
        QCOMPARE(s.recalculations, 1);
        QVERIFY(!s.widget(kPage4, "fld_a_Rate_3")->isReadOnly());
        QVERIFY(s.widget(kPage4, "fld_a_Claim_3")->isReadOnly());
        typeThenCheckShown(s, kPage4, {"fld_a_1_3=8", "fld_a_Rate_3=12.5"}, {"fld_a_Rate_3=12.5000"});
        // Unticking gives the rate back to the calculation: the typed 12.5 is replaced by 20, the
        // rate for the class 8 entered in this row, and the entry closes again.
        s.widget<QCheckBox>(kPage4, "fld_ws_rate_overwrite_3")->setChecked(false);
        QCOMPARE(s.widget(kPage4, "fld_a_Rate_3")->text(), QStringLiteral("20.0000"));
        QVERIFY(s.widget(kPage4, "fld_a_Rate_3")->isReadOnly());
    }

    void page4ClassRowFollowsEachEdit()
    {
        Statement s;
        // 1000 + 500 makes 1500. Half of the 500 added is held back, so the base is 1500 - 250 =
        // 1250; at 20 percent the claim is 250, and 1500 - 250 = 1250 remains at the end of the
        // year.
        typeThenCheckShown(s, kPage4, {"fld_a_1_1=8", "fld_a_UCC1_1=1000", "fld_a_Add_1=500"},
                           {"fld_a_UCC2_1=1500.00", "fld_a_AddAfterImmExpDiep_1=500.00", "fld_a_AdjHalfY_1=250.00",
                            "fld_a_BaseAmt_1=1250.00", "fld_a_Rate_1=20.0000", "fld_a_Claim_1=250.00",
                            "fld_a_End_1=1250.00", "fld_a_cca=250.00"});
        QCOMPARE(s.recalculations, 3);
        // The part for the home is taken off the total claim, 250 - 100 = 150, and the row itself
        // is not affected.
        typeThenCheckShown(s, kPage4, {"fld_cca_usehome=100"}, {"fld_a_cca=150.00"});
        typeThenCheckShown(s, kPage4, {"fld_b_3_1=1000", "fld_b_4_1=200"}, {"fld_b_5_1=800.00", "fld_9925=800.00"});
        QCOMPARE(s.recalculations, 6);
    }

    // ---- Page 5: Areas C to F

    void page5Bindings()
    {
        Statement s;
        BaseTaxPage &page = *s.pages[kPage5];
        QCOMPARE(bindingCounts(page), (QVector<int>{98, 3, 24, 0, 0}));
        QCOMPARE(displayBoxes(page), (QStringList{"fld_9926=fld_9926", "fld_9927=fld_9927", "fld_9928=fld_9928"}));
        QStringList computed;
        // Three areas of eight rows give 24 computed entries. The list is sorted afterwards
        // because the names on the page are returned in sorted order.
        for (char area : {'c', 'd', 'e'}) {
            for (int n = 1; n <= 8; ++n)
                computed << QStringLiteral("fld_%1_5_%2").arg(area).arg(n);
        }
        computed.sort();
        QCOMPARE(readOnlyAmounts(page), computed);
        for (char const *empty : {"label12", "label29", "label46"})
            QCOMPARE(s.widget<QLabel>(kPage5, empty)->text(), QString());
        QCOMPARE(nextFocusName(page, "fld_c_5_8"), QStringLiteral("fld_d_1_1"));
        QCOMPARE(nextFocusName(page, "fld_e_5_8"), QStringLiteral("fld_9923"));
    }

    void page5AreaFollowsEachEdit()
    {
        Statement s;
        typeThenCheckShown(s, kPage5, {"fld_c_3_1=1000", "fld_c_4_1=200", "fld_9923=300"},
                           {"fld_c_5_1=800.00", "fld_9927=800.00", "fld_9923=300.00"});
        QCOMPARE(s.form.m_areaC.total.m_value, 800.0);
        QCOMPARE(s.form.fld_9923.m_value, 300.0);

        // Writing the page back leaves the totals to the calculation.
        s.form.m_areaC.total.m_value = 123;
        s.form.m_areaD.total.m_value = 456;
        // No refresh has happened, so the page still shows 800 while the field holds 123. A total
        // bound as an input would put 800 back; 123 and 456 remaining shows that displays are
        // skipped, while the typed 1000 is still stored.
        s.pages[kPage5]->PutDataToDoc();
        QCOMPARE(s.form.m_areaC.total.m_value, 123.0);
        QCOMPARE(s.form.m_areaD.total.m_value, 456.0);
        QCOMPARE(s.form.m_areaC.row(1).amount.m_value, 1000.0);
    }
};

// Supplies main with the application object that widgets need. The class is declared in a source
// file, so the moc output is included after it to provide its meta-object code.
QTEST_MAIN(TestT2125Pages)
#include "tst_t2125pages.moc"
