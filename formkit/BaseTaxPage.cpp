/*
 * Connects the controls of a page with the fields of one form. syncData binds them on its first
 * call and shows the form's values on this and later calls. When the user changes a control, the
 * slot for its kind stores the value in the field and asks for a calculation through CalcFormData,
 * which emits signalCalc; multi-line texts are stored without one. Worksheet requests arrive as
 * events and either open a dialog here or go on to the owner widget.
 */
#include "BaseTaxPage.h"

#include "CT2ComboBox.h"
#include "CodeTables.h"
#include "CustomEvents.h"
#include "Fields.h"
#include "PpgWizardPage.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"
#include "WizardBase.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <memory>

namespace {

// Check-box captions up to this length keep the plain style; longer ones (and empty ones) get
// the framed indicator.
constexpr int kShortCaption = 10;
// The worksheet dialog's size before the page's own additions.
constexpr int kWorksheetWidth = 770;
constexpr int kWorksheetHeight = 640;

Q_LOGGING_CATEGORY(lcPage, "tavrel.page")

} // namespace

BaseTaxPage::BaseTaxPage(int pageNumber, CTaxData_Form *form, QWidget *parent)
    : QWidget(parent)
    , FieldBindings(this)
    , m_formData(form)
    , m_pageNo(pageNumber)
    , m_ownerWidget(parent)
{
}

BaseTaxPage::BaseTaxPage(char const *title, CTaxData_Form *form, QWidget *parent)
    : QWidget(parent)
    , FieldBindings(this)
    , m_formData(form)
    , m_pageNo(0)
    , m_title(QString::fromLatin1(title ? title : ""))
    , m_ownerWidget(parent)
{
}

BaseTaxPage::~BaseTaxPage() = default;

QString BaseTaxPage::getTitle() const
{
    return titleOf(m_pageNo, m_title);
}

// A title of blanks counts as none: with page number 3 it gives "Page 3". A page built from a null
// title has number 0 and gives "Page 0".
QString BaseTaxPage::titleOf(int pageNumber, QString const &title)
{
    const QString trimmed = title.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return QCoreApplication::translate("BaseTaxPage", "Page %1").arg(pageNumber);
}

void BaseTaxPage::syncData()
{
    // The maps used below are filled by AssociateFormData, so the filters and the check-box style
    // are set up after it, and just once. A later call only refreshes the shown values.
    if (m_associated) {
        GetDataFromDoc();
        return;
    }
    AssociateFormData();
    m_associated = true;

    for (auto const &bound : m_stringEditToField)
        m_lineEditFilter.installOn(bound.first);
    for (auto const &bound : m_dateEditToField)
        m_dateEditFilter.installOn(bound.first);
    for (auto const &bound : m_floatEditToField)
        m_amountEditFilter.installOn(bound.first);

    for (auto const &bound : m_checkBoxToField) {
        auto *box = qobject_cast<StyledCheckBox *>(bound.first);
        if (box && (box->text().isEmpty() || box->text().length() > kShortCaption))
            box->makeBold();
    }

    // Multi-line texts are shown once; recalculations never touch them.
    for (auto const &bound : m_multiLineEditToField) {
        QPlainTextEdit *edit = bound.first;
        edit->document()->setUndoRedoEnabled(false);
        edit->setUpdatesEnabled(false);
        edit->setPlainText(bound.second->m_value.m_str);
        edit->setUpdatesEnabled(true);
    }

    GetDataFromDoc();
}

void BaseTaxPage::onFocussed(bool hasFocus, StringLineEdit *pEdt)
{
    if (!pEdt || !hasFocus)
        return;
    m_focussedEdit = m_focussedEdit == pEdt ? nullptr : pEdt;
}

void BaseTaxPage::GetDataFromDoc()
{
    // Showing a value can change a combo box's index and so fire onCmbCurIndexChanged. The flag
    // makes that slot return, as otherwise filling the page would count as an edit and start a
    // calculation.
    m_filling = true;
    // Multi-line texts were shown once by syncData. A radio group whose field matches none of its
    // buttons shows none checked.
    showBindings(UnmatchedRadio::Uncheck, MultiLineTexts::Skip);
    m_filling = false;
}

void BaseTaxPage::PutDataToDoc()
{
    commitBindings();
}

int BaseTaxPage::AutoDataCorrection()
{
    return 0;
}

int BaseTaxPage::AfterFieldChanged(ENUMTYPE_FIELD, int, int)
{
    return 0;
}

QString BaseTaxPage::getTooltip(int id)
{
    const auto forward = m_forwardMap.find(id);
    if (forward == m_forwardMap.end())
        return QCoreApplication::translate("BaseTaxPage", "Press key or mouse to open worksheet");
    const int formType = forward->second.formType;
    // A form type outside the table leaves the title empty instead of reading past the array, and
    // the tooltip then ends in "[]".
    const QString shortTitle = formType >= 0 && formType < GLOBAL_FORMS_COUNT
                                   ? QString::fromLatin1(Global_Forms_Info[formType].shortTitle)
                                   : QString();
    return QCoreApplication::translate("BaseTaxPage", "Calculated from tax form [%1]").arg(shortTitle);
}

int BaseTaxPage::CheckData(CField *, StringLineEdit *, std::string)
{
    return 0;
}

int BaseTaxPage::CalcFormData(CField *field)
{
    // The page does no arithmetic itself; the work is left to whatever is connected to the signal.
    // A null field means that no single field is known to have changed, as after a worksheet.
    emit signalCalc(m_formData, field);
    return 1;
}

void BaseTaxPage::AssociateFormData()
{
    if (!m_formData)
        return;
    for (QString const &name : bindByName(this, *m_formData))
        qCWarning(lcPage).noquote() << QStringLiteral("%1: %2 is bound to no field").arg(objectName(), name);
}

int BaseTaxPage::ShowWorksheetEditDlg(int id, long extra)
{
    QString title;
    getWSDefaultTitle(id, title);
    // The title is passed by reference after the default has been set, so a page can still replace
    // it before the wizard is built with it.
    PpgWizardPage *page = getWorksheetEditDlg(id, extra, title);
    if (!page)
        return 0;

    // The wizard is deleted on return and takes the page with it, since addPage makes the page its
    // child.
    std::unique_ptr<WizardBase> wizard(new WizardBase(this, title));
    wizard->setWizardStyle(QWizard::ClassicStyle);
    wizard->addPage(page);
    wizard->setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoCancelButton);
    wizard->initUI(kWorksheetWidth + page->m_widthAdd, kWorksheetHeight + page->m_heightAdd);
    wizard->exec();
    // The worksheet may have changed any line of the form, closed by Finish or not.
    CalcFormData(nullptr);
    return 0;
}

int BaseTaxPage::getWSDefaultTitle(int, QString &)
{
    return 0;
}

PpgWizardPage *BaseTaxPage::getWorksheetEditDlg(int, long, QString &)
{
    return nullptr;
}

void BaseTaxPage::onStringEditFinished()
{
    if (CStringField *field = storeEdited(sender(), m_nameToStringEdit, m_stringEditToField))
        CalcFormData(field);
}

void BaseTaxPage::onMultiLineEditFinished()
{
    // A multi-line text recalculates nothing.
    storeEdited(sender(), m_nameToMultiLineEdit, m_multiLineEditToField);
}

void BaseTaxPage::onFloatEditFinished()
{
    if (CFloatField *field = storeEdited(sender(), m_nameToFloatEdit, m_floatEditToField))
        CalcFormData(field);
}

void BaseTaxPage::onBoolChanged(int)
{
    if (CBoolField *field = storeEdited(sender(), m_nameToCheckBox, m_checkBoxToField))
        CalcFormData(field);
}

void BaseTaxPage::onRadioIdClicked(int)
{
    if (CIntField *field = storeEdited(sender(), m_nameToRadioGroup, m_radioGroupToField))
        CalcFormData(field);
}

void BaseTaxPage::onDateChanged(const QDate &)
{
    if (CDateField *field = storeEdited(sender(), m_nameToDateEdit, m_dateEditToField))
        CalcFormData(field);
}

void BaseTaxPage::onDateTimeChanged(const QDateTime &)
{
    if (CDateTimeField *field = storeEdited(sender(), m_nameToDateTimeEdit, m_dateTimeEditToField))
        CalcFormData(field);
}

// Unlike the other kinds, a combo box also reports its previous value to AfterFieldChanged.
void BaseTaxPage::onCmbCurIndexChanged(int)
{
    if (m_filling)
        return;
    CT2ComboBox *combo = nullptr;
    if (CIntField *field = boundField(sender(), m_nameToComboBox, m_comboBoxToField, &combo)) {
        // The old value has to be read before the next line overwrites it. AfterFieldChanged runs
        // before CalcFormData, so whatever it sets in other fields is in place when the
        // calculation is requested.
        const int previous = field->m_value;
        field->m_value = valueOf(combo);
        qCInfo(lcPage).noquote() << QStringLiteral("cmb: %1:%2").arg(combo->objectName()).arg(field->m_lineCode);
        AfterFieldChanged(FIELD_TYPE_INT, field->m_lineCode, previous);
        CalcFormData(field);
    }
}

bool BaseTaxPage::event(QEvent *e)
{
    if (static_cast<int>(e->type()) == EVENT_NEED_WORKSHEET) {
        const int id = static_cast<MyEvent *>(e)->m_value;
        const auto forward = m_forwardMap.find(id);
        // A mapped id belongs to a value that comes from another form, so the owner widget is told
        // that form's type; an unmapped id opens a worksheet on this page. The posted event must
        // be on the heap, because Qt deletes it after delivery.
        if (forward != m_forwardMap.end()) {
            if (m_ownerWidget)
                QCoreApplication::postEvent(m_ownerWidget, new EventForwardEdit(forward->second.formType));
        } else {
            ShowWorksheetEditDlg(id, 0);
        }
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter acts like Tab. Returning true ends the event here, so it does not travel on to
            // a parent, where it could press a dialog's default button.
            focusNextPrevChild(true);
            return true;
        }
    }
    return QWidget::event(e);
}
