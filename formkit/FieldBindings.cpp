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

void FieldBindings::showBindings(UnmatchedRadio unmatched, MultiLineTexts multiLine)
{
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
        } else if (unmatched == UnmatchedRadio::Uncheck) {
            if (QAbstractButton *checked = group->checkedButton()) {
                // An exclusive group never lets its last checked button go.
                group->setExclusive(false);
                checked->setChecked(false);
                group->setExclusive(true);
            }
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

    if (multiLine == MultiLineTexts::Show) {
        for (auto const &bound : m_multiLineEditToField)
            bound.first->setPlainText(bound.second->m_value.m_str);
    }
}

template <class W, class F>
void FieldBindings::commitEach(std::map<W *, F *> const &fields)
{
    for (auto const &bound : fields)
        bound.second->m_value = valueOf(bound.first);
}

void FieldBindings::commitBindings()
{
    // The edit slots store texts as typed; the page as a whole writes them trimmed.
    for (auto const &bound : m_stringEditToField)
        bound.second->m_value = valueOf(bound.first).trimmed();
    for (auto const &bound : m_multiLineEditToField)
        bound.second->m_value = valueOf(bound.first).trimmed();
    commitEach(m_floatEditToField);
    commitEach(m_checkBoxToField);
    commitEach(m_radioGroupToField);
    commitEach(m_comboBoxToField);
    commitEach(m_dateEditToField);
    commitEach(m_dateTimeEditToField);
}

double FieldBindings::valueOf(DoubleLineEdit *edit)
{
    return edit->getDouble();
}

int FieldBindings::valueOf(QCheckBox *box)
{
    return box->checkState() == Qt::Checked ? 1 : 0;
}

int FieldBindings::valueOf(QButtonGroup *group)
{
    return group->checkedId();
}

int FieldBindings::valueOf(CT2ComboBox *combo)
{
    return combo->GetCurSelData();
}

QDate FieldBindings::valueOf(StyledDateEdit *edit)
{
    return edit->date();
}

QDateTime FieldBindings::valueOf(QDateTimeEdit *edit)
{
    return edit->dateTime();
}

QString FieldBindings::valueOf(QLineEdit *edit)
{
    return edit->text();
}

QString FieldBindings::valueOf(QPlainTextEdit *edit)
{
    return edit->toPlainText();
}
