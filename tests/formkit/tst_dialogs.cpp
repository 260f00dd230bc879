/*
 * Opens the message and input dialogs and checks their texts, formats, default buttons and
 * answers. A modal call blocks inside its own event loop, so a test first creates a ModalDriver,
 * whose timer finds the open dialog from within that loop and presses a key or button; the blocked
 * call then returns the answer to be checked. The driver must exist before the modal call and live
 * until it returns. Label texts are reached through object names such as lblMsg1, so renaming a
 * widget breaks these tests. Tests that need no answer inspect a dialog without opening it.
 */
#include "BaseDialog.h"
#include "CT2YesNoContinueDlg.h"
#include "CYesNoContinueDlg.h"
#include "DlgMsgWithLink.h"
#include "MessageBoxes.h"
#include "dlgGeneralInput.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <functional>

namespace {

// Runs `act` on the modal dialog once it is shown (the dialog runs its own event loop).
class ModalDriver
{
public:
    // The timer's handler captures this, so a driver must not change its address once built. The
    // connection ends with m_timer, its sender.
    explicit ModalDriver(std::function<void(QDialog *)> act)
        : m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            // On a tick with no visible modal dialog the handler just returns, and the next tick
            // 10 ms later looks again.
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the action runs, so one driver acts on one dialog and leaves later
            // ones to later drivers.
            m_timer.stop();
            m_act(dialog);
        });
        m_timer.start();
    }

private:
    std::function<void(QDialog *)> m_act;
    // Declared after m_act and so destroyed first: the timer is gone before the function it calls.
    QTimer m_timer;
};

QString labelText(QDialog *dialog, char const *name)
{
    auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name));
    // The fallback text turns a missing label into a readable comparison failure instead of a null
    // dereference.
    return label ? label->text() : QStringLiteral("<no label>");
}

// The title and first two message lines of a confirmation dialog.
struct ShownMessage {
    QString title;
    QString first;
    QString second;
};

// Reads the next modal dialog into `shown`, then answers it with Enter.
ModalDriver readThenPressEnter(ShownMessage &shown)
{
    // Holds a reference to `shown`, which must outlive the dialog. Returning the driver by value
    // relies on C++17 building it directly in the caller's variable: a QTimer cannot be copied,
    // and the captured this must stay valid.
    return ModalDriver([&shown](QDialog *dialog) {
        shown.title = dialog->windowTitle();
        shown.first = labelText(dialog, "lblMsg1");
        shown.second = labelText(dialog, "lblMsg2");
        // Enter is sent to the dialog itself, not to a button, so the answer shows which button is
        // the default.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
}

// A dialog with an about-box label, to see which widgets the size helper skips.
class AboutDialog : public BaseDialog
{
public:
    AboutDialog()
        : BaseDialog(QStringLiteral("About"), nullptr)
    {
        about = new QLabel(this);
        about->setObjectName(QStringLiteral("aboutTitleLabel"));
        plain = new QLabel(this);
        auto *box = new QWidget(this);
        // The button sits one level deeper than the labels, inside a plain widget, to show that
        // sizing reaches nested children too.
        nested = new QPushButton(box);
    }
    QLabel *about;
    QLabel *plain;
    QPushButton *nested;
};

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void yesNoContinueConfirmsWithEnterRejectsWithEscape();
    void yesNoContinueVariants();
    void yesNoContinueMessageLines();
    void uniformSizesAfterLayout();
    void t2YesNoContinueEnterAnswersNo();
    void generalInput();
    void messageWithLink();
    void messageBoxes();
};

void TestDialogs::yesNoContinueConfirmsWithEnterRejectsWithEscape()
{
    ShownMessage shown;
    // The driver has to be armed first; the next call does not return until the dialog is
    // answered.
    ModalDriver enter = readThenPressEnter(shown);
    QVERIFY(CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Delete"), QStringLiteral("Remove the slip?")));
    QCOMPARE(shown.title, QStringLiteral("Delete"));
    // With a single message the title is repeated as the first line with a colon, and the message
    // moves to the second line.
    QCOMPARE(shown.first, QStringLiteral("Delete:"));
    QCOMPARE(shown.second, QStringLiteral("Remove the slip?"));

    ModalDriver escape([](QDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(!CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("Delete"), QStringLiteral("Remove?")));
}

void TestDialogs::yesNoContinueVariants()
{
    QStringList lines;
    ModalDriver ok([&](QDialog *dialog) {
        // With two or more messages no title line is added: the texts fill lblMsg1 onwards in
        // order.
        lines << labelText(dialog, "lblMsg1") << labelText(dialog, "lblMsg2") << labelText(dialog, "lblMsg3");
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("T"), QStringLiteral("one"),
                                            QStringLiteral("two"), QStringLiteral("three")));
    QCOMPARE(lines, QStringList({"one", "two", "three"}));

    ModalDriver cancel([](QDialog *dialog) {
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(!CYesNoContinueDlg::warnYesNoMsg(nullptr, QStringLiteral("T"), QStringLiteral("one"), QStringLiteral("two")));
}

void TestDialogs::yesNoContinueMessageLines()
{
    CYesNoContinueDlg dlg(QStringLiteral("Check"), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Check"));
    QCOMPARE(dlg.size(), QSize(720, 420));
    auto *msg1 = dlg.findChild<QLabel *>(QStringLiteral("lblMsg1"));
    auto *msg4 = dlg.findChild<QLabel *>(QStringLiteral("lblMsg4"));

    // Any other line number writes the first line; a message without a link stays plain text.
    const QString reply = QStringLiteral("Error <a href=\"http://bad.example\">click</a>");
    QVERIFY(dlg.setMsg(7, reply, false));
    // The markup stays in the label as typed characters: plain text format and no external links,
    // so the anchor cannot be clicked.
    QCOMPARE(msg1->text(), reply);
    QCOMPARE(msg1->textFormat(), Qt::PlainText);
    QVERIFY(!msg1->openExternalLinks());

    // With the link flag set, the address becomes both target and caption, and its ampersand is
    // escaped as &amp; in both places.
    QVERIFY(dlg.setMsg(4, QStringLiteral("https://example.ca/help?a=1&b=2"), true));
    QCOMPARE(msg4->text(),
             QStringLiteral("<a href=\"https://example.ca/help?a=1&amp;b=2\">https://example.ca/help?a=1&amp;b=2</a>"));
    QCOMPARE(msg4->textFormat(), Qt::RichText);
    QVERIFY(msg4->openExternalLinks());
    QVERIFY(msg4->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);

    // Caption and address are escaped separately: the tags show as text, and the quote cannot end
    // the href attribute early.
    QVERIFY(dlg.setLinkMsg(3, QStringLiteral("<b>Help</b>"), QStringLiteral("https://example.ca/\"x")));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblMsg3"))->text(),
             QStringLiteral("<a href=\"https://example.ca/&quot;x\">&lt;b&gt;Help&lt;/b&gt;</a>"));

    auto *bottom = dlg.findChild<QLabel *>(QStringLiteral("lblMsgBottom"));
    QCOMPARE(bottom->text(), QStringLiteral("Please confirm the message by clicking the 'OK' button to proceed; or click "
                                            "the 'Cancel' button to abort the operation."));
    auto *box = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // Qt moves the default to an auto-default button when it gets focus. OK is checked to be the
    // default without relying on that.
    QVERIFY(box->button(QDialogButtonBox::Ok)->isDefault());
    QVERIFY(!box->button(QDialogButtonBox::Ok)->autoDefault());
    QVERIFY(!box->button(QDialogButtonBox::Cancel)->isDefault());
}

void TestDialogs::uniformSizesAfterLayout()
{
    CYesNoContinueDlg dlg(QString(), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Dialog")); // an empty title is not applied
    const auto buttons = dlg.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 2);
    for (QPushButton *button : buttons) {
        // Equal minimum and maximum heights pin the button at 32 pixels.
        QCOMPARE(button->minimumHeight(), 32);
        QCOMPARE(button->maximumHeight(), 32);
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }
    const auto labels = dlg.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 5);
    for (QLabel *label : labels)
        QCOMPARE(label->font().pointSize(), 14); // the 13-point first line included

    AboutDialog about;
    // Called by hand here because AboutDialog's constructor does not do it.
    about.afterCreateUI();
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    // The about label must not be set to 14 points. The second half allows for a desktop whose
    // application font is 14 points already, where an untouched label has that size as well.
    QVERIFY(about.about->font().pointSize() != 14 || QApplication::font().pointSize() == 14);
    QCOMPARE(about.plain->font().pointSize(), 14);
    QCOMPARE(about.nested->maximumHeight(), 32);
    // A null dialog must be tolerated; the check is that the call returns.
    after_create_ui_helper(nullptr);
}

void TestDialogs::t2YesNoContinueEnterAnswersNo()
{
    ShownMessage shown;
    ModalDriver enter = readThenPressEnter(shown);
    // Unlike in CYesNoContinueDlg, Enter gives false here, so an unthinking key press does not
    // confirm the warning.
    QVERIFY(!CT2YesNoContinueDlg::warnYesNoMsg(QStringLiteral("The return is not saved.")));
    QCOMPARE(shown.title, QStringLiteral("Tavrel 2025"));
    QCOMPARE(shown.first, QStringLiteral("Tavrel 2025 warning message:"));
    QCOMPARE(shown.second, QStringLiteral("The return is not saved."));

    ModalDriver ok([](QDialog *dialog) {
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(CT2YesNoContinueDlg::warnYesNoMsg(QStringLiteral("a"), QStringLiteral("b")));

    CT2YesNoContinueDlg dlg(QStringLiteral("x"), nullptr);
    // A line number outside the range, here 9, falls back to the first line.
    dlg.setMsg(9, QStringLiteral("first"));
    dlg.setMsg(3, QStringLiteral("third"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblMsg1"))->text(), QStringLiteral("first"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblMsg3"))->text(), QStringLiteral("third"));
}

void TestDialogs::generalInput()
{
    dlgGeneralInput dlg(QStringLiteral("Password"), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Password"));
    // Number 0 is the title label. Number 4 has no label and must be dropped: the checks below
    // show that neither the title nor the third line took its text.
    dlg.setMsg(0, QStringLiteral("Title"));
    dlg.setMsg(3, QStringLiteral("third"));
    dlg.setMsg(4, QStringLiteral("ignored"));
    dlg.setMsgLink(QStringLiteral("https://example.ca"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Title"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lbl3"))->text(), QStringLiteral("third"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblLink"))->text(),
             QStringLiteral("<a href=\"https://example.ca\">https://example.ca</a>"));

    // The caller's text may change only when OK is pressed. The cancelled run types something
    // first, to show that it is not passed on.
    QString out = QStringLiteral("unchanged");
    ModalDriver cancel([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("typed"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(!dlg.runAndGetInput(out));
    QCOMPARE(out, QStringLiteral("unchanged"));

    // Closing the window counts as cancelling.
    ModalDriver close([](QDialog *dialog) { dialog->close(); });
    QVERIFY(!dlg.runAndGetInput(out));
    QCOMPARE(out, QStringLiteral("unchanged"));

    ModalDriver ok([](QDialog *dialog) {
        // The surrounding spaces are part of the input and must come back untrimmed.
        dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral(" 1234 "));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(dlg.runAndGetInput(out));
    QCOMPARE(out, QStringLiteral(" 1234 "));
    QString again;
    // The entered text can still be fetched after the dialog has closed.
    dlg.getInput(again);
    QCOMPARE(again, QStringLiteral(" 1234 "));
}

void TestDialogs::messageWithLink()
{
    DlgMsgWithLink dlg(QStringLiteral("Filing"), nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Filing"));
    dlg.setMsg1(QStringLiteral("<i>done</i>"));
    dlg.setMsg2(QStringLiteral("second"));
    dlg.setLink2(QStringLiteral("https://example.ca/r?id=1"), QStringLiteral("Your receipt"));
    auto *msg1 = dlg.findChild<QLabel *>(QStringLiteral("lblMsg1"));
    // Message lines are plain text, so the tags stay visible as characters.
    QCOMPARE(msg1->textFormat(), Qt::PlainText);
    QCOMPARE(msg1->text(), QStringLiteral("<i>done</i>"));
    auto *link = dlg.findChild<QLabel *>(QStringLiteral("lblLink"));
    QCOMPARE(link->text(), QStringLiteral("<a href=\"https://example.ca/r?id=1\">Your receipt</a>"));
    // Both link setters write the same label: this one replaces the earlier link and uses the
    // address as caption.
    dlg.setLink(QStringLiteral("https://example.ca"));
    QCOMPARE(link->text(), QStringLiteral("<a href=\"https://example.ca\">https://example.ca</a>"));

    auto *box = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box->centerButtons());
    QCOMPARE(box->buttons().size(), 1);
    ModalDriver closeButton([](QDialog *dialog) {
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    });
    // In a QDialogButtonBox the Close button has the reject role, hence Rejected although nothing
    // was refused.
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
}

void TestDialogs::messageBoxes()
{
    QString title, text;
    // Starts at AutoText, so PlainText can come only from the box. Under AutoText Qt could take
    // the anchor for rich text.
    Qt::TextFormat format = Qt::AutoText;
    ModalDriver info([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(gMsgInformation(QStringLiteral("Reply: <a href=\"x\">y</a>"), nullptr), int(QMessageBox::Ok));
    QCOMPARE(title, QStringLiteral("Tavrel 2025"));
    QCOMPARE(text, QStringLiteral("Reply: <a href=\"x\">y</a>"));
    QCOMPARE(format, Qt::PlainText);

    bool noDefault = false;
    ModalDriver question([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        // Without a default button the user has to choose between Yes and No deliberately. The
        // flag starts false, so the final check also shows that the driver ran.
        noDefault = box->defaultButton() == nullptr;
        QVERIFY(box->button(QMessageBox::Yes) && box->button(QMessageBox::No));
        box->button(QMessageBox::No)->click();
    });
    QCOMPARE(gMsgQuestion(QStringLiteral("Save the return?"), nullptr), int(QMessageBox::No));
    QVERIFY(noDefault);
}

// The widget tests need the QApplication that this macro creates.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
