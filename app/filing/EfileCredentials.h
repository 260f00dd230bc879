#pragma once

#include "CString.h"

// What the T3 filing header takes from the preferences and the secret store: the transmitter's
// and the tax preparer's e-filer numbers and passwords, the representative id, and the address
// the request originates from. The passwords go into the request body only; they are never
// logged or shown.
struct EfileCredentials
{
    CString transmitterNumber;   // "transmitterEFilerNumber"
    CString passwordId;          // "passwordId": the transmitter's EFILE password
    CString preparerNumber;      // "taxPreparerEfilerNumber"
    CString preparerPassword;    // "taxPreparerEfilerPassword"
    CString representativeId;    // "representativeId", left out when empty
    CString originatingIp;       // "originatingIp"

    // True when the four e-filer entries are all given.
    bool isComplete() const
    {
        return !transmitterNumber.m_str.trimmed().isEmpty() && !passwordId.m_str.isEmpty()
               && !preparerNumber.m_str.trimmed().isEmpty() && !preparerPassword.m_str.isEmpty();
    }
};
