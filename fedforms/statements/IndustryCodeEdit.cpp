/*
 * Connects the industry code edit's focus signal to a handler that stores an incomplete code when
 * the focus leaves.
 */
#include "statements/IndustryCodeEdit.h"

#include "BaseTaxPage.h"
#include "FieldString.h"
#include "StringLineEdit.h"

void storeIncompleteIndustryCode(BaseTaxPage &page, StringLineEdit *edit, CStringField &code)
{
    QObject::connect(edit, &StringLineEdit::focussed, &page, [&page, edit, &code](bool hasFocus, StringLineEdit *) {
        if (hasFocus || page.isLoading() || edit->hasAcceptableInput())
            return;
        const QString typed = edit->text().trimmed();
        // Without this test, passing through an unchanged short code would recalculate every time.
        if (typed == code.m_value.m_str)
            return;
        code.m_value = CString(typed);
        page.CalcFormData(&code);
    });
}
