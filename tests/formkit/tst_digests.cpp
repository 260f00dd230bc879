/*
 * Checks the SHA-256 class and the Base64 functions of Digests.h in two ways: against written-out
 * results, and against Qt's own implementations over a run of input lengths. The length loops
 * matter most, because both algorithms change behaviour at block ends, 64 bytes for SHA-256 and 3
 * bytes for Base64. SHA-256 is also fed in pieces and asked for its digest in the middle of a
 * message.
 */
#include "Digests.h"

#include <QCryptographicHash>
#include <QTest>

#include <vector>

namespace {

// Bytes 0, 7, 14, ... so that every bit pattern shows up in long inputs.
QByteArray sampleBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7) & 0xff);
    return bytes;
}

std::string referenceSha256(QByteArray const &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

class TestDigests : public QObject
{
    Q_OBJECT

private slots:
    void sha256KnownDigests_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("empty") << QByteArray()
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        // The padding needs 9 more bytes, a marker and the 8-byte length, and 56 + 9 = 65 no
        // longer fits one 64-byte block.
        QTest::newRow("56 bytes, two final blocks")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    }

    void sha256KnownDigests()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, digest);
        SHA256 sha;
        QCOMPARE(QByteArray::fromStdString(sha(message.toStdString())), digest);
        // The same object hashes again: a call with a message must start afresh, or this digest
        // would cover the message twice.
        QCOMPARE(QByteArray::fromStdString(sha(message.constData(), message.size())), digest);

        unsigned char raw[SHA256::HashBytes];
        // The raw form still belongs to the message hashed last and must match the hex text byte
        // for byte.
        sha.getHash(raw);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), sizeof raw).toHex(), digest);
    }

    // Every length around the block and padding boundaries (55/56, 63/64,
    // 119/120 bytes), fed whole and in uneven pieces.
    void sha256MatchesReferenceForAllLengths()
    {
        for (int size = 0; size <= 200; ++size) {
            QByteArray const bytes = sampleBytes(size);
            std::string const expected = referenceSha256(bytes);
            SHA256 whole;
            QCOMPARE(whole(bytes.constData(), size), expected);

            SHA256 pieces;
            int offset = 0;
            // The piece sizes run 1, 14, 27, 40, 53 and 66, so pieces start and end at shifting
            // places within a block, and at 200 bytes the last one, cut to 65, is longer than a
            // block. For size 0 nothing is added at all.
            for (int piece = 1; offset < size; piece = piece % 70 + 13) {
                int const take = qMin(piece, size - offset);
                pieces.add(bytes.constData() + offset, take);
                offset += take;
            }
            QCOMPARE(pieces.getHash(), expected);
        }
    }

    void sha256DigestDoesNotEndTheMessage()
    {
        SHA256 sha;
        sha.add("a", 1);
        sha.add("b", 1);
        sha.add("c", 1);
        // Asking for the digest must work on a copy of the state: asked twice it gives the same
        // text, and bytes added later continue the message after "abc".
        std::string const first = sha.getHash();
        QCOMPARE(first, std::string("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        QCOMPARE(sha.getHash(), first);

        QByteArray const tail = sampleBytes(100);
        sha.add(tail.constData(), tail.size());
        QCOMPARE(sha.getHash(), referenceSha256("abc" + tail));

        sha.reset();
        QCOMPARE(sha.getHash(), referenceSha256(QByteArray()));
    }

    void base64Lengths()
    {
        // The length includes the closing zero: 4 characters for each started group of 3 bytes,
        // plus 1. So 4 bytes need 2 * 4 + 1 = 9, and a negative length counts as 0.
        QCOMPARE(Base64encode_len(0), 1);
        QCOMPARE(Base64encode_len(2), 5);
        QCOMPARE(Base64encode_len(4), 9);
        QCOMPARE(Base64encode_len(-5), 1);
        QCOMPARE(Base64decode_len("TWFu"), 4);
        // The decoded length is an upper bound that ignores padding: TWE= holds 2 bytes but asks
        // for 3 + 1. Seven characters count as two groups, 2 * 3 + 1 = 7.
        QCOMPARE(Base64decode_len("TWE="), 4);
        QCOMPARE(Base64decode_len("TQ=="), 4);
        QCOMPARE(Base64decode_len("TWFuTWE"), 7);
        QCOMPARE(Base64decode_len(""), 1);
    }

    void base64EncodeSmallInputs()
    {
        char target[16];
        QCOMPARE(Base64encode(target, "Ma", 2), 5);
        QCOMPARE(QByteArray(target), QByteArray("TWE="));
        QCOMPARE(Base64encode(target, "M", 1), 5);
        QCOMPARE(QByteArray(target), QByteArray("TQ=="));
        QCOMPARE(Base64encode(target, "Man", 3), 5);
        QCOMPARE(QByteArray(target), QByteArray("TWFu"));
        // Overwrites the first character, so the zero found afterwards must come from encoding the
        // empty input.
        target[0] = 'x';
        QCOMPARE(Base64encode(target, "", 0), 1);
        QCOMPARE(target[0], '\0');
    }

    void base64MatchesReferenceForAllLengths()
    {
        for (int size = 0; size <= 70; ++size) {
            QByteArray source = sampleBytes(size);
            for (int i = 0; i < size; ++i)
                source[i] = static_cast<char>(source[i] ^ 0xa5); // high bytes too
            // The four extra # characters are a guard area behind the promised length.
            std::vector<char> target(Base64encode_len(size) + 4, '#');
            int const written = Base64encode(target.data(), source.constData(), size);
            QByteArray const expected = source.toBase64();
            QCOMPARE(written, Base64encode_len(size));
            QCOMPARE(QByteArray(target.data()), expected);
            QCOMPARE(target[written], '#'); // nothing written past the count
            // A buffer sized by the decode length must hold the source again without its closing
            // zero.
            QVERIFY(Base64decode_len(target.data()) - 1 >= size);
        }
    }
};

QTEST_GUILESS_MAIN(TestDigests)
#include "tst_digests.moc"
