// Every page of every form, slip and note the program makes, as the preparer first sees it: added
// to a new return through the return window, in a main window of 1366 by 768 pixels (a laptop's
// screen) with the form tree at the width it opens with, each tab shown in turn.
// - A line that the recalculation sets is read-only from the page's first show.
// - The page's amount column shows without sideways scrolling.
// - Each label of the page is as large as QLabel would make it.
// - A page looks the same whichever way it takes its style: made inside its holder under the page
//   style, as the window makes it, or made elsewhere, styled, and then moved into a holder (as a
//   page a form made all at once goes in); the two pictures of a few pages agree pixel for pixel.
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
#include "PageLabel.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"

#include <QImage>
#include <QLoggingCategory>
#include <QSet>
#include <QTabWidget>
#include <QTest>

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

// The labels of the page whose sizes differ from those QLabel gives them.
void collectMismeasuredLabels(BaseTaxPage &page, QStringList &faults)
{
    for (PageLabel *label : page.findChildren<PageLabel *>()) {
        QSize const size = label->sizeHint();
        QSize const minimum = label->minimumSizeHint();
        QSize const qlabelSize = label->QLabel::sizeHint();
        QSize const qlabelMinimum = label->QLabel::minimumSizeHint();
        if (size != qlabelSize || minimum != qlabelMinimum) {
            faults << QStringLiteral("%1 %2 \"%3\" measures %4x%5 (at least %6x%7), QLabel %8x%9 (%10x%11)")
                          .arg(page.objectName(), label->objectName(), label->text())
                          .arg(size.width())
                          .arg(size.height())
                          .arg(minimum.width())
                          .arg(minimum.height())
                          .arg(qlabelSize.width())
                          .arg(qlabelSize.height())
                          .arg(qlabelMinimum.width())
                          .arg(qlabelMinimum.height());
        }
    }
}

// Shows the main window at 1366 by 768 pixels (a laptop's screen) and opens in it a new return of
// that data, recalculated as the main window's wizard leaves it; null when the return could not be
// made or the window not shown.
Form_Return *openNewReturn(MainWindow &main, CProvPluginLoader *loader, NewReturnData const &data)
{
    auto document = std::make_unique<IndividualTaxData>(loader);
    if (document->InitNewReturn(data) != 0)
        return nullptr;
    document->CalculateAll();
    main.resize(1366, 768);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return nullptr;
    return main.showReturn(std::move(document));
}

// Adds a form, slip or note to the open return as the window's menu adds it and returns it chosen
// in the window: the main form and the result, which every return already has, are only chosen; a
// slip the window has no action for is added to the return, which is then recalculated, as the
// window does after each edit. Null when it could not be added or chosen.
CTaxData_Form *addAsTheMenuDoes(Form_Return *window, Maker maker, int id, bool mainForm)
{
    IndividualTaxData &document = *window->document();
    CTaxData_Form *object = nullptr;
    switch (maker) {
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
            if (!window->selectObject(object))
                return nullptr;
        }
        break;
    case Maker::Note:
        object = window->addNote();
        break;
    }
    return object;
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
    void sameLookEitherWay_data();
    void sameLookEitherWay();

private:
    std::unique_ptr<FactoryForms> m_factory;
    ScriptedPrompts m_prompts;
};

void TestPagesInWindow::everyPageAsFirstShown()
{
    QFETCH(int, maker);
    QFETCH(int, id);
    bool const mainForm = Maker(maker) == Maker::Federal && isMainForm(id);
    // A new calendar-year return in the form's province, of the kind when it is a main form.
    NewReturnData data = calendarYearTrust(QStringLiteral("Maple Family Trust"),
                                           Maker(maker) == Maker::Provincial ? getFormProv(ENUMTYPE_FORM(id))
                                                                             : int(PROV_ON));
    data.returnKind = ENUMTYPE_FORM(mainForm ? id : FORM_T3RET);
    MainWindow main;
    Form_Return *window = openNewReturn(main, m_factory->loader(), data);
    QVERIFY(window);
    IndividualTaxData &document = *window->document();

    // Added as the menu adds it.
    CTaxData_Form *object = addAsTheMenuDoes(window, Maker(maker), id, mainForm);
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
        collectMismeasuredLabels(*pages[tab], faults);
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

void TestPagesInWindow::sameLookEitherWay_data()
{
    QTest::addColumn<int>("maker");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("tab");
    QTest::newRow("trust return, page 1") << int(Maker::Federal) << int(FORM_T3RET) << int(PROV_ON) << 0;
    QTest::newRow("trust return, page 3") << int(Maker::Federal) << int(FORM_T3RET) << int(PROV_ON) << 2;
    QTest::newRow("Schedule 8") << int(Maker::Federal) << int(FORM_SCH8) << int(PROV_ON) << 0;
    QTest::newRow("T3 slip") << int(Maker::Slip) << int(SLIP_T3) << int(PROV_ON) << 0;
    QTest::newRow("T3BC") << int(Maker::Provincial) << int(FORM_BC_TAX) << int(PROV_BC) << 0;
}

void TestPagesInWindow::sameLookEitherWay()
{
    QFETCH(int, maker);
    QFETCH(int, id);
    QFETCH(int, province);
    QFETCH(int, tab);

    MainWindow main;
    Form_Return *window =
        openNewReturn(main, m_factory->loader(), calendarYearTrust(QStringLiteral("Maple Family Trust"), province));
    QVERIFY(window);
    CTaxData_Form *object =
        addAsTheMenuDoes(window, Maker(maker), id, Maker(maker) == Maker::Federal && id == FORM_T3RET);
    QVERIFY(object);
    QVERIFY(window->selectObject(object));
    QTabWidget *tabs = window->pageTabs();
    QVERIFY(tab < tabs->count());
    tabs->setCurrentIndex(tab);
    auto *holder = qobject_cast<ScrollTaxForm *>(tabs->currentWidget());
    QVERIFY(holder && holder->getCtntWgt());
    QTRY_VERIFY(holder->getCtntWgt()->isVisible());

    // The same page made beside the window's, styled on its own and then moved into a holder of
    // the same size and place.
    QList<UIPageMaker> makers;
    object->getUIPageMakers(makers, window);
    QVERIFY(tab < makers.size() && makers[tab].make);
    BaseTaxPage *page = makers[tab].make(window);
    QVERIFY(page);
    page->setStyleSheet(window->pageStyleSheet());
    auto *movedIn = new ScrollTaxForm(holder->getBKColor(), holder->parentWidget(), page);
    page->syncData();
    movedIn->setGeometry(holder->geometry());
    movedIn->show();
    QTRY_VERIFY(page->isVisible());
    // Both laid out, their scroll bars set.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QImage const made = holder->grab().toImage();
    QImage const moved = movedIn->grab().toImage();
    delete movedIn;
    QCOMPARE(made.size(), moved.size());
    QVERIFY2(made == moved, "the page drawn as the window makes it differs from the page styled before it went in");
}

QTEST_MAIN(TestPagesInWindow)
#include "tst_pagesinwindow.moc"
