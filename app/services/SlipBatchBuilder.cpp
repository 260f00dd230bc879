/*
 * Assembles the slip-batch JSON from the main form, the first filing information among the issued
 * slips and an enumeration of those slips, and returns a code that tells whether the batch is
 * complete.
 */
#include "services/SlipBatchBuilder.h"

#include "core/IndividualTaxData.h"
#include "core/TaxObjVisitors.h"

#include "slips/issued/TaxData_Slip_Issuing_FilingInfo.h"
#include "t3ret/TaxData_T3Base.h"

#include <nlohmann/json.hpp>

using ojson = nlohmann::ordered_json;

int BuildT3SlipBatchJson(IndividualTaxData &document, ojson &batch)
{
    TaxData_T3Base *main = document.GetMainForm();
    if (!main)
        return 99;
    batch["tax_year"] = "2025";
    batch["slip_type"] = "T3";

    ojson entity = ojson::object();
    main->getIssuingSlipEntityData(entity);
    batch["entity"] = entity;

    // The transmitter block of the first filing information; the trust's own account number is
    // the main form's.
    TaxData_Slip_Issuing_FilingInfo *filingInfo = nullptr;
    for (CTaxData_Form *slip : document.IssuedSlips()) {
        if ((filingInfo = dynamic_cast<TaxData_Slip_Issuing_FilingInfo *>(slip)))
            break;
    }
    int code = 111;
    // ordered_json keeps insertion order, so setting the key now fixes its place before
    // "slips_data"; the assignment below only replaces the null.
    batch["transmitter_data"] = nullptr;
    if (filingInfo) {
        // Done before the transmitter block is read, so that the block can carry this number.
        main->getTrustNumber(filingInfo->trustAcctNumber);
        ojson transmitter;
        filingInfo->getTransmitterData(transmitter);
        batch["transmitter_data"] = transmitter;
        code = 0;
    }

    ojson records = ojson::array();
    CEnumIssuingT3SlipObj slips(records);
    document.EnumIssuedSlips(slips);
    batch["slips_data"] = records;
    return code;
}
