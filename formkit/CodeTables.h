#pragma once

#include "formkit_global.h"

// The code tables of the system: forms, slips, jurisdictions, countries, trust return
// types and document types, plus the lists that say which forms are federal, which
// belong to which province, which may exist in several copies and which are mandatory.
// Every table is constant data exported by formkit and read in place; every text column
// is a zero-terminated Latin-1 string.

// ---------------------------------------------------------------------------------------
// Identifiers
// ---------------------------------------------------------------------------------------

// A form id: the row number of the form in Global_Forms_Info.
enum ENUMTYPE_FORM : int {
    FORM_NA = 0,
    FORM_T3RET = 1,
    FORM_T3ATH = 2,
    FORM_T3RCA = 3,
    FORM_T3M = 4,
    FORM_T3S = 5,
    FORM_T3GENERAL_6 = 6,
    FORM_T3GENERAL_7 = 7,
    FORM_T3GENERAL_8 = 8,
    FORM_T3GENERAL_9 = 9,
    FORM_T3GENERAL_10 = 10,
    FORM_T3GENERAL_11 = 11,
    FORM_T3GENERAL_12 = 12,
    FORM_SCH1 = 13,
    FORM_SCH2 = 14,
    FORM_SCH3 = 15,
    FORM_SCH4 = 16,
    FORM_SCH5 = 17,
    FORM_SCH7 = 18,
    FORM_SCH50 = 19,
    FORM_T2000 = 20,
    FORM_SCH11A = 21,
    FORM_SUMMARY = 22,
    FORM_SCH8 = 23,
    FORM_SCH11 = 24,
    FORM_SCH16 = 25,
    FORM_SCH21 = 26,
    FORM_SCH24 = 27,
    FORM_SCH9 = 28,
    FORM_SCH6 = 29,
    FORM_T184 = 30,
    FORM_SCH10 = 31,
    FORM_SCH12 = 32,
    FORM_SCH13 = 33,
    FORM_SCH14 = 34,
    FORM_SCH15 = 35,
    FORM_SCH15_PARTB = 36,
    FORM_SCH1A = 37,
    FORM_SCH19 = 38,
    FORM_SCH20 = 39,
    FORM_SCH22 = 40,
    FORM_SCH23 = 41,
    FORM_SCH25 = 42,
    FORM_T1055 = 43,
    FORM_T1172 = 44,
    FORM_SCH29 = 45,
    FORM_SCH31 = 46,
    FORM_SCH33 = 47,
    FORM_SIFT = 48,
    FORM_T2038 = 49,
    FORM_T3QDT = 50,
    FORM_T3QDT_WS = 51,
    FORM_T3A = 52,
    FORM_YT_SCH14 = 53,
    FORM_T776 = 54,
    FORM_SCH44 = 55,
    FORM_SCH45 = 56,
    FORM_SCH46 = 57,
    FORM_T2043 = 58,
    FORM_T2042 = 59,
    FORM_T2125 = 60,
    FORM_COMMISSION = 61,
    FORM_FFT = 62,
    FORM_T183TRUST = 63,
    FORM_NL_TAX = 64,
    FORM_PE_TAX = 65,
    FORM_NS_TAX = 66,
    FORM_NB_TAX = 67,
    FORM_QC_TAX = 68,
    FORM_ON_TAX = 69,
    FORM_MB_TAX = 70,
    FORM_SK_TAX = 71,
    FORM_AB_TAX = 72,
    FORM_BC_TAX = 73,
    FORM_YT_TAX = 74,
    FORM_NT_TAX = 75,
    FORM_NU_TAX = 76,
    FORM_T2121 = 77,
    FORM_T1098 = 78
};

// A slip type: the id column of Global_Slips_Info (not its row number).
enum ENUMTYPE_SLIP : int {
    SLIP_NA = 0,
    SLIP_PLAINTEXT = 1,
    SLIP_T4NR = 2,
    SLIP_T4A = 3,
    SLIP_T4AP = 4,
    SLIP_T5 = 5,
    SLIP_T3 = 6,
    SLIP_T4RIF = 7,
    SLIP_T5013 = 8,
    SLIP_ISSUING_T3 = 1000,
    SLIP_ISSUING_NR4 = 1001,
    SLIP_ISSUING_FILINGINFO = 1002
};

// A jurisdiction: the row number in Global_Provs_Info. 1 to 13 are the provinces and
// territories, 14 to 17 special jurisdictions, 18 to 76 the United States.
enum ENUMTYPE_PROVINCE : int {
    PROV_NONE = 0,
    PROV_AB = 1,
    PROV_BC = 2,
    PROV_MB = 3,
    PROV_NB = 4,
    PROV_NL = 5,
    PROV_NS = 6,
    PROV_NT = 7,
    PROV_NU = 8,
    PROV_ON = 9,
    PROV_PE = 10,
    PROV_QC = 11,
    PROV_SK = 12,
    PROV_YT = 13,
    PROV_NS_OFFSHORE = 14,
    PROV_NL_OFFSHORE = 15,
    PROV_MULTIPLE = 16,
    PROV_OUTSIDE_CANADA = 17,
    STATE_AK = 18,
    STATE_AL = 19,
    STATE_AR = 20,
    STATE_AS = 21,
    STATE_AZ = 22,
    STATE_CA = 23,
    STATE_CO = 24,
    STATE_CT = 25,
    STATE_DC = 26,
    STATE_DE = 27,
    STATE_FL = 28,
    STATE_FM = 29,
    STATE_GA = 30,
    STATE_GU = 31,
    STATE_HI = 32,
    STATE_IA = 33,
    STATE_ID = 34,
    STATE_IL = 35,
    STATE_IN = 36,
    STATE_KS = 37,
    STATE_KY = 38,
    STATE_LA = 39,
    STATE_MA = 40,
    STATE_MD = 41,
    STATE_ME = 42,
    STATE_MH = 43,
    STATE_MI = 44,
    STATE_MN = 45,
    STATE_MO = 46,
    STATE_MP = 47,
    STATE_MS = 48,
    STATE_MT = 49,
    STATE_NC = 50,
    STATE_ND = 51,
    STATE_NE = 52,
    STATE_NH = 53,
    STATE_NJ = 54,
    STATE_NM = 55,
    STATE_NV = 56,
    STATE_NY = 57,
    STATE_OH = 58,
    STATE_OK = 59,
    STATE_OR = 60,
    STATE_PA = 61,
    STATE_PR = 62,
    STATE_PW = 63,
    STATE_RI = 64,
    STATE_SC = 65,
    STATE_SD = 66,
    STATE_TN = 67,
    STATE_TX = 68,
    STATE_UT = 69,
    STATE_VA = 70,
    STATE_VI = 71,
    STATE_VT = 72,
    STATE_WA = 73,
    STATE_WI = 74,
    STATE_WV = 75,
    STATE_WY = 76
};

// Row counts of the tables (an end row of zeros, where a table has one, is not counted).
constexpr int GLOBAL_FORMS_COUNT = 79;
constexpr int GLOBAL_SLIPS_COUNT = 12;
constexpr int GLOBAL_PROVS_COUNT = 77;
constexpr int GLOBAL_COUNTRIES_COUNT = 41;
constexpr int GLOBAL_T3TYPE_COUNT = 6;
constexpr int GLOBAL_DOCTYPES_COUNT = 37;
constexpr int PROVINCE_FORMS_COUNT = 14; // rows 0 to 13 of Province_Forms_Info
constexpr int FIRST_PROVINCE = PROV_AB;
constexpr int LAST_PROVINCE = PROV_YT;

// ---------------------------------------------------------------------------------------
// Row layouts
// ---------------------------------------------------------------------------------------

// Flag bytes of a form row.
enum {
    FORM_FLAG_BYTE0 = 0,        // kept for the forms 14, 16, 19 and 21; no operation reads it
    FORM_FLAG_CARRYFORWARD = 1  // the form stays in the return at the previous-year import
};

struct STRUCT_FORM_INFO {
    int id;
    char const *code;       // numeric form code as text ("200", "011", "11A", "FFT"), may be empty
    char const *title;      // display name
    char const *shortTitle;
    char const *dataClass;  // print data class key
    char const *pdfFile;    // print template
    char const *xmlFile;    // field-position / layout file; empty for a row without print files
    unsigned char flags[4];
};

struct STRUCT_SLIP_INFO {
    int id;
    char const *code;
    char const *title;
    char const *dataClass;
};

struct STRUCT_PROV_INFO {
    int id;
    char const *name;
    char const *code;        // two-letter code
    char const *pluginBase;  // base name of the provincial plug-in library, null when none
};

struct STRUCT_COUNTRY_INFO {
    int id;
    char const *name;
    char const *alpha2;  // ISO 3166 alpha-2
    char const *alpha3;  // ISO 3166 alpha-3
};

// Rows of the small code lists shown in combo boxes (the trust return types among them).
struct STRUCT_GENERAL_RELATION_CODE_INFO {
    int id;
    char const *label;
    char const *code;
};

// Document types of plain-text slips.
struct STRUCT_DOCTYPE_INFO {
    int id;
    int reserved;  // 0 in every row
    char const *description;
    char const *code;
};

struct STRUCT_FEDERAL_FORM_INFO {
    int formId;
    unsigned char returnTypeMask;  // bits of the return types that may hold the form
    unsigned char mandatory;
};

struct STRUCT_PROVINCE_FORM {
    int formId;
    int mandatory;
};

// One jurisdiction's forms: `count` entries at `forms` (null when there are none).
struct STRUCT_PROVINCE_FORMS_INFO {
    STRUCT_PROVINCE_FORM const *forms;
    int count;
};

// ---------------------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------------------

// Row number = form id.
extern FORMKIT_EXPORT STRUCT_FORM_INFO const Global_Forms_Info[GLOBAL_FORMS_COUNT];
extern FORMKIT_EXPORT STRUCT_SLIP_INFO const Global_Slips_Info[GLOBAL_SLIPS_COUNT];
// Row number = jurisdiction id; an all-zero row follows the last jurisdiction.
extern FORMKIT_EXPORT STRUCT_PROV_INFO const Global_Provs_Info[GLOBAL_PROVS_COUNT + 1];
// Rows 0 to 39 have row number = id; the last row, "Other Country", has the id 999.
extern FORMKIT_EXPORT STRUCT_COUNTRY_INFO const Global_Countries_Info[GLOBAL_COUNTRIES_COUNT];
// Row number = return type (note: 3 is T3M and 4 is T3RCA, unlike their form ids).
extern FORMKIT_EXPORT STRUCT_GENERAL_RELATION_CODE_INFO const Global_T3Type_Info[GLOBAL_T3TYPE_COUNT];
// Row number = id; an all-zero row follows the last document type.
extern FORMKIT_EXPORT STRUCT_DOCTYPE_INFO const Global_DocTypes_Info[GLOBAL_DOCTYPES_COUNT + 1];

extern FORMKIT_EXPORT STRUCT_FEDERAL_FORM_INFO const Federal_Forms_Info[];
extern FORMKIT_EXPORT int const Federal_Forms_Num;
// Indexed by jurisdiction rows 0 to 13.
extern FORMKIT_EXPORT STRUCT_PROVINCE_FORMS_INFO const Province_Forms_Info[PROVINCE_FORMS_COUNT];
extern FORMKIT_EXPORT int const Multi_Forms_Info[];
extern FORMKIT_EXPORT int const Multi_Forms_Num;

// ---------------------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------------------

// Row (0-11) of Global_Slips_Info holding the slip type; -1 when none does.
FORMKIT_EXPORT int locateSlipTypeIndex(ENUMTYPE_SLIP slip);

// Id of the first form whose code, read as a decimal number (leading digits only, 0 when
// there are none), equals the argument; 0 when no form matches.
FORMKIT_EXPORT int getFormType(int code);

// True when a return may hold several copies of the form.
FORMKIT_EXPORT bool IsMultiForm(ENUMTYPE_FORM form);

// True when the form is no longer offered; no form is.
FORMKIT_EXPORT bool IsFormExpired(ENUMTYPE_FORM form);

// First province or territory (1-13) whose form list holds the form; 0 for a federal form.
FORMKIT_EXPORT int getFormProv(ENUMTYPE_FORM form);

// The two-letter code of a row of Global_Provs_Info ("ON" for 9, "N/A" for row 0); null for a
// value that is not a row.
FORMKIT_EXPORT char const *getJurisdictionCode(int row);

// The three-letter code of a row of Global_Countries_Info ("CAN" for 1; row 0 holds three blanks).
// The last row ("Other Country") has the id 999 instead of its row number, so a value that is not
// a row is looked up by id. Null when neither fits.
FORMKIT_EXPORT char const *getCountryAlpha3(int row);

// True for a province or territory (1-13) that names a provincial plug-in.
FORMKIT_EXPORT bool IsProvinceSupported(int province);

// Whether a return of the given return-type mask, in the given province, must hold the form.
FORMKIT_EXPORT bool IsFormMandatory(unsigned char returnTypeMask, ENUMTYPE_PROVINCE province,
                                    ENUMTYPE_FORM form);
