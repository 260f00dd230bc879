#pragma once

#include "CString.h"
#include "CodeTables.h"
#include "formkit_global.h"

#include <QList>
#include <QObject>
#include <cstdio>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

class BaseTaxPage;
class CField;
class CStringField;
class CWSBaseData;
class MyDataStream;
class QWidget;
struct NetfileGenObjParamStruct;

// Where a form data object comes from: 0 a form (its display name comes from the forms table),
// 3 a slip (from the slips table). Other values, such as the 1 of a slip the trust received, give
// the base no display name.
typedef int ENUMTYPE_FROM;
constexpr ENUMTYPE_FROM FROM_FORM = 0;
constexpr ENUMTYPE_FROM FROM_RECEIVED_SLIP = 1;
constexpr ENUMTYPE_FROM FROM_SLIP = 3;

// Options of a prior-year import, filled from the import-options dialog.
struct STRUCT_IMPORT_LASTYEAR_PARAM {
    unsigned char bKeepTaxYear = 0;      // keep the tax year start and end
    unsigned char bKeepAllNotes = 0;     // keep all tax notes
    unsigned char bKeepAllForms = 0;     // keep all forms and slips without asking each form
    unsigned char bCopyAllOldData = 0;   // "Copy all of old data": integers, amounts and dates keep their values
};

// One page of a form as the return window shows it: the tab's title and the page, made when the
// tab is first shown (make), or already made (made) by a form that makes its pages all at once.
struct UIPageMaker {
    QString title;
    std::function<BaseTaxPage *(QWidget *parent)> make;
    BaseTaxPage *made = nullptr;
};

// The base of the data of every form, schedule, slip and note of a return.
//
// The concrete class owns its fields as members, each declared with its slot so that it joins
// m_vecFields where it is declared (FieldSlot): the order of the declarations, base classes first,
// is the order of the form body and of every list walk. Its constructor appends its worksheet
// records to m_listSubRecords and registers former field names. The base never deletes a field
// or a record.
class FORMKIT_EXPORT CTaxData_Form : public QObject
{
    Q_OBJECT

public:
    // The archive marker every form body starts with.
    static constexpr int kArchiveMarker = 0x01020304;
    // First archive version whose form bodies hold the scrambled XML block.
    static constexpr unsigned int kFirstXmlBodyVersion = 66032;
    // The archive version this program writes.
    static constexpr unsigned int kCurrentArchiveVersion = 66048;

    explicit CTaxData_Form(ENUMTYPE_FORM formId = FORM_NA, ENUMTYPE_FROM from = FROM_FORM);
    CTaxData_Form(ENUMTYPE_SLIP slipId, ENUMTYPE_FROM from);
    ~CTaxData_Form() override;

    // Operations every form may override, in this order.
    // Every page at once, in tab order; the caller owns them. The default makes the pages of the
    // makers listPageMakers gives (none unless the form lists them).
    virtual int getUIPages(QList<BaseTaxPage *> &pages, QWidget *parent);
    // The pages as the return window makes them, in tab order: the makers listPageMakers gives,
    // each page made when its tab is first shown; or else every page made at once through
    // getUIPages (with the parent) and handed over made.
    virtual int getUIPageMakers(QList<UIPageMaker> &makers, QWidget *parent);
    // A form whose pages are made one by one lists a maker per page here, in tab order
    // (pageMaker in PageMakers.h), and overrides neither of the two above; false when it lists
    // none, as the default does.
    virtual bool listPageMakers(QList<UIPageMaker> &makers);
    // Makes every page of the makers, in their order.
    static void makePages(QList<UIPageMaker> const &makers, QList<BaseTaxPage *> &pages, QWidget *parent);
    // Copies the marker, the id and the field values pair by pair up to the shorter field list,
    // then the worksheet records' values record by record.
    virtual CTaxData_Form &operator=(CTaxData_Form const &source);
    // True at the first pair of fields of the same kind whose values differ, the worksheet
    // records' fields included.
    virtual bool operator!=(CTaxData_Form const &other);
    // Sets the first amount field with the line code; returns the code, 0 when none has it.
    virtual int setFloatField(int lineCode, double value);
    virtual int getFloatField(int lineCode, double &value);
    // Whether the form stays in the return at the previous-year import.
    virtual bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province);
    // Applies the fields' roll-forward attributes.
    virtual void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param);
    // Sets the first field with the line code from text; returns the code, 0 when none has it.
    virtual int setFieldDataByFldNumAndString(int lineCode, CString const &text);
    virtual int afterSetFieldDataByFldNumAndString(int lineCode);
    // The form body in the return archive. A body that is present but cannot be read leaves every
    // field as it was and sets the stream's status to QDataStream::ReadCorruptData.
    virtual void Serialize(unsigned int version, CString const &key, MyDataStream &ar);
    virtual void GetDisplayName(CString &name);
    // Sets every amount field to 0.
    virtual int resetForCalculation();
    virtual int Calculate02();
    virtual void Warning(std::list<CString> &warnings);
    // Corrects every field in list order (worksheet records not included). Once a form corrected
    // every field, it corrects only the amounts that changed since (integers, flags and dates need
    // no correction) and looks at its texts, each of which corrects itself only when it changed
    // (FieldChanges.h).
    virtual int ValidateAndCorrect();
    // Tells every field of the list that the form lists it, so that its changes stamp the form and
    // reach the recalculation's journal (FieldChanges.h); does nothing more once they all know.
    void takeInFields();
    // FieldChanges::count() at the last change of an amount, integer or flag of the list since
    // takeInFields; 1 before.
    quint64 lastFieldChange() const { return m_lastFieldChange; }
    // Whether every field of the list was taken in.
    bool fieldsTakenIn() const { return m_fieldsTakenIn > 0 && m_fieldsTakenIn == m_vecFields.size(); }
    void noteFieldChange(quint64 count) { m_lastFieldChange = count; }
    // Called for an amount of the list at its first change since the form last corrected it.
    void noteAmountToCorrect(CField *amount) { m_amountsToCorrect.push_back(amount); }
    // Clears the mark of every line the last recalculation wrote (setByRecalc), worksheet records'
    // lines included; the recalculation does so before it writes again. Once the form took its
    // fields in, it knows which of them are marked and clears only those.
    void clearRecalcMarks();
    // Called for a field of the list when its mark is set.
    void noteMarkedField(CField *field) { m_markedFields.push_back(field); }
    virtual int Validate(unsigned char mode, std::list<CString> &messages);
    virtual int IsEligibleForPurpose(unsigned char purpose, CString &message);
    virtual bool shouldSkipWriteNetfile();
    virtual void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param);
    virtual void WriteNetfileForLoopedString(unsigned char mode, NetfileGenObjParamStruct *param);
    // Developer print-file generators.
    virtual void WriteBrilliantFormXmlFile(char const *folder, char const *className, char const *fileName,
                                           unsigned int version);
    virtual void WriteJavaFile(char const *folder, char const *className, bool flag);
    virtual void WriteXMLFile(char const *folder, char const *className, char const *fileName,
                              unsigned int version);
    virtual void FillTestPrintData();
    virtual void WriteJavaFileDeclaration(FILE *file);
    virtual void WriteJavaFileContruction(FILE *file);
    virtual void WriteJavaFileImplementation(FILE *file);

    // Registers a former name of a field; a field may have several, tried in the order registered
    // when a stored body holds no value under the current name.
    void addFieldOldName(char const *name, char const *oldName);

    // Reads the marker and the form body as Serialize does on a loading stream. Returns 0 when the
    // body was read, -1 when the archive version holds no body (only the marker is read), and
    // kBodyDamaged when the body could not be unscrambled or parsed: the fields are then untouched.
    static constexpr int kBodyDamaged = 1;
    int ReadFormBody(unsigned int version, CString const &key, MyDataStream &ar);
    // Writes the marker and the form body block.
    void WriteFormBody(CString const &key, MyDataStream &ar);

    ENUMTYPE_FORM getFormID() const;
    ENUMTYPE_SLIP getSlipID() const;

    // The key the return-file writer scrambles form bodies with (and stores in the reserved area).
    static void setFormBodyKey(CString const &key);
    static CString getFormBodyKey();

    // The form's fields in their fixed order; pointers to members of the concrete class.
    std::vector<CField *> m_vecFields;
    // Worksheet records embedded in the form, owned by the concrete class.
    std::list<CWSBaseData *> m_listSubRecords;
    // Field name -> its former names, in the order registered.
    std::map<std::string, std::list<std::string>> m_mapFieldOldNames;
    ENUMTYPE_FROM m_from;
    // Form id (row of Global_Forms_Info) or slip id (Global_Slips_Info).
    short m_formID;
    // The trust's province or territory, written by the return's basic-information step.
    int m_province;
    int m_archiveMarker;

private:
    void forgetAmountsToCorrect();

    static CString s_formBodyKey;
    // Fields told by takeInFields, and of them the texts.
    size_t m_fieldsTakenIn = 0;
    std::vector<CStringField *> m_textFields;
    // The amounts changed since the form last corrected them, each once.
    std::vector<CField *> m_amountsToCorrect;
    // The fields of the list whose mark is set, each once, once the fields were taken in.
    std::vector<CField *> m_markedFields;
    quint64 m_lastFieldChange = 1;
    // Whether every field was corrected since the fields were taken in.
    bool m_correctedAll = false;
};
