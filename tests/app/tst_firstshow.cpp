// A line that the recalculation sets is read-only on its page from the first time the page is
// shown: every form, slip and note the program makes, added to a new return through the return
// window as the preparer adds it, shows each such line closed on each tab as it is first shown.
#include "../support/FactoryForms.h"
#include "../support/TrustReturnData.h"
#include "ScriptedPrompts.h"
#include "shell/Form_Return.h"
#include "shell/ShellPrompts.h"

#include "core/IndividualTaxData.h"

#include "t3ret/TaxData_T3Base.h"

#include "BaseTaxPage.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"

#include <QLoggingCategory>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>

namespace {

bool isMainForm(int formId)
{
    return formId >= FORM_T3RET && formId <= FORM_T3S;
}

// Whether the preparer can type into the widget.
bool typeable(QWidget const *widget)
{
    if (!widget->isEnabled())
        return false;
    if (auto const *edit = qobject_cast<QLineEdit const *>(widget))
        return !edit->isReadOnly();
    if (auto const *spin = qobject_cast<QAbstractSpinBox const *>(widget))
        return !spin->isReadOnly();
    return true;
}

// The typeable amount, date and text lines of a page, by the field each shows.
void collectOpenLines(BaseTaxPage &page, std::multimap<CField const *, QString> &open)
{
    QString const pageName = page.getTitle() + QLatin1Char(' ');
    auto each = [&](auto const &bindings) {
        for (auto const &bound : bindings) {
            if (typeable(bound.first))
                open.emplace(bound.second, pageName + bound.first->objectName());
        }
    };
    each(page.m_floatEditToField);
    each(page.m_dateEditToField);
    each(page.m_stringEditToField);
}

} // namespace

class TestFirstShow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavrel.page.info=false"));
        m_factory = std::make_unique<FactoryForms>();
    }
    void cleanupTestCase() { m_factory.reset(); }
    void init()
    {
        m_prompts = ScriptedPrompts();
        setShellPrompts(&m_prompts);
    }
    void cleanup()
    {
        setShellPrompts(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void computedLinesAreReadOnlyAtFirstShow_data() { QVERIFY(m_factory->addRows(true) >= 3); }
    void computedLinesAreReadOnlyAtFirstShow();

private:
    // A new calendar-year return in the province, of the kind when it is a main form, opened in
    // the window as the main window opens it (recalculated first).
    std::unique_ptr<Form_Return> openNewReturn(int province, int kind = FORM_T3RET)
    {
        auto document = std::make_unique<IndividualTaxData>(m_factory->loader());
        NewReturnData data = calendarYearTrust(QStringLiteral("Maple Family Trust"), province);
        data.returnKind = ENUMTYPE_FORM(kind);
        if (document->InitNewReturn(data) != 0)
            return nullptr;
        document->CalculateAll();
        auto window = std::make_unique<Form_Return>(std::move(document), QString());
        window->resize(1366, 768);
        window->show();
        return window;
    }

    std::unique_ptr<FactoryForms> m_factory;
    ScriptedPrompts m_prompts;
};

void TestFirstShow::computedLinesAreReadOnlyAtFirstShow()
{
    QFETCH(int, maker);
    QFETCH(int, id);
    bool const mainForm = Maker(maker) == Maker::Federal && isMainForm(id);
    int const province = Maker(maker) == Maker::Provincial ? getFormProv(ENUMTYPE_FORM(id)) : int(PROV_ON);
    std::unique_ptr<Form_Return> window = openNewReturn(province, mainForm ? id : FORM_T3RET);
    QVERIFY(window);
    IndividualTaxData &document = *window->document();

    // Added as the menu adds it; a slip the window has no action for is added to the return,
    // which is then recalculated, as the window does after each edit, before it is chosen.
    CTaxData_Form *object = nullptr;
    switch (Maker(maker)) {
    case Maker::Federal:
    case Maker::Provincial:
        if (mainForm) {
            object = document.GetMainForm();
        } else if (id == FORM_SUMMARY) {
            // Every return has it from its first recalculation, shown as the tree's "Result".
            object = document.GetFormByID(FORM_SUMMARY);
            window->selectResult();
        } else {
            object = window->addForm(id);
        }
        break;
    case Maker::Slip:
        object = window->addReceivedSlip(id);
        break;
    case Maker::IssuedSlip:
        if (id == SLIP_ISSUING_T3) {
            object = window->issueT3Slip();
        } else {
            object = document.AddSlip(ENUMTYPE_SLIP(id), IndividualTaxData::kIssuedSlip);
            document.CalculateAll();
            window->rebuildTree();
            QVERIFY(window->selectObject(object));
        }
        break;
    case Maker::Note:
        object = window->addNote();
        break;
    }
    QVERIFY(object);
    QCOMPARE(window->currentObject(), object);

    // Each tab in turn, each page as it is first shown.
    std::multimap<CField const *, QString> open;
    QTabWidget *tabs = window->pageTabs();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QList<BaseTaxPage *> const pages = window->pages();
        QCOMPARE(pages.size(), tabs->count());
        collectOpenLines(*pages[tab], open);
    }

    // The next recalculation: a line it sets was open to typing that it would overwrite.
    document.CalculateAll();
    QStringList faults;
    for (auto const &line : open) {
        if (line.first->m_setByRecalc)
            faults << line.second + QStringLiteral(" was open at first show, yet the recalculation sets it");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFirstShow)
#include "tst_firstshow.moc"
