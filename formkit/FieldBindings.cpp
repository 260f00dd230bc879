/*
 * Ties the widgets of a form page to the fields they show, carrying values both ways through pairs
 * of maps. Binding comes first, by the bind helpers or by bindByName, which matches object names
 * to field names and picks the helper by field type. After that showBindings copies fields into
 * widgets, and commitBindings copies the editable widgets back, reading each kind through its
 * valueOf overload. The slots connected here run on the owning page. The maps are the shared
 * state: isBound asks the name maps, while showing, committing and refusing entry walk the widget
 * maps.
 */
#include "FieldBindings.h"

#include "CT2ComboBox.h"
#include "Fields.h"
#include "StringLineEdit.h"
#include "StyledWidgets.h"
#include "TaxDataForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QHash>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>

// The owner is kept just as the receiver for connect(). The SIGNAL and SLOT strings are resolved
// at run time, so an owner that lacks one of the slots still compiles; Qt then prints a warning
// and makes no connection.
FieldBindings::FieldBindings(QObject *slotOwner)
    : m_slotOwner(slotOwner)
{
}

FieldBindings::~FieldBindings() = default;

void FieldBindings::bindFloatEdit(DoubleLineEdit *edit, CFloatField *field)
{
    m_nameToFloatEdit[edit->objectName()] = edit;
    m_floatEditToField[edit] = field;
    // A line whose correction would drop a negative amount refuses one as it is typed.
    edit->setNegativeAllowed(field->keepsNegative());
    // Qt::UniqueConnection keeps a second binding of the same edit from running the slot twice for
    // one edit.
    QObject::connect(edit, SIGNAL(editingFinished()), m_slotOwner, SLOT(onFloatEditFinished()),
                     Qt::UniqueConnection);
}

// Entered in the view maps, which commitBindings does not walk, so nothing shown here flows back
// into the field. The name entry still makes isBound true, which is why a later bindByName leaves
// the edit a view.
void FieldBindings::bindFloatView(DoubleLineEdit *edit, CFloatField *field)
{
    m_nameToFloatView[edit->objectName()] = edit;
    m_floatViewToField[edit] = field;    edit->setReadOnly(true);
}

void FieldBindings::bindCheckBox(QCheckBox *box, CBoolField *field)
{
    m_nameToCheckBox[box->objectName()] = box;
    m_checkBoxToField[box] = field;
    // stateChanged(int) also fires when code changes the box, as showBindings does; the slot tells
    // loading from a user's click by m_filling.
    QObject::connect(box, SIGNAL(stateChanged(int)), m_slotOwner, SLOT(onBoolChanged(int)), Qt::UniqueConnection);
}

void FieldBindings::bindRadioGroup(QButtonGroup *group, CIntField *field)
{
    m_nameToRadioGroup[group->objectName()] = group;
    m_radioGroupToField[group] = field;
    // buttonClicked fires for a click but not for setChecked(), so showing a field in the group
    // does not run this slot.
    QObject::connect(group, SIGNAL(buttonClicked(int)), m_slotOwner, SLOT(onRadioIdClicked(int)),
                     Qt::UniqueConnection);
}

void FieldBindings::bindComboBox(CT2ComboBox *combo, CIntField *field)
{
    m_nameToComboBox[combo->objectName()] = combo;
    m_comboBoxToField[combo] = field;
    // Adding the first item to an empty combo box changes its index and so fires this signal; the
    // box has to be filled before this point.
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
    m_dateViewToField[edit] = field;    edit->setReadOnly(true);
}

// No slot is connected here, so what the user enters reaches the field when commitBindings runs.
void FieldBindings::bindDateTimeEdit(QDateTimeEdit *edit, CDateTimeField *field)
{
    m_nameToDateTimeEdit[edit->objectName()] = edit;
    m_dateTimeEditToField[edit] = field;
}

// An edit's own shorter limit is kept: with a field length of 30, an edit allowing 32767 is cut to
// 30, while one allowing 10 stays at 10. A field length of 0 or less sets no limit.
void FieldBindings::bindStringEdit(QLineEdit *edit, CStringField *field)
{
    m_nameToStringEdit[edit->objectName()] = edit;
    m_stringEditToField[edit] = field;
    // The return keeps at most the line's length: the edit takes no more than that, so that no
    // typed letter is cut off unseen when the return is saved. A mask sets its own length.
    if (field->m_maxLength > 0 && edit->inputMask().isEmpty() && edit->maxLength() > field->m_maxLength)
        edit->setMaxLength(field->m_maxLength);
    QObject::connect(edit, SIGNAL(editingFinished()), m_slotOwner, SLOT(onStringEditFinished()),
                     Qt::UniqueConnection);
}

void FieldBindings::bindStringView(QLineEdit *edit, CStringField *field)
{
    m_nameToStringView[edit->objectName()] = edit;
    m_stringViewToField[edit] = field;    edit->setReadOnly(true);
}

void FieldBindings::bindMultiLineEdit(QPlainTextEdit *edit, CStringField *field)
{
    m_nameToMultiLineEdit[edit->objectName()] = edit;
    m_multiLineEditToField[edit] = field;
}

// The number is what follows the last underscore: "fld_x_2" gives id 2. For "fld_x" the rest is
// "x", and for "fld_x_" it is empty; neither converts, so the button is skipped.
void FieldBindings::setRadioIdsFromNames(QButtonGroup *group)
{
    for (QAbstractButton *button : group->buttons()) {
        const QString name = button->objectName();
        const int underscore = name.lastIndexOf(QLatin1Char('_'));
        if (underscore < 0)
            continue;
        bool ok = false;
        const int id = name.mid(underscore + 1).toInt(&ok);
        // Negative ids are refused because QButtonGroup uses -1 for "no button" and hands out ids
        // from -2 downwards itself.
        if (ok && id >= 0)
            group->setId(button, id);
    }
}

namespace {

// A repeat of a line: "<field>_<n>".
const QRegularExpression kRepeatName(QStringLiteral("^(.+)_\\d+$"));

// The name map of a binding holds this object under its own name.
template <class W>
bool holds(std::map<QString, W *> const &names, QObject *object)
{
    // Looked up by name, then compared by pointer, so another object that merely shares the name
    // does not count as bound. An object renamed after binding is no longer found.
    const auto named = names.find(object->objectName());
    return named != names.end() && static_cast<QObject *>(named->second) == object;
}

} // namespace

// Works on the bindings present at the time of the call, so the widgets have to be bound first.
// The view kinds need no pass here, being read-only since they were bound.
void FieldBindings::refuseEntry(std::set<CField const *> const &fields, QString const &toolTip)
{
    auto each = [&fields](auto const &bindings, auto &&refuse) {
        for (auto const &bound : bindings) {
            if (fields.count(bound.second))
                refuse(bound.first);
        }
    };
    auto tell = [&toolTip](QWidget *input) {
        if (!toolTip.isEmpty())
            input->setToolTip(toolTip);
    };
    auto readOnly = [&tell](auto *edit) {
        // Not entered in m_readOnlyByRecalc: an edit that the recalculation mark had not closed
        // before stays closed when followRecalcMark runs later.
        edit->setReadOnly(true);
        tell(edit);
    };
    // Check boxes, buttons and combo boxes have no read-only mode, so disabling is the way to
    // refuse entry.
    auto disable = [&tell](QWidget *input) {
        input->setEnabled(false);
        tell(input);
    };
    each(m_floatEditToField, readOnly);
    each(m_stringEditToField, readOnly);
    each(m_multiLineEditToField, readOnly);
    each(m_dateEditToField, readOnly);
    each(m_dateTimeEditToField, readOnly);
    each(m_checkBoxToField, disable);
    each(m_comboBoxToField, disable);
    // A button group is not a widget and cannot be disabled itself; each of its buttons is.
    each(m_radioGroupToField, [&disable](QButtonGroup *group) {
        for (QAbstractButton *button : group->buttons())
            disable(button);
    });
}

// Every name map has to be asked here. A kind left out would make bindByName bind a widget the
// page had already bound, and report it as unbound afterwards.
bool FieldBindings::isBound(QObject *widget) const
{
    return holds(m_nameToFloatEdit, widget) || holds(m_nameToFloatView, widget) || holds(m_nameToCheckBox, widget)
           || holds(m_nameToRadioGroup, widget) || holds(m_nameToComboBox, widget) || holds(m_nameToDateEdit, widget)
           || holds(m_nameToDateView, widget) || holds(m_nameToDateTimeEdit, widget)
           || holds(m_nameToStringEdit, widget) || holds(m_nameToStringView, widget)
           || holds(m_nameToMultiLineEdit, widget);
}

bool FieldBindings::namesALine(QString const &objectName)
{
    return objectName.startsWith(QLatin1String("fld_")) || objectName.startsWith(QLatin1String("box_"));
}

// Wider than what bindNamed can bind: a plain QComboBox is an input here but fits no field, so
// bindByName reports it when it is named as a line.
bool FieldBindings::isInput(QObject *object)
{
    return qobject_cast<QLineEdit *>(object) || qobject_cast<QCheckBox *>(object)
           || qobject_cast<QRadioButton *>(object) || qobject_cast<QComboBox *>(object)
           || qobject_cast<QDateTimeEdit *>(object) || qobject_cast<QPlainTextEdit *>(object)
           || qobject_cast<QButtonGroup *>(object);
}

// The field type selects the static_cast, so getFieldType() has to agree with the object's real
// class. A false result leaves the widget out of the maps, and bindByName finds it again in its
// closing pass.
bool FieldBindings::bindNamed(QObject *widget, CField *field, bool view)
{
    switch (field->getFieldType()) {
    case FIELD_TYPE_FLOAT:
        if (auto *edit = qobject_cast<DoubleLineEdit *>(widget)) {
            auto *amount = static_cast<CFloatField *>(field);
            view ? bindFloatView(edit, amount) : bindFloatEdit(edit, amount);
            return true;
        }
        return false;
    case FIELD_TYPE_STRING: {
        auto *text = static_cast<CStringField *>(field);
        // Tested before QLineEdit because an amount edit is a line edit too and would pass the
        // next cast.
        if (qobject_cast<DoubleLineEdit *>(widget))
            return false;
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            view ? bindStringView(edit, text) : bindStringEdit(edit, text);
            return true;
        }
        if (auto *edit = qobject_cast<QPlainTextEdit *>(widget); edit && !view) {
            bindMultiLineEdit(edit, text);
            return true;
        }
        return false;
    }
    case FIELD_TYPE_DATE:
        if (auto *edit = qobject_cast<StyledDateEdit *>(widget)) {
            auto *date = static_cast<CDateField *>(field);
            view ? bindDateView(edit, date) : bindDateEdit(edit, date);
            if (!view)
                edit->setCalendarPopup(true);
            return true;
        }
        return false;
    case FIELD_TYPE_DATETIME:
        // A StyledDateEdit also passes the QDateTimeEdit cast, so it is ruled out explicitly: it
        // belongs to date fields.
        if (auto *edit = qobject_cast<QDateTimeEdit *>(widget); edit && !view && !qobject_cast<StyledDateEdit *>(widget)) {
            bindDateTimeEdit(edit, static_cast<CDateTimeField *>(field));
            return true;
        }
        return false;
    case FIELD_TYPE_BOOL:
        if (auto *box = qobject_cast<QCheckBox *>(widget); box && !view) {
            bindCheckBox(box, static_cast<CBoolField *>(field));
            box->setFocusPolicy(Qt::StrongFocus);
            return true;
        }
        return false;
    case FIELD_TYPE_INT:
        // Whole-number fields have no view kind. This also turns away a radio button "fld_x_1"
        // that bindByName takes for a repeat of "fld_x"; such a button is served through its
        // group.
        if (view)
            return false;
        if (auto *group = qobject_cast<QButtonGroup *>(widget)) {
            bindRadioGroup(group, static_cast<CIntField *>(field));
            // The ids have to be in place before showBindings, which finds the button to check by
            // the field's value.
            setRadioIdsFromNames(group);
            return true;
        }
        if (auto *combo = qobject_cast<CT2ComboBox *>(widget)) {
            // Filled before its change signal is connected, so filling it writes no field.
            const QString table = combo->property(CT2ComboBox::kCodeTableProperty).toString();
            // Without a table name the items already in the box are kept. A table that fails to
            // load leaves the box unbound, so its name ends up in bindByName's result.
            if (!table.isEmpty() && !combo->LoadCodeTable(table))
                return false;
            // The box keeps its column's width; its list opens wide enough for the longest row.
            combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + combo->iconSize().width());
            bindComboBox(combo, static_cast<CIntField *>(field));
            // Strong focus takes Tab and clicks but not the mouse wheel, so scrolling over the box
            // does not move the focus into it.
            combo->setFocusPolicy(Qt::StrongFocus);
            return true;
        }
        return false;
    }
    return false;
}

QStringList FieldBindings::bindByName(QWidget *page, CTaxData_Form &form)
{
    // Built once so that each child costs one lookup. Of two fields with the same name the later
    // one stays, since insert() replaces.
    QHash<QString, CField *> fields;
    for (CField *field : form.m_vecFields)
        fields.insert(QString::fromStdString(field->m_name), field);

    // Searched as QObject rather than QWidget, because button groups are children of the page but
    // not widgets.
    const QList<QObject *> children = page->findChildren<QObject *>();
    for (QObject *child : children) {
        const QString name = child->objectName();
        if (name.isEmpty() || isBound(child))
            continue;
        // The full name is tried first, so "fld_a_2" is editable when a field has that very name.
        // When the kinds do not fit, the name is not tried again as a repeat.
        if (CField *field = fields.value(name)) {
            bindNamed(child, field, false);
            continue;
        }
        // The pattern takes off just the last number: "fld_a_2" repeats "fld_a", and "fld_a_1_2"
        // repeats "fld_a_1".
        const QRegularExpressionMatch repeat = kRepeatName.match(name);
        if (repeat.hasMatch()) {
            if (CField *field = fields.value(repeat.captured(1)))
                bindNamed(child, field, true);
        }
    }

    // A radio button counts as bound through its group, which may come after it in the layout.
    QStringList unbound;
    for (QObject *child : children) {
        const QString name = child->objectName();
        if (!namesALine(name) || !isInput(child) || isBound(child))
            continue;
        auto *radio = qobject_cast<QRadioButton *>(child);
        if (radio && radio->group() && isBound(radio->group()))
            continue;
        unbound << name;
    }
    return unbound;
}

// The set remembers which edits were closed here. An edit that was already read-only when its line
// got the mark is not entered, so it is not opened when the mark goes. Calling this again with an
// unchanged mark does nothing.
template <class W>
void FieldBindings::followRecalcMark(W *edit, CField const &field)
{
    const bool closedHere = m_readOnlyByRecalc.count(edit) != 0;
    if (field.m_setByRecalc && !closedHere && !edit->isReadOnly()) {
        edit->setReadOnly(true);
        m_readOnlyByRecalc.insert(edit);
    } else if (!field.m_setByRecalc && closedHere) {
        edit->setReadOnly(false);
        m_readOnlyByRecalc.erase(edit);
    }
}

void FieldBindings::bindFloatViewsByName(QWidget *page, CTaxData_Form &form, QStringList const &names)
{
    for (QString const &name : names) {
        // The search is by type as well as name, so a label or other widget of the same name is
        // passed over.
        auto *edit = page->findChild<DoubleLineEdit *>(name);
        if (!edit)
            continue;
        for (CField *field : form.m_vecFields) {
            if (field && QString::fromStdString(field->m_name) == name) {
                if (auto *amount = dynamic_cast<CFloatField *>(field))
                    bindFloatView(edit, amount);
                // The first field of that name settles it, even when it is not an amount and
                // nothing gets bound.
                break;
            }
        }
    }
}

// Setting check boxes, combo boxes and dates fires their change signals, so the page's slots run
// during this call; with m_filling set, storeEdited returns null and writes nothing.
void FieldBindings::showBindings(UnmatchedRadio unmatched, MultiLineTexts multiLine)
{
    for (auto const &bound : m_floatEditToField) {
        followRecalcMark(bound.first, *bound.second);
        bound.first->setDouble(bound.second->m_value);
    }
    for (auto const &bound : m_floatViewToField)
        bound.first->setDouble(bound.second->m_value);

    for (auto const &bound : m_checkBoxToField)
        bound.first->setCheckState(bound.second->m_value != 0 ? Qt::Checked : Qt::Unchecked);

    for (auto const &bound : m_radioGroupToField) {
        QButtonGroup *group = bound.first;
        // A field value of 2 checks the button with id 2. A value of -1, or an id no button has,
        // yields null and falls to the unmatched case.
        if (QAbstractButton *button = group->button(bound.second->m_value)) {
            button->setChecked(true);
        } else if (unmatched == UnmatchedRadio::Uncheck) {
            if (QAbstractButton *checked = group->checkedButton()) {
                // An exclusive group never lets its last checked button go.
                group->setExclusive(false);
                // With no button checked, checkedId() is -1, so a field holding -1 gets the same
                // value back from commitBindings.
                checked->setChecked(false);
                group->setExclusive(true);
            }
        }
    }

    for (auto const &bound : m_comboBoxToField)
        bound.first->SetCurSelData(bound.second->m_value);
    for (auto const &bound : m_dateEditToField) {
        followRecalcMark(bound.first, *bound.second);
        bound.first->setDate(bound.second->m_value);
    }
    // A date-time that is not valid (its date cleared) shows the edit's minimum, which a page may
    // show as a text of its own; the edit would otherwise keep showing what it showed before.
    for (auto const &bound : m_dateTimeEditToField) {
        QDateTime const &value = bound.second->m_value;
        bound.first->setDateTime(value.isValid() ? value : bound.first->minimumDateTime());
    }
    for (auto const &bound : m_dateViewToField)
        bound.first->setDate(bound.second->m_value);
    for (auto const &bound : m_stringEditToField) {
        followRecalcMark(bound.first, *bound.second);
        bound.first->setText(bound.second->m_value.m_str);
    }
    for (auto const &bound : m_stringViewToField)
        bound.first->setText(bound.second->m_value.m_str);

    if (multiLine == MultiLineTexts::Show) {
        for (auto const &bound : m_multiLineEditToField)
            bound.first->setPlainText(bound.second->m_value.m_str);
    }
}

// The overloads of valueOf and acceptsEdit are picked by the map's widget type at compile time. A
// refused amount leaves its field as it was, and the loop goes on with the other widgets.
template <class W, class F>
void FieldBindings::commitEach(std::map<W *, F *> const &fields)
{
    for (auto const &bound : fields) {
        if (acceptsEdit(bound.first))
            bound.second->m_value = valueOf(bound.first);
    }
}

// Read-only and disabled inputs in the editable maps are written back too. The widgets must
// therefore show the current values: a field changed without a following showBindings gets back
// what its widget still shows.
void FieldBindings::commitBindings()
{
    // The edit slots store texts as typed; the page as a whole writes them trimmed.
    for (auto const &bound : m_stringEditToField)
        bound.second->m_value = valueOf(bound.first).trimmed();
    // Trimming also drops line breaks at either end; those between lines of text stay.
    for (auto const &bound : m_multiLineEditToField)
        bound.second->m_value = valueOf(bound.first).trimmed();
    commitEach(m_floatEditToField);
    commitEach(m_checkBoxToField);
    commitEach(m_radioGroupToField);
    // A combo box whose field holds a row it does not offer shows its first item; the field keeps
    // that row until the user picks one.
    for (auto const &bound : m_comboBoxToField) {
        // For example, a field holding 7 in a box without a row 7: findData() gives -1 and the
        // index is 0, so the 7 is kept. Once the user picks the third item the index is 2 and its
        // data is stored.
        if (bound.first->findData(bound.second->m_value.value()) >= 0 || bound.first->currentIndex() != 0)
            bound.second->m_value = valueOf(bound.first);
    }
    commitEach(m_dateEditToField);
    commitEach(m_dateTimeEditToField);
}

// commitEach and storeEdited both ask this before valueOf, so getDouble() is read after the typed
// text has been accepted.
bool FieldBindings::acceptsEdit(DoubleLineEdit *edit)
{
    return edit->acceptTypedAmount();
}

double FieldBindings::valueOf(DoubleLineEdit *edit)
{
    return edit->getDouble();
}

// A partly checked box counts as 0, like an unchecked one.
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

// Overload resolution prefers this to the QDateTimeEdit version for a StyledDateEdit pointer.
QDate FieldBindings::valueOf(StyledDateEdit *edit)
{
    return edit->nullDate();
}

QDateTime FieldBindings::valueOf(QDateTimeEdit *edit)
{
    const QDateTime value = edit->dateTime();
    // Reverses what showBindings does with an invalid date-time, so an empty field shown and
    // committed stays empty. The minimum itself thus stands for "no value" and cannot be stored as
    // a date-time.
    return value == edit->minimumDateTime() ? QDateTime() : value;
}

QString FieldBindings::valueOf(QLineEdit *edit)
{
    return edit->text();
}

QString FieldBindings::valueOf(QPlainTextEdit *edit)
{
    return edit->toPlainText();
}
