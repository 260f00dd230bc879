// Form T183 Trust's page, headless: its bindings, its code tables, the three generators of the
// document control number and the two electronic-signature buttons.
#include "t183/TaxData_T183Trust.h"
#include "t183/TaxForm_T183Trust_tab1.h"
#include "t3ret/TaxData_T3Ret.h"

#include "../formkit/CustomEventRecorder.h"

#include "CT2ComboBox.h"
#include "DateUtils.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// QSignalSpy keeps the arguments of a signal as QVariant, and a pointer type of the program's own
// can go into one only once it is declared here and registered by initTestCase.
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The page as the return window shows it: made for its owner, held by a scrolling tab, bound.
struct ShownPage {
    TaxData_T183Trust form;
    CustomEventRecorder owner;
    BaseTaxPage *page = nullptr;
    // Members are destroyed in reverse order, so the tab, declared last, goes while the form and
    // the owner that the page was made with still exist.
    std::unique_ptr<ScrollTaxForm> tab;

    // The order matters: the page is made with the recorder as its owner, then handed to the tab,
    // and only then synchronised with the form, so each test starts from a page that already sits
    // where the window would put it.
    ShownPage()
    {
        QList<BaseTaxPage *> pages;
        form.getUIPages(pages, &owner);
        page = pages.value(0);
        tab.reset(new ScrollTaxForm(QString(), nullptr, page));
        page->syncData();
    }

    // Searches the whole tree below the page for an object name and a type together. A wrong name
    // or a wrong type gives null, which click reports but which the tests that use the pointer
    // directly do not check.
    template <class W>
    W *widget(char const *name) const
    {
        return page->findChild<W *>(QString::fromLatin1(name));
    }
    void click(char const *name) const
    {
        // Check boxes and radio buttons are found as well as push buttons, since all derive from
        // QAbstractButton. QVERIFY2 leaves only this helper when it fails: the failure is
        // recorded, but the calling test goes on.
        QAbstractButton *button = widget<QAbstractButton>(name);
        QVERIFY2(button, name);
        button->click();
    }
    QString controlNumberShown() const { return widget<QLineEdit>("fld_controlnum")->text(); }
};

// The inputs of the page that refuse entry: read-only line edits, disabled check boxes and combo
// boxes, and radio groups (by their own name) with disabled buttons.
QStringList refusingEntry(BaseTaxPage const &page)
{
    QStringList names;
    for (QWidget *input : page.findChildren<QWidget *>()) {
        // Composite controls hold inner widgets of their own, such as the line edit inside a date
        // edit; the prefix keeps those out of the result.
        if (!input->objectName().startsWith("fld_"))
            continue;
        auto *edit = qobject_cast<QLineEdit *>(input);
        // A read-only line edit is still enabled, so it has to be asked differently from the rest.
        // A date edit is not a QLineEdit and therefore counts only when it is disabled.
        if (edit ? edit->isReadOnly() : !input->isEnabled()) {
            auto *button = qobject_cast<QAbstractButton *>(input);
            // A radio button is reported under its group, so fld_t3_type_0 and fld_t3_type_9 both
            // give fld_t3_type, and the duplicates are dropped below.
            names << (button && button->group() ? button->group()->objectName() : input->objectName());
        }
    }
    names.removeDuplicates();
    // Sorting makes the result independent of the order of the widgets. It is case-sensitive, so
    // expected lists must put fld_TN before fld_addr.
    names.sort();
    return names;
}

// Works for any container of pairs and keeps the container's own order, so the expected lists have
// to be written in that order.
template <class Map>
QStringList boundNames(Map const &names)
{
    QStringList list;
    for (auto const &named : names)
        list << named.first;
    return list;
}

} // namespace

// Qt Test calls the private slots one after another, and a slot ending in _data supplies the rows
// for the slot it is named after. Each test builds its own ShownPage, so nothing typed in one
// reaches the next.
class TestT183TrustPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, so the types are known by the time the first QSignalSpy is
    // built.
    void initTestCase()
    {
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void oneTitledPageBindsItsLines()
    {
        ShownPage shown;
        QList<BaseTaxPage *> pages;
        // This second set of pages has no owner, so the test deletes it itself; the checks further
        // down use the page held by the tab.
        QCOMPARE(shown.form.getUIPages(pages, nullptr), 1);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first()->getTitle(), QString("Page 1"));
        QVERIFY(qobject_cast<TaxForm_T183Trust_tab1 *>(pages.first()));
        qDeleteAll(pages);

        BaseTaxPage &page = *shown.page;
        QCOMPARE(boundNames(page.m_nameToCheckBox), (QStringList{"fld_bFirstTime", "fld_represent", "fld_ws_bESigned"}));
        QCOMPARE(boundNames(page.m_nameToComboBox),
                 (QStringList{"fld_country", "fld_prov", "fld_trust_country", "fld_trust_prov"}));
        QCOMPARE(boundNames(page.m_nameToRadioGroup),
                 (QStringList{"fld_contactmethod", "fld_contactmethod_post", "fld_t3_type"}));
        QCOMPARE(boundNames(page.m_nameToDateEdit), QStringList{"fld_expirydate"});
        QCOMPARE(boundNames(page.m_nameToDateTimeEdit), QStringList{"fld_ws_ESignedDate"});
        QCOMPARE(page.m_nameToFloatEdit.size(), size_t(11));
        QCOMPARE(page.m_nameToStringEdit.size(), size_t(13));
        QVERIFY(page.m_nameToFloatView.empty() && page.m_nameToStringView.empty() && page.m_nameToDateView.empty());
        QVERIFY(!page.m_nameToStringEdit.count("fld_DCNPrint") && !page.m_nameToStringEdit.count("fld_printSignDate"));

        // Before any return filled it, only the lines every return fills refuse typing.
        QCOMPARE(refusingEntry(page), (QStringList{"fld_TN", "fld_t3_total_inc", "fld_trust_name"}));

        QCOMPARE(shown.widget<QLineEdit>("fld_phone")->inputMask(), QString("(000)-0000000"));
        QCOMPARE(shown.widget<QLineEdit>("fld_TN")->maxLength(), 9);
        QCOMPARE(shown.widget<QLineEdit>("fld_efilenum")->maxLength(), 20);
        QCOMPARE(shown.widget<QLineEdit>("fld_RepID")->maxLength(), 10);
        QCOMPARE(shown.widget<QLineEdit>("fld_controlnum")->maxLength(), 6);
        QVERIFY(shown.widget<StyledDateEdit>("fld_expirydate")->calendarPopup());
        QVERIFY(shown.widget<StyledDateTimeEdit>("fld_ws_ESignedDate")->calendarPopup());
    }

    void comboBoxesOfferTheirTables()
    {
        ShownPage shown;
        auto *trustProv = shown.widget<CT2ComboBox>("fld_trust_prov");
        QCOMPARE(trustProv->count(), 77);
        // The row is looked up by its text and the stored number read from its item data, so the
        // check holds wherever Alaska stands in the list.
        QCOMPARE(trustProv->itemData(trustProv->findText("Alaska")).toInt(), 18);
        QCOMPARE(shown.widget<CT2ComboBox>("fld_prov")->count(), 14);
        QCOMPARE(shown.widget<CT2ComboBox>("fld_trust_country")->count(), 40);
        QCOMPARE(shown.widget<CT2ComboBox>("fld_country")->count(), 40);
        // StrongFocus takes the Tab key and clicks but not the wheel, so scrolling the page across
        // the box does not give it focus.
        QCOMPARE(trustProv->focusPolicy(), Qt::StrongFocus);
    }

    void choicesStoreTheirNumbers()
    {
        ShownPage shown;
        QSignalSpy edits(shown.page, &BaseTaxPage::signalCalc);
        // The digits at the end of a button's name are the number stored: _2 stores 2. The two
        // groups are separate fields, so the later click in the other group must leave this choice
        // in place, also after the page is reloaded from the form.
        shown.click("fld_contactmethod_post_2");
        QCOMPARE(shown.form.fld_contactmethod_post.m_value, 2);
        shown.click("fld_contactmethod_1");
        QCOMPARE(shown.form.fld_contactmethod.m_value, 1);
        QCOMPARE(edits.count(), 2);
        shown.page->GetDataFromDoc();
        QVERIFY(shown.widget<QAbstractButton>("fld_contactmethod_post_2")->isChecked());
    }

    // Both kinds of trustee must lock the same inputs, so the rows carry no expected list and the
    // test compares one list for both.
    void linesTheTrustReturnFillsRefuseEntry_data()
    {
        QTest::addColumn<int>("trusteeIsPerson");
        QTest::newRow("trustee a person") << 0;
        QTest::newRow("trustee an organisation") << 1;
    }

    void linesTheTrustReturnFillsRefuseEntry()
    {
        QFETCH(int, trusteeIsPerson);
        ShownPage shown;
        TaxData_T3Ret ret;
        ret.fld_bTrusteeIsPerson.m_value = trusteeIsPerson;
        // The end of a recalculation, then the return window's refresh.
        ret.updateT183Trust(&shown.form);
        shown.page->GetDataFromDoc();
        QVERIFY(shown.widget<QAbstractButton>("fld_t3_type_0")->isChecked());

        // Whatever is typed into these the next recalculation would replace.
        QCOMPARE(refusingEntry(*shown.page),
                 (QStringList{"fld_TN", "fld_addr", "fld_bFirstTime", "fld_city", "fld_country", "fld_phone",
                              "fld_postcode", "fld_prov", "fld_t3_bal", "fld_t3_credit", "fld_t3_net_inc",
                              "fld_t3_payable", "fld_t3_tax_inc", "fld_t3_total_inc", "fld_t3_type", "fld_trust_country",
                              "fld_trust_name", "fld_trust_prov", "fld_trustee_name"}));
        // Qt ignores click() on a disabled button, so the stored kind stays 0, the one shown as
        // checked above.
        shown.click("fld_t3_type_9");
        QCOMPARE(shown.form.fld_t3_type.m_value, 0);
        const QString toolTip = "Filled from tax form [T3RET] at every recalculation: change it there.";
        QCOMPARE(shown.widget<QWidget>("fld_trustee_name")->toolTip(), toolTip);
        QCOMPARE(shown.widget<QWidget>("fld_t3_type_9")->toolTip(), toolTip);
        QVERIFY(shown.widget<QWidget>("fld_efiler")->toolTip().isEmpty());

        // What the return leaves to the preparer stays open: the athlete, the other kinds' amounts,
        // Parts C to E.
        QSignalSpy edits(shown.page, &BaseTaxPage::signalCalc);
        auto *rcaTax = shown.widget<QLineEdit>("fld_t3_XI3_payable");
        rcaTax->setText("125.00");
        // setText does not emit editingFinished, so the signal is sent by hand, as it would be
        // when the preparer leaves the line.
        emit rcaTax->editingFinished();
        QCOMPARE(shown.form.fld_t3_XI3_payable.m_value, 125.0);
        shown.click("fld_represent");
        QCOMPARE(shown.form.fld_represent.m_value, 1);
        QCOMPARE(edits.count(), 2);
    }

    // The date part is the day in two digits and then the last digit of the month: 15 March gives
    // 153 and 5 December gives 052. Generator (1) puts it after the letters, (2) before them, and
    // (3) uses a counter instead.
    void generatorsWriteTheControlNumber_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("controlNumber");
        const QDate march15(2026, 3, 15);
        const QDate december5(2025, 12, 5);
        QTest::newRow("(1) name") << march15 << "maple family trust" << "btnT183_GEN_DOC_NUM" << "MAP153";
        QTest::newRow("(2) name") << march15 << "maple family trust" << "btnT183_GEN_DOC_NUM2" << "153MAP";
        QTest::newRow("(1) two letters") << march15 << "Al" << "btnT183_GEN_DOC_NUM" << "ALZ153";
        QTest::newRow("(1) no name") << march15 << "" << "btnT183_GEN_DOC_NUM" << "ZYX153";
        // Three characters are cut off before the blanks are dropped: "  a" leaves A, and Z and Y
        // fill the gap as they do for a short name. The b is not reached.
        QTest::newRow("(1) leading blanks") << march15 << "  ab" << "btnT183_GEN_DOC_NUM" << "AZY153";
        // The second generator keeps the blanks, so the same name gives two blanks and an A.
        QTest::newRow("(2) leading blanks") << march15 << "  ab" << "btnT183_GEN_DOC_NUM2" << "153  A";
        QTest::newRow("(1) December") << december5 << "maple family trust" << "btnT183_GEN_DOC_NUM" << "MAP052";
        QTest::newRow("(2) December") << december5 << "Oak" << "btnT183_GEN_DOC_NUM2" << "052OAK";
        QTest::newRow("(3) name") << march15 << "maple family trust" << "btnT183_GEN_DOC_NUM3" << "MAP001";
        // Here a short name is padded with a blank on the left rather than with letters on the
        // right.
        QTest::newRow("(3) two letters") << march15 << "Al" << "btnT183_GEN_DOC_NUM3" << " AL001";
    }

    void generatorsWriteTheControlNumber()
    {
        QFETCH(QDate, today);
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QString, controlNumber);
        // The clock has to be set before the click, because the first two generators write the
        // current day into the number.
        FixedCurrentDateTime clock(QDateTime(today, QTime(23, 59, 58)));
        ShownPage shown;
        shown.form.fld_trust_name.m_value = name;
        QSignalSpy edits(shown.page, &BaseTaxPage::signalCalc);

        shown.click(qPrintable(button));
        QCOMPARE(shown.form.fld_controlnum.m_value.m_str, controlNumber);
        QCOMPARE(shown.controlNumberShown(), controlNumber);
        // A generator fills both the field and its line edit without asking for a recalculation.
        QCOMPARE(edits.count(), 0);
    }

    // No clock is needed, as this number has no date in it. The second press must raise 001 to 002
    // and keep the letters.
    void thirdGeneratorCountsOn()
    {
        ShownPage shown;
        shown.form.fld_trust_name.m_value = "maple family trust";
        shown.click("btnT183_GEN_DOC_NUM3");
        QCOMPARE(shown.controlNumberShown(), QString("MAP001"));
        shown.click("btnT183_GEN_DOC_NUM3");
        QCOMPARE(shown.form.fld_controlnum.m_value.m_str, QString("MAP002"));
        QCOMPARE(shown.controlNumberShown(), QString("MAP002"));
    }

    void signatureButtonsAskTheOwner()
    {
        ShownPage shown;
        // The tab has taken the page over, so its parent is no longer the owner it was made for;
        // the requests must reach that owner all the same.
        QVERIFY(shown.page->parentWidget() != &shown.owner);
        shown.click("btnT183_REQ_ESIGN");
        shown.click("btnT183_GET_ESIGN");
        // Compares the order too: one event for each button, in the order of the clicks.
        QCOMPARE(shown.owner.received, (QList<QPair<int, int>>{{1831, 0}, {1832, 0}}));
    }

    void signatureTimeShowsItsMinimumAsZeros()
    {
        ShownPage shown;
        auto *edit = shown.widget<StyledDateTimeEdit>("fld_ws_ESignedDate");
        QCOMPARE(edit->displayFormat(), QString("yyyy/MM/dd HH:mm:ss"));
        shown.form.fld_ws_ESignedDate.m_value = QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7));
        shown.page->GetDataFromDoc();
        QCOMPARE(edit->text(), QString("2026/03/01 09:05:07"));

        // The roll-forward clears the date: the edit shows blank and keeps the field cleared.
        shown.form.ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM());
        shown.page->GetDataFromDoc();
        QCOMPARE(edit->text(), StyledDateEdit::blankText());
        // Writing the page back must not turn the blank display into a real date, so the field has
        // to stay invalid.
        shown.page->PutDataToDoc();
        QVERIFY(!shown.form.fld_ws_ESignedDate.m_value.isValid());

        // A time the preparer picks is stored and sent for the recalculation.
        QSignalSpy edits(shown.page, &BaseTaxPage::signalCalc);
        const QDateTime picked(QDate(2026, 4, 2), QTime(8, 0, 0));
        // Setting the time stores it at once, without PutDataToDoc. The spy is built after the
        // reloads above, so it counts this change alone.
        edit->setDateTime(picked);
        QCOMPARE(shown.form.fld_ws_ESignedDate.m_value, picked);
        QCOMPARE(edits.count(), 1);
    }
};

// Supplies the main function with the application object that widgets need. The moc include below
// is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestT183TrustPage)
#include "tst_t183trustpage.moc"
