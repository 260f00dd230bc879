// Every page of every form, slip and note the program makes, federal or from a provincial
// plug-in: each "fld_" input (a slip's "box_" input) is bound, and each binding joins a widget to a field of the page's own
// form under the field's name, in a widget that can show it. The forms come from the factories, so
// a new form is covered as soon as its factory case exists.
#include "core/FormFactories.h"
#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"
#include "plugins/T2AllProvTaxMgr.h"

#include "notes/TaxData_TaxNote.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "t3ret/TaxData_T3Ret.h"

#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLoggingCategory>
#include <QSet>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "../support/FactoryForms.h"
#include "../support/TrustReturnData.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace {

// The fields a page may show: the form's and its worksheet records', and the results a form keeps
// outside its list (the claimed amounts of the received T5 slip).
std::set<CField const *> fieldsOf(CTaxData_Form const &form)
{
    std::set<CField const *> fields(form.m_vecFields.begin(), form.m_vecFields.end());
    for (CWSBaseData const *record : form.m_listSubRecords)
        fields.insert(record->m_vecFields.begin(), record->m_vecFields.end());
    if (auto const *t5 = dynamic_cast<TaxData_Slip_T5 const *>(&form)) {
        for (TaxData_Slip_T5::Claim const &claim : TaxData_Slip_T5::kClaims)
            fields.insert(&(t5->*claim.claimed));
    }
    return fields;
}

// Display boxes that repeat a line under a name of the form's own wording rather than "<field>_<n>":
// line 5 of the SIFT charts' Chart 6 repeats line 3.
const QHash<QString, QString> kNamedRepeats{
    {QStringLiteral("fld_chart6FromLine3"), QStringLiteral("fld_chart6Line1Divide")},
    // Form T184's line 6 repeats line 5.
    {QStringLiteral("fld_temp84005"), QStringLiteral("fld_84005")},
};

// Typed lines that the form's calculation holds at a limit of the form itself, as the tax rules
// want: Schedule 11A's donations claimed (line 14, at most line 13) and its ecological gifts
// (line 15, at most line 14), and its lines 7 and 8, which raise the 75% limit and are cleared
// while donations stay under that limit (whether they do depends on the order amounts are typed).
// Form T2038's carrybacks to the three previous years take at most what remains of the credit
// available for carryback (amount K), the earliest year first.
// They stay open; an amount within the limit is kept.
const QSet<QString> kCappedEntries{QStringLiteral("fld_11125"), QStringLiteral("fld_11119"),
                                   QStringLiteral("fld_11123"), QStringLiteral("fld_11124"),
                                   QStringLiteral("fld_6720"),  QStringLiteral("fld_6721"),
                                   QStringLiteral("fld_6722")};
// The same for the statements: in the CCA class rows the DIEP parts of the additions and
// dispositions, immediate expensing and the AIIP additions are each held at most the column they
// are part of, and the personal part of the claims at most their total; the number of websites
// is at most 5, closing inventory at most the goods available and the personal part of the home
// expenses at most their subtotal; the rental statement's personal portions at most their expenses.
const QRegularExpression kCappedStatementEntries(QStringLiteral(
    "^(fld_a_(AddDiep|DispDiep|ImmExpDiep|AdditionAIIP)_\\d+|fld_cca_usehome|fld_websites|fld_8500|fld_usehome_9|"
    "fld_personalexp_\\d+)$"));

bool isCappedEntry(std::string const &name)
{
    const QString line = QString::fromStdString(name);
    return kCappedEntries.contains(line) || kCappedStatementEntries.match(line).hasMatch();
}

// What is wrong with the bindings of a bound page, one text per fault.
QStringList bindingFaults(BaseTaxPage &page, CTaxData_Form const &form)
{
    QStringList faults;
    const std::set<CField const *> fields = fieldsOf(form);
    const QRegularExpression repeat(QStringLiteral("^(.+)_\\d+$"));

    // `view` bindings may also name the field they repeat: "<field>_<n>", or, where the line's own
    // field bears the number, the field "<name>_<n>".
    auto check = [&](QObject *widget, CField const *field, bool view) {
        const QString name = widget->objectName();
        const QString fieldName = QString::fromStdString(field->m_name);
        const bool twins = repeat.match(name).captured(1) == fieldName || repeat.match(fieldName).captured(1) == name
                           || kNamedRepeats.value(name) == fieldName;
        if (!fields.count(field))
            faults << QStringLiteral("%1 is bound to a field of another form").arg(name);
        else if (name != fieldName && !(view && twins))
            faults << QStringLiteral("%1 is bound to the field %2").arg(name, fieldName);
    };
    auto each = [&](auto const &bindings, bool view) {
        for (auto const &bound : bindings)
            check(bound.first, bound.second, view);
    };
    each(page.m_floatEditToField, false);
    each(page.m_floatViewToField, true);
    each(page.m_checkBoxToField, false);
    each(page.m_radioGroupToField, false);
    each(page.m_comboBoxToField, false);
    each(page.m_dateEditToField, false);
    each(page.m_dateViewToField, true);
    each(page.m_dateTimeEditToField, false);
    each(page.m_stringEditToField, false);
    each(page.m_stringViewToField, true);
    each(page.m_multiLineEditToField, false);

    // A combo box without rows cannot show a code; a radio button's id is the number its name
    // ends in.
    for (auto const &bound : page.m_comboBoxToField) {
        if (bound.first->count() == 0)
            faults << QStringLiteral("%1 has no rows").arg(bound.first->objectName());
    }
    for (auto const &bound : page.m_radioGroupToField) {
        QButtonGroup *group = bound.first;
        if (group->buttons().isEmpty())
            faults << QStringLiteral("%1 has no buttons").arg(group->objectName());
        for (QAbstractButton *button : group->buttons()) {
            const QString suffix = button->objectName().mid(group->objectName().size());
            if (suffix != QStringLiteral("_%1").arg(group->id(button)))
                faults << QStringLiteral("%1 has the id %2").arg(button->objectName()).arg(group->id(button));
        }
    }

    for (QObject *child : page.findChildren<QObject *>()) {
        const QString name = child->objectName();
        if (!FieldBindings::namesALine(name) || !FieldBindings::isInput(child) || page.isBound(child))
            continue;
        auto *radio = qobject_cast<QRadioButton *>(child);
        if (radio && radio->group() && page.isBound(radio->group()))
            continue;
        faults << QStringLiteral("%1 is bound to no field").arg(name);
    }
    return faults;
}

// The faults of every page of the form, each prefixed with the page's name.
QStringList pageFaults(CTaxData_Form &form, int *pageCount = nullptr,
                       std::function<void(BaseTaxPage &)> const &beforeBinding = {})
{
    QWidget owner;
    QList<BaseTaxPage *> pages;
    form.getUIPages(pages, &owner);
    QStringList faults;
    for (BaseTaxPage *page : pages) {
        if (beforeBinding)
            beforeBinding(*page);
        page->syncData();
        for (QString const &fault : bindingFaults(*page, form))
            faults << page->objectName() + QStringLiteral(": ") + fault;
    }
    if (pageCount)
        *pageCount = pages.size();
    qDeleteAll(pages);
    return faults;
}

} // namespace

class TestFormPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_factory = std::make_unique<FactoryForms>();
    }

    void cleanupTestCase()
    {
        m_factory.reset();
    }

    void everyPageBindsEveryLine_data()
    {
        QVERIFY(m_factory->addRows(false) >= 3);
    }

    void everyPageBindsEveryLine()
    {
        QFETCH(int, maker);
        QFETCH(int, id);
        std::unique_ptr<CTaxData_Form> form(make(Maker(maker), id));
        QVERIFY(form);
        QCOMPARE(pageFaults(*form), QStringList());
    }

    // The return window makes a page when its tab is first shown: every form, slip and note lists
    // its pages as makers, none made before, each making the page its tab is titled for, under the
    // window.
    void everyPageIsMadeWhenItsTabIsFirstShown_data()
    {
        QVERIFY(m_factory->addRows(true) >= 3);
    }

    void everyPageIsMadeWhenItsTabIsFirstShown()
    {
        QFETCH(int, maker);
        QFETCH(int, id);
        std::unique_ptr<CTaxData_Form> form(make(Maker(maker), id));
        QVERIFY(form);
        QWidget window;
        QList<UIPageMaker> makers;
        form->getUIPageMakers(makers, &window);
        for (UIPageMaker const &pageMaker : makers) {
            std::unique_ptr<BaseTaxPage> madeBefore(pageMaker.made);
            QVERIFY2(!madeBefore, qPrintable(pageMaker.title + QStringLiteral(" is made before its tab is shown")));
            QVERIFY(pageMaker.make);
            std::unique_ptr<BaseTaxPage> page(pageMaker.make(&window));
            QVERIFY(page);
            QCOMPARE(page->getTitle(), pageMaker.title);
            QCOMPARE(page->parentWidget(), &window);
        }
    }

    // The guard itself: a page whose widget lost its field's name, or shows a field of another kind,
    // is caught.
    void theGuardCatchesARenamedWidget_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("misspelt") << "fld_pension_inc" << "fld_pension_income";
        QTest::newRow("the name of a text line") << "fld_pension_inc" << "fld_other_spec_1";
        QTest::newRow("a radio group renamed") << "fld_q_ifrs" << "fld_q_ifrs_old";
    }
    void theGuardCatchesARenamedWidget()
    {
        QFETCH(QString, widget);
        QFETCH(QString, renamed);
        TaxData_T3Ret ret;
        int pages = 0;
        QCOMPARE(pageFaults(ret, &pages), QStringList());
        QCOMPARE(pages, 5);

        // The page's own warnings in the log are not what this test reads.
        QLoggingCategory::setFilterRules(QStringLiteral("tavrel.page.warning=false"));
        const QStringList faults = pageFaults(ret, nullptr, [&](BaseTaxPage &page) {
            if (QObject *child = page.findChild<QObject *>(widget))
                child->setObjectName(renamed);
        });
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(faults.contains(QStringLiteral("TaxForm_T3Ret_tab2: %1 is bound to no field").arg(renamed)),
                 qPrintable(faults.join('\n')));
    }

    // What is typed on an open line stays through a recalculation: on the pages of a trust return
    // that holds every form the program makes, an amount typed on every line left open at once
    // is still there after the next recalculation, and every line a recalculation wrote is
    // read-only.
    // A provincial plug-in's form is checked in a return of its own province, where it is calculated.
    void openLinesKeepTypedAmounts_data()
    {
        QTest::addColumn<int>("formId");
        QTest::addColumn<int>("province");
        for (int id = 0; id < GLOBAL_FORMS_COUNT; ++id) {
            if (std::unique_ptr<CTaxData_Form> made{NewFederalFormData(ENUMTYPE_FORM(id))})
                QTest::newRow(Global_Forms_Info[id].title) << id << int(PROV_ON);
            if (std::unique_ptr<CTaxData_Form> made{make(Maker::Provincial, id)})
                QTest::newRow(Global_Forms_Info[id].title) << id << getFormProv(ENUMTYPE_FORM(id));
        }
    }
    void openLinesKeepTypedAmounts()
    {
        QFETCH(int, formId);
        QFETCH(int, province);
        IndividualTaxData document(m_factory->loader());
        // A return of another kind is its own return, with the one form it may hold besides T183.
        NewReturnData data = calendarYearTrust(QStringLiteral("Maple Family Trust"), province);
        bool const otherKind = formId > FORM_T3RET && formId <= FORM_T3S;
        if (otherKind)
            data.returnKind = ENUMTYPE_FORM(formId);
        QCOMPARE(document.InitNewReturn(data), 0);
        for (int id = 0; id < GLOBAL_FORMS_COUNT; ++id) {
            if (otherKind && id != FORM_T2000)
                continue;
            if (std::unique_ptr<CTaxData_Form> made{NewFederalFormData(ENUMTYPE_FORM(id))})
                document.AddForm(ENUMTYPE_FORM(id));
        }
        if (!document.GetFormByID(ENUMTYPE_FORM(formId)))
            document.AddForm(ENUMTYPE_FORM(formId));
        document.CalculateAll();
        CTaxData_Form *form = document.GetFormByID(ENUMTYPE_FORM(formId));
        QVERIFY(form);

        QWidget owner;
        QList<BaseTaxPage *> pages;
        form->getUIPages(pages, &owner);
        // The return window's makers stand for the same pages, titled as the pages title themselves.
        QList<UIPageMaker> makers;
        form->getUIPageMakers(makers, &owner);
        QCOMPARE(makers.size(), pages.size());
        for (int i = 0; i < makers.size(); ++i) {
            QCOMPARE(makers[i].title, pages[i]->getTitle());
            delete makers[i].made;
        }
        std::map<CFloatField *, double> typed;
        QStringList faults;
        for (BaseTaxPage *page : pages) {
            page->syncData();
            // In the order of the widgets' names, so that each line gets the same amount every run.
            std::vector<std::pair<DoubleLineEdit *, CFloatField *>> bindings(page->m_floatEditToField.begin(),
                                                                            page->m_floatEditToField.end());
            std::sort(bindings.begin(), bindings.end(), [](auto const &a, auto const &b) {
                return a.first->objectName() < b.first->objectName();
            });
            for (auto const &bound : bindings) {
                if (bound.second->m_setByRecalc && !bound.first->isReadOnly())
                    faults << bound.first->objectName() + QStringLiteral(" is open, yet the recalculation writes it");
                // The summary's fee tax is open only while no rate is given, and this check types a
                // rate too without the recalculation between that closes it on the page.
                if (formId == FORM_SUMMARY && bound.first->objectName() == QLatin1String("fld_fee_tax"))
                    continue;
                // Small amounts, which no line caps; a line shown twice gets one.
                if (!bound.first->isReadOnly() && !typed.count(bound.second))
                    typed[bound.second] = bound.second->m_value = double(typed.size() % 50) + 1.25;
            }
        }
        // The trust return's pages hold some ninety amount lines; a form without pages yet, none.
        if (formId == FORM_T3RET)
            QVERIFY(typed.size() > 20);

        document.CalculateAll();
        for (auto const &line : typed) {
            if (line.first->m_value != line.second && !isCappedEntry(line.first->m_name))
                faults << QStringLiteral("%1: %2 typed became %3")
                              .arg(QString::fromStdString(line.first->m_name))
                              .arg(line.second)
                              .arg(line.first->m_value);
        }
        qDeleteAll(pages);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Lines of the trust return that other forms feed, by name, so that the check above cannot
    // pass by leaving them out; and line 47, open exactly while its override box is ticked.
    void trustReturnLinesFedByOtherFormsAreReadOnly()
    {
        IndividualTaxData document(m_factory->loader());
        QCOMPARE(document.InitNewReturn(calendarYearTrust()), 0);
        document.CalculateAll();
        TaxData_T3Ret &t3 = *document.GetT3Ret();
        QWidget owner;
        QList<BaseTaxPage *> pages;
        t3.getUIPages(pages, &owner);
        std::map<QString, DoubleLineEdit *> edits;
        for (BaseTaxPage *page : pages) {
            page->syncData();
            edits.insert(page->m_nameToFloatEdit.begin(), page->m_nameToFloatEdit.end());
        }
        for (char const *name :
             {"fld_taxable_capgain", "fld_total_div", "fld_noneligible_div", "fld_foreign_inv", "fld_other_inv",
              "fld_total_busi", "fld_net_busi", "fld_total_farm", "fld_net_farm", "fld_total_rental",
              "fld_net_rental", "fld_deemed_disp", "fld_other_3", "fld_charges", "fld_line471", "fld_fed_tax",
              "fld_prov_tax", "fld_80", "fld_net_deducted", "fld_totalOtherDeductions_1", "fld_yk_carbon",
              "fld_yk_MineCarbon"}) {
            QVERIFY2(edits.count(name), name);
            QVERIFY2(edits[name]->isReadOnly(), name);
        }
        QVERIFY(!edits["fld_pension_inc"]->isReadOnly());

        t3.fld_overwrite_line471.m_value = 1;
        document.CalculateAll();
        for (BaseTaxPage *page : pages)
            page->GetDataFromDoc();
        QVERIFY(!edits["fld_line471"]->isReadOnly());
        qDeleteAll(pages);
    }

private:
    CTaxData_Form *make(Maker maker, int id) { return m_factory->make(maker, id); }

    std::unique_ptr<FactoryForms> m_factory;
};

QTEST_MAIN(TestFormPages)
#include "tst_formpages.moc"
