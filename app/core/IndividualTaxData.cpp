/*
 * Keeps one return in memory as lists of forms, received slips, issued slips and notes, which the
 * document owns through raw pointers and frees itself. Forms come from the province managers or
 * the federal factory and must go back the same way, so creation and release run through
 * createForm and freeForm. Lookups by id use an index built on demand from the form list; whatever
 * changes that list has to invalidate it. Copying rebuilds each object through the factories, and
 * assignment swaps with a finished copy. The walks hand the objects to a visitor until it says
 * stop.
 */
#include "core/IndividualTaxData.h"

#include "core/FormFactories.h"
#include "core/TaxObjVisitors.h"
#include "plugins/T2AllProvTaxMgr.h"
#include "returnfile/ReturnFileFormat.h"

#include "notes/TaxData_TaxNote.h"
#include "t183/TaxData_T183Trust.h"
#include "t3ret/SlipTotals.h"
#include "t3ret/TaxData_T3Base.h"
#include "t3ret/TaxData_T3Ret.h"

#include <algorithm>
#include <utility>

namespace {

// Relies on the order of the enum: an id placed between these two would count as a main form here
// and be searched by GetMainForm.
bool isMainFormId(int formId)
{
    return formId >= FORM_T3RET && formId <= FORM_T3S;
}

bool isProvincialFormId(ENUMTYPE_FORM formId)
{
    return getFormProv(formId) != 0;
}

// GetFormsByID returns a reference, so its empty answer needs a vector that outlives the call.
std::vector<CTaxData_Form *> const &noForms()
{
    static const std::vector<CTaxData_Form *> empty;
    return empty;
}

void deleteAll(std::vector<CTaxData_Form *> &objects)
{
    for (CTaxData_Form *object : objects)
        delete object;
    objects.clear();
}

// Objects of two lists differ when the lists differ in length, in an id or in a value.
bool listsDiffer(std::vector<CTaxData_Form *> const &mine, std::vector<CTaxData_Form *> const &theirs)
{
    if (mine.size() != theirs.size())
        return true;
    // Position counts: the same objects in another order make the lists differ.
    for (size_t i = 0; i < mine.size(); ++i) {
        if (mine[i]->m_formID != theirs[i]->m_formID || *mine[i] != *theirs[i])
            return true;
    }
    return false;
}

} // namespace

IndividualTaxData::IndividualTaxData(CProvPluginLoader *pluginLoader)
    : m_pluginLoader(pluginLoader)
    , m_provTaxMgr(new T2AllProvTaxMgr(pluginLoader))
    , m_slipTotals(new STRU_SLIPDATA_CALCULATION)
{
    // The managers are bound before a form can be created, since createForm relies on them for
    // provincial ids.
    m_provTaxMgr->BindManagers();
}

// Delegating gives the copy its own managers and totals before copyFrom runs. It also means that
// an exception in copyFrom runs the destructor, which frees what was copied so far.
IndividualTaxData::IndividualTaxData(IndividualTaxData const &other)
    : IndividualTaxData(other.m_pluginLoader)
{
    copyFrom(other);
}

IndividualTaxData &IndividualTaxData::operator=(IndividualTaxData const &other)
{
    if (this != &other) {
        // Build the copy aside, so that this document stays whole until it is complete.
        IndividualTaxData copy(other);
        // After the swap the local copy holds the old content, and its destructor frees it
        // together with the managers that made it.
        swapContents(copy);
    }
    return *this;
}

IndividualTaxData::~IndividualTaxData()
{
    // Provincial forms are released through their managers, so the forms must go before
    // FreeManagers.
    RemoveAll();
    m_provTaxMgr->FreeManagers();
}

// Expects an empty document, because it appends to the lists. Objects are added directly and not
// through AddForm or AddSlip, so the order of the source is kept and the rules on duplicates, full
// lists and Schedule 1 are not applied again.
void IndividualTaxData::copyFrom(IndividualTaxData const &other)
{
    for (CTaxData_Form *source : other.m_forms) {
        if (CTaxData_Form *form = createForm(source->getFormID(), true)) {
            *form = *source;
            appendForm(form);
        }
    }
    for (CTaxData_Form *source : other.m_slips) {
        if (CTaxData_Form *slip = NewSlipData(source->getSlipID(), kReceivedSlip)) {
            *slip = *source;
            m_slips.push_back(slip);
        }
    }
    for (CTaxData_Form *source : other.m_issuedSlips) {
        if (CTaxData_Form *slip = NewSlipData(source->getSlipID(), kIssuedSlip)) {
            *slip = *source;
            m_issuedSlips.push_back(slip);
        }
    }
    for (NoteEntry const &entry : other.m_notes) {
        TaxData_TaxNote *note = NewTaxNoteData();
        *note = *entry.note;
        m_notes.push_back({entry.id, note});
    }
    // The id set must match the ids in m_notes exactly; RemoveTaxNote depends on it.
    m_noteIds = other.m_noteIds;
    m_reservedArea = other.m_reservedArea;
    m_trustProvince = other.m_trustProvince;
    m_preparerEfilerNumber = other.m_preparerEfilerNumber;
    m_preparerRepId = other.m_preparerRepId;
    *m_slipTotals = *other.m_slipTotals;
    m_recalcRounds = other.m_recalcRounds;
    m_recalcSettled = other.m_recalcSettled;
}

void IndividualTaxData::swapContents(IndividualTaxData &other)
{
    std::swap(m_forms, other.m_forms);
    std::swap(m_slips, other.m_slips);
    std::swap(m_issuedSlips, other.m_issuedSlips);
    std::swap(m_notes, other.m_notes);
    std::swap(m_noteIds, other.m_noteIds);
    std::swap(m_reservedArea, other.m_reservedArea);
    std::swap(m_pluginLoader, other.m_pluginLoader);
    // The managers go with the provincial forms they made.
    std::swap(m_provTaxMgr, other.m_provTaxMgr);
    std::swap(m_trustProvince, other.m_trustProvince);
    std::swap(m_preparerEfilerNumber, other.m_preparerEfilerNumber);
    std::swap(m_preparerRepId, other.m_preparerRepId);
    std::swap(m_slipTotals, other.m_slipTotals);
    std::swap(m_recalcRounds, other.m_recalcRounds);
    std::swap(m_recalcSettled, other.m_recalcSettled);
    // Each index still points at the forms that have just moved to the other document.
    invalidateIndex();
    other.invalidateIndex();
}

// Only the four lists are compared. The trust province, preparer numbers, slip totals and
// recalculation state can differ without the documents counting as different.
bool IndividualTaxData::operator!=(IndividualTaxData const &other) const
{
    if (listsDiffer(m_forms, other.m_forms) || listsDiffer(m_slips, other.m_slips)
        || listsDiffer(m_issuedSlips, other.m_issuedSlips))
        return true;
    if (m_notes.size() != other.m_notes.size())
        return true;
    for (size_t i = 0; i < m_notes.size(); ++i) {
        if (m_notes[i].id != other.m_notes[i].id || *m_notes[i].note != *other.m_notes[i].note)
            return true;
    }
    return false;
}

// --- Creating and freeing --------------------------------------------------------------------------

CTaxData_Form *IndividualTaxData::createForm(ENUMTYPE_FORM formId, bool keep)
{
    // The keep flag matters to the province manager alone: forms that join the document pass true,
    // loose forms false. freeForm is told the counterpart through its forget flag.
    if (isProvincialFormId(formId))
        return m_provTaxMgr->NewFormData(formId, keep);
    return NewFederalFormData(formId);
}

void IndividualTaxData::freeForm(CTaxData_Form *form, bool forget)
{
    if (!form)
        return;
    const ENUMTYPE_FORM formId = form->getFormID();
    // The manager has the first say on a provincial form; when it answers false, the form is
    // deleted here like a federal one.
    if (isProvincialFormId(formId) && m_provTaxMgr->FreeFormData(formId, form, forget))
        return;
    delete form;
}

void IndividualTaxData::appendForm(CTaxData_Form *form)
{
    m_forms.push_back(form);
    ++m_objectsAdded;
    invalidateIndex();
}

// Gives null for an id out of range, a second main form, a full list or an id without a class. For
// a form that may exist only once it returns the one already there, which can hold data, so a
// result is not proof of a new form.
CTaxData_Form *IndividualTaxData::AddForm(ENUMTYPE_FORM formId)
{
    if (formId <= FORM_NA || formId >= GLOBAL_FORMS_COUNT)
        return nullptr;
    // A return holds one main form and at most one form of any id that is not a multi-form (one
    // form per provincial id among them).
    if (!IsMultiForm(formId)) {
        if (CTaxData_Form *existing = GetFormByID(formId))
            return existing;
        if (isMainFormId(formId) && GetMainForm())
            return nullptr;
    }
    if (!ListFullMessage(ReturnFile::List::Forms).isEmpty())
        return nullptr;
    // Schedule 1A's gains reach the return only through Schedule 1: adding the one brings the other.
    if (formId == FORM_SCH1A && GetReturnKind() == FORM_T3RET)
        GetOrCreateForm(FORM_SCH1);
    // Schedule 1, if it was needed, is already on the list by now and so stands before Schedule
    // 1A.
    CTaxData_Form *form = createForm(formId, true);
    if (form)
        appendForm(form);
    return form;
}

// Answers by making a loose form and freeing it again, so the answer follows the factories and the
// form list stays as it was.
bool IndividualTaxData::CanMakeForm(ENUMTYPE_FORM formId)
{
    CTaxData_Form *made = MakeLooseForm(formId);
    FreeLooseForm(made);
    return made != nullptr;
}

// The form is not on m_forms, so lookups and walks do not see it. The caller has to return it
// through FreeLooseForm.
CTaxData_Form *IndividualTaxData::MakeLooseForm(ENUMTYPE_FORM formId)
{
    if (formId <= FORM_NA || formId >= GLOBAL_FORMS_COUNT)
        return nullptr;
    return createForm(formId, false);
}

void IndividualTaxData::FreeLooseForm(CTaxData_Form *form)
{
    freeForm(form, false);
}

// For an id that may occur several times this gives the first one. Null is possible for the
// reasons AddForm has.
CTaxData_Form *IndividualTaxData::GetOrCreateForm(ENUMTYPE_FORM formId)
{
    if (CTaxData_Form *form = GetFormByID(formId))
        return form;
    return AddForm(formId);
}

// The pointer must refer to a live form even if it is not on the list, because its id is read. A
// provincial form is handed to freeForm on that path too, so its pointer must not be used
// afterwards although the result is -1.
int IndividualTaxData::RemoveForm(CTaxData_Form *form)
{
    if (!form)
        return -1;
    auto found = std::find(m_forms.begin(), m_forms.end(), form);
    if (found == m_forms.end()) {
        // Not ours to keep: a provincial manager may still know it; anything else is left alone.
        if (isProvincialFormId(form->getFormID()))
            freeForm(form, false);
        return -1;
    }
    // The form leaves the list and the index before it is freed, so that no lookup can return a
    // dead pointer.
    m_forms.erase(found);
    invalidateIndex();
    freeForm(form, true);
    return 0;
}

void IndividualTaxData::RemoveAll()
{
    std::vector<CTaxData_Form *> forms;
    // Emptying the member first means that a lookup made while the forms are being freed finds
    // none.
    forms.swap(m_forms);
    invalidateIndex();
    for (CTaxData_Form *form : forms)
        freeForm(form, true);
    deleteAll(m_slips);
    deleteAll(m_issuedSlips);
    clearNotes();
}

// An empty string means there is room; the three Add methods take anything else as a refusal.
QString IndividualTaxData::ListFullMessage(ReturnFile::List list) const
{
    switch (list) {
    case ReturnFile::List::Forms:
        return ReturnFile::fullListMessage(list, static_cast<qint64>(m_forms.size()));
    case ReturnFile::List::ReceivedSlips:
        return ReturnFile::fullListMessage(list, static_cast<qint64>(m_slips.size()));
    case ReturnFile::List::IssuedSlips:
        return ReturnFile::fullListMessage(list, static_cast<qint64>(m_issuedSlips.size()));
    case ReturnFile::List::Notes:
        return ReturnFile::fullListMessage(list, static_cast<qint64>(m_notes.size()));
    }
    return QString();
}

CTaxData_Form *IndividualTaxData::AddSlip(ENUMTYPE_SLIP slipType, int origin)
{
    if (!ListFullMessage(origin == kReceivedSlip ? ReturnFile::List::ReceivedSlips : ReturnFile::List::IssuedSlips)
             .isEmpty())
        return nullptr;
    CTaxData_Form *slip = NewSlipData(slipType, origin);
    if (!slip)
        return nullptr;
    // The origin argument alone picks the list, whatever the slip type, so the two must agree. The
    // form index covers no slips and needs no invalidating.
    if (origin == kReceivedSlip)
        m_slips.push_back(slip);
    else
        m_issuedSlips.push_back(slip);
    ++m_objectsAdded;
    return slip;
}

int IndividualTaxData::RemoveSlip(CTaxData_Form *slip)
{
    // The caller need not know which list holds the slip. A pointer found in neither, null
    // included, gives -1 and nothing is deleted.
    for (std::vector<CTaxData_Form *> *list : {&m_slips, &m_issuedSlips}) {
        auto found = std::find(list->begin(), list->end(), slip);
        if (found != list->end()) {
            list->erase(found);
            delete slip;
            return 0;
        }
    }
    return -1;
}

void IndividualTaxData::takeTrustProvince()
{
    // Without a T3 return form the earlier province stays.
    if (TaxData_T3Ret *t3 = GetT3Ret())
        m_trustProvince = t3->fld_trust_iprov.m_value;
}

int IndividualTaxData::nextNoteId() const
{
    // The set is sorted, so its last element is the highest id: 1, 2 and 7 give 8. Once 7 is
    // removed the next id is 3, so numbers can return.
    return m_noteIds.empty() ? 1 : *m_noteIds.rbegin() + 1;
}

void IndividualTaxData::clearNotes()
{
    for (NoteEntry &entry : m_notes)
        delete entry.note;
    m_notes.clear();
    m_noteIds.clear();
}

TaxData_TaxNote *IndividualTaxData::AddTaxNote(int noteId)
{
    if (!ListFullMessage(ReturnFile::List::Notes).isEmpty())
        return nullptr;
    // A wanted id is kept if it is positive and free. With 1, 2 and 7 taken, asking for 5 gives 5,
    // while 2 or 0 gives 8.
    if (noteId <= 0 || m_noteIds.count(noteId))
        noteId = nextNoteId();
    TaxData_TaxNote *note = NewTaxNoteData();
    m_notes.push_back({noteId, note});
    m_noteIds.insert(noteId);
    return note;
}

int IndividualTaxData::RemoveTaxNote(int noteId)
{
    if (!m_noteIds.erase(noteId))
        return -1;
    auto found = std::find_if(m_notes.begin(), m_notes.end(),
                              [noteId](NoteEntry const &entry) { return entry.id == noteId; });
    // No check against end() is needed: erase has just shown that the id existed, and the set and
    // the list change together.
    delete found->note;
    m_notes.erase(found);
    return 0;
}

// --- Lookups -----------------------------------------------------------------------------------

void IndividualTaxData::rebuildIndex() const
{
    for (std::vector<CTaxData_Form *> &forms : m_formIndex)
        forms.clear();
    for (CTaxData_Form *form : m_forms) {
        const int formId = form->m_formID;
        // The id is used as an array subscript. A form with an id outside the range stays on
        // m_forms but cannot be found by id.
        if (formId >= 0 && formId < GLOBAL_FORMS_COUNT)
            m_formIndex[formId].push_back(form);
    }
    m_indexValid = true;
}

// The reference points into the index, which is cleared and refilled by the next lookup after a
// form is added or removed. Copy the list before changing forms while going through it.
std::vector<CTaxData_Form *> const &IndividualTaxData::GetFormsByID(ENUMTYPE_FORM formId) const
{
    if (formId < 0 || formId >= GLOBAL_FORMS_COUNT)
        return noForms();
    if (!m_indexValid)
        rebuildIndex();
    return m_formIndex[formId];
}

CTaxData_Form *IndividualTaxData::GetFormByID(ENUMTYPE_FORM formId) const
{
    std::vector<CTaxData_Form *> const &forms = GetFormsByID(formId);
    return forms.empty() ? nullptr : forms.front();
}

TaxData_T3Base *IndividualTaxData::GetMainForm() const
{
    for (int kind = FORM_T3RET; kind <= FORM_T3S; ++kind) {
        // The cast is unchecked, so the class made for each id in this range must derive from
        // TaxData_T3Base.
        if (CTaxData_Form *form = GetFormByID(static_cast<ENUMTYPE_FORM>(kind)))
            return static_cast<TaxData_T3Base *>(form);
    }
    return nullptr;
}

ENUMTYPE_FORM IndividualTaxData::GetReturnKind() const
{
    TaxData_T3Base *main = GetMainForm();
    return main ? main->getFormID() : FORM_NA;
}

TaxData_T3Ret *IndividualTaxData::GetT3Ret() const
{
    // The cast holds because the factory makes this class for this id; a null stays null.
    return static_cast<TaxData_T3Ret *>(GetFormByID(FORM_T3RET));
}

TaxData_T183Trust *IndividualTaxData::GetT183() const
{
    return static_cast<TaxData_T183Trust *>(GetFormByID(FORM_T183TRUST));
}

void IndividualTaxData::MoveSummaryFirst()
{
    auto summary = std::find_if(m_forms.begin(), m_forms.end(),
                                [](CTaxData_Form *form) { return form->m_formID == FORM_SUMMARY; });
    if (summary != m_forms.end() && summary != m_forms.begin()) {
        // Only the summary changes place and the others keep their order: A, B, Summary, C becomes
        // Summary, A, B, C.
        std::rotate(m_forms.begin(), summary, summary + 1);
        invalidateIndex();
    }
}

// --- Walks ---------------------------------------------------------------------------------------

namespace {

// Returns how many objects were visited, counting the one at which the visitor stopped: a false on
// the third of five gives 3. Objects added meanwhile are not visited. The snapshot holds bare
// pointers, so a visitor must not free an object that is still ahead.
template <typename Visit>
int walk(std::vector<CTaxData_Form *> const &objects, Visit visit)
{
    // A visitor may add to the list it walks (the recalculation adds forms): walk a snapshot.
    const std::vector<CTaxData_Form *> snapshot = objects;
    int visited = 0;
    for (CTaxData_Form *object : snapshot) {
        ++visited;
        if (!visit(*object))
            break;
    }
    return visited;
}

} // namespace

int IndividualTaxData::EnumTaxForms(CEnumTaxFormObj &visitor)
{
    return walk(m_forms, [&visitor](CTaxData_Form &form) { return visitor.VisitForm(form); });
}

int IndividualTaxData::EnumTaxSlips(CEnumTaxSlipObj &visitor)
{
    return walk(m_slips, [&visitor](CTaxData_Form &slip) { return visitor.VisitSlip(slip); });
}

int IndividualTaxData::EnumIssuedSlips(CEnumTaxSlipObj &visitor)
{
    return walk(m_issuedSlips, [&visitor](CTaxData_Form &slip) { return visitor.VisitSlip(slip); });
}

int IndividualTaxData::EnumTaxNotes(CEnumTaxNoteObj &visitor)
{
    // Notes are walked by the same rules as walk, in a loop of their own because an entry pairs an
    // id with its note.
    const std::vector<NoteEntry> snapshot = m_notes;
    int visited = 0;
    for (NoteEntry const &entry : snapshot) {
        ++visited;
        if (!visitor.VisitNote(entry.id, *entry.note))
            break;
    }
    return visited;
}
