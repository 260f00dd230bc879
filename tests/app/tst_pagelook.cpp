// A page looks the same whichever way it takes its style: made inside its holder under the page
// style, as the return window makes it, or made elsewhere, styled, and then moved into a holder
// (as a page a form made all at once goes in). Each page below is drawn both ways at the same
// size, and the two pictures must agree pixel for pixel.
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
#include "TaxDataForm.h"

#include <QImage>
#include <QLoggingCategory>
#include <QTabWidget>
#include <QtTest>

#include <memory>

class TestPageLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavrel.page.info=false"));
        m_factory = std::make_unique<FactoryForms>();
    }
    void cleanupTestCase() { m_factory.reset(); }
    void init() { setShellPrompts(&m_prompts); }
    void cleanup()
    {
        setShellPrompts(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sameLookEitherWay_data();
    void sameLookEitherWay();

private:
    std::unique_ptr<FactoryForms> m_factory;
    ScriptedPrompts m_prompts;
};

void TestPageLook::sameLookEitherWay_data()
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

void TestPageLook::sameLookEitherWay()
{
    QFETCH(int, maker);
    QFETCH(int, id);
    QFETCH(int, province);
    QFETCH(int, tab);

    auto newDocument = std::make_unique<IndividualTaxData>(m_factory->loader());
    QCOMPARE(newDocument->InitNewReturn(calendarYearTrust(QStringLiteral("Maple Family Trust"), province)), 0);
    newDocument->CalculateAll();
    MainWindow main;
    main.resize(1366, 768);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    Form_Return *window = main.showReturn(std::move(newDocument));
    QVERIFY(window);
    CTaxData_Form *object = nullptr;
    switch (Maker(maker)) {
    case Maker::Federal:
        if (id == FORM_T3RET)
            object = window->document()->GetMainForm();
        else
            object = window->addForm(id);
        break;
    case Maker::Provincial:
        object = window->addForm(id);
        break;
    case Maker::Slip:
        object = window->addReceivedSlip(id);
        break;
    default:
        break;
    }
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

QTEST_MAIN(TestPageLook)
#include "tst_pagelook.moc"
