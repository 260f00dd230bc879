#pragma once

#include "fedforms_global.h"

#include "CodeTables.h"
#include "Fields.h"
#include "TaxDataBase01.h"

#include <nlohmann/json_fwd.hpp>

#include <list>

// The filing information of the T3 slips the trust issues (slip type 1002, one in the return's
// issued slips beside the slips): who transmits them, how the transmitter signs in to the
// Canada Revenue Agency (the trust's own account number, a program account number or a
// representative ID) and whom to contact. It gives the slip batch its "transmitter_data".
class FEDFORMS_EXPORT TaxData_Slip_Issuing_FilingInfo : public CSlipTaxDataBase01
{
    Q_OBJECT

public:
    TaxData_Slip_Issuing_FilingInfo();
    ~TaxData_Slip_Issuing_FilingInfo() override;

    // The record's one page, "Page 1", made when its tab is first shown.
    bool listPageMakers(QList<UIPageMaker> &makers) override;
    // The transmitter's name as typed, else the slip's code "Filing-Info (Transmitter)".
    void GetDisplayName(CString &name) override;
    // Language, country, how the transmitter signs in, and the contact's name, telephone number
    // and e-mail. Appends the messages and returns how many.
    int Validate(unsigned char mode, std::list<CString> &messages) override;

    // The batch's "transmitter_data": how the transmitter signs in, the language, the name, the
    // country and the contact. The trust's own account number is trustAcctNumber, which the
    // caller sets first. Returns 0.
    int getTransmitterData(nlohmann::ordered_json &transmitter) const;

    // The contact's telephone number as its ten digits (a leading 1 of eleven digits dropped);
    // empty when the number typed has not ten such digits.
    CString contactPhoneDigits() const;

    // The transmitter
    CStringField box_name{{this, "box_name"}, 0, "", 180, kFieldFirstArchiveVersion};
    // Row of Global_Countries_Info, 0 none chosen
    CIntField box_iCountry{{this, "box_iCountry"}, 0, 0, FIELD_ATTR_NONE};
    // 0 English, 1 French
    CIntField box_lang{{this, "box_lang"}, 0, -1, FIELD_ATTR_NONE};
    // 0 the trust's account number, 1 a program account number (box_AcctNum), 2 a
    // representative ID (box_RepID)
    CIntField box_AcctNumOption{{this, "box_AcctNumOption"}, 0, -1, FIELD_ATTR_NONE};
    CStringField box_AcctNum{{this, "box_AcctNum"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField box_RepID{{this, "box_RepID"}, 0, "", 10, kFieldFirstArchiveVersion};
    // The contact
    CStringField box_ContactName{{this, "box_ContactName"}, 0, "", 80, kFieldFirstArchiveVersion};
    CStringField box_ContactPhone{{this, "box_ContactPhone"}, 0, "", 20, kFieldFirstArchiveVersion};
    CStringField box_ContactEmail{{this, "box_ContactEmail"}, 0, "", 80, kFieldFirstArchiveVersion};

    // The trust's account number, for the option that signs in with it; not stored.
    CString trustAcctNumber;
};
