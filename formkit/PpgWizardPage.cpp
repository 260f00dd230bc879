#include "PpgWizardPage.h"

#include "CT2ComboBox.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "WSBaseData.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

PpgWizardPage::PpgWizardPage(CWSBaseData *record, CTaxData_Form *, QWidget *parent)
    : QWizardPage(parent)
    , FieldBindings(this)
    , m_record(record)
{
}

PpgWizardPage::~PpgWizardPage() = default;

void PpgWizardPage::initUI()
{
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
    if (m_record)
        m_record->prepareForPage();

    for (auto const &bound : m_floatEditToField) {
        bound.first->setDouble(bound.second->m_value);
        m_amountEditFilter.installOn(bound.first);
    }
    for (auto const &bound : m_floatViewToField)
        bound.first->setDouble(bound.second->m_value);
    for (auto const &bound : m_checkBoxToField)
        bound.first->setCheckState(bound.second->m_value != 0 ? Qt::Checked : Qt::Unchecked);
    // A value that matches no button leaves the group as it is.
    for (auto const &bound : m_radioGroupToField) {
        if (QAbstractButton *button = bound.first->button(bound.second->m_value))
            button->setChecked(true);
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
    for (auto const &bound : m_multiLineEditToField)
        bound.first->setPlainText(bound.second->m_value.m_str);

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
    if (m_filling)
        return;
    QLineEdit *edit = nullptr;
    if (CStringField *field = boundField(sender(), m_nameToStringEdit, m_stringEditToField, &edit)) {
        field->m_value = edit->text();
        GetDataFromDoc();
    }
}

void PpgWizardPage::onMultiLineEditFinished()
{
    if (m_filling)
        return;
    QPlainTextEdit *edit = nullptr;
    if (CStringField *field = boundField(sender(), m_nameToMultiLineEdit, m_multiLineEditToField, &edit)) {
        field->m_value = edit->toPlainText();
        GetDataFromDoc();
    }
}

void PpgWizardPage::onFloatEditFinished()
{
    if (m_filling)
        return;
    DoubleLineEdit *edit = nullptr;
    if (CFloatField *field = boundField(sender(), m_nameToFloatEdit, m_floatEditToField, &edit)) {
        field->m_value = edit->getDouble();
        GetDataFromDoc();
    }
}

void PpgWizardPage::onBoolChanged(int)
{
    if (m_filling)
        return;
    QCheckBox *box = nullptr;
    if (CBoolField *field = boundField(sender(), m_nameToCheckBox, m_checkBoxToField, &box)) {
        field->m_value = box->checkState() == Qt::Checked ? 1 : 0;
        GetDataFromDoc();
    }
}

void PpgWizardPage::onRadioIdClicked(int)
{
    if (m_filling)
        return;
    QButtonGroup *group = nullptr;
    if (CIntField *field = boundField(sender(), m_nameToRadioGroup, m_radioGroupToField, &group)) {
        field->m_value = group->checkedId();
        GetDataFromDoc();
    }
}

void PpgWizardPage::onDateChanged(const QDate &)
{
    if (m_filling)
        return;
    StyledDateEdit *edit = nullptr;
    if (CDateField *field = boundField(sender(), m_nameToDateEdit, m_dateEditToField, &edit)) {
        field->m_value = edit->date();
        GetDataFromDoc();
    }
}

void PpgWizardPage::onCmbCurIndexChanged(int)
{
    if (m_filling)
        return;
    CT2ComboBox *combo = nullptr;
    if (CIntField *field = boundField(sender(), m_nameToComboBox, m_comboBoxToField, &combo)) {
        field->m_value = combo->GetCurSelData();
        GetDataFromDoc();
    }
}
