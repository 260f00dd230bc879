#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <nlohmann/json_fwd.hpp>

#include <set>

// Form T183 Trust (form id 63), the information return for the electronic filing of a trust
// return. The return's main form copies the trust's identification, the trustee and the summary
// amounts into it at the end of every recalculation (updateT183Trust).
class FEDFORMS_EXPORT TaxData_T183Trust : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_T183Trust();
    ~TaxData_T183Trust() override;

    // Fills the print-only lines: the country's alpha-3 code, the tax year, the e-filer number
    // with the DCN and, for a form signed electronically, the signature's date and time. A
    // signature date before 2011 or not valid is cleared. Returns 0.
    int Calculate();
    // The document control number: "25" followed by the first six characters of fld_controlnum
    // as stored ("25" alone when it is empty).
    void getDCN(CString &dcn) const;
    // Trims fld_controlnum in place; true when it then holds exactly six ASCII letters or digits.
    bool checkDCNStr();
    // The number the third generator of a control number formats: 1 for a new form, then one
    // more at each call, back to 1 after 999. It is not stored with the return.
    int takeDcnSequence();
    // The form's one page, made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Appends the form's part of the filing header's "taxProfessionalData" object: the DCN, the
    // representative authorisation with its expiry date, the two review contact codes, the
    // representative id and the electronic-signature block. The mode is not used. A key the
    // object already holds keeps its place and takes the form's value.
    void toJsonProfData(unsigned char mode, nlohmann::ordered_json &profData) const;

    // The checks before a filing: the e-filer number (the example "A1234" skips every check),
    // the authorisation's expiry, the two contact methods, the control number and the signature's
    // date and time. Appends the messages and returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Next tax year: the common roll-forward, the authorisation expiry one year later, no control
    // number, and the electronic signature and its request started over.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;

    // The kind (form id) of the return that last updated this form; not stored in the file.
    ENUMTYPE_FORM m_returnKind = FORM_NA;
    // The lines the return's last update filled, not stored: the next recalculation replaces
    // whatever is typed there, so the page shows them read-only. The update names each line it
    // fills through lineFromReturn.
    std::set<CField const *> m_linesFromReturn;
    template <class F>
    F &lineFromReturn(F &field)
    {
        m_linesFromReturn.insert(&field);
        return field;
    }
    // See takeDcnSequence.
    int m_dcnSequence = 1;

    // The fields in the order of the form (and of its stored body), after the five trust fields.
    // Printed only: the tax year, filled by Calculate.
    CStringField fld_TaxYearPrint{{this, "fld_TaxYearPrint"}, 0, "", 10, kFieldFirstArchiveVersion};

    // Part A, identification and address; the return copies most of it at every recalculation.
    CBoolField fld_bFirstTime{{this, "fld_bFirstTime"}, 0, 0};
    CStringField fld_trust_name{{this, "fld_trust_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Province, territory or state row of the trust's residence.
    CIntField fld_trust_prov{{this, "fld_trust_prov"}, 0, 0, FIELD_ATTR_NONE};
    // Country row of the trust's residence at the end of the tax year; Calculate gives it the
    // country's alpha-3 code as its alias.
    CIntField fld_trust_country{{this, "fld_trust_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_TN{{this, "fld_TN"}, 0, "", 9, kFieldFirstArchiveVersion};
    CStringField fld_athlete_name{{this, "fld_athlete_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_trustee_name{{this, "fld_trustee_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_phone{{this, "fld_phone"}, 0, "(000)-0000000", 20, kFieldFirstArchiveVersion};
    CStringField fld_addr{{this, "fld_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField fld_city{{this, "fld_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    CIntField fld_prov{{this, "fld_prov"}, 0, 0, FIELD_ATTR_NONE};
    CIntField fld_country{{this, "fld_country"}, 0, 0, FIELD_ATTR_NONE};
    CStringField fld_postcode{{this, "fld_postcode"}, 0, "", 20, kFieldFirstArchiveVersion};

    // Part B: the kind of return, 0 T3, 1 T3-RCA, 2 T3ATH-IND, 3 T3D, 4 T3GR, 5 T3M, 6 T3P,
    // 7 T3PRP, 8 T3RI, 9 T3S; -1 not answered. Then its amounts: total income may be negative,
    // the other amounts are non-negative.
    CIntField fld_t3_type{{this, "fld_t3_type"}, 0, -1, FIELD_ATTR_NONE};
    CFloatField fld_t3_total_inc{{this, "fld_t3_total_inc"}, false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFieldFirstArchiveVersion};
    CFloatField fld_t3_net_inc{{this, "fld_t3_net_inc"}, 0.0, 0};
    CFloatField fld_t3_tax_inc{{this, "fld_t3_tax_inc"}, 0.0, 0};
    CFloatField fld_t3_payable{{this, "fld_t3_payable"}, 0.0, 0};
    CFloatField fld_t3_credit{{this, "fld_t3_credit"}, 0.0, 0};
    CFloatField fld_t3_bal{{this, "fld_t3_bal"}, 0.0, 0};
    // T3-RCA: Part XI.3 tax (line 646), tax on advantages and prohibited investments (653),
    // balance (663).
    CFloatField fld_t3_XI3_payable{{this, "fld_t3_XI3_payable"}, 0.0, 0};
    CFloatField fld_t3_taxOnInv{{this, "fld_t3_taxOnInv"}, 0.0, 0};
    CFloatField fld_t3_rca_bal{{this, "fld_t3_rca_bal"}, 0.0, 0};
    // The other kinds: total taxes payable (line 190), balance (line 090).
    CFloatField fld_t3_other_payable{{this, "fld_t3_other_payable"}, 0.0, 0};
    CFloatField fld_t3_other_bal{{this, "fld_t3_other_bal"}, 0.0, 0};

    // Part C, the electronic filer who transmits the return, and the representative
    // authorisation with its expiry.
    CStringField fld_efiler{{this, "fld_efiler"}, 0, "", 160, kFieldFirstArchiveVersion};
    CStringField fld_efilenum{{this, "fld_efilenum"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField fld_RepID{{this, "fld_RepID"}, 0, "", 10, kFieldFirstArchiveVersion};
    CBoolField fld_represent{{this, "fld_represent"}, 0, 0};
    CDateField fld_expirydate{{this, "fld_expirydate"}, 0, FIELD_ATTR_DATE_NEXT_YEAR};
    // Review contact methods: -1 not answered, 0 the tax preparer, 1 the client, 2 not applicable.
    CIntField fld_contactmethod{{this, "fld_contactmethod"}, 0, -1, FIELD_ATTR_NONE};
    CIntField fld_contactmethod_post{{this, "fld_contactmethod_post"}, 0, -1, FIELD_ATTR_NONE};

    // Part D: the six characters of the DCN after "25"; printed, the e-filer number and the DCN.
    CStringField fld_controlnum{{this, "fld_controlnum"}, 0, "", 6, kFieldFirstArchiveVersion};
    CStringField fld_DCNPrint{{this, "fld_DCNPrint"}, 0, "", 25, kFieldFirstArchiveVersion};

    // Part E: the legal representative and the electronic signature: signed, when (local time),
    // the signature service's request id, and the signature's date "yyyyMMdd" and time "HHmmss"
    // for printing.
    CStringField fld_LegalRepName2{{this, "fld_LegalRepName2"}, 0, "", 120, kFieldFirstArchiveVersion};
    CBoolField fld_ws_bESigned{{this, "fld_ws_bESigned"}, 0, 0};
    CDateTimeField fld_ws_ESignedDate{{this, "fld_ws_ESignedDate"}, FIELD_ATTR_NONE};
    CStringField fld_ws_ESignedReturnReqID{{this, "fld_ws_ESignedReturnReqID"}, 0, "", 32, kFieldFirstArchiveVersion};
    CStringField fld_printSignDate{{this, "fld_printSignDate"}, 0, "", 8, kFieldFirstArchiveVersion};
    CStringField fld_printSignTime{{this, "fld_printSignTime"}, 0, "", 6, kFieldFirstArchiveVersion};
};
