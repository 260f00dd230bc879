// Every page fits a laptop's screen: in a main window of 1366 by 768 pixels, with the form tree
// at the width it opens with, the amount column of each page of every form, slip and note shows
// without sideways scrolling.
#include "../support/FactoryForms.h"
#include "../support/TrustReturnData.h"
#include "ScriptedPrompts.h"
#include "shell/Form_Return.h"
#include "shell/MainWindow.h"
#include "shell/ShellPrompts.h"

#include "core/IndividualTaxData.h"

#include "t3ret/TaxData_T3Base.h"

#include "BaseTaxPage.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "TaxDataForm.h"

#include <QLoggingCategory>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Pages whose charts hold more amount columns than the width leaves room for: they fit once the
// form tree is narrowed or closed.
const QSet<QString> kChartsWiderThanALaptop{
    QStringLiteral("TaxForm_T776New_tab3"),      // rental statement, Area A: thirteen CCA columns
    QStringLiteral("TaxForm_T2000_tab1"),        // form T2000's chart
    QStringLiteral("TaxForm_Sch1A_Page1"),       // Schedule 1A's eight columns
    QStringLiteral("TaxForm_T1098_tab1"),        // form T1098's chart of properties
    QStringLiteral("TaxForm_NL_Tax_tab1"),       // form T3NL's bracket chart
    QStringLiteral("TaxForm_BC_Tax_tab1"),       // form T3BC's bracket chart
};

} // namespace

// Each data row names one form, slip or note by maker and id. The row builds its own return and
// its own main window, so only the factory and the prompts are shared between rows.
class TestPageFit : public QObject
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
        // A new object each time, so nothing one row left in the prompts reaches the next.
        m_prompts = ScriptedPrompts();
        setShellPrompts(&m_prompts);
    }
    void cleanup()
    {
        setShellPrompts(nullptr);
        // No event loop runs between rows, so objects given to deleteLater would otherwise linger
        // into the next row; this destroys them now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A row count below three fails here, so an almost empty table can't pass for a good run.
    void amountColumnShowsWhole_data() { QVERIFY(m_factory->addRows(true) >= 3); }
    void amountColumnShowsWhole();

private:
    std::unique_ptr<FactoryForms> m_factory;
    ScriptedPrompts m_prompts;
};

void TestPageFit::amountColumnShowsWhole()
{
    QFETCH(int, maker);
    QFETCH(int, id);
    std::unique_ptr<CTaxData_Form> form = m_factory->fetched();
    QVERIFY(form);
    auto document = std::make_unique<IndividualTaxData>(m_factory->loader());
    NewReturnData data = calendarYearTrust();
    // The test by range relies on the enumerators from FORM_T3RET to FORM_T3S standing together.
    // Such a form is the return's own main form, so its id goes in as the return kind and it is
    // fetched below, not added.
    bool const mainForm = Maker(maker) == Maker::Federal && id >= FORM_T3RET && id <= FORM_T3S;
    if (mainForm)
        data.returnKind = ENUMTYPE_FORM(id);
    // The return takes the province of the form under test before it is set up.
    if (Maker(maker) == Maker::Provincial)
        data.province = getFormProv(ENUMTYPE_FORM(id));
    QCOMPARE(document->InitNewReturn(data), 0);
    CTaxData_Form *shown = nullptr;
    switch (Maker(maker)) {
    case Maker::Federal:
        shown = mainForm ? static_cast<CTaxData_Form *>(document->GetMainForm()) : document->AddForm(ENUMTYPE_FORM(id));
        break;
    case Maker::Provincial:
        shown = document->AddForm(ENUMTYPE_FORM(id));
        break;
    case Maker::Slip:
        shown = document->AddSlip(ENUMTYPE_SLIP(id), IndividualTaxData::kReceivedSlip);
        break;
    case Maker::IssuedSlip:
        shown = document->AddSlip(ENUMTYPE_SLIP(id), IndividualTaxData::kIssuedSlip);
        break;
    case Maker::Note:
        shown = document->AddTaxNote(0);
        break;
    }
    // No object means this return can't hold the form, which is skipped and not counted as a
    // failure.
    if (!shown)
        QSKIP("a return of another kind holds this form");
    document->CalculateAll();

    MainWindow main;
    main.resize(1366, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The document moves into the window here, so only the raw pointer in shown still reaches the
    // form from this function.
    Form_Return *window = main.showReturn(std::move(document));
    QVERIFY(window);
    if (id == FORM_SUMMARY && Maker(maker) == Maker::Federal)
        window->selectResult();
    else
        QVERIFY(window->selectObject(shown));
    // Without this check the widths measured below could belong to another form's pages.
    QCOMPARE(window->currentObject(), shown);
    QTabWidget *tabs = window->pageTabs();
    QStringList faults;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        auto *holder = qobject_cast<ScrollTaxForm *>(tabs->widget(tab));
        QVERIFY(holder);
        // Lets pending layout work for the newly current tab run before positions are read.
        QCoreApplication::processEvents();
        QWidget *viewport = holder->viewport();
        int rightmost = 0;
        QString widest;
        for (DoubleLineEdit *edit : holder->findChildren<DoubleLineEdit *>()) {
            // Fields hidden within the page take no part in the measure.
            if (!edit->isVisibleTo(holder))
                continue;
            // The field's right edge in viewport coordinates: a field 120 wide starting at 1000
            // gives 1120, too far for a viewport 1100 wide.
            int const right = edit->mapTo(viewport, QPoint(edit->width(), 0)).x();
            if (right > rightmost) {
                rightmost = right;
                widest = edit->objectName();
            }
        }
        QString const page = holder->widget()->objectName();
        // An edge exactly at the viewport's width still fits. Faults are gathered, so one run
        // reports every page of the form that is too wide.
        if (rightmost > viewport->width() && !kChartsWiderThanALaptop.contains(page))
            faults << QStringLiteral("%1 (tab %2): %3 ends at %4 of %5 pixels (page %6 wide at least)")
                          .arg(page)
                          .arg(tab + 1)
                          .arg(widest)
                          .arg(rightmost)
                          .arg(viewport->width())
                          .arg(holder->widget()->minimumSizeHint().width());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPageFit)
#include "tst_pagefit.moc"
