/*
 * Computes SHA-256 digests of data that arrives in pieces, and encodes bytes as Base64 text. Added
 * bytes are gathered into 64-byte blocks, and each block is compressed into eight 32-bit state
 * words, by the processor's SHA instructions where it has them and by portable code otherwise,
 * with the same result. Taking a digest pads and finishes a copy of the object, so the running
 * message stays open. The Base64 functions keep no state; a caller sizes its buffer with the
 * length function before encoding.
 */
#include "Digests.h"

#include <cstring>

namespace {

// One constant per round: the portable loop reads them singly, the SHA path four at a time, so the
// order serves both.
const uint32_t roundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

const uint32_t initialHash[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// The bit count must lie between 1 and 31, as a shift by 32 is undefined; the calls here use 2 to
// 25.
inline uint32_t rotateRight(uint32_t value, unsigned int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

// Building the word by shifts gives the same value on any host byte order and needs no alignment
// of the input.
inline uint32_t readBigEndian32(unsigned char const *bytes)
{
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8)
           | uint32_t(bytes[3]);
}

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>

// Whether the processor has the SHA extensions (and the SSSE3 and SSE4.1 they are used with).
bool hasShaInstructions()
{
    // Asked once and kept, because processBlock calls this for every block. A processor without
    // CPUID leaf 7 takes the portable path.
    static const bool has = [] {
        unsigned int a = 0, b = 0, c = 0, d = 0;
        if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSSE3) || !(c & bit_SSE4_1))
            return false;
        if (!__get_cpuid_count(7, 0, &a, &b, &c, &d))
            return false;
        return (b & bit_SHA) != 0;
    }();
    return has;
}

// One block through the SHA extensions: the same compression as the portable code.
__attribute__((target("sha,ssse3,sse4.1"))) void processBlockSha(uint32_t hash[8], unsigned char const *block)
{
    // Reverses the bytes within each 32-bit lane: message words are big-endian, the lanes
    // little-endian.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // The round instruction wants the state grouped as ABEF and CDGH, while hash holds a to h in
    // ascending order. These four steps regroup it; the variable names read from the highest lane
    // down.
    __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<__m128i const *>(hash)), 0xB1);
    __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<__m128i const *>(hash + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;

    __m128i words[16];
    for (int t = 0; t < 4; ++t)
        words[t] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<__m128i const *>(block + 16 * t)), byteOrder);
    // Each vector holds four schedule words, so words[4] is W16 to W19. The alignr supplies the
    // words seven places back (here W9 to W12), msg1 adds the s0 terms and msg2 the s1 terms,
    // including those that depend on words of the same vector.
    for (int t = 4; t < 16; ++t)
        words[t] = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(words[t - 4], words[t - 3]),
                                                      _mm_alignr_epi8(words[t - 1], words[t - 2], 4)),
                                        words[t - 1]);
    for (int t = 0; t < 16; ++t) {
        __m128i message =
            _mm_add_epi32(words[t], _mm_loadu_si128(reinterpret_cast<__m128i const *>(roundConstants + 4 * t)));
        // Two rounds turn the old ABEF into the new CDGH, so only the new ABEF is calculated, and
        // it lands in cdgh. The second call swaps the roles back, so after four rounds both names
        // fit their contents again.
        cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
        // Moves the upper two message words down, as the round instruction reads only the lower
        // two.
        message = _mm_shuffle_epi32(message, 0x0E);
        abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
    }
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);

    // Undoes the regrouping, so that hash again holds a to h in ascending order, as getHash and
    // the portable code expect.
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(hash), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(hash + 4), _mm_alignr_epi8(dchg, feba, 8));
}
#else
bool hasShaInstructions()
{
    return false;
}
// Not reached, as hasShaInstructions is false here; it lets processBlock compile unchanged on
// other processors.
void processBlockSha(uint32_t *, unsigned char const *)
{
}
#endif

inline void writeBigEndian32(uint32_t value, unsigned char *bytes)
{
    bytes[0] = static_cast<unsigned char>(value >> 24);
    bytes[1] = static_cast<unsigned char>(value >> 16);
    bytes[2] = static_cast<unsigned char>(value >> 8);
    bytes[3] = static_cast<unsigned char>(value);
}

const char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool isBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
           || c == '/';
}

} // namespace

SHA256::SHA256()
{
    reset();
}

void SHA256::reset()
{
    m_byteCount[0] = 0;
    m_byteCount[1] = 0;
    m_bufferFill = 0;
    std::memset(m_buffer, 0, sizeof m_buffer);
    std::memcpy(m_hash, initialHash, sizeof m_hash);
}

// With 60 bytes waiting, adding 100 first takes 4 to complete the buffered block, then compresses
// 64 directly and leaves 32 in the buffer. On return the buffer is never full, which processBuffer
// relies on.
void SHA256::add(void const *data, unsigned int numBytes)
{
    unsigned char const *bytes = static_cast<unsigned char const *>(data);
    while (numBytes > 0) {
        // Whole blocks are read straight from the caller's memory, but only while the buffer is
        // empty; otherwise they would overtake the bytes waiting there.
        if (m_bufferFill == 0 && numBytes >= BlockSize) {
            processBlock(bytes);
            bytes += BlockSize;
            numBytes -= BlockSize;
            continue;
        }
        unsigned int const room = BlockSize - m_bufferFill;
        unsigned int const take = numBytes < room ? numBytes : room;
        std::memcpy(m_buffer + m_bufferFill, bytes, take);
        m_bufferFill += take;
        bytes += take;
        numBytes -= take;
        if (m_bufferFill == BlockSize) {
            processBlock(m_buffer);
            m_bufferFill = 0;
        }
    }
}

void SHA256::processBlock(void const *block)
{
    unsigned char const *bytes = static_cast<unsigned char const *>(block);
    if (hasShaInstructions()) {
        processBlockSha(m_hash, bytes);
    } else {
        uint32_t schedule[64];
        for (int i = 0; i < 16; ++i)
            schedule[i] = readBigEndian32(bytes + 4 * i);
        for (int i = 16; i < 64; ++i) {
            uint32_t const s0 = rotateRight(schedule[i - 15], 7) ^ rotateRight(schedule[i - 15], 18)
                                ^ (schedule[i - 15] >> 3);
            uint32_t const s1 = rotateRight(schedule[i - 2], 17) ^ rotateRight(schedule[i - 2], 19)
                                ^ (schedule[i - 2] >> 10);
            // Unsigned addition wraps modulo 2 to the 32nd, as the algorithm requires here and in
            // the rounds.
            schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
        }

        uint32_t a = m_hash[0], b = m_hash[1], c = m_hash[2], d = m_hash[3];
        uint32_t e = m_hash[4], f = m_hash[5], g = m_hash[6], h = m_hash[7];
        for (int i = 0; i < 64; ++i) {
            uint32_t const sum1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
            uint32_t const choose = (e & f) ^ (~e & g);
            uint32_t const t1 = h + sum1 + choose + roundConstants[i] + schedule[i];
            uint32_t const sum0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
            uint32_t const majority = (a & b) ^ (a & c) ^ (b & c);
            uint32_t const t2 = sum0 + majority;
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        m_hash[0] += a;
        m_hash[1] += b;
        m_hash[2] += c;
        m_hash[3] += d;
        m_hash[4] += e;
        m_hash[5] += f;
        m_hash[6] += g;
        m_hash[7] += h;
    }

    // Counts every block, padding blocks included. A low half that became smaller has wrapped, so
    // 0xFFFFFFC0 plus 64 gives 0 and carries one into the high half.
    uint32_t const previousLow = m_byteCount[0];
    m_byteCount[0] += BlockSize;
    if (m_byteCount[0] < previousLow)
        ++m_byteCount[1];
}

// Ends the message in place: afterwards the state is the digest and can't take more data, so
// getHash calls it on a copy.
void SHA256::processBuffer()
{
    // Must be worked out before the padding goes through processBlock, which would add the padding
    // to the count.
    uint64_t const totalBytes = ((uint64_t(m_byteCount[1]) << 32) | m_byteCount[0]) + m_bufferFill;
    uint64_t const totalBits = totalBytes * 8;

    // A 1 bit, zeros up to 56 bytes into a block, then the length; when the
    // buffer has no room for the length the padding runs into a second block.
    unsigned char padded[2 * BlockSize];
    std::memset(padded, 0, sizeof padded);
    std::memcpy(padded, m_buffer, m_bufferFill);
    padded[m_bufferFill] = 0x80;
    // With 55 bytes waiting, the 0x80 goes to offset 55 and the length fills 56 to 63 of one
    // block. With 56, the length goes to offsets 120 to 127 of two.
    unsigned int const paddedSize = m_bufferFill < 56 ? BlockSize : 2 * BlockSize;
    writeBigEndian32(static_cast<uint32_t>(totalBits >> 32), padded + paddedSize - 8);
    writeBigEndian32(static_cast<uint32_t>(totalBits), padded + paddedSize - 4);

    processBlock(padded);
    if (paddedSize == 2 * BlockSize)
        processBlock(padded + BlockSize);
    m_bufferFill = 0;
}

void SHA256::getHash(unsigned char *digest)
{
    // Pad a copy, so the running message can go on after this digest.
    SHA256 finished(*this);
    finished.processBuffer();
    for (int i = 0; i < 8; ++i)
        writeBigEndian32(finished.m_hash[i], digest + 4 * i);
}

std::string SHA256::getHash()
{
    static const char hexDigits[] = "0123456789abcdef";
    unsigned char digest[HashBytes];
    getHash(digest);
    std::string text;
    text.reserve(2 * HashBytes);
    for (unsigned char byte : digest) {
        text += hexDigits[byte >> 4];
        text += hexDigits[byte & 0x0f];
    }
    return text;
}

// Starts a new message, dropping whatever was added before; the data stays in the state, so a
// later add continues it.
std::string SHA256::operator()(void const *data, unsigned int numBytes)
{
    reset();
    add(data, numBytes);
    return getHash();
}

std::string SHA256::operator()(std::string const &text)
{
    return (*this)(text.data(), static_cast<unsigned int>(text.size()));
}

// Each started group of three bytes takes four characters, plus the zero: 3 bytes need 5, 4 bytes
// need 9.
int Base64encode_len(int numBytes)
{
    if (numBytes < 0)
        numBytes = 0; // Base64encode writes just the terminating zero then
    return (numBytes + 2) / 3 * 4 + 1;
}

int Base64encode(char *target, char const *source, int numBytes)
{
    // Read as unsigned, since a negative char would shift to a negative table index.
    unsigned char const *bytes = reinterpret_cast<unsigned char const *>(source);
    char *out = target;
    int i = 0;
    for (; i + 2 < numBytes; i += 3) {
        *out++ = base64Alphabet[bytes[i] >> 2];
        *out++ = base64Alphabet[((bytes[i] & 0x03) << 4) | (bytes[i + 1] >> 4)];
        *out++ = base64Alphabet[((bytes[i + 1] & 0x0f) << 2) | (bytes[i + 2] >> 6)];
        *out++ = base64Alphabet[bytes[i + 2] & 0x3f];
    }
    // One or two bytes remain, filled up with zero bits and "=" to four characters: the single
    // byte 0x4D gives indexes 19 and 16, hence "TQ==".
    if (i < numBytes) {
        *out++ = base64Alphabet[bytes[i] >> 2];
        if (i + 1 == numBytes) {
            *out++ = base64Alphabet[(bytes[i] & 0x03) << 4];
            *out++ = '=';
        } else {
            *out++ = base64Alphabet[((bytes[i] & 0x03) << 4) | (bytes[i + 1] >> 4)];
            *out++ = base64Alphabet[(bytes[i + 1] & 0x0f) << 2];
        }
        *out++ = '=';
    }
    *out++ = '\0';
    return static_cast<int>(out - target);
}

// Stops at the first character outside the alphabet, be it "=" or the terminating zero, so the
// text must contain one. "TQ==" counts 2 characters and yields 4, though it decodes to one byte.
int Base64decode_len(char const *encoded)
{
    int count = 0;
    while (isBase64Character(encoded[count]))
        ++count;
    return (count + 3) / 4 * 3 + 1;
}
