/*
 * Tests a tax form page against a real form record: how widgets get bound to fields, filled from
 * them, written back, and how worksheet lines open dialogs or pass requests on. A hand-bound
 * example page and a page bound by object name share one layout, so both ways of binding can be
 * compared. In the tests syncData binds on its first call and fills the widgets; after that, edits
 * go to the form and are announced through signalCalc, which a signal spy counts. Worksheet
 * requests travel as posted events, so those tests run the event loop before they look at the
 * outcome.
 */
#include "BaseTaxPage.h"
#include "CT2ComboBox.h"
#include "CustomEventRecorder.h"
#include "CustomEvents.h"
#include "DesignedTaxPage.h"
#include "Fields.h"
#include "PpgWizardPage.h"
#include "ScrollTaxForm.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"
#include "WSBaseData.h"

#include "ui_ExampleTaxPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWizard>
#include <QTest>

// Lets a field pointer be stored in a QVariant, which is how QSignalSpy keeps signal arguments and
// how the tests read them back with value<CField *>().
Q_DECLARE_METATYPE(CField *)

namespace {

// The ids that the two worksheet lines send with their requests. The page offers a dialog for the
// first and has a forwarding entry for the second, so the two must stay different.
constexpr int kWorksheetId = 100;
constexpr int kForwardedId = 200;

// A small form with one field of every kind the page binds.
class ExampleForm : public CTaxData_Form
{
public:
    ExampleForm()
        : CTaxData_Form(FORM_SCH9)
    {
    }

    // The names given here must equal the object names in the generated layout. The hand-bound
    // page connects them by code, but the designed page finds its fields through these strings
    // alone.
    CFloatField fld_amount{{this, "fld_amount"}, 0.0, 10};
    CFloatField fld_total{{this, "fld_total"}, 0.0, 20};
    // The length 40 is also what the edit bound to this line must report as its maximum length.
    CStringField fld_name{{this, "fld_name"}, "", 40};
    CBoolField fld_flag{{this, "fld_flag"}, 0, 0};
    CBoolField fld_elect{{this, "fld_elect"}, 0, 0};
    CIntField fld_answer{{this, "fld_answer"}, 30, -1, FIELD_ATTR_NONE};
    CIntField fld_prov{{this, "fld_prov"}, 40, 0, FIELD_ATTR_NONE};
    CDateField fld_date{{this, "fld_date"}, 0, FIELD_ATTR_NONE};
    CStringField fld_note{{this, "fld_note"}, "", 1000};
    CStringField fld_ws_line{{this, "fld_ws_line"}, "", 20};
    CStringField fld_fwd_line{{this, "fld_fwd_line"}, "", 20};
};

class Worksheet : public CWSBaseData
{
public:
    Worksheet()
    {
        // The list holds the address of a member of this same object, so the entry is good just as
        // long as this worksheet lives.
        m_vecFields.push_back(&fld_hours);
        // The field is built without an owner or name, unlike those of the form, so its name is
        // set by hand.
        fld_hours.m_name = "fld_hours";
    }
    CFloatField fld_hours{0.0, 0};
};

// A worksheet page with one amount.
class WorksheetPage : public PpgWizardPage
{
    Q_OBJECT

public:
    // The page keeps a plain pointer to the record and does not own it, so the record must outlive
    // the page. In these tests the record is a member of the tax page that opens the dialog.
    WorksheetPage(Worksheet *record, QWidget *parent)
        : PpgWizardPage(record, nullptr, parent)
        , m_sheet(record)
    {
        m_edit = new DoubleLineEdit(this);
        m_edit->setObjectName(QStringLiteral("fld_hours"));
        m_widthAdd = 30;
    }

    void AssociateFormData() override { bindFloatEdit(m_edit, &m_sheet->fld_hours); }

    Worksheet *m_sheet;
    DoubleLineEdit *m_edit;
};

// The page as every form page is written: its generated layout, bound by object names.
class TaxForm_Example_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    // Only creates the widgets. Nothing is bound yet, so a page that has not been synced shows its
    // layout without form data.
    TaxForm_Example_tab1(int page, ExampleForm *form, QWidget *parent)
        : BaseTaxPage(page, form, parent)
        , m_data(form)
        , ui(new Ui_TaxForm_Example_tab1)
    {
        ui->setupUi(this);
    }
    // Frees just the struct of widget pointers. The widgets themselves are children of the page
    // and go with it in the QWidget destructor.
    ~TaxForm_Example_tab1() override { delete ui; }

    // Runs once, on the first syncData, and has to bind each widget exactly once. A second binding
    // would connect a widget twice and make one edit send two signals.
    void AssociateFormData() override
    {
        bindFloatEdit(ui->fld_amount, &m_data->fld_amount);
        bindFloatEdit(ui->fld_total, &m_data->fld_total);
        // A second widget on the same field. As a view it shows fld_total but is never written
        // back, so the two cannot compete when the page is committed.
        bindFloatView(ui->fld_total_1, &m_data->fld_total);
        bindStringEdit(ui->fld_name, &m_data->fld_name);
        bindCheckBox(ui->fld_flag, &m_data->fld_flag);
        bindCheckBox(ui->fld_elect, &m_data->fld_elect);
        // The ids of the buttons are the values stored in the field, so they are taken from the
        // names first: clicking fld_answer_0 has to store 0.
        setRadioIdsFromNames(ui->fld_answer);
        bindRadioGroup(ui->fld_answer, &m_data->fld_answer);
        // The list is loaded before the binding because filling a combo box can change its
        // selection, and a bound one would write that change into the field.
        ui->fld_prov->LoadProvs();
        bindComboBox(ui->fld_prov, &m_data->fld_prov);
        bindDateEdit(ui->fld_date, &m_data->fld_date);
        bindDateView(ui->fld_date_1, &m_data->fld_date);
        bindMultiLineEdit(ui->fld_note, &m_data->fld_note);
        // Each change of the text runs the slot, so the note is stored while it is being typed and
        // not when the focus leaves.
        connect(ui->fld_note, SIGNAL(textChanged()), this, SLOT(onMultiLineEditFinished()));
        bindStringView(ui->fld_ws_line, &m_data->fld_ws_line);
        ui->fld_ws_line->setAttID(kWorksheetId);
        bindStringView(ui->fld_fwd_line, &m_data->fld_fwd_line);
        ui->fld_fwd_line->setAttID(kForwardedId);
        // Requests with this id go to the owner window. The form type given here is the value that
        // arrives there in the forwarded event.
        m_forwardMap[kForwardedId] = {0, FORM_SCH8};
        ++m_associateCalls;
    }

    // Notes each id before deciding, so a test can tell a request that was declined from one that
    // never came. Null means there is no worksheet, and the title is then left alone. A returned
    // page has no parent, and whoever opens the dialog has to dispose of it.
    PpgWizardPage *getWorksheetEditDlg(int id, long, QString &title) override
    {
        m_requestedWorksheets.append(id);
        if (!m_offerWorksheet || id != kWorksheetId)
            return nullptr;
        title = QStringLiteral("Hours");
        return new WorksheetPage(&m_sheet, nullptr);
    }

    ExampleForm *m_data;
    Ui_TaxForm_Example_tab1 *ui;
    Worksheet m_sheet;
    // Off by default: a click on the worksheet line then only records the request, and no modal
    // dialog stops the test.
    bool m_offerWorksheet = false;
    QList<int> m_requestedWorksheets;
    int m_associateCalls = 0;
};

// The same layout as a page with nothing of its own: bound by object name.
using DesignedExamplePage = DesignedTaxPage<Ui::TaxForm_Example_tab1>;

// A designed page that binds its two worksheet lines as display-only before the base binds the
// rest.
class ExampleWithWorksheetLines : public DesignedExamplePage
{
public:
    using DesignedExamplePage::DesignedExamplePage;

    void AssociateFormData() override
    {
        // The cast relies on the page having been created with an ExampleForm; the page itself
        // knows its data only by the base type.
        auto *form = static_cast<ExampleForm *>(getFormData());
        bindStringView(ui->fld_ws_line, &form->fld_ws_line);
        bindStringView(ui->fld_fwd_line, &form->fld_fwd_line);
        // Must come last. Binding by name skips widgets that are already bound, and if it ran
        // first it would take both lines as plain text edits.
        DesignedExamplePage::AssociateFormData();
    }
};

// The object names of a binding's widgets, sorted.
template <class M>
QStringList boundNames(M const &fields)
{
    QStringList names;
    for (auto const &bound : fields)
        names << bound.first->objectName();
    // Sorting makes the result independent of the order in which the container holds its widgets,
    // so it can be compared with a fixed list.
    names.sort();
    return names;
}

// Stands for the return window: records the custom events it receives.
using OwnerWindow = CustomEventRecorder;

} // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after it, and once for
// each row where a _data slot supplies rows. Each test thus starts with a fresh, unsynced page and
// an empty form, and must call syncData itself if it needs bound widgets.
class TestBaseTaxPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titles();
    void fillingShowsFieldsAndEmitsNothing();
    void editWritesFieldAndEmitsOnce_data();
    void editWritesFieldAndEmitsOnce();
    void refusedAmountStoresNothing();
    void textBlanksKeptByEditTrimmedByCommit();
    void multiLineEditWritesWithoutRecalculation();
    void unmatchedRadioValueShowsNoneAndCommitsMinusOne();
    void nullDateShowsBlankAndCommitsNullDate();
    void putDataToDocLeavesDisplayBindings();
    void linesTheRecalculationWritesAreReadOnly();
    void syncDataBindsOnceAndStylesCheckBoxes();
    void worksheetLinePostsEventAndPageForwardsToOwner();
    void worksheetDialogEmitsNullFieldWhenClosed();
    void unknownWorksheetOpensNothing();
    void enterMovesFocusToNextInput();
    void tooltips();
    void holderOwnsPageAndSetsColour();
    void bindByNameFollowsTheLayout();
    void widgetBoundBeforeKeepsItsBinding();
    void bindByNameReportsWhatItLeavesUnbound_data();
    void bindByNameReportsWhatItLeavesUnbound();

private:
    // The owner window is the parent of the page and deletes it. The form belongs to the test and
    // is deleted separately.
    OwnerWindow *m_owner = nullptr;
    ExampleForm *m_form = nullptr;
    TaxForm_Example_tab1 *m_page = nullptr;
};

void TestBaseTaxPage::init()
{
    // Both argument types of signalCalc must be known to the meta type system before a spy is set
    // on it, or the spy cannot record them.
    qRegisterMetaType<CTaxData_Form *>();
    qRegisterMetaType<CField *>();
    m_owner = new OwnerWindow;
    m_form = new ExampleForm;
    m_page = new TaxForm_Example_tab1(1, m_form, m_owner);
}

void TestBaseTaxPage::cleanup()
{
    delete m_owner; // deletes the page with it
    // The form goes last because the page holds a plain pointer to it and must not outlive it.
    delete m_form;
    m_owner = nullptr;
    m_page = nullptr;
    m_form = nullptr;
}

// Covers both constructors. A page number gives "Page 1"; a caption that is blank or null falls
// back to "Page 0".
void TestBaseTaxPage::titles()
{
    QCOMPARE(m_page->getTitle(), QStringLiteral("Page 1"));
    BaseTaxPage blank("   ", m_form, nullptr);
    QCOMPARE(blank.getTitle(), QStringLiteral("Page 0"));
    BaseTaxPage none(static_cast<char const *>(nullptr), m_form, nullptr);
    QCOMPARE(none.getTitle(), QStringLiteral("Page 0"));
    // The caption is given as Latin-1 bytes, where \xe9 is the letter é. Blanks at both ends are
    // dropped and the one between the words stays.
    BaseTaxPage titled("  Identification \xe9t\xe9 ", m_form, nullptr);
    QCOMPARE(titled.getTitle(), QStringLiteral("Identification \u00e9t\u00e9"));
}

void TestBaseTaxPage::fillingShowsFieldsAndEmitsNothing()
{
    m_form->fld_amount.m_value = 1234.5;
    m_form->fld_total.m_value = -7;
    m_form->fld_name.m_value = "Maple Trust";
    m_form->fld_flag.m_value = 1;
    m_form->fld_answer.m_value = 1;
    m_form->fld_prov.m_value = PROV_ON;
    m_form->fld_date.m_value = QDate(2025, 3, 31);
    m_form->fld_note.m_value = "first note";

    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);
    m_page->syncData();
    // Every widget kind changes while it is filled, and none of those changes reaches the form.
    m_form->fld_amount.m_value = 0;
    // Between these calls the amount goes from 1234.5 to 0 and back, so the edit really changes
    // its text after it has been connected. The spy must still count nothing.
    m_page->syncData();
    m_form->fld_amount.m_value = 1234.5;
    m_page->GetDataFromDoc();
    QCOMPARE(calc.count(), 0);
    QVERIFY(!m_page->isLoading());

    QCOMPARE(m_page->ui->fld_amount->text(), QStringLiteral("1234.50"));
    QCOMPARE(m_page->ui->fld_total->text(), QStringLiteral("-7.00"));
    QCOMPARE(m_page->ui->fld_total_1->text(), QStringLiteral("-7.00"));
    QCOMPARE(m_page->ui->fld_name->text(), QStringLiteral("Maple Trust"));
    QCOMPARE(m_page->ui->fld_flag->checkState(), Qt::Checked);
    QVERIFY(m_page->ui->fld_answer_1->isChecked());
    QCOMPARE(m_page->ui->fld_prov->GetCurSelData(), int(PROV_ON));
    QCOMPARE(m_page->ui->fld_date->date(), QDate(2025, 3, 31));
    QCOMPARE(m_page->ui->fld_date_1->date(), QDate(2025, 3, 31));
    QCOMPARE(m_page->ui->fld_note->toPlainText(), QStringLiteral("first note"));

    // Multi-line texts are shown once only: a recalculation does not refresh them.
    m_form->fld_note.m_value = "changed by the calculation";
    m_page->syncData();
    QCOMPARE(m_page->ui->fld_note->toPlainText(), QStringLiteral("first note"));
}

void TestBaseTaxPage::editWritesFieldAndEmitsOnce_data()
{
    // The column picks the branch in the test. A kind without a branch there would change nothing
    // and fail on the signal count.
    QTest::addColumn<QString>("kind");
    QTest::newRow("amount") << "amount";
    QTest::newRow("text") << "text";
    QTest::newRow("check box") << "check";
    QTest::newRow("radio group") << "radio";
    QTest::newRow("combo box") << "combo";
    QTest::newRow("date") << "date";
}

void TestBaseTaxPage::editWritesFieldAndEmitsOnce()
{
    QFETCH(QString, kind);
    m_page->syncData();
    // The spy is set after the first fill, so it counts the edit alone.
    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);
    auto *ui = m_page->ui;
    CField *expected = nullptr;

    if (kind == "amount") {
        // setText does not emit editingFinished, so the test emits it by hand. The comma is
        // accepted as a thousands separator and all three decimals are kept, although the edit
        // shows amounts with two.
        ui->fld_amount->setText(QStringLiteral("1,234.567"));
        emit ui->fld_amount->editingFinished();
        QCOMPARE(m_form->fld_amount.m_value, 1234.567); // stored unrounded
        expected = &m_form->fld_amount;
    } else if (kind == "text") {
        ui->fld_name->setText(QStringLiteral("Birch Estate"));
        emit ui->fld_name->editingFinished();
        QCOMPARE(m_form->fld_name.m_value.m_str, QStringLiteral("Birch Estate"));
        expected = &m_form->fld_name;
    } else if (kind == "check") {
        ui->fld_flag->setChecked(true);
        QCOMPARE(m_form->fld_flag.m_value, 1);
        expected = &m_form->fld_flag;
    } else if (kind == "radio") {
        QTest::mouseClick(ui->fld_answer_0, Qt::LeftButton);
        QCOMPARE(m_form->fld_answer.m_value, 0);
        expected = &m_form->fld_answer;
    } else if (kind == "combo") {
        ui->fld_prov->SetCurSelData(PROV_NU);
        QCOMPARE(m_form->fld_prov.m_value, int(PROV_NU));
        expected = &m_form->fld_prov;
    } else if (kind == "date") {
        // The new date differs from the one shown. Setting the same date again would send no
        // change signal, and nothing would be stored.
        ui->fld_date->setDate(QDate(2025, 12, 31));
        QCOMPARE(m_form->fld_date.m_value, QDate(2025, 12, 31));
        expected = &m_form->fld_date;
    }

    // The count is checked first because a failed QCOMPARE leaves the function, which keeps at(0)
    // from reading an empty list.
    QCOMPARE(calc.count(), 1);
    QCOMPARE(calc.at(0).at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(m_form));
    QCOMPARE(calc.at(0).at(1).value<CField *>(), expected);
}

void TestBaseTaxPage::refusedAmountStoresNothing()
{
    // The return window finishes a pending edit by invoking editingFinished itself, past the
    // edit's own check: the page refuses the text the same way.
    m_form->fld_amount.m_value = 7;
    m_page->syncData();
    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);
    DoubleLineEdit *edit = m_page->ui->fld_amount;
    // One text is no number and the other is a negative one. Both times the stored 7 stays and the
    // edit shows "7.00" again, so the second round starts from the same state as the first.
    for (QString const &typed : {QStringLiteral("abc"), QStringLiteral("-3")}) {
        edit->setText(typed);
        emit edit->editingFinished();
        QCOMPARE(m_form->fld_amount.m_value, 7.0);
        QCOMPARE(edit->text(), QStringLiteral("7.00"));
    }
    QCOMPARE(calc.count(), 0);
    // The line drops negative amounts; the edit bound to it refuses them.
    QVERIFY(!edit->negativeAllowed());
}

void TestBaseTaxPage::textBlanksKeptByEditTrimmedByCommit()
{
    m_page->syncData();
    m_page->ui->fld_name->setText(QStringLiteral("  Oak  "));
    emit m_page->ui->fld_name->editingFinished();
    QCOMPARE(m_form->fld_name.m_value.m_str, QStringLiteral("  Oak  "));
    // The two ways of storing differ: finishing an edit keeps "  Oak  " as typed, while the commit
    // of the whole page trims it to "Oak".
    m_page->PutDataToDoc();
    QCOMPARE(m_form->fld_name.m_value.m_str, QStringLiteral("Oak"));

    // The edit takes no more than the line keeps (40 letters), so that a save cuts nothing off.
    QCOMPARE(m_page->ui->fld_name->maxLength(), 40);
    // Cleared first, since the old text would use up part of the 40 letters. Of the 45 typed, the
    // last 5 are refused.
    m_page->ui->fld_name->clear();
    QTest::keyClicks(m_page->ui->fld_name, QString(45, QLatin1Char('x')));
    QCOMPARE(m_page->ui->fld_name->text(), QString(40, QLatin1Char('x')));
}

void TestBaseTaxPage::multiLineEditWritesWithoutRecalculation()
{
    m_page->syncData();
    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);
    // setPlainText emits textChanged, so the slot stores the text at once, blanks included, but
    // asks for no recalculation.
    m_page->ui->fld_note->setPlainText(QStringLiteral("  a note  "));
    QCOMPARE(m_form->fld_note.m_value.m_str, QStringLiteral("  a note  "));
    QCOMPARE(calc.count(), 0);
    // Filling a multi-line editor is no edit, and undo is off for it.
    QVERIFY(!m_page->ui->fld_note->document()->isUndoRedoEnabled());
}

void TestBaseTaxPage::unmatchedRadioValueShowsNoneAndCommitsMinusOne()
{
    // A button is checked first, so that the value -1 has to clear a visible choice and not merely
    // leave an empty group as it was.
    m_form->fld_answer.m_value = 0;
    m_page->syncData();
    QVERIFY(m_page->ui->fld_answer_0->isChecked());

    m_form->fld_answer.m_value = -1;
    m_page->GetDataFromDoc();
    QVERIFY(!m_page->ui->fld_answer_0->isChecked());
    QVERIFY(!m_page->ui->fld_answer_1->isChecked());
    // An exclusive group does not let its checked button be unchecked, so showing no choice means
    // lifting that for a moment. It has to be back on afterwards, or both answers could be ticked
    // together.
    QVERIFY(m_page->ui->fld_answer->exclusive());

    m_form->fld_answer.m_value = 7;
    // The commit reads the widgets and not the field. No button is checked, a button group then
    // reports -1, and that replaces the 7.
    m_page->PutDataToDoc();
    QCOMPARE(m_form->fld_answer.m_value, -1);
}

void TestBaseTaxPage::nullDateShowsBlankAndCommitsNullDate()
{
    // A real date is shown first, so the blank has to replace a visible date.
    m_form->fld_date.m_value = QDate(2024, 1, 2);
    m_page->syncData();
    m_form->fld_date.m_value = QDate();
    m_page->GetDataFromDoc();
    StyledDateEdit *edit = m_page->ui->fld_date;
    QCOMPARE(edit->text(), StyledDateEdit::blankText());
    QCOMPARE(m_page->ui->fld_date_1->text(), StyledDateEdit::blankText());
    // A date edit always holds some date inside, even when it shows blank, so the page must read
    // nullDate and not date.
    QVERIFY(edit->nullDate().isNull());

    // Written back, the blank date stays blank: no date in 1752 reaches the form.
    m_page->PutDataToDoc();
    QVERIFY(m_form->fld_date.m_value.isNull());
}

void TestBaseTaxPage::putDataToDocLeavesDisplayBindings()
{
    m_form->fld_amount.m_value = 25;
    m_form->fld_total.m_value = 50;
    m_form->fld_ws_line.m_value = "from worksheet";
    m_page->syncData();
    // The text of the view is changed by hand to "99", while the edit on the same field still
    // shows 50. After the commit the field must hold 50, which proves that the view was not read.
    m_page->ui->fld_total_1->setText(QStringLiteral("99"));
    m_page->ui->fld_ws_line->setText(QStringLiteral("typed"));
    m_page->ui->fld_amount->setText(QStringLiteral("abc"));
    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);
    m_page->PutDataToDoc();
    QCOMPARE(calc.count(), 0);
    QCOMPARE(m_form->fld_total.m_value, 50.0);
    QCOMPARE(m_form->fld_ws_line.m_value.m_str, QStringLiteral("from worksheet"));
    // Text that is no amount is refused: the amount stays and is shown again.
    QCOMPARE(m_form->fld_amount.m_value, 25.0);
    QCOMPARE(m_page->ui->fld_amount->text(), QStringLiteral("25.00"));
}

void TestBaseTaxPage::linesTheRecalculationWritesAreReadOnly()
{
    m_page->syncData();
    // The generated layout is used directly, as the tests look at the state of single widgets.
    Ui_TaxForm_Example_tab1 *ui = m_page->ui;
    // Display-only repeats are read-only from the start; a worksheet line by its page.
    QVERIFY(ui->fld_total_1->isReadOnly());
    QVERIFY(ui->fld_date_1->isReadOnly());
    QVERIFY(ui->fld_ws_line->isReadOnly());
    QVERIFY(!ui->fld_amount->isReadOnly());

    // A recalculation writes three lines: the page shows them read-only.
    setByRecalc(m_form->fld_amount).m_value = 12.345;
    setByRecalc(m_form->fld_name).m_value = "computed";
    setByRecalc(m_form->fld_date).m_value = QDate(2025, 6, 30);
    // Refilling the page is what turns the marks on the fields into read-only widgets; setting a
    // mark alone changes nothing on screen.
    m_page->GetDataFromDoc();
    QVERIFY(ui->fld_amount->isReadOnly());
    QVERIFY(ui->fld_name->isReadOnly());
    QVERIFY(ui->fld_date->isReadOnly());

    // The next recalculation leaves them alone (an override box ticked): they open again, while
    // a line read-only by its layout and a worksheet line stay so whatever their marks.
    m_form->clearRecalcMarks();
    setByRecalc(m_form->fld_ws_line);
    setByRecalc(m_form->fld_total);
    m_page->GetDataFromDoc();
    QVERIFY(!ui->fld_amount->isReadOnly());
    QVERIFY(!ui->fld_name->isReadOnly());
    QVERIFY(!ui->fld_date->isReadOnly());
    QVERIFY(ui->fld_ws_line->isReadOnly());
    // The marks are taken away once more because this is the risky step: an unmarked line is
    // opened again only if it was the mark that had closed it.
    m_form->clearRecalcMarks();
    m_page->GetDataFromDoc();
    QVERIFY(ui->fld_ws_line->isReadOnly());
    QVERIFY(ui->fld_total->isReadOnly());
}

void TestBaseTaxPage::syncDataBindsOnceAndStylesCheckBoxes()
{
    m_page->syncData();
    m_page->syncData();
    // The second syncData only refills. The counter shows that the binding code was not run again.
    QCOMPARE(m_page->m_associateCalls, 1);
    QVERIFY(m_page->isSynced());
    // A short caption keeps the plain style; a long one gets the framed indicator.
    QCOMPARE(m_page->ui->fld_flag->styleSheet(), QStringLiteral("QCheckBox:checked{color:blue}"));
    QCOMPARE(m_page->ui->fld_elect->styleSheet(),
             QStringLiteral("QCheckBox::indicator:!checked{border:2px solid black}  QCheckBox:checked{color:blue}"));
    // One connection per widget: one edit, one signal.
    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);
    // The text was not touched before this, so finishing an edit asks for a recalculation even
    // when the amount is the same as before.
    emit m_page->ui->fld_amount->editingFinished();
    QCOMPARE(calc.count(), 1);
}

void TestBaseTaxPage::worksheetLinePostsEventAndPageForwardsToOwner()
{
    m_page->syncData();
    StringLineEdit *line = m_page->ui->fld_ws_line;
    QVERIFY(line->isReadOnly());

    // The worksheet line asks its page; this page has no worksheet for it, so nothing opens.
    QTest::mouseClick(line, Qt::LeftButton);
    // The line posts its request instead of calling the page, so nothing has happened until the
    // queue is worked off.
    QCoreApplication::processEvents();
    QCOMPARE(m_page->m_requestedWorksheets, QList<int>{kWorksheetId});
    QVERIFY(m_owner->received.isEmpty());

    // A line computed on another form is forwarded to the owner as 1235 with the form type.
    QTest::keyClick(m_page->ui->fld_fwd_line, Qt::Key_F2);
    // The forwarded event passes through the queue too, from the line to the page and on to the
    // owner, so the test waits for it.
    QTRY_COMPARE(m_owner->received.size(), 1);
    QCOMPARE(m_owner->received.at(0).first, int(EVENT_FORWARD_EDIT));
    QCOMPARE(m_owner->received.at(0).second, int(FORM_SCH8));
    // Still one: a forwarded id is not offered to getWorksheetEditDlg.
    QCOMPARE(m_page->m_requestedWorksheets.size(), 1);

    // The owner stays the target after the page moves into its scrolling holder.
    ScrollTaxForm *holder = new ScrollTaxForm(QStringLiteral("#ffffff"), m_owner, m_page);
    // The parent of the page is now the viewport of the scroll area. A page that looked up its
    // parent at this point would send the event there and not to the owner.
    QCOMPARE(m_page->parentWidget(), holder->viewport());
    QCoreApplication::postEvent(m_page, new EventNeedWorksheet(kForwardedId));
    QTRY_COMPARE(m_owner->received.size(), 2);
}

void TestBaseTaxPage::worksheetDialogEmitsNullFieldWhenClosed()
{
    m_page->m_offerWorksheet = true;
    m_page->syncData();
    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);

    QPointer<QWizard> seen;
    QSize seenSize;
    QString seenTitle;
    // Starts as true so that the check below fails if the timer never gets to see the dialog.
    bool hadCancel = true;
    QString hoursText;
    QTimer closer;
    closer.setInterval(10);
    // The dialog is modal and blocks the test until it is closed, so a timer inspects it from
    // within its own event loop. What is needed later is copied out, because the wizard no longer
    // exists when the checks run.
    QObject::connect(&closer, &QTimer::timeout, [&]() {
        auto *wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        // Stopped before the dialog is closed, so the handler cannot run a second time.
        closer.stop();
        seen = wizard;
        seenSize = wizard->size();
        seenTitle = wizard->windowTitle();
        hadCancel = !wizard->testOption(QWizard::NoCancelButton);
        auto *page = qobject_cast<WorksheetPage *>(wizard->currentPage());
        hoursText = page ? page->m_edit->text() : QString();
        wizard->reject(); // closed without finishing
    });
    closer.start();
    // Set before the dialog opens, so its page has to be filled from the record: 12 must appear as
    // "12.00".
    m_page->m_sheet.fld_hours.m_value = 12;
    QCoreApplication::postEvent(m_page, new EventNeedWorksheet(kWorksheetId));
    // Does not return before the timer has closed the dialog, which is why the timer is started
    // first.
    QCoreApplication::processEvents();

    QCOMPARE(calc.count(), 1);
    QCOMPARE(calc.at(0).at(0).value<CTaxData_Form *>(), static_cast<CTaxData_Form *>(m_form));
    // A worksheet can change several lines, so there is no single field to name. Even a rejected
    // dialog asks for the recalculation.
    QCOMPARE(calc.at(0).at(1).value<CField *>(), static_cast<CField *>(nullptr));
    QCOMPARE(seenSize, QSize(800, 640));
    QCOMPARE(seenTitle, QStringLiteral("Hours"));
    QVERIFY(!hadCancel);
    QCOMPARE(hoursText, QStringLiteral("12.00"));
    QVERIFY(seen.isNull()); // the wizard and its page are gone
}

void TestBaseTaxPage::unknownWorksheetOpensNothing()
{
    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);
    // The id 555 has neither a worksheet nor a forwarding entry. The page is still asked for it,
    // then 0 is returned and no recalculation follows.
    QCOMPARE(m_page->ShowWorksheetEditDlg(555, 0), 0);
    QCOMPARE(calc.count(), 0);
    // A worksheet event sent to a widget that is no page is ignored.
    QWidget other;
    QCoreApplication::postEvent(&other, new EventNeedWorksheet(kWorksheetId));
    QCoreApplication::processEvents();
    // Only the direct call above is in the list, so the event sent to the other widget did not
    // reach this page.
    QCOMPARE(m_page->m_requestedWorksheets, QList<int>{555});
}

void TestBaseTaxPage::enterMovesFocusToNextInput()
{
    m_page->syncData();
    m_owner->show();
    // Keyboard focus exists only in an active window, so the owner is shown and activated before
    // the focus is moved.
    QApplication::setActiveWindow(m_owner);
    QVERIFY(QTest::qWaitForWindowActive(m_owner));

    QSignalSpy calc(m_page, &BaseTaxPage::signalCalc);
    m_page->ui->fld_amount->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_page->ui->fld_amount));
    // With everything selected the typed digits replace the shown amount instead of being added to
    // it.
    m_page->ui->fld_amount->selectAll();
    QTest::keyClicks(m_page->ui->fld_amount, QStringLiteral("15"));
    QTest::keyClick(m_page->ui->fld_amount, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_page->ui->fld_total));
    QCOMPARE(m_form->fld_amount.m_value, 15.0);
    // Not compared with exactly 1, because both the Return key and the loss of focus can finish
    // the edit.
    QVERIFY(calc.count() >= 1);

    m_page->ui->fld_name->setFocus();
    // The Enter key of the number pad has its own key code, so it is tested apart from Return.
    QTest::keyClick(m_page->ui->fld_name, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_page->ui->fld_flag));
}

void TestBaseTaxPage::tooltips()
{
    m_page->syncData();
    QCOMPARE(m_page->getTooltip(kWorksheetId), QStringLiteral("Press key or mouse to open worksheet"));
    QCOMPARE(m_page->getTooltip(kForwardedId),
             QStringLiteral("Calculated from tax form [%1]").arg(QString::fromLatin1(Global_Forms_Info[FORM_SCH8].shortTitle)));
    // The widget carries its own text, which differs from the one the page returns for the same
    // id.
    QCOMPARE(m_page->ui->fld_ws_line->toolTip(), QStringLiteral("press key or click to launch worksheet"));
}

void TestBaseTaxPage::holderOwnsPageAndSetsColour()
{
    QPointer<BaseTaxPage> page(m_page);
    auto *holder = new ScrollTaxForm(QStringLiteral("#ffffff"), m_owner, m_page);
    QCOMPARE(holder->getCtntWgt(), static_cast<QWidget *>(m_page));
    QCOMPARE(holder->styleSheet(), QStringLiteral("background:#ffffff"));
    QVERIFY(holder->widgetResizable());
    QCOMPARE(holder->verticalScrollBar()->styleSheet(), QStringLiteral("background: #e0e0e0;"));
    // An empty colour leaves the property without a value, which takes back the colour set before.
    holder->setBKColor(QString());
    QCOMPARE(holder->styleSheet(), QStringLiteral("background:"));

    // A larger area stretches the page; a smaller one than its minimum shows scroll bars.
    m_page->setMinimumSize(735, 630);
    // The holder is 1000 wide, but the check asks for 900 only, which leaves room for the frame
    // and a scroll bar. At 300 by 200 the minimum of 735 by 630 no longer fits, so the page has to
    // scroll.
    holder->resize(1000, 900);
    m_owner->show();
    QTRY_VERIFY(m_page->width() >= 900);
    holder->resize(300, 200);
    QTRY_VERIFY(holder->verticalScrollBar()->maximum() > 0);

    delete holder;
    QVERIFY(page.isNull());
    // The page went with its holder, so the pointer is cleared. cleanup deletes only the owner and
    // the form, which are both still there.
    m_page = nullptr;
    QVERIFY(m_form->fld_amount.m_value == 0.0); // the form data stays
}

void TestBaseTaxPage::bindByNameFollowsTheLayout()
{
    // Declared before the page, so it is destroyed after it.
    ExampleForm form;
    form.fld_prov.m_value = PROV_ON;
    DesignedExamplePage page(1, &form, nullptr);
    page.syncData();

    // The same bindings as the page that binds one call at a time, but the worksheet lines, which
    // that page binds display-only: by name they are plain text edits.
    QCOMPARE(boundNames(page.m_floatEditToField), QStringList({"fld_amount", "fld_total"}));
    QCOMPARE(boundNames(page.m_floatViewToField), QStringList({"fld_total_1"}));
    QCOMPARE(boundNames(page.m_stringEditToField), QStringList({"fld_fwd_line", "fld_name", "fld_ws_line"}));
    QCOMPARE(boundNames(page.m_checkBoxToField), QStringList({"fld_elect", "fld_flag"}));
    QCOMPARE(boundNames(page.m_radioGroupToField), QStringList({"fld_answer"}));
    QCOMPARE(boundNames(page.m_comboBoxToField), QStringList({"fld_prov"}));
    QCOMPARE(boundNames(page.m_dateEditToField), QStringList({"fld_date"}));
    QCOMPARE(boundNames(page.m_dateViewToField), QStringList({"fld_date_1"}));
    QCOMPARE(boundNames(page.m_multiLineEditToField), QStringList({"fld_note"}));
    QVERIFY(page.m_stringViewToField.empty() && page.m_dateTimeEditToField.empty());
    // The widget fld_total_1 has no field of its own name. The number at its end marks it as a
    // repeat, and it shows fld_total.
    QCOMPARE(page.m_floatViewToField.begin()->second, &form.fld_total);
    QCOMPARE(page.m_dateViewToField.begin()->second, &form.fld_date);

    // Each kind's settings: ids from the button names, the code table loaded before the binding
    // (so loading wrote nothing), the calendar pop-up, strong focus.
    QCOMPARE(page.ui->fld_answer->id(page.ui->fld_answer_1), 1);
    QCOMPARE(page.ui->fld_prov->count(), 14);
    QCOMPARE(page.ui->fld_prov->GetCurSelData(), int(PROV_ON));
    QCOMPARE(form.fld_prov.m_value, int(PROV_ON));
    QVERIFY(page.ui->fld_date->calendarPopup());
    QCOMPARE(page.ui->fld_prov->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(page.ui->fld_flag->focusPolicy(), Qt::StrongFocus);

    // And the bound widgets are live: an edit reaches its field.
    QSignalSpy calc(&page, &BaseTaxPage::signalCalc);
    page.ui->fld_amount->setText(QStringLiteral("12.5"));
    emit page.ui->fld_amount->editingFinished();
    QCOMPARE(form.fld_amount.m_value, 12.5);
    QCOMPARE(calc.count(), 1);
}

void TestBaseTaxPage::widgetBoundBeforeKeepsItsBinding()
{
    ExampleForm form;
    form.fld_ws_line.m_value = "from the worksheet";
    ExampleWithWorksheetLines page(1, &form, nullptr);
    page.syncData();
    // Both lines are in the view list and missing from the edit list below, so binding by name has
    // not bound them a second time.
    QCOMPARE(boundNames(page.m_stringViewToField), QStringList({"fld_fwd_line", "fld_ws_line"}));
    QCOMPARE(boundNames(page.m_stringEditToField), QStringList({"fld_name"}));
    QCOMPARE(page.ui->fld_ws_line->text(), QStringLiteral("from the worksheet"));
}

void TestBaseTaxPage::bindByNameReportsWhatItLeavesUnbound_data()
{
    // Each row takes one widget of the layout, renames it or gives it another code table, and
    // names the widget that the warning must report. An empty code table leaves that property as
    // the layout set it.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("codeTable");
    QTest::addColumn<QString>("reported");
    QTest::newRow("no field of that name") << "fld_amount" << "fld_amout" << "" << "fld_amout";
    // Without its number the name is fld_date, which does exist, but a combo box cannot show a
    // date. A matching name is not enough; the kind has to fit too.
    QTest::newRow("a repeat of a field of another kind") << "fld_prov" << "fld_date_2" << "" << "fld_date_2";
    QTest::newRow("a check box for an amount") << "fld_elect" << "fld_total_2" << "" << "fld_total_2";
    QTest::newRow("unknown code table") << "fld_prov" << "fld_prov" << "planets" << "fld_prov";
    QTest::newRow("a slip's box of no field") << "fld_amount" << "box_12" << "" << "box_12";
}

void TestBaseTaxPage::bindByNameReportsWhatItLeavesUnbound()
{
    QFETCH(QString, widget);
    QFETCH(QString, renamed);
    QFETCH(QString, codeTable);
    QFETCH(QString, reported);
    ExampleForm form;
    DesignedExamplePage page(1, &form, nullptr);
    QWidget *child = page.findChild<QWidget *>(widget);
    QVERIFY(child);
    // Renamed before syncData, because the names are read when the page is bound.
    child->setObjectName(renamed);
    if (!codeTable.isEmpty())
        child->setProperty(CT2ComboBox::kCodeTableProperty, codeTable);

    // Announced before the binding runs. Qt Test then expects this exact warning and fails the
    // test if it does not come.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("TaxForm_Example_tab1: %1 is bound to no field")
                                                      .arg(reported)));
    page.syncData();
    QVERIFY(!page.isBound(child));
    // The rest of the page is bound as before.
    QCOMPARE(boundNames(page.m_floatViewToField), QStringList({"fld_total_1"}));

    // Bound by hand, nothing is left over.
    DesignedExamplePage again(1, &form, nullptr);
    // A new page has the original names again, so the list of unbound widgets that bindByName
    // returns is empty.
    QCOMPARE(again.bindByName(&again, form), QStringList());
}

// Creates the application object that widgets need and runs the tests. The moc file is included
// below it because classes with Q_OBJECT are declared in this source and not in a header.
QTEST_MAIN(TestBaseTaxPage)
#include "tst_basetaxpage.moc"
