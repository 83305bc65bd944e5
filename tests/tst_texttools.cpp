/*
 * Checks the program's text helpers against fixed rows: colour conversion between a 32-bit ARGB
 * value and six hex digits, both directly and through the converter class; removal of HTML tags;
 * trimming a form mailer script off a URL; and the two starting states of the extended settings.
 * Each _data slot adds named rows. Qt Test feeds them one by one to the slot of the same name,
 * which fetches them and compares the helper's result.
 */
#include "TestMain.h"
#include "page/PageGenerator.h"
#include "platform/ColourConversion.h"
#include "platform/HtmlTools.h"
#include "project/ExtSettings.h"

#include <QTest>

class TestTextTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rgbToHtml_data();
    void rgbToHtml();
    void htmlToRgb_data();
    void htmlToRgb();
    void converterKeepsCaseAndIgnoresBadText();
    void stripHtml_data();
    void stripHtml();
    void formmailerBaseUrl_data();
    void formmailerBaseUrl();
    void extSettingsStartEmpty();
};

void TestTextTools::rgbToHtml_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("expected");
    // Only the low 24 bits reach the text, in upper case: 0x00ABCDEF gives "ABCDEF", so an alpha
    // byte of 00 is lost just as FF is.
    QTest::newRow("opaque") << quint32(0xFF123456) << "123456";
    QTest::newRow("alpha ignored") << quint32(0x00ABCDEF) << "ABCDEF";
    QTest::newRow("black") << quint32(0xFF000000) << "000000";
    QTest::newRow("white") << quint32(0xFFFFFFFF) << "FFFFFF";
}

void TestTextTools::rgbToHtml()
{
    QFETCH(quint32, color);
    QFETCH(QString, expected);
    QCOMPARE(RgbToHtml(color), expected);
}

void TestTextTools::htmlToRgb_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("expected");
    // Exactly six ASCII hex digits give 0xFF000000 plus their value, so "ff8000" gives 0xFFFF8000.
    // Every other text below falls back to opaque black, including forms a lenient number parser
    // would take, such as a sign, blanks, a 0x prefix or a non-ASCII digit.
    QTest::newRow("lower case") << "ff8000" << quint32(0xFFFF8000);
    QTest::newRow("upper case") << "FF8000" << quint32(0xFFFF8000);
    QTest::newRow("mixed case") << "aBcDeF" << quint32(0xFFABCDEF);
    QTest::newRow("empty") << "" << quint32(0xFF000000);
    QTest::newRow("five digits") << "FF800" << quint32(0xFF000000);
    QTest::newRow("seven digits") << "FF80000" << quint32(0xFF000000);
    QTest::newRow("hash and five") << "#FF800" << quint32(0xFF000000);
    QTest::newRow("not hex") << "GG0000" << quint32(0xFF000000);
    QTest::newRow("sign") << "+FFFFF" << quint32(0xFF000000);
    QTest::newRow("minus") << "-00001" << quint32(0xFF000000);
    QTest::newRow("blank") << " FFFFF" << quint32(0xFF000000);
    QTest::newRow("trailing blank") << "FFFFF " << quint32(0xFF000000);
    QTest::newRow("0x prefix") << "0xFFFF" << quint32(0xFF000000);
    QTest::newRow("full-width digit") << QString::fromUtf8("\xEF\xBC\x91" "00000") << quint32(0xFF000000);
}

void TestTextTools::htmlToRgb()
{
    QFETCH(QString, text);
    QFETCH(quint32, expected);
    QCOMPARE(HtmlToRgb(text), expected);
}

void TestTextTools::converterKeepsCaseAndIgnoresBadText()
{
    TQXRGBToHTML converter;
    QCOMPARE(converter.HTMLColor(), QStringLiteral("000000"));
    QCOMPARE(converter.RGBColor(), 0xFF000000u);
    // Text that is not six hex digits leaves both readings at black here.
    converter.SetHTMLColor(QStringLiteral("zz0000"));
    QCOMPARE(converter.HTMLColor(), QStringLiteral("000000"));
    QCOMPARE(converter.RGBColor(), 0xFF000000u);
    // Good text is kept as typed, lower case included, while the number gains the opaque alpha
    // byte.
    converter.SetHTMLColor(QStringLiteral("abcdef"));
    QCOMPARE(converter.HTMLColor(), QStringLiteral("abcdef"));
    QCOMPARE(converter.RGBColor(), 0xFFABCDEFu);
    // Setting a number keeps its alpha of 0x80 in RGBColor, but HTMLColor shows only the six
    // colour digits.
    converter.SetRGBColor(0x80102030u);
    QCOMPARE(converter.HTMLColor(), QStringLiteral("102030"));
    QCOMPARE(converter.RGBColor(), 0x80102030u);
}

void TestTextTools::stripHtml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no tag") << "Name" << "Name";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("bold") << "<b>Name</b>:" << "Name:";
    QTest::newRow("link with attribute") << "<a href=\"x.htm\">link</a> text" << "link text";
    // A tag runs from a '<' to the first '>' after it, so "a<b<c>d" loses "<b<c>" and gives "ad".
    // A '>' with no '<' before it and a '<' with no '>' after it stay as text.
    QTest::newRow("nested open") << "a<b<c>d" << "ad";
    QTest::newRow("close before open stays") << "5 > 3 <i>yes</i>" << "5 > 3 yes";
    QTest::newRow("only close") << "a > b" << "a > b";
    // A comment ends at its first '>', leaving " y -->c" behind.
    QTest::newRow("comment ends at first close") << "<!-- x > y -->c" << " y -->c";
    QTest::newRow("open without close stays") << "a < b" << "a < b";
    QTest::newRow("tag then unclosed") << "<b>a</b> < b" << "a < b";
    // Only the tags go; blanks, line ends and entities are left untouched.
    QTest::newRow("blanks and line ends kept") << "  a\r\n<br>b  " << "  a\r\nb  ";
    QTest::newRow("entities kept") << "&amp;<i>x</i>" << "&amp;x";
}

void TestTextTools::stripHtml()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(HtmlTools::StripHTML(text), expected);
}

void TestTextTools::formmailerBaseUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("script") << "https://example.org/cgi/formmail.php" << "https://example.org/cgi/";
    QTest::newRow("no script") << "https://example.org/cgi/" << "https://example.org/cgi/";
    // Only the lower-case script name is removed, and every occurrence of it, so
    // "formmail.php/formmail.php" leaves "/".
    QTest::newRow("case counts") << "https://example.org/FormMail.php" << "https://example.org/FormMail.php";
    QTest::newRow("every occurrence") << "formmail.php/formmail.php" << "/";
    QTest::newRow("empty") << "" << "";
}

void TestTextTools::formmailerBaseUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(GetFormmailerBaseUrl(url), expected);
}

void TestTextTools::extSettingsStartEmpty()
{
    // A default-built value has every flag checked here false and every text checked here empty.
    const TExtSettings empty;
    QVERIFY(!empty.kopie_absender && !empty.ip_informationen && !empty.hide_empty_fields);
    QVERIFY(empty.encoding.isEmpty() && empty.HTMLExportFileName.isEmpty());
    QVERIFY(empty.CalendarDesign.cboFont.isEmpty());
    QCOMPARE(empty.CalendarDesign.cboDateFormat, 0);
    QVERIFY(empty.ProjectSettings.url.isEmpty());

    // defaultsForMissing fills in the defaults checked below and uses the given text as the
    // captcha error message.
    const TExtSettings defaults = TExtSettings::defaultsForMissing(QStringLiteral("Wrong code"));
    QCOMPARE(defaults.encoding, QStringLiteral("iso-8859-1"));
    QCOMPARE(defaults.ProjectSettings.url, QStringLiteral("http://"));
    QCOMPARE(defaults.ErrorMessages.CaptchaError, QStringLiteral("Wrong code"));
    QCOMPARE(defaults.CalendarDesign.edtBGColorDay, QStringLiteral("B6CDE9"));
    QCOMPARE(defaults.CalendarDesign.edtBorderType, QStringLiteral("solid"));
    QVERIFY(!defaults.kopie_absender);
}

VELMORA_TEST_GUILESS_MAIN(TestTextTools)
#include "tst_texttools.moc"
