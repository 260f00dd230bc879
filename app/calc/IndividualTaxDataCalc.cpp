// The recalculation driver of the return document: the fixed order in which the forms of a return
// are brought up to date after an edit.
//
// CalculateAll
//   1. SyncBeforeCalculate: notes, T183, Schedule 15.
//   2. ValidateAndCorrect of every form and slip (not of notes).
//   3. The basic information of the main form into every trust form.
//   4. Every received slip: ValidateAndCorrect, then Calculate02.
//   5. Form T2000, for every return kind, before any return calculation.
//   6. A trust return: its unordered part, the basic information again, then two identical rounds
//      of passes 0 to 5, the credit step and the issued T3 slips from Schedule 9. The other
//      kinds: the main form's own calculation with form T2000.
//   7. The main form's copy into form T183.
//   8. The summary form.
//
// The passes of a round and the credit step after them (app/calc/RecalcPasses.cpp):
//   0. Nothing.
//   1. Slips, capital schedules and statements.
//   2. Income.
//   3. Federal tax; the provincial managers' CalculateBefore_FedTax.
//   4. Provincial, before the foreign tax credit; the managers' Calculate_ProvB4FFT.
//   5. Provincial tax; the managers' Calculate_ProvTax.
//   Then the credit step (CalculateAfterPasses), ending with the return's step 5.
//
// A copy from one form to another is a plain store of the value unless a step says it goes
// through the amount assignment (which rounds to cents). A source form the return lacks gives 0.
// Each step finds its forms by id through the document's index, so the cost of a recalculation
// grows with the number of forms and slips, not with its square.
#include "core/IndividualTaxData.h"

#include "calc/RecalcSteps.h"
#include "core/TaxObjVisitors.h"

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "notes/TaxData_TaxNote.h"
#include "provincial/StruT3FedDataCluster.h"
#include "sch1/TaxData_Sch1.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch8/TaxData_Sch8.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "t183/TaxData_T183Trust.h"
#include "t3ret/SlipTotals.h"
#include "t3ret/TaxData_T3Base.h"
#include "t3ret/TaxData_T3Ret.h"

namespace {

// The forms and slips of a list, as they are when the walk starts.
std::vector<CTaxData_Form *> snapshot(std::vector<CTaxData_Form *> const &objects)
{
    return objects;
}

} // namespace

int IndividualTaxData::CalculateAll()
{
    TaxData_T3Base *main = GetMainForm();
    if (!main)
        return 0;
    const unsigned long addedBefore = m_objectsAdded;

    SyncBeforeCalculate();

    for (CTaxData_Form *form : snapshot(m_forms))
        form->ValidateAndCorrect();
    for (CTaxData_Form *slip : snapshot(m_slips))
        slip->ValidateAndCorrect();
    for (CTaxData_Form *slip : snapshot(m_issuedSlips))
        slip->ValidateAndCorrect();

    takeTrustProvince();
    CT2FormSetBasicInfoObj basicInfo(*this);
    EnumTaxForms(basicInfo);

    for (CTaxData_Form *slip : snapshot(m_slips)) {
        slip->ValidateAndCorrect();
        slip->Calculate02();
    }

    if (main->getFormID() == FORM_T3RET) {
        calculateTrustReturnRounds(*static_cast<TaxData_T3Ret *>(main));
    } else {
        // Form T2000 joins this calculation once its class is part of the program.
        main->Calculate(nullptr);
    }

    if (TaxData_T183Trust *t183 = GetT183())
        main->updateT183Trust(t183);

    CalculateSummary();

    return static_cast<int>(m_objectsAdded - addedBefore);
}

void IndividualTaxData::calculateTrustReturnRounds(TaxData_T3Ret &t3)
{
    t3.Calculate_NoOrderPart();
    CT2FormSetBasicInfoObj basicInfo(*this);
    EnumTaxForms(basicInfo);

    // The second round lets the amounts that depend on forms calculated later settle.
    for (int round = 0; round < 2; ++round) {
        for (int pass = 0; pass <= 5; ++pass)
            CalculatePass(pass);
        CalculateAfterPasses();
        AutoFillIssuingT3Slips();
    }
}

int IndividualTaxData::SyncBeforeCalculate()
{
    for (NoteEntry const &entry : std::vector<NoteEntry>(m_notes))
        entry.note->Calculate02();
    // Form T183 takes the preparer's e-filer number and representative id where it has none,
    // then fills its print lines from them.
    if (TaxData_T183Trust *t183 = GetT183()) {
        if (!m_preparerEfilerNumber.IsEmpty() && t183->fld_efilenum.m_value.IsEmpty())
            t183->fld_efilenum.m_value = m_preparerEfilerNumber;
        if (!m_preparerRepId.IsEmpty() && t183->fld_RepID.m_value.IsEmpty())
            t183->fld_RepID.m_value = m_preparerRepId;
        t183->Calculate();
    }
    return 0;
}

int IndividualTaxData::AutoFillIssuingT3Slips()
{
    if (!GetFormByID(FORM_SCH9))
        return -1;
    // The issued T3 slips take their shares of Schedule 9 here (CAutoFillIssuingT3SlipObj), once
    // the issued T3 slip has its class.
    return 0;
}

int IndividualTaxData::CalculateSummary()
{
    // Nothing to do while the summary form has no class in this build.
    GetOrCreateForm(FORM_SUMMARY);
    return 0;
}

void IndividualTaxData::FillFedDataCluster(StruT3FedDataCluster &cluster) const
{
    cluster = StruT3FedDataCluster();
    cluster.pT3Ret = GetT3Ret();
    cluster.pSch1 = recalcForm<TaxData_Sch1>(*this, FORM_SCH1);
    cluster.pSch8 = recalcForm<TaxData_Sch8>(*this, FORM_SCH8);
    cluster.pSch11 = recalcForm<TaxData_Sch11>(*this, FORM_SCH11);
    cluster.pSch11A = recalcForm<TaxData_Sch11A>(*this, FORM_SCH11A);
    cluster.pSIFT = recalcForm<TaxData_CHRTS_SIFT>(*this, FORM_SIFT);
    cluster.pFTC = recalcForm<TaxData_ForeignTaxCredit>(*this, FORM_FFT);
    cluster.dProvTaxB4FFT = 0.0;
    cluster.dProvForeignTaxCredit = 0.0;
}

CTaxData_Form *IndividualTaxData::GetIssuingFilingInfo()
{
    if (m_issuedSlips.empty())
        return nullptr;
    for (CTaxData_Form *slip : m_issuedSlips) {
        if (slip->getSlipID() == SLIP_ISSUING_FILINGINFO)
            return slip;
    }
    return AddSlip(SLIP_ISSUING_FILINGINFO, kIssuedSlip);
}

int IndividualTaxData::SumSlipData()
{
    const unsigned long addedBefore = m_objectsAdded;
    GetIssuingFilingInfo();
    for (CTaxData_Form *slip : snapshot(m_issuedSlips))
        slip->Calculate02();

    *m_slipTotals = STRU_SLIPDATA_CALCULATION();
    for (CTaxData_Form const *slip : m_slips)
        addReceivedSlipToTotals(*slip, *m_slipTotals);
    return static_cast<int>(m_objectsAdded - addedBefore);
}
