#pragma once

#include "fedforms_global.h"

#include "statements/StatementBlock.h"

#include "DesignedTaxPage.h"

#include <functional>
#include <vector>

class CField;
class CTaxData_Form;

// What a statement's page shows read-only: the lines its calculation sets, and the lines it sets
// only while their override boxes are clear.
struct StatementLines {
    std::vector<CField *> calculated;
    std::vector<OverrideLine> overrides;
};

// Binds display-only every disabled amount edit of the page named as one of the form's amount
// fields: the totals a statement's layout disables (fld_9925) are shown, never written back.
FEDFORMS_EXPORT void bindDisabledAmountsAsViews(BaseTaxPage &page, CTaxData_Form &form);

// Makes the page's bound amount and text edits of calculated lines read-only, and opens each
// override line only while its box is ticked (clear, for a line set while its box is ticked; both
// bound on this page).
FEDFORMS_EXPORT void lockStatementLines(BaseTaxPage &page, StatementLines const &lines);

// A page of a business, farming, fishing or rental statement, built from its generated layout:
// the disabled totals bound display-only, every other input bound by name, the lines the
// statement's calculation sets read-only, and each line with an override box open only while the
// box is ticked. The statement is any class with calculatedLines() and overrideLines():
//
//     namespace Ui { class TaxForm_T2125_New_tab5; }
//     using TaxForm_T2125_New_tab5 = StatementPage<Ui::TaxForm_T2125_New_tab5>;
//     pages.append(new TaxForm_T2125_New_tab5(5, this, parent));
//
// A page with more of its own derives from it and calls its AssociateFormData first.
template <class Ui>
class StatementPage : public DesignedTaxPage<Ui>
{
public:
    template <class Statement>
    StatementPage(int pageNumber, Statement *statement, QWidget *parent)
        : DesignedTaxPage<Ui>(pageNumber, statement, parent)
        , m_lines(linesOf(statement))
    {
    }

    template <class Statement>
    StatementPage(char const *title, Statement *statement, QWidget *parent)
        : DesignedTaxPage<Ui>(title, statement, parent)
        , m_lines(linesOf(statement))
    {
    }

    void AssociateFormData() override
    {
        if (!this->m_formData)
            return;
        bindDisabledAmountsAsViews(*this, *this->m_formData);
        BaseTaxPage::AssociateFormData();
        lockStatementLines(*this, m_lines());
    }

private:
    template <class Statement>
    static std::function<StatementLines()> linesOf(Statement *statement)
    {
        return [statement] { return StatementLines{statement->calculatedLines(), statement->overrideLines()}; };
    }

    std::function<StatementLines()> m_lines;
};
