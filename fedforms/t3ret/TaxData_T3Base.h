#pragma once

#include "fedforms_global.h"

#include "CString.h"
#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataForm.h"

#include <QDate>
#include <nlohmann/json_fwd.hpp>

#include <list>
#include <string>

class TaxData_T2000;
class TaxData_T183Trust;
namespace t3json {
struct TrusteeLines;
template <class Return>
TrusteeLines individualTrusteeLines(Return const &form);
template <class Return>
TrusteeLines nonIndividualTrusteeLines(Return const &form);
} // namespace t3json

// The abstract main form of a trust return. A return document holds exactly one, whose form id is
// the return kind (1 T3 return, 2 amateur athlete trust, 3 retirement compensation arrangement,
// 4 environmental trust, 5 supplementary unemployment benefit plan); the rest of the program reaches
// the return through this class without knowing the kind.
//
// The four filing-status fields come first in every kind's field list; their names are part of the
// return-file format of every kind.
class FEDFORMS_EXPORT TaxData_T3Base : public CTaxData_Form
{
    Q_OBJECT

public:
    explicit TaxData_T3Base(ENUMTYPE_FORM kind);
    ~TaxData_T3Base() override;

    // Form-base operations this class overrides.
    // Every return kind is carried into a new year's return.
    bool ShouldBeImported(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province) override;
    // Resets the filing status to 0 ("Not filed yet") and empties the confirmation and filing
    // date; no other field is touched (a kind applies its own year rules in its override).
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;
    // Adds no message and returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // Return-level operations, in this order.
    virtual int Calculate(TaxData_T2000 *t2000) = 0;
    // Copies the return kind, the name and the trust number into form T183 Trust; returns 0.
    virtual int updateT183Trust(TaxData_T183Trust *t183);
    // Adds nothing, returns 0.
    virtual int writeJsonHeader(nlohmann::ordered_json &header);
    virtual int writeJsonMainPart1(nlohmann::ordered_json &root) = 0;
    // Adds nothing, returns 0.
    virtual int writeJsonPrimaryTrustee(nlohmann::ordered_json &trustee);
    // The issuer keys of the issued-slip batch request's "entity" object: "name", "trust_account",
    // "tax_year_start" and "tax_year_end", through the kind's own accessors; returns 0.
    virtual int getIssuingSlipEntityData(nlohmann::ordered_json &entity);
    virtual int setBasicInfo(CString const &name, int province) = 0;
    // "_unamed"; returns 1.
    virtual int getName(CString &name);
    virtual int setTrustNumber(CString const &number) = 0;
    virtual int getTrustNumber(CString &number) = 0;
    virtual int setTaxYearStartEnd(QDate const &start, QDate const &end) = 0;
    virtual int getTaxYearStartEnd(QDate &start, QDate &end) = 0;
    virtual double getBalOrDue() = 0;
    // "not implemented"; returns 0.
    virtual int getTaxReturnResult(CString &result);

    // Records the outcome of a T3 Internet filing run: status 1 after an accepted filing, -1
    // otherwise, with the time of the attempt and the confirmation or error text; the filing date
    // stored is the current time. A failed attempt never replaces an accepted filing's status,
    // confirmation or date (nor a status of 2 or 3 set by hand): it changes nothing then.
    void setCIFStatus(int status, CString const &time, CString const &confirmation);
    // The filing code of a refund choice: 0 "ISSUE_OVERPAYMENT_00", 1 "TRANSFER_OVERPAYMENT_01",
    // 2 "ISSUE_OVERPAYMENT_02"; any other choice leaves the text as it is. Returns 0.
    static int getRefundCode(std::string &code, int choice);
    // The filing request's "refundCode": the filing code of the refund choice; no key for any
    // other choice.
    static void writeJsonRefundCode(nlohmann::ordered_json &root, int choice);

    ENUMTYPE_FORM getReturnKind() const { return m_returnKind; }
    // 903 graduated rate estate, 904 qualified disability trust, 0 otherwise.
    int getTrustTypeLineCode() const { return m_trustTypeLineCode; }

    // The return kind, the constructor's argument.
    ENUMTYPE_FORM m_returnKind;
    // Set by the trust return's calculation from its trust type (903, 904 or 0); 0 for the other
    // kinds. The basic-information copy flags every trust form as a graduated rate estate or
    // qualified disability trust exactly when it is not 0.
    int m_trustTypeLineCode = 0;

    // Filing status set by hand on the result page.
    CBoolField fld_ws_bSetStatus{{this, "fld_ws_bSetStatus"}, 0, 0};
    // -1 none, 0 "Not filed yet", 1 "Filed successfully", 2 "Amended", 3 "Amended and re-Filed".
    CIntField fld_ws_FileStatus{{this, "fld_ws_FileStatus"}, 0, -1, FIELD_ATTR_NONE};
    // Confirmation or error text of the filing attempt that last set the status.
    CStringField fld_ws_ConfirmCode{{this, "fld_ws_ConfirmCode"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Local date and time of the filing attempt that last set the status, "yyyy-MM-dd HH:mm:ss".
    CStringField fld_ws_FileDate{{this, "fld_ws_FileDate"}, 0, "", 80, kFieldFirstArchiveVersion};

protected:
    // The trust's name and account number as the return holds them into the lines of form T183
    // that show them (fld_trust_name, fld_TN), which the form's page then shows read-only.
    static void copyNameAndNumberToT183(TaxData_T183Trust &t183, CStringField const &name,
                                        CStringField const &number);
    // The same for a return whose name is made of several lines (the athlete's).
    static void copyNameAndNumberToT183(TaxData_T183Trust &t183, CString const &name,
                                        CStringField const &number);
    // The calendar year 2025, the tax year of every kind other than the T3 return.
    static void getCalendarTaxYear(QDate &start, QDate &end);
    // A province or territory (1-13) as given; any other jurisdiction 0.
    static int provinceOrTerritoryOrNone(int province);
    // A trustee's lines into form T183's trustee block: the name is the organisation's when one
    // is given, otherwise the first name, a blank and the last name.
    static void copyTrusteeToT183(TaxData_T183Trust &t183, t3json::TrusteeLines const &lines,
                                  CStringField const *organisation);
    // The trustee of a return whose page offers an individual (fld_indv_*) and a non-individual
    // (fld_trustee_*, fld_trustee_orgname), chosen by fld_bTrusteeIsPerson: 0 the individual, any
    // other value the non-individual, whose organisation names it. Needs t3ret/T3JsonText.h.
    template <class Return>
    static void copyPrimaryTrusteeToT183(TaxData_T183Trust &t183, Return const &form)
    {
        if (form.fld_bTrusteeIsPerson.m_value == 0)
            copyTrusteeToT183(t183, t3json::individualTrusteeLines(form), nullptr);
        else
            copyTrusteeToT183(t183, t3json::nonIndividualTrusteeLines(form), &form.fld_trustee_orgname);
    }
};
