// The recalculation driver of the return document: the fixed order in which the forms of a return
// are brought up to date after an edit.
//
// CalculateAll
//   0. The marks of the lines the last recalculation wrote are cleared (setByRecalc).
//   1. SyncBeforeCalculate: notes, T183, Schedule 15.
//   2. ValidateAndCorrect of every form and slip (not of notes).
//   3. The basic information of the main form into every trust form.
//   4. Every received slip: ValidateAndCorrect, then Calculate02.
//   5. Form T2000, for every return kind, before any return calculation.
//   6. A trust return: its unordered part, the basic information again, then rounds of passes 0
//      to 5, the credit step and the issued T3 slips from Schedule 9, until a round changes no
//      amount (at least two rounds, at most four). The other kinds: the main form's own
//      calculation with form T2000.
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

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

#include "ftc/TaxData_ForeignTaxCredit.h"
#include "notes/TaxData_TaxNote.h"
#include "provincial/StruT3FedDataCluster.h"
#include "sch1/TaxData_Sch1.h"
#include "sch11/TaxData_Sch11.h"
#include "sch11a/TaxData_Sch11A.h"
#include "sch12/TaxData_Sch12.h"
#include "sch15/TaxData_Sch15.h"
#include "sch3/TaxData_Sch3.h"
#include "sch7/TaxData_Sch7.h"
#include "sch8/TaxData_Sch8.h"
#include "sch9/TaxData_Sch9.h"
#include "sift/TaxData_CHRTS_SIFT.h"
#include "summary/TaxData_T1KSNew.h"
#include "t184/TaxData_T184.h"
#include "t183/TaxData_T183Trust.h"
#include "t2000/TaxData_T2000.h"
#include "t3ret/SlipTotals.h"
#include "t3ret/TaxData_T3Base.h"
#include "t3ret/TaxData_T3Ret.h"

namespace {

Q_LOGGING_CATEGORY(lcRecalc, "tavrel.recalc")

// The forms and slips of a list, as they are when the walk starts.
std::vector<CTaxData_Form *> snapshot(std::vector<CTaxData_Form *> const &objects)
{
    return objects;
}

// Rounds of the trust return's passes: a round that changes no amount ends them; the first rounds
// always run, and a return that changes in every round stops after the last.
constexpr int kFirstRounds = 2;
constexpr int kMostRounds = 4;

// Every value of the fields of the forms and slips of the lists, in list order, with the number of
// fields of each so that a form added in a round counts as a change.
void appendFieldValues(std::vector<CTaxData_Form *> const &objects, std::vector<double> &values)
{
    for (CTaxData_Form const *object : objects) {
        values.push_back(static_cast<double>(object->m_vecFields.size()));
        for (CField const *field : object->m_vecFields) {
            switch (field->getFieldType()) {
            case FIELD_TYPE_FLOAT:
                values.push_back(static_cast<CFloatField const *>(field)->m_value);
                break;
            case FIELD_TYPE_INT:
                values.push_back(static_cast<CIntField const *>(field)->m_value);
                break;
            case FIELD_TYPE_BOOL:
                values.push_back(static_cast<CBoolField const *>(field)->m_value);
                break;
            default:
                // Texts and dates: no step of the rounds makes one depend on another form's amounts.
                break;
            }
        }
    }
}

// Two lists of values are the same when every value is equal or both are not numbers.
bool sameValues(std::vector<double> const &before, std::vector<double> const &after)
{
    return before.size() == after.size()
           && std::equal(before.begin(), before.end(), after.begin(), [](double a, double b) {
                  return a == b || (std::isnan(a) && std::isnan(b));
              });
}

} // namespace

int IndividualTaxData::CalculateAll()
{
    TaxData_T3Base *main = GetMainForm();
    if (!main)
        return 0;
    const unsigned long addedBefore = m_objectsAdded;

    m_issuedSlipsFilledAt = 0;
    // The lines this recalculation writes are marked again as it writes them.
    for (std::vector<CTaxData_Form *> const *objects : {&m_forms, &m_slips, &m_issuedSlips}) {
        for (CTaxData_Form *object : *objects)
            object->clearRecalcMarks();
    }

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

    auto *t2000 = static_cast<TaxData_T2000 *>(GetFormByID(FORM_T2000));
    if (t2000)
        t2000->Calculate01();

    if (main->getFormID() == FORM_T3RET)
        calculateTrustReturnRounds(*static_cast<TaxData_T3Ret *>(main));
    else
        main->Calculate(t2000);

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

    // Later rounds let the amounts that depend on forms calculated after them settle: Schedule
    // 11's tax on Schedule 12's carryover, which depends on whether that tax leaves the trust
    // subject to minimum tax.
    //
    // A round changed nothing when the same forms and slips with the same fields hold the values
    // they held before it: the journal knows the values the round changed, so nothing is copied.
    // Without the shortcuts, every value is copied before and after the round and compared.
    bool const shortcuts = FieldChanges::shortcutsEnabled();
    std::vector<double> before;
    std::vector<double> after;
    FieldChanges::RoundJournal::Opened journal(m_roundJournal);
    m_recalcSettled = false;
    for (int round = 1; round <= kMostRounds; ++round) {
        m_recalcRounds = round;
        if (shortcuts) {
            listRoundObjects(m_roundObjects);
            m_roundJournal.beginRound();
        } else {
            before.clear();
            appendFieldValues(m_forms, before);
            appendFieldValues(m_slips, before);
            appendFieldValues(m_issuedSlips, before);
        }
        for (int pass = 0; pass <= 5; ++pass)
            CalculatePass(pass);
        CalculateAfterPasses();
        AutoFillIssuingT3Slips();
        bool unchanged = false;
        if (shortcuts) {
            listRoundObjects(m_roundObjectsAfter);
            unchanged = m_roundObjectsAfter == m_roundObjects && m_roundJournal.roundChangedNothing();
        } else {
            after.clear();
            appendFieldValues(m_forms, after);
            appendFieldValues(m_slips, after);
            appendFieldValues(m_issuedSlips, after);
            unchanged = sameValues(before, after);
        }
        if (round >= kFirstRounds && unchanged) {
            m_recalcSettled = true;
            return;
        }
    }
    qCWarning(lcRecalc).noquote() << QStringLiteral("The return still changed in round %1, the last of the "
                                                    "recalculation; its amounts are those that round left.")
                                         .arg(kMostRounds);
}

void IndividualTaxData::listRoundObjects(std::vector<std::pair<CTaxData_Form const *, size_t>> &objects)
{
    objects.clear();
    for (std::vector<CTaxData_Form *> const *list : {&m_forms, &m_slips, &m_issuedSlips}) {
        for (CTaxData_Form *object : *list) {
            object->takeInFields();
            objects.emplace_back(object, object->m_vecFields.size());
        }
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
    // Schedule 15: the Part B instances take the main schedule's Part A answers (a main schedule
    // is made for them when missing), and each schedule fills the answers that follow from others.
    std::vector<CTaxData_Form *> const partBs = GetFormsByID(FORM_SCH15_PARTB);
    auto *mainSch15 = static_cast<TaxData_Sch15 *>(partBs.empty() ? GetFormByID(FORM_SCH15) : GetOrCreateForm(FORM_SCH15));
    if (mainSch15) {
        mainSch15->Calculate01();
        for (CTaxData_Form *form : partBs) {
            auto *partB = static_cast<TaxData_Sch15 *>(form);
            partB->syncFromMainSch15(mainSch15);
            partB->Calculate01();
        }
    }
    return 0;
}

int IndividualTaxData::AutoFillIssuingT3Slips()
{
    auto const *sch9 = static_cast<TaxData_Sch9 const *>(GetFormByID(FORM_SCH9));
    if (!sch9)
        return -1;
    if (issuedSlipsFilledAlready(*sch9))
        return 0;
    CAutoFillIssuingT3SlipObj fill(*sch9);
    EnumIssuedSlips(fill);
    m_issuedSlipsFilledAt = FieldChanges::count();
    m_issuedSlipsFilledFrom = sch9;
    m_issuedSlipsFilledObjects = m_objectsAdded;
    return 0;
}

bool IndividualTaxData::issuedSlipsFilledAlready(CTaxData_Form const &sch9) const
{
    // The fill reads Schedule 9's amounts and each slip's share, and writes only the slip's boxes
    // (through setByRecalc, whose marks last the whole recalculation): with none of them changed,
    // it would write what the slips hold.
    if (!FieldChanges::shortcutsEnabled() || m_issuedSlipsFilledAt == 0 || m_issuedSlipsFilledFrom != &sch9
        || m_issuedSlipsFilledObjects != m_objectsAdded)
        return false;
    auto unchanged = [this](CTaxData_Form const &object) {
        return object.fieldsTakenIn() && object.lastFieldChange() <= m_issuedSlipsFilledAt;
    };
    if (!unchanged(sch9))
        return false;
    for (CTaxData_Form const *form : m_forms) {
        if ((form->getFormID() == FORM_SCH15 || form->getFormID() == FORM_SCH15_PARTB) && !unchanged(*form))
            return false;
    }
    return std::all_of(m_issuedSlips.begin(), m_issuedSlips.end(),
                       [&](CTaxData_Form const *slip) { return unchanged(*slip); });
}

int IndividualTaxData::CalculateSummary()
{
    // The summary is shown through the tree's fixed "Result" entry, not listed with the forms, so
    // making it is no addition the recalculation reports.
    const unsigned long addedBefore = m_objectsAdded;
    auto *summary = dynamic_cast<TaxData_T1KSNew *>(GetOrCreateForm(FORM_SUMMARY));
    if (!summary)
        return 0;
    if (m_objectsAdded != addedBefore) {
        // Made now, after the basic information reached the other forms: it gets it too, so the
        // return settles in this recalculation.
        m_objectsAdded = addedBefore;
        CT2FormSetBasicInfoObj basicInfo(*this);
        EnumTaxForms(basicInfo);
    }
    // A trust return's summary shows its results; the corporate lines (business limit, active
    // income, Part I and Part IV tax) stay as they are, and other return kinds copy nothing.
    if (TaxData_T3Ret const *t3 = GetT3Ret()) {
        summary->fld_fedtax.m_value = t3->fld_fed_tax.m_value;
        summary->fld_provtax.m_value = t3->fld_prov_tax.m_value;
        summary->fld_totaltax.m_value = t3->fld_tax_pay.m_value;
        summary->fld_netincome.m_value = t3->fld_net_inc.m_value;
        summary->fld_taxincome.m_value = t3->fld_taxinc.m_value;
    }
    return summary->Calculate();
}

void IndividualTaxData::FillFedDataCluster(StruT3FedDataCluster &cluster) const
{
    cluster = StruT3FedDataCluster();
    cluster.pT3Ret = GetT3Ret();
    cluster.pSch1 = recalcForm<TaxData_Sch1>(*this, FORM_SCH1);
    cluster.pSch3 = recalcForm<TaxData_Sch3>(*this, FORM_SCH3);
    cluster.pSch7 = recalcForm<TaxData_Sch7>(*this, FORM_SCH7);
    cluster.pSch8 = recalcForm<TaxData_Sch8>(*this, FORM_SCH8);
    cluster.pSch11 = recalcForm<TaxData_Sch11>(*this, FORM_SCH11);
    cluster.pSch11A = recalcForm<TaxData_Sch11A>(*this, FORM_SCH11A);
    cluster.pSch12 = recalcForm<TaxData_Sch12>(*this, FORM_SCH12);
    cluster.pT184 = recalcForm<TaxData_T184>(*this, FORM_T184);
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
