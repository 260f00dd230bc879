/*
 * Moves a statement's fields into the next year in place, and supplies two rules for typed values.
 * The roll functions run no calculation, so results they don't touch, such as a row's closing UCC,
 * keep last year's amounts. Each call adds a year to a date that is set, so a roll must run once
 * per new year.
 */
#include "statements/StatementYear.h"

#include "statements/CcaClassRows.h"
#include "statements/CcaPropertyArea.h"

#include "Fields.h"
#include "PostCodeInfo.h"
#include "Validators.h"

#include <algorithm>
#include <cmath>

void rollPeriodDateForward(CDateField &date)
{
    if (date.IsZero())
        return;
    // QDate moves 29 February to 28 February in a year without it.
    date.m_value = date.m_value.addYears(1);
}

void rollClassRowsForward(CcaClassRows &area)
{
    for (CcaClassRow &r : area.rows) {
        r.fld_a_UCC1.m_value = r.fld_a_End.m_value;
        for (CFloatField *movement : {&r.fld_a_Add, &r.fld_a_AddDiep, &r.fld_a_Disp, &r.fld_a_DispDiep,
                                      &r.fld_a_ImmExpDiep, &r.fld_a_AdditionAIIP, &r.fld_a_AdjAIIP})
            movement->m_value = 0;
        // Without the tick the claim is left as it stands.
        if (r.fld_ws_claim_overwrite.m_value != 0) {
            r.fld_ws_claim_overwrite.m_value = 0;
            r.fld_a_Claim.m_value = 0;
        }
    }
}

void rollPropertyAreaForward(CcaPropertyArea &area)
{
    for (CcaPropertyRow &r : area.rows) {
        r.classNumber.m_value = 0;
        r.details.m_value.Empty();
        r.amount.m_value = 0;
        r.personalPart.m_value = 0;
        r.businessPart.m_value = 0;
    }
    area.total.m_value = 0;
    if (area.printCopy)
        area.printCopy->m_value = 0;
}

double typedShareWithinNet(double typed, double net)
{
    if (std::fabs(net) < kAmountZeroTolerance)
        net = 0;
    // The bounds swap for a loss because clamp needs the lower one first: with net -300, a typed
    // -500 gives -300 and a typed 50 gives 0.
    return net >= 0 ? std::clamp(typed, 0.0, net) : std::clamp(typed, net, 0.0);
}

int provinceFromPostalCode(CString const &postalCode, int current)
{
    // The area is read from the letters and digits of the code, so "k1a 0b1" is K1A.
    const std::string raw = GetRawPostcode(postalCode).toStdStringLatin1();
    CPostCodeInfo *info = CPostCodeInfo::GetInstance();
    // The current province is tried first, so it wins where a code is listed under several.
    if (isCanProv(current) && info->IsListedUnderProv(raw.c_str(), current))
        return current;
    const int fromCode = info->ProvFromPostCode(raw.c_str());
    return isCanProv(fromCode) ? fromCode : current;
}
