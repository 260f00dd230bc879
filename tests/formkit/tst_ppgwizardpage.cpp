/*
 * Checks how PpgWizardPage ties widgets to worksheet fields inside a WizardBase. A small worksheet
 * and page are built for the purpose; opening the wizard binds the widgets and shows the record.
 * From then on an edit is written to its field, the worksheet recomputes in prepareForPage, and
 * the page is shown again from the record. Finishing the page writes the editable widgets once
 * more, so values that raised no signal are not lost. The counters prepared and associated let the
 * tests see how often recomputing and binding took place.
 */
#include "CT2ComboBox.h"
#include "Fields.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "WSBaseData.h"
#include "WizardBase.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// A worksheet whose total follows its two inputs.
class HoursWorksheet : public CWSBaseData
{
public:
    HoursWorksheet()
    {
        // The list holds the addresses of this object's own members, so it is valid only while the
        // sheet stays in place. The element type is spelled out because pointers to different
        // field classes give no common type to deduce.
        for (CField *f : std::initializer_list<CField *>{&fld_a, &fld_b, &fld_total, &fld_kind, &fld_note,
                                                         &fld_memo, &fld_flag, &fld_prov, &fld_from})
            m_vecFields.push_back(f);
    }
    // The total is derived here and nowhere else in the sheet, so it is current only after this
    // has run.
    int prepareForPage() override
    {
        ++prepared;
        fld_total.m_value = fld_a.m_value + fld_b.m_value;
        return 0;
    }

    CFloatField fld_a{0.0, 0};
    CFloatField fld_b{0.0, 0};
    CFloatField fld_total{0.0, 0};
    CIntField fld_kind{0, -1, FIELD_ATTR_NONE};
    CStringField fld_note{"", 40};
    CStringField fld_memo{"", 400};
    CBoolField fld_flag{0, 0};
    CIntField fld_prov{0, 0, FIELD_ATTR_NONE};
    CDateField fld_from{0, FIELD_ATTR_NONE};
    int prepared = 0;
};

// The object name is set at creation because the binding of radio buttons reads it. The parent
// owns the widget, so callers do not delete it.
template <class W>
W *named(QWidget *parent, char const *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

class HoursPage : public PpgWizardPage
{
    Q_OBJECT

public:
    explicit HoursPage(HoursWorksheet *sheet)
        : PpgWizardPage(sheet, nullptr, nullptr)
        , m_sheet(sheet)
    {
        a = named<DoubleLineEdit>(this, "fld_a");
        b = named<DoubleLineEdit>(this, "fld_b");
        total = named<DoubleLineEdit>(this, "fld_total");
        kind0 = named<QRadioButton>(this, "fld_kind_0");
        kind1 = named<QRadioButton>(this, "fld_kind_1");
        kind = new QButtonGroup(this);
        kind->setObjectName(QStringLiteral("fld_kind"));
        kind->addButton(kind0);
        kind->addButton(kind1);
        note = named<StringLineEdit>(this, "fld_note");
        memo = named<QPlainTextEdit>(this, "fld_memo");
        flag = named<StyledCheckBox>(this, "fld_flag");
        prov = named<CT2ComboBox>(this, "fld_prov");
        from = named<StyledDateEdit>(this, "fld_from");
    }

    void AssociateFormData() override
    {
        ++associated;
        bindFloatEdit(a, &m_sheet->fld_a);
        bindFloatEdit(b, &m_sheet->fld_b);
        bindFloatView(total, &m_sheet->fld_total);
        // The names end in 0 and 1, and those numbers become the button ids stored in fld_kind.
        // This has to come before the group is bound, or a value in the record could not be
        // matched to its button.
        setRadioIdsFromNames(kind);
        bindRadioGroup(kind, &m_sheet->fld_kind);
        bindStringEdit(note, &m_sheet->fld_note);
        bindMultiLineEdit(memo, &m_sheet->fld_memo);
        bindCheckBox(flag, &m_sheet->fld_flag);
        // The list is filled before binding, so that the stored province has an entry to select
        // when the page is shown.
        prov->LoadProvs();
        bindComboBox(prov, &m_sheet->fld_prov);
        bindDateEdit(from, &m_sheet->fld_from);
    }

    HoursWorksheet *m_sheet;
    DoubleLineEdit *a, *b, *total;
    QRadioButton *kind0, *kind1;
    QButtonGroup *kind;
    StringLineEdit *note;
    QPlainTextEdit *memo;
    StyledCheckBox *flag;
    CT2ComboBox *prov;
    StyledDateEdit *from;
    int associated = 0;
};

// The worksheet's page, added to the wizard, which is laid out at the worksheet dialog's size.
HoursPage *openInWizard(WizardBase &wizard, HoursWorksheet &sheet)
{
    // The wizard takes ownership of the page, but the sheet is only borrowed. The tests declare
    // the sheet before the wizard, so it is destroyed after it.
    auto *page = new HoursPage(&sheet);
    wizard.addPage(page);
    wizard.initUI(770, 640);
    return page;
}

} // namespace

class TestPpgWizardPage : public QObject
{
    Q_OBJECT

private slots:
    void editRedisplaysComputedLines();
    void editsWriteTheRecord();
    void unmatchedRadioValueKeepsPreviousCheck();
    void finishingWritesEveryEditableWidget();
    void initUiTwiceBindsOnce();
    void wizardBase();
};

void TestPpgWizardPage::editRedisplaysComputedLines()
{
    HoursWorksheet sheet;
    sheet.fld_b.m_value = 5;
    WizardBase wizard(nullptr, QStringLiteral("Hours"));
    HoursPage *page = openInWizard(wizard, sheet);
    QCOMPARE(page->total->text(), QStringLiteral("5.00"));

    page->a->setText(QStringLiteral("1,000.25"));
    // setText does not raise editingFinished, so the signal is sent by hand. The total then
    // becomes 1000.25 + 5 = 1005.25, and the edited box itself is rewritten without the grouping
    // comma.
    emit page->a->editingFinished();
    QCOMPARE(sheet.fld_a.m_value, 1000.25);
    QCOMPARE(page->total->text(), QStringLiteral("1005.25"));
    QCOMPARE(page->a->text(), QStringLiteral("1000.25"));
    QVERIFY(!page->isLoading());
    // The form argument is not kept.
    QVERIFY(page->m_formData == nullptr);
}

void TestPpgWizardPage::editsWriteTheRecord()
{
    HoursWorksheet sheet;
    WizardBase wizard(nullptr, QString());
    HoursPage *page = openInWizard(wizard, sheet);
    // Opening the wizard already runs prepareForPage, so the count is taken afterwards and only
    // the five edits below are measured.
    const int prepared = sheet.prepared;

    page->note->setText(QStringLiteral(" Cedar "));
    emit page->note->editingFinished();
    QCOMPARE(sheet.fld_note.m_value.m_str, QStringLiteral(" Cedar ")); // as typed
    // setChecked raises toggled but not clicked, so the binding has to react to the change of
    // state and not only to a mouse click.
    page->flag->setChecked(true);
    QCOMPARE(sheet.fld_flag.m_value, 1);
    page->kind1->click();
    QCOMPARE(sheet.fld_kind.m_value, 1);
    page->prov->SetCurSelData(PROV_MB);
    QCOMPARE(sheet.fld_prov.m_value, int(PROV_MB));
    page->from->setDate(QDate(2025, 7, 1));
    QCOMPARE(sheet.fld_from.m_value, QDate(2025, 7, 1));
    // Each edit redisplayed the page from the record.
    QCOMPARE(sheet.prepared, prepared + 5);
}

void TestPpgWizardPage::unmatchedRadioValueKeepsPreviousCheck()
{
    HoursWorksheet sheet;
    sheet.fld_kind.m_value = 1;
    WizardBase wizard(nullptr, QString());
    HoursPage *page = openInWizard(wizard, sheet);
    QVERIFY(page->kind1->isChecked());
    // No button has the id -1. Showing the record again then leaves the earlier check alone
    // instead of clearing the group.
    sheet.fld_kind.m_value = -1;
    page->GetDataFromDoc();
    QVERIFY(page->kind1->isChecked());
}

void TestPpgWizardPage::finishingWritesEveryEditableWidget()
{
    HoursWorksheet sheet;
    WizardBase wizard(nullptr, QString());
    HoursPage *page = openInWizard(wizard, sheet);

    // Changed without any slot firing.
    const QSignalBlocker blockNote(page->note);
    // With its signals blocked, a widget cannot write to the record by itself, so the values found
    // later can only come from validatePage.
    const QSignalBlocker blockA(page->a);
    const QSignalBlocker blockMemo(page->memo);
    page->note->setText(QStringLiteral("  Willow  "));
    page->a->setText(QStringLiteral("12.5"));
    page->memo->setPlainText(QStringLiteral("\n memo \n"));
    page->total->setText(QStringLiteral("999"));
    QVERIFY(page->validatePage());
    // Finishing trims the text, unlike a single edit, which stores the blanks as typed.
    QCOMPARE(sheet.fld_note.m_value.m_str, QStringLiteral("Willow"));
    QCOMPARE(sheet.fld_a.m_value, 12.5);
    QCOMPARE(sheet.fld_memo.m_value.m_str, QStringLiteral("memo"));
    // With no button checked, QButtonGroup reports the id -1, and that is what reaches the field.
    QCOMPARE(sheet.fld_kind.m_value, -1);
    QCOMPARE(sheet.fld_total.m_value, 0.0); // display only: the typed 999 stays on the page
}

void TestPpgWizardPage::initUiTwiceBindsOnce()
{
    HoursWorksheet sheet;
    WizardBase wizard(nullptr, QString());
    HoursPage *page = openInWizard(wizard, sheet);
    // The second call must change the size only. Binding again would connect the widgets twice,
    // and the single edit below would then prepare the sheet twice.
    wizard.initUI(800, 650);
    QCOMPARE(page->associated, 1);
    QCOMPARE(wizard.size(), QSize(800, 650));

    // One connection per widget: one edit redisplays the page once.
    const int prepared = sheet.prepared;
    page->b->setText(QStringLiteral("2"));
    emit page->b->editingFinished();
    QCOMPARE(sheet.prepared, prepared + 1);
}

void TestPpgWizardPage::wizardBase()
{
    WizardBase wizard(nullptr, QStringLiteral("New return"));
    QCOMPARE(wizard.windowTitle(), QStringLiteral("New return"));
    QCOMPARE(wizard.wizardStyle(), QWizard::ModernStyle);
    // A page that is not a PpgWizardPage has no fields to bind; initUI must still accept it and
    // set the size.
    auto *plain = new QWizardPage;
    wizard.addPage(plain);
    wizard.initUI(700, 500);
    QCOMPARE(wizard.size(), QSize(700, 500));
}

// Real widgets are created, so this needs the main that sets up a QApplication.
QTEST_MAIN(TestPpgWizardPage)
#include "tst_ppgwizardpage.moc"
