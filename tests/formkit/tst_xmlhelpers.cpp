/*
 * One fixed reply with prefixed tags is parsed once, and its root then serves the lookup tests.
 * Those tests ask the helpers for a child by name and expect text, an int, a float or a bool, or
 * the caller's default where there is nothing to convert. Names match the end of a tag in any
 * letter case, so document order decides between several candidates. Filling a map from named
 * fields is tested on a small document of its own.
 */
#include "XmlHelpers.h"

#include <QTest>

namespace {

const char *const kReply =
    "<ns:Reply xmlns:ns=\"urn:x\">"
    "<ns:Status>accepted</ns:Status>"
    "<ns:CONFIRMATIONNUMBER>A1B2</ns:CONFIRMATIONNUMBER>"
    "<ns:count>12</ns:count>"
    "<ns:badCount>12abc</ns:badCount>"
    "<ns:empty></ns:empty>"
    "<ns:amount>3.25 CAD</ns:amount>"
    "<ns:noAmount>none</ns:noAmount>"
    "<ns:flag>yes</ns:flag>"
    "<ns:on>TRUE</ns:on>"
    "<ns:off>0</ns:off>"
    "</ns:Reply>";

} // namespace

class TestXmlHelpers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_document.Parse(kReply);
        QVERIFY(!m_document.Error());
        m_root = m_document.RootElement();
    }

    void childText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("prefix and other letter case") << "confirmationNumber" << "A1B2";
        QTest::newRow("first match in document order") << "status" << "accepted";
        QTest::newRow("a longer tag ending with the name") << "Number" << "A1B2";
        // Both ns:count and ns:badCount end with this name; ns:count stands first in the reply, so
        // 12 is expected and not 12abc.
        QTest::newRow("first of several tags ending with the name") << "Count" << "12";
        QTest::newRow("missing child") << "nothing" << "";
        QTest::newRow("child without text") << "empty" << "";
    }

    void childText()
    {
        QFETCH(QString, name);
        const CString text = getElementSubEleStringText(m_root, name.toLatin1().constData());
        QTEST(text.m_str, "text");
        // QString compares a null string equal to an empty one, so the comparison above cannot
        // tell them apart; a missing child must give an empty, non-null text.
        QVERIFY(!text.m_str.isNull());
    }

    void missingElement()
    {
        QVERIFY(getElementSubEleStringText(nullptr, "status").IsEmpty());
        QCOMPARE(getElementSubEleStringAsInt(nullptr, "count", 7), 7);
        QCOMPARE(getElementSubEleAsFloat(nullptr, "amount", 1.5f), 1.5f);
        QCOMPARE(MyTiXmlHandle(nullptr).FirstChildElement("x").ToElement(), static_cast<TiXmlElement *>(nullptr));
    }

    void childAsNumbers()
    {
        QCOMPARE(getElementSubEleStringAsInt(m_root, "ns:count", 7), 12);
        // The default stands in for absent or empty text only: 12abc gives 0, not 7, while the
        // empty child below gives 7.
        QCOMPARE(getElementSubEleStringAsInt(m_root, "badCount", 7), 0);
        QCOMPARE(getElementSubEleStringAsInt(m_root, "empty", 7), 7);
        QCOMPARE(getElementSubEleAsFloat(m_root, "amount", 1.5f), 3.25f);
        QCOMPARE(getElementSubEleAsFloat(m_root, "noAmount", 1.5f), 0.0f);
        QCOMPARE(getElementSubEleAsFloat(m_root, "empty", 1.5f), 1.5f);
    }

    void childAsBool_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("result");
        // The text yes is not read as true; it yields whatever default is passed, which is why
        // this row and the next differ.
        QTest::newRow("Yes gives the default") << "flag" << true << true;
        QTest::newRow("Yes gives the default, false") << "flag" << false << false;
        QTest::newRow("TRUE") << "on" << false << true;
        QTest::newRow("0") << "off" << true << false;
        QTest::newRow("missing") << "nothing" << true << true;
    }

    void childAsBool()
    {
        QFETCH(QString, name);
        QFETCH(bool, defaultValue);
        QTEST(getElementSubEleStringAsBool(m_root, name.toLatin1().constData(), defaultValue), "result");
    }

    void handleLookup()
    {
        MyTiXmlHandle handle(m_root);
        QCOMPARE(QString(handle.FirstChildElement("STATUS").ToElement()->GetText()), QStringLiteral("accepted"));
        QCOMPARE(QString(handle.FirstChildElement("on", "ignored").ToElement()->GetText()), QStringLiteral("TRUE"));
        // Reply is the root itself, and the search covers its children only, so nothing is found.
        QVERIFY(handle.FirstChildElement("Reply").ToElement() == nullptr);
    }

    void fieldMap()
    {
        TiXmlDocument document;
        document.Parse("<m><x n=\"before\">1</x><f n=\"a\">1</f><f>2</f><g n=\"b\">caf\xc3\xa9</g>"
                       "<f n=\"a\">3</f><f n=\"c\"/></m>",
                       nullptr, TIXML_ENCODING_UTF8);
        std::map<std::string, CString> values;
        values["keep"] = "old";
        readXMLFieldsToStringMap(document.RootElement(), values);
        readXMLFieldsToStringMap(nullptr, values);
        // The four keys are keep, a, b and c. Count them before the lookups below, because
        // operator[] would insert a missing key and an absent c would then pass as empty.
        QCOMPARE(values.size(), size_t(4));
        QCOMPARE(values["a"].m_str, QStringLiteral("3"));
        QCOMPARE(values["b"].m_str, QString::fromUtf8("caf\xc3\xa9"));
        QVERIFY(values["c"].IsEmpty());
        QCOMPARE(values.count("before"), size_t(0));
    }

private:
    // Owns the parsed tree; m_root points into it and is valid only while this document lives and
    // is not parsed again.
    TiXmlDocument m_document;
    TiXmlElement *m_root = nullptr;
};

QTEST_GUILESS_MAIN(TestXmlHelpers)
#include "tst_xmlhelpers.moc"
