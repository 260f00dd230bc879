/*
 * Drives the custom input widgets with made-up key, mouse, wheel and focus events and compares
 * their text, value, selection, style and posted events. The window structs exist because an entry
 * is taken or refused when Enter is pressed or the focus moves on, which needs an active window
 * and a second input to go to. A typical test focuses the first input, types, commits, and then
 * reads the value, the status line and the refusal mark. Posted events and queued calls take
 * effect only once the event loop has run. The default decimals and the calendar year are shared
 * by all widgets of their class, so a test that changes them sets them back.
 */
#include "ActionOnEvent.h"
#include "CustomEventRecorder.h"
#include "CustomEvents.h"
#include "DateUtils.h"
#include "InputRefusal.h"
#include "PageLabel.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Stands for a page: records the custom events posted to it.
using EventSink = CustomEventRecorder;

// A wheel turn over the widget; true when the widget took it (a turn it ignores goes on to its
// parents, so the page scrolls).
bool wheelTaken(QWidget *w)
{
    // The turn of -120 is one notch towards the user, which moves a plain combo box to its next
    // item. A wheel event starts out accepted, so the result is false only when the widget calls
    // ignore on it. The widgets passed in have no parent, so no other widget can answer for them.
    const QPoint pos(5, 5);
    QWheelEvent wheel(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
    return wheel.isAccepted();
}

// A window with a status line and two inputs: a first one of kind W and an amount edit after it.
template <class W>
struct InputWindow {
    // The window owns both inputs through its central widget, so the two pointers are not deleted
    // here and are valid only as long as this object.
    QMainWindow window;
    W *first = nullptr;
    DoubleLineEdit *second = nullptr;

    InputWindow()
    {
        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        first = new W(central);
        second = new DoubleLineEdit(central);
        layout->addWidget(first);
        layout->addWidget(second);
        window.setCentralWidget(central);
        // The first call creates the status bar. It is made before any entry is typed, so a
        // refusal message has a place to appear and status() reads that same bar.
        window.statusBar();
        window.show();
        QApplication::setActiveWindow(&window);
    }
    InputWindow(InputWindow const &) = delete;
    // Tabs into the first input.
    bool focusFirst()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        // The window gave one of them the focus as it opened.
        second->setFocus(Qt::OtherFocusReason);
        // An input that already has the focus gets no focus event from setFocus. The detour over
        // the second input makes sure that the first one receives a real focus-in with the Tab
        // reason, on which the selection of its amount depends.
        first->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([this] { return first->hasFocus(); });
    }
    QString status() const { return window.statusBar()->currentMessage(); }
};

// Two amount edits, the first showing 12500.00.
struct AmountWindow : InputWindow<DoubleLineEdit> {
    AmountWindow()
    {
        // With the default of two decimals this shows as 12500.00, the value the tests expect back
        // after a refusal. The other amount differs, so a mix-up of the two inputs would show.
        first->setDouble(12500);
        second->setDouble(40);
    }
};

// A date edit as the pages show it, then an amount edit.
struct DateWindow : InputWindow<StyledDateEdit> {
    DateWindow()
    {
        first->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        first->setCalendarPopup(true);
    }
};

// A box of the kind named ("QLineEdit", "StringLineEdit" or "DoubleLineEdit") as the only input
// of a window, shown and active, holding text.
struct BoxWindow {
    QMainWindow window;
    QLineEdit *box = nullptr;

    explicit BoxWindow(QString const &kind)
    {
        if (kind == QLatin1String("DoubleLineEdit"))
            box = new DoubleLineEdit(&window);
        else if (kind == QLatin1String("StringLineEdit"))
            box = new StringLineEdit(&window);
        else
            box = new QLineEdit(&window);
        // The text box gets several words, so that a double-click selects a part and not the whole
        // entry. The amount box gets text in the form it shows itself, since setText does no
        // formatting for it.
        box->setText(qobject_cast<DoubleLineEdit *>(box) ? QStringLiteral("12500.00")
                                                         : QStringLiteral("Maple Leaf Family Trust"));
        window.setCentralWidget(box);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    BoxWindow(BoxWindow const &) = delete;
    bool focusBox()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        box->setFocus(Qt::OtherFocusReason);
        return QTest::qWaitFor([this] { return box->hasFocus(); });
    }
};

} // namespace

// QtTest runs the slots in the order declared here, each _data slot just before its partner. Every
// test builds its own widgets, so a new one can be put anywhere as long as it leaves the static
// settings as it found them.
class TestStyledWidgets : public QObject
{
    Q_OBJECT

private slots:
    void amountText_data();
    void amountText();
    void amountReadBack_data();
    void amountReadBack();
    void amountDecimalsFollowDefaultAtConstruction();
    void lineEditLooks();
    void amountSelectedOnFocus_data();
    void amountSelectedOnFocus();
    void typedAmounts_data();
    void typedAmounts();
    void typingIntoFilledAmountReplacesIt();
    void clickAfterADoubleClickPlacesTheCaret_data();
    void clickAfterADoubleClickPlacesTheCaret();
    void windowShortcutsWorkFromAFocusedBox_data();
    void windowShortcutsWorkFromAFocusedBox();
    void emptyTextEditCursorResetQueued();
    void rightClickSelectsOnlyRealValues_data();
    void rightClickSelectsOnlyRealValues();
    void worksheetEditPostsEventForEveryKeyButTab();
    void focusReported();
    void comboItemsByData();
    void wheelChangesNoValueAndScrollsPage();
    void dateEditNullDate();
    void typedDates_data();
    void typedDates();
    void refusalMarkLastsUntilAnEntryIsTaken_data();
    void refusalMarkLastsUntilAnEntryIsTaken();
    void blankDateCalendarOpensOnTheTaxYear();
    void checkBoxStyles();
    void events();
    void pageLabelSizedAsQLabel_data();
    void pageLabelSizedAsQLabel();
};

void TestStyledWidgets::amountText_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 2 << 1234.5 << "1234.50";
    QTest::newRow("no grouping for millions") << 2 << 1234567.891 << "1234567.89";
    QTest::newRow("negative") << 2 << -0.5 << "-0.50";
    QTest::newRow("four decimals") << 4 << 12.5 << "12.5000";
    QTest::newRow("whole truncates") << 0 << 12.9 << "12";
    QTest::newRow("whole truncates toward zero") << 0 << -12.9 << "-12";
    QTest::newRow("negative decimals are whole") << -1 << 7.7 << "7";
    // Converting 1e300 to a 64-bit integer is undefined in C++, so the value has to be held at the
    // largest one, 9223372036854775807. Not-a-number has no nearest integer and becomes 0.
    QTest::newRow("whole beyond 64 bits") << 0 << 1e300 << "9223372036854775807";
    QTest::newRow("whole not a number") << 0 << std::nan("") << "0";
}

void TestStyledWidgets::amountText()
{
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);
    DoubleLineEdit edit(nullptr);
    // Set before setDouble, which formats the text with the count in force at that moment.
    edit.m_decimals = decimals;
    edit.setDouble(value);
    QCOMPARE(edit.text(), text);
}

void TestStyledWidgets::amountReadBack_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("grouped") << 2 << "1,234.50" << 1234.5;
    QTest::newRow("not a number") << 2 << "12abc" << 0.0;
    QTest::newRow("empty") << 2 << "" << 0.0;
    // The C number functions read this word as infinity, so it has to be refused apart from the
    // ordinary check for letters.
    QTest::newRow("word inf") << 2 << "inf" << 0.0;
    QTest::newRow("negative") << 2 << "-45.25" << -45.25;
    QTest::newRow("whole cuts fraction") << 0 << "12.9" << 12.0;
    QTest::newRow("whole cuts toward zero") << 0 << "-1,012.9" << -1012.0;
    QTest::newRow("four decimals keep them") << 4 << "33.3333" << 33.3333;
}

void TestStyledWidgets::amountReadBack()
{
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QFETCH(double, value);
    DoubleLineEdit edit(nullptr);
    edit.m_nDecimals = decimals; // the other name of the same member
    QCOMPARE(edit.m_decimals, decimals);
    edit.setText(text);
    QCOMPARE(edit.getDouble(), value);
}

void TestStyledWidgets::amountDecimalsFollowDefaultAtConstruction()
{
    QCOMPARE(DoubleLineEdit::s_defDecimals, 2);
    DoubleLineEdit::s_defDecimals = 4;
    // The static default is copied when an edit is built: this one keeps 4 after the default goes
    // back to 2. The default is restored before the comparisons below, because a failing QCOMPARE
    // leaves the function at once and the tests that follow would run with four decimals.
    DoubleLineEdit four(nullptr);
    DoubleLineEdit::s_defDecimals = 2;
    DoubleLineEdit two(nullptr);
    QCOMPARE(four.m_decimals, 4);
    QCOMPARE(two.m_decimals, 2);
    QCOMPARE(two.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(two.minimumWidth(), 90);
}

void TestStyledWidgets::lineEditLooks()
{
    // The only part that varies is the hover background: #DEAC37 for an ordinary edit, and #3EAC37
    // once a worksheet type or a forward form type is set. The sheets are compared as text, so
    // even a changed blank in the widget's string fails here.
    const QString sheet = QStringLiteral(
        "QLineEdit{ border-width: 1px; border-style: solid; border-color: white white black white; } "
        "QLineEdit:hover { border: 1px solid #808080; background-color:%1; border-radius: 2px; } "
        "QLineEdit:disabled {background:#C0C0C0;color:black;} QLineEdit:read-only {color:#324aa8;}");
    StringLineEdit text(nullptr);
    QCOMPARE(text.styleSheet(), sheet.arg("#DEAC37"));
    QCOMPARE(text.alignment(), Qt::AlignLeft | Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(!text.isReadOnly());
    text.setWorksheetType(5);
    QCOMPARE(text.styleSheet(), sheet.arg("#3EAC37"));
    QCOMPARE(text.getKind(), int(StringLineEdit::KIND_WORKSHEET));
    DoubleLineEdit amount(nullptr);
    amount.setForwardFormType(23);
    QCOMPARE(amount.styleSheet(), sheet.arg("#3EAC37"));
    QCOMPARE(amount.getTargetType(), 23);
    // The kept maximum length does not limit input.
    text.setMaxLen(3);
    text.setText(QStringLiteral("longer"));
    QCOMPARE(text.text(), QStringLiteral("longer"));
}

void TestStyledWidgets::amountSelectedOnFocus_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << "0";
    QTest::newRow("0.00") << "0.00";
    QTest::newRow("0.0000") << "0.0000";
    QTest::newRow("0.000") << "0.000";
    QTest::newRow("5.00") << "5.00";
}

void TestStyledWidgets::amountSelectedOnFocus()
{
    // Focus that comes from the keyboard or the program selects the whole amount, so that typing
    // replaces it (the page's filter does the same for the zero amounts).
    QFETCH(QString, text);
    DoubleLineEdit edit(nullptr);
    ActionOnEvent filter(ActionOnEvent::KIND_AMOUNT_EDIT);
    filter.installOn(&edit);
    filter.installOn(&edit); // still one filter
    edit.setText(text);
    // Placing the caret leaves nothing selected, so a full selection afterwards can come only from
    // the focus event. That event is sent straight to the edit, which therefore needs neither a
    // visible window nor the real focus.
    edit.setCursorPosition(1);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&edit, &focusIn);
    QCOMPARE(edit.selectedText(), text);

    // The date-edit kind changes nothing and no kind consumes the event.
    ActionOnEvent dateFilter(ActionOnEvent::KIND_DATE_EDIT);
    StyledDateEdit date(nullptr);
    dateFilter.installOn(&date);
    QApplication::sendEvent(&date, &focusIn);
    // One event object served both widgets. It starts out accepted, so this also shows that
    // neither filter nor widget has ignored it.
    QVERIFY(focusIn.isAccepted());
}

void TestStyledWidgets::typedAmounts_data()
{
    // The box shows 12500.00 when the typing starts. A row that is taken expects the new value and
    // an empty status; a refused row expects 12500.0 again and the message that names the typed
    // text.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("negativeAllowed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("status");

    QTest::newRow("grouped") << "1,234.50" << false << false << true << 1234.5 << "";
    QTest::newRow("dollar sign") << "$1,234.50" << false << false << true << 1234.5 << "";
    QTest::newRow("blanks around") << " 1234.5 " << false << true << true << 1234.5 << "";
    QTest::newRow("negative") << "-1,234.50" << true << false << true << -1234.5 << "";
    QTest::newRow("negative dollars") << "-$75" << true << true << true << -75.0 << "";
    QTest::newRow("point first") << ".5" << false << false << true << 0.5 << "";
    // A comma before one or two last digits is a decimal comma; before three it groups them.
    QTest::newRow("decimal comma") << "1234,50" << false << false << true << 1234.5 << "";
    QTest::newRow("decimal comma, one digit") << "1234,5" << false << true << true << 1234.5 << "";
    QTest::newRow("blank groups, decimal comma") << "1 234,50" << false << false << true << 1234.5 << "";
    QTest::newRow("no-break blank groups") << QStringLiteral("-1\u00a0234\u00a0567,8") << true << false << true
                                           << -1234567.8 << "";
    QTest::newRow("grouping comma") << "1,234" << false << false << true << 1234.0 << "";
    QTest::newRow("grouping commas and point") << "1,234,567.89" << false << true << true << 1234567.89 << "";
    QTest::newRow("blank groups and point") << "1 234.5" << false << false << true << 1234.5 << "";
    // Texts that mix the two ways of writing are refused rather than guessed at. In "1,234,50" the
    // first comma would group digits and the last would be a decimal comma; in "1234,567" the
    // comma before three digits groups them, but four digits stand before it; in "12 34" the group
    // after the blank has only two.
    QTest::newRow("point and comma") << "1.234,50" << true << false << false << 12500.0
                                     << "'1.234,50' is not an amount";
    QTest::newRow("comma groups, decimal comma") << "1,234,50" << true << false << false << 12500.0
                                                 << "'1,234,50' is not an amount";
    QTest::newRow("comma before four digits") << "12,3456" << true << true << false << 12500.0
                                              << "'12,3456' is not an amount";
    QTest::newRow("group of four") << "1234,567" << true << false << false << 12500.0
                                   << "'1234,567' is not an amount";
    QTest::newRow("blank groups of two") << "12 34" << true << false << false << 12500.0
                                         << "'12 34' is not an amount";
    QTest::newRow("comma and blank groups") << "1 234,567" << true << false << false << 12500.0
                                            << "'1 234,567' is not an amount";
    // An emptied box is a valid entry of zero, not a refusal.
    QTest::newRow("cleared") << "" << false << false << true << 0.0 << "";
    QTest::newRow("word") << "abc" << true << false << false << 12500.0 << "'abc' is not an amount";
    QTest::newRow("letter after digits") << "12a" << true << true << false << 12500.0
                                         << "'12a' is not an amount";
    QTest::newRow("letters after digits") << "12abc" << true << false << false << 12500.0
                                          << "'12abc' is not an amount";
    QTest::newRow("two points") << "1.2.3" << true << false << false << 12500.0 << "'1.2.3' is not an amount";
    // A plain conversion to double would read this as 100000, so the check has to look at the
    // characters and not only at whether a number comes out.
    QTest::newRow("exponent") << "1e5" << true << false << false << 12500.0 << "'1e5' is not an amount";
    QTest::newRow("two signs") << "--5" << true << false << false << 12500.0 << "'--5' is not an amount";
    // The same text is taken in the row "negative", where the line allows it. Here the amount
    // itself can be read, so the message speaks of the line and not of a bad amount.
    QTest::newRow("negative on a line without") << "-1,234.50" << false << false << false << 12500.0
                                                << "'-1,234.50' cannot be entered here: this line takes no "
                                                   "negative amount";
}

void TestStyledWidgets::typedAmounts()
{
    QFETCH(QString, typed);
    QFETCH(bool, negativeAllowed);
    QFETCH(bool, byEnter);
    QFETCH(bool, taken);
    QFETCH(double, value);
    QFETCH(QString, status);

    AmountWindow w;
    w.first->setNegativeAllowed(negativeAllowed);
    QVERIFY(w.focusFirst());
    // Made after focusFirst, because moving the focus between the inputs there can emit
    // editingFinished too, and only the commit below should be counted.
    QSignalSpy finished(w.first, &QLineEdit::editingFinished);
    // The focus has selected the whole amount, so a single Backspace empties the box. The row
    // "cleared" types nothing more and commits that empty text.
    QCOMPARE(w.first->selectedText(), QStringLiteral("12500.00"));
    QTest::keyClick(w.first, Qt::Key_Backspace);
    QTest::keyClicks(w.first, typed);
    QCOMPARE(w.first->text(), typed);
    if (byEnter)
        QTest::keyClick(w.first, Qt::Key_Return);
    else
        w.second->setFocus(Qt::TabFocusReason);

    // A refused entry must not emit editingFinished, or code connected to it would treat the old
    // amount as newly entered. A taken one emits it once, by Enter as well as by leaving the box.
    QCOMPARE(finished.count(), taken ? 1 : 0);
    QCOMPARE(w.first->getDouble(), value);
    QCOMPARE(w.status(), status);
    // A refusal marks the box itself, its tool tip saying why.
    QCOMPARE(inputRefusalShown(w.first), !taken);
    QCOMPARE(w.first->toolTip(), status);
    if (!taken) {
        // The amount shown before comes back; Enter leaves the focus on it, selected for retyping.
        QCOMPARE(w.first->text(), QStringLiteral("12500.00"));
        if (byEnter) {
            QVERIFY(w.first->hasFocus());
            QCOMPARE(w.first->selectedText(), QStringLiteral("12500.00"));
        }
    }
}

void TestStyledWidgets::typingIntoFilledAmountReplacesIt()
{
    AmountWindow w;
    QVERIFY(w.focusFirst());

    // Tab into the second amount.
    QTest::keyClick(w.first, Qt::Key_Tab);
    QVERIFY(w.second->hasFocus());
    QTest::keyClicks(w.second, QStringLiteral("9999"));
    QCOMPARE(w.second->text(), QStringLiteral("9999"));

    // A click into the middle of the first one.
    const QPoint middle(w.first->width() / 2, w.first->height() / 2);
    // The focus is in the second amount, so this click brings it back to the first one. The whole
    // amount must be selected even though a click normally just places the caret; otherwise the
    // digits would land inside 12500.00.
    QTest::mouseClick(w.first, Qt::LeftButton, Qt::NoModifier, middle);
    QVERIFY(w.first->hasFocus());
    QTest::keyClicks(w.first, QStringLiteral("9999"));
    QCOMPARE(w.first->text(), QStringLiteral("9999"));
    // The typed amount can be read while the box still has the focus, before the entry is
    // finished.
    QCOMPARE(w.first->getDouble(), 9999.0);

    // A second click, into the focused edit, places the caret as usual.
    QTest::mouseClick(w.first, Qt::LeftButton, Qt::NoModifier, QPoint(w.first->width() - 4, middle.y()));
    QVERIFY(!w.first->hasSelectedText());
}

void TestStyledWidgets::clickAfterADoubleClickPlacesTheCaret_data()
{
    QTest::addColumn<QString>("kind");
    // The plain line edit shows what a click does.
    QTest::newRow("QLineEdit") << "QLineEdit";
    QTest::newRow("StringLineEdit") << "StringLineEdit";
    QTest::newRow("DoubleLineEdit") << "DoubleLineEdit";
}

void TestStyledWidgets::clickAfterADoubleClickPlacesTheCaret()
{
    // A double-click selects a word; a third click in the double-click time selects the whole
    // entry. A click after that time places the caret, and the next key adds to the entry.
    QFETCH(QString, kind);
    BoxWindow w(kind);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QPoint const spot(w.box->width() / 3, w.box->height() / 2);
    QTest::mouseClick(w.box, Qt::LeftButton, Qt::NoModifier, spot);
    QVERIFY(w.box->hasFocus());
    QTest::mouseDClick(w.box, Qt::LeftButton, Qt::NoModifier, spot);
    QTest::mouseRelease(w.box, Qt::LeftButton, Qt::NoModifier, spot);
    QVERIFY(w.box->hasSelectedText());
    // The extra 100 ms put the next press clearly outside the double-click time. Without the wait
    // it would count as a third click and select the whole entry.
    QTest::qWait(QApplication::doubleClickInterval() + 100);

    QString const before = w.box->text();
    QTest::mouseClick(w.box, Qt::LeftButton, Qt::NoModifier, spot);
    QVERIFY2(!w.box->hasSelectedText(), qPrintable(w.box->selectedText()));
    QTest::keyClick(w.box, Qt::Key_5);
    // One character more means that the key was inserted: "12500.00" has 8 and must now have 9.
    // Had a selection been left, the key would have replaced it and the text would be shorter.
    QCOMPARE(w.box->text().size(), before.size() + 1);
    // A later click at the same spot again only places the caret.
    QTest::mouseClick(w.box, Qt::LeftButton, Qt::NoModifier, spot);
    QVERIFY(!w.box->hasSelectedText());
}

void TestStyledWidgets::windowShortcutsWorkFromAFocusedBox_data()
{
    QTest::addColumn<QString>("kind");
    // The plain QLineEdit has no row here, as it claims its editing keys before the window's
    // shortcuts can see them.
    QTest::newRow("StringLineEdit") << "StringLineEdit";
    QTest::newRow("DoubleLineEdit") << "DoubleLineEdit";
}

void TestStyledWidgets::windowShortcutsWorkFromAFocusedBox()
{
    // The window's shortcuts, among them keys a plain line edit keeps for itself (Ctrl+Z, Ctrl+A,
    // Delete), reach the window while a box has the focus, and leave the entry as it was.
    QFETCH(QString, kind);
    BoxWindow w(kind);
    QList<QKeySequence> const keys{QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::Key_F9),
                                   QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_A),
                                   QKeySequence(Qt::Key_Delete)};
    // A QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spies stand
    // in the order of the keys, which lets one index serve both lists.
    std::vector<std::unique_ptr<QSignalSpy>> triggered;
    for (QKeySequence const &key : keys) {
        auto *action = new QAction(key.toString(), &w.window);
        action->setShortcut(key);
        // Adding the action to the window is what makes its shortcut work, as it sits in no menu.
        // The window owns the action.
        w.window.addAction(action);
        triggered.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
    }
    QVERIFY(w.focusBox());
    QString const before = w.box->text();
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keySequence(w.box, keys.at(i));
        QVERIFY2(triggered.at(size_t(i))->count() == 1, qPrintable(keys.at(i).toString()));
    }
    // The focus selects the whole amount in the amount box, so a Delete handled by the box itself
    // would have emptied it. An unchanged text shows that the key went to the window alone.
    QCOMPARE(w.box->text(), before);
    QVERIFY(w.box->hasFocus());
}

void TestStyledWidgets::emptyTextEditCursorResetQueued()
{
    StringLineEdit edit(nullptr);
    ActionOnEvent filter(ActionOnEvent::KIND_LINE_EDIT);
    filter.installOn(&edit);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&edit, &focusIn);
    // The reset runs later; typing meanwhile keeps the text.
    edit.insert(QStringLiteral("ab"));
    // The focus event has only queued the reset, so the caret still stands behind the two typed
    // letters. It moves to 0 when the event loop runs, and since the reset selects nothing and
    // removes nothing, the typing is kept.
    QCOMPARE(edit.cursorPosition(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(edit.cursorPosition(), 0);

    // An edit deleted before the queued reset runs is skipped.
    auto *gone = new StringLineEdit(nullptr);
    filter.installOn(gone);
    QApplication::sendEvent(gone, &focusIn);
    delete gone;
    // Nothing is compared afterwards: the queued call must notice that its edit is gone, and a use
    // of the deleted object would end the test here.
    QCoreApplication::processEvents();
}

void TestStyledWidgets::rightClickSelectsOnlyRealValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::newRow("15.00") << "15.00" << true;
    QTest::newRow("0.00") << "0.00" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
}

void TestStyledWidgets::rightClickSelectsOnlyRealValues()
{
    QFETCH(QString, text);
    QFETCH(bool, selected);
    DoubleLineEdit edit(nullptr);
    edit.setText(text);
    edit.deselect();
    // The selection is made by the press, so it is checked before the release. A zero or an empty
    // text holds nothing worth copying and stays unselected.
    QTest::mousePress(&edit, Qt::RightButton);
    QCOMPARE(edit.hasSelectedText(), selected);
    QTest::mouseRelease(&edit, Qt::RightButton);
}

void TestStyledWidgets::worksheetEditPostsEventForEveryKeyButTab()
{
    EventSink page;
    auto *line = new StringLineEdit(&page);
    auto *next = new StringLineEdit(&page);
    // Giving the edit an ID ties it to that worksheet and makes it read-only. From then on a click
    // or a key asks the parent page for the worksheet instead of editing the text.
    line->setAttID(100);
    QVERIFY(line->isReadOnly());
    QCOMPARE(line->getAttID(), 100);

    QTest::mouseClick(line, Qt::LeftButton);
    QTest::keyClick(line, Qt::Key_A);
    QTest::keyClick(line, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(line, Qt::Key_Shift);
    QCoreApplication::processEvents();
    // The Shift+Tab and the lone Shift count as keys, as the click and the letter do.
    QCOMPARE(page.received.size(), 4);
    for (auto const &event : page.received)
        QCOMPARE(event, qMakePair(int(EVENT_NEED_WORKSHEET), 100));

    // Tab launches nothing and still moves the focus.
    page.show();
    QApplication::setActiveWindow(&page);
    QVERIFY(QTest::qWaitForWindowActive(&page));
    line->setFocus();
    QTRY_VERIFY(line->hasFocus());
    // Drops whatever was recorded up to here, so that the check below concerns the Tab key alone.
    // That key needs the active window set up above, since the focus cannot move without one.
    page.received.clear();
    QTest::keyClick(line, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QVERIFY(page.received.isEmpty());
    QVERIFY(next->hasFocus());

    // A plain edit posts nothing.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::keyClick(next, Qt::Key_B);
    QCoreApplication::processEvents();
    QVERIFY(page.received.isEmpty());
    QCOMPARE(next->text(), QStringLiteral("b"));
}

void TestStyledWidgets::focusReported()
{
    QWidget window;
    auto *first = new StringLineEdit(&window);
    auto *second = new StringLineEdit(&window);
    QSignalSpy spy(first, &StringLineEdit::focussed);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    // The focus arrives through the event loop, hence the waiting form. If the window had already
    // given this edit the focus on opening, setFocus sends nothing more, so the count is 1 either
    // way.
    QTRY_COMPARE(spy.count(), 1);
    second->setFocus();
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
    // The signal names its sender, so one slot can serve many edits. The spy watches the first
    // edit only; the focus gained by the second is not counted.
    QCOMPARE(spy.at(1).at(1).value<StringLineEdit *>(), first);
}

void TestStyledWidgets::comboItemsByData()
{
    StyledComboBox combo(nullptr);
    QCOMPARE(combo.GetCurSelData(), 0); // empty
    QCOMPARE(combo.focusPolicy(), Qt::StrongFocus);
    // The literal is split because b, e and c are hex digits and would be read as part of the
    // escape. The single byte e9 is the accented letter in Latin-1, so AddString must not read its
    // argument as UTF-8.
    QCOMPARE(combo.AddString("Qu\xe9" "bec"), 0);
    QCOMPARE(combo.AddString("Ontario"), 1);
    QCOMPARE(combo.AddString("Yukon"), 2);
    QCOMPARE(combo.itemText(0), QStringLiteral("Qu\u00e9bec"));
    combo.SetItemData(0, 11);
    combo.SetItemData(1, 9);
    // An item without data and an empty box both give 0, so 0 as a data value cannot be told from
    // "none".
    QCOMPARE(combo.GetItemData(2), 0); // no data
    QCOMPARE(combo.GetCount(), 3);

    QVERIFY(combo.SetCurSelData(9));
    QCOMPARE(combo.GetCurSel(), 1);
    QCOMPARE(combo.GetCurSelData(), 9);
    combo.SetCurSel(2);
    // A failed search is not without effect: it selects the first item, so the 2 set just before
    // is lost.
    QVERIFY(!combo.SetCurSelData(77));
    QCOMPARE(combo.GetCurSel(), 0);

    // The last argument is the index to select when the data is not found: 77 with 2 selects item
    // 2. With -1 the search returns -1 and, unlike SetCurSelData, leaves the selection as it was.
    QCOMPARE(ComboBoxSelectByData(&combo, 9, -1), 1);
    QCOMPARE(ComboBoxSelectByData(&combo, 77, 2), 2);
    QCOMPARE(combo.GetCurSel(), 2);
    QCOMPARE(ComboBoxSelectByData(&combo, 77, -1), -1);
    QCOMPARE(combo.GetCurSel(), 2);
}

void TestStyledWidgets::wheelChangesNoValueAndScrollsPage()
{
    StyledComboBox combo(nullptr);
    combo.AddString("A");
    combo.AddString("B");
    // The first of two items is current, so a turn downwards would have somewhere to go if the box
    // took it.
    combo.SetCurSel(0);
    StyledDateEdit date(nullptr);
    date.setDate(QDate(2025, 6, 1));
    StyledDateTimeEdit stamp(nullptr);
    const QDateTime when(QDate(2025, 6, 1), QTime(8, 0));
    stamp.setDateTime(when);
    QComboBox plain;
    plain.addItems({"A", "B"});

    QVERIFY(!wheelTaken(&combo));
    QCOMPARE(combo.GetCurSel(), 0);
    QVERIFY(!wheelTaken(&date));
    QCOMPARE(date.date(), QDate(2025, 6, 1));
    QVERIFY(!wheelTaken(&stamp));
    QCOMPARE(stamp.dateTime(), when);
    // What a plain combo box would do with the same turn.
    QVERIFY(wheelTaken(&plain));
    QCOMPARE(plain.currentIndex(), 1);
}

void TestStyledWidgets::typedDates_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("typed"); // empty: the text is deleted
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QDate>("date");     // null: blank
    QTest::addColumn<QString>("status");

    const QDate blank;
    const QDate march15(2025, 3, 15);
    // Digits alone are read as year, month and day; separators may be slashes or dashes, with
    // short parts, as long as both are the same. A refused row expects the date shown before,
    // which for a blank one is the null date.
    QTest::newRow("digits into a blank date") << blank << "20250315" << false << march15 << "";
    QTest::newRow("slashes into a blank date") << blank << "2025/03/15" << true << march15 << "";
    QTest::newRow("short parts with dashes") << blank << "2025-3-5" << false << QDate(2025, 3, 5) << "";
    QTest::newRow("over a filled date") << QDate(2024, 12, 31) << "20250315" << true << march15 << "";
    QTest::newRow("cleared") << QDate(2024, 12, 31) << "" << false << blank << "";
    QTest::newRow("cleared blank") << blank << "" << true << blank << "";
    QTest::newRow("a year only") << blank << "2025" << false << blank << "'2025' is not a date";
    QTest::newRow("no such day") << QDate(2024, 12, 31) << "20250230" << true << QDate(2024, 12, 31)
                                 << "'20250230' is not a date";
    QTest::newRow("mixed separators") << blank << "2025/03-15" << false << blank << "'2025/03-15' is not a date";
}

void TestStyledWidgets::typedDates()
{
    QFETCH(QDate, shown);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(QDate, date);
    QFETCH(QString, status);

    DateWindow w;
    w.first->setDate(shown);
    QVERIFY(w.focusFirst());
    // Made after setDate and the focus change, so only the typed entry is counted.
    QSignalSpy changed(w.first, &StyledDateEdit::dateChanged);
    // Ctrl+A selects the whole date, blank or not.
    QTest::keyClick(w.first, Qt::Key_A, Qt::ControlModifier);
    // A date edit offers no access to its selection, so the test asks the line edit inside it.
    QCOMPARE(w.first->findChild<QLineEdit *>()->selectedText(), w.first->text());
    if (typed.isEmpty())
        QTest::keyClick(w.first, Qt::Key_Delete);
    else
        QTest::keyClicks(w.first, typed);
    // The typed text stands as it is until the commit; the display format neither fills in slashes
    // nor blocks a key.
    QCOMPARE(w.first->text(), typed);
    if (byEnter)
        QTest::keyClick(w.first, Qt::Key_Return);
    else
        w.second->setFocus(Qt::TabFocusReason);

    QCOMPARE(w.first->nullDate(), date);
    QCOMPARE(w.first->text(), date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : StyledDateEdit::blankText());
    // A null date equals a null date, so clearing a blank box expects no signal, as a refused
    // entry does. A new date expects one signal for the whole entry, not one for each key.
    QCOMPARE(changed.count(), date == shown ? 0 : 1);
    QCOMPARE(w.status(), status);
    QCOMPARE(inputRefusalShown(w.first), !status.isEmpty());
    QCOMPARE(w.first->toolTip(), status);
}

// The mark of a refused entry stays while the box is visited and left untouched, and goes with the
// next entry the box takes or when its page is left; the box then looks as it did before.
void TestStyledWidgets::refusalMarkLastsUntilAnEntryIsTaken_data()
{
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("byHiding"); // else by an entry taken
    QTest::newRow("amount, entry taken") << false << false;
    QTest::newRow("amount, page left") << false << true;
    QTest::newRow("date, entry taken") << true << false;
    QTest::newRow("date, page left") << true << true;
}

void TestStyledWidgets::refusalMarkLastsUntilAnEntryIsTaken()
{
    QFETCH(bool, date);
    QFETCH(bool, byHiding);
    // Only one of the two windows is built, because a second one would compete for being the
    // active window. The pointers below let the rest of the test treat both kinds of input alike.
    std::unique_ptr<AmountWindow> amounts;
    std::unique_ptr<DateWindow> dates;
    if (date)
        dates = std::make_unique<DateWindow>();
    else
        amounts = std::make_unique<AmountWindow>();
    QWidget *box = date ? static_cast<QWidget *>(dates->first) : amounts->first;
    DoubleLineEdit *next = date ? dates->second : amounts->second;
    // The refusal replaces the tool tip and the style sheet for a time. Both are given or noted
    // beforehand so that the end of the test can tell restored values from merely emptied ones.
    box->setToolTip(QStringLiteral("own tip"));
    QString const ownLook = box->styleSheet();
    QVERIFY(date ? dates->focusFirst() : amounts->focusFirst());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, date ? QStringLiteral("2025") : QStringLiteral("12x"));
    next->setFocus(Qt::TabFocusReason);
    QVERIFY(inputRefusalShown(box));
    QVERIFY(box->styleSheet().contains(QStringLiteral("border: 2px solid #d00000")));
    QCOMPARE(box->toolTip(), date ? QStringLiteral("'2025' is not a date") : QStringLiteral("'12x' is not an amount"));

    // Visited and left as it stands: still marked.
    box->setFocus(Qt::TabFocusReason);
    next->setFocus(Qt::TabFocusReason);
    QVERIFY(inputRefusalShown(box));

    if (byHiding) {
        // Hiding the central widget stands for leaving the page. The input is hidden along with
        // it, which has to clear the mark although no new entry was made.
        box->parentWidget()->hide();
    } else {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, date ? QStringLiteral("20250315") : QStringLiteral("1234,50"));
        next->setFocus(Qt::TabFocusReason);
        if (date)
            QCOMPARE(dates->first->nullDate(), QDate(2025, 3, 15));
        else
            QCOMPARE(amounts->first->getDouble(), 1234.5);
    }
    QVERIFY(!inputRefusalShown(box));
    QCOMPARE(box->styleSheet(), ownLook);
    QCOMPARE(box->toolTip(), QStringLiteral("own tip"));
}

void TestStyledWidgets::blankDateCalendarOpensOnTheTaxYear()
{
    StyledDateEdit::setCalendarYear(2025);
    {
        // Today within the tax year, after it and with no year set.
        FixedCurrentDateTime june(QDateTime(QDate(2025, 6, 10), QTime(9, 0)));
        // With today inside the tax year, a blank date opens on the current month, here June 2025.
        // In February 2026 the year is over, and December 2025, its last month, is shown.
        QCOMPARE(StyledDateEdit::blankCalendarPage(), QDate(2025, 6, 1));
    }
    // The inner block has ended the June date before this one starts. This one lasts to the end of
    // the function, so the calendar opened below works with the same day.
    FixedCurrentDateTime february(QDateTime(QDate(2026, 2, 10), QTime(9, 0)));
    QCOMPARE(StyledDateEdit::blankCalendarPage(), QDate(2025, 12, 1));

    DateWindow w;
    w.first->setDate(QDate());
    QVERIFY(w.focusFirst());
    // A click on the arrow at the right end opens the calendar.
    QTest::mouseClick(w.first, Qt::LeftButton, Qt::NoModifier, QPoint(w.first->width() - 6, w.first->height() / 2));
    QCalendarWidget *calendar = w.first->calendarWidget();
    QVERIFY(calendar && calendar->isVisible());
    QCOMPARE(calendar->yearShown(), 2025);
    QCOMPARE(calendar->monthShown(), 12);
    // The calendar sits in a popup window of its own, and an open popup would catch the next click
    // meant for the date edit.
    calendar->window()->hide();

    // A filled date's calendar opens on its own month.
    w.first->setDate(QDate(2024, 4, 2));
    QTest::mouseClick(w.first, Qt::LeftButton, Qt::NoModifier, QPoint(w.first->width() - 6, w.first->height() / 2));
    QVERIFY(calendar->isVisible());
    QCOMPARE(calendar->yearShown(), 2024);
    QCOMPARE(calendar->monthShown(), 4);
    calendar->window()->hide();
    // The year is static and would otherwise still apply to date edits in later tests.
    StyledDateEdit::setCalendarYear(0);
}

void TestStyledWidgets::dateEditNullDate()
{
    StyledDateEdit edit(nullptr);
    edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    QCOMPARE(edit.locale().language(), QLocale::English);
    QCOMPARE(edit.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    edit.setDate(QDate(2025, 2, 28));
    QCOMPARE(edit.text(), QStringLiteral("2025/02/28"));
    QCOMPARE(edit.nullDate(), QDate(2025, 2, 28));

    edit.setDate(QDate());
    // A blank date shows nothing to read.
    QVERIFY(edit.text().trimmed().isEmpty());
    QVERIFY(edit.nullDate().isNull());
    // A blank date is held as the minimum date, so date() gives a valid day for it. Code that must
    // tell blank from filled has to ask nullDate(), which turns that value back into a null date.
    QCOMPARE(edit.date(), edit.minimumDate());
    QCOMPARE(edit.property("nullDate").toDate(), QDate());

    edit.setDate(QDate(2024, 1, 1));
    edit.clear();
    QVERIFY(edit.text().trimmed().isEmpty());
    // The user property writes through setDate.
    QVERIFY(edit.setProperty("nullDate", QDate(2023, 5, 6)));
    QCOMPARE(edit.date(), QDate(2023, 5, 6));

    StyledDateTimeEdit stamp(nullptr);
    const QDateTime when(QDate(2025, 4, 30), QTime(23, 59));
    stamp.setDatetime(when);
    QCOMPARE(stamp.dateTime(), when);
    QVERIFY(stamp.nullDate().isNull());
}

void TestStyledWidgets::checkBoxStyles()
{
    StyledCheckBox box(nullptr);
    box.setText(QStringLiteral("Elect"));
    QCOMPARE(box.styleSheet(), QStringLiteral("QCheckBox:checked{color:blue}"));
    const QFont before = box.font();
    box.makeBold();
    // The added rule draws a thicker border around the unchecked box and keeps the rule for the
    // checked state. The font of the text is left alone.
    QCOMPARE(box.styleSheet(),
             QStringLiteral("QCheckBox::indicator:!checked{border:2px solid black}  QCheckBox:checked{color:blue}"));
    QCOMPARE(box.font(), before);

    UnderlineLabel label(nullptr);
    QCOMPARE(label.styleSheet(),
             QStringLiteral("QLabel { border-width: 1px; border-style: dotted; border-color: white white black white; }"));
}

void TestStyledWidgets::events()
{
    EventByEventID signature(EVENT_T183_REQUEST_SIGNATURE);
    // The numbers are checked as such, since events are told apart by them alone. Qt keeps the
    // types below 1000 for itself, so a custom type must stay above that.
    QCOMPARE(int(signature.type()), 1831);
    QCOMPARE(signature.m_value, 0);
    EventNeedWorksheet need(42);
    QCOMPARE(int(need.type()), 1234);
    QCOMPARE(need.worksheetId(), 42);
    EventForwardEdit forward(23);
    QCOMPARE(int(forward.type()), 1235);
    QCOMPARE(forward.formType(), 23);
    MyEvent any(1832, 7);
    QCOMPARE(int(any.type()), 1832);
    QCOMPARE(any.value(), 7);
}

void TestStyledWidgets::pageLabelSizedAsQLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<bool>("selectable");
    // Whether the label measures itself; otherwise QLabel does.
    QTest::addColumn<bool>("oneLine");

    int const left = Qt::AlignLeft | Qt::AlignVCenter;
    int const right = Qt::AlignRight | Qt::AlignVCenter;
    QString const none;
    QTest::newRow("plain") << "Net income" << left << -1 << 0 << false << none << 0 << false << false << true;
    // The same text as in the row before needs more room here, so a measured size must not be kept
    // by text alone but has to follow the font of the style sheet.
    QTest::newRow("same text, larger and bold")
        << "Net income" << left << -1 << 0 << false << "QLabel { font-size: 14pt; font-weight: bold; }" << 0
        << false << false << true;
    QTest::newRow("right, indented, margin") << "1,234.00" << right << 7 << 2 << false << none << 0 << false
                                             << false << true;
    QTest::newRow("indent at the top adds height")
        << "Line 5" << int(Qt::AlignLeft | Qt::AlignTop) << 5 << 0 << false << none << 0 << false << false << true;
    // An indent of -1 leaves the choice to QLabel: none without a frame, and half the width of an
    // "x" with one. The label has to follow both cases when it measures itself.
    QTest::newRow("framed, indent from the frame")
        << "Trust account" << left << -1 << 1 << true << none << 0 << false << false << true;
    QTest::newRow("tab and trailing blanks") << "Total\t(line 5)  " << left << -1 << 0 << false << none << 0
                                             << false << false << true;
    QTest::newRow("padding and border") << "Box 21" << left << -1 << 0 << false
                                        << "QLabel { padding: 3px 6px; border: 2px solid black; }" << 0 << false
                                        << false << true;
    QTest::newRow("narrower than its minimum") << "=" << left << -1 << 0 << false << none << 40 << false << false
                                               << true;
    QTest::newRow("right to left") << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd") << left << 3 << 0 << false
                                   << none << 0 << false << false << true;
    // From here on the text needs more than one plain line can offer, such as markup, an
    // underlined letter or wrapping. The label must leave these to QLabel and report no size of
    // its own.
    QTest::newRow("mnemonic") << "&Name" << left << -1 << 0 << false << none << 0 << false << false << false;
    QTest::newRow("rich text") << "<b>Total</b> of lines" << left << -1 << 0 << false << none << 0 << false
                               << false << false;
    QTest::newRow("word wrap") << "Enter the amount from line 6 on line 59 of the return." << left << -1 << 0
                               << false << none << 0 << true << false << false;
    QTest::newRow("selectable") << "Account 1234" << left << -1 << 0 << false << none << 0 << false << true
                                << false;
    QTest::newRow("empty") << QString() << left << -1 << 0 << false << none << 0 << false << false << false;
}

void TestStyledWidgets::pageLabelSizedAsQLabel()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(int, indent);
    QFETCH(int, margin);
    QFETCH(bool, framed);
    QFETCH(QString, sheet);
    QFETCH(int, minimumWidth);
    QFETCH(bool, wrap);
    QFETCH(bool, selectable);
    QFETCH(bool, oneLine);

    // Under the style the window gives a page.
    QWidget page;
    page.setStyleSheet(QStringLiteral("QWidget { font-size: 11pt; margin-top: 1px; margin-bottom: 1px; }"));
    auto *layout = new QVBoxLayout(&page);
    auto *label = new PageLabel(&page);
    auto *twin = new QLabel(&page);
    // Both labels get the same settings in the same order, with the plain QLabel as the measure.
    // No pixel numbers are written down, so the test holds for whatever font and style the machine
    // has. The cast gives both list entries one type, which the loop needs.
    for (QLabel *each : {static_cast<QLabel *>(label), twin}) {
        each->setText(text);
        each->setAlignment(Qt::Alignment(alignment));
        each->setIndent(indent);
        each->setMargin(margin);
        if (framed)
            each->setFrameShape(QFrame::Box);
        each->setStyleSheet(sheet);
        each->setMinimumWidth(minimumWidth);
        each->setWordWrap(wrap);
        if (selectable)
            each->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(each);
    }
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // An invalid size means that the label has passed the work on to QLabel. Without this check a
    // label that never measured itself would pass every comparison below.
    QCOMPARE(label->oneLineSize().isValid(), oneLine);
    QCOMPARE(label->sizeHint(), twin->sizeHint());
    QCOMPARE(label->minimumSizeHint(), twin->minimumSizeHint());
    QCOMPARE(label->size(), twin->size());

    // Its text changed, it is measured again.
    label->setText(text + QStringLiteral(" and more"));
    // A size kept from the old text would now be too narrow. The row "empty" turns into an
    // ordinary one-line text here, so the way of measuring must be chosen anew as well.
    twin->setText(text + QStringLiteral(" and more"));
    QCOMPARE(label->sizeHint(), twin->sizeHint());
    QCOMPARE(label->minimumSizeHint(), twin->minimumSizeHint());
}

// Widgets need a QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TestStyledWidgets)
#include "tst_styledwidgets.moc"
