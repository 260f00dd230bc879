#pragma once

#include "CString.h"
#include "CodeTables.h"

// Records the program hands to the provincial tax managers of the plug-ins.

class TaxData_T3Ret;
class TaxData_Sch1;
class TaxData_Sch3;
class TaxData_Sch5;
class TaxData_Sch7;
class TaxData_Sch8;
class TaxData_Sch11;
class TaxData_Sch11A;
class TaxData_Sch12;
class TaxData_T184;
class TaxData_CHRTS_SIFT;
class TaxData_ForeignTaxCredit;

// The federal forms and the one amount the provincial managers work from in the recalculation's
// federal-tax, provincial-before-foreign-credit and provincial-tax passes. The document fills it
// just before each of those passes: a pointer is null when the return has no such form (the
// Schedule 5 pointer always is), and the amounts start at 0.
struct StruT3FedDataCluster {
    TaxData_T3Ret *pT3Ret = nullptr;
    TaxData_Sch1 *pSch1 = nullptr;
    TaxData_Sch3 *pSch3 = nullptr;
    TaxData_Sch5 *pSch5 = nullptr;
    TaxData_Sch7 *pSch7 = nullptr;
    TaxData_Sch8 *pSch8 = nullptr;
    TaxData_Sch11 *pSch11 = nullptr;
    TaxData_Sch11A *pSch11A = nullptr;
    TaxData_Sch12 *pSch12 = nullptr;
    TaxData_T184 *pT184 = nullptr;
    TaxData_CHRTS_SIFT *pSIFT = nullptr;
    // The return's first foreign tax credit form.
    TaxData_ForeignTaxCredit *pFTC = nullptr;
    // The provincial tax before the foreign tax credit; the province's manager writes it in the
    // provincial pass before the foreign tax credit.
    double dProvTaxB4FFT = 0.0;
    // The provincial foreign tax credit of all the foreign tax credit forms together (one per
    // country); set in the provincial-tax pass before the managers calculate the provincial tax,
    // which they reduce by it.
    double dProvForeignTaxCredit = 0.0;
};

// One message of a manager's detailed validation.
struct StructMsgDetail {
    // The form the message is about; FORM_NA when it is about the return as a whole.
    ENUMTYPE_FORM formId = FORM_NA;
    // The field the message is about, empty when none.
    CString fieldName;
    CString message;
};
