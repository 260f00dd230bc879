/*
 * Checks how a tax form's fields are turned into a scrambled XML body and read back. Two small
 * forms supply the fields. The helpers in the unnamed namespace build a stored body by hand or
 * pass a form through Serialize over an in-memory buffer, so the tests can compare bytes, stream
 * status, return codes and field values. Further tests feed damaged, oversized or older bodies and
 * check that the values already in the form stay. The rest compare the fast number, amount and
 * date conversions with the general ones. A slot ending in _data supplies the rows for the slot of
 * the same name without that ending.
 */
#include "BodyText.h"
#include "DateUtils.h"
#include "Fields.h"
#include "FormBodyXml.h"
#include "MyDataStream.h"
#include "ReservedArea.h"
#include "TaxDataForm.h"
#include "Utf8Text.h"
#include "WSBaseData.h"
#include "XmlHelpers.h"

#include <QBuffer>
#include <QTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>

namespace {

// Default key of storedBody, writeForm and readForm, so that bodies built by hand and by the form
// match unless a test passes another key.
const CString kKey("k3y9x2q7w");

// A sub-record with one amount. Its prefix and the field name are joined with an underscore in the
// body, which gives the fld_ws_rec_fld_ws_a that bodyText looks for.
class BodyRecord : public CWSBaseData
{
public:
    BodyRecord()
    {
        // The list holds the address of this object's own member, so the record has to outlive
        // each use of the list.
        m_vecFields.push_back(&fld_ws_a);
        fld_ws_a.m_name = "fld_ws_a";
        m_namePrefix = "fld_ws_rec";
    }
    CFloatField fld_ws_a{0.0, 0};
};

// A form with one field of each kind under test plus a sub-record. The order of the add calls is
// the order of the elements in the body, and bodyText relies on fld_choice and fld_flag coming
// first.
class BodyForm : public CTaxData_Form
{
public:
    BodyForm()
        : CTaxData_Form(FORM_SCH8)
    {
        add(fld_choice, "fld_choice");
        add(fld_flag, "fld_flag");
        add(fld_name, "fld_name");
        add(fld_note, "fld_note");
        add(fld_amount, "fld_amount");
        add(fld_rate, "fld_rate");
        add(fld_date, "fld_date");
        add(fld_stamp, "fld_stamp");
        add(fld_notused_1, "fld_notused_1");
        // The sub-record's fields follow the form's own fields in the body, which is why bodyText
        // expects the text to end with the record's amount.
        m_listSubRecords.push_back(&record);
    }

    CIntField fld_choice{-1, FIELD_ATTR_NONE};
    CBoolField fld_flag{0, 0};
    CStringField fld_name{"", 60};
    CStringField fld_note{0, "", 200, FIELD_ATTR_KEEP_BLANKS, 0, kFieldFirstArchiveVersion};
    CFloatField fld_amount{0.0, 0};
    CPercentField fld_rate{0.0, 0, false, kFieldFirstArchiveVersion};
    CDateField fld_date{0, FIELD_ATTR_NONE};
    CDateTimeField fld_stamp{FIELD_ATTR_NONE};
    CBoolFieldNotused fld_notused_1{65640, 65695};
    BodyRecord record;

private:
    // Registers a member by address and gives it the name under which its value is stored and
    // looked up in the body.
    void add(CField &field, char const *name)
    {
        m_vecFields.push_back(&field);
        field.m_name = name;
    }
};

// Adds no fields, so its body is the bare root element.
class EmptyForm : public CTaxData_Form
{
};

// XORs each byte with the key, repeating the key as often as needed, so a second call with the
// same key restores the text. With the key starting "k", a leading "<" (0x3c) becomes 0x3c ^ 0x6b
// = 0x57. The key must not be empty, since its size is the divisor of the index.
QByteArray scramble(QByteArray bytes, QByteArray const &key)
{
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % key.size()]);
    return bytes;
}

// A stored form body as the return file holds it: marker, count, scrambled bytes.
QByteArray storedBody(QByteArray const &text, QByteArray const &key = kKey.m_str.toUtf8())
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    // Each number takes four bytes, low byte first, so the marker is stored as 04 03 02 01 and the
    // scrambled text starts at offset 8. Tests that alter single bytes depend on these offsets.
    ar << qint32(0x01020304) << qint32(text.size());
    const QByteArray scrambled = scramble(text, key);
    ar.Write(scrambled.constData(), scrambled.size());
    return out;
}

// Returns the bytes Serialize produces for the form. The marker is not set here, so comparing with
// storedBody also requires a new form to carry 0x01020304.
QByteArray writeForm(CTaxData_Form &form, CString const &key = kKey)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    form.Serialize(CTaxData_Form::kCurrentArchiveVersion, key, ar);
    return out;
}

// Takes the bytes by value because the buffer needs an array it can point to, which also leaves
// the caller's copy unchanged. The result is the stream status; tests that need the return code
// call ReadFormBody themselves. The default version lies above 66032, the lowest one tested whose
// body is read.
QDataStream::Status readForm(CTaxData_Form &form, QByteArray data, unsigned int version = 66048,
                             CString const &key = kKey)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    form.Serialize(version, key, ar);
    return ar.status();
}

// Sets values that are easy to lose on the way: a non-ASCII letter, markup characters, a line
// break, a double blank and four decimals.
void fill(BodyForm &form)
{
    form.fld_choice.m_value = 4;
    form.fld_choice.m_alias = "Quebec";
    form.fld_flag.m_value = 1;
    form.fld_name.m_value = CString(QString::fromUtf8("R\xc3\xa9my & <Sons> \"Ltd\""));
    form.fld_note.m_value = "line one\nline  two";
    form.fld_amount.m_value = 1234.56;
    form.fld_rate.m_value = 12.3456;
    form.fld_date.m_value = QDate(2025, 2, 28);
    form.fld_stamp.m_value = QDateTime(QDate(2025, 3, 1), QTime(13, 45, 10));
    // A value other than zero, so that its absence from the body and the 0 after reading show that
    // the field was left out.
    form.fld_notused_1.m_value = 1;
    form.record.fld_ws_a.m_value = 77.5;
}

} // namespace

class TestFormBody : public QObject
{
    Q_OBJECT

private slots:
    // The key is shared static state, so the test puts the default back at the end. The next test
    // reads it and expects nine characters.
    void defaultKey()
    {
        QCOMPARE(CTaxData_Form::getFormBodyKey().m_str, QStringLiteral("k4p9w7ze3"));
        CTaxData_Form::setFormBodyKey(CString("other"));
        QCOMPARE(CTaxData_Form::getFormBodyKey().m_str, QStringLiteral("other"));
        CTaxData_Form::setFormBodyKey(CString("k4p9w7ze3"));
    }

    // The return file keeps the body key in entry 2 of the reserved area, scrambled with the
    // reserved-area key: a character shared at the same position would turn into a zero byte
    // and cut the key, so every body would then fail to unscramble.
    void defaultKeySurvivesReservedArea()
    {
        CString const key = CTaxData_Form::getFormBodyKey();
        QCOMPARE(key.GetLength(), 9);
        CReservedArea area;
        area.setString(2, key);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        MyDataStream out(&buffer);
        area.writeToArchive(out);
        // Closing and opening again moves the position back to the start, so the area is read from
        // its first byte.
        buffer.close();
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        MyDataStream in(&buffer);
        CReservedArea read;
        read.readFromArchive(in);
        CString back;
        QCOMPARE(read.getString(2, back).m_str, key.m_str);
    }

    // With no fields the body is just the root element, still preceded by marker and count and
    // scrambled with the key passed in.
    void emptyFormWritesBareBody()
    {
        EmptyForm form;
        const QByteArray key("abc");
        QCOMPARE(writeForm(form, CString("abc")), storedBody("<m></m>", key));
    }

    // Pins the text before scrambling: the alias goes into the attribute p, markup characters
    // become numeric references, the retired field is absent although it holds 1, and 77.5 is
    // written with two decimals. No line break may stand before an f element; the one inside the
    // note belongs to its value.
    void bodyText()
    {
        BodyForm form;
        fill(form);
        const QByteArray text = buildFormBodyText(form.m_vecFields, form.m_listSubRecords);
        QVERIFY(text.startsWith("<m><f n=\"fld_choice\" p=\"Quebec\">4</f><f n=\"fld_flag\">1</f>"));
        QVERIFY(text.contains("R\xc3\xa9my &#38; &#60;Sons&#62; &#34;Ltd&#34;"));
        QVERIFY(!text.contains("notused"));
        QVERIFY(text.endsWith("<f n=\"fld_ws_rec_fld_ws_a\">77.50</f></m>"));
        QVERIFY(!text.contains('\n' + QByteArray("<f")));
    }

    void roundTrip()
    {
        BodyForm written;
        fill(written);
        // Four bytes after the body, low byte first, so 0x2a reads as 42. They come out right only
        // if reading the body stops exactly at its end.
        const QByteArray data = writeForm(written) + QByteArray("\x2a\0\0\0", 4);

        BodyForm read;
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        // Calls ReadFormBody directly rather than through readForm because the same stream is
        // needed afterwards for the bytes behind the body.
        QCOMPARE(read.ReadFormBody(66048, kKey, ar), 0);
        qint32 extra = 0;
        ar >> extra; // what a form class stores after the body
        QCOMPARE(extra, 42);
        QCOMPARE(ar.status(), QDataStream::Ok);

        QCOMPARE(read.fld_choice.m_value, 4);
        // The alias is written as attribute p but not taken back on reading. The comparison at the
        // end of this test must therefore ignore it, as the written form still holds "Quebec".
        QVERIFY(read.fld_choice.m_alias.empty());
        QCOMPARE(read.fld_flag.m_value, 1);
        QCOMPARE(read.fld_name.m_value.m_str, written.fld_name.m_value.m_str);
        QCOMPARE(read.fld_note.m_value.m_str, QStringLiteral("line one\nline  two"));
        QCOMPARE(read.fld_amount.m_value, 1234.56);
        QCOMPARE(read.fld_rate.m_value, 12.3456);
        QCOMPARE(read.fld_date.m_value, QDate(2025, 2, 28));
        QCOMPARE(read.fld_stamp.m_value.date(), QDate(2025, 3, 1));
        QCOMPARE(read.fld_stamp.m_value.time(), QTime(13, 45, 10));
        QCOMPARE(read.fld_notused_1.m_value, 0);
        QCOMPARE(read.record.fld_ws_a.m_value, 77.5);
        written.fld_notused_1.m_value = 0; // retired lines stay out of the body
        QVERIFY(!(read != written));
    }

    // Each row gives a body, the former names registered for fld_name in order, and the value
    // fld_name must hold afterwards. "constructed" is the value set before reading, so it means
    // that nothing in the body applied.
    void namesInTheBody_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("formerNames");
        QTest::addColumn<QString>("name");

        const QStringList none;
        const QStringList two{QStringLiteral("fld_old1"), QStringLiteral("fld_old2")};
        QTest::newRow("current name") << QByteArray("<m><f n=\"fld_name\">now</f></m>") << two << "now";
        QTest::newRow("unknown name is ignored")
            << QByteArray("<m><f n=\"fld_other\">x</f></m>") << none << "constructed";
        QTest::newRow("former name")
            << QByteArray("<m><f n=\"fld_old2\">before</f></m>") << two << "before";
        QTest::newRow("current name wins over a former one")
            << QByteArray("<m><f n=\"fld_old1\">before</f><f n=\"fld_name\">now</f></m>") << two << "now";
        // fld_old2 stands first in the text but fld_old1 was registered first, so the order of
        // registration decides and not the order in the body.
        QTest::newRow("first registered former name wins")
            << QByteArray("<m><f n=\"fld_old2\">second</f><f n=\"fld_old1\">first</f></m>") << two << "first";
        QTest::newRow("later duplicate wins")
            << QByteArray("<m><f n=\"fld_name\">one</f><f n=\"fld_name\">two</f></m>") << none << "two";
        // The attribute n alone decides where a value goes; the tag name g is accepted as well as
        // f.
        QTest::newRow("element without n is skipped")
            << QByteArray("<m><f>lost</f><g n=\"fld_name\">any tag</g></m>") << none << "any tag";
        QTest::newRow("escaped text") << QByteArray("<m><f n=\"fld_name\">a &lt; b &amp;&#38; c</f></m>")
                                      << none << "a < b && c";
        // Bodies in field order, as the program writes them, read by the walk along the fields.
        QTest::newRow("in field order, the rest left out")
            << QByteArray("<m><f n=\"fld_flag\">1</f><f n=\"fld_name\">now</f><f n=\"fld_rate\">5</f></m>") << none
            << "now";
        // The second fld_name comes after a field that follows it in the form, so a walk along the
        // fields must still notice it and let the later value win.
        QTest::newRow("in field order, then a later duplicate")
            << QByteArray("<m><f n=\"fld_name\">one</f><f n=\"fld_amount\">1</f><f n=\"fld_name\">two</f></m>")
            << none << "two";
        // fld_note is a field of this form and also a former name of fld_name. As the body has no
        // fld_name, that field takes the value stored under fld_note.
        QTest::newRow("another field's name as a former name")
            << QByteArray("<m><f n=\"fld_flag\">1</f><f n=\"fld_note\">noted</f></m>") << QStringList{"fld_note"}
            << "noted";
    }

    void namesInTheBody()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, formerNames);
        BodyForm form;
        form.fld_name.m_value = "constructed";
        for (QString const &former : formerNames)
            form.addFieldOldName("fld_name", former.toLatin1().constData());
        // An unknown name or an element without n is not an error, so the status must be Ok for
        // each row.
        QCOMPARE(readForm(form, storedBody(text)), QDataStream::Ok);
        QTEST(form.fld_name.m_value.m_str, "name");
    }

    // 66032 is the first version here whose body is read; 66031, one below it, stops after the
    // marker.
    void olderVersionsReadOnlyTheMarker_data()
    {
        QTest::addColumn<unsigned int>("version");
        QTest::addColumn<bool>("bodyRead");
        QTest::newRow("66031") << 66031u << false;
        QTest::newRow("65900") << 65900u << false;
        QTest::newRow("66032") << 66032u << true;
    }

    void olderVersionsReadOnlyTheMarker()
    {
        QFETCH(unsigned int, version);
        QFETCH(bool, bodyRead);
        BodyForm form;
        form.fld_amount.m_value = 5.0;
        QByteArray data = storedBody("<m><f n=\"fld_amount\">9.00</f></m>");
        // Replaces the lowest byte of the marker, so 0x01020304 becomes 0x01020311. This shows
        // that the marker is taken from the stream for old versions too, and not left at its
        // initial value.
        data[0] = 0x11; // a marker of the file's own

        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        // An older version returns -1 and leaves the position at 4, just behind the marker, so
        // that the caller can go on reading from there. The amount then keeps its 5.0.
        QCOMPARE(form.ReadFormBody(version, kKey, ar), bodyRead ? 0 : -1);
        QCOMPARE(form.m_archiveMarker, 0x01020311);
        QCOMPARE(form.fld_amount.m_value, bodyRead ? 9.0 : 5.0);
        QCOMPARE(buffer.pos(), bodyRead ? qint64(data.size()) : qint64(4));
    }

    void damagedBodyIsReported_data()
    {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = storedBody("<m><f n=\"fld_amount\">9.00</f></m>");
        // The first byte comes out as 0x3c ^ 0x7a ^ 0x6b = 0x2d, a "-" where the root element's
        // "<" should be.
        QTest::newRow("wrong key") << storedBody("<m><f n=\"fld_amount\">9.00</f></m>", "zzz");
        QTest::newRow("not XML") << storedBody("garbage that is no body");
        QTest::newRow("unclosed element") << storedBody("<m><f n=\"fld_amount\">9.00</f>");
        QTest::newRow("empty block") << storedBody("");
        // The count promises six bytes more than the stream holds, so the body must not be taken
        // from what is left.
        QTest::newRow("stream ends inside the block") << good.left(good.size() - 6);
        QTest::newRow("stream ends inside the marker") << good.left(2);
        QByteArray zeroed = good;
        // Offset 11 is eight bytes of marker and count plus the three of "<m>". XOR with "<"
        // leaves the bare key byte there, which unscrambles to 0.
        zeroed[11] = char(zeroed[11] ^ '<'); // the first f element's "<" unscrambles to 0
        QTest::newRow("zero byte inside") << zeroed;
        // A body is UTF-8: a Latin-1 letter would read as other text.
        QTest::newRow("not UTF-8") << storedBody("<m><f n=\"fld_name\">Caf\xe9</f></m>");
        // Text that ends inside a multi-byte sequence; the parser must not step past its end.
        for (char const *cut : {"\xc3", "\xe2\x82", "\xf0\x9f\x98"})
            QTest::newRow(qPrintable(QStringLiteral("cut sequence of %1 bytes").arg(qstrlen(cut))))
                << storedBody(QByteArray("<m><f n=\"fld_name\">ab") + cut);
    }

    void wellFormedUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wellFormed");
        QTest::newRow("empty") << QByteArray() << true;
        // The length is passed explicitly; without it the array would end at the zero byte, which
        // counts as well-formed here.
        QTest::newRow("ASCII with a zero byte") << QByteArray("a\0b", 3) << true;
        QTest::newRow("two, three and four bytes") << QByteArray("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80") << true;
        // These bytes encode U+10FFFF. The row with F4 90 80 80 is the next value, U+110000, and
        // must fail.
        QTest::newRow("highest code point") << QByteArray("\xf4\x8f\xbf\xbf") << true;
        QTest::newRow("Latin-1 letter") << QByteArray("caf\xe9") << false;
        QTest::newRow("stray continuation") << QByteArray("\x80") << false;
        QTest::newRow("cut at the end") << QByteArray("ab\xe2\x82") << false;
        // C0 AF would decode to 0x2F, the slash, which has a one-byte form. The next row spells
        // the same character in three bytes.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << false;
        // ED A0 80 would decode to U+D800, the first surrogate, which UTF-8 does not allow.
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("five-byte lead") << QByteArray("\xf8\x88\x80\x80\x80") << false;
        QTest::newRow("continuation missing") << QByteArray("\xe2x\xac") << false;
    }

    void wellFormedUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wellFormed);
        QCOMPARE(isWellFormedUtf8(bytes.constData(), bytes.size()), wellFormed);
    }

    // Reads each damaged body twice, through Serialize for the stream status and through
    // ReadFormBody for its return code. Both fields are set beforehand, so a body that is applied
    // in part before the damage is noticed would show up.
    void damagedBodyIsReported()
    {
        QFETCH(QByteArray, data);
        BodyForm form;
        form.fld_amount.m_value = 5.0;
        form.fld_name.m_value = "kept";
        // Accepts any status other than Ok, since the rows fail in different ways, from a short
        // stream to broken text.
        QCOMPARE(readForm(form, data) == QDataStream::Ok, false);
        QCOMPARE(form.fld_amount.m_value, 5.0);
        QCOMPARE(form.fld_name.m_value.m_str, QStringLiteral("kept"));

        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        MyDataStream ar(&buffer);
        QCOMPARE(form.ReadFormBody(66048, kKey, ar), CTaxData_Form::kBodyDamaged);
    }

    // A body beyond any limit is refused before it is parsed, by the direct reader and the parser
    // alike; at the limit it is read. Each row holds the line fld_amount beside the shape.
    void bodyLimits_data()
    {
        using namespace FormBodyLimits;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("within");
        const QByteArray line("<f n=\"fld_amount\">9.00</f>");
        auto body = [&line](QByteArray const &shape) { return "<m>" + line + shape + "</m>"; };
        // The root element is level one, so depth - 1 nested x elements reach the wanted depth:
        // for 3 the shape is two x elements inside m.
        auto nested = [&body](int depth) {
            return body(QByteArray("<x>").repeated(depth - 1) + QByteArray("</x>").repeated(depth - 1));
        };
        // The attribute n counts as the first, so the loop starts at 1; a count of 3 gives n, a1
        // and a2. Each added value holds a quoted ">", which must not be taken for the end of the
        // tag.
        auto attributes = [](int count) {
            QByteArray element("<f n=\"fld_amount\"");
            for (int i = 1; i < count; ++i)
                element += " a" + QByteArray::number(i) + "='>1'";
            return "<m>" + element + ">9.00</f></m>";
        };
        // Elements of the shape the program writes, which the direct reader takes.
        auto elements = [&body](int count) { return body(QByteArray("<f n=\"x\">1</f>").repeated(count - 2)); };
        auto text = [&body](int bytes) { return body("<x>" + QByteArray(bytes, 'a') + "</x>"); };

        QTest::newRow("depth at the limit") << nested(kMaxDepth) << true;
        QTest::newRow("depth past it") << nested(kMaxDepth + 1) << false;
        QTest::newRow("40,000 deep") << nested(40000) << false;
        // The root and kMaxDepth open x elements make one level too many, so the depth is exceeded
        // before the missing end tags matter.
        QTest::newRow("open elements, never closed") << body(QByteArray("<x>").repeated(kMaxDepth)) << false;
        QTest::newRow("empty elements do not nest") << body(QByteArray("<x/>").repeated(100)) << true;
        QTest::newRow("end tags close") << body(QByteArray("<x><y>1</y></x>").repeated(100)) << true;
        QTest::newRow("attributes at the limit") << attributes(kMaxAttributes) << true;
        QTest::newRow("attributes past it") << attributes(kMaxAttributes + 1) << false;
        QTest::newRow("200,000 attributes") << attributes(200000) << false;
        // The root and the fld_amount line count as elements too, which is why the lambda repeats
        // its shape count - 2 times.
        QTest::newRow("elements at the limit") << elements(kMaxElements) << true;
        QTest::newRow("elements past it") << elements(kMaxElements + 1) << false;
        QTest::newRow("text at the limit") << text(kMaxTextBytes) << true;
        QTest::newRow("text past it") << text(kMaxTextBytes + 1) << false;
        QTest::newRow("a value past it") << body("<f n=\"x\">" + QByteArray(kMaxTextBytes + 1, 'a') + "</f>") << false;
        QTest::newRow("an attribute past it")
            << body("<x a=\"" + QByteArray(kMaxTextBytes + 1, 'a') + "\"/>") << false;
        QTest::newRow("a comment past it") << body("<!--" + QByteArray(kMaxTextBytes + 1, 'a') + "-->") << false;
        // What a comment, a CDATA section or a quoted value holds opens nothing.
        QTest::newRow("tags in a comment") << body("<!--" + QByteArray("<x>").repeated(100) + "-->") << true;
        QTest::newRow("tags in CDATA") << body("<x><![CDATA[" + QByteArray("<x>").repeated(100) + "]]></x>") << true;
        QTest::newRow("tags in a quoted value") << body("<x a=\"" + QByteArray("<x>").repeated(100) + "\"/>") << true;
    }

    // The limit check, the parser and the direct reader must give the same verdict on each row.
    // The amount tells whether the form was touched: 9.0 when the body is read, the earlier 5.0
    // when it is refused.
    void bodyLimits()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, within);
        QCOMPARE(formBodyWithinLimits(text.constData(), text.size()), within);
        std::map<std::string, CString> values;
        QCOMPARE(parseFormBodyText(text, values), within);
        BodyForm form;
        form.fld_amount.m_value = 5.0;
        QCOMPARE(readFormBodyText(text.constData(), text.size(), form), within);
        QCOMPARE(form.fld_amount.m_value, within ? 9.0 : 5.0);
    }

    // Both keys have nine characters and differ in the first five, so four bytes of every nine
    // still unscramble correctly and the body must be refused all the same. The same form then
    // reads the data with the right key, so a failed read leaves nothing behind that would block a
    // later one.
    void wrongKeyReadsAsCorrupt()
    {
        BodyForm written;
        fill(written);
        const QByteArray data = writeForm(written, CString("first-key"));
        BodyForm read;
        QCOMPARE(readForm(read, data, 66048, CString("other-key")), QDataStream::ReadCorruptData);
        QCOMPARE(read.fld_amount.m_value, 0.0);
        QCOMPARE(readForm(read, data, 66048, CString("first-key")), QDataStream::Ok);
        QCOMPARE(read.fld_amount.m_value, 1234.56);
    }

    // Condensing white space is a setting shared by the whole library. Parsing has to keep the
    // blanks in the value even while it is on, and must leave it on afterwards. An empty text is
    // refused as no body.
    void parsingKeepsTheLibrarySetting()
    {
        TiXmlBase::SetCondenseWhiteSpace(true);
        std::map<std::string, CString> values;
        QVERIFY(parseFormBodyText("<m><f n=\"a\"> x  y </f></m>", values));
        QCOMPARE(values["a"].m_str, QStringLiteral(" x  y "));
        QVERIFY(TiXmlBase::IsWhiteSpaceCondensed());
        QVERIFY(!parseFormBodyText(QByteArray(), values));
    }

    // The body's direct number writer and reader give what Qt's conversions give: amounts on a
    // rounding tie (rounded away from zero), negative zero, very large and very small values,
    // random values at every number of decimals the fields save.
    void numbersAsQtWritesThem()
    {
        // The fixed seed repeats the same sequence in each run, so a value that fails can be met
        // again.
        std::mt19937_64 random(2025);
        QList<double> values{0.0, -0.0, 0.125, -0.125, 0.5, -0.5, 2.5, 9.995, 99.995, 0.005, 1e15 + 0.5,
                             123456789.125, 1e22, -1e300, 5e-324, std::numeric_limits<double>::max()};
        for (int i = 0; i < 60000; ++i) {
            switch (i % 4) {
            case 0: values << std::uniform_real_distribution<double>(-1e7, 1e7)(random); break;
            // A whole number divided by 1000 gives amounts with three decimals, many of them close
            // to a rounding step at two.
            case 1: values << std::round(std::uniform_real_distribution<double>(-1e9, 1e9)(random)) / 1000.0; break;
            // Whole numbers divided by a power of two up to 128 are exact in binary, so they hit
            // true ties, such as 1/8 = 0.125 at two decimals.
            case 2: values << std::ldexp(double(random() % 100000), -int(random() % 8)); break;
            // Takes 64 random bits as a double, which reaches every range of exponents. Infinities
            // and NaN are replaced by 1.0, as they have no decimal form to compare.
            default: {
                double any = 0;
                const quint64 bits = random();
                std::memcpy(&any, &bits, sizeof any);
                values << (std::isfinite(any) ? any : 1.0);
            }
            }
        }
        for (double value : values) {
            for (int decimals = 0; decimals <= 6; ++decimals) {
                std::string direct;
                QVERIFY(BodyText::appendFixed(direct, value, decimals));
                const QString qt = QString::number(value, 'f', decimals);
                if (QString::fromStdString(direct) != qt)
                    QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3, Qt %4")
                                         .arg(value, 0, 'g', 17).arg(decimals).arg(QString::fromStdString(direct), qt)));
                // The short form, where it is given, is the same bytes.
                char shortForm[BodyText::kShortFixedRoom];
                // A length of 0 means that there is no short form for this value, which is
                // allowed. The text is taken by its length, not by a closing zero.
                const size_t shortLength = BodyText::writeFixedShort(shortForm, value, decimals);
                if (shortLength > 0 && std::string(shortForm, shortLength) != direct)
                    QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals, short form: %3")
                                         .arg(value, 0, 'g', 17).arg(decimals)
                                         .arg(QString::fromLatin1(shortForm, int(shortLength)))));
                double read = 0;
                // The reader may decline a text, for instance one with too many digits for it;
                // what it does accept has to be right.
                if (BodyText::readPlainNumber(direct.data(), direct.size(), read)) {
                    QCOMPARE(read, AmountFromText(qt));
                    // To the bit, sign of zero included, as the full decimal reader rounds it.
                    double exact = 0;
                    std::from_chars(direct.data(), direct.data() + direct.size(), exact);
                    // QCOMPARE on doubles allows a small relative difference and treats 0.0 and
                    // -0.0 as equal, so the bytes are compared as well.
                    if (std::memcmp(&read, &exact, sizeof read) != 0)
                        QFAIL(qPrintable(QStringLiteral("%1 read as %2").arg(QString::fromStdString(direct))
                                             .arg(read, 0, 'g', 17)));
                }
            }
        }
        std::string none;
        // NaN is refused, and the string passed in must stay as it was.
        QVERIFY(!BodyText::appendFixed(none, std::numeric_limits<double>::quiet_NaN(), 2));
        QVERIFY(none.empty());
        double read = 0;
        // The plain reader wants digits on both sides of a point and takes no plus sign, blank,
        // exponent, grouping comma or hexadecimal form.
        for (char const *text : {"", "-", "1.", ".5", "+1", " 1", "1e5", "1,000", "0x10", "1.2.3"})
            QVERIFY2(!BodyText::readPlainNumber(text, std::strlen(text), read), text);
        int number = 0;
        // The ten digits of 1234567890 would fit an int but are refused; nine digits are accepted,
        // and a minus does not count among them, as the ten-character text below shows.
        for (char const *text : {"", "-", "1234567890", "+1", " 1", "1.0"})
            QVERIFY2(!BodyText::readPlainInt(text, std::strlen(text), number), text);
        QVERIFY(BodyText::readPlainInt("-123456789", 10, number));
        QCOMPARE(number, -123456789);
    }

    // An amount's element is its name's bytes as UTF-8 and its text form, whatever the name (short,
    // plain, Latin-1, longer than an element's start is given room for) and the value.
    void amountElements_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<double>("value");
        // 304 bytes, to go past the room reserved for the start of an element.
        const QByteArray longName = "fld_" + QByteArray(300, 'x');
        QTest::newRow("short name, zero") << QByteArray("fld_a") << 0.0;
        QTest::newRow("eight bytes, amount") << QByteArray("fld_abcd") << 1234.56;
        QTest::newRow("plain name, negative") << QByteArray("fld_line_9_amount") << -0.5;
        QTest::newRow("plain name, beyond short") << QByteArray("fld_line_9_amount") << 1e15 + 0.25;
        QTest::newRow("plain name, tie") << QByteArray("fld_line_9_amount") << 0.125;
        // The name holds the single byte E9, which must appear in the element as the two bytes C3
        // A9.
        QTest::newRow("Latin-1 name") << QByteArray("fld_caf\xe9_total") << 12.5;
        QTest::newRow("long name") << longName << 7.0;
    }
    void amountElements()
    {
        QFETCH(QByteArray, name);
        QFETCH(double, value);
        CFloatField amount{0.0, 0};
        amount.m_name = name.toStdString();
        amount.m_value = value;
        // The string starts with text of its own, which shows that the element is appended and
        // does not replace what is there.
        std::string body("<m>");
        QCOMPARE(amount.appendXmlElement(body), 0);
        CString text;
        amount.toString(text);
        // The expected value comes from toString, the field's general text form, so the element
        // writer must agree with it for each value.
        const QByteArray expected = "<m><f n=\"" + QString::fromLatin1(name).toUtf8() + "\">" + text.m_str.toUtf8() + "</f>";
        QCOMPARE(QByteArray::fromStdString(body), expected);
    }

    // A stored date and time reads as the locale's parser reads it, written forms and others.
    void dateTimesAsTheParserReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        // The written form has a 24-hour clock followed by AM or PM. Other rows contradict it (13
        // with AM, 01 with PM), name a day or hour that does not exist, or drop or lower-case the
        // suffix. In the zone set below, 02:30 on 8 March is skipped and 01:30 on 1 November
        // occurs twice.
        for (char const *text : {"2026-03-15 13:05:09PM", "2026-03-15 00:00:00AM", "2026-03-15 12:00:00PM",
                                 "2025-12-31 23:59:59PM", "2026-03-08 02:30:00AM", "2026-11-01 01:30:00AM",
                                 "2026-03-15 01:05:09PM", "2026-03-15 13:05:09AM", "2026-02-30 10:00:00AM",
                                 "2026-03-15 24:00:00PM", "2026-03-15 10:00:00", "2026-03-15 10:00:00am", ""})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void dateTimesAsTheParserReadsThem()
    {
        QFETCH(QString, text);
        // A zone with summer time, for the hours the clock skips or passes twice.
        struct Zone {
            // Members are initialised before the constructor body runs, so the old zone is saved
            // before it is replaced.
            QByteArray previous = qgetenv("TZ");
            // Tells an unset variable from an empty one, as qgetenv returns an empty array for
            // both.
            bool had = qEnvironmentVariableIsSet("TZ");
            // tzset makes the C library take up the changed variable; the destructor needs the
            // same call after restoring it.
            Zone() { qputenv("TZ", "America/Toronto"); tzset(); }
            // Runs as well when a failing QCOMPARE leaves the test early, so the zone does not
            // carry over to the next row.
            ~Zone()
            {
                if (had)
                    qputenv("TZ", previous);
                else
                    qunsetenv("TZ");
                tzset();
            }
        } zone;
        QDateTime parsed;
        // The general parser's result is the reference. The test does not say which texts are
        // valid, just that the field agrees with the parser, on rejected texts too.
        ReadQDateTime(CString(text), 0, parsed);
        CDateTimeField field{FIELD_ATTR_NONE};
        field.readFromString(CString(text));
        QCOMPARE(field.m_value, parsed);
        QCOMPARE(field.m_value.isValid(), parsed.isValid());
    }
};

// Provides main without a GUI application. The moc file has to be included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFormBody)
#include "tst_formbody.moc"
