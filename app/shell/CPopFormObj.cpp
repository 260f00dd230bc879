/*
 * Adds one item to the branch for each form visited, leaving out the summary form, and counts the
 * items added.
 */
#include "CPopFormObj.h"

#include "CString.h"
#include "TaxDataForm.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>

CPopFormObj::CPopFormObj(QTreeWidgetItem *branch, int itemKind, int kindRole, int objectRole)
    : m_branch(branch)
    , m_itemKind(itemKind)
    , m_kindRole(kindRole)
    , m_objectRole(objectRole)
{
}

bool CPopFormObj::VisitForm(CTaxData_Form &form)
{
    if (form.getFormID() == FORM_SUMMARY)
        return true;
    CString name;
    form.GetDisplayName(name);
    QString text = name.m_str.trimmed();
    if (text.isEmpty())
        text = QCoreApplication::translate("Form_Return", "Untitled");
    auto *item = new QTreeWidgetItem(m_branch, {text});
    item->setData(0, m_kindRole, m_itemKind);
    // The item holds the form's bare address and does not own the form, so the tree must be
    // rebuilt once the form is gone.
    item->setData(0, m_objectRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(&form)));
    ++m_count;
    return true;
}
