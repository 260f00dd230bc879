/*
 * Computes the two tax percentages and the preparer's invoice from fields already held in the
 * object. Calculate reads the eight invoice lines through itemAmount and itemNoTax, which look up
 * member-pointer tables, and asks feeTaxIsTyped whether the fee tax is its own to set. The tax is
 * settled before the total, which includes it.
 */
#include "summary/TaxData_T1KSNew.h"

#include "DateUtils.h"
#include "FieldRounding.h"
#include "MyDataStream.h"
#include "PageMakers.h"
#include "summary/TaxForm_T1KSNew_Page1.h"
#include "summary/TaxForm_T1KSNew_T1KSNewPage2.h"

#include "ui_TaxForm_T1KSNew_Page1.h"
#include "ui_TaxForm_T1KSNew_T1KSNewPage2.h"

#include <cmath>

namespace {

using Amount = CFloatField TaxData_T1KSNew::*;
using Switch = CBoolField TaxData_T1KSNew::*;

// Runs parallel to kNoTax: entry n - 1 of both tables belongs to invoice line n, so reordering one
// alone would apply a switch to another line's amount.
constexpr Amount kItems[TaxData_T1KSNew::kInvoiceLines] = {
    &TaxData_T1KSNew::fld_item_1, &TaxData_T1KSNew::fld_item_2, &TaxData_T1KSNew::fld_item_3,
    &TaxData_T1KSNew::fld_item_4, &TaxData_T1KSNew::fld_item_5, &TaxData_T1KSNew::fld_item_6,
    &TaxData_T1KSNew::fld_item_7, &TaxData_T1KSNew::fld_item_8};
constexpr Switch kNoTax[TaxData_T1KSNew::kInvoiceLines] = {
    &TaxData_T1KSNew::fld_item_notax_1, &TaxData_T1KSNew::fld_item_notax_2, &TaxData_T1KSNew::fld_item_notax_3,
    &TaxData_T1KSNew::fld_item_notax_4, &TaxData_T1KSNew::fld_item_notax_5, &TaxData_T1KSNew::fld_item_notax_6,
    &TaxData_T1KSNew::fld_item_notax_7, &TaxData_T1KSNew::fld_item_notax_8};

// A rate, divisor or amount below this in magnitude counts as none.
constexpr double kNone = 0.009;

} // namespace

TaxData_T1KSNew::TaxData_T1KSNew(ENUMTYPE_FORM form)
    : CTaxDataBase01(form)
{
}

TaxData_T1KSNew::~TaxData_T1KSNew() = default;

bool TaxData_T1KSNew::listPageMakers(QList<UIPageMaker> &makers)
{
    makers << pageMaker<TaxForm_T1KSNew_Page1>(1, this) << pageMaker<TaxForm_T1KSNew_T1KSNewPage2>(2, this);
    return true;
}

bool TaxData_T1KSNew::ShouldBeImported(unsigned char /*returnTypeMask*/, ENUMTYPE_PROVINCE /*province*/)
{
    return true;
}

void TaxData_T1KSNew::Serialize(unsigned int version, CString const &key, MyDataStream &ar)
{
    // The stamp comes before the base call so that the date written is the new one; loading leaves
    // the field to the base class.
    if (ar.IsStoring())
        fld_DateOfSavingFile.m_value = GetCurrentDateTime().date();
    CTaxDataBase01::Serialize(version, key, ar);
}

int TaxData_T1KSNew::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

bool TaxData_T1KSNew::shouldSkipWriteNetfile()
{
    return true;
}

// Lines count from 1 and the index is not checked, so callers must stay within 1 to kInvoiceLines.
CFloatField &TaxData_T1KSNew::itemAmount(int line)
{
    return this->*kItems[line - 1];
}

CBoolField &TaxData_T1KSNew::itemNoTax(int line)
{
    return this->*kNoTax[line - 1];
}

bool TaxData_T1KSNew::feeTaxIsTyped() const
{
    // The test is on magnitude, so a negative rate counts as given; the negated form also makes a
    // NaN rate count as none.
    return !(std::fabs(fld_tax_rate.m_value) >= kNone);
}

int TaxData_T1KSNew::Calculate()
{
    fld_PcntProvTax.m_value = div(fld_provtax.m_value, fld_totaltax.m_value, 0.0) * 100.0;
    fld_PcntTaxInc.m_value = div(fld_totaltax.m_value, fld_taxincome.m_value, 0.0) * 100.0;

    // With a rate of 13 and lines of 100 and 50, the second marked "Tax N/A", the tax is 13. A
    // typed tax skips this block but still enters the total below.
    if (!feeTaxIsTyped()) {
        double tax = 0.0;
        for (int line = 1; line <= kInvoiceLines; ++line) {
            if (!itemNoTax(line).m_value)
                tax += fld_tax_rate.m_value * itemAmount(line).m_value / 100.0;
        }
        fld_fee_tax.m_value = tax;
    }

    double subtotal = 0.0;
    for (int line = 1; line <= kInvoiceLines; ++line)
        subtotal += itemAmount(line).m_value;
    fld_sub_total = subtotal;
    fld_fee_total = fld_sub_total.m_value + fld_fee_tax.m_value;
    return 0;
}
