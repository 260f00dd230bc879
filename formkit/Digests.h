#pragma once

#include "formkit_global.h"

#include <cstdint>
#include <string>

// Incremental SHA-256 (FIPS 180-4). Bytes are added in any number of pieces;
// a digest may be taken at any time without ending the message, so later
// additions continue it.
class FORMKIT_EXPORT SHA256
{
public:
    enum { BlockSize = 64, HashBytes = 32 };

    SHA256();

    void reset();
    void add(void const *data, unsigned int numBytes);

    // The 32-byte digest of everything added so far, most significant byte
    // of each state word first.
    void getHash(unsigned char *digest);
    // The same digest as 64 lower-case hexadecimal characters.
    std::string getHash();

    std::string operator()(void const *data, unsigned int numBytes);
    std::string operator()(std::string const &text);

private:
    void processBlock(void const *block);
    void processBuffer();

    uint32_t m_byteCount[2]; // bytes folded into the state: low half, high half
    unsigned int m_bufferFill;
    unsigned char m_buffer[BlockSize];
    uint32_t m_hash[8];
};

// Base64 (RFC 4648, standard alphabet, "=" padding, no line breaks).

// Bytes needed to encode n bytes, the terminating zero byte included.
FORMKIT_EXPORT int Base64encode_len(int numBytes);
// Encodes n bytes of source into target, which must hold Base64encode_len(n)
// bytes; returns the bytes written including the terminating zero.
FORMKIT_EXPORT int Base64encode(char *target, char const *source, int numBytes);
// An upper bound of the decoded size plus one, from the leading characters
// of the text that belong to the alphabet.
FORMKIT_EXPORT int Base64decode_len(char const *encoded);
