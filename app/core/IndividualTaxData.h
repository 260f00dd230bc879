#pragma once

#include "CString.h"
#include "CodeTables.h"
#include "FieldChanges.h"
#include "ReservedArea.h"
#include "TaxDataForm.h"

#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace ReturnFile {
enum class List;
}

class CEnumTaxFormObj;
struct EfileCredentials;
class CProvPluginLoader;
class CEnumTaxNoteObj;
class CEnumTaxSlipObj;
class T2AllProvTaxMgr;
class TaxData_Sch15;
class TaxData_Slip_T3_Issuing;
class TaxData_T183Trust;
class TaxData_T3Base;
class TaxData_T3Ret;
class TaxData_TaxNote;
struct NewReturnData;
struct StruT3FedDataCluster;
struct STRU_SLIPDATA_CALCULATION;

// The return document: one trust return with its forms, the slips the trust received, the slips
// it issues and its tax notes. It owns every object of its lists and deletes each through its
// virtual destructor, except the provincial forms, which go back to the manager of their province
// (its plug-in holder) to be freed.
//
// Exactly one form of the list is the main form, the form whose id is the return kind (1 to 5).
//
// Forms are found by id through an index over the form list, rebuilt after the list changes, so a
// lookup costs the same whatever the size of the return.
class IndividualTaxData
{
public:
    // Slip origins of AddSlip.
    static constexpr int kReceivedSlip = 1;
    static constexpr int kIssuedSlip = 3;

    // The validation mode that includes the issued slips.
    static constexpr unsigned char kValidateIssuedSlips = 4;

    // A note of the note list.
    struct NoteEntry {
        int id;
        TaxData_TaxNote *note;
    };

    // Messages of one validation run, keyed by form id; the messages of slips are keyed by
    // SlipMessagesKey of their slip type, so that no slip type meets a form id.
    typedef std::map<int, std::list<CString>> ValidationMessages;
    static constexpr int kSlipMessagesKeyBase = 100000;
    static constexpr int SlipMessagesKey(int slipType) { return kSlipMessagesKeyBase + slipType; }
    // The slip type of a key of slip messages; -1 for the key of a form.
    static constexpr int SlipTypeOfMessagesKey(int key)
    {
        return key >= kSlipMessagesKeyBase ? key - kSlipMessagesKeyBase : -1;
    }

    // An empty document with its provincial managers bound, from the plug-ins of the loader (the
    // process's loader when null).
    explicit IndividualTaxData(CProvPluginLoader *pluginLoader = nullptr);
    // A copy binds its own managers and holds a copy of every form, slip and note.
    IndividualTaxData(IndividualTaxData const &other);
    IndividualTaxData &operator=(IndividualTaxData const &other);
    ~IndividualTaxData();

    // True when the two documents differ in a list, an id or a value (the return window compares
    // its saved copy with the document to tell whether the return was modified).
    bool operator!=(IndividualTaxData const &other) const;
    bool operator==(IndividualTaxData const &other) const { return !(*this != other); }

    // --- A new return --------------------------------------------------------------------------

    // Builds a new return from the wizard's data: the main form of the kind (its name and
    // province, then the trust number, then the tax year), form T183 and the forms mandatory for
    // the kind and the province, as far as this build has their classes. Replaces what the
    // document held. Returns 0, or 99 with nothing changed when the kind has no class here.
    int InitNewReturn(NewReturnData const &data);

    // --- Return files (app/returnfile) ----------------------------------------------------------

    // Reads a return file (*.d25). On success the document holds the return (with a T183 form,
    // and for a trust return a Schedule 11 when this build has its class) and the result is 0; on
    // failure the document is unchanged, the message says why and the result is 107 (the file
    // cannot be opened) or 99.
    int LoadReturnFile(QString const &path, CString &message);
    // Writes the return to a file (*.d25) through a temporary file that replaces the old one only
    // when complete. Returns 0, or 99 with a message; the old file is then left as it was.
    int SaveReturnFile(QString const &path, CString &message);
    // Reads last year's return file (*.d24) and rolls it forward into this year. Results as for
    // LoadReturnFile.
    int ImportLastYearFile(QString const &path, STRUCT_IMPORT_LASTYEAR_PARAM const &param, CString &message);
    // Rolls a prior-year return forward: drops the forms that do not carry forward (unless the
    // parameter keeps every form) and the expired ones, rolls every other form but the summary,
    // every received and every issued slip, and drops the notes unless the parameter keeps them.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param);
    // Moves the summary form (22) to the front of the form list; the writer calls it so that the
    // summary's body is the first of the file.
    void MoveSummaryFirst();

    // --- Lists --------------------------------------------------------------------------------

    // Adds a form of the id and returns it; a provincial form comes from its province's manager.
    // A form a return holds at most once is returned as it is when the return already has it.
    // Null when this build cannot make the form, or when the return holds as many forms as a
    // return file can (ListFullMessage).
    CTaxData_Form *AddForm(ENUMTYPE_FORM formId);
    // Why the list takes no further object: it holds as many as a return file can
    // (ReturnFile::kMaxForms ...), and the message names that number. Empty while it takes one more.
    QString ListFullMessage(ReturnFile::List list) const;
    // Whether AddForm can make a form of the id: its factory case exists in this build, or the
    // plug-in of its province makes it.
    bool CanMakeForm(ENUMTYPE_FORM formId);
    // The first form of the id, created when the return has none (null when it cannot be made).
    CTaxData_Form *GetOrCreateForm(ENUMTYPE_FORM formId);
    // A form of the id made as AddForm makes it (a provincial form by its province's manager) but
    // not added to the return; it goes back through FreeLooseForm. Null when it cannot be made.
    CTaxData_Form *MakeLooseForm(ENUMTYPE_FORM formId);
    void FreeLooseForm(CTaxData_Form *form);
    // Removes the form from the list and frees it. Returns 0, or -1 when the form is not listed
    // (a provincial form outside the list is still handed back to its manager).
    int RemoveForm(CTaxData_Form *form);
    // Frees every form, slip, issued slip and note.
    void RemoveAll();

    // Creates a slip: origin 1 appends it to the received slips, any other origin to the issued
    // slips. Null when this build has no class for the type or the list is full (ListFullMessage).
    CTaxData_Form *AddSlip(ENUMTYPE_SLIP slipType, int origin);
    int RemoveSlip(CTaxData_Form *slip);
    // The recipients a new issued T3 slip can be made out to: the beneficiaries of Schedule 15
    // (entity type beneficiary), the main schedule's first, then those of the Part B instances in
    // the order of the form list. Each is shown by its name (an entity's, or a natural person's
    // first and last names), "(Unnamed Beneficiary)" when it has none.
    struct BeneficiaryChoice {
        QString label;
        TaxData_Sch15 const *entity;
    };
    std::vector<BeneficiaryChoice> BeneficiaryCandidates() const;
    // Makes the issued T3 slip out to a beneficiary of Schedule 15: `choose` is given the
    // candidates' labels and answers the index chosen, or -1 to leave the slip as it is. Returns
    // 0 when the slip was filled, -1 when Schedule 15 lists no beneficiary (`choose` is not
    // asked), 111 when no choice was made.
    int SelectBeneficiary(TaxData_Slip_T3_Issuing &slip, std::function<int(QStringList const &)> const &choose) const;
    // Adds a note under the id, or under the document's next id when the id is 0 (or already
    // used). Returns the note; null when the return holds as many notes as a return file can.
    TaxData_TaxNote *AddTaxNote(int noteId = 0);
    int RemoveTaxNote(int noteId);

    std::vector<CTaxData_Form *> const &Forms() const { return m_forms; }
    std::vector<CTaxData_Form *> const &Slips() const { return m_slips; }
    std::vector<CTaxData_Form *> const &IssuedSlips() const { return m_issuedSlips; }
    std::vector<NoteEntry> const &Notes() const { return m_notes; }

    // The forms of the id in list order (empty for an id outside the form table).
    std::vector<CTaxData_Form *> const &GetFormsByID(ENUMTYPE_FORM formId) const;
    // The first form of the id, null when there is none.
    CTaxData_Form *GetFormByID(ENUMTYPE_FORM formId) const;

    // The main form, null for an empty document.
    TaxData_T3Base *GetMainForm() const;
    // The return kind (1 to 5), FORM_NA for an empty document.
    ENUMTYPE_FORM GetReturnKind() const;
    // The main form of a trust return (kind 1), else null.
    TaxData_T3Ret *GetT3Ret() const;
    TaxData_T183Trust *GetT183() const;

    // The trust's province or territory (row of the province table), as the main form last gave
    // it (a new return, a file read, the basic-information step of a recalculation).
    int GetTrustProvince() const { return m_trustProvince; }

    CReservedArea &ReservedArea() { return m_reservedArea; }
    T2AllProvTaxMgr &ProvTaxMgr() { return *m_provTaxMgr; }

    // --- Walks ---------------------------------------------------------------------------------

    // Each returns the number of items visited.
    int EnumTaxForms(CEnumTaxFormObj &visitor);
    int EnumTaxSlips(CEnumTaxSlipObj &visitor);
    int EnumIssuedSlips(CEnumTaxSlipObj &visitor);
    int EnumTaxNotes(CEnumTaxNoteObj &visitor);

    // --- Recalculation (app/calc) -------------------------------------------------------------

    // Recalculates the whole return in its fixed order. Returns the number of forms and slips the
    // recalculation added (the return window rebuilds its form tree when it is not 0).
    int CalculateAll();
    // One ordered pass (0 to 5) of a trust return. Returns the forms and slips it added.
    int CalculatePass(int pass);
    // The credit step after the six passes of a round.
    int CalculateAfterPasses();
    // Fills the issued T3 slips from Schedule 9; -1 when the return has no Schedule 9.
    int AutoFillIssuingT3Slips();
    // Notes, T183 and Schedule 15 before any form is calculated.
    int SyncBeforeCalculate();
    // The summary form, last step of every recalculation: created when missing, a trust return's
    // results copied into it, then calculated.
    int CalculateSummary();
    // Totals the received slips into the slip totals; returns the forms and slips it added.
    int SumSlipData();
    // Points the cluster at the first form of each id it carries (null when absent) and sets its
    // provincial tax before the foreign tax credit and its provincial foreign tax credit to 0.
    void FillFedDataCluster(StruT3FedDataCluster &cluster) const;
    // The slip filing information of the issued slips: added when the issued-slip list is not
    // empty and holds none. Null when the list is empty or this build has no class for it.
    CTaxData_Form *GetIssuingFilingInfo();
    // The totals of the received slips from the last SumSlipData.
    STRU_SLIPDATA_CALCULATION const &SlipTotals() const { return *m_slipTotals; }
    // The rounds of passes the last recalculation of a trust return ran, and whether its last
    // round left every amount as it found it. A return that did not settle keeps the amounts of
    // that round, and its validation says so.
    int RecalculationRounds() const { return m_recalcRounds; }
    bool RecalculationSettled() const { return m_recalcSettled; }

    // The e-filer number and representative id of the preparer settings, which the recalculation
    // copies into form T183 when its fields are empty.
    void SetPreparerIds(CString const &efilerNumber, CString const &repId);

    // --- Validation, field access, results ------------------------------------------------------

    // Validates every form and slip (issued slips when the mode is kValidateIssuedSlips) and
    // the return as a whole. Returns the number of messages; the messages of each object are kept
    // under its form id, or under SlipMessagesKey of its slip type.
    int Validate(unsigned char mode, ValidationMessages &messages);
    // Validates the issued slips only, as Validate does with kValidateIssuedSlips.
    int ValidateIssuedSlips(ValidationMessages &messages);
    // 0 when the return is ready for the purpose (1 Internet filing, 3 printing); otherwise the
    // first non-zero answer of a form, then of a provincial manager, with its message. A return
    // that lacks a form it must hold (MissingMandatoryForms) is never ready for filing: its
    // message names the forms.
    int IsEligibleForPurpose(unsigned char purpose, CString &message);
    // The forms that Federal_Forms_Info or Province_Forms_Info make mandatory for this return's
    // kind and province and that the return does not hold, so that its tax is not complete: one
    // line each, with the form's title and whether it can be added or is not part of this build.
    // Empty when nothing is missing.
    QStringList MissingMandatoryForms();
    // Tests only: the forms the rule above takes as calculated whether the return holds them or
    // not, so that a test return can stand for one whose schedules this build does not have yet.
    // The program never sets it; an empty set (the default) relaxes nothing.
    static void SetCalculatedFormsForTests(std::set<int> formIds);
    // A field of a form by number: main form 101 name, 102 trust number, 105 balance (into the
    // value); form T183 10010 its document control number. Provincial forms answer through their
    // manager. 99 when the form or the number is not known.
    int GetFormDataByFieldNum(int formId, int fieldNumber, CString &text, double &value);
    // Sets a field of a form by number: form T183 10002 the request id of the electronic
    // signature. 0, or 99 when the form or the number is not known.
    int SetFormDataByFieldNum(int formId, int fieldNumber, CString const &text);
    int GetTaxReturnResult(CString &result);
    // The file name a new return is saved under: the trust's name, letters, digits and
    // underscores only.
    CString GetDefaultFileName();
    // Records the outcome of a filing run in the main form.
    void setCIFStatus(int status, CString const &time, CString const &confirmation);

    // --- T3 Internet filing request (app/filing) -------------------------------------------------

    // The "header" object of the filing request: the builder's own keys, the main form's header
    // keys, and "taxProfessionalData" from the credentials and form T183. 0, or 99 without a main
    // form or a form T183.
    int BuildEfileHeader(unsigned char mode, nlohmann::ordered_json &header,
                         EfileCredentials const &credentials);
    // The whole filing request for the purpose (1 the T3 Internet filing): "header", the main
    // form's keys, "returnLines" (every form's netfile lines in numeric order), then the form
    // submissions. 0, or 99 when the return cannot give one.
    int BuildT3EfileJson(unsigned char mode, nlohmann::ordered_json &root, EfileCredentials const &credentials);

private:
    void copyFrom(IndividualTaxData const &other);
    void swapContents(IndividualTaxData &other);
    // Creates a form of the id without adding it: the province's manager for a provincial id
    // (remembering it when `keep` is true), else the federal factory.
    CTaxData_Form *createForm(ENUMTYPE_FORM formId, bool keep);
    // Hands a form back to its maker: a provincial form to its manager (which deletes it when it
    // can), any other to delete.
    void freeForm(CTaxData_Form *form, bool forget);
    void appendForm(CTaxData_Form *form);
    void invalidateIndex() { m_indexValid = false; }
    void rebuildIndex() const;
    int nextNoteId() const;
    void clearNotes();
    // Takes the trust's province from the main form of a trust return.
    void takeTrustProvince();
    // What a return read from a file needs beside its forms: T183, for a trust return Schedules
    // 11 and 12, the trust's province and the preparer ids of the document that asked for the file.
    void completeReadReturn(IndividualTaxData const &requester);
    unsigned char returnTypeMask() const;

    // The recalculation's steps (app/calc).
    void calculateTrustReturnRounds(TaxData_T3Ret &t3);
    // The forms, slips and issued slips with their field counts, each told to take its fields in.
    void listRoundObjects(std::vector<std::pair<CTaxData_Form const *, size_t>> &objects);
    // Whether filling the issued T3 slips from the Schedule 9 again would change nothing: it was
    // filled in this recalculation from the same Schedule 9, and since then neither it, Schedule 15
    // nor the issued slips changed, and nothing was added.
    bool issuedSlipsFilledAlready(CTaxData_Form const &sch9) const;
    void calculateSlipsPass(TaxData_T3Ret &t3);
    void calculateIncomePass(TaxData_T3Ret &t3);
    void calculateFederalTaxPass(TaxData_T3Ret &t3);
    void calculateProvincialB4FFTPass(TaxData_T3Ret &t3);
    void calculateProvincialTaxPass(TaxData_T3Ret &t3);

    friend class CReturnFileReader;

    std::vector<CTaxData_Form *> m_forms;
    std::vector<CTaxData_Form *> m_slips;
    std::vector<CTaxData_Form *> m_issuedSlips;
    std::vector<NoteEntry> m_notes;
    // The ids of m_notes, kept beside the list so that adding a note neither scans the list for a
    // taken id nor for the highest one.
    std::set<int> m_noteIds;

    CReservedArea m_reservedArea;
    CProvPluginLoader *m_pluginLoader;
    std::unique_ptr<T2AllProvTaxMgr> m_provTaxMgr;
    int m_trustProvince = PROV_NONE;

    CString m_preparerEfilerNumber;
    CString m_preparerRepId;
    std::unique_ptr<STRU_SLIPDATA_CALCULATION> m_slipTotals;

    // Forms and slips added since the document was made; the recalculation reports the forms and
    // slips it added as the difference.
    unsigned long m_objectsAdded = 0;
    // What the last recalculation of a trust return's rounds came to (RecalculationRounds).
    int m_recalcRounds = 0;
    bool m_recalcSettled = true;
    // What the rounds of the recalculation keep from one to the next, memory included: the
    // changes of the round, and the forms and slips with their field counts at its start and end.
    FieldChanges::RoundJournal m_roundJournal;
    std::vector<std::pair<CTaxData_Form const *, size_t>> m_roundObjects;
    std::vector<std::pair<CTaxData_Form const *, size_t>> m_roundObjectsAfter;
    // The last fill of the issued T3 slips from Schedule 9 in this recalculation: the change count
    // it left (0 for none yet), the Schedule 9 it read and the objects added to the return by then.
    quint64 m_issuedSlipsFilledAt = 0;
    CTaxData_Form const *m_issuedSlipsFilledFrom = nullptr;
    unsigned long m_issuedSlipsFilledObjects = 0;

    // Forms by id, in list order.
    mutable std::array<std::vector<CTaxData_Form *>, GLOBAL_FORMS_COUNT> m_formIndex;
    mutable bool m_indexValid = false;
};
