#include "TestMain.h"
#include "fields/FieldNames.h"
#include "fields/FormField.h"
#include "fields/PageEscapes.h"
#include "platform/FileValues.h"
#include "platform/XmlElement.h"

#include <QTest>

using velmora::XmlElement;

// Each private slot is a test. QtTest finds the slots through the meta-object made by moc, so the
// class needs Q_OBJECT and the file includes tst_xml.moc at its end.
class TestXml : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textRoundTrip_data();
    void textRoundTrip();
    void treeShape();
    void readsUtf16AndLayout();
    void malformedThrows();
    void encodings_data();
    void encodings();
    void refusedDocuments_data();
    void refusedDocuments();
    void documentTypesWithoutDeclarations_data();
    void documentTypesWithoutDeclarations();
    void deepestDocumentRoundTrip();
    void lineFeedPairs_data();
    void lineFeedPairs();
    void writtenLineFeedsAreNoPairs();
    void attributes();
    void writerMatchesTree();
    void unwritableText_data();
    void unwritableText();
    void boolText_data();
    void boolText();
    void intText_data();
    void intText();
    void requiredAndOptional();
    void jsStringBody_data();
    void jsStringBody();
    void pageEscapes_data();
    void pageEscapes();
    void namesInScripts_data();
    void namesInScripts();
};

void TestXml::textRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    // A lone CR and CR LF pairs survive only if the writer escapes them, because an XML reader
    // turns literal CR LF and lone CR into LF.
    QTest::newRow("CR LF pairs and blank lines") << "line 1\r\n\r\n\r\nline 2\r\n";
    QTest::newRow("lone CR and LF") << "a\rb\nc";
    QTest::newRow("markup characters") << "<b>\"Name\" & 'more'</b> >";
    // The clef lies beyond the Basic Multilingual Plane, so it is a surrogate pair in the QString
    // and four bytes in UTF-8.
    QTest::newRow("non-ASCII") << "Grüße, € and 𝄞";
    // Leading and trailing blanks and tabs must not be trimmed by the reader.
    QTest::newRow("tabs and edges") << "\t lead and trail \t";
}

void TestXml::textRoundTrip()
{
    QFETCH(QString, text);
    XmlElement root(QStringLiteral("xml"));
    // addChild returns a reference to the new child, so the calls chain into xml/FileContent/memo.
    root.addChild(QStringLiteral("FileContent")).addChild(QStringLiteral("memo"), text);
    const XmlElement back = XmlElement::parse(root.toDocument());
    QCOMPARE(back.child(QStringLiteral("FileContent"))->child(QStringLiteral("memo"))->text(), text);
}

void TestXml::treeShape()
{
    XmlElement root(QStringLiteral("xml"));
    // Keep the reference: the next addChild calls must add to this child, not to the root.
    XmlElement &list = root.addChild(QStringLiteral("ItemList"));
    // Two children share the name "forms"; the reader must keep both, in order.
    list.addChild(QStringLiteral("forms")).addChild(QStringLiteral("typ"), QStringLiteral("TEinzField"));
    list.addChild(QStringLiteral("forms")).addChild(QStringLiteral("typ"), QStringLiteral("TZwField"));
    root.addChild(QStringLiteral("name"), QStringLiteral("first"));
    root.addChild(QStringLiteral("name"), QStringLiteral("second"));
    const QByteArray doc = root.toDocument();
    QVERIFY(doc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // Each level is indented by two spaces, so forms at depth two starts after a line feed and
    // four spaces.
    QVERIFY(doc.contains("\n    <forms>"));
    const XmlElement back = XmlElement::parse(doc);
    QCOMPARE(back.name(), QStringLiteral("xml"));
    // ItemList plus the two "name" elements make three children, because duplicates are counted,
    // not merged.
    QCOMPARE(back.childCount(), 3);
    // An element holding only child elements has empty text; the indentation between them does not
    // become text.
    QCOMPARE(back.text(), QString());
    QCOMPARE(back.child(QStringLiteral("ItemList"))->childCount(), 2);
    QCOMPARE(back.child(QStringLiteral("ItemList"))->childAt(1).child(QStringLiteral("typ"))->text(), QStringLiteral("TZwField"));
    // child returns the first child of that name, so "first" wins over "second".
    QCOMPARE(back.child(QStringLiteral("name"))->text(), QStringLiteral("first"));
    // For an absent name child returns a null pointer rather than throwing.
    QVERIFY(!back.child(QStringLiteral("missing")));
}

void TestXml::readsUtf16AndLayout()
{
    // The declaration claims UTF-16 and lines end in CR LF; element b checks that text made only
    // of blanks is kept, and c that a CDATA section reads as plain text.
    const QString doc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<xml>\r\n  <a>Grüße</a>\r\n  <b>  </b>\r\n  <c><![CDATA[<x>]]></c></xml>");
    QByteArray bytes("\xFF\xFE");
    // size counts 16-bit units, so the byte length is twice that.
    bytes += QByteArray(reinterpret_cast<const char *>(doc.utf16()), doc.size() * 2);
    const XmlElement root = XmlElement::parse(bytes);
    QCOMPARE(root.child(QStringLiteral("a"))->text(), QStringLiteral("Grüße"));
    QCOMPARE(root.child(QStringLiteral("b"))->text(), QStringLiteral("  "));
    QCOMPARE(root.child(QStringLiteral("c"))->text(), QStringLiteral("<x>"));
}

void TestXml::malformedThrows()
{
    // Empty input, an unclosed root, mismatched tags and text without markup must each raise
    // XmlError; any other exception type escapes the catch and fails the test.
    for (const QByteArray &bad : {QByteArray(), QByteArray("<xml>"), QByteArray("<a></b>"), QByteArray("not xml")}) {
        bool threw = false;
        try {
            XmlElement::parse(bad);
        } catch (const velmora::XmlError &) {
            threw = true;
        }
        // The bad input is the failure message, to show which case did not throw.
        QVERIFY2(threw, bad.constData());
    }
}

namespace {
// Writes each UTF-16 code unit as two bytes in the chosen order, with no byte-order mark; a
// surrogate pair comes out as two units, four bytes. For "a" that is 00 61 big-endian and 61 00
// little-endian.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// count start tags, the innermost with attributes, all closed again.
QByteArray nested(int count, int attributes = 0)
{
    // Each attribute value ends in ">" inside its quotes, which is legal XML, so the reader must
    // not take it for the end of the tag. nested(2, 1) gives <e><e a0="0>">x</e></e>.
    QByteArray inner = "<e";
    for (int i = 0; i < attributes; ++i)
        inner += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + ">\"";
    // count - 1 outer <e> elements wrap the innermost one, giving count levels.
    return QByteArray("<e>").repeated(count - 1) + inner + ">x</e>" + QByteArray("</e>").repeated(count - 1);
}
} // namespace

// The reader is handed the decoded text; it must be the text the bytes stand for.
void TestXml::encodings_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("expected");
    // The a-umlaut, euro sign and clef take two, three and four bytes in UTF-8, so each row
    // decodes every width.
    const QString text = QStringLiteral("<a>ä € 𝄞</a>");
    const QString expected = QStringLiteral("ä € 𝄞");
    QTest::newRow("UTF-8") << text.toUtf8() << expected;
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << expected;
    QTest::newRow("UTF-16LE with byte-order mark") << QByteArray("\xFF\xFE") + utf16(text, false) << expected;
    QTest::newRow("UTF-16BE with byte-order mark") << QByteArray("\xFE\xFF") + utf16(text, true) << expected;
    // Without a byte-order mark only the declaration, itself in UTF-16, tells the reader the
    // encoding.
    QTest::newRow("UTF-16LE without one") << utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + text, false)
                                          << expected;
    // Each code point as four bytes copied from memory, so the byte order follows the machine and
    // no mark is written.
    QByteArray utf32;
    for (const char32_t c : text.toUcs4())
        utf32 += QByteArray(reinterpret_cast<const char *>(&c), 4);
    QTest::newRow("UTF-32 in this machine's order") << utf32 << expected;
    // fromLatin1 turns each byte into one character, so the reader must decode by the declaration,
    // one character per byte, to match.
    const QString latin1 = QString::fromLatin1("\xE4 \xE2\x82\xAC \xF0\x9D\x84\x9E");
    QTest::newRow("declared ISO-8859-1") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>\n<a>") + latin1.toLatin1() + "</a>"
                                         << latin1;
    // The declaration may hold any number of blanks before its encoding.
    QTest::newRow("declared beyond the declaration's first 256 bytes")
        << QByteArray("<?xml version='1.0'") + QByteArray(300, ' ') + "encoding='ISO-8859-1'?>\n<a>Gr\xFC\xDF" "e</a>" << "Grüße";
    // A replacement character that the file really holds is valid and reads as itself; only bytes
    // that fail to decode are refused.
    QTest::newRow("U+FFFD written in UTF-8") << QByteArray("<a>\xEF\xBF\xBD</a>") << QStringLiteral("\uFFFD");
}

void TestXml::encodings()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, expected);
    QCOMPARE(XmlElement::parse(document).text(), expected);
}

// Documents that would crash or freeze a reader, or lose what their bytes hold, are refused at
// once, and the message says where. The large ones are made here: far too large to keep as files.
void TestXml::refusedDocuments_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    // Columns count characters from 1: 256 "<e>" tags fill columns 1 to 768, and the 257th tag's
    // ">" at column 771 is where nesting first passes the limit.
    const QString tooDeep = QStringLiteral("Line 1, column 771: The elements are nested more than 256 levels deep.");
    // The error lies at the 257th level whatever follows, so half a million levels give the same
    // message and column as one level too many.
    QTest::newRow("500,000 levels") << nested(500000) << tooDeep;
    // This row only matches the message if kMaxDepth is 256.
    QTest::newRow("one level too many") << nested(XmlElement::kMaxDepth + 1) << tooDeep;
    QTest::newRow("deep below a blank line")
        << "<xml><FileContent><a>\n\n</a>" + nested(90000) + "</FileContent></xml>"
        << QStringLiteral("Line 3, column 769: The elements are nested more than 256 levels deep.");
    // Attribute errors give a line but no column.
    const QString tooMany = QStringLiteral("Line %1: An element has more than 64 attributes.");
    QTest::newRow("50,000 attributes") << nested(1, 50000) << tooMany.arg(1);
    QTest::newRow("one attribute too many, line 3") << "<x>\n<y/>\n" + nested(2, XmlElement::kMaxAttributes + 1) + "</x>"
                                                    << tooMany.arg(3);
    // The limit must also hold for text decoded from UTF-16; fromLatin1 is enough because nested
    // yields only ASCII.
    QTest::newRow("too many in UTF-16") << QByteArray("\xFF\xFE") + utf16(QString::fromLatin1(nested(1, 65)), false)
                                        << tooMany.arg(1);
    const QString ownDeclarations =
        QStringLiteral("Line 2: The document declares a document type with declarations of its own; it is not read.");
    // Any declaration inside the document type's brackets, here an attribute default, makes the
    // whole document refused; the message gives the line of the DOCTYPE.
    QTest::newRow("attribute defaults") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ATTLIST a b CDATA \"1\">]><a/>")
                                        << ownDeclarations;
    QTest::newRow("entity that makes attributes")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY e \"<b x='1' y='2'/>\">]><a>&e;</a>") << ownDeclarations;
    QTest::newRow("a declaration after blanks") << QByteArray("<!DOCTYPE a [ \n<!ENTITY e \"x\">]><a>&e;</a>")
                                                << QStringLiteral("Line 1: The document declares a document type with "
                                                                  "declarations of its own; it is not read.");
    // An encoding the reader does not know is refused with no line or column.
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"X-KLINGON\"?><a/>")
                                      << QStringLiteral("The encoding \"X-KLINGON\" is not supported.");
    QTest::newRow("not well-formed") << QByteArray("<a>\n</b>") << QStringLiteral("Line 2, column 4: Opening and ending tag mismatch.");
    // Bytes the encoding does not allow: read, they would become U+FFFD, and the next save would
    // write that in place of what the file held.
    const QString utf8 = QStringLiteral("The bytes here are not valid UTF-8.");
    QTest::newRow("Latin-1 without a declaration") << QByteArray("<a>\n  <b>Gr\xFC\xDF" "e</b>\n</a>")
                                                   << "Line 2, column 8: " + utf8;
    QTest::newRow("Latin-1 declared as UTF-8") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>m\xFCnchen</a>")
                                               << "Line 2, column 5: " + utf8;
    // A lead byte followed by an ASCII byte is an incomplete sequence, reported at the lead byte.
    QTest::newRow("lead byte without its follower") << QByteArray("<a>\xC3(</a>") << "Line 1, column 4: " + utf8;
    // An overlong form encodes a character in more bytes than needed; after "<a>x" it is column 5.
    QTest::newRow("overlong two bytes") << QByteArray("<a>x\xC0\xAF</a>") << "Line 1, column 5: " + utf8;
    QTest::newRow("overlong three bytes") << QByteArray("<a>\xE0\x80\xAF</a>") << "Line 1, column 4: " + utf8;
    QTest::newRow("surrogate in UTF-8") << QByteArray("<a>\xED\xA0\x80</a>") << "Line 1, column 4: " + utf8;
    QTest::newRow("beyond U+10FFFF") << QByteArray("<a>\xF4\x90\x80\x80</a>") << "Line 1, column 4: " + utf8;
    QTest::newRow("cut short at the end") << QByteArray("<a>\xE2\x82\xAC</a>\n\xE2\x82") << "Line 2, column 1: " + utf8;
    // Columns count decoded characters, not bytes: the three-byte replacement character is column
    // 4 alone, so the bad byte after it is column 5.
    QTest::newRow("after a U+FFFD the file holds") << QByteArray("<a>\xEF\xBF\xBD\xFF</a>") << "Line 1, column 5: " + utf8;
    // The declaration and "<a>" take 44 characters, so the first byte outside US-ASCII is column
    // 45.
    QTest::newRow("declared ASCII") << QByteArray("<?xml version=\"1.0\" encoding=\"US-ASCII\"?><a>\xE4</a>")
                                    << QStringLiteral("Line 1, column 45: The bytes here are not valid US-ASCII.");
    QTest::newRow("lone surrogate in UTF-16") << QByteArray("\xFF\xFE") + utf16(QStringLiteral("<a>\n x"), false) + QByteArray("\x00\xD8", 2)
                                                     + utf16(QStringLiteral("</a>"), false)
                                              << QStringLiteral("Line 2, column 3: The bytes here are not valid UTF-16LE.");
    // The reader names such a character by itself alone, which shows nothing.
    const QString forbidden = QStringLiteral("Line %1, column %2: The character U+%3 cannot stand in an XML file.");
    QTest::newRow("NUL byte in a text") << QByteArray("<a>\n <b>x\0</b></a>", 18) << forbidden.arg(2).arg(6).arg("0000");
    // "<a b='" is six characters, so the bell inside the attribute value is column 7.
    QTest::newRow("bell in an attribute") << QByteArray("<a b='\a'/>") << forbidden.arg(1).arg(7).arg("0007");
    QTest::newRow("U+FFFF in a comment") << QByteArray("<a><!-- \xEF\xBF\xBF --></a>") << forbidden.arg(1).arg(9).arg("FFFF");
    // Bytes after the root element are checked too.
    QTest::newRow("NUL byte after the root") << QByteArray("<a/>\0", 5) << forbidden.arg(1).arg(5).arg("0000");
    // CR LF, a lone CR and LF each end a line, as the reader counts them.
    QTest::newRow("bad byte after lone CRs") << QByteArray("<a>\r<b>x</b>\r\r  <c>\xFF</c></a>") << "Line 4, column 6: " + utf8;
    QTest::newRow("bad byte after CR LF") << QByteArray("<a>\r\n\r\n <b>\xFF</b></a>") << "Line 3, column 5: " + utf8;
    QTest::newRow("bad byte after mixed line ends") << QByteArray("<a>\r\n\n\r<b>\xFF</b></a>") << "Line 4, column 4: " + utf8;
    QTest::newRow("NUL byte after lone CRs") << QByteArray("<a>\r\r <b>x\0</b></a>", 19) << forbidden.arg(3).arg(6).arg("0000");
    QTest::newRow("too many attributes after lone CRs") << "<x>\r<y/>\r" + nested(2, XmlElement::kMaxAttributes + 1) + "</x>"
                                                        << tooMany.arg(3);
    QTest::newRow("mismatch after lone CRs") << QByteArray("<a>\r\r</b>") << QStringLiteral("Line 3, column 4: Opening and ending tag mismatch.");
    // The mismatch comes before the NUL in the document, and it is the error reported.
    QTest::newRow("mismatch before a NUL byte") << QByteArray("<a></b>\0", 8)
                                                << QStringLiteral("Line 1, column 7: Opening and ending tag mismatch.");
}

void TestXml::refusedDocuments()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    // Stays empty if parse does not throw, so a document that is read fails against the expected
    // message.
    QString message;
    try {
        XmlElement::parse(document);
    } catch (const velmora::XmlError &error) {
        message = error.message();
    }
    QCOMPARE(message, reason);
}

void TestXml::documentTypesWithoutDeclarations_data()
{
    QTest::addColumn<QByteArray>("documentType");
    QTest::newRow("name only") << QByteArray("<!DOCTYPE xml>");
    QTest::newRow("empty internal subset") << QByteArray("<!DOCTYPE xml []>");
    // CR LF and a tab in the brackets still count as declaring nothing.
    QTest::newRow("internal subset of blanks") << QByteArray("<!DOCTYPE xml [ \r\n\t]>");
}

// A document type that declares nothing costs the reader nothing: the document reads.
void TestXml::documentTypesWithoutDeclarations()
{
    QFETCH(QByteArray, documentType);
    const XmlElement root = XmlElement::parse("<?xml version=\"1.0\"?>\n" + documentType + "\n<xml><a>x</a></xml>");
    QCOMPARE(root.name(), QStringLiteral("xml"));
    QCOMPARE(root.child(QStringLiteral("a"))->text(), QStringLiteral("x"));
}

// At the limits a document reads, and every pass over the tree (copy, write, read again,
// destroy) comes through.
void TestXml::deepestDocumentRoundTrip()
{
    // Both limits at once: kMaxDepth levels, and kMaxAttributes on the innermost element, the most
    // the refused rows allow.
    const XmlElement root = XmlElement::parse(nested(XmlElement::kMaxDepth, XmlElement::kMaxAttributes));
    // The copy, not the parsed root, is walked and written, so copying the deepest tree is tested;
    // both are destroyed when the test returns.
    XmlElement copy = root;
    const XmlElement *inner = &copy;
    // kMaxDepth - 1 steps down from the root reach the innermost element.
    for (int i = 1; i < XmlElement::kMaxDepth; ++i)
        inner = &inner->childAt(0);
    QCOMPARE(inner->attributes().size(), size_t(XmlElement::kMaxAttributes));
    // The last attribute is a63, so this matches only with kMaxAttributes of 64; the ">" in its
    // value reads back as written.
    QCOMPARE(inner->attribute(QStringLiteral("a63")), QStringLiteral("63>"));
    // Writing the copy, reading that and writing again must give the bytes written from the
    // original.
    QCOMPARE(XmlElement::parse(copy.toDocument()).toDocument(), root.toDocument());
}

void TestXml::lineFeedPairs_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("text");
    // folded is the text with each pair of literal line feeds from the file turned into one CR LF;
    // feeds written as references, or left single, are kept.
    QTest::addColumn<QString>("folded");
    // Three literal feeds are one pair and a single: the pair becomes CR LF and the third stays.
    QTest::newRow("three literal feeds") << QByteArray("<x><a>a\n\n\nb</a></x>") << "a\n\n\nb" << "a\r\n\nb";
    // The reader turns each CR LF into one LF, so two pairs read as two feeds and fold into one CR
    // LF.
    QTest::newRow("literal CR LF pairs") << QByteArray("<x><a>a\r\n\r\nb</a></x>") << "a\n\nb" << "a\r\nb";
    // &#10; references are not literal feeds and never fold.
    QTest::newRow("references stay") << QByteArray("<x><a>a&#10;&#10;b</a></x>") << "a\n\nb" << "a\n\nb";
    // Only the two literal feeds after the reference form a pair.
    QTest::newRow("reference then literal pair") << QByteArray("<x><a>a&#10;\n\nb</a></x>") << "a\n\n\nb" << "a\n\r\nb";
    // A literal feed followed by a reference is no pair.
    QTest::newRow("literal then reference") << QByteArray("<x><a>a\n&#10;b</a></x>") << "a\n\nb" << "a\n\nb";
    // Feeds inside CDATA count as literal.
    QTest::newRow("CDATA is literal") << QByteArray("<x><a><![CDATA[a\n\nb]]></a></x>") << "a\n\nb" << "a\r\nb";
    QTest::newRow("blank lines only") << QByteArray("<x><a>\n\n</a></x>") << "\n\n" << "\r\n";
    const QString utf16 = QStringLiteral("<x>\n<a>ä\n\n&#10;&#10;€</a></x>");
    QByteArray bytes("\xFF\xFE");
    bytes += QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
    // The feed after <x> belongs to x, not a; the two literal feeds after ä fold and the two
    // references stay.
    QTest::newRow("UTF-16") << bytes << "ä\n\n\n\n€" << "ä\r\n\n\n€";
}

void TestXml::lineFeedPairs()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, text);
    QFETCH(QString, folded);
    const XmlElement root = XmlElement::parse(document);
    QCOMPARE(root.child(QStringLiteral("a"))->text(), text);
    QCOMPARE(root.child(QStringLiteral("a"))->textWithLineFeedPairsAsCrLf(), folded);
}

void TestXml::writtenLineFeedsAreNoPairs()
{
    // Runs of feeds and CR LF pairs that would fold if they stood literally in a file.
    const QString text = QStringLiteral("a\n\n\nb\r\n\r\n\n\nc\n\n");
    XmlElement root(QStringLiteral("xml"));
    root.addChild(QStringLiteral("a"), text);
    // A text set in memory carries no literal feeds from a file, so folding leaves it as it is.
    QCOMPARE(root.child(QStringLiteral("a"))->textWithLineFeedPairsAsCrLf(), text);
    const XmlElement back = XmlElement::parse(root.toDocument());
    // The writer puts line breaks in text as character references, as writerMatchesTree shows, so
    // after reading back nothing folds.
    QCOMPARE(back.child(QStringLiteral("a"))->text(), text);
    QCOMPARE(back.child(QStringLiteral("a"))->textWithLineFeedPairsAsCrLf(), text);
}

void TestXml::attributes()
{
    XmlElement root(QStringLiteral("history"));
    XmlElement &entry = root.addChild(QStringLiteral("HistoryFile"), QStringLiteral("/a/b.qxf"));
    entry.setAttribute(QStringLiteral("ID"), QStringLiteral("1.2.2024 <10:00> & \"x\""));
    // Setting the same name again replaces the value, so one attribute remains.
    entry.setAttribute(QStringLiteral("ID"), QStringLiteral("2.2.2024 \"11:00\" & <y>"));
    const XmlElement back = XmlElement::parse(root.toDocument());
    const XmlElement &read = back.childAt(0);
    QCOMPARE(read.attributes().size(), size_t(1));
    // Quotes, ampersand and angle brackets in an attribute value round-trip.
    QCOMPARE(read.attribute(QStringLiteral("ID")), QStringLiteral("2.2.2024 \"11:00\" & <y>"));
    QVERIFY(!read.hasAttribute(QStringLiteral("missing")));
    QCOMPARE(read.text(), QStringLiteral("/a/b.qxf"));
}

void TestXml::writerMatchesTree()
{
    XmlElement root(QStringLiteral("xml"));
    XmlElement info(QStringLiteral("info"));
    info.setAttribute(QStringLiteral("ID"), QStringLiteral("a\t\"b\"\n"));
    info.addChild(QStringLiteral("text"), QStringLiteral("x <&> y\r\n"));
    info.addChild(QStringLiteral("empty"));
    // The assignment replaces the empty child that addChild made.
    root.addChild(QStringLiteral("info")) = info;
    XmlElement &list = root.addChild(QStringLiteral("list"));
    list.addChild(QStringLiteral("inner"));
    root.addChild(QStringLiteral("none"));

    // The writer streams the same elements: each startElement needs its endElement, element writes
    // a whole subtree, and finish returns the bytes.
    velmora::XmlWriter writer;
    writer.startElement(QStringLiteral("xml"));
    writer.element(info);
    writer.startElement(QStringLiteral("list"));
    writer.startElement(QStringLiteral("inner"));
    writer.endElement();
    writer.endElement();
    writer.startElement(QStringLiteral("none"));
    writer.endElement();
    writer.endElement();
    const QByteArray streamed = writer.finish();
    QCOMPARE(streamed, root.toDocument());
    // Tab, quotes and LF in attribute values, and CR LF in text, become character references,
    // while ">" in text becomes &gt;; childless elements are written as <name/>, and the document
    // ends with a line feed.
    QCOMPARE(streamed, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <info ID=\"a&#9;&quot;b&quot;&#10;\">\n"
                                  "    <text>x &lt;&amp;&gt; y&#13;&#10;</text>\n    <empty/>\n  </info>\n  <list>\n"
                                  "    <inner/>\n  </list>\n  <none/>\n</xml>\n"));
}

void TestXml::unwritableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("character"); // the one named
    const QString title = QStringLiteral("xml/FileContent/edtTitel");
    // Tab and CR LF are writable; an empty path means no unwritable character was found.
    QTest::newRow("plain") << "a\tb\r\nc" << "" << "";
    QTest::newRow("bell") << QStringLiteral("a\u0007b") << title << "U+0007";
    // A lone surrogate cannot be written, whether it ends or begins the text.
    QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD800) << title << "U+D800";
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC01)) + QStringLiteral("b") << title << "U+DC01";
    QTest::newRow("not a character") << QStringLiteral("\uFFFE") << title << "U+FFFE";
    // A whole surrogate pair is one writable character.
    QTest::newRow("pair") << "𝄞" << "" << "";
}

void TestXml::unwritableText()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QFETCH(QString, character);
    XmlElement root(QStringLiteral("xml"));
    root.addChild(QStringLiteral("FileContent")).addChild(QStringLiteral("edtTitel"), text);
    QString named;
    // The path runs from the root to the element whose text holds the unwritable character, which
    // is named as U+ and four hex digits.
    QCOMPARE(root.findUnwritableText(&named), path);
    QCOMPARE(named, character);
}

void TestXml::boolText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << "1" << true << true;
    // Any non-zero number is true, negative ones too.
    QTest::newRow("-1") << "-1" << true << true;
    QTest::newRow("TRUE") << "TRUE" << true << true;
    QTest::newRow("true") << "true" << true << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("false") << "false" << true << false;
    // Words other than true and false do not convert; the value is then false.
    QTest::newRow("yes") << "yes" << false << false;
    QTest::newRow("empty") << "" << false << false;
    // Any finite decimal number: zero is false, any other number true.
    QTest::newRow("1.0") << "1.0" << true << true;
    QTest::newRow("0.0") << "0.0" << true << false;
    QTest::newRow("-1.0") << "-1.0" << true << true;
    QTest::newRow("1e3") << "1e3" << true << true;
    QTest::newRow("0E+5") << "0E+5" << true << false;
    QTest::newRow("+2") << "+2" << true << true;
    QTest::newRow(".5") << ".5" << true << true;
    QTest::newRow("1.") << "1." << true << true;
    QTest::newRow("-0") << "-0" << true << false;
    // A number too large for a double is still non-zero, so true.
    QTest::newRow("beyond a double") << "1e999" << true << true;
    // An exponent too small for a double still gives true, since the digits are not zero.
    QTest::newRow("below a double") << "1e-999" << true << true;
    // The text is read as a decimal number, so integer limits do not apply.
    QTest::newRow("more digits than an integer holds") << "100000000000000000000" << true << true;
    QTest::newRow("point alone") << "." << false << false;
    QTest::newRow("exponent without digits") << "1e" << false << false;
    QTest::newRow("two points") << "1.2.3" << false << false;
    QTest::newRow("comma") << "1,5" << false << false;
    QTest::newRow("hexadecimal") << "0x1" << false << false;
    // inf and nan are not finite decimal numbers and are refused.
    QTest::newRow("infinity") << "inf" << false << false;
    QTest::newRow("not a number") << "nan" << false << false;
    // Blanks around the text count for nothing, as around an integer.
    QTest::newRow("blanks around a number") << " 1 " << true << true;
    // Case does not matter: "False" between line ends and blanks reads as false.
    QTest::newRow("line ends around a word") << "\r\n\tFalse \n" << true << false;
    QTest::newRow("blanks around a word") << " true " << true << true;
    // Only ASCII blanks are trimmed; a leading no-break space makes the text fail.
    QTest::newRow("no-break space is no blank") << "\u00A01" << false << false;
    QTest::newRow("blanks inside") << "tr ue" << false << false;
}

void TestXml::intText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("12") << "12" << true << 12;
    QTest::newRow("-3") << "-3" << true << -3;
    QTest::newRow("blanks around") << " 12 " << true << 12;
    QTest::newRow("line ends around") << "\r\n12\t" << true << 12;
    QTest::newRow("no-break space is no blank") << "\u00A012" << false << 0;
    QTest::newRow("decimal") << "1.5" << false << 0;
    QTest::newRow("word") << "x" << false << 0;
}

void TestXml::intText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    // Starts at the opposite of the expected flag, so the test passes only if textToInt sets it
    // either way.
    bool converted = !ok;
    const int number = velmora::textToInt(text, &converted);
    QCOMPARE(converted, ok);
    // On failure the number returned is not checked.
    if (ok)
        QCOMPARE(number, value);
}

void TestXml::boolText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(bool, value);
    bool converted = !ok;
    // The value is checked even on failure, where false is expected.
    QCOMPARE(velmora::textToBool(text, &converted), value);
    QCOMPARE(converted, ok);
}

void TestXml::requiredAndOptional()
{
    XmlElement node(QStringLiteral("forms"));
    node.addChild(QStringLiteral("pflicht"), QStringLiteral("yes"));
    node.addChild(QStringLiteral("n"), QStringLiteral("12"));
    node.addChild(QStringLiteral("cookie"), QStringLiteral("1.0"));
    // An optional bool whose text does not convert reads as false instead of throwing.
    QCOMPARE(TFormField::readOptionalBool(node, QStringLiteral("pflicht")), false);
    QCOMPARE(TFormField::readOptionalBool(node, QStringLiteral("cookie")), true);
    // A missing optional int reads as 0.
    QCOMPARE(TFormField::readOptionalInt(node, QStringLiteral("missing")), 0);
    QCOMPARE(TFormField::readInt(node, QStringLiteral("n")), 12);
    // The required readers throw FieldReadError on text that does not convert and on a missing
    // child.
    QVERIFY_THROWS_EXCEPTION(velmora::FieldReadError, TFormField::readBool(node, QStringLiteral("pflicht")));
    QVERIFY_THROWS_EXCEPTION(velmora::FieldReadError, TFormField::readString(node, QStringLiteral("missing")));
}

void TestXml::jsStringBody_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Bitte füllen" << "Bitte füllen";
    QTest::newRow("quote") << "the \"Name\"" << "the \\\"Name\\\"";
    // The backslash is doubled, so the two characters "\n" in the text do not turn into a line
    // break.
    QTest::newRow("backslash") << "a\\nb" << "a\\\\nb";
    // Line breaks become escapes, so the string literal stays on one line.
    QTest::newRow("line break") << "a\r\nb" << "a\\r\\nb";
    // Every "<" becomes \x3C, so no "</script>" in the text can close the script element.
    QTest::newRow("end tag") << "<b>x</b></script>" << "\\x3Cb>x\\x3C/b>\\x3C/script>";
    // After "<!--" a "<script" would keep the script element open past its end tag.
    QTest::newRow("comment opener") << "<!--<script>" << "\\x3C!--\\x3Cscript>";
    // Text shaped like a placeholder comment loses its literal "<!--".
    QTest::newRow("placeholder of the template") << "<!-- CAPTCHA -->" << "\\x3C!-- CAPTCHA -->";
    // Only the "#" after "{" is escaped, so "{#" never appears literally; the closing "#}" stays.
    QTest::newRow("placeholder of a script template") << "{#calDateFormat#}" << "{\\x23calDateFormat#}";
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c") << "a\\u2028b\\u2029c";
    QTest::newRow("apostrophe and ampersand stay") << "it's &amp;" << "it's &amp;";
}

void TestXml::jsStringBody()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(velmora::jsStringBody(text), expected);
}

void TestXml::pageEscapes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The quote and "<" are escaped, so the value cannot end the attribute or open a tag or
    // comment.
    QTest::newRow("attribute: quote and <") << "attribute" << "1\" onfocus=\"x<!-- FIELDS -->" << "1&quot; onfocus=&quot;x&lt;!-- FIELDS -->";
    // Entities typed into older projects keep showing as what they stand for.
    QTest::newRow("attribute: & stays") << "attribute" << "a&amp;b&c" << "a&amp;b&c";
    QTest::newRow("attribute: ordinary text") << "attribute" << "https://example.com/?a=1&b=2" << "https://example.com/?a=1&b=2";
    // exactAttributeValue escapes "&" as well, so the value reads back exactly: "&amp;" becomes
    // "&amp;amp;".
    QTest::newRow("exact attribute: & too") << "exact" << "a&amp;b \"<" << "a&amp;amp;b &quot;&lt;";
    // The parser would read a CR as LF, and the control's name would not be the script's.
    QTest::newRow("exact attribute: CR") << "exact" << "a\r\nb" << "a&#13;\nb";
    QTest::newRow("exact attribute: plain name") << "exact" << "e_mail2" << "e_mail2";
    // In text only "<" is escaped, so typed entities still show what they stand for.
    QTest::newRow("text: <") << "text" << "<none> & <!--" << "&lt;none> & &lt;!--";
    QTest::newRow("text: entity stays") << "text" << "Fish &amp; chips" << "Fish &amp; chips";
    // "<" becomes the hex escape \3C followed by a space, which ends the escape so the next
    // character is not read as a hex digit.
    QTest::newRow("style value: <") << "css" << "Arial}</style><img src=x>" << "Arial}\\3C /style>\\3C img src=x>";
    QTest::newRow("style value: ordinary") << "css" << "\"Trebuchet MS\",Verdana" << "\"Trebuchet MS\",Verdana";
    // cssStringBody also escapes quotes and backslashes, and writes CR and LF as \D and \A, each
    // ending in a space.
    QTest::newRow("style string") << "cssString" << "my \"bg\" \\ (1)</style>\r\n.png"
                                  << "my \\\"bg\\\" \\\\ (1)\\3C /style>\\D \\A .png";
}

void TestXml::pageEscapes()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Maps each kind to its escaping function so one test body covers all five; the kind column
    // must name one of these keys.
    const QHash<QString, QString (*)(const QString &)> escapes{{QStringLiteral("attribute"), velmora::attributeValue},
                                                                {QStringLiteral("exact"), velmora::exactAttributeValue},
                                                                {QStringLiteral("text"), velmora::htmlText},
                                                                {QStringLiteral("css"), velmora::cssValue},
                                                                {QStringLiteral("cssString"), velmora::cssStringBody}};
    QCOMPARE(escapes.value(kind)(text), expected);
}

void TestXml::namesInScripts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("scriptName");
    QTest::addColumn<QString>("control");
    // Names of ASCII letters, digits and underscores that do not start with a digit stay as they
    // are.
    QTest::newRow("plain") << "e_mail2" << true << "e_mail2" << "F.e_mail2";
    QTest::newRow("leading underscore") << "_x" << true << "_x" << "F._x";
    // scriptName writes each character a plain name may not hold as "$" and four uppercase hex
    // digits: "-" is 2D, so e-mail becomes e$002Dmail.
    QTest::newRow("hyphen") << "e-mail" << false << "e$002Dmail" << "F.elements[\"e-mail\"]";
    QTest::newRow("blank") << "first name" << false << "first$0020name" << "F.elements[\"first name\"]";
    // In the control the name is a script string body, so its quotes are escaped and the comment
    // markers stay inside the string.
    QTest::newRow("script in a comment") << "x/*\"+alert(1)+\"*/" << false << "x$002F$002A$0022$002Balert$00281$0029$002B$0022$002A$002F"
                                         << "F.elements[\"x/*\\\"+alert(1)+\\\"*/\"]";
    QTest::newRow("markup and brace") << "a<b>}" << false << "a$003Cb$003E$007D" << "F.elements[\"a\\x3Cb>}\"]";
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029") << false << "a$2029" << "F.elements[\"a\\u2029\"]";
    QTest::newRow("umlaut") << QStringLiteral("größe") << false << "gr$00F6$00DFe" << QStringLiteral("F.elements[\"größe\"]");
    // A leading digit is encoded as well, as $0031.
    QTest::newRow("leading digit") << "1st" << false << "$0031st" << "F.elements[\"1st\"]";
    // elements["2"] would be the third control of the form.
    QTest::newRow("digits only") << "2" << false << "$0032" << "F.elements.namedItem(\"2\")";
    // "2\n" is not only digits, so the bracket form is used.
    QTest::newRow("digits and a line feed") << "2\n" << false << "$0032$000A" << "F.elements[\"2\\n\"]";
    // A "$" is itself encoded, so an encoded name cannot be confused with a plain one holding "$".
    QTest::newRow("dollar") << "a$b" << false << "a$0024b" << "F.elements[\"a$b\"]";
    // The empty name becomes a lone "$", which no non-empty name encodes to.
    QTest::newRow("empty") << "" << false << "$" << "F.elements[\"\"]";
}

void TestXml::namesInScripts()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QFETCH(QString, scriptName);
    QFETCH(QString, control);
    QCOMPARE(velmora::isPlainName(name), plain);
    QCOMPARE(velmora::scriptName(name), scriptName);
    // scriptControl prefixes the form expression it is given, here F.
    QCOMPARE(velmora::scriptControl(QStringLiteral("F"), name), control);
}

VELMORA_TEST_GUILESS_MAIN(TestXml)
#include "tst_xml.moc"
