/*
 * Connects the widgets of a wizard page to a worksheet record and keeps the two in step. After
 * construction, initUI() binds the widgets and fills them; each edit slot then passes its widget
 * to storeEdited and, when that returns true, refills the page. validatePage() writes the bindings
 * back before the wizard moves on.
 */
#include "PpgWizardPage.h"

#include "CT2ComboBox.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "WSBaseData.h"


PpgWizardPage::PpgWizardPage(CWSBaseData *record, CTaxData_Form *, QWidget *parent)
    : QWizardPage(parent)
    , FieldBindings(this)
    , m_record(record)
{
}

PpgWizardPage::~PpgWizardPage() = default;

void PpgWizardPage::initUI()
{
    // AssociateFormData is virtual: called from the constructor it would not reach a derived
    // page's override, so the binding waits for this call.
    if (!m_associated) {
        AssociateFormData();
        m_associated = true;
    }
    GetDataFromDoc();
}

void PpgWizardPage::AssociateFormData()
{
}

void PpgWizardPage::GetDataFromDoc()
{
    m_filling = true;
    // Comes before the widgets are filled, so that they show the record as prepared.
    if (m_record)
        m_record->prepareForPage();
    // Multi-line texts are shown each time. A radio group whose field matches none of its buttons
    // keeps the button it had checked.
    showBindings(UnmatchedRadio::KeepCheck, MultiLineTexts::Show);
    for (auto const &bound : m_floatEditToField)
        m_amountEditFilter.installOn(bound.first);
    m_filling = false;
}

void PpgWizardPage::PutDataToDoc()
{
    commitBindings();
}

bool PpgWizardPage::validatePage()
{
    PutDataToDoc();
    return true;
}

void PpgWizardPage::onStringEditFinished()
{
    // sender() is the widget whose signal is being delivered and is null outside signal delivery,
    // so these slots have to be reached through connections.
    if (storeEdited(sender(), m_nameToStringEdit, m_stringEditToField))
        GetDataFromDoc();
}

void PpgWizardPage::onMultiLineEditFinished()
{
    if (storeEdited(sender(), m_nameToMultiLineEdit, m_multiLineEditToField))
        GetDataFromDoc();
}

void PpgWizardPage::onFloatEditFinished()
{
    if (storeEdited(sender(), m_nameToFloatEdit, m_floatEditToField))
        GetDataFromDoc();
}

void PpgWizardPage::onBoolChanged(int)
{
    if (storeEdited(sender(), m_nameToCheckBox, m_checkBoxToField))
        GetDataFromDoc();
}

void PpgWizardPage::onRadioIdClicked(int)
{
    if (storeEdited(sender(), m_nameToRadioGroup, m_radioGroupToField))
        GetDataFromDoc();
}

void PpgWizardPage::onDateChanged(const QDate &)
{
    if (storeEdited(sender(), m_nameToDateEdit, m_dateEditToField))
        GetDataFromDoc();
}

void PpgWizardPage::onCmbCurIndexChanged(int)
{
    if (storeEdited(sender(), m_nameToComboBox, m_comboBoxToField))
        GetDataFromDoc();
}
