#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

// The base of the received slips whose amounts may be in a foreign currency and of which the
// trust may claim a share (the T3 and the T5 slip). Their five fields follow the slip base's in
// the field list: the payer's name, the currency, the exchange rate to Canadian dollars, the
// "overwrite" mark and the percentage claimed.
//
// A claimed amount is the box amount × rate × percentage ÷ 100, stored rounded to cents. The
// slip's calculation first keeps the percentage within 0 to 100 and settles the rate from the
// currency (settledRate).
class FEDFORMS_EXPORT CReceivedCurrencySlip : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    ~CReceivedCurrencySlip() override;

    // The slip base's name ("T3 - Untitled"), or the payer's name when it is not blank.
    void GetDisplayName(CString &name) override;
    // Next tax year: the common roll-forward, except that the rate of a currency with no default
    // rate is kept, so that the next calculation does not convert the slip at 1. With the values
    // kept, everything stays.
    void ChangeToNewYearData(STRUCT_IMPORT_LASTYEAR_PARAM const &param) override;

    // The rate that converts an amount in the currency to Canadian dollars, from the rate
    // entered. The code is compared trimmed, ignoring case:
    //  - no code or "CAD": 1;
    //  - a code with a default rate (defaultRate): that rate when the rate entered is 0 or 1
    //    (within 0.009) or is the default as the return file keeps it (four decimals), else the
    //    rate entered;
    //  - any other code: the rate entered, or 1 when it is 0 (within 0.009).
    static double settledRate(CString const &currency, double enteredRate);
    // The default rate of the tax year for a currency code ("USD", "EUR", "RMB" or "CNY", "BPD"
    // or "GBP", "AUD", "JPY"; trimmed, any case); 0 for any other code, "CAD" included.
    static double defaultRate(CString const &currency);

    // Keeps box_percent within 0 to 100.
    void clampPercentage();
    // Writes the settled rate back into box_curcy_rate, unrounded.
    void settleRate();
    // The box amount in Canadian dollars times the share claimed, unrounded.
    double claimOf(CFloatField const &box) const;

    CStringField box_name{{this, "box_name"}, 0, "", 120, kFieldFirstArchiveVersion};
    CStringField box_curcy_name{{this, "box_curcy_name"}, 0, "CAD", 20, kFieldFirstArchiveVersion};
    // Written with four decimals.
    CFloatField box_curcy_rate{{this, "box_curcy_rate"}, 1.0, 0};
    // Kept with the percentage; nothing reads it.
    CBoolField box_bOverwritePercentIfShared{{this, "box_bOverwritePercentIfShared"}, 0, 0};
    // Carried into the next year.
    CPercentField box_percent{{this, "box_percent"}, true, 100.0, 0, false, FIELD_ATTR_KEEP_AMOUNT, 0,
                              kFieldFirstArchiveVersion};

protected:
    CReceivedCurrencySlip(ENUMTYPE_SLIP slipType, ENUMTYPE_FROM from);
};
