/*
 * Validates a byte buffer in one forward pass, taking ASCII runs in blocks and other characters
 * one sequence at a time, and stops at the first malformed sequence.
 */
#include "Utf8Text.h"

#include <cstdint>
#include <cstring>

bool isWellFormedUtf8(char const *data, int length)
{
    if (!data)
        return length <= 0;
    auto const *p = reinterpret_cast<unsigned char const *>(data);
    // A negative length counts as empty.
    auto const *const end = p + (length > 0 ? length : 0);
    while (p < end) {
        unsigned char const lead = *p;
        if (lead < 0x80) {
            ++p;
            // Runs of ASCII, the most of every body, eight bytes at a time.
            while (end - p >= 8) {
                std::uint64_t word = 0;
                // Copying avoids an unaligned read through a cast pointer.
                std::memcpy(&word, p, sizeof word);
                // A set top bit marks a non-ASCII byte; the outer loop then rescans this word byte
                // by byte.
                if (word & 0x8080808080808080ull)
                    break;
                p += 8;
            }
            continue;
        }
        int trailing = 0;
        // The range of the first continuation byte rules out overlong forms, surrogates and
        // code points above U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            // Bytes 0x80 to 0xC1 and 0xF5 to 0xFF cannot start a sequence.
            return false;
        }
        // Must precede the reads of p[1] and beyond, which would otherwise pass the end.
        if (end - p <= trailing)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= trailing; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += trailing + 1;
    }
    return true;
}
