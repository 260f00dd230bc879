#pragma once

// A trust return that passes its validation and can be filed: the tests of the filing run and
// of the return window's online actions start from it.
//
// No trust return holds every form it must hold yet (the provincial tax forms are not part of
// this build), so these tests first tell the mandatory-form rule that the
// build calculates them: buildCalculatesMandatoryForms() in initTestCase.

#include "../support/TrustReturnData.h"
#include "core/IndividualTaxData.h"

#include "t183/TaxData_T183Trust.h"
#include "t3ret/TaxData_T3Ret.h"

#include <QTest>

#include <set>

// The forms that Federal_Forms_Info and Province_Forms_Info make mandatory, taken by the
// mandatory-form rule as calculated (false: the rule in force, as in the program).
inline void buildCalculatesMandatoryForms(bool calculated = true)
{
    std::set<int> forms;
    if (calculated) {
        for (int row = 0; row < Federal_Forms_Num; ++row)
            if (Federal_Forms_Info[row].mandatory)
                forms.insert(Federal_Forms_Info[row].formId);
        for (STRUCT_PROVINCE_FORMS_INFO const &province : Province_Forms_Info)
            for (int i = 0; i < province.count; ++i)
                if (province.forms[i].mandatory)
                    forms.insert(province.forms[i].formId);
    }
    IndividualTaxData::SetCalculatedFormsForTests(forms);
}

// A trust return that passes its validation.
inline void makeFileableReturn(IndividualTaxData &doc)
{
    QCOMPARE(doc.InitNewReturn(calendarYearTrust()), 0);

    TaxData_T3Ret *t3 = doc.GetT3Ret();
    QVERIFY(t3);
    t3->fld_bTrusteeIsPerson.m_value = 1;
    t3->fld_trustee_orgname.m_value = CString("Maple Trust Company");
    t3->fld_trustee_addr.m_value = CString("100 King Street West");
    t3->fld_trustee_city.m_value = CString("Toronto");
    t3->fld_trustee_prov.m_value = PROV_ON;
    t3->fld_trustee_country.m_value = 1;
    t3->fld_trustee_postcode.m_value = CString("M5X1A9");
    for (CIntField *no : {&t3->fld_is_aboriginal, &t3->fld_is_deemed, &t3->fld_i903_904, &t3->fld_first_year,
                          &t3->fld_iNonProfit, &t3->fld_amended, &t3->fld_is_final, &t3->fld_T1135_flag,
                          &t3->fld_q_sect94, &t3->fld_q_pay_bnf, &t3->fld_q_other_cash, &t3->fld_q_change_bnf,
                          &t3->fld_q_bnf_die, &t3->fld_q_borrow_nonarm, &t3->fld_q_chg_1984,
                          &t3->fld_q_hold_shares, &t3->fld_q_recv_prop, &t3->fld_q_public, &t3->fld_q_ifrs,
                          &t3->fld_q_loss_event, &t3->fld_q_parag150, &t3->fld_q_RqrdHoldFund, &t3->fld_q_17,
                          &t3->fld_q_18, &t3->fld_q_19, &t3->fld_q_IndvFMVLessThan250K, &t3->fld_q_Complying,
                          &t3->fld_q_Indigenous})
        no->m_value = 1;
    t3->fld_year_last.m_value = CString("2024");
    t3->fld_lang.m_value = 0;
    t3->fld_trust_create_date.m_value = QDate(2010, 6, 1);
    t3->fld_cert_name.m_value = CString("Jane Maple");
    t3->fld_cert_pos.m_value = CString("Trustee");
    t3->fld_cert_date.m_value = QDate(2026, 3, 2);

    TaxData_T183Trust *t183 = doc.GetT183();
    QVERIFY(t183);
    t183->fld_controlnum.m_value = CString("AB12C3");
    t183->fld_efilenum.m_value = CString("K4321");
    t183->fld_contactmethod.m_value = 0;
    t183->fld_contactmethod_post.m_value = 0;
    doc.CalculateAll();
}

