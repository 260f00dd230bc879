#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <list>

// The thirteen cells B to N of month m, in that order: fld_B_m ... fld_N_m.
#define TAVREL_T2000_MONTH(m)                                                                      \
    CFloatField fld_B_##m{{this, "fld_B_" #m}, 0.0, 0};                                          \
    CFloatField fld_C_##m{{this, "fld_C_" #m}, 0.0, 0};                                          \
    CFloatField fld_D_##m{{this, "fld_D_" #m}, 0.0, 0};                                          \
    CFloatField fld_E_##m{{this, "fld_E_" #m}, 0.0, 0};                                          \
    CFloatField fld_F_##m{{this, "fld_F_" #m}, 0.0, 0};                                          \
    CFloatField fld_G_##m{{this, "fld_G_" #m}, 0.0, 0};                                          \
    CFloatField fld_H_##m{{this, "fld_H_" #m}, 0.0, 0};                                          \
    CFloatField fld_I_##m{{this, "fld_I_" #m}, 0.0, 0};                                          \
    CFloatField fld_J_##m{{this, "fld_J_" #m}, 0.0, 0};                                          \
    CFloatField fld_K_##m{{this, "fld_K_" #m}, 0.0, 0};                                          \
    CFloatField fld_L_##m{{this, "fld_L_" #m}, 0.0, 0};                                          \
    CFloatField fld_M_##m{{this, "fld_M_" #m}, 0.0, 0};                                          \
    CFloatField fld_N_##m{{this, "fld_N_" #m}, 0.0, 0};

// Form T2000, calculation of tax on agreements to acquire shares (form id 20). A return holds at
// most one; every return kind may.
//
// Twelve month rows take the amounts of columns B to H; Calculate01 works out columns I to N of
// each month (1% of B, C and D; E less F; the lesser of K and L; G less H), the totals of columns
// I, J, M and N, the tax of line 2411 and the balance after the amount paid on account. A month's
// L and N are never below 0, so no month lowers the tax. Every result is stored unrounded.
//
// The recalculation runs Calculate01 for every return kind before the return's own calculation,
// which receives the form (the trust return ignores it).
//
// Which lines are set for the user: columns I to N of every month, the four totals, line 2411 and
// the balance, by Calculate01. Everything else is typed; fld_trust_name and fld_trust_num are the
// plan's, apart from the trust name and number that the recalculation fills.
class FEDFORMS_EXPORT TaxData_T2000 : public CTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_T2000();
    ~TaxData_T2000() override;

    // Adds no message; returns 0.
    int Validate(unsigned char mode, std::list<CString> &messages) override;
    // Its one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // Line 2411 in whole dollars.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStruct *param) override;

    // Columns I to N, the totals, line 2411 and the balance; returns 0.
    int Calculate01();

    // The cell of a column ('B' to 'N') and a month (1 to 12).
    CFloatField &cell(char column, int month);

    // The monthly charge on columns B, C and D.
    static constexpr double kMonthlyRate = 0.01;
    static constexpr int kMonths = 12;
    static constexpr int kColumns = 13;

    // --- Identification ---
    // Name of the filer
    CStringField fld_lname{{this, "fld_lname"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Date
    CDateField fld_finish_date{{this, "fld_finish_date"}, 0, FIELD_ATTR_NONE};
    // Telephone number
    CStringField fld_phone{{this, "fld_phone"}, 0, "(000)-0000000", 20, kFieldFirstArchiveVersion};
    // Address
    CStringField fld_addr{{this, "fld_addr"}, 0, "", 80, kFieldFirstArchiveVersion};
    // City
    CStringField fld_city{{this, "fld_city"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Account number
    CStringField fld_acct_num{{this, "fld_acct_num"}, 0, "", 20, kFieldFirstArchiveVersion};
    // Province, territory or state: a row of the province table, 0 none chosen
    CIntField fld_prov{{this, "fld_prov"}, 0, 0, FIELD_ATTR_NONE};
    // Country: a row of the country table, 0 none chosen
    CIntField fld_country{{this, "fld_country"}, 0, 0, FIELD_ATTR_NONE};
    // Postal or ZIP code
    CStringField fld_postcode{{this, "fld_postcode"}, 0, "", 9, kFieldFirstArchiveVersion};
    // Name of the plan
    CStringField fld_trust_name{{this, "fld_trust_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Trust account number of the plan
    CStringField fld_trust_num{{this, "fld_trust_num"}, 0, "", 9, kFieldFirstArchiveVersion};

    // --- Months 1 to 12: B to H typed, I to N by Calculate01 ---
    TAVREL_T2000_MONTH(1)
    TAVREL_T2000_MONTH(2)
    TAVREL_T2000_MONTH(3)
    TAVREL_T2000_MONTH(4)
    TAVREL_T2000_MONTH(5)
    TAVREL_T2000_MONTH(6)
    TAVREL_T2000_MONTH(7)
    TAVREL_T2000_MONTH(8)
    TAVREL_T2000_MONTH(9)
    TAVREL_T2000_MONTH(10)
    TAVREL_T2000_MONTH(11)
    TAVREL_T2000_MONTH(12)

    // --- Totals and tax (Area 3): Calculate01 ---
    // Totals of columns I, J, M and N
    CFloatField fld_totalI{{this, "fld_totalI"}, 0.0, 0};
    CFloatField fld_totalJ{{this, "fld_totalJ"}, 0.0, 0};
    CFloatField fld_totalM{{this, "fld_totalM"}, 0.0, 0};
    CFloatField fld_totalN{{this, "fld_totalN"}, 0.0, 0};
    // Line 2411: the tax, the four totals together
    CFloatField fld_2411{{this, "fld_2411"}, 0.0, 2411};

    // --- Payment and certification (Areas 3 and 4) ---
    // Name of the person who certifies
    CStringField fld_cert_name{{this, "fld_cert_name"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Amount paid on account; typed
    CFloatField fld_PayOnAcct{{this, "fld_PayOnAcct"}, 0.0, 0};
    // Balance owing, or refund when negative: line 2411 less the amount paid on account; Calculate01
    CFloatField fld_BalOrRef{{this, "fld_BalOrRef"}, 0.0, 0};
    // Date of the certification, as free text
    CStringField fld_sign_date{{this, "fld_sign_date"}, 0, "", 80, kFieldFirstArchiveVersion};
    // Position of the person who certifies
    CStringField fld_sign_position{{this, "fld_sign_position"}, 0, "", 80, kFieldFirstArchiveVersion};
};
