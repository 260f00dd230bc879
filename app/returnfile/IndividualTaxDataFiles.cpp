// The document's return files: reading, writing, last year's import and the roll-forward.
#include "core/IndividualTaxData.h"

#include "plugins/T2AllProvTaxMgr.h"
#include "returnfile/CReturnFileReader.h"
#include "returnfile/CReturnFileWriter.h"
#include "returnfile/ReturnFileFormat.h"
#include "startup/TabWndApp.h"
#include "store/CSqliteDBManager.h"

#include "notes/TaxData_TaxNote.h"

namespace {

// The history row (and the recent-files entry) of a return file opened or saved by the program;
// nothing is recorded where no application object runs (batch mode, tests).
void recordEvent(char const *event, QString const &path)
{
    if (TabWndApp *app = theApp())
        app->recordReturnEvent(QLatin1String(event), path);
}

// Reads a file of the year into a fresh document: on any refusal the caller's document stays as
// it was.
int readInto(IndividualTaxData &fresh, QString const &path, int taxYear, CString &message)
{
    CReturnFileReader reader(path, taxYear);
    return reader.read(fresh, message);
}

} // namespace

int IndividualTaxData::LoadReturnFile(QString const &path, CString &message)
{
    IndividualTaxData loaded(m_pluginLoader);
    const int result = readInto(loaded, path, ReturnFile::kTaxYear, message);
    if (result != ReturnFile::kOk)
        return result;
    loaded.completeReadReturn(*this);
    swapContents(loaded);
    recordEvent(CSqliteDBManager::EventOpen, path);
    return ReturnFile::kOk;
}

void IndividualTaxData::completeReadReturn(IndividualTaxData const &requester)
{
    GetOrCreateForm(FORM_T183TRUST);
    if (GetReturnKind() == FORM_T3RET) {
        GetOrCreateForm(FORM_SCH11);
        GetOrCreateForm(FORM_SCH12);
    }
    takeTrustProvince();
    SetPreparerIds(requester.m_preparerEfilerNumber, requester.m_preparerRepId);
}

int IndividualTaxData::SaveReturnFile(QString const &path, CString &message)
{
    CReturnFileWriter writer(path);
    if (!writer.write(*this, message) || !writer.commit(message))
        return ReturnFile::kFailed;
    recordEvent(CSqliteDBManager::EventSave, path);
    return ReturnFile::kOk;
}

int IndividualTaxData::ImportLastYearFile(QString const &path, STRUCT_IMPORT_LASTYEAR_PARAM const &param,
                                          CString &message)
{
    IndividualTaxData imported(m_pluginLoader);
    const int result = readInto(imported, path, ReturnFile::kLastTaxYear, message);
    if (result != ReturnFile::kOk)
        return result;
    imported.ChangeToNewYearData(param);
    imported.completeReadReturn(*this);
    swapContents(imported);
    return ReturnFile::kOk;
}

void IndividualTaxData::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    GetOrCreateForm(FORM_SUMMARY);

    // The trust's own provincial tax form is mandatory for its province, so it is kept like the
    // federal forms the return must hold; without it the rolled return could not be filed.
    takeTrustProvince();
    const auto province = static_cast<ENUMTYPE_PROVINCE>(m_trustProvince);
    for (CTaxData_Form *form : std::vector<CTaxData_Form *>(m_forms)) {
        const ENUMTYPE_FORM formId = form->getFormID();
        const bool dropped = IsFormExpired(formId) || (!param.bKeepAllForms && !form->ShouldBeImported(3, province));
        if (dropped)
            RemoveForm(form);
    }
    for (CTaxData_Form *form : m_forms) {
        // The summary is rebuilt for the new year, not rolled.
        if (form->getFormID() != FORM_SUMMARY)
            form->ChangeToNewYearData(param);
    }
    for (CTaxData_Form *slip : m_slips)
        slip->ChangeToNewYearData(param);
    for (CTaxData_Form *slip : m_issuedSlips)
        slip->ChangeToNewYearData(param);
    if (!param.bKeepAllNotes)
        clearNotes();

    GetOrCreateForm(FORM_SUMMARY);
}
