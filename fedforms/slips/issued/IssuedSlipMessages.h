#pragma once

// What the checks of the issued slips and of their filing information say of a missing or
// invalid entry: the subject, and the subject with where it is entered.
constexpr char kAnswerFormat[] = "Please answer %s";
constexpr char kEmptyOrInvalidFormat[] = "%s in [%s] is empty or invalid.";
