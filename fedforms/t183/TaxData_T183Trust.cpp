#include "t183/TaxData_T183Trust.h"

TaxData_T183Trust::TaxData_T183Trust()
    : CTaxDataBase01(FORM_T183TRUST)
{
    addField(fld_bFirstTime, "fld_bFirstTime");
    addField(fld_trust_name, "fld_trust_name");
    addField(fld_trust_prov, "fld_trust_prov");
    addField(fld_trust_country, "fld_trust_country");
    addField(fld_TN, "fld_TN");
    addField(fld_trustee_name, "fld_trustee_name");
    addField(fld_phone, "fld_phone");
    addField(fld_addr, "fld_addr");
    addField(fld_city, "fld_city");
    addField(fld_prov, "fld_prov");
    addField(fld_country, "fld_country");
    addField(fld_postcode, "fld_postcode");
    addField(fld_t3_type, "fld_t3_type");
    addField(fld_t3_total_inc, "fld_t3_total_inc");
    addField(fld_t3_net_inc, "fld_t3_net_inc");
    addField(fld_t3_tax_inc, "fld_t3_tax_inc");
    addField(fld_t3_payable, "fld_t3_payable");
    addField(fld_t3_credit, "fld_t3_credit");
    addField(fld_t3_bal, "fld_t3_bal");
}

TaxData_T183Trust::~TaxData_T183Trust() = default;
