#include "FieldBindings.h"

#include "CT2ComboBox.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

FieldBindings::FieldBindings(QObject *slotOwner)
    : m_slotOwner(slotOwner)
{
}

FieldBindings::~FieldBindings() = default;

void FieldBindings::bindFloatEdit(DoubleLineEdit *edit, CFloatField *field)
{
    m_nameToFloatEdit[edit->objectName()] = edit;
    m_floatEditToField[edit] = field;
    QObject::connect(edit, SIGNAL(editingFinished()), m_slotOwner, SLOT(onFloatEditFinished()),
                     Qt::UniqueConnection);
}

void FieldBindings::bindFloatView(DoubleLineEdit *edit, CFloatField *field)
{
    m_nameToFloatView[edit->objectName()] = edit;
    m_floatViewToField[edit] = field;
}

void FieldBindings::bindCheckBox(QCheckBox *box, CBoolField *field)
{
    m_nameToCheckBox[box->objectName()] = box;
    m_checkBoxToField[box] = field;
    QObject::connect(box, SIGNAL(stateChanged(int)), m_slotOwner, SLOT(onBoolChanged(int)), Qt::UniqueConnection);
}

void FieldBindings::bindRadioGroup(QButtonGroup *group, CIntField *field)
{
    m_nameToRadioGroup[group->objectName()] = group;
    m_radioGroupToField[group] = field;
    QObject::connect(group, SIGNAL(buttonClicked(int)), m_slotOwner, SLOT(onRadioIdClicked(int)),
                     Qt::UniqueConnection);
}

void FieldBindings::bindComboBox(CT2ComboBox *combo, CIntField *field)
{
    m_nameToComboBox[combo->objectName()] = combo;
    m_comboBoxToField[combo] = field;
    QObject::connect(combo, SIGNAL(currentIndexChanged(int)), m_slotOwner, SLOT(onCmbCurIndexChanged(int)),
                     Qt::UniqueConnection);
}

void FieldBindings::bindDateEdit(StyledDateEdit *edit, CDateField *field)
{
    m_nameToDateEdit[edit->objectName()] = edit;
    m_dateEditToField[edit] = field;
    QObject::connect(edit, SIGNAL(dateChanged(QDate)), m_slotOwner, SLOT(onDateChanged(QDate)),
                     Qt::UniqueConnection);
}

void FieldBindings::bindDateView(StyledDateEdit *edit, CDateField *field)
{
    m_nameToDateView[edit->objectName()] = edit;
    m_dateViewToField[edit] = field;
}

void FieldBindings::bindDateTimeEdit(QDateTimeEdit *edit, CDateTimeField *field)
{
    m_nameToDateTimeEdit[edit->objectName()] = edit;
    m_dateTimeEditToField[edit] = field;
}

void FieldBindings::bindStringEdit(QLineEdit *edit, CStringField *field)
{
    m_nameToStringEdit[edit->objectName()] = edit;
    m_stringEditToField[edit] = field;
    QObject::connect(edit, SIGNAL(editingFinished()), m_slotOwner, SLOT(onStringEditFinished()),
                     Qt::UniqueConnection);
}

void FieldBindings::bindStringView(QLineEdit *edit, CStringField *field)
{
    m_nameToStringView[edit->objectName()] = edit;
    m_stringViewToField[edit] = field;
}

void FieldBindings::bindMultiLineEdit(QPlainTextEdit *edit, CStringField *field)
{
    m_nameToMultiLineEdit[edit->objectName()] = edit;
    m_multiLineEditToField[edit] = field;
}

void FieldBindings::setRadioIdsFromNames(QButtonGroup *group)
{
    for (QAbstractButton *button : group->buttons()) {
        const QString name = button->objectName();
        const int underscore = name.lastIndexOf(QLatin1Char('_'));
        if (underscore < 0)
            continue;
        bool ok = false;
        const int id = name.mid(underscore + 1).toInt(&ok);
        if (ok && id >= 0)
            group->setId(button, id);
    }
}

void FieldBindings::commitBindings()
{
    for (auto const &bound : m_stringEditToField)
        bound.second->m_value = bound.first->text().trimmed();
    for (auto const &bound : m_multiLineEditToField)
        bound.second->m_value = bound.first->toPlainText().trimmed();
    for (auto const &bound : m_floatEditToField)
        bound.second->m_value = bound.first->getDouble();
    for (auto const &bound : m_checkBoxToField)
        bound.second->m_value = bound.first->checkState() == Qt::Checked ? 1 : 0;
    for (auto const &bound : m_radioGroupToField)
        bound.second->m_value = bound.first->checkedId();
    for (auto const &bound : m_comboBoxToField)
        bound.second->m_value = bound.first->GetCurSelData();
    for (auto const &bound : m_dateEditToField)
        bound.second->m_value = bound.first->date();
    for (auto const &bound : m_dateTimeEditToField)
        bound.second->m_value = bound.first->dateTime();
}
