// The return window driven offscreen the way a preparer clicks through it: whatever is chosen in
// the tree and whichever tab is shown, the window keeps its tabs and pages with the object shown.

#include "notes/TaxData_TaxNote.h"

#include "../support/FactoryForms.h"
#include "../support/TrustReturnData.h"
#include "ScriptedPrompts.h"
#include "shell/Form_Return.h"
#include "shell/ShellPrompts.h"

#include "core/IndividualTaxData.h"
#include "plugins/CProvPluginLoader.h"

#include "BaseTaxPage.h"
#include "ScrollTaxForm.h"
#include "TaxDataForm.h"
#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Base.h"

#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

bool isMainForm(int formId)
{
    return formId >= FORM_T3RET && formId <= FORM_T3S;
}

// The number of pages the form lists for the window.
int pageCountOf(CTaxData_Form &form)
{
    QWidget owner;
    QList<UIPageMaker> makers;
    form.getUIPageMakers(makers, &owner);
    for (UIPageMaker const &maker : makers)
        delete maker.made;
    return makers.size();
}

// What is wrong with the window's tabs: each tab of the object shown is one of its pages, and each
// page made shows that object.
QString tabFaults(Form_Return &window)
{
    CTaxData_Form *shown = window.currentObject();
    QTabWidget *tabs = window.pageTabs();
    int const expected = shown ? pageCountOf(*shown) : 0;
    if (tabs->count() != expected)
        return QStringLiteral("%1 tabs for %2 pages").arg(tabs->count()).arg(expected);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        auto *holder = qobject_cast<ScrollTaxForm *>(tabs->widget(tab));
        if (!holder)
            return QStringLiteral("tab %1 has no page holder").arg(tab);
        auto *page = qobject_cast<BaseTaxPage *>(holder->getCtntWgt());
        if (page && page->getFormData() != shown)
            return QStringLiteral("tab %1 shows a page of another object").arg(tab);
        if (!page && tab == tabs->currentIndex())
            return QStringLiteral("the current tab %1 shows no page").arg(tab);
    }
    return QString();
}

} // namespace

class TestWindowWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void anotherObjectAfterALaterTab_data();
    void anotherObjectAfterALaterTab();

private:
    // A new 2025 trust return of the kind, in Ontario, with the form (unless it is the main form).
    std::unique_ptr<IndividualTaxData> returnWith(int formId);

    std::unique_ptr<FactoryForms> m_factory;
    ScriptedPrompts m_prompts;
};

void TestWindowWalk::initTestCase()
{
    m_factory = std::make_unique<FactoryForms>();
}

void TestWindowWalk::cleanupTestCase()
{
    m_factory.reset();
}

void TestWindowWalk::init()
{
    m_prompts = ScriptedPrompts();
    setShellPrompts(&m_prompts);
}

void TestWindowWalk::cleanup()
{
    setShellPrompts(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<IndividualTaxData> TestWindowWalk::returnWith(int formId)
{
    auto document = std::make_unique<IndividualTaxData>(m_factory->loader());
    NewReturnData data = calendarYearTrust();
    if (isMainForm(formId))
        data.returnKind = ENUMTYPE_FORM(formId);
    if (document->InitNewReturn(data) != 0)
        return nullptr;
    if (!isMainForm(formId) && !document->AddForm(ENUMTYPE_FORM(formId)))
        return nullptr;
    document->CalculateAll();
    return document;
}

// Every form of three pages or more, federal or provincial: its last tab shown (the tabs between
// never shown), then another object chosen in the tree. Clearing the tabs once moved the current
// tab onto a page never made while its makers were already gone.
void TestWindowWalk::anotherObjectAfterALaterTab_data()
{
    QTest::addColumn<int>("formId");
    for (int id = FORM_NA + 1; id < GLOBAL_FORMS_COUNT; ++id) {
        for (Maker maker : {Maker::Federal, Maker::Provincial}) {
            std::unique_ptr<CTaxData_Form> form(m_factory->make(maker, id));
            if (form && pageCountOf(*form) >= 3)
                QTest::newRow(Global_Forms_Info[id].title) << id;
        }
    }
}

void TestWindowWalk::anotherObjectAfterALaterTab()
{
    QFETCH(int, formId);
    std::unique_ptr<IndividualTaxData> document = returnWith(formId);
    QVERIFY(document);
    CTaxData_Form *form = isMainForm(formId) ? document->GetMainForm() : document->GetFormByID(ENUMTYPE_FORM(formId));
    QVERIFY(form);
    CTaxData_Form *other = document->GetMainForm();
    if (isMainForm(formId))
        other = document->GetT183();
    QVERIFY(other);

    Form_Return window(std::move(document), QString());
    window.resize(1366, 768);
    window.show();
    QVERIFY(window.selectObject(form));
    QTabWidget *tabs = window.pageTabs();
    tabs->setCurrentIndex(tabs->count() - 1);
    QCOMPARE(tabFaults(window), QString());

    QVERIFY(window.selectObject(other));
    QCOMPARE(window.currentObject(), other);
    QCOMPARE(tabFaults(window), QString());
    // And back: the form's tabs, the first shown, the others made as they are shown.
    window.selectResult();
    QCOMPARE(tabFaults(window), QString());
    QVERIFY(window.selectObject(form));
    QCOMPARE(tabs->currentIndex(), 0);
    for (int tab = tabs->count() - 1; tab >= 0; --tab)
        tabs->setCurrentIndex(tab);
    QCOMPARE(window.pages().size(), tabs->count());
    QCOMPARE(tabFaults(window), QString());
}

QTEST_MAIN(TestWindowWalk)
#include "tst_windowwalk.moc"
