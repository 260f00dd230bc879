#pragma once

#include <nlohmann/json_fwd.hpp>

class IndividualTaxData;

// The body of the Wexrow slip-batch request for the T3 slips a return issues: the request's own
// keys ("tax_year", "slip_type"), then "entity" (the main form's issuing-slip entity),
// "transmitter_data" (from the slip filing information, slip type 1002) and "slips_data" (one
// record per issued T3 slip, type 1000, numbered from 1), in that order.
//
// Slips are neither recalculated nor validated here: the caller decides that beforehand.
// Returns 0; 99 without a main form; 111 when the return holds no slip filing information, in
// which case "transmitter_data" stays null and the batch must not be sent. The recalculation
// adds the filing information to every return that issues a slip, so 111 means a return that
// issues none.
int BuildT3SlipBatchJson(IndividualTaxData &document, nlohmann::ordered_json &batch);
