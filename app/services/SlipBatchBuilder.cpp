#include "services/SlipBatchBuilder.h"

#include "core/IndividualTaxData.h"

#include "t3ret/TaxData_T3Base.h"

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

    // The slip filing information (1002) gives the transmitter block through its
    // getTransmitterData, after its trustAcctNumber is set from the main form's getTrustNumber;
    // the issued T3 slips (1000) give their records through fillSlipData. This build has no
    // class for either yet, so there is no transmitter block to send.
    batch["transmitter_data"] = nullptr;
    batch["slips_data"] = ojson::array();
    return 111;
}
