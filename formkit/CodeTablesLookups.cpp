/*
 * Answers questions about forms, slips, jurisdictions and countries by scanning or indexing the
 * constant tables in place. Nothing is cached or changed, so calls need no order, and returned
 * strings point into the tables and must not be freed. Federal and provincial forms sit in
 * separate lists, each with its own search helper; IsFormMandatory consults the federal one first.
 */
#include "CodeTables.h"

#include <climits>

namespace {

// The leading decimal digits of a form code as a number; 0 when it has none.
// Digits beyond what an int holds are not read.
int leadingNumber(char const *code)
{
    int value = 0;
    for (char const *p = code; p && *p >= '0' && *p <= '9'; ++p) {
        int const digit = *p - '0';
        // Stops before value * 10 + digit could overflow: after 214748364 a 7 still fits, but an 8
        // ends the number there.
        if (value > (INT_MAX - digit) / 10)
            break;
        value = value * 10 + digit;
    }
    return value;
}

STRUCT_FEDERAL_FORM_INFO const *findFederalForm(int form)
{
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        if (Federal_Forms_Info[i].formId == form)
            return &Federal_Forms_Info[i];
    }
    return nullptr;
}

STRUCT_PROVINCE_FORM const *findProvinceForm(int province, int form)
{
    // Callers may pass a special jurisdiction or a state, up to 76, which has no row in this
    // table.
    if (province < 0 || province >= PROVINCE_FORMS_COUNT)
        return nullptr;
    STRUCT_PROVINCE_FORMS_INFO const &list = Province_Forms_Info[province];
    for (int i = 0; i < list.count; ++i) {
        if (list.forms[i].formId == form)
            return &list.forms[i];
    }
    return nullptr;
}

} // namespace

int locateSlipTypeIndex(ENUMTYPE_SLIP slip)
{
    for (int row = 0; row < GLOBAL_SLIPS_COUNT; ++row) {
        // The ids jump from 8 to 1000, so an id cannot serve as the index.
        if (Global_Slips_Info[row].id == slip)
            return row;
    }
    return -1;
}

int getFormType(int code)
{
    for (int row = 0; row < GLOBAL_FORMS_COUNT; ++row) {
        // Codes such as "011" and "11A" both read as 11; the earlier row wins.
        if (leadingNumber(Global_Forms_Info[row].code) == code)
            return Global_Forms_Info[row].id;
    }
    return 0;
}

bool IsMultiForm(ENUMTYPE_FORM form)
{
    for (int i = 0; i < Multi_Forms_Num; ++i) {
        if (Multi_Forms_Info[i] == form)
            return true;
    }
    return false;
}

bool IsFormExpired(ENUMTYPE_FORM)
{
    return false;
}

int getFormProv(ENUMTYPE_FORM form)
{
    for (int province = FIRST_PROVINCE; province <= LAST_PROVINCE; ++province) {
        if (findProvinceForm(province, form))
            return province;
    }
    return 0;
}

bool IsProvinceSupported(int province)
{
    if (province < FIRST_PROVINCE || province > LAST_PROVINCE)
        return false;
    char const *plugin = Global_Provs_Info[province].pluginBase;
    return plugin && *plugin;
}

bool IsFormMandatory(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province, ENUMTYPE_FORM form)
{
    // A federal entry settles the answer alone: it needs the mandatory mark and a shared bit, so
    // masks 0x06 and 0x04 match but 0x06 and 0x01 do not.
    if (STRUCT_FEDERAL_FORM_INFO const *federal = findFederalForm(form))
        return federal->mandatory && (federal->returnTypeMask & returnTypeMask);
    if (IsMultiForm(form))
        return false;
    // A jurisdiction without a form list (a special one or a state) has no mandatory form.
    STRUCT_PROVINCE_FORM const *entry = findProvinceForm(province, form);
    return entry && entry->mandatory;
}

char const *getJurisdictionCode(int row)
{
    if (row < 0 || row >= GLOBAL_PROVS_COUNT)
        return nullptr;
    return Global_Provs_Info[row].code;
}

char const *getCountryAlpha3(int row)
{
    if (row >= 0 && row < GLOBAL_COUNTRIES_COUNT)
        return Global_Countries_Info[row].alpha3;
    for (STRUCT_COUNTRY_INFO const &country : Global_Countries_Info) {
        if (country.id == row)
            return country.alpha3;
    }
    return nullptr;
}
