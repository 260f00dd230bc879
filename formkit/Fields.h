#pragma once

// The field kinds of a form line, with the rounding and division helpers of the amounts.
#include "Field.h"
#include "FieldBool.h"
#include "FieldDate.h"
#include "FieldFloat.h"
#include "FieldInt.h"
#include "FieldRounding.h"
#include "FieldString.h"
