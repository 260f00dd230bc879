#pragma once

#include "core/TaxObjVisitors.h"

class QTreeWidgetItem;

// Fills the "Tax Forms" branch of a return window's folder tree: one item per form, titled by
// the form's display name, except the summary form (22), which the fixed entry "Result" shows.
// Each item carries its kind and the form.
class CPopFormObj : public CEnumTaxFormObj
{
public:
    CPopFormObj(QTreeWidgetItem *branch, int itemKind, int kindRole, int objectRole);
    bool VisitForm(CTaxData_Form &form) override;

    int count() const { return m_count; }

private:
    QTreeWidgetItem *m_branch;
    int m_itemKind;
    int m_kindRole;
    int m_objectRole;
    int m_count = 0;
};
