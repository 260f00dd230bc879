/*
 * Checks the binary archive code down to single bytes: the stream, the growing memory block, its
 * scrambled variant and the reserved area with two short texts. A test writes through MyDataStream
 * into a QByteArray, compares the bytes where the layout matters, and reads them again through
 * ReadBack. Blocks and the reserved area are stored as a little-endian 32-bit length followed by
 * that many bytes. Scrambling is an XOR with a repeating key, so the same step also undoes it. The
 * key of CReservedArea is static and shared by all tests, which is why cleanup() sets it back.
 */
#include "MemoryBlock.h"
#include "MyDataStream.h"
#include "ReservedArea.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <cstring>

namespace {

// Gives the four bytes in fixed order on any machine, for example 44 as 2c 00 00 00.
QByteArray le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// Reads back what a stream wrote into a buffer.
class ReadBack
{
public:
    // Keeps its own copy of the bytes. The members are declared in the order in which they depend
    // on each other, so the stream is destroyed before the buffer, and the buffer before the
    // bytes. As the stream is built without a device, the byte order is set by hand.
    explicit ReadBack(QByteArray const &bytes) : m_bytes(bytes), m_buffer(&m_bytes), m_stream(nullptr)
    {
        m_buffer.open(QIODevice::ReadOnly);
        m_stream.setDevice(&m_buffer);
        m_stream.setByteOrder(QDataStream::LittleEndian);
    }
    // The reference is valid only while the ReadBack object lives.
    MyDataStream &stream() { return m_stream; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    MyDataStream m_stream;
};

} // namespace

// Ten characters. reservedAreaRecord also works out its expected bytes from them.
static char const kDefaultKey[] = "#%!&*@^$~+";

class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test, also after a failed one, so a test that changes the key
    // and stops early can't affect the next.
    void cleanup() { CReservedArea::setScrambleKey(kDefaultKey); }

    void streamIsLittleEndianAndKnowsItsDirection()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream out(&buffer);
        QVERIFY(out.IsStoring());
        QVERIFY(!out.IsLoading());
        out << qint32(0x01020304) << 1.5;
        // The integer comes out lowest byte first. The double 1.5 is 3ff8000000000000 in hex and
        // is stored in reverse, too.
        QCOMPARE(bytes.toHex(), QByteArray("04030201" "000000000000f83f"));
        QCOMPARE(out.Write("ab", 2), 2);
        buffer.close();

        buffer.open(QIODevice::ReadOnly);
        MyDataStream in(&buffer);
        QVERIFY(in.IsLoading());
        QVERIFY(!in.IsStoring());
        // 4 bytes for the integer, 8 for the double and 2 from Write, which adds no length of its
        // own.
        QCOMPARE(in.BytesLeft(), qint64(14));
        buffer.close();

        buffer.open(QIODevice::ReadWrite);
        MyDataStream both(&buffer);
        QVERIFY(both.IsStoring()); // Serialize asks IsStoring first: read-write stores
    }

    void emptyBlockRoundTrip()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream out(&buffer);
        CMemoryBlock empty;
        // The return value counts the content without the four bytes of the length, so an empty
        // block returns 0 but still writes a zero count.
        QCOMPARE(empty.WriteToReturnArchive(out), 0);
        QCOMPARE(bytes, le32(0));

        ReadBack back(bytes);
        CMemoryBlock read;
        // Reading replaces the old content even when the archive holds an empty block, and
        // GetContent clears the text it is given.
        read.Append("left over");
        QCOMPARE(read.ReadFromReturnArchive(back.stream()), 0);
        QCOMPARE(read.GetContentSize(), 0);
        CString text("x");
        QCOMPARE(read.GetContent(text), 0);
        QVERIFY(text.IsEmpty());
    }

    void blockRoundTripKeepsBytes()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream out(&buffer);
        CMemoryBlock block;
        // In UTF-8 the last letter takes two bytes, so four characters make a length of 5. The
        // text read back is decoded as UTF-8 again.
        block.Append("caf\xc3\xa9");
        QCOMPARE(block.WriteToReturnArchive(out), 5);
        QCOMPARE(bytes, le32(5) + QByteArray("caf\xc3\xa9"));

        ReadBack back(bytes);
        CMemoryBlock read;
        QCOMPARE(read.ReadFromReturnArchive(back.stream()), 5);
        CString text;
        QCOMPARE(read.GetContent(text), 5);
        QCOMPARE(text.m_str, QString::fromUtf8("caf\xc3\xa9"));
        // There is no room for a closing zero, so the copy is compared by its length.
        char copy[3];
        QCOMPARE(read.GetContent(0, copy, 3), 3);
        QCOMPARE(QByteArray(copy, 3), QByteArray("caf"));
    }

    void blockGrowsInFixedSteps()
    {
        CMemoryBlock block;
        QCOMPARE(block.m_capacity, CMemoryBlock::kGrowStep);
        QByteArray const full(CMemoryBlock::kGrowStep, 'x');
        // Exactly one step of bytes still fits the first buffer. The single byte after it adds the
        // second step, and the bytes on both sides of the border must survive that.
        block.Append(full.constData(), full.size());
        QCOMPARE(block.m_capacity, CMemoryBlock::kGrowStep);
        block.Append("y", 1);
        QCOMPARE(block.m_capacity, 2 * CMemoryBlock::kGrowStep);
        QCOMPARE(block.GetContentSize(), CMemoryBlock::kGrowStep + 1);
        QCOMPARE(block.m_data[CMemoryBlock::kGrowStep - 1], 'x');
        QCOMPARE(block.m_data[CMemoryBlock::kGrowStep], 'y');

        // One append that needs several steps at once.
        CMemoryBlock big;
        // Two steps and ten bytes need a third step, reached in one append.
        QByteArray const twoAndABit(2 * CMemoryBlock::kGrowStep + 10, 'z');
        big.Append(twoAndABit.constData(), twoAndABit.size());
        QCOMPARE(big.m_capacity, 3 * CMemoryBlock::kGrowStep);
    }

    void largeBlockGetsExactBuffer()
    {
        // For a block of this size the capacity is the count itself.
        QByteArray const payload(900000, 'q');
        ReadBack back(le32(payload.size()) + payload);
        CMemoryBlock block;
        QCOMPARE(block.ReadFromReturnArchive(back.stream()), 900000);
        QCOMPARE(block.m_capacity, 900000);
        QCOMPARE(back.stream().status(), QDataStream::Ok);
    }

    void oversizedCountIsRefused_data()
    {
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("bytesFollowing");
        QTest::newRow("far beyond the file") << qint32(2000000000) << 10;
        // The count is compared with the bytes left in the stream, and 11 against 10 is the
        // smallest count that is refused.
        QTest::newRow("one more than left") << qint32(11) << 10;
    }

    void oversizedCountIsRefused()
    {
        QFETCH(qint32, count);
        QFETCH(int, bytesFollowing);
        ReadBack back(le32(count) + QByteArray(bytesFollowing, 'a'));
        CMemoryBlock block;
        block.Append("old");
        QCOMPARE(block.ReadFromReturnArchive(back.stream()), 0);
        // The status is what tells a refusal from an empty block, since both return 0. The old
        // content is gone in either case.
        QCOMPARE(back.stream().status(), QDataStream::ReadCorruptData);
        QCOMPARE(block.GetContentSize(), 0);
        QCOMPARE(block.m_capacity, CMemoryBlock::kGrowStep); // nothing allocated for the count
    }

    // Byte i is combined with key byte i % keyLength, whatever the lengths: across the repeated
    // pattern's end, keys longer than the pattern's room, runs not a multiple of eight or sixteen.
    void scrambleIsByteByByte_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("keyLength");
        QTest::newRow("empty") << 0 << 9;
        QTest::newRow("shorter than the key") << 5 << 9;
        QTest::newRow("one sixteen and one") << 17 << 9;
        // The room for the repeated key is 512 bytes. A key of 9 fits 56 times, which makes a
        // pattern of 504 bytes; this row ends one byte before that and the next one byte after it.
        QTest::newRow("just short of a pattern") << 503 << 9;
        QTest::newRow("a pattern and one") << 505 << 9;
        // 1300 is two patterns of 504 and 292 bytes of a third.
        QTest::newRow("patterns and a part") << 1300 << 9;
        QTest::newRow("key of one byte") << 1000 << 1;
        QTest::newRow("key of seven") << 1000 << 7;
        QTest::newRow("key filling the room") << 1500 << 512;
        // One byte more than the room, so not even a single copy of the key fits.
        QTest::newRow("key beyond the room") << 1500 << 513;
    }
    void scrambleIsByteByByte()
    {
        QFETCH(int, length);
        QFETCH(int, keyLength);
        QByteArray data(length, '\0');
        for (int i = 0; i < length; ++i)
            data[i] = char(i * 7 + 3);
        QByteArray key(keyLength, '\0');
        for (int i = 0; i < keyLength; ++i)
            key[i] = char(i * 13 + 101);
        QByteArray scrambled = data;
        QCOMPARE(abcTwo(scrambled.data(), length, key.constData(), keyLength), length);
        for (int i = 0; i < length; ++i) {
            if (scrambled.at(i) != char(data.at(i) ^ key.at(i % keyLength)))
                QFAIL(qPrintable(QStringLiteral("byte %1 differs").arg(i)));
        }
    }

    void repeatingKeyScramble()
    {
        QByteArray data;
        // 25 bytes with a key of 10 make two full passes and a part of 5, so the key must start
        // again at bytes 10 and 20.
        for (int i = 0; i < 25; ++i)
            data.append(char('A' + i));
        QByteArray const key("0123456789");
        QByteArray scrambled = data;
        abcTwo(scrambled.data(), scrambled.size(), key.constData(), key.size());
        for (int i = 0; i < 25; ++i)
            QCOMPARE(scrambled.at(i), char(data.at(i) ^ key.at(i % 10)));
        // The same key a second time restores the data, because XOR is its own inverse.
        abcTwo(scrambled.data(), scrambled.size(), key.constData(), key.size());
        QCOMPARE(scrambled, data);

        // A key length of 0 leaves the data as it is.
        abcTwo(scrambled.data(), scrambled.size(), key.constData(), 0);
        QCOMPARE(scrambled, data);

        CMemoryBlock block;
        block.Append(data.constData(), data.size());
        block.XORWith(reinterpret_cast<unsigned char const *>(key.constData()), key.size());
        block.XORWith(reinterpret_cast<unsigned char const *>(key.constData()), key.size());
        QCOMPARE(QByteArray(block.m_data, block.m_length), data);
    }

    void scrambledBlockRoundTrip()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream out(&buffer);
        CT1EncryptedMemoryBlock block(CString("k4p9w7ze3"));
        QByteArray const body("<m><f n=\"fld_a\">1.00</f></m>");
        block.Append(body.constData(), body.size());
        block.WriteToReturnArchive(out);
        // Writing scrambles the block's own buffer.
        QVERIFY(QByteArray(block.m_data, block.m_length) != body); // stays scrambled in memory
        QVERIFY(!bytes.contains("fld_a"));

        ReadBack same(bytes);
        // Reading with the same key gives plain content at once, with no further step for the
        // caller.
        CT1EncryptedMemoryBlock sameKey(CString("k4p9w7ze3"));
        sameKey.ReadFromReturnArchive(same.stream());
        QCOMPARE(QByteArray(sameKey.m_data, sameKey.m_length), body);

        ReadBack other(bytes);
        CT1EncryptedMemoryBlock otherKey(CString("another key"));
        otherKey.ReadFromReturnArchive(other.stream());
        // The count is stored unscrambled, so the length is right under another key too and only
        // the content differs.
        QCOMPARE(otherKey.m_length, body.size());
        QVERIFY(QByteArray(otherKey.m_data, otherKey.m_length) != body);
    }

    void searchStringWalksZeroTerminatedStrings()
    {
        CMemoryBlock block;
        // The length is passed because the content has zero bytes inside. The strings start at 0,
        // 8 and 16, and the last zero is byte 26.
        QByteArray const content("A0A 1A1\0B0B 2B2\0C0C 3C3 ON\0", 27);
        block.Append(content.constData(), content.size());

        int position = 0;
        char *match = block.SearchString("3C3", position, false);
        QVERIFY(match);
        // "3C3" stands 4 bytes into the third string, 16 + 4 = 20. The position then moves behind
        // the match, to 23.
        QCOMPARE(match, block.m_data + 20);
        QCOMPARE(position, 23);

        position = 0;
        QVERIFY(!block.SearchString("ZZZ", position, true));
        // Without a match the position ends at the content length.
        QCOMPARE(position, 27);

        // The search starts with the string at the given position.
        position = 8;
        QVERIFY(!block.SearchString("1A1", position, false));
    }

    void loadFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CMemoryBlock block;
        block.Append("keep");
        QString const missing = dir.filePath("missing.txt");
        // A missing file returns 107 and an empty one -2. Both leave the block as it was.
        QCOMPARE(block.LoadFile(missing.toLatin1().constData()), 107);
        QCOMPARE(QByteArray(block.m_data, block.m_length), QByteArray("keep"));

        QString const emptyPath = dir.filePath("empty.txt");
        QFile empty(emptyPath);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QCOMPARE(block.LoadFile(emptyPath.toLatin1().constData()), -2);
        QCOMPARE(block.GetContentSize(), 4);

        QString const bomPath = dir.filePath("bom.txt");
        QFile bom(bomPath);
        QVERIFY(bom.open(QIODevice::WriteOnly));
        // The literals are split because b, e and c are hex digits and would be taken into the
        // escape \xa9.
        bom.write("\xef\xbb\xbf" "Qu\xc3\xa9" "bec\n");
        bom.close();
        CMemoryBlock loaded;
        QCOMPARE(loaded.LoadFile(bomPath.toLatin1().constData()), 0);
        // The three bytes of the byte order mark are dropped and a closing zero is added: 8 bytes
        // of text and 1 make 9.
        QCOMPARE(QByteArray(loaded.m_data, loaded.m_length),
                 QByteArray("Qu\xc3\xa9" "bec\n\0", 9));
    }

    void reservedAreaRecord()
    {
        CReservedArea area;
        // A new area has layout 0 until it is read from an archive, which sets 2.
        QCOMPARE(area.m_layoutVersion, 0);
        area.setString(1, CString("Estate"));
        area.setString(2, CString("k4p9w7ze3"));

        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream out(&buffer);
        area.writeToArchive(out);
        // A length of 4 bytes, then 44: the layout number with 4 and two entries of 20 each.
        QCOMPARE(bytes.size(), 4 + 44);
        QCOMPARE(bytes.left(8), le32(44) + le32(2));
        QByteArray const key(kDefaultKey);
        QByteArray entry1 = bytes.mid(8, 20);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(entry1.at(i), char(QByteArray("Estate").at(i) ^ key.at(i)));
        // Only the six letters are scrambled. The rest of the entry stays zero, so the key does
        // not show there.
        QCOMPARE(entry1.mid(6), QByteArray(14, '\0'));

        ReadBack back(bytes);
        CReservedArea read;
        read.readFromArchive(back.stream());
        CString first;
        CString second;
        QCOMPARE(read.getString(1, first).m_str, QStringLiteral("Estate"));
        QCOMPARE(read.getString(2, second).m_str, QStringLiteral("k4p9w7ze3"));
        QCOMPARE(read.m_layoutVersion, 2);
    }

    void reservedAreaKeepsNineteenCharacters()
    {
        CReservedArea area;
        area.setString(5, CString("ABCDEFGHIJKLMNOPQRSTUVWXY")); // any number but 2 is entry 1
        CString text;
        // An entry has 20 bytes and the last one is kept for the zero, so the 25 letters are cut
        // after S, the 19th.
        QCOMPARE(area.getString(1, text).m_str, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        // Reading twice gives the same text, so getString must not unscramble the entry itself.
        QCOMPARE(area.getString(1, text).m_str, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        QCOMPARE(area.m_entry1[19], '\0');
        QVERIFY(area.getString(2, text).IsEmpty());
    }

    void reservedAreaTextEndsAtKeyCharacter()
    {
        // The fourth key character is '&': the same character there scrambles to a zero byte.
        CReservedArea area;
        area.setString(1, CString("abc&def"));
        CString text;
        QCOMPARE(area.getString(1, text).m_str, QStringLiteral("abc"));
    }

    void reservedAreaOtherLayoutReadsEmpty()
    {
        // The record has the usual size and differs only in its layout number 1. Its entries are
        // then left empty, and the area still ends with layout 2.
        QByteArray record = le32(1) + QByteArray(40, 'x');
        ReadBack back(le32(44) + record);
        CReservedArea area;
        area.readFromArchive(back.stream());
        QCOMPARE(area.m_layoutVersion, 2);
        CString text;
        QVERIFY(area.getString(1, text).IsEmpty());
        QVERIFY(area.getString(2, text).IsEmpty());
    }

    void reservedAreaKeyIsASetting()
    {
        CReservedArea::setScrambleKey("another!!!");
        QCOMPARE(CReservedArea::scrambleKey(), QByteArray("another!!!"));
        CReservedArea area;
        area.setString(2, CString("secret"));
        // The first stored byte is the first character combined with the first key character.
        QCOMPARE(area.m_entry2[0], char('s' ^ 'a'));
        CString text;
        QCOMPARE(area.getString(2, text).m_str, QStringLiteral("secret"));
        CReservedArea::setScrambleKey(kDefaultKey);
        // Entries stay scrambled in memory and are read with the key set at that moment, so a text
        // comes back only under the key it was stored with.
        QVERIFY(area.getString(2, text).m_str != QStringLiteral("secret"));
    }

    void defaultKeyCarriesProgramNameAndBodyKeys()
    {
        // With the built-in key no letter or digit scrambles to the zero that ends an entry.
        CReservedArea area;
        area.setString(1, CString("Tavrel2025"));
        area.setString(2, CString("k4p9w7ze3"));
        CString text;
        QCOMPARE(area.getString(1, text).m_str, QStringLiteral("Tavrel2025"));
        QCOMPARE(area.getString(2, text).m_str, QStringLiteral("k4p9w7ze3"));
        QByteArray const key = CReservedArea::scrambleKey();
        // XOR gives zero only for equal bytes, so it is enough that the key contains none of these
        // characters.
        for (char c : QByteArray("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
            QVERIFY(!key.contains(c));
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
