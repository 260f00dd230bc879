#pragma once

// The return the seeds are written from and the form-body harness reads into: a trust return of
// the kind asked for, with every federal form this build makes, a note and a slip of each kind, so
// that the reading of every form body is fuzzed and seeded.

#include "core/IndividualTaxData.h"
#include "core/NewReturnData.h"

#include "CodeTables.h"

namespace FuzzReturns {

inline bool makeReturn(IndividualTaxData &document, int kind)
{
    NewReturnData answers;
    answers.returnKind = static_cast<ENUMTYPE_FORM>(kind);
    answers.trustName = CString(QString::fromUtf8("Fiducie Érable & <Fils>"));
    answers.province = PROV_NU;
    answers.trustNumber = CString("T12345678");
    answers.taxYearStart = QDate(2025, 1, 1);
    answers.taxYearEnd = QDate(2025, 12, 31);
    if (document.InitNewReturn(answers) != 0)
        return false;
    // Main forms other than the return's own are refused; forms this build lacks give null.
    for (int id = FORM_T3RET; id < GLOBAL_FORMS_COUNT; ++id)
        if (getFormProv(static_cast<ENUMTYPE_FORM>(id)) == 0)
            document.AddForm(static_cast<ENUMTYPE_FORM>(id));
    document.AddTaxNote(2);
    // Received slips this build lacks give null.
    for (int slip = SLIP_PLAINTEXT; slip <= SLIP_T5013; ++slip)
        document.AddSlip(static_cast<ENUMTYPE_SLIP>(slip), IndividualTaxData::kReceivedSlip);
    for (ENUMTYPE_SLIP slip : {SLIP_ISSUING_T3, SLIP_ISSUING_NR4, SLIP_ISSUING_FILINGINFO})
        document.AddSlip(slip, IndividualTaxData::kIssuedSlip);
    return true;
}

} // namespace FuzzReturns
