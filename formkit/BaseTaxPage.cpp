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

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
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
    const QString title = m_title.trimmed();
    if (!title.isEmpty())
        return title;
    return QCoreApplication::translate("BaseTaxPage", "Page %1").arg(m_pageNo);
}

void BaseTaxPage::syncData()
{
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
    m_filling = true;

    for (auto const &bound : m_floatEditToField)
        bound.first->setDouble(bound.second->m_value);
    for (auto const &bound : m_floatViewToField)
        bound.first->setDouble(bound.second->m_value);

    for (auto const &bound : m_checkBoxToField)
        bound.first->setCheckState(bound.second->m_value != 0 ? Qt::Checked : Qt::Unchecked);

    for (auto const &bound : m_radioGroupToField) {
        QButtonGroup *group = bound.first;
        if (QAbstractButton *button = group->button(bound.second->m_value)) {
            button->setChecked(true);
        } else if (QAbstractButton *checked = group->checkedButton()) {
            // An exclusive group never lets its last checked button go.
            group->setExclusive(false);
            checked->setChecked(false);
            group->setExclusive(true);
        }
    }

    for (auto const &bound : m_comboBoxToField)
        bound.first->SetCurSelData(bound.second->m_value);
    for (auto const &bound : m_dateEditToField)
        bound.first->setDate(bound.second->m_value);
    for (auto const &bound : m_dateTimeEditToField)
        bound.first->setDateTime(bound.second->m_value);
    for (auto const &bound : m_dateViewToField)
        bound.first->setDate(bound.second->m_value);
    for (auto const &bound : m_stringEditToField)
        bound.first->setText(bound.second->m_value.m_str);
    for (auto const &bound : m_stringViewToField)
        bound.first->setText(bound.second->m_value.m_str);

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
    emit signalCalc(m_formData, field);
    return 1;
}

void BaseTaxPage::AssociateFormData()
{
}

int BaseTaxPage::ShowWorksheetEditDlg(int id, long extra)
{
    QString title;
    getWSDefaultTitle(id, title);
    PpgWizardPage *page = getWorksheetEditDlg(id, extra, title);
    if (!page)
        return 0;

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
    if (m_filling)
        return;
    QLineEdit *edit = nullptr;
    if (CStringField *field = boundField(sender(), m_nameToStringEdit, m_stringEditToField, &edit)) {
        field->m_value = edit->text();
        CalcFormData(field);
    }
}

void BaseTaxPage::onMultiLineEditFinished()
{
    if (m_filling)
        return;
    QPlainTextEdit *edit = nullptr;
    if (CStringField *field = boundField(sender(), m_nameToMultiLineEdit, m_multiLineEditToField, &edit))
        field->m_value = edit->toPlainText();
}

void BaseTaxPage::onFloatEditFinished()
{
    if (m_filling)
        return;
    DoubleLineEdit *edit = nullptr;
    if (CFloatField *field = boundField(sender(), m_nameToFloatEdit, m_floatEditToField, &edit)) {
        field->m_value = edit->getDouble();
        CalcFormData(field);
    }
}

void BaseTaxPage::onBoolChanged(int)
{
    if (m_filling)
        return;
    QCheckBox *box = nullptr;
    if (CBoolField *field = boundField(sender(), m_nameToCheckBox, m_checkBoxToField, &box)) {
        field->m_value = box->checkState() == Qt::Checked ? 1 : 0;
        CalcFormData(field);
    }
}

void BaseTaxPage::onRadioIdClicked(int)
{
    if (m_filling)
        return;
    QButtonGroup *group = nullptr;
    if (CIntField *field = boundField(sender(), m_nameToRadioGroup, m_radioGroupToField, &group)) {
        field->m_value = group->checkedId();
        CalcFormData(field);
    }
}

void BaseTaxPage::onDateChanged(const QDate &)
{
    if (m_filling)
        return;
    StyledDateEdit *edit = nullptr;
    if (CDateField *field = boundField(sender(), m_nameToDateEdit, m_dateEditToField, &edit)) {
        field->m_value = edit->date();
        CalcFormData(field);
    }
}

void BaseTaxPage::onDateTimeChanged(const QDateTime &)
{
    if (m_filling)
        return;
    QDateTimeEdit *edit = nullptr;
    if (CDateTimeField *field = boundField(sender(), m_nameToDateTimeEdit, m_dateTimeEditToField, &edit)) {
        field->m_value = edit->dateTime();
        CalcFormData(field);
    }
}

void BaseTaxPage::onCmbCurIndexChanged(int)
{
    if (m_filling)
        return;
    CT2ComboBox *combo = nullptr;
    if (CIntField *field = boundField(sender(), m_nameToComboBox, m_comboBoxToField, &combo)) {
        const int previous = field->m_value;
        field->m_value = combo->GetCurSelData();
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
            focusNextPrevChild(true);
            return true;
        }
    }
    return QWidget::event(e);
}
