#pragma once

#include "formkit_global.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <set>

class CBoolField;
class CField;
class CDateField;
class CDateTimeField;
class CFloatField;
class CIntField;
class CStringField;
class CT2ComboBox;
class CTaxData_Form;
class DoubleLineEdit;
class QButtonGroup;
class QCheckBox;
class QDate;
class QDateTime;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class StyledDateEdit;

// The eleven bindings of a form page or worksheet page: per kind of widget, a map from the
// widget's object name to the widget and a map from the widget to the field it shows. A page
// fills them in its AssociateFormData, directly or through the bind... helpers; a later entry
// under the same name or widget replaces the earlier one. The maps own nothing.
//
// Both kinds of page show the fields (showBindings), store what an edit slot reports
// (storeEdited) and write the page back (commitBindings) through the steps here; where the
// kinds differ, the page says how.
//
// The "view" kinds only show a field: they are loaded but never written back, have no slot and are
// read-only. An editable line that the last recalculation wrote is shown read-only as well (see
// setByRecalc in Field.h), so that nothing typed there is lost to the next recalculation; the
// recalculation that follows every commit writes it again.
class FORMKIT_EXPORT FieldBindings
{
public:
    // `slotOwner` is the page whose slots (onFloatEditFinished() and so on) the bind... helpers
    // connect the widgets to.
    explicit FieldBindings(QObject *slotOwner);

    FieldBindings(FieldBindings const &) = delete;
    FieldBindings &operator=(FieldBindings const &) = delete;

    // Enter the widget under its object name and the field under the widget, and connect the
    // widget's change signal to the page's slot of its kind:
    //   amount      editingFinished()        -> onFloatEditFinished()
    //   check box   stateChanged(int)        -> onBoolChanged(int)
    //   radio group buttonClicked(int)       -> onRadioIdClicked(int)
    //   combo box   currentIndexChanged(int) -> onCmbCurIndexChanged(int)
    //   date        dateChanged(QDate)       -> onDateChanged(QDate)
    //   text        editingFinished()        -> onStringEditFinished()
    // The view kinds, date-times and multi-line texts get no connection. A combo box is filled
    // before it is bound, so that filling it writes no field.
    void bindFloatEdit(DoubleLineEdit *edit, CFloatField *field);
    void bindFloatView(DoubleLineEdit *edit, CFloatField *field);
    void bindCheckBox(QCheckBox *box, CBoolField *field);
    void bindRadioGroup(QButtonGroup *group, CIntField *field);
    void bindComboBox(CT2ComboBox *combo, CIntField *field);
    void bindDateEdit(StyledDateEdit *edit, CDateField *field);
    void bindDateView(StyledDateEdit *edit, CDateField *field);
    void bindDateTimeEdit(QDateTimeEdit *edit, CDateTimeField *field);
    void bindStringEdit(QLineEdit *edit, CStringField *field);
    void bindStringView(QLineEdit *edit, CStringField *field);
    void bindMultiLineEdit(QPlainTextEdit *edit, CStringField *field);

    // Gives each button of the group the id that ends its object name after the last '_'
    // ("fld_x_0" id 0, "fld_x_1" id 1); buttons without such a number keep their id.
    static void setRadioIdsFromNames(QButtonGroup *group);

    // Binds every child of the page whose object name is the name of one of the form's fields,
    // by the widget's kind, when the field is of the kind the widget shows:
    //   DoubleLineEdit            CFloatField     amount
    //   other QLineEdit           CStringField    text
    //   QCheckBox                 CBoolField      check box, strong focus
    //   QButtonGroup              CIntField       radio group, ids from the buttons' names
    //   CT2ComboBox               CIntField       combo box, strong focus; first loaded with the
    //                                             code table its "codeTable" property names
    //   StyledDateEdit            CDateField      date, calendar pop-up
    //   other QDateTimeEdit       CDateTimeField  date and time
    //   QPlainTextEdit            CStringField    multi-line text
    // An amount, date or text edit named "<field>_<n>" that is not itself a field only shows
    // <field> (a repeat of a line in another column). Children are bound in the order of the
    // layout; a widget the page bound before keeps its binding.
    //
    // Returns the object names of the inputs named as lines (namesALine) that are left bound to
    // nothing: no field has their name, the field is of another kind, or a combo box names no
    // known code table.
    QStringList bindByName(QWidget *page, CTaxData_Form &form);
    // Binds the page's amount edits of these object names display-only, each to the form's amount
    // field of its name: lines only the calculation sets, shown in an edit named as the line.
    // Called before bindByName, which leaves them bound so. A name without such an edit and field
    // is skipped (bindByName reports the edit).
    void bindFloatViewsByName(QWidget *page, CTaxData_Form &form, QStringList const &names);
    // Whether an object name is a line's: "fld_..." on forms, "box_..." on slips.
    static bool namesALine(QString const &objectName);
    // Whether the widget (or radio group) is in any binding.
    bool isBound(QObject *widget) const;
    // Makes the inputs bound to the given fields refuse entry, for lines another step fills:
    // text, amount, date and multi-line edits become read-only; check boxes, radio buttons and
    // combo boxes are disabled. They still show their fields; other inputs are left as they are.
    // A tool tip that is not empty goes on each of them (on each button of a radio group), to
    // say where the line is filled.
    void refuseEntry(std::set<CField const *> const &fields, QString const &toolTip = QString());
    // Whether the object is an input a page binds: a line edit, check box, radio button, combo
    // box, date or date-time edit, multi-line edit or radio group.
    static bool isInput(QObject *object);

    // amount
    std::map<QString, DoubleLineEdit *> m_nameToFloatEdit;
    std::map<DoubleLineEdit *, CFloatField *> m_floatEditToField;
    // display-only amount
    std::map<QString, DoubleLineEdit *> m_nameToFloatView;
    std::map<DoubleLineEdit *, CFloatField *> m_floatViewToField;
    // boolean
    std::map<QString, QCheckBox *> m_nameToCheckBox;
    std::map<QCheckBox *, CBoolField *> m_checkBoxToField;
    // radio group: the field holds the id of the checked button, -1 for none
    std::map<QString, QButtonGroup *> m_nameToRadioGroup;
    std::map<QButtonGroup *, CIntField *> m_radioGroupToField;
    // combo box: the field holds the current item's data
    std::map<QString, CT2ComboBox *> m_nameToComboBox;
    std::map<CT2ComboBox *, CIntField *> m_comboBoxToField;
    // date
    std::map<QString, StyledDateEdit *> m_nameToDateEdit;
    std::map<StyledDateEdit *, CDateField *> m_dateEditToField;
    // display-only date
    std::map<QString, StyledDateEdit *> m_nameToDateView;
    std::map<StyledDateEdit *, CDateField *> m_dateViewToField;
    // date and time
    std::map<QString, QDateTimeEdit *> m_nameToDateTimeEdit;
    std::map<QDateTimeEdit *, CDateTimeField *> m_dateTimeEditToField;
    // text
    std::map<QString, QLineEdit *> m_nameToStringEdit;
    std::map<QLineEdit *, CStringField *> m_stringEditToField;
    // display-only text
    std::map<QString, QLineEdit *> m_nameToStringView;
    std::map<QLineEdit *, CStringField *> m_stringViewToField;
    // multi-line text
    std::map<QString, QPlainTextEdit *> m_nameToMultiLineEdit;
    std::map<QPlainTextEdit *, CStringField *> m_multiLineEditToField;

    // The amount maps under the names some pages use.
    std::map<QString, DoubleLineEdit *> &m_floatEdits = m_nameToFloatEdit;
    std::map<DoubleLineEdit *, CFloatField *> &m_floatEditFields = m_floatEditToField;
    std::map<QString, DoubleLineEdit *> &m_floatViews = m_nameToFloatView;
    std::map<DoubleLineEdit *, CFloatField *> &m_floatViewFields = m_floatViewToField;

    bool isLoading() const { return m_filling; }

    // Set while the page shows its fields in its widgets; the edit slots write nothing meanwhile.
    bool m_filling = false;

protected:
    ~FieldBindings();

    // What showing the fields does to a radio group whose field matches none of its buttons.
    enum class UnmatchedRadio {
        Uncheck,  // no button stays checked; the group stays exclusive
        KeepCheck // the button checked before stays checked
    };
    // Whether showing the fields covers the multi-line texts.
    enum class MultiLineTexts { Skip, Show };

    // Shows every bound field in its widget, the view kinds included: amounts, check boxes, radio
    // groups, combo boxes, dates, date-times, display dates, texts, display texts and, when asked,
    // multi-line texts. An amount, date or text edit follows its line's recalculation mark
    // (followRecalcMark). The caller sets m_filling around it when the slots are to ignore it.
    void showBindings(UnmatchedRadio unmatched, MultiLineTexts multiLine);
    // Writes every editable binding back into its field: texts trimmed, multi-line texts trimmed,
    // the other kinds as valueOf gives them.
    void commitBindings();

    // What an editable widget holds, as its field takes it: amounts by getDouble() unrounded,
    // check boxes 1 when checked else 0, radio groups the checked id (-1 for none), combo boxes
    // the current item's data, dates the edit's date (a null date while it shows
    // the edit's minimum, as a blank date is shown), date-times the edit's date-time (a null one while it shows its minimum, as an
    // invalid date-time is shown), texts as typed.
    static double valueOf(DoubleLineEdit *edit);
    static int valueOf(QCheckBox *box);
    static int valueOf(QButtonGroup *group);
    static int valueOf(CT2ComboBox *combo);
    static QDate valueOf(StyledDateEdit *edit);
    static QDateTime valueOf(QDateTimeEdit *edit);
    static QString valueOf(QLineEdit *edit);
    static QString valueOf(QPlainTextEdit *edit);

    // Whether the widget's value may be stored: an amount edit refuses text that is no amount
    // (and says so); every other widget always holds a value its field takes.
    static bool acceptsEdit(DoubleLineEdit *edit);
    template <class W>
    static bool acceptsEdit(W *)
    {
        return true;
    }

    // The edit slots' common step: the field bound to the sender in the given pair of maps, set
    // to its widget's valueOf. Null, with nothing written, while m_filling is set, when the
    // sender is not bound there or when the widget refuses what it holds.
    template <class W, class F>
    F *storeEdited(QObject *sender, std::map<QString, W *> const &names, std::map<W *, F *> const &fields) const
    {
        if (m_filling)
            return nullptr;
        W *widget = nullptr;
        F *field = boundField(sender, names, fields, &widget);
        if (!field || !acceptsEdit(widget))
            return nullptr;
        field->m_value = valueOf(widget);
        return field;
    }

    // The field bound under the sender's object name in the given pair of maps; null when the
    // sender is not bound there.
    template <class W, class F>
    static F *boundField(QObject *sender, std::map<QString, W *> const &names, std::map<W *, F *> const &fields,
                         W **widget = nullptr)
    {
        if (!sender)
            return nullptr;
        const auto named = names.find(sender->objectName());
        if (named == names.end())
            return nullptr;
        const auto bound = fields.find(named->second);
        if (bound == fields.end())
            return nullptr;
        if (widget)
            *widget = named->second;
        return bound->second;
    }

private:
    // Shows a line the last recalculation wrote (CField::m_setByRecalc) read-only, and opens an
    // edit that this made read-only again once the recalculation no longer writes its line. An
    // edit read-only by its layout or its page is left as it is.
    template <class W>
    void followRecalcMark(W *edit, CField const &field);

    // Binds one widget to the field of its own name (`view` false) or, as a repeat, to the field
    // its name repeats (`view` true); false when the kinds do not fit.
    bool bindNamed(QObject *widget, CField *field, bool view);

    // Writes each widget's valueOf into its field, unless the widget refuses what it holds.
    template <class W, class F>
    static void commitEach(std::map<W *, F *> const &fields);

    QObject *m_slotOwner;
    // The edits made read-only because the recalculation writes their lines.
    std::set<QWidget *> m_readOnlyByRecalc;
};
