#pragma once

#include "formkit_global.h"

// Whether the bytes are well-formed UTF-8 (RFC 3629): no stray continuation byte, no sequence cut
// short at the end, no overlong form, no surrogate and nothing above U+10FFFF. Zero bytes count
// as characters like any other.
FORMKIT_EXPORT bool isWellFormedUtf8(char const *data, int length);
