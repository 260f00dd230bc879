/*
 * Checks the two T3M pages against the form object behind them: which fields each page binds,
 * which code tables and answers it offers, and which lines it closes as calculated. The
 * interactive tests go through Pages, which ties one form to its pages: an edit in a widget is
 * stored in the form, the form is recalculated and the pages show the result. A test that writes
 * to the form directly has to call refresh() before it looks at a widget.
 */
#include "t3m/TaxData_T3M.h"
#include "t3m/TaxForm_T3M_Pages.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// QSignalSpy keeps a signal's arguments as QVariant. These declarations let the pointer types
// travel in one and be read back with value<CField *>().
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// The return's pages; each edit recalculates the return alone and shows it again, as the return
// window does.
struct Pages : RecalculatingPages<TaxData_T3M> {
    // The marks are cleared first because they belong to the previous calculation. Otherwise
    // fld_provRate, closed while Ontario supplies the rate, could stay closed after a change to
    // Manitoba.
    Pages()
        : RecalculatingPages([](TaxData_T3M &form) {
            form.clearRecalcMarks();
            form.Calculate(nullptr);
        })
    {
    }
};

} // namespace

class TestT3MPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registration comes before any spy is made, because QSignalSpy looks up the argument
        // types of its signal in its constructor.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void pageSet()
    {
        checkTwoPages<TaxData_T3M, TaxForm_T3M_tab1, TaxForm_T3M_tab2>(QStringLiteral("TaxForm_T3M_tab%1"));
    }

    void bindings_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QVector<int>>("expected");
        // amounts, display amounts, texts, dates, check boxes, radio groups, combo boxes
        QTest::newRow("page 1") << 0 << QVector<int>{3, 0, 22, 2, 1, 4, 6};
        QTest::newRow("page 2") << 1 << QVector<int>{10, 0, 6, 0, 1, 2, 0};
    }
    void bindings()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, expected);
        checkBindsOnceWithoutEdits<TaxData_T3M>(page, expected);
    }

    void pageOneBeforeBinding()
    {
        // A page the form has made, not yet shown: its layout as built.
        TaxData_T3M form;
        QList<BaseTaxPage *> pages;
        // No parent is given, so the test deletes the pages itself at its end, while the form is
        // still alive.
        form.getUIPages(pages, nullptr);
        QList<CT2ComboBox *> combos = pages[0]->findChildren<CT2ComboBox *>();
        QCOMPARE(combos.size(), 6);
        // The boxes start empty. The code tables arrive with the binding, after which
        // pageOneCodeTablesAndAnswers finds 14 to 77 rows in them.
        for (CT2ComboBox *combo : combos)
            QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
        QCOMPARE(checkedButtons(*pages[0]), QStringList());
        qDeleteAll(pages);
    }

    void pageOneCodeTablesAndAnswers()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[0];
        auto combo = [&pages](char const *name) { return pages.widget<CT2ComboBox>(0, name); };
        QCOMPARE(combo("fld_trust_iprov")->count(), 14);
        QCOMPARE(combo("fld_iProvSite")->count(), 15);
        // Row and code differ here: row 14 carries code 16. Choosing that row further down must
        // store 16, so a page that saved the row number would fail.
        QCOMPARE(combo("fld_iProvSite")->itemText(14), QStringLiteral("Multiple Jurisdiction"));
        QCOMPARE(combo("fld_iProvSite")->itemData(14).toInt(), 16);
        for (char const *name : {"fld_indv_prov", "fld_trustee_prov"})
            QCOMPARE(combo(name)->count(), 77);
        for (char const *name : {"fld_indv_country", "fld_trustee_country"})
            QCOMPARE(combo(name)->count(), 40);
        for (CT2ComboBox *box : page->findChildren<CT2ComboBox *>())
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(checkedButtons(*page), QStringList());

        // The spy is made just before the first choice, so its count of 1 belongs to the Ontario
        // choice alone. Argument 1 of the signal is the edited field.
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        combo("fld_trust_iprov")->setCurrentIndex(combo("fld_trust_iprov")->findText(QStringLiteral("Ontario")));
        QCOMPARE(pages.form.fld_trust_iprov.m_value, 9);
        QCOMPARE(calc.count(), 1);
        QCOMPARE(calc.at(0).at(1).value<CField *>(), static_cast<CField *>(&pages.form.fld_trust_iprov));
        combo("fld_iProvSite")->setCurrentIndex(14);
        QCOMPARE(pages.form.fld_iProvSite.m_value, 16);
        // Each entry pairs a button's name with its id. The id is what a click stores, so
        // renumbering the buttons would change what saved values mean.
        QCOMPARE(radioIds(page->findChild<QButtonGroup *>("fld_iTypeTrust")),
                 (QStringList{"fld_iTypeTrust_0=0", "fld_iTypeTrust_1=1", "fld_iTypeTrust_2=2", "fld_iTypeTrust_3=3"}));
        auto *pipeline = pages.widget<QRadioButton>(0, "fld_iTypeTrust_3");
        QCOMPARE(pipeline->text(), QStringLiteral("512 - Pipeline reclamation"));
        pipeline->click();
        QCOMPARE(pages.form.fld_iTypeTrust.m_value, 3);
        auto *notFirst = pages.widget<QRadioButton>(0, "fld_isFirstYear_1");
        QCOMPARE(notFirst->text(), QStringLiteral("2-No"));
        notFirst->click();
        QCOMPARE(pages.form.fld_isFirstYear.m_value, 1);
        pages.widget<QRadioButton>(0, "fld_iLang_1")->click();
        QCOMPARE(pages.form.fld_iLang.m_value, 1);

        // Either trustee option leaves both blocks and the mailing address open.
        auto *organisation = pages.widget<QRadioButton>(0, "fld_bTrusteeIsPerson_1");
        QCOMPARE(organisation->text(), QStringLiteral("Option 2 - The trustee is a non-individual"));
        organisation->click();
        QCOMPARE(pages.form.fld_bTrusteeIsPerson.m_value, 1);
        pages.widget<StyledCheckBox>(0, "fld_bSameMailAddr")->click();
        QCOMPARE(pages.form.fld_bSameMailAddr.m_value, 1);
        for (StringLineEdit *edit : page->findChildren<StringLineEdit *>())
            QVERIFY2(edit->isEnabled() && !edit->isReadOnly(), qPrintable(edit->objectName()));
    }

    void pageOneTextLimits()
    {
        Pages pages;
        for (char const *name : {"fld_indv_phone", "fld_trustee_phone", "fld_mail_phone"}) {
            auto *phone = pages.widget<StringLineEdit>(0, name);
            // The two strings look alike but differ in kind: the first is the mask, where 0 stands
            // for an optional digit, the second the text a phone field holds before anything is
            // entered.
            QCOMPARE(phone->inputMask(), QStringLiteral("(000)-0000000"));
            QCOMPARE(phone->text(), QStringLiteral("(000)-0000000"));
        }
        for (char const *name : {"fld_trust_num", "fld_indv_postcode", "fld_trustee_postcode", "fld_mail_postcode"})
            QCOMPARE(pages.widget<StringLineEdit>(0, name)->maxLength(), 9);
        // The mailing province and country are typed, not chosen.
        for (char const *name : {"fld_mail_prov", "fld_mail_country"}) {
            auto *edit = pages.widget<StringLineEdit>(0, name);
            QVERIFY2(edit && edit->inputMask().isEmpty(), name);
            typeInto(edit, QString::fromUtf8("Québec"));
        }
        QCOMPARE(pages.form.fld_mail_prov.m_value.m_str, QString::fromUtf8("Québec"));
        QCOMPARE(pages.widget<StyledCheckBox>(0, "fld_bSameMailAddr")->focusPolicy(), Qt::StrongFocus);
        for (StyledDateEdit *date : pages.pages[0]->findChildren<StyledDateEdit *>())
            QCOMPARE(date->displayFormat(), QStringLiteral("yyyy/MM/dd"));
    }

    void pageTwoIncomeAndTax()
    {
        Pages pages;
        // This goes into the form and not through the box, so refresh() has to bring the pages up
        // to date. fld_provRate is not among the closed lines yet; it joins them once an amount
        // has been typed.
        pages.form.fld_trust_iprov.m_value = PROV_ON;
        pages.refresh();
        QStringList const calculated{"fld_090", "fld_175", "fld_176", "fld_190", "fld_295_1", "fld_295_2"};
        QCOMPARE(readOnlyAmounts(*pages.pages[1]), calculated);
        // Tax on 1000 is 15 percent, 150.00, plus Ontario's 11.50 percent, 115.00. Together that
        // is 265.00, which is also fld_090 while fld_010 is empty.
        typeThenCheckShown(pages, 1, {"fld_295=1000"},
                           {"fld_295=1000.00", "fld_295_1=1000.00", "fld_295_2=1000.00", "fld_175=150.00",
                            "fld_provRate=11.50", "fld_176=115.00", "fld_190=265.00", "fld_090=265.00"});
        // 265.00 less 300 is -35.00: fld_090 keeps its sign and is not held at zero.
        typeThenCheckShown(pages, 1, {"fld_010=300"}, {"fld_090=-35.00"});
        // Ontario's rate is the table's: its line is closed like the other calculated lines.
        QCOMPARE(readOnlyAmounts(*pages.pages[1]), QStringList(calculated) << "fld_provRate");

        // Where the table has no rate, the preparer's rate is kept and the line stays open.
        pages.widget<CT2ComboBox>(0, "fld_trust_iprov")->SetCurSelData(PROV_MB);
        QCOMPARE(pages.form.fld_trust_iprov.m_value, int(PROV_MB));
        QVERIFY(!pages.widget(1, "fld_provRate")->isReadOnly());
        // The 1000 typed earlier still stands: 12 percent of it is 120.00, and with the unchanged
        // 150.00 that makes 270.00.
        typeThenCheckShown(pages, 1, {"fld_provRate=12"}, {"fld_provRate=12.00", "fld_176=120.00", "fld_190=270.00"});
    }

    void pageTwoChoices()
    {
        Pages pages;
        BaseTaxPage *page = pages.pages[1];
        auto *refund = page->findChild<QButtonGroup *>("fld_RefCode");
        QCOMPARE(radioIds(refund),
                 (QStringList{"fld_RefCode_0=0", "fld_RefCode_1=1", "fld_RefCode_2=2", "fld_RefCode_3=3"}));
        // A new return has no button checked, which is not the same as choosing "no answer": that
        // is a button of its own and stores 3.
        QCOMPARE(refund->checkedButton(), nullptr);
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);
        auto *noAnswer = pages.widget<QRadioButton>(1, "fld_RefCode_3");
        QCOMPARE(noAnswer->text(), QStringLiteral("no answer"));
        noAnswer->click();
        QCOMPARE(pages.form.fld_RefCode.m_value, 3);
        QCOMPARE(calc.count(), 1);

        auto *status = page->findChild<QButtonGroup *>("fld_ws_FileStatus");
        QCOMPARE(status->checkedButton(), nullptr);
        pages.form.fld_ws_FileStatus.m_value = 2;
        pages.refresh();
        QCOMPARE(status->checkedButton(), pages.widget<QRadioButton>(1, "fld_ws_FileStatus_2"));
        QCOMPARE(status->checkedButton()->text(), QStringLiteral("Amended"));
        // No button has id 7. The group must then show nothing, not leave Amended checked from the
        // value before.
        pages.form.fld_ws_FileStatus.m_value = 7;
        pages.refresh();
        QCOMPARE(status->checkedButton(), nullptr);

        auto *manual = pages.widget<StyledCheckBox>(1, "fld_ws_bSetStatus");
        QCOMPARE(manual->focusPolicy(), Qt::StrongFocus);
        manual->click();
        QCOMPARE(pages.form.fld_ws_bSetStatus.m_value, 1);
        typeInto(pages.widget<StringLineEdit>(1, "fld_trusteeSignedDate"), "20260315");
        QCOMPARE(pages.form.fld_trusteeSignedDate.m_value.m_str, QStringLiteral("20260315"));
    }
};

// A Q_OBJECT class declared in a source file needs its moc output included after it, hence the
// last line.
QTEST_MAIN(TestT3MPages)
#include "tst_t3mpages.moc"
