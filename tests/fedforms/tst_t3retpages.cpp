/*
 * Builds the five pages of a T3 return as real widgets and checks what they bind, how they look
 * and what an edit does to the return. Most tests create a fresh return with its pages, then walk
 * each page's maps from widget to field, where a wrong or absent binding shows up. Other tests
 * click, type or set values in single widgets and watch both the field's m_value and the page's
 * signalCalc. Values travel to the widgets through syncData or GetDataFromDoc, and back through
 * the edits themselves or PutDataToDoc. Since the expected names, counts and texts are written out
 * here or in a fixture, a deliberate layout change has to be made in both places.
 */
#include "t3ret/TaxData_T3Ret.h"
#include "t3ret/TaxForm_T3Ret_tab1.h"
#include "t3ret/TaxForm_T3Ret_tab2.h"
#include "t3ret/TaxForm_T3Ret_tab3.h"
#include "t3ret/TaxForm_T3Ret_tab4.h"
#include "t3ret/TaxForm_T3Ret_tab5.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include "../support/PageChecks.h"
#include "../support/TestFiles.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSignalSpy>
#include <QTranslator>
#include <QTest>

#include <climits>
#include <memory>
#include <set>

// Lets a QVariant carry these pointers, which typingAnAmountReportsOneEdit relies on when it
// unpacks the recorded arguments of signalCalc with value<>().
Q_DECLARE_METATYPE(CTaxData_Form *)
Q_DECLARE_METATYPE(CField *)

namespace {

// One return with its pages, made anew in each test. The two references only give the base's
// members shorter names; the base is constructed before them, so they bind to objects that already
// exist.
struct Pages : BoundPages<TaxData_T3Ret> {
    TaxData_T3Ret &ret = form;
    QList<BaseTaxPage *> &list = pages;
    // The index counts from 0, whereas the fixture lines number the pages from 1. QList::at does
    // not grow the list, so the index must lie within it.
    BaseTaxPage *operator[](int index) const { return list.at(index); }
};

// Gathers the addresses of this one return's fields, so that a lookup can tell them from equally
// named fields of another return.
QSet<CField *> fieldsOf(TaxData_T3Ret &ret)
{
    QSet<CField *> fields;
    for (CField *field : ret.m_vecFields)
        fields.insert(field);
    return fields;
}

// "page<TAB>binding<TAB>widget<TAB>field", one line per binding of the page.
template <class M>
void listBindings(int page, char const *binding, M const &fields, QStringList &lines)
{
    // Each map entry pairs a widget, or a button group, with its field, and both ends are written
    // by name. An amount on the second page gives "2", "amount", "fld_pension_inc",
    // "fld_pension_inc", separated by tabs. The three texts go into a single arg() call, so a
    // percent sign within one of them can't be taken for a place marker.
    for (auto const &bound : fields)
        lines << QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(page)
                     .arg(QLatin1String(binding), bound.first->objectName(),
                          QString::fromStdString(bound.second->m_name));
}

// Sorted, because the order in which a page's map yields its widgets says nothing about the layout
// and must not decide a comparison.
QStringList names(QList<QWidget *> const &widgets)
{
    QStringList list;
    for (QWidget *widget : widgets)
        list << widget->objectName();
    list.sort();
    return list;
}

// Records every text that a layout asks to translate, with its context.
class RecordingTranslator : public QTranslator
{
public:
    // Qt calls this for each text being translated while the translator is installed. The key
    // joins context and source, as in "TaxForm_T3Ret_tab1|Name of trust"; the disambiguation and
    // the plural number are left out of it.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        seen.insert(QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(sourceText));
        // A null string means "no translation here", so Qt falls back to the source text. The
        // widgets therefore show exactly the texts that were recorded, which the later comparison
        // depends on.
        return QString();
    }
    // No file is ever loaded, so the base class would report an empty translator; this one still
    // has to be consulted for each text.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const in QTranslator, yet has to record.
    mutable QSet<QString> seen;
};

} // namespace

// Tests share no state: whichever needs a return builds its own, once per data row, so an edit
// made by one can't show up in another.
class TestT3RetPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the types at run time as well, before the first test runs. QSignalSpy copies
        // signal arguments by their type name and can't record a type that is not registered.
        qRegisterMetaType<CTaxData_Form *>();
        qRegisterMetaType<CField *>();
    }

    void fivePagesWithTheirTitles()
    {
        TaxData_T3Ret ret;
        QWidget parent;
        QList<BaseTaxPage *> pages;
        // The result is 1 although five pages arrive in the list, so it must not be read as a page
        // count.
        QCOMPARE(ret.getUIPages(pages, &parent), 1);
        QCOMPARE(pages.size(), 5);
        const QStringList titles{"Identification", "Total Income", "Net Income", "Taxable Income", "Result"};
        const QStringList names{"TaxForm_T3Ret_tab1", "TaxForm_T3Ret_tab2", "TaxForm_T3Ret_tab3",
                                "TaxForm_T3Ret_tab4", "TaxForm_T3Ret_tab5"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(pages[i]->getTitle(), titles[i]);
            QCOMPARE(pages[i]->objectName(), names[i]);
            // The pages work on the very return they were made from, not on a copy; an edit in a
            // widget can therefore be read back from ret.
            QCOMPARE(pages[i]->getFormData(), &ret);
            QCOMPARE(pages[i]->getOwnerWidget(), &parent);
            QCOMPARE(pages[i]->size(), QSize(735, 630));
        }
        // getUIPages leaves the pages to its caller. They are deleted here, while the return and
        // the parent they point to still exist.
        qDeleteAll(pages);
    }

    // Every page binds exactly the (field, widget, binding) triples of the fixture: the binding by
    // object name keeps what the pages bound one call at a time.
    void bindingsOfThePages()
    {
        // The fixture lines are compared in the order they are delivered, while the collected ones
        // are sorted below. The expected lines must thus come in the plain, case-sensitive order
        // of QStringList::sort().
        const QStringList expected = fixtureLines(TAVREL_TEST_DATA_DIR "/t3ret_page_bindings.txt");
        // The same total as the rows of bindingCounts: 41 + 67 + 31 + 15 + 54 = 208. Adding or
        // removing a binding means changing the fixture, this number and that page's row.
        QCOMPARE(expected.size(), 208);

        Pages pages;
        QStringList lines;
        for (int i = 0; i < pages.list.size(); ++i) {
            BaseTaxPage *p = pages[i];
            // Each kind of binding lives in a map of its own, and the label keeps the kinds apart
            // in the fixture. A map that is not listed here would escape the comparison.
            listBindings(i + 1, "amount", p->m_floatEditToField, lines);
            listBindings(i + 1, "amount view", p->m_floatViewToField, lines);
            listBindings(i + 1, "check box", p->m_checkBoxToField, lines);
            listBindings(i + 1, "radio group", p->m_radioGroupToField, lines);
            listBindings(i + 1, "combo box", p->m_comboBoxToField, lines);
            listBindings(i + 1, "date", p->m_dateEditToField, lines);
            listBindings(i + 1, "date view", p->m_dateViewToField, lines);
            listBindings(i + 1, "date-time", p->m_dateTimeEditToField, lines);
            listBindings(i + 1, "text", p->m_stringEditToField, lines);
            listBindings(i + 1, "text view", p->m_stringViewToField, lines);
            listBindings(i + 1, "multi-line", p->m_multiLineEditToField, lines);
        }
        lines.sort();
        QCOMPARE(lines, expected);
    }

    // The combo boxes hold the rows of the code tables their layout names.
    void comboBoxesLoadTheirCodeTables_data()
    {
        // All the boxes named here are on the first page, so the rows need no page column.
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("rows");
        QTest::newRow("country of residence") << "fld_trust_icountry" << 40;
        QTest::newRow("province of residence") << "fld_trust_iprov" << 14;
        QTest::newRow("trustee province or state") << "fld_trustee_prov" << GLOBAL_PROVS_COUNT;
        QTest::newRow("business province") << "fld_business_prov_1" << 14;
        QTest::newRow("other country") << "fld_other_icountry" << 40;
    }
    void comboBoxesLoadTheirCodeTables()
    {
        QFETCH(QString, combo);
        Pages pages;
        auto *box = pages[0]->findChild<CT2ComboBox *>(combo);
        QVERIFY(box);
        QTEST(box->count(), "rows");
        // StrongFocus accepts Tab and clicks but not the mouse wheel, so scrolling over a box does
        // not move the focus into it.
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    }

    void bindingCounts_data()
    {
        QTest::addColumn<int>("page");
        // amount, amount view, text, check box, radio group, combo, date
        QTest::addColumn<QVector<int>>("counts");
        QTest::newRow("identification") << 0 << QVector<int>{0, 0, 21, 1, 5, 10, 4};
        QTest::newRow("total income") << 1 << QVector<int>{21, 1, 12, 1, 27, 0, 5};
        QTest::newRow("net income") << 2 << QVector<int>{22, 5, 3, 1, 0, 0, 0};
        QTest::newRow("taxable income") << 3 << QVector<int>{14, 1, 0, 0, 0, 0, 0};
        QTest::newRow("result") << 4 << QVector<int>{36, 4, 10, 1, 2, 0, 1};
    }
    void bindingCounts()
    {
        QFETCH(int, page);
        QFETCH(QVector<int>, counts);
        Pages pages;
        BaseTaxPage *p = pages[page];
        // The order must match that of the numbers in the data rows. The casts are needed because
        // the maps' sizes are unsigned, and a braced list refuses to narrow them to int.
        const QVector<int> actual{int(p->m_floatEditToField.size()), int(p->m_floatViewToField.size()),
                                  int(p->m_stringEditToField.size()), int(p->m_checkBoxToField.size()),
                                  int(p->m_radioGroupToField.size()), int(p->m_comboBoxToField.size()),
                                  int(p->m_dateEditToField.size())};
        QCOMPARE(actual, counts);
        // No page uses these four kinds, so each of them contributes no line to
        // bindingsOfThePages. A page that starts to use one fails here first.
        QVERIFY(p->m_dateViewToField.empty() && p->m_stringViewToField.empty() && p->m_dateTimeEditToField.empty()
                && p->m_multiLineEditToField.empty());
    }

    void everyWidgetBearsItsFieldsName()
    {
        Pages pages;
        const QSet<CField *> fields = fieldsOf(pages.ret);
        for (BaseTaxPage *p : pages.list) {
            // The suffix is what the widget's name adds to the field's. It is "_1" for amount
            // views: the view fld_other_total_1 shows the field fld_other_total. The checks return
            // only from the lambda, so after a failure the loops go on and can report further
            // widgets.
            auto check = [&](QObject *widget, CField *field, QString const &suffix) {
                // Compares addresses, so a page bound to a field of some other return fails even
                // when the names agree.
                QVERIFY2(fields.contains(field), qPrintable(widget->objectName()));
                QCOMPARE(widget->objectName(), QString::fromStdString(field->m_name) + suffix);
            };
            for (auto const &b : p->m_floatEditToField)
                check(b.first, b.second, "");
            for (auto const &b : p->m_floatViewToField)
                check(b.first, b.second, "_1");
            for (auto const &b : p->m_stringEditToField)
                check(b.first, b.second, "");
            for (auto const &b : p->m_checkBoxToField)
                check(b.first, b.second, "");
            for (auto const &b : p->m_radioGroupToField)
                check(b.first, b.second, "");
            for (auto const &b : p->m_comboBoxToField)
                check(b.first, b.second, "");
            for (auto const &b : p->m_dateEditToField)
                check(b.first, b.second, "");
            // And the name maps lead to the same widgets.
            for (auto const &named : p->m_nameToFloatEdit)
                QCOMPARE(named.first, named.second->objectName());
        }
    }

    void everyInputOfTheLayoutIsBound()
    {
        // A widget the layout creates but the page forgets to bind would show a value that is never
        // loaded or saved.
        Pages pages;
        for (BaseTaxPage *p : pages.list) {
            // Collects the widgets of all the kinds of binding these pages use, then looks for
            // inputs of the page that are not among them.
            QSet<QObject *> bound;
            for (auto const &b : p->m_floatEditToField)
                bound.insert(b.first);
            for (auto const &b : p->m_floatViewToField)
                bound.insert(b.first);
            for (auto const &b : p->m_stringEditToField)
                bound.insert(b.first);
            for (auto const &b : p->m_checkBoxToField)
                bound.insert(b.first);
            for (auto const &b : p->m_comboBoxToField)
                bound.insert(b.first);
            for (auto const &b : p->m_dateEditToField)
                bound.insert(b.first);
            // A button group is not a widget and findChildren<QWidget *>() won't return it, so its
            // buttons stand in for it.
            for (auto const &b : p->m_radioGroupToField)
                for (QAbstractButton *button : b.first->buttons())
                    bound.insert(button);
            for (QWidget *w : p->findChildren<QWidget *>()) {
                // Composite widgets such as date edits contain line edits of their own. The "fld_"
                // prefix and the parent test keep those inner editors out, since they are never
                // bound themselves.
                if (qobject_cast<QLineEdit *>(w) && !qobject_cast<QLineEdit *>(w->parent()) && w->objectName().startsWith("fld_"))
                    QVERIFY2(bound.contains(w), qPrintable(w->objectName()));
                // There is no name filter here: each button, combo box and date edit on a page has
                // to be bound, so a purely decorative button would fail the test.
                if (qobject_cast<QAbstractButton *>(w) || qobject_cast<CT2ComboBox *>(w) || qobject_cast<StyledDateEdit *>(w))
                    QVERIFY2(bound.contains(w), qPrintable(w->objectName()));
            }
        }
    }

    void radioIdsFromNameSuffixes()
    {
        Pages pages;
        int groups = 0;
        for (BaseTaxPage *p : pages.list) {
            for (auto const &b : p->m_radioGroupToField) {
                ++groups;
                QButtonGroup *group = b.first;
                // A question needs at least two choices; a group with fewer points to a button
                // that was not added to it.
                QVERIFY(group->buttons().size() >= 2);
                for (QAbstractButton *button : group->buttons()) {
                    const QString name = button->objectName();
                    QVERIFY2(name.startsWith(group->objectName() + "_"), qPrintable(name));
                    // The id is the number after the group's name and one underscore. In the group
                    // fld_attach_flag, which has 15 characters, the button fld_attach_flag_3 is
                    // cut at position 16, leaving "3" and so id 3. These ids are what ends up in
                    // the field.
                    QCOMPARE(group->id(button), name.mid(group->objectName().size() + 1).toInt());
                }
            }
        }
        // The groups of pages 1, 2 and 5, as in bindingCounts; pages 3 and 4 have none. The total
        // also proves that the loops above did not run over empty maps.
        QCOMPARE(groups, 5 + 27 + 2);
    }

    void radioButtonsStoreTheirIds_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("stored");
        QTest::newRow("individual trustee") << 0 << "fld_bTrusteeIsPerson_0" << 0;
        QTest::newRow("non-individual trustee") << 0 << "fld_bTrusteeIsPerson_1" << 1;
        QTest::newRow("attach n/a") << 1 << "fld_attach_flag_3" << 3;
        QTest::newRow("non-profit no answer") << 1 << "fld_iNonProfit_2" << 2;
        QTest::newRow("question 15 is fld_q_17") << 1 << "fld_q_17_1" << 1;
        QTest::newRow("refund no answer") << 4 << "fld_RefCode_3" << 3;
        QTest::newRow("amended and re-filed") << 4 << "fld_ws_FileStatus_3" << 3;
    }
    void radioButtonsStoreTheirIds()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(int, stored);
        Pages pages;
        BaseTaxPage *p = pages[page];
        // Set up before the click, because a spy records only what is emitted after its creation.
        QSignalSpy calc(p, &BaseTaxPage::signalCalc);
        auto *radio = p->findChild<QRadioButton *>(button);
        QVERIFY(radio);
        radio->click();
        // Cuts at the last underscore, since the field names contain underscores and digits
        // themselves: "fld_q_17_1" becomes "fld_q_17", not "fld_q".
        const QString fieldName = button.left(button.lastIndexOf('_'));
        auto *field = dynamic_cast<CIntField *>(pages.ret.m_vecFields.at(0));
        // Looks the field up by name in the return rather than through the page's map, so the test
        // doesn't depend on the binding it checks. The name comparison below makes sure that a
        // field was really found.
        for (CField *f : pages.ret.m_vecFields)
            if (QString::fromStdString(f->m_name) == fieldName)
                field = dynamic_cast<CIntField *>(f);
        QCOMPARE(QString::fromStdString(field->m_name), fieldName);
        QCOMPARE(field->m_value, stored);
        // One click must ask for one recalculation only, even though a group handles several
        // buttons.
        QCOMPARE(calc.count(), 1);
    }

    void newReturnShowsItsInitialValues()
    {
        Pages pages;
        // Section 216 starts at "N/A"; every other question is unanswered and shows no choice.
        QVERIFY(pages[0]->findChild<QRadioButton *>("fld_ws_bSection216_0")->isChecked());
        // Counts the groups with a chosen button; checkedButton() is null for an unanswered
        // question. Of the 34 groups only the section 216 one may count, which gives 1.
        int checked = 0;
        for (BaseTaxPage *p : pages.list)
            for (auto const &b : p->m_radioGroupToField)
                checked += b.first->checkedButton() ? 1 : 0;
        QCOMPARE(checked, 1);
        QCOMPARE(pages[0]->findChild<CT2ComboBox *>("fld_trust_icountry")->currentText(), QString("Canada"));
        QCOMPARE(pages[0]->findChild<CT2ComboBox *>("fld_indv_country")->currentText(), QString("Select"));
        QCOMPARE(pages[0]->findChild<CT2ComboBox *>("fld_mail_iprov")->currentText(), QString("Choose A Province"));
        // The layout creates the province of residence disabled; binding enables it.
        QVERIFY(pages[0]->findChild<CT2ComboBox *>("fld_trust_iprov")->isEnabled());
        // In the mask a 0 is a place for an optional digit, but here the zeros are characters of
        // the text itself. A masked line with no digits would read "()-".
        QCOMPARE(pages[0]->findChild<StringLineEdit *>("fld_indv_phone")->text(), QString("(000)-0000000"));
        // The return holds code 1 for the country, which the box above shows as "Canada".
        QCOMPARE(pages.ret.fld_trust_icountry.m_value, 1);
    }

    void fillingThePageWritesNothing()
    {
        TaxData_T3Ret ret;
        // A second new return serves as the reference; it never gets pages, so any write made
        // while building or filling them shows up as a difference.
        TaxData_T3Ret untouched;
        QList<BaseTaxPage *> pages;
        ret.getUIPages(pages, nullptr);
        int emitted = 0;
        for (BaseTaxPage *page : pages) {
            QSignalSpy calc(page, &BaseTaxPage::signalCalc);
            page->syncData();
            // The second round fills widgets that already hold their values; it has to be as
            // silent as the first, because pages may be refreshed repeatedly.
            page->syncData();
            emitted += calc.count();
        }
        QCOMPARE(emitted, 0);
        // The emitted count covers only the two syncData calls, but this comparison also covers
        // the construction of the pages.
        QVERIFY(!(ret != untouched));
        qDeleteAll(pages);
    }

    void layoutStates()
    {
        // Read-only amounts are the calculated lines; the "_1" copies are disabled.
        Pages pages;
        // Indexed by page, with an empty list for the first. On the third page, 11 of the 22 bound
        // amounts are expected to be read-only. An amount that becomes an input, or stops being
        // one, has to move in this table.
        const QVector<QStringList> readOnly{
            {},
            {"fld_other_total", "fld_total_inc"},
            {"fld_after_40", "fld_bnf", "fld_gross_div", "fld_inc_after_alc", "fld_inc_b4_alc", "fld_line42",
             "fld_net_inc", "fld_other_ded_total", "fld_total_ded", "fld_total_inc1", "fld_trustee_fee_ded"},
            {"fld_line55", "fld_net_inc_1", "fld_taxinc", "fld_totalOtherDeductions"},
            {"fld_RefDue", "fld_b4F901", "fld_other_credit", "fld_tax_pay", "fld_total_credit"},
        };
        for (int i = 0; i < 5; ++i) {
            BaseTaxPage *p = pages[i];
            QList<QWidget *> ro;
            for (auto const &b : p->m_floatEditToField) {
                // Calculated lines are read-only but still enabled, so their text can be selected
                // and copied; only the views are disabled.
                QVERIFY2(b.first->isEnabled(), qPrintable(b.first->objectName()));
                QVERIFY(b.first->minimumWidth() >= 116 && b.first->minimumHeight() >= 25);
                if (b.first->isReadOnly())
                    ro << b.first;
            }
            QStringList expected = readOnly[i];
            expected.sort();
            QCOMPARE(names(ro), expected);
            for (auto const &b : p->m_floatViewToField)
                QVERIFY2(!b.first->isEnabled(), qPrintable(b.first->objectName()));
        }
    }

    void headingFonts_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("page 1 title") << 0 << "Step 1 - Identification and other information" << 12;
        QTest::newRow("name of trust") << 0 << "Name of trust" << 8;
        QTest::newRow("country of residence") << 0 << "Country Residence of trust" << 8;
        QTest::newRow("section 216") << 0 << "Choose if the T3 return is elected under section 216, and choose an option:" << 8;
        QTest::newRow("trustee") << 0 << "Trustee information" << 8;
        QTest::newRow("page 1 trust information") << 0 << "Trust Information" << 8;
        QTest::newRow("deemed resident") << 0 << "Deemed resident:" << 8;
        QTest::newRow("type of trust") << 1 << "Type of trust" << 8;
        QTest::newRow("about the return") << 1 << "Information about the return" << 8;
        QTest::newRow("GRE or QDT") << 1 << "Graduated Rate Estate(GRE) or Qualified Disability Trust(QDT)" << 8;
        QTest::newRow("page 2 trust information") << 1 << "Trust Information" << 8;
        QTest::newRow("total income line") << 1 << "Trust's total income (Add lines 1 to 12)" << 8;
        QTest::newRow("foreign income") << 1 << "Reporting foreign income and property" << 10;
        QTest::newRow("other information") << 1 << "Other required information" << 12;
        QTest::newRow("step 2") << 1 << "Step 2 - Calculating total income" << 12;
    }
    void headingFonts()
    {
        QFETCH(int, page);
        QFETCH(QString, heading);
        Pages pages;
        QLabel *found = nullptr;
        // The headings are found by their exact text, so rewording one in the layout ends at
        // "found" being null. "Trust Information" occurs on two pages, which is why each row names
        // its page.
        for (QLabel *label : pages[page]->findChildren<QLabel *>())
            if (label->text() == heading)
                found = label;
        QVERIFY(found);
        QVERIFY(found->font().bold());
        // pointSize() is -1 for a font set in pixels, so this also requires the headings to be
        // sized in points.
        QTEST(found->font().pointSize(), "pointSize");
    }

    void gridsOpenWithTheirMarginSpacer()
    {
        // The first column of every grid of pages 1 and 2 is an empty margin of 28 pixels.
        Pages pages;
        int grids = 0;
        for (int page : {0, 1}) {
            for (QGridLayout *grid : pages[page]->findChildren<QGridLayout *>()) {
                ++grids;
                QSpacerItem *opening = nullptr;
                // Higher than any row, so the first spacer met in column 0 is accepted and later
                // ones replace it only from a row further up.
                int openingRow = INT_MAX;
                // Items come in the order they were added, not by position, so all of them are
                // searched for the topmost spacer. With spacers in rows 5 and 0, the one in row 0
                // remains.
                for (int i = 0; i < grid->count(); ++i) {
                    int row, column, rowSpan, columnSpan;
                    grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                    QSpacerItem *spacer = grid->itemAt(i)->spacerItem();
                    if (spacer && column == 0 && row < openingRow) {
                        opening = spacer;
                        openingRow = row;
                    }
                }
                QVERIFY2(opening, qPrintable(grid->objectName()));
                QCOMPARE(opening->sizeHint().width(), 28);
            }
        }
        // Without this total, a page that lost its grid layouts would pass with nothing checked.
        QCOMPARE(grids, 1 + 3);
    }

    void textLimitsAndMasks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("mask");
        // A telephone edit is limited by its mask: 13 characters, within the field's 15.
        const QString phone = "(000)-0000000";
        // Nine characters hold the 'T' and 8 digits that the return's validation asks for.
        QTest::newRow("account number") << 0 << "fld_trust_num" << 9 << "";
        QTest::newRow("individual phone") << 0 << "fld_indv_phone" << 13 << phone;
        QTest::newRow("trustee phone") << 0 << "fld_trustee_phone" << 13 << phone;
        QTest::newRow("mailing phone") << 0 << "fld_mail_phone" << 13 << phone;
        QTest::newRow("postal code") << 0 << "fld_mail_postcode" << 10 << "";
        QTest::newRow("settlement") << 0 << "fld_settlement_num" << 20 << "";
        // A line the layout leaves unlimited takes what the return keeps of it.
        QTest::newRow("trust name as its line") << 0 << "fld_trust_name" << 120 << "";
        QTest::newRow("last year") << 1 << "fld_year_last" << 4 << "";
        QTest::newRow("trust code") << 1 << "fld_trust_code" << 4 << "";
        QTest::newRow("deceased SIN") << 1 << "fld_decease_sin1" << 9 << "";
        QTest::newRow("business number") << 1 << "fld_nonprofit_bn" << 15 << "";
        QTest::newRow("other income text as its line") << 1 << "fld_other_spec_1" << 50 << "";
        QTest::newRow("preparer postal") << 4 << "fld_preparer_postal" << 10 << "";
        QTest::newRow("preparer phone") << 4 << "fld_preparer_phone" << 13 << phone;
        QTest::newRow("position") << 4 << "fld_cert_pos" << 40 << "";
    }
    void textLimitsAndMasks()
    {
        QFETCH(int, page);
        QFETCH(QString, edit);
        Pages pages;
        auto *line = pages[page]->findChild<StringLineEdit *>(edit);
        QVERIFY(line);
        // For a masked line QLineEdit reports the length of the mask. The telephone mask has two
        // brackets, a hyphen and 10 digits, hence 13.
        QTEST(line->maxLength(), "maxLength");
        QTEST(line->inputMask(), "mask");
    }

    void datesShowTheFormDateFormat()
    {
        Pages pages;
        int dates = 0;
        for (BaseTaxPage *p : pages.list) {
            for (auto const &b : p->m_dateEditToField) {
                ++dates;
                QCOMPARE(b.first->displayFormat(), QString("yyyy/MM/dd"));
                QVERIFY(b.first->calendarPopup());
                QCOMPARE(b.first->focusPolicy(), Qt::StrongFocus);
            }
        }
        // The date edits of pages 1, 2 and 5, matching the last column in bindingCounts.
        QCOMPARE(dates, 4 + 5 + 1);
    }

    void displayCopiesShowButNeverWrite()
    {
        Pages pages;
        // The fields are set directly, which no widget notices; the pages show the amounts only
        // after GetDataFromDoc below.
        pages.ret.fld_other_total.m_value = 12.5;
        pages.ret.fld_line55.m_value = 40;
        pages.ret.fld_total_credit.m_value = 7;
        for (BaseTaxPage *p : pages.list)
            p->GetDataFromDoc();
        auto *copy = pages[1]->findChild<DoubleLineEdit *>("fld_other_total_1");
        QCOMPARE(copy->text(), QString("12.50"));
        QCOMPARE(pages[3]->findChild<DoubleLineEdit *>("fld_line55_1")->text(), QString("40.00"));
        QCOMPARE(pages[4]->findChild<DoubleLineEdit *>("fld_total_credit_1")->text(), QString("7.00"));

        QSignalSpy calc(pages[1], &BaseTaxPage::signalCalc);
        // setText() does not emit editingFinished, so the signal is sent by hand to imitate a
        // finished edit, which a disabled widget would not get from a user.
        copy->setText("999.00");
        emit copy->editingFinished();
        // Saving the whole page is the second way the 999.00 could reach the field; the amount has
        // to remain 12.5 after both.
        pages[1]->PutDataToDoc();
        QCOMPARE(pages.ret.fld_other_total.m_value, 12.5);
        QCOMPARE(calc.count(), 0);
    }

    void typingAnAmountReportsOneEdit()
    {
        Pages pages;
        BaseTaxPage *page = pages[1];
        // Keyboard focus exists only in an active window, so the page must be shown and activated
        // before the edit can take the focus.
        page->show();
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QSignalSpy calc(page, &BaseTaxPage::signalCalc);

        auto *edit = page->findChild<DoubleLineEdit *>("fld_pension_inc");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Typing then replaces the amount on display instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, "1234.5");
        // Tab takes the focus away, and that makes the line edit emit editingFinished. The six
        // keys typed before it must not report anything, so the spy counts 1.
        QTest::keyClick(edit, Qt::Key_Tab);

        QCOMPARE(pages.ret.fld_pension_inc.m_value, 1234.5);
        QCOMPARE(calc.count(), 1);
        // The signal carries the form first and then the edited field. The casts give both sides
        // of QCOMPARE the same pointer type.
        QCOMPARE(calc.at(0).at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(&pages.ret));
        QCOMPARE(calc.at(0).at(1).value<CField *>(), static_cast<CField *>(&pages.ret.fld_pension_inc));
    }

    void editsReachTheirFields()
    {
        Pages pages;
        auto *name = pages[0]->findChild<StringLineEdit *>("fld_trust_name");
        name->setText("Family Trust");
        emit name->editingFinished();
        QCOMPARE(pages.ret.fld_trust_name.m_value.m_str, QString("Family Trust"));

        auto *province = pages[0]->findChild<CT2ComboBox *>("fld_trust_iprov");
        // Choosing an entry, like checking a box or setting a date below, stores its value at
        // once; only the line edits need a finished edit.
        province->SetCurSelData(9);
        QCOMPARE(pages.ret.fld_trust_iprov.m_value, 9);

        auto *overwrite = pages[2]->findChild<QCheckBox *>("fld_overwrite_line471");
        overwrite->setChecked(true);
        QCOMPARE(pages.ret.fld_overwrite_line471.m_value, 1);

        // Here "_1" belongs to the name of a field in its own right. This edit accepts input,
        // unlike the views whose names end the same way.
        auto *typed = pages[3]->findChild<DoubleLineEdit *>("fld_totalOtherDeductions_1");
        typed->setText("15");
        emit typed->editingFinished();
        QCOMPARE(pages.ret.fld_totalOtherDeductions_1.m_value, 15.0);

        auto *date = pages[4]->findChild<StyledDateEdit *>("fld_cert_date");
        date->setDate(QDate(2026, 3, 31));
        QCOMPARE(pages.ret.fld_cert_date.m_value, QDate(2026, 3, 31));
    }

    void everyTextIsTranslatedInThePagesContext()
    {
        RecordingTranslator translator;
        // Must precede getUIPages, because the layouts ask for their texts while the pages are
        // built. It is removed right after, so nothing else gets recorded.
        QCoreApplication::installTranslator(&translator);
        TaxData_T3Ret ret;
        QList<BaseTaxPage *> pages;
        ret.getUIPages(pages, nullptr);
        QCoreApplication::removeTranslator(&translator);

        for (BaseTaxPage *p : pages) {
            // The layout's class name, which is also the page's object name.
            const QString context = p->objectName() + "|";
            int texts = 0;
            // Blank texts are skipped and not counted, as there is nothing to translate. The owner
            // only helps to find the widget when a text is missing.
            auto expect = [&](QString const &text, QString const &owner) {
                if (text.isEmpty())
                    return;
                ++texts;
                QVERIFY2(translator.seen.contains(context + text), qPrintable(owner + ": " + text));
            };
            for (QLabel *label : p->findChildren<QLabel *>())
                expect(label->text(), label->objectName());
            for (QAbstractButton *button : p->findChildren<QAbstractButton *>())
                expect(button->text(), button->objectName());
            // inputMask() may append a semicolon and the blank character; only the part before it
            // is compared with the recorded texts.
            for (StringLineEdit *edit : p->findChildren<StringLineEdit *>())
                expect(edit->inputMask().section(';', 0, 0), edit->objectName());
            // Guards against a page whose labels were not found, where the loops above would check
            // nothing.
            QVERIFY(texts > 20);
        }
        qDeleteAll(pages);
    }

    void badgesLookLikeTheForm()
    {
        Pages pages;
        // Pooled over all the pages, and badges beyond the list are accepted; the test fails only
        // for a code that no page shows. Codes are compared as displayed, with the space in "19 ="
        // counting.
        QSet<QString> codes;
        for (BaseTaxPage *p : pages.list) {
            for (QLabel *label : p->findChildren<QLabel *>()) {
                // A badge is recognised by this exact style text, so even a different spacing in
                // the layout would hide it from the test.
                if (label->styleSheet() == "background: black; color: white")
                    codes.insert(label->text());
            }
        }
        // Every filed line code shows on its page.
        for (char const *code : {"01", "02+", "20=", "19 =", "101", "21", "22", "23", "25", "40", "43", "44",
                                 "471", "472", "47", "49", "50", "51", "52", "54", "541", "547", "549", "56",
                                 "80", "81", "84", "85", "86", "87", "88", "881", "89", "90", "91", "94",
                                 "901", "926"})
            QVERIFY2(codes.contains(code), code);
    }
};

// Creates a QApplication, which widgets need. The moc file is included below because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestT3RetPages)
#include "tst_t3retpages.moc"
