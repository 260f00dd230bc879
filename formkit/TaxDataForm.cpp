/*
 * Carries the behaviour shared by the data of forms and slips, nearly all of it as walks over
 * m_vecFields in list order. Copying and comparing pair fields by position, and the setters search
 * for a line code. Correction and the clearing of recalculation marks take a short way once
 * takeInFields has run: the form then keeps lists of changed amounts, texts and marked fields, and
 * visits those instead of the whole list. Pages come from makers, or from a form's own getUIPages.
 * Many remaining operations are neutral defaults for concrete forms to override.
 */
#include "TaxDataForm.h"

#include "BaseTaxPage.h"
#include "FieldChanges.h"
#include "Fields.h"
#include "TaxDataFormFieldOps.h"
#include "WSBaseData.h"

#include <algorithm>

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM formId, ENUMTYPE_FROM from)
    : QObject(nullptr)
    , m_from(from)
    , m_formID(static_cast<short>(formId))
    , m_province(0)
    , m_archiveMarker(kArchiveMarker)
{
}

// Slips keep their slip id in the same member as forms keep theirs.
CTaxData_Form::CTaxData_Form(ENUMTYPE_SLIP slipId, ENUMTYPE_FROM from)
    : CTaxData_Form(static_cast<ENUMTYPE_FORM>(slipId), from)
{
}

// The fields and records belong to the concrete class: only the lists go here.
CTaxData_Form::~CTaxData_Form()
{
    // The concrete class's members are already destroyed here, so the field pointers in the lists
    // must not be followed. Only a form that took in at least one field reports its end.
    if (m_fieldsTakenIn > 0)
        FieldChanges::noteListedFormGone();
}

int CTaxData_Form::getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent)
{
    QList<UIPageMaker> makers;
    // Without makers the result is 0 and the caller's list stays as it was.
    if (!listPageMakers(makers))
        return 0;
    makePages(makers, pages, parent);
    return 1;
}

bool CTaxData_Form::listPageMakers(QList<UIPageMaker> & /*makers*/)
{
    return false;
}

int CTaxData_Form::getUIPageMakers(QList<UIPageMaker> &makers, QWidget *parent)
{
    if (listPageMakers(makers))
        return 1;
    // No makers: the form's own getUIPages makes the pages at once, already under the parent. A
    // null page gets no tab, and the result of getUIPages is passed on unchanged.
    QList<BaseTaxPage *> pages;
    const int result = getUIPages(pages, parent);
    for (BaseTaxPage *page : qAsConst(pages)) {
        if (!page)
            continue;
        UIPageMaker maker;
        maker.title = page->getTitle();
        maker.made = page;
        makers << maker;
    }
    return result;
}

void CTaxData_Form::makePages(QList<UIPageMaker> const &makers, QList<BaseTaxPage *> &pages, QWidget *parent)
{
    // A page already made is handed over as it is, without regard to the parent. Otherwise make
    // must be set, since calling an empty std::function throws.
    for (UIPageMaker const &maker : makers)
        pages.append(maker.made ? maker.made : maker.make(parent));
}

CTaxData_Form &CTaxData_Form::operator=(CTaxData_Form const &source)
{
    if (&source == this)
        return *this;
    m_archiveMarker = source.m_archiveMarker;
    m_formID = source.m_formID;
    // Fields pair by position, not by name: with 12 fields here and 9 in the source, the first 9
    // are copied and the last 3 keep their values. m_from and m_province are not copied at all.
    const size_t count = std::min(m_vecFields.size(), source.m_vecFields.size());
    for (size_t i = 0; i < count; ++i)
        TaxDataFieldOps::copyValue(m_vecFields[i], source.m_vecFields[i], true);
    // What the user typed into a worksheet is part of the form: a copy without it would lose it.
    auto record = m_listSubRecords.begin();
    for (auto from = source.m_listSubRecords.begin();
         record != m_listSubRecords.end() && from != source.m_listSubRecords.end(); ++record, ++from)
        (*record)->copyFrom(**from);
    return *this;
}

namespace {

bool fieldListsDiffer(std::vector<CField *> const &mine, std::vector<CField *> const &other)
{
    // Fields beyond the shorter list are not compared, so lists of 9 and 12 fields whose first 9
    // agree count as equal.
    const size_t count = std::min(mine.size(), other.size());
    for (size_t i = 0; i < count; ++i) {
        if (TaxDataFieldOps::valuesDiffer(other[i], mine[i]))
            return true;
    }
    return false;
}

} // namespace

bool CTaxData_Form::operator!=(CTaxData_Form const &other)
{
    if (fieldListsDiffer(m_vecFields, other.m_vecFields))
        return true;
    auto record = m_listSubRecords.begin();
    for (auto theirs = other.m_listSubRecords.begin();
         record != m_listSubRecords.end() && theirs != other.m_listSubRecords.end(); ++record, ++theirs) {
        if (fieldListsDiffer((*record)->m_vecFields, (*theirs)->m_vecFields))
            return true;
    }
    return false;
}

int CTaxData_Form::setFloatField(int lineCode, double value)
{
    // 0 is also the answer for "not found", so it cannot serve as a line code.
    if (lineCode == 0)
        return 0;
    for (CField *field : m_vecFields) {
        // The type test is what makes the cast below valid; a field of another type with the same
        // code is passed over and the search goes on.
        if (field && field->m_lineCode == lineCode && field->getFieldType() == FIELD_TYPE_FLOAT) {
            static_cast<CFloatField *>(field)->m_value = TaxDataFieldOps::applyNonNegativeRule(field, value);
            return lineCode;
        }
    }
    return 0;
}

int CTaxData_Form::getFloatField(int /*lineCode*/, double & /*value*/)
{
    return 0;
}

bool CTaxData_Form::ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province)
{
    const ENUMTYPE_FORM form = getFormID();
    // Asked first, so a mandatory form stays in the return whatever its carry-forward flag says.
    if (IsFormMandatory(returnTypeMask, province, form))
        return true;
    // An id outside the forms table (a slip's, for instance) has no carry-forward flag.
    if (m_formID < 0 || m_formID >= GLOBAL_FORMS_COUNT)
        return false;
    return Global_Forms_Info[m_formID].flags[FORM_FLAG_CARRYFORWARD] != 0;
}

void CTaxData_Form::ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param)
{
    // Of the import options only bCopyAllOldData is read here, and the fields of the worksheet
    // records are not rolled forward by this walk.
    const bool keep = param.bCopyAllOldData != 0;
    for (CField *field : m_vecFields)
        TaxDataFieldOps::rollForward(field, keep);
}

int CTaxData_Form::setFieldDataByFldNumAndString(int lineCode, CString const &text)
{
    if (lineCode == 0)
        return 0;
    for (CField *field : m_vecFields) {
        if (!field || field->m_lineCode != lineCode)
            continue;
        switch (field->getFieldType()) {
        case FIELD_TYPE_INT: {
            // A choice numbered from 1 is kept as an index from 0, and only fills an empty choice.
            CIntField *intField = static_cast<CIntField *>(field);
            const int number = TaxDataFieldOps::leadingInt(text);
            // The text "3" turns an empty choice (-1) into index 2. A number below 1, or a choice
            // already made, changes nothing, yet the line code is still returned because the line
            // was found.
            if (intField->m_value == -1 && number > 0)
                intField->m_value = number - 1;
            return lineCode;
        }
        case FIELD_TYPE_BOOL:
            static_cast<CBoolField *>(field)->m_value = TaxDataFieldOps::leadingInt(text) != 0 ? 1 : 0;
            return lineCode;
        case FIELD_TYPE_STRING:
            static_cast<CStringField *>(field)->m_value = text;
            return lineCode;
        case FIELD_TYPE_FLOAT:
            static_cast<CFloatField *>(field)->m_value =
                TaxDataFieldOps::applyNonNegativeRule(field, TaxDataFieldOps::leadingDouble(text));
            return lineCode;
        case FIELD_TYPE_DATE:
            field->readFromString(text);
            return lineCode;
        case FIELD_TYPE_DATETIME:
            break; // passed over: the search goes on
        }
    }
    return 0;
}

int CTaxData_Form::afterSetFieldDataByFldNumAndString(int /*lineCode*/)
{
    return 0;
}

void CTaxData_Form::GetDisplayName(CString &name)
{
    // m_formID holds either kind of id, so m_from decides which table is read. A form id is itself
    // the row, while a slip's row has to be looked up.
    if (m_from == FROM_FORM) {
        if (m_formID >= 0 && m_formID < GLOBAL_FORMS_COUNT)
            name = Global_Forms_Info[m_formID].title;
        else
            name = "";
        return;
    }
    if (m_from == FROM_SLIP) {
        const int row = locateSlipTypeIndex(getSlipID());
        name = row >= 0 ? Global_Slips_Info[row].code : "";
        return;
    }
    name = tr("");
}

int CTaxData_Form::resetForCalculation()
{
    for (CField *field : m_vecFields) {
        if (field && field->getFieldType() == FIELD_TYPE_FLOAT)
            static_cast<CFloatField *>(field)->m_value = 0.0;
    }
    return 0;
}

int CTaxData_Form::Calculate02()
{
    return 0;
}

void CTaxData_Form::Warning(std::list<CString> & /*warnings*/)
{
}

int CTaxData_Form::ValidateAndCorrect()
{
    // Must come first: if the field list has grown, this resets m_correctedAll and so forces the
    // full pass below.
    takeInFields();
    if (!m_correctedAll || !FieldChanges::shortcutsEnabled()) {
        m_correctedAll = true;
        // Emptied before the pass, not after, so that amounts changed by the correction itself can
        // join the list for the next one.
        forgetAmountsToCorrect();
        for (CField *field : m_vecFields) {
            if (field)
                field->ValidateAndCorrect();
        }
        return 0;
    }
    // An amount the correction changes joins the list again, to be looked at once more by the
    // next correction, as a full correction would.
    size_t const count = m_amountsToCorrect.size();
    // The loop goes by index up to a count fixed beforehand, since a correction may append to the
    // vector and move its storage. The waiting flag is cleared before each correction so that a
    // change can enlist the amount again. With 3 waiting and one of them changed, the list grows
    // to 4, and the erase below leaves that 1.
    for (size_t i = 0; i < count; ++i) {
        CField *amount = m_amountsToCorrect[i];
        amount->setAwaitsCorrection(false);
        amount->ValidateAndCorrect();
    }
    m_amountsToCorrect.erase(m_amountsToCorrect.begin(), m_amountsToCorrect.begin() + static_cast<std::ptrdiff_t>(count));
    for (CStringField *text : m_textFields) {
        if (!text->correctedAlready())
            text->ValidateAndCorrect();
    }
    return 0;
}

void CTaxData_Form::forgetAmountsToCorrect()
{
    for (CField *amount : m_amountsToCorrect)
        amount->setAwaitsCorrection(false);
    m_amountsToCorrect.clear();
}

void CTaxData_Form::takeInFields()
{
    // The length alone is compared: a list of unchanged length counts as taken in, and an empty
    // one returns here at once.
    if (m_fieldsTakenIn == m_vecFields.size())
        return;
    forgetAmountsToCorrect();
    // Rebuilt from the fields' own marks in the loop below, which also picks up marks set before
    // the form was listening.
    m_markedFields.clear();
    // The texts gathered in room reused form after form, then given to the form in one piece.
    static thread_local std::vector<CStringField *> textsRoom;
    std::vector<CStringField *> &texts = textsRoom;
    texts.clear();
    for (CField *field : m_vecFields) {
        if (!field)
            continue;
        ENUMTYPE_FIELD const type = field->getFieldType();
        field->setListedIn(this, type == FIELD_TYPE_FLOAT);
        if (type == FIELD_TYPE_STRING)
            texts.push_back(static_cast<CStringField *>(field));
        if (field->m_setByRecalc)
            m_markedFields.push_back(field);
    }
    m_textFields.assign(texts.begin(), texts.end());
    m_fieldsTakenIn = m_vecFields.size();
    // What changed before the fields were told is unknown: count it all as changed.
    m_lastFieldChange = FieldChanges::count();
    // The next ValidateAndCorrect must visit every field, because earlier changes were not
    // recorded.
    m_correctedAll = false;
}

void CTaxData_Form::clearRecalcMarks()
{
    // m_markedFields can be relied on only once every field was taken in; otherwise a mark may be
    // missing from it, and the whole list is walked.
    if (fieldsTakenIn() && FieldChanges::shortcutsEnabled()) {
        for (CField *field : m_markedFields)
            field->m_setByRecalc = false;
    } else {
        for (CField *field : m_vecFields) {
            if (field)
                field->m_setByRecalc = false;
        }
    }
    m_markedFields.clear();
    // No list of marked fields is kept for the worksheet records, so theirs are walked in full
    // either way.
    for (CWSBaseData *record : m_listSubRecords) {
        for (CField *field : record->m_vecFields) {
            if (field)
                field->m_setByRecalc = false;
        }
    }
}

int CTaxData_Form::Validate(unsigned char /*mode*/, std::list<CString> & /*messages*/)
{
    return 0;
}

int CTaxData_Form::IsEligibleForPurpose(unsigned char /*purpose*/, CString & /*message*/)
{
    return 0;
}

bool CTaxData_Form::shouldSkipWriteNetfile()
{
    return false;
}

void CTaxData_Form::WriteNetfile(unsigned char /*mode*/, NetfileGenObjParamStruct * /*param*/)
{
}

void CTaxData_Form::WriteNetfileForLoopedString(unsigned char /*mode*/, NetfileGenObjParamStruct * /*param*/)
{
}

void CTaxData_Form::FillTestPrintData()
{
}

void CTaxData_Form::WriteJavaFileImplementation(FILE * /*file*/)
{
}

void CTaxData_Form::addFieldOldName(char const *name, char const *oldName)
{
    TaxDataFieldOps::addFormerName(m_mapFieldOldNames, name, oldName);
}

ENUMTYPE_FORM CTaxData_Form::getFormID() const
{
    // The cast does not check which kind of id is stored; for a slip, getSlipID gives the
    // meaningful reading of the same number.
    return static_cast<ENUMTYPE_FORM>(m_formID);
}

ENUMTYPE_SLIP CTaxData_Form::getSlipID() const
{
    return static_cast<ENUMTYPE_SLIP>(m_formID);
}
