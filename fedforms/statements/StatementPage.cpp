/*
 * Applies display rules to a statement page's edits in two passes, which
 * StatementPage::AssociateFormData runs on either side of the ordinary binding. The first binds
 * disabled amounts as views by name. The second searches the page's widget-to-field maps, so it
 * must follow the binding: a line without a bound edit is passed over silently.
 */
#include "statements/StatementPage.h"

#include "Fields.h"
#include "OverwriteBox.h"
#include "StringLineEdit.h"
#include "TaxDataForm.h"

#include <QCheckBox>
#include <set>

void bindDisabledAmountsAsViews(BaseTaxPage &page, CTaxData_Form &form)
{
    QStringList totals;
    for (DoubleLineEdit *edit : page.findChildren<DoubleLineEdit *>()) {
        if (!edit->isEnabled() && FieldBindings::namesALine(edit->objectName()))
            totals << edit->objectName();
    }
    page.bindFloatViewsByName(&page, form, totals);
}

namespace {

// The maps are keyed by widget, so a field is found by walking them; null means the map holds no
// widget for it.
template <class W, class F>
W *widgetOf(std::map<W *, F *> const &bindings, CField const *field)
{
    for (auto const &bound : bindings) {
        if (bound.second == field)
            return bound.first;
    }
    return nullptr;
}

} // namespace

void lockStatementLines(BaseTaxPage &page, StatementLines const &lines)
{
    const std::set<CField const *> calculated(lines.calculated.begin(), lines.calculated.end());
    for (auto const &bound : page.m_floatEditToField) {
        if (calculated.count(bound.second))
            bound.first->setReadOnly(true);
    }
    for (auto const &bound : page.m_stringEditToField) {
        if (calculated.count(bound.second))
            bound.first->setReadOnly(true);
    }
    for (OverrideLine const &line : lines.overrides) {
        QCheckBox *box = widgetOf(page.m_checkBoxToField, line.box);
        QLineEdit *edit = widgetOf(page.m_floatEditToField, line.line);
        if (!edit)
            edit = widgetOf(page.m_stringEditToField, line.line);
        if (!box || !edit)
            continue;
        if (!line.setWhileTicked) {
            editableWhileTicked(box, edit);
            continue;
        }
        // The signal reports later changes only, so the current state is set first.
        edit->setReadOnly(box->isChecked());
        QObject::connect(box, &QCheckBox::toggled, edit, [edit](bool ticked) { edit->setReadOnly(ticked); });
    }
}
