/*
 * Tests page generation: TGenHTML turns main settings, extended settings and a field list into an
 * HTML page built from templates, and TCodeExport supplies the encodings, section removal, date
 * expressions, style pieces and form ids. Each test fills m_settings, m_ext and m_fields, builds a
 * generator over them, calls GenCode or a single step, and searches the result for the fragments
 * it expects. Before every test, init resets those three members and copies the shipped resources
 * into the sandbox, where the generator reads its templates, so a test that rewrites or deletes a
 * template there affects only itself. The global Settings points at m_programSettings from
 * initTestCase to cleanupTestCase; pageLanguage switches its language for a single call.
 */
#include "TestMain.h"
#include "TestSupport.h"
#include "fields/CalendarField.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FieldList.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PasswordField.h"
#include "fields/PageControls.h"
#include "fields/PostedNames.h"
#include "fields/PageEscapes.h"
#include "fields/RadioField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "page/PageGenerator.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/MainSettings.h"
#include "project/Project.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace velmora;

namespace {

// A field of the simplest kind: its row and check say which field wrote them.
class TTestField : public TFormField
{
public:
    // Sets the inherited Name and Pflicht; Pflicht decides whether the generator includes the
    // field's check line, as fieldRowsAndValidation shows.
    explicit TTestField(const QString &name, bool mandatory = false)
    {
        Name = name;
        Pflicht = mandatory;
    }
    // bCSS is set while cboStandardFeld is off: rows carry " css" by default after init and lose
    // it once the standard field style is on.
    QString GenCode(bool bCSS, const PageControls &) const override
    {
        return QStringLiteral("row ") + Name + (bCSS ? QStringLiteral(" css") : QString());
    }
    // Each code hook returns a fixed text naming the field, so a page shows which step wrote which
    // field's code; the PHP and XML hooks do nothing.
    QString GenScript(const PageControls &) const override { return QStringLiteral("check ") + Name; }
    QString GenSetCookieValues(const PageControls &) const override { return QStringLiteral("restore ") + Name + CRLF; }
    QString GenSetCookie(const PageControls &) const override { return QStringLiteral("store ") + Name + CRLF; }
    QString GenCodePHP(bool) const override { return {}; }
    QString GenFormVarPHP() const override { return {}; }
    QString GenFormCheckPHP() const override { return {}; }
    void SetXMLNode(XmlElement &) const override {}
    void GetXMLNode(const XmlElement &) override {}
    QString typ() const override { return QStringLiteral("TTestField"); }
    // clone copies the field, Name and Pflicht included.
    std::unique_ptr<TFormField> clone() const override { return std::make_unique<TTestField>(*this); }
};

// Opens the protected template step for a template of the test's own.
class TTestGen : public TGenHTML
{
public:
    using TGenHTML::GenCodeFromTemplate;
    using TGenHTML::GenerateCaptchaCode;
    using TGenHTML::TGenHTML;
};

// Copies every file under VELMORA_RESOURCES, subfolders included, to the same relative path under
// to, creating the folders it needs.
void copyResources(const QString &to)
{
    const QString from = QStringLiteral(VELMORA_RESOURCES);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite an existing file, so a template that an earlier test
        // rewrote is removed first.
        QFile::remove(target);
        // A failed copy fails the calling test.
        QVERIFY(QFile::copy(path, target));
    }
}

// The placeholders the shipped templates hold, each once: "<!-- NAME -->" in the page's template,
// "{#name#}" in the calendar's and the captcha's pieces.
QStringList templatePlaceholders()
{
    // Each template file paired with the pattern of its placeholders; the files are read from
    // VELMORA_RESOURCES itself, so the list reflects the shipped templates and not a test's
    // rewrites.
    const struct
    {
        const char *file;
        const char *pattern;
    } templates[] = {{"template.htm", R"(<!--\s*[A-Za-z0-9_]+\s*-->)"},
                     {"cal/cal.js", R"(\{#[A-Za-z0-9_]+#\})"},
                     {"cal/cal.css", R"(\{#[A-Za-z0-9_]+#\})"},
                     {"captcha/captcha_html.html", R"(\{#[A-Za-z0-9_]+#\})"},
                     {"captcha/captcha_refresh.js", R"(\{#[A-Za-z0-9_]+#\})"}};
    QStringList found;
    for (const auto &shipped : templates) {
        const QString text = QString::fromUtf8(test::readFile(QStringLiteral(VELMORA_RESOURCES "/") + QLatin1String(shipped.file)));
        for (auto it = QRegularExpression(QLatin1String(shipped.pattern)).globalMatch(text); it.hasNext();) {
            const QString placeholder = it.next().captured();
            // Each placeholder is kept once, in the order it is first found across the files.
            if (!found.contains(placeholder))
                found.append(placeholder);
        }
    }
    return found;
}

// The names of the page's hidden inputs, in the order they stand.
QStringList hiddenInputNames(const QString &page)
{
    // The patterns are built once and shared between calls; matching ignores case, and only
    // double-quoted type and name values are recognised.
    static const QRegularExpression input(QStringLiteral(R"(<input\b[^>]*>)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression hidden(QStringLiteral("\\stype\\s*=\\s*\"hidden\""), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression name(QStringLiteral("\\sname\\s*=\\s*\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto it = input.globalMatch(page); it.hasNext();) {
        const QString tag = it.next().captured();
        // A hidden input without a name attribute adds an empty entry, which namesDiffer then
        // reports like any other name.
        if (tag.contains(hidden))
            names.append(name.match(tag).captured(1));
    }
    return names;
}

// What one list holds and the other lacks, for a message; empty when both hold the same names.
QString namesDiffer(const QStringList &found, const QStringList &expected, const QString &foundWhere)
{
    // Membership is checked with contains, so a name listed twice counts once. For found {a, b}
    // and expected {b, c} the message reads "X lacks c. X holds, beyond postedPageNames(): a."
    QStringList extra, missing;
    for (const QString &name : found)
        if (!expected.contains(name))
            extra.append(name);
    for (const QString &name : expected)
        if (!found.contains(name))
            missing.append(name);
    QString message;
    if (!missing.isEmpty())
        message += foundWhere + QStringLiteral(" lacks ") + missing.join(u", ") + QStringLiteral(". ");
    if (!extra.isEmpty())
        message += foundWhere + QStringLiteral(" holds, beyond postedPageNames(): ") + extra.join(u", ") + QLatin1Char('.');
    return message;
}

// The form id of a run is random; goldens hold "ID" in its place.
QString withoutFormId(QString text, const QString &id)
{
    // Every occurrence of the id is replaced, in attributes and in scripts alike.
    return text.replace(id, QStringLiteral("ID"));
}

} // namespace

class TestGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void coding_data();
    void coding();
    void removePart_data();
    void removePart();
    void dateFormat_data();
    void dateFormat();

    void replacementOrder();
    void conditionalPlaceholders_data();
    void conditionalPlaceholders();
    void alignment_data();
    void alignment();
    void settingsInAttributes();
    void emptyTarget();
    void escapedTextsCarryNoPlaceholder();
    void tableWidth_data();
    void tableWidth();
    void mailTextLineEnds();
    void fieldRowsAndValidation();
    void controlsReachedByName_data();
    void controlsReachedByName();
    void controlsNamedByCaptions_data();
    void controlsNamedByCaptions();
    void pageLanguage_data();
    void pageLanguage();
    void pageNamesRefused_data();
    void pageNamesRefused();
    void errorPages();
    void collectedFieldCode();

    void styleSheet_data();
    void styleSheet();
    void styleValuesCannotCloseTheStyleSheet();
    void calendarStyle_data();
    void calendarStyle();
    void calendarOnlyWithCalendarField();

    void captchaAddresses_data();
    void captchaAddresses();
    void calendarScript();

    void formIdsDiffer();
    void projectPages_data();
    void projectPages();
    void postedNamesDocumented_data();
    void postedNamesDocumented();
    void missingTemplate();
    void oversizedPage_data();
    void oversizedPage();
    void oversizedTexts_data();
    void oversizedTexts();

private:
    // Owns the folders the tests write into, for the whole run.
    std::unique_ptr<test::Sandbox> m_sandbox;
    // The object the global Settings points to while the tests run.
    std::unique_ptr<TProgramSettings> m_programSettings;
    // The generator's three inputs, reset by init before each test.
    TMainSettings m_settings;
    TExtSettings m_ext;
    TFieldList m_fields;
};

void TestGenerator::initTestCase()
{
    // The sandbox is made before any folder is asked for, and the application data folder exists
    // before TProgramSettings is built.
    m_sandbox = std::make_unique<test::Sandbox>();
    QDir().mkpath(TQXPlatform::GetApplicationDataFolder());
    m_programSettings = std::make_unique<TProgramSettings>();
    Settings = m_programSettings.get();
    // The expected texts are in English; pageLanguage switches back to it after its German row.
    Settings->SetLanguage(QStringLiteral("English"));
}

void TestGenerator::cleanupTestCase()
{
    // The global pointer is cleared before the object it points to is destroyed.
    Settings = nullptr;
    m_programSettings.reset();
    m_sandbox.reset();
}

void TestGenerator::init()
{
    // Tests replace templates with their own; each starts from the shipped ones.
    copyResources(m_sandbox->resources());
    m_settings = TMainSettings();
    // Several expected texts hold this form-mailer address, or the part of it the calendar script
    // uses.
    m_settings.cboFormMailer = QStringLiteral("https://mail.example.com/formmail.php");
    m_ext = TExtSettings::defaultsForMissing(QStringLiteral("Wrong"));
    m_fields.clear();
}

void TestGenerator::coding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("base64");
    QTest::addColumn<QString>("obscured");
    // Each row gives a text and the base64 and obscured forms the page must carry; the test
    // compares the values and does not derive them.
    QTest::newRow("captcha on") << "true" << "dHJ1ZQ==" << "vbu8rA==";
    QTest::newRow("captcha off") << "false" << "ZmFsc2U=" << "r6iluqw=";
    QTest::newRow("address") << "info@example.com" << "aW5mb0BleGFtcGxlLmNvbQ==" << "oKevpomssaikuaWs56qmpA==";
    // The row states that ä travels as a single byte.
    QTest::newRow("a umlaut, one byte") << QStringLiteral("ä") << "5A==" << "LQ==";
    // Above U+00FF the form-mailer gets "?", not the character whose low byte matches.
    QTest::newRow("euro becomes ?") << QStringLiteral("€") << "Pw==" << "9g==";
    // #br# is the line break of the mail text; mailTextLineEnds shows CR LF being turned into it.
    QTest::newRow("mail text, two lines") << "Zeile 1#br#Zeile 2" << "WmVpbGUgMSNiciNaZWlsZSAy" << "k6ygpazp+Oqru+qTrKClrOn7";
    // An empty text gives empty codes.
    QTest::newRow("empty") << "" << "" << "";
}

void TestGenerator::coding()
{
    QFETCH(QString, text);
    QFETCH(QString, base64);
    QFETCH(QString, obscured);
    QCOMPARE(TCodeExport::base64(text), base64);
    QCOMPARE(TCodeExport::obscured(text), obscured);
    // The XOR keeps the length and is its own inverse for texts up to U+00FF.
    QCOMPARE(TCodeExport::CryptXOR(text).size(), text.size());
    // The euro row is the only text above U+00FF, so every other row also checks the round trip.
    if (!text.contains(QStringLiteral("€")))
        QCOMPARE(TCodeExport::CryptXOR(TCodeExport::CryptXOR(text)), text);
}

void TestGenerator::removePart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // RemovePart("X", ...) cuts from the first X_BEGIN comment through the first X_END comment,
    // both markers included, so a…c becomes ac.
    QTest::newRow("section removed with its markers")
        << "a<!-- X_BEGIN -->b<!-- X_END -->c" << "ac";
    // Only the first section goes; a second one of the same name stays.
    QTest::newRow("first begin through first end")
        << "a<!-- X_BEGIN -->b<!-- X_END -->c<!-- X_BEGIN -->d<!-- X_END -->e" << "ac<!-- X_BEGIN -->d<!-- X_END -->e";
    // Without both markers, in this order, the text comes back untouched.
    QTest::newRow("no end marker") << "a<!-- X_BEGIN -->b" << "a<!-- X_BEGIN -->b";
    QTest::newRow("no begin marker") << "a<!-- X_END -->b" << "a<!-- X_END -->b";
    QTest::newRow("end before begin") << "a<!-- X_END -->b<!-- X_BEGIN -->c" << "a<!-- X_END -->b<!-- X_BEGIN -->c";
    QTest::newRow("other section untouched") << "a<!-- Y_BEGIN -->b<!-- Y_END -->c" << "a<!-- Y_BEGIN -->b<!-- Y_END -->c";
    // The section name must match in case.
    QTest::newRow("case matters") << "a<!-- x_BEGIN -->b<!-- x_END -->c" << "a<!-- x_BEGIN -->b<!-- x_END -->c";
}

void TestGenerator::removePart()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TCodeExport::RemovePart(QStringLiteral("X"), text), expected);
}

void TestGenerator::dateFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expression");
    // Each index gives the JavaScript expression that joins day, month and year; the last two rows
    // show indices outside 0 to 4 falling back to format 0.
    QTest::newRow("0 dd.mm.yyyy") << 0 << R"(day + "." + month + "." + year)";
    QTest::newRow("1 dd-mm-yyyy") << 1 << R"(day + "-" + month + "-" + year)";
    QTest::newRow("2 mm/dd/yyyy") << 2 << R"(month + "/" + day + "/" + year)";
    QTest::newRow("3 dd/mm/yyyy") << 3 << R"(day + "/" + month + "/" + year)";
    QTest::newRow("4 yyyy-mm-dd") << 4 << R"(year + "-" + month + "-" + day)";
    QTest::newRow("-1 as 0") << -1 << R"(day + "." + month + "." + year)";
    QTest::newRow("7 as 0") << 7 << R"(day + "." + month + "." + year)";
}

void TestGenerator::dateFormat()
{
    QFETCH(int, format);
    QFETCH(QString, expression);
    QCOMPARE(TCodeExport::dateFormatExpression(format), expression);
}

void TestGenerator::replacementOrder()
{
    // Every placeholder once, each on its own line. A page text that names a later placeholder
    // shows that each step works on the text the earlier steps left; a value in an attribute
    // carries no placeholder, its "<" stands there as &lt;.
    test::writeFile(m_sandbox->resource(QStringLiteral("order.htm")),
                    "<!-- FORMID -->|<!-- SETTINGS -->|<!-- TITLE -->|<!--TARGET-->|<!-- DANKE -->|<!-- SUBJECT -->\n"
                    "<!-- COPYFIELDS -->|<!-- IP -->|<!-- HIDEEMPTYFIELDS -->|<!-- ENCODING -->|<!-- CRYPTMAIL -->\n"
                    "<!-- ADMIN -->|<!-- ADMIN1 -->|<!-- ADMIN2 -->|<!-- EINLEITTEXT -->|<!-- TYPEMAIL -->\n"
                    "<!-- RETURNTOSENDER --><!-- BEITE -->|<!-- AUSRICHTUNG -->|<!-- FORMTITLE -->\n"
                    "<!-- EINLEITUNGTEXT -->|<!-- TEXTENDE -->|<!-- SENDBUTTON -->\n"
                    "<!-- RESETBUTTON --><!-- PRINTBUTTON --><!-- CLASS -->\n"
                    "<!-- SETCOOKIEVALUES --><!-- SETCOOKIES --><!-- FIELDS --><!-- CAPTCHA -->|<!-- FORMMAIL -->\n"
                    "<!-- ERRORPAGES -->|<!-- JSCAL -->|<!-- JSCAPTCHAREFRESH -->|<!-- JSCRIPT2 -->\n");
    TMainSettings &s = m_settings;
    // The title names CLASS, which is filled after TITLE: the expected title ends in
    // class="button", so the later step scanned the title's text.
    s.edtTitel = QStringLiteral("Title <!-- CLASS -->");
    s.cboTarget = QStringLiteral("_blank");
    s.edtDanke = QStringLiteral("https://example.com/thanks.html");
    // The subject stands in an attribute: its < becomes &lt;, so the later FORMMAIL step finds
    // nothing to fill there.
    s.edtBetreff = QStringLiteral("Subject <!-- FORMMAIL -->");
    s.edtEMail = QStringLiteral("a@example.com");
    s.edtEMail1 = QStringLiteral("b@example.com");
    s.edtEMail2.clear();
    s.memoMailtext = QStringLiteral("Hello");
    // Mail format 1 shows as plain at TYPEMAIL; chkAbsender adds the ReturnToSender input with -1,
    // and kopie_absender shows as -1 at COPYFIELDS.
    s.cboMailFormat = 1;
    s.chkAbsender = true;
    s.edtTabWidth = QStringLiteral("80%");
    // Alignment 2 is left, as alignment_data also expects.
    s.cboTabAusrichtung = 2;
    s.edtFormTitel = QStringLiteral("Form <b>title</b>");
    s.memoEinleitung = QStringLiteral("Intro");
    s.memoTextEnde = QStringLiteral("End");
    s.edtSendenButton = QStringLiteral("Send");
    s.chkResetButton = true;
    s.edtCancelButton = QStringLiteral("Reset");
    s.chkPrintButton = true;
    s.edtPrint = QStringLiteral("Print");
    s.cboStandardFeld = true;
    m_ext.kopie_absender = true;
    m_ext.encoding = QStringLiteral("utf-8");
    // The field name carries TITLE and FORMMAIL. The cookie code is inserted before the TITLE
    // step, so both get filled; the field row is inserted after it, so it keeps TITLE and gets
    // only FORMMAIL.
    auto field = std::make_unique<TTestField>(QStringLiteral("f<!-- TITLE --><!-- FORMMAIL -->"), true);
    field->Cookie = true;
    m_fields.append(std::move(field));

    TTestGen gen(m_settings, m_ext, m_fields);
    // GenCodeFromTemplate, reached through TTestGen, fills the test's own template instead of
    // template.htm.
    const QString page = gen.GenCodeFromTemplate(QStringLiteral("order.htm"), {});
    // Each \n of the template stands as CR LF in the page. SETTINGS carries the text the coding
    // row "captcha off" expects from obscured("false"). With captcha off and no calendar field,
    // CAPTCHA, JSCAL and JSCAPTCHAREFRESH stay, and ERRORPAGES and JSCRIPT2 come out empty.
    const QString expected = QStringLiteral(
        "ID|r6iluqw=|Title class=\"button\"|_blank|https://example.com/thanks.html|Subject &lt;!-- FORMMAIL -->\r\n"
        "-1|0|0|utf-8|0\r\n"
        "a@example.com|b@example.com||gaylpaY=|plain\r\n"
        "<input type=\"hidden\" name=\"ReturnToSender\" value=\"-1\">\r\n80%|left|Form <b>title</b>\r\n"
        "Intro|End|Send\r\n"
        "<input type=\"reset\" name=\"next\" value=\"Reset\" class=\"button\">\r\n"
        "<input type=\"button\" name=\"print\" value=\"Print\" id=\"qxprint\" class=\"button\">\r\n"
        "class=\"button\"\r\n"
        // Cookie code is in the page before the settings, field rows after them.
        "restore fTitle class=\"button\"https://mail.example.com/formmail.php\r\n"
        "store fTitle class=\"button\"https://mail.example.com/formmail.php\r\n"
        "row f<!-- TITLE -->https://mail.example.com/formmail.php\r\n<!-- CAPTCHA -->|https://mail.example.com/formmail.php\r\n"
        "|<!-- JSCAL -->|<!-- JSCAPTCHAREFRESH -->|\r\n");
    // The random form id is replaced by ID before the comparison.
    QCOMPARE(withoutFormId(page, gen.formID()), expected);
}

void TestGenerator::conditionalPlaceholders_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("reset") << "<!-- RESETBUTTON -->";
    QTest::newRow("print") << "<!-- PRINTBUTTON -->";
    QTest::newRow("captcha") << "<!-- CAPTCHA -->";
    QTest::newRow("captcha refresh") << "<!-- JSCAPTCHAREFRESH -->";
    QTest::newRow("calendar") << "<!-- JSCAL -->";
}

void TestGenerator::conditionalPlaceholders()
{
    // Unmet conditions leave their placeholder; empty title and introduction drop their
    // sections, markers included.
    QFETCH(QString, placeholder);
    // Reset, print and captcha are off, and no calendar field exists, so each row's placeholder
    // must survive.
    m_settings.chkResetButton = false;
    m_settings.chkPrintButton = false;
    m_settings.chkCaptcha = false;
    m_settings.edtTitel.clear();
    m_settings.memoEinleitung.clear();
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    QVERIFY(page.contains(placeholder));
    // FORMTITLE_ and EINLEITUNGTEXT_ begin the section markers, so no trace of either marker may
    // remain.
    QVERIFY(!page.contains(QStringLiteral("FORMTITLE_")));
    QVERIFY(!page.contains(QStringLiteral("EINLEITUNGTEXT_")));
    QVERIFY(!page.contains(QStringLiteral("<h1>")));
}

void TestGenerator::alignment_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("place");
    // Index to place: 0 is center, 1 right and 2 left.
    QTest::newRow("0") << 0 << "center";
    QTest::newRow("1") << 1 << "right";
    QTest::newRow("2") << 2 << "left";
    // From an edited file: the index is kept as it was read, the page takes the first item.
    QTest::newRow("beyond the items") << 7 << "center";
    QTest::newRow("negative") << -1 << "center";
}

// The table and the heading stand where the alignment says; no index leaves its placeholder
// in their class.
void TestGenerator::alignment()
{
    QFETCH(int, index);
    QFETCH(QString, place);
    m_settings.cboTabAusrichtung = index;
    // A heading is set so that the heading's class appears; the page must hold exactly one heading
    // class and one table class carrying the place.
    m_settings.edtFormTitel = QStringLiteral("Heading");
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    QVERIFY(!page.contains(QStringLiteral("AUSRICHTUNG")));
    QCOMPARE(page.count(QStringLiteral("class=\"qxheading align-") + place + u'"'), 1);
    QCOMPARE(page.count(QStringLiteral("class=\"qxform align-") + place + u'"'), 1);
}

void TestGenerator::settingsInAttributes()
{
    // A double quote in a setting that stands in an attribute must not end the attribute; page
    // text keeps its markup and quotes.
    m_settings.edtBetreff = QStringLiteral("Say \"hi\"");
    m_settings.edtDanke = QStringLiteral("thanks.html?a=\"1\"");
    m_settings.edtEMail = QStringLiteral("\"Info\" <info@example.com>");
    m_settings.cboTarget = QStringLiteral("_\"x");
    m_settings.cboFormMailer = QStringLiteral("https://example.com/f\"m.php");
    m_settings.edtSendenButton = QStringLiteral("Go \"now\"");
    m_settings.edtCancelButton = QStringLiteral("Re\"set");
    m_settings.chkPrintButton = true;
    m_settings.edtPrint = QStringLiteral("Pr\"int");
    m_settings.edtTitel = QStringLiteral("A \"quoted\" <i>title</i>");
    m_settings.edtFormTitel = QStringLiteral("Form \"heading\"");
    m_settings.memoEinleitung = QStringLiteral("<p class=\"intro\">Hi</p>");
    m_settings.chkCaptcha = true;
    m_settings.edtCaptchaText1 = QStringLiteral("Type \"the\" <b>code</b>");
    m_settings.edtTabWidth = QStringLiteral("80%\" onclick=\"x");
    m_settings.cboMailFormat = 7;
    m_ext.encoding = QStringLiteral("utf-8\" x=\"<y");
    // The fragments show three escapings. In attributes, " becomes &quot; and < becomes &lt;,
    // while > stays. Page text, such as the title, heading, introduction and captcha label, is
    // copied as it is. In the captcha script string, " becomes \". A width that is no bare number
    // goes into the style unchanged, and mail format 7, beyond the items, posts an empty value.
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    for (const char *expected : {"name=\"settings_subject\" value=\"Say &quot;hi&quot;\"",
                                 "name=\"settings_thankyou\" value=\"thanks.html?a=&quot;1&quot;\"",
                                 "name=\"settings_recipient\" value=\"&quot;Info&quot; &lt;info@example.com>\"",
                                 "target=\"_&quot;x\"", "action=\"https://example.com/f&quot;m.php\"",
                                 "value=\"Go &quot;now&quot;\"", "value=\"Re&quot;set\"", "value=\"Pr&quot;int\"",
                                 "src=\"https://example.com/f&quot;m.php?action=captcha&amp;id=",
                                 "<title>A \"quoted\" <i>title</i></title>", "<h1>Form \"heading\"</h1>",
                                 "<p class=\"intro\">Hi</p>", "Type \"the\" <b>code</b></label>",
                                 "\"https://example.com/f\\\"m.php?action=captcha&id=",
                                 "style=\"width: 80%&quot; onclick=&quot;x;\"",
                                 "name=\"settings_encoding\" value=\"utf-8&quot; x=&quot;&lt;y\"",
                                 "name=\"settings_mailformat\" value=\"\""})
        QVERIFY2(page.contains(QString::fromUtf8(expected)), expected);
}

// An empty window name is no name: the form goes to its own window, as without a target.
void TestGenerator::emptyTarget()
{
    m_settings.cboTarget.clear();
    // An empty target is written as _self.
    QVERIFY(TGenHTML(m_settings, m_ext, m_fields).GenCode().contains(QStringLiteral(" target=\"_self\">")));
}

void TestGenerator::escapedTextsCarryNoPlaceholder()
{
    // The last steps fill their placeholders in the whole page. Text written into a script string
    // or an attribute carries none of them, so a message or a value that names one stays what it
    // is; page text (here a caption) keeps its markup and its placeholders work as before.
    m_settings.chkCaptcha = true;
    // The subject names FIELDS; in its attribute this becomes &lt;!-- FIELDS -->, so the field
    // rows are not copied into it and name="mail" occurs once.
    m_settings.edtBetreff = QStringLiteral("Re: <!-- FIELDS -->\"");
    m_ext.ErrorPages.IPErrorPage = QStringLiteral("ip.html");
    auto field = std::make_unique<TEinzField>();
    field->Name = QStringLiteral("mail");
    field->Pflicht = true;
    // The message names three placeholders; in the alert string each < stands as \x3C, so none is
    // filled, and the page keeps a single captcha answer input and a single IP error input.
    field->Meldung = QStringLiteral("<!-- CAPTCHA --> <!-- ERRORPAGES --> <!-- FORMMAIL -->");
    m_fields.append(std::move(field));
    auto captioned = std::make_unique<TEinzField>();
    captioned->Name = QStringLiteral("city");
    captioned->Pflicht = true;
    // This caption is written twice: escaped like the message in the check script, and as page
    // text in its table cell, where FORMMAIL becomes the address.
    captioned->Beschriftung = QStringLiteral("City <!-- FORMMAIL -->");
    m_fields.append(std::move(captioned));
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    QCOMPARE(page.count(QStringLiteral("name=\"captcha_answer\"")), 1);
    QCOMPARE(page.count(QStringLiteral("name=\"settings_error_iplock\"")), 1);
    QVERIFY(page.contains(QStringLiteral("alert(\"\\x3C!-- CAPTCHA --> \\x3C!-- ERRORPAGES --> \\x3C!-- FORMMAIL -->\");")));
    QVERIFY(page.contains(QStringLiteral(" City \\x3C!-- FORMMAIL --> ")));
    QVERIFY(page.contains(QStringLiteral("\">City https://mail.example.com/formmail.php</td>")));
    QVERIFY(page.contains(QStringLiteral("name=\"settings_subject\" value=\"Re: &lt;!-- FIELDS -->&quot;\"")));
    QCOMPARE(page.count(QStringLiteral("name=\"mail\"")), 1);
}

void TestGenerator::tableWidth_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("inStyle");
    // A number without a unit is ignored in a style; the table would shrink to its content.
    QTest::newRow("bare number") << "600" << "600px";
    // Blanks around a bare number are dropped before px is added.
    QTest::newRow("bare number with blanks") << " 600 " << "600px";
    QTest::newRow("decimal number") << "12.5" << "12.5px";
    QTest::newRow("pixels") << "500px" << "500px";
    QTest::newRow("percent") << "80%" << "80%";
    // An empty width gives "width: ;"; a text that is no number, here with the letter O in it,
    // stays as it is.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not a number") << "6O0" << "6O0";
}

void TestGenerator::tableWidth()
{
    QFETCH(QString, width);
    QFETCH(QString, inStyle);
    m_settings.edtTabWidth = width;
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    QVERIFY(page.contains(QStringLiteral("style=\"width: ") + inStyle + QStringLiteral(";\"")));
}

void TestGenerator::mailTextLineEnds()
{
    // Only CR LF pairs become "#br#"; the mail text travels obscured whatever cbCryptAddr says.
    m_settings.memoMailtext = QStringLiteral("Zeile 1\r\nZeile 2\nZeile 3\rZeile 4");
    m_settings.cbCryptAddr = false;
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    // The expected text before obscuring: only the CR LF after Zeile 1 becomes #br#, while the
    // lone \n and \r pass through.
    const QString expected = TCodeExport::obscured(QStringLiteral("Zeile 1#br#Zeile 2\nZeile 3\rZeile 4"));
    QVERIFY(page.contains(QStringLiteral("name=\"settings_mailtext\" value=\"") + expected + QStringLiteral("\"")));
}

void TestGenerator::fieldRowsAndValidation()
{
    TFieldList fields;
    // With no fields there are no rows, and the check function does nothing but return true.
    QCOMPARE(TGenHTML(m_settings, m_ext, fields).GenerateFieldRows({}), QString());
    QCOMPARE(TGenHTML(m_settings, m_ext, fields).GenerateValidationScript({}),
             QStringLiteral("<script>\r\n<!--\r\nfunction chkFormular()\r\n{\r\n"
                            " return(true); }\r\n//-->\r\n</script>\r\n"));
    fields.append(std::make_unique<TTestField>(QStringLiteral("a"), true));
    fields.append(std::make_unique<TTestField>(QStringLiteral("b"), false));
    fields.append(std::make_unique<TTestField>(QStringLiteral("c"), true));
    TGenHTML gen(m_settings, m_ext, fields);
    // The rows of all fields come in list order, each ended by CR LF, and carry " css" while
    // cboStandardFeld is off.
    QCOMPARE(gen.GenerateFieldRows({}), QStringLiteral("row a css\r\nrow b css\r\nrow c css\r\n"));
    // Only the mandatory fields a and c add check lines.
    QCOMPARE(gen.GenerateValidationScript({}),
             QStringLiteral("<script>\r\n<!--\r\nfunction chkFormular()\r\n{\r\n"
                            "check a\r\ncheck c\r\n return(true); }\r\n//-->\r\n</script>\r\n"));
    m_settings.cboStandardFeld = true;
    // A generator built after cboStandardFeld is set writes the rows without " css".
    QCOMPARE(TGenHTML(m_settings, m_ext, fields).GenerateFieldRows({}), QStringLiteral("row a\r\nrow b\r\nrow c\r\n"));
}

void TestGenerator::controlsReachedByName_data()
{
    QTest::addColumn<QStringList>("fields"); // kind:name, kinds t (text), a (text area with counter), r (radio), l (list item),
                                             // c (calendar)
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Distinct plain names are read as document.QXFORM.name; e-mail, which is no plain name, is
    // read through elements["e-mail"]; no control gets an id.
    QTest::newRow("names of their own")
        << QStringList{"t:first", "t:e-mail", "a:text", "r:size"}
        << QStringList{"if(document.QXFORM.first.value", "document.QXFORM.elements[\"e-mail\"].value",
                       "qxLimit(window.document.QXFORM.text, window.document.QXFORM.anzeige_text, 20)",
                       "document.QXFORM.size.length", "cookie_first = 'first='", "cookie_e$002Dmail = 'e$002Dmail='"}
        << QStringList{" id=\"qxfield", "getElementById(\"qxfield", "qxRadios(\"", "$$"};
    // A name given twice gives both controls the ids qxfield1 and qxfield2, reads them by id, and
    // names the second one's cookie first$$2.
    QTest::newRow("one name twice")
        << QStringList{"t:first", "t:first"}
        << QStringList{"name=\"first\" id=\"qxfield1\"", "name=\"first\" id=\"qxfield2\"",
                       "if(document.getElementById(\"qxfield1\").value", "if(document.getElementById(\"qxfield2\").value",
                       "cookie_first = 'first=' + escape(document.getElementById(\"qxfield1\").value)",
                       "cookie_first$$2 = 'first$$2=' + escape(document.getElementById(\"qxfield2\").value)",
                       "if (GetCookie(\"first$$2\") != \"\") document.getElementById(\"qxfield2\").value"}
        << QStringList{"document.QXFORM.first"};
    // Each keeps its value in a cookie of its own; the first the cookie of the name.
    QTest::newRow("one name in three kinds of field")
        << QStringList{"t:x", "r:x", "l:x"}
        << QStringList{"cookie_x = 'x='", "GetCookie(\"x\")", "cookie_x$$2 = 'x$$2='", "GetCookie(\"x$$2\")",
                       "cookie_x$$3 = 'x$$3=true'", "GetCookie(\"x$$3\")"}
        << QStringList{"GetCookie(\"x$$4\")"};
    // An empty name is no name attribute.
    QTest::newRow("empty name") << QStringList{"t:"} << QStringList{"<input type=\"text\" id=\"qxfield1\""}
                                << QStringList{"elements[\"\"]", "name=\"\""};
    // A field named elements hides the form's elements collection, so e-mail, which would need
    // elements[...], is read by the id qxfield1, while plain stays reached by name.
    QTest::newRow("elements beside a name that is no plain name")
        << QStringList{"t:elements", "t:e-mail", "t:plain"}
        << QStringList{"if(document.QXFORM.elements.value", "if(document.getElementById(\"qxfield1\").value",
                       "if(document.QXFORM.plain.value"}
        << QStringList{"elements[\"e-mail\"]"};
    // Names the page uses for its own controls make each of these fields read by an id of its own.
    QTest::newRow("a name of the page's own controls")
        << QStringList{"t:captcha_image", "t:print", "t:qxprint", "t:captcha_refresh"}
        << QStringList{"id=\"qxfield1\"", "id=\"qxfield2\"", "id=\"qxfield3\"", "id=\"qxfield4\""}
        << QStringList{"document.QXFORM.print"};
    // Two text areas of one name (a loaded project): their counter boxes share a name too.
    QTest::newRow("the name of a counter box twice")
        << QStringList{"a:text", "a:text"}
        << QStringList{"qxLimit(document.getElementById(\"qxfield1\"), document.getElementById(\"qxfield2\"), 20)",
                       "name=\"anzeige_text\" id=\"qxfield2\" aria-labelledby=\"qxcaption5 qxcounter6\" aria-live=\"polite\" type=\"text\"",
                       "name=\"anzeige_text\" id=\"qxfield4\" aria-labelledby=\"qxcaption7 qxcounter8\" aria-live=\"polite\" type=\"text\""}
        << QStringList{"document.QXFORM.anzeige_text"};
    // The calendar's button is an element of the form, found by its id.
    QTest::newRow("the name of a calendar's button")
        << QStringList{"c:start", "t:start_Cal_trigger"}
        << QStringList{"name=\"start\" aria-labelledby", "name=\"start_Cal_trigger\" id=\"qxfield1\"",
                       "if(document.getElementById(\"qxfield1\").value"}
        << QStringList{"name=\"start\" id=", "document.QXFORM.start_Cal_trigger"};
    // Ids are no names of the page, where form[name] would find them as well.
    QTest::newRow("names like the ids") << QStringList{"t:qxfield1", "t:x", "t:x"}
                                        << QStringList{"document.QXFORM.qxfield1.value", "id=\"qxfield2\"", "id=\"qxfield3\""}
                                        << QStringList{"id=\"qxfield1\""};
    // The group is found with qxRadios("size"), its first button holds qxfield1 and the list item
    // holds qxfield2.
    QTest::newRow("radio buttons and a list item of one name")
        << QStringList{"r:size", "l:size"}
        << QStringList{"for (i = 0;  i < qxRadios(\"size\").length;  i++)", "if (qxRadios(\"size\")[ i ].checked)",
                       "name=\"size\" id=\"qxfield2\" aria-required=\"true\" value", "if (document.getElementById(\"qxfield2\").checked)",
                       // The group's id on its first button, which a failed check focuses.
                       "<input type=\"radio\" name=\"size\" id=\"qxfield1\" value=\"S\"", "document.getElementById(\"qxfield1\").focus();"}
        << QStringList{"document.QXFORM.size"};
}

// A control is reached through its name while the name is its own; a name that is empty, given
// twice, the name of another control of the page, or no plain name beside a control named
// "elements" gives the control an id of its own, and a radio group is found by its name. The
// names the form posts stay as they are.
void TestGenerator::controlsReachedByName()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    std::unique_ptr<TCheckBoxList> list;
    for (const QString &spec : fields) {
        // spec is "k:name"; mid(2) skips the kind letter and the colon, so "t:" gives an empty
        // name.
        const QString name = spec.mid(2);
        std::unique_ptr<TFormField> field;
        switch (spec.at(0).unicode()) {
        case u'a': {
            auto area = std::make_unique<TMehrzField>();
            area->maxLaenge = QStringLiteral("20");
            area->zeichenAnzeige = true;
            field = std::move(area);
            break;
        }
        case u'r': {
            auto radio = std::make_unique<TRadioField>();
            radio->Felder = QStringLiteral("S#M");
            field = std::move(radio);
            break;
        }
        case u'c':
            field = std::make_unique<TCalField>();
            break;
        // A list item is wrapped in a list of its own, which keeps no name; continue skips the
        // naming below, since field stays null in this branch.
        case u'l': {
            auto item = std::make_unique<TCheckBoxFieldSimple>();
            item->Name = name;
            item->Pflicht = true;
            item->Cookie = true;
            list = std::make_unique<TCheckBoxList>();
            list->ListCheckboxes.push_back(std::move(item));
            m_fields.append(std::move(list));
            continue;
        }
        default:
            field = std::make_unique<TEinzField>();
        }
        // Every field is mandatory and kept in a cookie, so both the check script and the cookie
        // code show how each control is reached.
        field->Name = name;
        field->Pflicht = true;
        field->Cookie = true;
        m_fields.append(std::move(field));
    }
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    for (const QString &text : present)
        QVERIFY2(page.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!page.contains(text), qPrintable(text));
    // Outside a page, a field is reached by its name.
    QVERIFY(m_fields.at(0).controlId({}).isEmpty());
}

void TestGenerator::controlsNamedByCaptions_data()
{
    QTest::addColumn<QString>("kind"); // t text, p password, a text area with counter, d drop-down, r radio,
                                       // b check box, l check-box list, f file, c calendar, z text row
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // cell is the caption cell carrying the first caption id; named and required are the
    // attributes expected on the control.
    const QString cell = QStringLiteral("<tr><td class=\"my qxlabel\" id=\"qxcaption1\">Cap</td>");
    const QString named = QStringLiteral(" aria-labelledby=\"qxcaption1\"");
    const QString required = QStringLiteral(" aria-required=\"true\"");
    // A mandatory text field says so with aria-required only, without the HTML required attribute.
    QTest::newRow("text, mandatory") << "t" << true
                                     << QStringList{cell, "<input type=\"text\" name=\"f\"" + named + required + " value="}
                                     << QStringList{" required"};
    // An optional field has no aria-required.
    QTest::newRow("text, optional") << "t" << false << QStringList{cell, "<input type=\"text\" name=\"f\"" + named + " value="}
                                    << QStringList{"aria-required"};
    QTest::newRow("password") << "p" << true << QStringList{"<input type=\"password\" name=\"f\"" + named + required + " value="}
                              << QStringList{};
    // The counter box is named by the caption and its own text, and read out as it counts.
    QTest::newRow("text area and its counter")
        << "a" << true
        << QStringList{"<textarea name=\"f\"" + named + required + " maxlength=\"20\"",
                       "<input name=\"anzeige_f\" aria-labelledby=\"qxcaption1 qxcounter2\" aria-live=\"polite\" type=\"text\"",
                       "<span id=\"qxcounter2\">left</span>"}
        << QStringList{};
    QTest::newRow("drop-down") << "d" << true << QStringList{"<select name=\"f\"" + named + required + " size=\"1\""}
                               << QStringList{};
    // The file field is optional here, so it carries the label reference alone.
    QTest::newRow("file") << "f" << false << QStringList{"<input type=\"file\" name=\"f\"" + named + ">"}
                          << QStringList{"aria-required"};
    QTest::newRow("check box") << "b" << true << QStringList{"<input type=\"Checkbox\" name=\"f\"" + named + required + " value="}
                               << QStringList{};
    QTest::newRow("calendar") << "c" << true << QStringList{"<input type=\"text\" name=\"f\"" + named + required + " value="}
                              << QStringList{};
    // The buttons are a group named by the caption, each button by its choice.
    QTest::newRow("radio buttons")
        << "r" << true
        << QStringList{"<span role=\"radiogroup\"" + named + required
                           + "><label><input type=\"radio\" name=\"f\" value=\"S\">S</label><br>\r\n"
                             "<label><input type=\"radio\" name=\"f\" value=\"M\">M</label><br>\r\n</span>after</td>"}
        << QStringList{};
    // A list's obligation is no box's: a box is required only when it is mandatory itself.
    QTest::newRow("check-box list")
        << "l" << true
        << QStringList{"<span role=\"group\"" + named + "><label><input type=\"Checkbox\" name=\"a\" value=\"x\"> A</label><br>\r\n"
                       "<label><input type=\"Checkbox\" name=\"b\"" + required + " value=\"x\"> B</label><br>\r\n</span></td>"}
        << QStringList{"role=\"group\"" + named + required};
    // A text row has no control, so its caption cell carries no id.
    QTest::newRow("text row") << "z" << false << QStringList{"<td colspan=\"2\" class=\"qxtextrow\">Cap</td>"}
                              << QStringList{"id=\"qxcaption"};
}

// Every control of the page is named by its caption; a mandatory one says so.
void TestGenerator::controlsNamedByCaptions()
{
    QFETCH(QString, kind);
    QFETCH(bool, mandatory);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    std::unique_ptr<TFormField> field;
    switch (kind.at(0).unicode()) {
    case u'p': field = std::make_unique<TPassField>(); break;
    case u'a': {
        auto area = std::make_unique<TMehrzField>();
        area->maxLaenge = QStringLiteral("20");
        area->zeichenAnzeige = true;
        area->zeichenAnzeigeText = QStringLiteral("left");
        field = std::move(area);
        break;
    }
    case u'd': {
        auto dropDown = std::make_unique<TDropDownField>();
        dropDown->Felder = QStringLiteral("choose#red");
        dropDown->Groesse = QStringLiteral("1");
        field = std::move(dropDown);
        break;
    }
    case u'r': {
        auto radio = std::make_unique<TRadioField>();
        radio->Felder = QStringLiteral("S#M");
        radio->BeschriftungNach = QStringLiteral("after");
        field = std::move(radio);
        break;
    }
    case u'b': field = std::make_unique<TCheckBoxField>(); break;
    case u'l': {
        auto list = std::make_unique<TCheckBoxList>();
        for (const char *name : {"a", "b"}) {
            auto item = std::make_unique<TCheckBoxFieldSimple>();
            item->Name = QLatin1String(name);
            item->Beschriftung = QLatin1String(name).toString().toUpper();
            item->Pflicht = item->Name == u"b";
            list->ListCheckboxes.push_back(std::move(item));
        }
        field = std::move(list);
        break;
    }
    case u'f': field = std::make_unique<TFileField>(); break;
    case u'c': field = std::make_unique<TCalField>(); break;
    case u'z': field = std::make_unique<TZwField>(); break;
    default: field = std::make_unique<TEinzField>();
    }
    // A text row is left without a name.
    if (kind != u"z")
        field->Name = QStringLiteral("f");
    field->Beschriftung = QStringLiteral("Cap");
    field->Pflicht = mandatory;
    m_settings.cboStandardFeld = true;
    m_fields.append(std::move(field));
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    for (const QString &text : present)
        QVERIFY2(page.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!page.contains(text), qPrintable(text));
}

void TestGenerator::pageLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("reload"); // the name of the captcha's reload button
    QTest::newRow("English") << "English" << "<html lang=\"en\">" << "aria-label=\"New image\"";
    QTest::newRow("German") << "Deutsch" << "<html lang=\"de\">" << "aria-label=\"Neues Bild\"";
}

// The page is in the language of its own texts: its messages and the names of the calendar's and
// the captcha's buttons.
void TestGenerator::pageLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, html);
    QFETCH(QString, reload);
    m_settings.chkCaptcha = true;
    Settings->SetLanguage(language);
    const QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    // English is set back before the checks, so a failed check cannot leave German for the tests
    // that follow.
    Settings->SetLanguage(QStringLiteral("English"));
    QVERIFY2(page.contains(html), qPrintable(page.left(200)));
    QVERIFY(page.contains(reload));
}

void TestGenerator::pageNamesRefused_data()
{
    QTest::addColumn<QStringList>("fields"); // kind:name, kinds t (text), a/n (text area with/without counter),
                                             // l (list item), L (the list's own name), z (text row)
    QTest::addColumn<QString>("named"); // the names the refusal lists, empty when the page is made
    // One row for each name in postedPageNames(): a text field of that name alone must be refused,
    // and the message must name it.
    for (const QString &name : postedPageNames())
        QTest::newRow(qPrintable(name)) << QStringList{QStringLiteral("t:") + name} << name;
    // With its counter shown, the area posts anzeige_text, so a field of that name is refused and
    // the message says whose counter it is.
    QTest::newRow("a counter box's name")
        << QStringList{"a:text", "t:anzeige_text"} << "anzeige_text (the counter box of the text area text)";
    // The refusal lists every clashing field in field order, the list item under its own name; x
    // is not listed.
    QTest::newRow("a list item and a second field")
        << QStringList{"l:settings_subject", "t:x", "t:ReturnToSender"} << "settings_subject, ReturnToSender";
    // The names reach the page only where they post.
    QTest::newRow("a text area without its counter") << QStringList{"n:text", "t:anzeige_text"} << "";
    QTest::newRow("a text area named like its own counter's pattern") << QStringList{"a:anzeige_text"} << "";
    // Only the items' names are posted, not the list's own name.
    QTest::newRow("a list's own name") << QStringList{"L:settings_subject"} << "";
    QTest::newRow("a text row's name") << QStringList{"z:captcha_answer"} << "";
    // The names are compared with case, so differently cased names pass.
    QTest::newRow("names in another case") << QStringList{"t:Settings_Subject", "t:returntosender"} << "";
}

// A field bearing a name the page posts itself would send the form-mailer a second value of it;
// no page is made, and the message names the fields.
void TestGenerator::pageNamesRefused()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, named);
    for (const QString &spec : fields) {
        const QString name = spec.mid(2);
        std::unique_ptr<TFormField> field;
        switch (spec.at(0).unicode()) {
        case u'a':
        case u'n': {
            auto area = std::make_unique<TMehrzField>();
            area->maxLaenge = QStringLiteral("20");
            // a shows the counter and n does not.
            area->zeichenAnzeige = spec.at(0) == u'a';
            field = std::move(area);
            break;
        }
        case u'l':
        case u'L': {
            auto list = std::make_unique<TCheckBoxList>();
            auto item = std::make_unique<TCheckBoxFieldSimple>();
            // l names the item after the spec and the list "list"; L names the list after the spec
            // and its item "item".
            item->Name = spec.at(0) == u'l' ? name : QStringLiteral("item");
            list->ListCheckboxes.push_back(std::move(item));
            field = std::move(list);
            break;
        }
        case u'z':
            field = std::make_unique<TZwField>();
            break;
        default:
            field = std::make_unique<TEinzField>();
        }
        field->Name = spec.at(0) == u'l' ? QStringLiteral("list") : name;
        m_fields.append(std::move(field));
    }
    // Captcha is on, so the page posts the captcha's names too, and a field bearing one of them
    // clashes.
    m_settings.chkCaptcha = true;
    TGenHTML gen(m_settings, m_ext, m_fields);
    if (named.isEmpty()) {
        QVERIFY(gen.GenCode().contains(QStringLiteral("</html>")));
        return;
    }
    try {
        gen.GenCode();
        // Reached only if GenCode returned a page instead of throwing.
        QFAIL("the page was made");
    } catch (const PageNameError &error) {
        // The listed names follow ": " and end with ". ".
        QVERIFY2(error.message().contains(QStringLiteral(": ") + named + QStringLiteral(". ")), qPrintable(error.message()));
    }
}

void TestGenerator::errorPages()
{
    // With no error page set, nothing is added.
    QCOMPARE(TGenHTML(m_settings, m_ext, m_fields).GenerateErrorPages(), QString());
    m_ext.ErrorPages.IPErrorPage = QStringLiteral("ip.html");
    m_ext.ErrorPages.CaptchaErrorPage = QStringLiteral("captcha.html");
    // Each page that is set adds a hidden input holding its encoded address, the IP lock first;
    // the file error page is not set and adds nothing.
    QCOMPARE(TGenHTML(m_settings, m_ext, m_fields).GenerateErrorPages(),
             QStringLiteral("  <input type=\"hidden\" name=\"settings_error_iplock\" value=\"aXAuaHRtbA==\">\r\n"
                            "  <input type=\"hidden\" name=\"settings_error_captcha\" value=\"Y2FwdGNoYS5odG1s\">\r\n"));
}

void TestGenerator::collectedFieldCode()
{
    // Limiters of every text area in list order; cookie code of the fields that want it and of
    // every check-box list, which decides per item; a non-mandatory check-box list still checks.
    TFieldList fields;
    const auto textArea = [&fields](const QString &name, const QString &limit) {
        auto field = std::make_unique<TMehrzField>();
        field->Name = name;
        field->maxLaenge = limit;
        fields.append(std::move(field));
    };
    textArea(QStringLiteral("first"), QStringLiteral("10"));
    // A text area without a limit; the expected limiter script leaves it out.
    textArea(QStringLiteral("unlimited"), QString());
    textArea(QStringLiteral("second"), QStringLiteral("20"));
    auto file = std::make_unique<TFileField>();
    file->Name = QStringLiteral("upload");
    // The file field asks for a cookie, yet the expected cookie code holds only that of the list
    // and of city.
    file->Cookie = true;
    fields.append(std::move(file));
    auto list = std::make_unique<TCheckBoxList>();
    list->Name = QStringLiteral("extras");
    auto item = std::make_unique<TCheckBoxFieldSimple>();
    item->Name = QStringLiteral("news");
    item->Cookie = true;
    list->ListCheckboxes.push_back(std::move(item));
    fields.append(std::move(list));
    auto remembered = std::make_unique<TEinzField>();
    remembered->Name = QStringLiteral("city");
    remembered->Cookie = true;
    fields.append(std::move(remembered));

    TGenHTML gen(m_settings, m_ext, fields);
    // Indexes 0 and 2 are the two limited text areas built above.
    const auto &first = static_cast<const TMehrzField &>(fields.at(0));
    const auto &second = static_cast<const TMehrzField &>(fields.at(2));
    QCOMPARE(gen.GenerateJavaScriptForTextFields({}), first.GenScriptLength({}) + second.GenScriptLength({}));
    QCOMPARE(gen.GenerateSetCookieValues({}), fields.at(4).GenSetCookieValues({}) + fields.at(5).GenSetCookieValues({}));
    QCOMPARE(gen.GenerateSetCookies({}), fields.at(4).GenSetCookie({}) + fields.at(5).GenSetCookie({}));
    // The list's cookie code comes from its item, news.
    QVERIFY(gen.GenerateSetCookies({}).contains(QStringLiteral("cookie_news")));
    QCOMPARE(gen.GenerateValidationScript({}),
             QStringLiteral("<script>\r\n<!--\r\nfunction chkFormular()\r\n{\r\n")
                 + fields.at(4).GenScript({}) + CRLF + QStringLiteral(" return(true); }\r\n//-->\r\n</script>\r\n"));
}

void TestGenerator::styleSheet_data()
{
    QTest::addColumn<bool>("standardButton");
    QTest::addColumn<bool>("standardField");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");
    const QString head = QStringLiteral("<style>\r\n<!--\r\n");
    const QString fonts = QStringLiteral("h1 { color:#000080; font-family:Verdana; font-size:14pt; }\r\n"
                                         "p,li { color:#111111; font-family:Arial; font-size:10pt; }\r\n"
                                         "TD   { color:#111111; font-family:Arial; font-size:10pt; }\r\n"
                                         "div.qxtextende { color:#111111; font-family:Arial; font-size:10pt; }\r\n"
                                         "td.my { background-color:#EEEEEE}\r\n");
    const QString buttons = QStringLiteral("input.button {background-color: #CCCCCC;border-color: #333333;\r\n"
                                           "border-style:solid;\r\nborder-width:2px;\r\ncolor: #333333;}\r\n");
    const QString fields = QStringLiteral(".field {background-color: #FFFFEE;\r\nborder-color: #444444;\r\n"
                                          "border-style:dashed;\r\nborder-width:1pt;\r\nfont-Family:Courier;\r\n"
                                          "font-Size:12px;\r\ncolor: #555555;\r\n}\r\n");
    const QString tail = QStringLiteral("-->\r\n</style>\r\n");
    const QString plainBody = QStringLiteral("body { background-color:#FFFFFF;  }\r\n");
    // Each row toggles the button and field blocks, which appear only while their standard flag is
    // off; a picture adds background-image to the body rule.
    QTest::newRow("standard buttons and fields") << true << true << "" << head + plainBody + fonts + tail;
    QTest::newRow("own buttons") << false << true << "" << head + plainBody + fonts + buttons + tail;
    QTest::newRow("own fields") << true << false << "" << head + plainBody + fonts + fields + tail;
    QTest::newRow("both, with picture")
        << false << false << "bg.png"
        << head + QStringLiteral("body { background-color:#FFFFFF; background-image:url(\"bg.png\"); }\r\n") + fonts + buttons + fields + tail;
}

void TestGenerator::styleSheet()
{
    QFETCH(bool, standardButton);
    QFETCH(bool, standardField);
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    TMainSettings &s = m_settings;
    s.edtHGColor = QStringLiteral("FFFFFF");
    s.edtBGPicture = picture;
    s.edtHeaderColor = QStringLiteral("000080");
    s.cboFontHeader = QStringLiteral("Verdana");
    s.edtSizeHeader = QStringLiteral("14");
    s.edtTextColor = QStringLiteral("111111");
    s.cboFontForm = QStringLiteral("Arial");
    s.edtSizeForm = QStringLiteral("10");
    s.edtTabColor = QStringLiteral("EEEEEE");
    s.cboStandardButton = standardButton;
    s.edtHintergrundButton = QStringLiteral("CCCCCC");
    s.edtFarbeButton = QStringLiteral("333333");
    s.cboRahmenButton = QStringLiteral("solid");
    s.edtStaerkeButton = QStringLiteral("2");
    // Each unit comes from its own setting: px for the button border, pt for the field border and
    // px for the field font.
    s.cboStaerkeRahmen = QStringLiteral("px");
    s.cboStandardFeld = standardField;
    s.edtHGFormField = QStringLiteral("FFFFEE");
    s.edtColorFormField = QStringLiteral("444444");
    s.edtRahmenFormField = QStringLiteral("dashed");
    s.edtStaerkeFormField = QStringLiteral("1");
    s.cboRahmenFormField = QStringLiteral("pt");
    s.cboFontFormField = QStringLiteral("Courier");
    s.edtSizeFormField = QStringLiteral("12");
    s.cboSchriftFormEinheit = QStringLiteral("px");
    s.edtFontColorFormField = QStringLiteral("555555");
    QCOMPARE(TGenHTML(m_settings, m_ext, m_fields).GenerateStyleSheet(), expected);
}

void TestGenerator::styleValuesCannotCloseTheStyleSheet()
{
    // Every value of the style sheet may come from a file: none can close the style element, and
    // the picture's address is a string, so a blank or a parenthesis in it is part of it.
    TMainSettings &s = m_settings;
    s.cboFontHeader = QStringLiteral("Arial}</style><img src=x onerror=alert(1)>");
    s.edtBGPicture = QStringLiteral("my \"bg\" (1)\\x.png");
    s.edtHGColor = QStringLiteral("FFF</style>");
    s.cboFontForm = QStringLiteral("<!-- CLASS -->");
    s.edtSizeForm = QStringLiteral("1<");
    s.edtTabColor = QStringLiteral("<");
    s.cboRahmenButton = QStringLiteral("solid</STYLE >");
    s.cboStaerkeRahmen = QStringLiteral("px<");
    s.edtRahmenFormField = QStringLiteral("</style");
    s.cboRahmenFormField = QStringLiteral("<");
    s.cboSchriftFormEinheit = QStringLiteral("<");
    auto date = std::make_unique<TCalField>();
    date->Name = QStringLiteral("date");
    m_fields.append(std::move(date));
    m_ext.CalendarDesign.cboFont = QStringLiteral("</style><b>");
    const QString style = TGenHTML(m_settings, m_ext, m_fields).GenerateStyleSheet();
    // Each < becomes the CSS escape \3C followed by a blank; the picture's quotes and backslash
    // are escaped inside its quoted url; the heading colour is not set and shows as a bare #.
    QVERIFY(style.startsWith(QStringLiteral("<style>\r\n<!--\r\n"
                                            "body { background-color:#FFF\\3C /style>; "
                                            "background-image:url(\"my \\\"bg\\\" (1)\\\\x.png\"); }\r\n"
                                            "h1 { color:#; font-family:Arial}\\3C /style>\\3C img src=x onerror=alert(1)>; ")));
    QVERIFY(style.endsWith(QStringLiteral("-->\r\n</style>\r\n")));
    // The only "<" are those of the opening tag, the comment opener and the closing tag.
    QCOMPARE(style.count(u'<'), 3);
    // With a calendar field present, the calendar rules join the sheet, and the design's font is
    // escaped the same way.
    QVERIFY(style.contains(QStringLiteral("font-family: \\3C /style>\\3C b>;")));
}

void TestGenerator::calendarStyle_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("inStyle");
    QTest::newRow("values as they are") << "" << "";
    QTest::newRow("no value closes the style element") << "</style><script>" << "\\3C /style>\\3C script>";
}

void TestGenerator::calendarStyle()
{
    QFETCH(QString, value);
    QFETCH(QString, inStyle);
    // The template holds each placeholder once and edtBorderColor twice, so a second copy must be
    // filled as well.
    test::writeFile(m_sandbox->resource(QStringLiteral("cal/cal.css")),
                    "{#cboFont#}|{#edtFontSize#}|{#edtTextColorHeader#}|{#edtBGColorHeader#}|{#edtTextColor#}|"
                    "{#edtBGColorDay#}|{#edtBGColorCal#}|{#edtBorderSize#}|{#edtBorderType#}|{#edtBorderColor#}|{#edtBorderColor#}");
    TCalendarDesign design;
    design.cboFont = QStringLiteral("Arial");
    design.edtFontSize = QStringLiteral("9");
    design.edtTextColorHeader = QStringLiteral("000001");
    design.edtBGColorHeader = QStringLiteral("000002");
    design.edtTextColor = QStringLiteral("000003");
    design.edtBGColorDay = QStringLiteral("000004");
    design.edtBGColorCal = QStringLiteral("000005");
    design.edtBorderSize = QStringLiteral("2");
    design.edtBorderType = QStringLiteral("dotted");
    design.edtBorderColor = QStringLiteral("000006");
    // value is appended to every design field, and each copy in the sheet must show inStyle, where
    // < appears as \3C.
    for (QString *field : {&design.cboFont, &design.edtFontSize, &design.edtTextColorHeader, &design.edtBGColorHeader,
                           &design.edtTextColor, &design.edtBGColorDay, &design.edtBGColorCal, &design.edtBorderSize,
                           &design.edtBorderType, &design.edtBorderColor})
        *field += value;
    // The filled template ends in CR LF.
    QCOMPARE(TCodeExport::GenerateCalendarCSS(design),
             QStringLiteral("Arial%1|9%1|000001%1|000002%1|000003%1|000004%1|000005%1|2%1|dotted%1|000006%1|000006%1\r\n")
                 .arg(inStyle));
}

void TestGenerator::calendarOnlyWithCalendarField()
{
    // A single-line field is no calendar field: neither the calendar rules nor its script.
    auto single = std::make_unique<TEinzField>();
    single->Name = QStringLiteral("plain");
    m_fields.append(std::move(single));
    // The rules the default calendar design gives; they must appear only together with a calendar
    // field.
    const QString rules = TCodeExport::GenerateCalendarCSS(m_ext.CalendarDesign);
    QString page = TGenHTML(m_settings, m_ext, m_fields).GenCode();
    QVERIFY(!page.contains(rules));
    QVERIFY(page.contains(QStringLiteral("<!-- JSCAL -->")));

    auto date = std::make_unique<TCalField>();
    date->Name = QStringLiteral("date");
    m_fields.append(std::move(date));
    TGenHTML gen(m_settings, m_ext, m_fields);
    const QString style = gen.GenerateStyleSheet();
    QVERIFY(style.endsWith(rules + QStringLiteral("-->\r\n</style>\r\n")));
    page = gen.GenCode();
    QVERIFY(!page.contains(QStringLiteral("<!-- JSCAL -->")));
    QVERIFY(page.contains(QStringLiteral("function DynCal(")));
    // The calendar function is defined before the calendar of the field named date is created.
    QVERIFY(page.indexOf(QStringLiteral("function DynCal(")) < page.indexOf(QStringLiteral("new DynCal('date_Cal'")));
}

void TestGenerator::captchaAddresses_data()
{
    QTest::addColumn<QString>("formMailer");
    QTest::addColumn<QString>("inPage");
    QTest::addColumn<QString>("inScript");
    // inPage is the address inside an attribute, with & written as &amp;; inScript is the address
    // in the refresh script, with plain &.
    QTest::newRow("plain address") << "https://example.com/formmail.php"
                                   << "https://example.com/formmail.php?action=captcha&amp;id=ID"
                                   << "https://example.com/formmail.php?action=captcha&id=ID";
    // An address with a query of its own gets the request's parameters after an "&". One that
    // already holds "&amp;" loses it in the script too: the script needs plain "&".
    QTest::newRow("address with a query") << "https://example.org/fm.php?site=7"
                                          << "https://example.org/fm.php?site=7&amp;action=captcha&amp;id=ID"
                                          << "https://example.org/fm.php?site=7&action=captcha&id=ID";
    QTest::newRow("address with &amp;") << "https://example.com/f.php?x=1&amp;y=2"
                                        << "https://example.com/f.php?x=1&amp;y=2&amp;action=captcha&amp;id=ID"
                                        << "https://example.com/f.php?x=1&y=2&action=captcha&id=ID";
    QTest::newRow("address with &") << "https://example.com/f.php?x=1&y=2"
                                    << "https://example.com/f.php?x=1&y=2&amp;action=captcha&amp;id=ID"
                                    << "https://example.com/f.php?x=1&y=2&action=captcha&id=ID";
    // A comment opener in the script string would let "<script" swallow the top of the page.
    QTest::newRow("address with <!--<script>") << "https://example.com/<!--<script>"
                                               << "https://example.com/&lt;!--&lt;script>?action=captcha&amp;id=ID"
                                               << "https://example.com/\\x3C!--\\x3Cscript>?action=captcha&id=ID";
}

void TestGenerator::captchaAddresses()
{
    QFETCH(QString, formMailer);
    QFETCH(QString, inPage);
    QFETCH(QString, inScript);
    m_settings.cboFormMailer = formMailer;
    m_settings.chkCaptcha = true;
    TTestGen gen(m_settings, m_ext, m_fields);
    const QString page = gen.GenCode();
    // inPage is the address as it stands in the src attribute.
    QCOMPARE(withoutFormId(attributeValue(gen.GetCaptchaPictureLink()), gen.formID()), inPage);
    QVERIFY(withoutFormId(page, gen.formID()).contains(QStringLiteral("src=\"") + inPage + QStringLiteral("\"")));
    // The refresh script appends &t= to the address.
    QVERIFY(withoutFormId(page, gen.formID()).contains(QStringLiteral("image.src = \"") + inScript + QStringLiteral("&t=\"")));
}

void TestGenerator::calendarScript()
{
    // A cal.js of the test's own holds the month and day name placeholders, the form-mailer
    // folder, the date format and the button texts; lang.ini gives their English values.
    test::writeFile(m_sandbox->resource(QStringLiteral("cal/cal.js")),
                    "[\"{#calJan#}\",\"{#calOkt#}\",\"{#calDez#}\",\"{#calMo#}\",\"{#calSu#}\"]|{#FORMMAILURL#}|{#calDateFormat#}"
                    "|{#calOpen#}|{#calPrev#}|{#calNext#}|{#calMonth#}|{#calYear#}|{#calTitle#}");
    test::writeFile(m_sandbox->resource(QStringLiteral("lang.ini")),
                    "[English]\ncalJan=Jan \"1\"\ncalOkt=<!--<script>\ncalDez=December\ncalMo=Mon\ncalSu=Sun\n"
                    "calOpen=Open \"it\"\ncalPrev=Back\ncalNext=On\ncalMonth=Month\ncalYear=Year\ncalTitle=Cal\n");
    // Format 4 gives the year-month-day expression that dateFormat also expects.
    m_ext.CalendarDesign.cboDateFormat = 4;
    // InsertJSCalendar replaces JSCAL in the given text with the filled script followed by CR LF;
    // FORMMAILURL becomes the form-mailer address up to its last slash.
    const QString page = TGenHTML(m_settings, m_ext, m_fields).InsertJSCalendar(QStringLiteral("a<!-- JSCAL -->b"));
    // A missing name is empty; a quote in a name cannot end the script string, nor a comment
    // opener keep the script open.
    QCOMPARE(page, QStringLiteral("a[\"Jan \\\"1\\\"\",\"\\x3C!--\\x3Cscript>\",\"December\",\"Mon\",\"Sun\"]|https://mail.example.com/|"
                                  "year + \"-\" + month + \"-\" + day|Open \\\"it\\\"|Back|On|Month|Year|Cal\r\nb"));
}

void TestGenerator::projectPages_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("everything"); // every optional part of the page on, every error page set
    // The two shipped default projects plus every .qxf in the test data's projects folder; each
    // gets one row as stored and one row with everything on.
    QStringList projects{QStringLiteral(VELMORA_RESOURCES "/default_Deutsch.qxf"), QStringLiteral(VELMORA_RESOURCES "/default_English.qxf")};
    QDirIterator it(QStringLiteral(VELMORA_TEST_DATA "/projects"), {QStringLiteral("*.qxf")}, QDir::Files);
    while (it.hasNext())
        projects.append(it.next());
    for (const QString &path : projects) {
        QTest::addRow("%s, as stored", qPrintable(QFileInfo(path).fileName())) << path << false;
        QTest::addRow("%s, everything on", qPrintable(QFileInfo(path).fileName())) << path << true;
    }
}

// The page of every shipped and test project: each placeholder of the templates is filled, and
// the hidden inputs post the names the page says it posts, no other; with every optional part on
// and every error page set, each of those names.
void TestGenerator::projectPages()
{
    QFETCH(QString, path);
    QFETCH(bool, everything);
    TProject project;
    QVERIFY(LoadXML(project, path));
    // Everything on means captcha, print and reset buttons, alignment 0, all three error pages,
    // and a calendar field if the project has none, so every optional placeholder must be filled.
    if (everything) {
        TMainSettings &s = project.MainSettings;
        s.chkCaptcha = s.chkPrintButton = s.chkResetButton = true;
        s.cboTabAusrichtung = 0;
        TErrorPages &pages = project.ExtSettings.ErrorPages;
        pages.IPErrorPage = QStringLiteral("https://example.com/ip.htm");
        pages.FileErrorPage = QStringLiteral("https://example.com/file.htm");
        pages.CaptchaErrorPage = QStringLiteral("https://example.com/captcha.htm");
        if (!project.ListField.ContainsCalendarField()) {
            auto calendar = std::make_unique<TCalField>();
            calendar->Name = QStringLiteral("calendar_of_the_test");
            project.ListField.append(std::move(calendar));
        }
    }
    const QString page = TGenHTML(project.MainSettings, project.ExtSettings, project.ListField).GenCode();
    // A section's markers stay with the section they mark; these stay where the part they stand
    // for is off.
    static const QStringList optional{QStringLiteral("<!-- RESETBUTTON -->"), QStringLiteral("<!-- PRINTBUTTON -->"),
                                      QStringLiteral("<!-- CAPTCHA -->"), QStringLiteral("<!-- JSCAPTCHAREFRESH -->"),
                                      QStringLiteral("<!-- JSCAL -->"), QStringLiteral("<!-- AUSRICHTUNG -->")};
    // Section markers end in "_BEGIN -->" or "_END -->" and are not placeholders to fill.
    static const QRegularExpression marker(QStringLiteral("_(BEGIN|END) -->$"));
    QStringList left;
    for (const QString &placeholder : templatePlaceholders()) {
        // A placeholder still in the page counts as left over unless it is a marker or, in a row
        // as stored, one of the optional ones.
        if (page.contains(placeholder) && !placeholder.contains(marker) && (everything || !optional.contains(placeholder)))
            left.append(placeholder);
    }
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("the page still holds ") + left.join(u", ")));

    // The captcha's answer is the one name of the list the visitor types in.
    const QString typed = QStringLiteral("captcha_answer");
    // captcha_answer is no hidden input, so it is added whenever the page names it.
    QStringList posted = hiddenInputNames(page);
    if (page.contains(QStringLiteral("name=\"") + typed + QLatin1Char('"')))
        posted.append(typed);
    // removeDuplicates returns how many entries it dropped, so any name posted twice fails the
    // test.
    QCOMPARE(posted.removeDuplicates(), qsizetype(0));
    QStringList expected = postedPageNames();
    // In a row as stored, the expected names are cut down to those the page posts, so only extras
    // are reported; with everything on, every name must be present.
    if (!everything)
        expected.erase(std::remove_if(expected.begin(), expected.end(), [&](const QString &name) { return !posted.contains(name); }),
                       expected.end());
    const QString difference = namesDiffer(posted, expected, QStringLiteral("the page"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestGenerator::postedNamesDocumented_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("table"); // where the table of posted names begins
    QTest::addColumn<QString>("tableEnd");
    QTest::addColumn<QString>("rowName"); // the names of a row: its first cell
    // README's table runs from its heading to the next "## " heading, and its names are in
    // backticks in each row's first cell; the help pages' tables run to </table>, with the names
    // in <code> in the first <td>.
    QTest::newRow("README") << QStringLiteral(VELMORA_RESOURCES "/../README.md")
                            << "## What the page sends to the form-mailer" << "\n## " << R"(^\|([^|]*)\|)";
    for (const char *language : {"de", "en"})
        QTest::newRow(language) << QStringLiteral(VELMORA_RESOURCES "/%1_formmailer.htm").arg(QLatin1String(language))
                                << "<table>" << "</table>" << R"(^<tr><td>(.*?)</td>)";
}

// The form-mailer's contract, as the README and the help pages state it, names what the page posts.
void TestGenerator::postedNamesDocumented()
{
    QFETCH(QString, path);
    QFETCH(QString, table);
    QFETCH(QString, tableEnd);
    QFETCH(QString, rowName);
    const QString text = QString::fromUtf8(test::readFile(path));
    const qsizetype start = text.indexOf(table);
    QVERIFY2(start >= 0, qPrintable(QStringLiteral("no \"%1\" in %2").arg(table, path)));
    // Without an end marker the table runs to the end of the text.
    qsizetype end = text.indexOf(tableEnd, start + table.size());
    if (end < 0)
        end = text.size();
    static const QRegularExpression code(QStringLiteral(R"((?:`|<code>)([A-Za-z0-9_]+)(?:`|</code>))"));
    QStringList named;
    // MultilineOption lets ^ match at every line start, so each table row is one match, and its
    // first capture is the first cell.
    for (auto rows = QRegularExpression(rowName, QRegularExpression::MultilineOption).globalMatch(text.mid(start, end - start)); rows.hasNext();) {
        for (auto names = code.globalMatch(rows.next().captured(1)); names.hasNext();)
            named.append(names.next().captured(1));
    }
    // The documented names must match postedPageNames() both ways.
    const QString difference = namesDiffer(named, postedPageNames(), QFileInfo(path).fileName() + QStringLiteral("'s table"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestGenerator::formIdsDiffer()
{
    TGenHTML first(m_settings, m_ext, m_fields);
    TGenHTML second(m_settings, m_ext, m_fields);
    // formID is read after GenCode, as in every test here.
    first.GenCode();
    second.GenCode();
    // A form id is 0 or a decimal number of one to seven digits without a leading zero.
    QVERIFY(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]{0,6})$")).match(first.formID()).hasMatch());
    QVERIFY(first.formID() != second.formID());
    QVERIFY(TCodeExport::GenerateFormID() != TCodeExport::GenerateFormID());
}

void TestGenerator::missingTemplate()
{
    QFile::remove(m_sandbox->resource(QStringLiteral("template.htm")));
    // Without template.htm, GenCode throws IoError.
    QVERIFY_THROWS_EXCEPTION(IoError, TGenHTML(m_settings, m_ext, m_fields).GenCode());
    m_settings.chkCaptcha = true;
    // The shipped files are copied back so that only the captcha piece is missing; with captcha on
    // it is read, and its absence throws as well.
    copyResources(m_sandbox->resources());
    QFile::remove(m_sandbox->resource(QStringLiteral("captcha/captcha_html.html")));
    QVERIFY_THROWS_EXCEPTION(IoError, TGenHTML(m_settings, m_ext, m_fields).GenCode());
}

void TestGenerator::oversizedPage_data()
{
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("where"); // the text that repeats it
    QTest::addColumn<bool>("beyond");   // enough copies to pass the bound
    // Each copy of JSCAL in the introduction, or of CAPTCHA in a caption, grows into a whole
    // script or block.
    QTest::newRow("calendar script in the introduction") << "<!-- JSCAL -->" << "intro" << true;
    QTest::newRow("captcha block in a field's caption") << "<!-- CAPTCHA -->" << "caption" << true;
    QTest::newRow("a thousand copies are fine") << "<!-- JSCAL -->" << "intro" << false;
}

// Every copy of a placeholder in a project's text becomes a copy of what it stands for: a
// small project could make a page of gigabytes. The run stops with a message instead, before
// the page grows.
void TestGenerator::oversizedPage()
{
    QFETCH(QString, placeholder);
    QFETCH(QString, where);
    QFETCH(bool, beyond);
    // Captcha on and a calendar field are both needed, or the two placeholders would stay unfilled
    // and add nothing.
    m_settings.chkCaptcha = true;
    m_fields.append(std::make_unique<TCalField>());
    const auto pageWith = [&](int copies) {
        const QString text = placeholder.repeated(copies);
        if (where == u"intro")
            m_settings.memoEinleitung = text;
        else
            m_fields.at(0).Beschriftung = text;
        return TGenHTML(m_settings, m_ext, m_fields).GenCode();
    };
    // What one more copy adds to the page; the captcha block holds the form id, whose length
    // varies from run to run, so the copies beyond the bound are a twentieth more.
    const qsizetype perCopy = (pageWith(101).size() - pageWith(1).size()) / 100;
    // Each expansion must be longer than the placeholder itself, or the page would not grow.
    QVERIFY(perCopy > placeholder.size());
    // With the bound of 67,108,864 named in the message and, say, 1000 characters a copy: 67108864
    // / 1000 = 67108, times 21 and divided by 20, gives 70463 copies.
    const int copies = beyond ? int(TCodeExport::kMaxPageLength / perCopy * 21 / 20) : 1000;
    if (!beyond) {
        // A page with a thousand copies is made, and it holds more than 999 expansions.
        QVERIFY(pageWith(copies).size() > (copies - 1) * perCopy);
        return;
    }
    // message stays empty if no PageTooLargeError is thrown, and the comparison below then fails.
    QString message;
    try {
        pageWith(copies);
    } catch (const PageTooLargeError &error) {
        message = error.message();
    }
    QCOMPARE(message, QStringLiteral("The page would hold more than 67,108,864 characters and was not generated: a text of the "
                                     "project holds \"%1\" too often.").arg(placeholder));
}

void TestGenerator::oversizedTexts_data()
{
    QTest::addColumn<int>("fields"); // each with a caption of a thousand lines
    QTest::addColumn<int>("introLines"); // in the introduction and in the closing text
    // Each line has 1000 characters, so 35,000 lines in each of the two texts make 70,000,000
    // characters, past the bound of 67,108,864 named in the message.
    QTest::newRow("introduction and closing text") << 0 << 35000;
    // 70 text rows of 1000 lines each also make 70,000,000 characters.
    QTest::newRow("captions of many fields") << 70 << 0;
}

// A page that long texts make too large says so; it holds no placeholder to blame.
void TestGenerator::oversizedTexts()
{
    QFETCH(int, fields);
    QFETCH(int, introLines);
    // 998 x and CR LF make 1000 characters a line.
    const QString line = QString(998, u'x') + QStringLiteral("\r\n");
    m_settings.memoEinleitung = line.repeated(introLines);
    m_settings.memoTextEnde = line.repeated(introLines);
    for (int i = 0; i < fields; ++i) {
        auto row = std::make_unique<TZwField>();
        row->Beschriftung = line.repeated(1000);
        m_fields.append(std::move(row));
    }
    QString message;
    try {
        TGenHTML(m_settings, m_ext, m_fields).GenCode();
    } catch (const PageTooLargeError &error) {
        message = error.message();
    }
    static const QRegularExpression expected(QRegularExpression::anchoredPattern(
        QStringLiteral("The page was not generated: the project's texts and fields would make it (\\d+) characters long, and a page "
                       "may have at most 67108864\\.")));
    const QRegularExpressionMatch match = expected.match(message);
    QVERIFY2(match.hasMatch(), qPrintable(message));
    // The length the message states must exceed kMaxPageLength.
    QVERIFY(match.captured(1).toLongLong() > TCodeExport::kMaxPageLength);
}

VELMORA_TEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
