/*
 * Turns a form or slip id into a new object of the matching class, with one switch for federal
 * forms and one for slips. The return document calls these functions when it adds an object and
 * again when it copies itself, so a class missing from its switch can be neither added nor copied.
 * Nothing is stored here: a call makes a fresh object, and putting it on a list is left to the
 * caller.
 */
#include "core/FormFactories.h"

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "notes/TaxData_TaxNote.h"
#include "sch1/TaxData_Sch1.h"
#include "sch10/TaxData_Sch10.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch15/TaxData_Sch15.h"
#include "sch1a/TaxData_Sch1A.h"
#include "sch2/TaxData_Sch2.h"
#include "sch3/TaxData_Sch3.h"
#include "sch4/TaxData_Sch4.h"
#include "sch7/TaxData_Sch7.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "summary/TaxData_T1KSNew.h"
#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"
#include "slips/issued/TaxData_Slip_T3_Issuing.h"
#include "slips/received/TaxData_Slip_T3.h"
#include "slips/received/TaxData_Slip_T4A.h"
#include "slips/received/TaxData_Slip_T4AP.h"
#include "slips/received/TaxData_Slip_T4NR.h"
#include "slips/received/TaxData_Slip_T4RIF.h"
#include "slips/received/TaxData_Slip_T5.h"
#include "slips/received/TaxData_Slip_T5013.h"
#include "slips/received/TaxData_Slip_TextPlain.h"
#include "t1055/TaxData_T1055.h"
#include "t183/TaxData_T183Trust.h"
#include "t1098/TaxData_T1098.h"
#include "t184/TaxData_T184.h"
#include "t3a/TaxData_T3A.h"
#include "t2000/TaxData_T2000.h"
#include "t2038/TaxData_T2038New.h"
#include "t2043/TaxData_T2043.h"
#include "t2042/TaxData_T2042New.h"
#include "t2121/TaxData_T2121New.h"
#include "t2125/TaxData_T2125_New.h"
#include "t3ath/TaxData_T3ATH_Ind.h"
#include "t3m/TaxData_T3M.h"
#include "t3rca/TaxData_T3RCA.h"
#include "t3ret/TaxData_T3Ret.h"
#include "t3s/TaxData_T3S.h"
#include "t776/TaxData_T776New.h"

// One entry per form class; a form issue adds its class here and nowhere else.
CTaxData_Form *NewFederalFormData(ENUMTYPE_FORM formId)
{
    // The document's createForm comes here only for ids without a province.
    switch (formId) {
    case FORM_T3RET:
        return new TaxData_T3Ret;
    case FORM_T3ATH:
        return new TaxData_T3ATH_Ind;
    case FORM_T3RCA:
        return new TaxData_T3RCA;
    case FORM_T3M:
        return new TaxData_T3M;
    case FORM_T3S:
        return new TaxData_T3S;
    case FORM_T183TRUST:
        return new TaxData_T183Trust;
    case FORM_SCH1:
        return new TaxData_Sch1;
    case FORM_SCH2:
        return new TaxData_Sch2;
    case FORM_SCH3:
        return new TaxData_Sch3;
    case FORM_SCH4:
        return new TaxData_Sch4;
    case FORM_SCH1A:
        return new TaxData_Sch1A;
    case FORM_T1055:
        return new TaxData_T1055;
    case FORM_T3A:
        return new TaxData_T3A;
    case FORM_SCH7:
        return new TaxData_Sch7;
    case FORM_SCH8:
        return new TaxData_Sch8;
    case FORM_SUMMARY:
        // This constructor takes its id as an argument, as the T2125 one does further down. The
        // case and the argument must name the same id, or lookups by id would miss the form.
        return new TaxData_T1KSNew(FORM_SUMMARY);
    case FORM_SCH9:
        return new TaxData_Sch9;
    case FORM_SCH10:
        return new TaxData_Sch10;
    case FORM_SCH11A:
        return new TaxData_Sch11A;
    case FORM_SCH11:
        return new TaxData_Sch11;
    case FORM_SCH12:
        return new TaxData_Sch12;
    case FORM_SCH15:
    case FORM_SCH15_PARTB:
        // Two ids share this class, so the id is passed on to tell the new object which one it was
        // made for. copyFrom later asks the object for its id to make the same kind again.
        return new TaxData_Sch15(formId);
    case FORM_SIFT:
        return new TaxData_CHRTS_SIFT;
    case FORM_FFT:
        return new TaxData_ForeignTaxCredit;
    case FORM_T2000:
        return new TaxData_T2000;
    case FORM_T2042:
        return new TaxData_T2042New;
    case FORM_T2121:
        return new TaxData_T2121New;
    case FORM_T2125:
        return new TaxData_T2125_New(FORM_T2125);
    case FORM_T776:
        return new TaxData_T776New;
    case FORM_T2038:
        return new TaxData_T2038New;
    case FORM_T1098:
        return new TaxData_T1098;
    case FORM_T2043:
        return new TaxData_T2043;
    case FORM_T184:
        return new TaxData_T184;
    // Null is an ordinary answer: AddForm then adds nothing, copyFrom leaves the form out and
    // CanMakeForm reports false.
    default:
        return nullptr;
    }
}

// One entry per slip class.
CTaxData_Form *NewSlipData(ENUMTYPE_SLIP slipType, int origin)
{
    // The origin is passed on for the types up to T4RIF; the T5013 and the two issued types are
    // built without it.
    switch (slipType) {
    case SLIP_PLAINTEXT:
        return new TaxData_Slip_TextPlain(origin);
    case SLIP_T4NR:
        return new TaxData_Slip_T4NR(origin);
    case SLIP_T4A:
        return new TaxData_Slip_T4A(origin);
    case SLIP_T5:
        return new TaxData_Slip_T5(origin);
    case SLIP_T3:
        return new TaxData_Slip_T3(origin);
    case SLIP_T4AP:
        return new CSlipData_T4AP(origin);
    case SLIP_T4RIF:
        return new TaxData_Slip_T4RIF(origin);
    case SLIP_T5013:
        // Always a slip the trust received.
        return new TaxData_Slip_T5013;
    // Slips the trust issues, whatever the origin asked for.
    case SLIP_ISSUING_T3:
        return new TaxData_Slip_T3_Issuing;
    case SLIP_ISSUING_FILINGINFO:
        return new TaxData_Slip_Issuing_FilingInfo;
    // AddSlip tests for this null before it touches a list.
    default:
        return nullptr;
    }
}

bool ReceivedSlipHasPage(ENUMTYPE_SLIP slipType)
{
    // Only two types are named, so an issued or unknown type also gives true. The answer has a
    // meaning only for a received type.
    return slipType != SLIP_PLAINTEXT && slipType != SLIP_T4NR;
}

TaxData_TaxNote *NewTaxNoteData()
{
    // Plain new throws when memory runs out, so the result is never null and callers write through
    // it unchecked.
    return new TaxData_TaxNote;
}
