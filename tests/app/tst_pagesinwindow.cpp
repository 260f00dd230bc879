// Every page of every form, slip and note the program makes, as the preparer first sees it: added
// to a new return through the return window, in a main window of 1366 by 768 pixels (a laptop's
// screen) with the form tree at the width it opens with, each tab shown in turn.
// - A line that the recalculation sets is read-only from the page's first show.
// - The page's amount column shows without sideways scrolling.
#include "../support/FactoryForms.h"
#include "../support/TrustReturnData.h"
#include "ScriptedPrompts.h"
#include "shell/Form_Return.h"
#include "shell/MainWindow.h"
#include "shell/ShellPrompts.h"

#include "core/IndividualTaxData.h"
#include "t3ret/TaxData_T3Base.h"

#include "BaseTaxPage.h"
#include "Fields.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"

#include <QLoggingCategory>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

#include <map>
#include <memory>

namespace {

bool isMainForm(int formId)
{
    return formId >= FORM_T3RET && formId <= FORM_T3S;
}

// Pages whose charts hold more amount columns than the width leaves room for: they fit once the
// form tree is narrowed or closed.
const QSet<QString> kChartsWiderThanALaptop{
    QStringLiteral("TaxForm_T776New_tab3"), // rental statement, Area A: thirteen CCA columns
    QStringLiteral("TaxForm_T2000_tab1"),   // form T2000's chart
    QStringLiteral("TaxForm_Sch1A_Page1"),  // Schedule 1A's eight columns
    QStringLiteral("TaxForm_T1098_tab1"),   // form T1098's chart of properties
    QStringLiteral("TaxForm_NL_Tax_tab1"),  // form T3NL's bracket chart
    QStringLiteral("TaxForm_BC_Tax_tab1"),  // form T3BC's bracket chart
};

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
    QString const pageName = page.objectName() + QLatin1Char(' ');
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

// The amount box of the page in its holder that reaches furthest right, when it reaches past
// what the holder shows; empty otherwise.
QString amountPastTheEdge(ScrollTaxForm &holder)
{
    QWidget *viewport = holder.viewport();
    int rightmost = 0;
    QString widest;
    for (DoubleLineEdit *edit : holder.findChildren<DoubleLineEdit *>()) {
        if (!edit->isVisibleTo(&holder))
            continue;
        int const right = edit->mapTo(viewport, QPoint(edit->width(), 0)).x();
        if (right > rightmost) {
            rightmost = right;
            widest = edit->objectName();
        }
    }
    if (rightmost <= viewport->width())
        return QString();
    return QStringLiteral("%1 ends at %2 of %3 pixels (the page is %4 wide at least)")
        .arg(widest)
        .arg(rightmost)
        .arg(viewport->width())
        .arg(holder.widget()->minimumSizeHint().width());
}

} // namespace

class TestPagesInWindow : public QObject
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

    void everyPageAsFirstShown_data() { QVERIFY(m_factory->addRows(true) >= 3); }
    void everyPageAsFirstShown();

private:
    std::unique_ptr<FactoryForms> m_factory;
    ScriptedPrompts m_prompts;
};

void TestPagesInWindow::everyPageAsFirstShown()
{
    QFETCH(int, maker);
    QFETCH(int, id);
    bool const mainForm = Maker(maker) == Maker::Federal && isMainForm(id);
    // A new calendar-year return in the form's province, of the kind when it is a main form,
    // recalculated as the main window's wizard leaves it.
    auto newDocument = std::make_unique<IndividualTaxData>(m_factory->loader());
    NewReturnData data = calendarYearTrust(QStringLiteral("Maple Family Trust"),
                                           Maker(maker) == Maker::Provincial ? getFormProv(ENUMTYPE_FORM(id))
                                                                             : int(PROV_ON));
    data.returnKind = ENUMTYPE_FORM(mainForm ? id : FORM_T3RET);
    QCOMPARE(newDocument->InitNewReturn(data), 0);
    newDocument->CalculateAll();

    MainWindow main;
    main.resize(1366, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Form_Return *window = main.showReturn(std::move(newDocument));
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
    QStringList faults;
    std::multimap<CField const *, QString> open;
    QTabWidget *tabs = window->pageTabs();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        QList<BaseTaxPage *> const pages = window->pages();
        QCOMPARE(pages.size(), tabs->count());
        collectOpenLines(*pages[tab], open);
        auto *holder = qobject_cast<ScrollTaxForm *>(tabs->widget(tab));
        QVERIFY(holder);
        QString const pastTheEdge = amountPastTheEdge(*holder);
        if (!pastTheEdge.isEmpty() && !kChartsWiderThanALaptop.contains(pages[tab]->objectName()))
            faults << pages[tab]->objectName() + QLatin1Char(' ') + pastTheEdge;
    }

    // The next recalculation: a line it sets was open to typing that it would overwrite.
    document.CalculateAll();
    for (auto const &line : open) {
        if (line.first->m_setByRecalc)
            faults << line.second + QStringLiteral(" was open at first show, yet the recalculation sets it");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPagesInWindow)
#include "tst_pagesinwindow.moc"
