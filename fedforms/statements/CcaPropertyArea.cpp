/*
 * Builds one detail area from its spec and computes it. The constructor sizes the rows, then names
 * and enrols their fields in the owner's list, row by row, followed by the total and the optional
 * print copy. The calculation fills the same fields that calculatedLines() reports.
 */
#include "statements/CcaPropertyArea.h"

#include <string>

using statement_block::columnName;
using statement_block::enrol;

namespace {

CFloatField amountOfKind(StatementAmountKind kind, int lineCode)
{
    return CFloatField(true, 0.0, lineCode, kind.mayBeNegative, FIELD_ATTR_NONE, 0, kind.firstVersion);
}

} // namespace

CcaPropertyArea::CcaPropertyArea(CTaxData_Form *owner, CcaPropertyAreaSpec const &spec)
    : rows(static_cast<std::size_t>(spec.rows))
    , total(amountOfKind(spec.total, spec.lineCode))
{
    // The vector already has its final size: enrol keeps the address of each field, so resizing
    // the rows later would leave dangling pointers in the owner's list.
    for (int n = 1; n <= spec.rows; ++n) {
        CcaPropertyRow &r = row(n);
        enrol(owner, r.classNumber, columnName(spec.prefix, 1, n));
        enrol(owner, r.details, columnName(spec.prefix, 2, n));
        enrol(owner, r.amount, columnName(spec.prefix, 3, n));
        enrol(owner, r.personalPart, columnName(spec.prefix, 4, n));
        enrol(owner, r.businessPart, columnName(spec.prefix, 5, n));
    }
    enrol(owner, total, spec.totalName);
    if (spec.printCopyName) {
        printCopy.emplace(amountOfKind(spec.printCopy, 0));
        enrol(owner, *printCopy, spec.printCopyName);
    }
}

std::vector<CField *> CcaPropertyArea::calculatedLines()
{
    std::vector<CField *> lines;
    for (CcaPropertyRow &r : rows)
        lines.push_back(&r.businessPart);
    lines.push_back(&total);
    if (printCopy)
        lines.push_back(&*printCopy);
    return lines;
}

void calculatePropertyArea(CcaPropertyArea &area)
{
    double sum = 0;
    for (CcaPropertyRow &r : area.rows) {
        r.businessPart = r.amount.m_value - r.personalPart.m_value;
        // The sum takes the value the field holds after the assignment. Amounts of 1000 with 1200
        // personal give -200, which lowers the total.
        sum += r.businessPart.m_value;
    }
    area.total = sum;
    if (area.printCopy)
        area.printCopy->m_value = area.total.m_value;
}
