/*
 * Tests how the single-line, calendar, password, multi-line, file and text-row fields build their
 * table row, browser check, cookie code and length limiter, and how they write and read their XML
 * node. Data-driven Qt tests make fields through small helpers and compare each generator's output
 * with a whole expected string. The XML tests write a field holding non-default values with
 * SetXMLNode and read it into a fresh field made from its typ with GetXMLNode. They then compare
 * the nodes and rows of both fields. initTestCase has to run first, because it writes the language
 * texts and selects English; the generated alerts embed those texts.
 */
#include "TestMain.h"
#include "TestSupport.h"

#include "fields/CalendarField.h"
#include "fields/FieldKinds.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PageControls.h"
#include "fields/PasswordField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "platform/ProgramSettings.h"
#include "platform/XmlElement.h"

#include <QTest>

#include <functional>

using velmora::FieldReadError;
using velmora::XmlElement;
using namespace velmora::test;

using FieldPtr = std::shared_ptr<const TFormField>;
// QFETCH and the data columns hold fields as FieldPtr, so the type has to be registered as a
// metatype for those rows to build.
Q_DECLARE_METATYPE(FieldPtr)

namespace {

// The language texts of the tests: a quote and a "</" in them show the script escaping.
const QByteArray languageFile = "[English]\n"
                                "txtCalender3=Please fill in \"\n"
                                "txtCalender4=\". </\n"
                                "[Bare]\n"
                                "other=x\n";

QString head(const QString &caption)
{
    // The label cell always has class "my qxlabel" and the control cell class "my", with or
    // without CSS, so rows of both kinds share this prefix. The caption goes in unescaped, so
    // markup in it stays markup.
    return QStringLiteral("<tr><td class=\"my qxlabel\">") + caption
           + QStringLiteral("</td>\r\n<td class=\"my\">\r\n");
}

// The not-empty check of a field named n with the alert text alert: only blanks are empty too,
// but for a file, whose value is its name.
QString notEmpty(const QString &n, const QString &alert, const QString &value = QStringLiteral("value.trim()"))
{
    // For n "m" and alert "A" this gives if(document.QXFORM.m.value.trim() == "")  { alert("A");
    // document.QXFORM.m.focus(); return false; }. Each step ends in CRLF, exactly as the
    // generators emit it. n can also be an accessor such as elements["..."] for a name that is not
    // plain.
    return QStringLiteral("if(document.QXFORM.%1.%3 == \"\")  {\r\nalert(\"%2\");\r\n"
                          "document.QXFORM.%1.focus();\r\nreturn false;\r\n}\r\n")
        .arg(n, alert, value);
}

// An empty field of the kind the stored typ names, as the project reader makes it.
std::unique_ptr<TFormField> makeField(const QString &typ)
{
    // The lookup goes by the stored typ text. An unknown typ gives nullptr rather than a field,
    // and every typ passed here is a known one.
    const velmora::FieldKindRow *kind = velmora::fieldKindOfTyp(typ);
    return kind ? kind->make() : nullptr;
}

// Makes a default Field, lets fill set what the row needs, and hands it out as a pointer to const.
// Several rows can therefore share one field without changing it for each other.
template <class Field>
FieldPtr build(const std::function<void(Field &)> &fill)
{
    auto field = std::make_shared<Field>();
    fill(*field);
    return field;
}

// A field of the class with every value its node carries set to something other than the
// default, so a value lost on the way shows.
std::unique_ptr<TFormField> fullField(const QString &typ)
{
    std::unique_ptr<TFormField> field = makeField(typ);
    // A text row writes only typ and beschriftung (see nodeRoundTrip_data), so only its caption is
    // set, with markup and a line break in it.
    if (typ == u"TZwField") {
        field->Beschriftung = QStringLiteral("<h3>Part two</h3>\r\nmore"); // the only value it keeps
        return field;
    }
    field->Name = QStringLiteral("f1");
    field->Beschriftung = QStringLiteral("<b>Caption</b>");
    field->BeschriftungNach = QStringLiteral("after");
    field->Pflicht = true;
    field->Meldung = QStringLiteral("Line 1\r\nLine 2");
    field->Cookie = true;
    // Inside this branch, a field that is also a TCalField gets year bounds. Any other field gets
    // a length limit, check kind and minimum length, which the calendar does not write.
    if (auto *einz = dynamic_cast<TEinzField *>(field.get())) {
        // The blanks around the default show that the text is kept as it is through writing and
        // reading, not trimmed.
        einz->Vorgabewert = QStringLiteral("  default  ");
        einz->Groesse = QStringLiteral("20");
        einz->VorgabeLoeschen = true;
        if (auto *cal = dynamic_cast<TCalField *>(einz)) {
            cal->StartYear = 1900;
            // A negative year shows that the sign is written and read back.
            cal->EndYear = -2030;
        } else {
            einz->maxLaenge = QStringLiteral("100");
            // Kind 3 is the minimum-length check (see checks_data), so MinPflichtLaenge is one of
            // its inputs.
            einz->PflichtFeldTyp = 3;
            // A negative minimum shows that signed numbers survive the round trip.
            einz->MinPflichtLaenge = -7;
        }
    } else if (auto *pass = dynamic_cast<TPassField *>(field.get())) {
        pass->Vorgabewert = QStringLiteral("secret");
        pass->Groesse = QStringLiteral("12");
        pass->maxLaenge = QStringLiteral("30");
        pass->VorgabeLoeschen = true;
    } else if (auto *mehrz = dynamic_cast<TMehrzField *>(field.get())) {
        // The trailing CRLF checks that line breaks at the very end of a text are kept in the
        // node.
        mehrz->Vorgabewert = QStringLiteral("one\r\ntwo\r\n");
        mehrz->Hoehe = QStringLiteral("5");
        mehrz->Breite = QStringLiteral("40");
        mehrz->maxLaenge = QStringLiteral("200");
        mehrz->VorgabeLoeschen = true;
        mehrz->zeichenAnzeige = true;
        mehrz->zeichenAnzeigeText = QStringLiteral("left");
    } else if (auto *file = dynamic_cast<TFileField *>(field.get())) {
        file->Groesse = QStringLiteral("35");
        field->Cookie = false; // a file field keeps no cookie
    }
    return field;
}

QStringList childNames(const XmlElement &node)
{
    // The names come in node order. The XML tests compare these lists, which fixes both which
    // elements are written and the order they come in.
    QStringList names;
    for (int i = 0; i < node.childCount(); ++i)
        names << node.childAt(i).name();
    return names;
}

XmlElement written(const TFormField &field)
{
    // Serializes the field into a fresh forms element; every node the XML tests build or compare
    // starts from this.
    XmlElement node(QStringLiteral("forms"));
    field.SetXMLNode(node);
    return node;
}

// The node as written, without typ, and with one element removed or given another text.
XmlElement nodeWith(const TFormField &field, const QString &element, const QString *text)
{
    // Walks the written node in order. A child named element is dropped when text is null and
    // otherwise given text in its own position; all other children are copied as written. For
    // example, element "pflicht" with text "yes" yields the same node with only pflicht's text
    // changed.
    const XmlElement full = written(field);
    XmlElement node(QStringLiteral("forms"));
    for (int i = 0; i < full.childCount(); ++i) {
        const XmlElement &child = full.childAt(i);
        if (child.name() != element)
            node.addChild(child.name(), child.text());
        else if (text)
            node.addChild(child.name(), *text);
    }
    return node;
}

QString childText(const XmlElement &node, const QString &name)
{
    const XmlElement *child = node.child(name);
    // An absent element reads as a marker text, so it can never compare equal to the empty default
    // texts expected in requiredAndOptional.
    return child ? child->text() : QStringLiteral("<missing>");
}

} // namespace

// QtTest runs each slot with a matching name_data slot once per data row and the others once.
class TestFieldsText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void rows_data();
    void rows();
    void checks_data();
    void checks();
    void alertWithoutLanguageKeys();
    void cookieCode_data();
    void cookieCode();
    void scriptLength_data();
    void scriptLength();

    void nodeRoundTrip_data();
    void nodeRoundTrip();
    void requiredAndOptional_data();
    void requiredAndOptional();
    void booleanTexts_data();
    void booleanTexts();
    void failedReadKeepsEarlierValues();
    void otherElementsAreIgnored();

private:
    // Owns the temporary resource folder holding lang.ini. cleanupTestCase resets it after the
    // settings.
    std::unique_ptr<Sandbox> m_sandbox;
    // The fields' alert texts follow this object's language, so the tests switch its language and
    // set it back.
    std::unique_ptr<TProgramSettings> m_settings;
};

void TestFieldsText::initTestCase()
{
    m_sandbox = std::make_unique<Sandbox>();
    // lang.ini goes into the sandbox's resource folder before the settings are made and English is
    // chosen.
    writeFile(m_sandbox->resource(QStringLiteral("lang.ini")), languageFile);
    m_settings = std::make_unique<TProgramSettings>();
    m_settings->SetLanguage(QStringLiteral("English"));
    // The fields reach the settings through this global. cleanupTestCase clears it before
    // destroying the object, so it never points at freed settings.
    Settings = m_settings.get();
}

void TestFieldsText::cleanupTestCase()
{
    // Cleared first, so the global does not outlive m_settings.
    Settings = nullptr;
    m_settings.reset();
    m_sandbox.reset();
}

void TestFieldsText::rows_data()
{
    QTest::addColumn<FieldPtr>("field");
    // bCSS adds class="field" to the control itself. The cell classes from head do not depend on
    // it.
    QTest::addColumn<bool>("bCSS");
    QTest::addColumn<QString>("expected");

    // The quoted default shows value escaping: each " becomes &quot; in the value attribute.
    // VorgabeLoeschen adds the onfocus handler, which empties the control while it still holds its
    // default.
    const auto einz = build<TEinzField>([](TEinzField &f) {
        f.Name = QStringLiteral("email");
        f.Beschriftung = QStringLiteral("<b>E-Mail</b>");
        f.BeschriftungNach = QStringLiteral("<i>(required)</i>");
        f.Vorgabewert = QStringLiteral("say \"hi\"");
        f.Groesse = QStringLiteral("20");
        f.maxLaenge = QStringLiteral("100");
        f.VorgabeLoeschen = true;
    });
    QTest::newRow("single line, css, clearing")
        << einz << true
        << QStringLiteral("<tr><td class=\"my qxlabel\"><b>E-Mail</b></td>\r\n"
                          "<td class=\"my\">\r\n"
                          "<input type=\"text\" name=\"email\" value=\"say &quot;hi&quot;\" size=\"20\" maxlength=\"100\""
                          " class=\"field\" onfocus=\"if (this.value == this.defaultValue) this.value = '';\">"
                          " <i>(required)</i></td></tr>\r\n");
    // The same field without CSS loses only its class attribute. The onfocus handler stays, and
    // the after-caption follows the control after one blank.
    QTest::newRow("single line, no css, clearing")
        << einz << false
        << head(QStringLiteral("<b>E-Mail</b>"))
               + QStringLiteral("<input type=\"text\" name=\"email\" value=\"say &quot;hi&quot;\" size=\"20\" maxlength=\"100\""
                                " onfocus=\"if (this.value == this.defaultValue) this.value = '';\"> <i>(required)</i></td></tr>\r\n");
    // A name from a file may be anything; it reaches the page as the text it is, and no value can
    // end its attribute or carry a placeholder.
    QTest::newRow("single line, name, value, size and maximum length escaped")
        << build<TEinzField>([](TEinzField &f) {
               // Each attribute gets the same escaping: " becomes &quot;, < becomes &lt; and &
               // becomes &amp;, while > stays, as <!-- FIELDS --> turning into &lt;!-- FIELDS -->
               // shows. The maximum length therefore stays one attribute value, however many
               // quotes it holds.
               f.Name = QStringLiteral("a\"b<c&d");
               f.Vorgabewert = QStringLiteral("<!-- FIELDS -->\"x\"");
               f.Groesse = QStringLiteral("2\"0");
               f.maxLaenge = QStringLiteral("1\" onfocus=\"alert(1)");
           })
        << false
        << head(QString())
               + QStringLiteral("<input type=\"text\" name=\"a&quot;b&lt;c&amp;d\" value=\"&lt;!-- FIELDS -->&quot;x&quot;\""
                                " size=\"2&quot;0\" maxlength=\"1&quot; onfocus=&quot;alert(1)\"> </td></tr>\r\n");
    // An empty size and maximum length leave their attributes out entirely. value is written even
    // when empty, and the empty after-caption still leaves the blank before </td>.
    QTest::newRow("single line, empty values")
        << build<TEinzField>([](TEinzField &f) { f.Name = QStringLiteral("x"); }) << false
        << head(QString()) + QStringLiteral("<input type=\"text\" name=\"x\" value=\"\"> </td></tr>\r\n");
    // A phone's keyboard for the check's kind; the type stays text, so the page's check speaks.
    const auto checked = [](int kind, bool mandatory) {
        // The kind only matters when the field is mandatory. Pflicht adds aria-required, and with
        // kinds 1 and 2 it also adds keyboard hints.
        return build<TEinzField>([=](TEinzField &f) {
            f.Name = QStringLiteral("x");
            f.Pflicht = mandatory;
            f.PflichtFeldTyp = kind;
        });
    };
    // Kind 1 adds inputmode email, autocomplete email and autocapitalize off. With bCSS the class
    // follows these hints.
    QTest::newRow("single line, e-mail check: keyboard hints")
        << checked(1, true) << true
        << head(QString())
               + QStringLiteral("<input type=\"text\" name=\"x\" aria-required=\"true\" value=\"\" inputmode=\"email\" autocomplete=\"email\""
                                " autocapitalize=\"off\" class=\"field\"> </td></tr>\r\n");
    // Kind 2 gives only the decimal keyboard hint.
    QTest::newRow("single line, number check: keyboard hint")
        << checked(2, true) << false
        << head(QString()) + QStringLiteral("<input type=\"text\" name=\"x\" aria-required=\"true\" value=\"\" inputmode=\"decimal\"> </td></tr>\r\n");
    // Without Pflicht there is neither aria-required nor a hint, whatever the kind.
    QTest::newRow("single line, e-mail kind but not mandatory: no check, no hints")
        << checked(1, false) << false
        << head(QString()) + QStringLiteral("<input type=\"text\" name=\"x\" value=\"\"> </td></tr>\r\n");
    // Kind 3 is mandatory but adds no hint, since a minimum length needs no special keyboard.
    QTest::newRow("single line, minimum length: no hints")
        << checked(3, true) << false
        << head(QString()) + QStringLiteral("<input type=\"text\" name=\"x\" aria-required=\"true\" value=\"\"> </td></tr>\r\n");

    // Calendar rows append a DynCal script after the control, so the after-caption sits between
    // input and script instead of ending the cell. Groesse is set to 10, yet the calendar input
    // has no size attribute.
    const auto cal = build<TCalField>([](TCalField &f) {
        f.Name = QStringLiteral("birth");
        f.Beschriftung = QStringLiteral("Born");
        f.BeschriftungNach = QStringLiteral("(dd.mm.yyyy)");
        f.Vorgabewert = QStringLiteral("01.01.2000");
        f.Groesse = QStringLiteral("10");
        f.StartYear = 1900;
        f.EndYear = 2030;
    });
    // StartYear and EndYear become the last two DynCal arguments. The picker's id is the name plus
    // _Cal, and the callback reaches the control through document.forms['QXFORM'].
    const QString calScript = QStringLiteral(
        "\t<script>\r\n"
        "    <!--\r\n"
        "\t    new DynCal('birth_Cal', function (date, month, year) {\r\n"
        "\t        document.forms['QXFORM'].birth.value = formatDate(date, month, year);\r\n"
        "\t        this.toggleCal();\r\n"
        "\t    },1900,2030);\r\n"
        "   //-->\r\n"
        "   </script>\r\n"
        "</td></tr>\r\n");
    QTest::newRow("calendar, css")
        << cal << true
        << head(QStringLiteral("Born"))
               + QStringLiteral("<input type=\"text\" name=\"birth\" value=\"01.01.2000\""
                                " class=\"field\"> (dd.mm.yyyy)")
               + calScript;
    QTest::newRow("calendar, no css, clearing")
        << build<TCalField>([&](TCalField &f) {
               // Copies the shared calendar field by value and only adds clearing, so the script
               // stays the same as in the row above.
               f = *std::static_pointer_cast<const TCalField>(cal);
               f.VorgabeLoeschen = true;
           })
        << false
        << head(QStringLiteral("Born"))
               + QStringLiteral("<input type=\"text\" name=\"birth\" value=\"01.01.2000\""
                                " onfocus=\"if (this.value == this.defaultValue) this.value = '';\"> (dd.mm.yyyy)")
               + calScript;

    QTest::newRow("calendar, name not plain")
        << build<TCalField>([&](TCalField &f) {
               f = *std::static_pointer_cast<const TCalField>(cal);
               // The blanks reach the name attribute unchanged, but the DynCal id spells each one
               // as $0020, and the callback reaches the control through elements["..."] instead of
               // a property.
               f.Name = QStringLiteral("date of birth");
           })
        << false
        << head(QStringLiteral("Born"))
               + QStringLiteral("<input type=\"text\" name=\"date of birth\" value=\"01.01.2000\">"
                                " (dd.mm.yyyy)"
                                "\t<script>\r\n"
                                "    <!--\r\n"
                                "\t    new DynCal('date$0020of$0020birth_Cal', function (date, month, year) {\r\n"
                                "\t        document.forms['QXFORM'].elements[\"date of birth\"].value = formatDate(date, month, year);\r\n"
                                "\t        this.toggleCal();\r\n"
                                "\t    },1900,2030);\r\n"
                                "   //-->\r\n"
                                "   </script>\r\n"
                                "</td></tr>\r\n");

    // A password keeps its default in the value attribute, escaped like a single-line value. Its
    // size, class and onfocus come in that order.
    const auto pass = build<TPassField>([](TPassField &f) {
        f.Name = QStringLiteral("pw");
        f.Beschriftung = QStringLiteral("Password");
        f.BeschriftungNach = QStringLiteral("!");
        f.Vorgabewert = QStringLiteral("a\"b");
        f.Groesse = QStringLiteral("12");
        f.VorgabeLoeschen = true;
    });
    QTest::newRow("password, css, clearing")
        << pass << true
        << head(QStringLiteral("Password"))
               + QStringLiteral("<input type=\"password\" name=\"pw\" value=\"a&quot;b\" size=\"12\" class=\"field\""
                                " onfocus=\"if (this.value == this.defaultValue) this.value = '';\"> !</td></tr>\r\n");
    // maxLaenge alone gives maxlength. There is no size, since Groesse is empty.
    QTest::newRow("password, no css")
        << build<TPassField>([](TPassField &f) {
               f.Name = QStringLiteral("pw");
               f.maxLaenge = QStringLiteral("8");
           })
        << false
        << head(QString()) + QStringLiteral("<input type=\"password\" name=\"pw\" value=\"\" maxlength=\"8\"> </td></tr>\r\n");

    // The default holds a closing tag in mixed case. Inside the element only < is escaped: the
    // quotes and > stay as they are, and </TextArea> comes out as &lt;/TextArea>.
    const auto mehrz = build<TMehrzField>([](TMehrzField &f) {
        f.Name = QStringLiteral("text");
        f.Beschriftung = QStringLiteral("Message");
        f.BeschriftungNach = QStringLiteral("after");
        f.Vorgabewert = QStringLiteral("a \"quote\"\r\n</TextArea><b>x</b>\r\n");
        f.Hoehe = QStringLiteral("5");
        f.Breite = QStringLiteral("40");
        f.maxLaenge = QStringLiteral("200");
        f.VorgabeLoeschen = true;
        f.zeichenAnzeige = true;
        f.zeichenAnzeigeText = QStringLiteral("characters left");
    });
    // With zeichenAnzeige a read-only input named anzeige_ plus the name follows after <br>. It
    // has size 8, shows maxLaenge as its start value, and is followed by the counter text.
    QTest::newRow("multi-line, everything, css")
        << mehrz << true
        << head(QStringLiteral("Message"))
               + QStringLiteral("<textarea name=\"text\" cols=\"40\" rows=\"5\" maxlength=\"200\" class=\"field\""
                                " onfocus=\"if (this.value == this.defaultValue) this.value = '';\">a \"quote\"\r\n&lt;/TextArea>&lt;b>x&lt;/b>\r\n</textarea> after"
                                "<br><input name=\"anzeige_text\" type=\"text\" size=\"8\" readonly value=\"200\" class=\"field\">"
                                " characters left</td></tr>\r\n");
    // Breite becomes cols and Hoehe rows. An empty after-caption still leaves the blank before
    // </td>.
    QTest::newRow("multi-line, limit, no counter, no css")
        << build<TMehrzField>([](TMehrzField &f) {
               f.Name = QStringLiteral("text");
               f.Hoehe = QStringLiteral("5");
               f.Breite = QStringLiteral("40");
               f.maxLaenge = QStringLiteral("200");
           })
        << false
        << head(QString())
               + QStringLiteral("<textarea name=\"text\" cols=\"40\" rows=\"5\" maxlength=\"200\">"
                                "</textarea> </td></tr>\r\n");
    // Without a limit the counter's value is empty and the text area has no maxlength.
    QTest::newRow("multi-line, counter without limit")
        << build<TMehrzField>([](TMehrzField &f) {
               f.Name = QStringLiteral("text");
               f.zeichenAnzeige = true;
           })
        << false
        << head(QString())
               + QStringLiteral("<textarea name=\"text\"></textarea> "
                                "<br><input name=\"anzeige_text\" type=\"text\" size=\"8\" readonly value=\"\"> </td></tr>\r\n");
    // The counter's name is anzeige_ followed by the raw name, blank included. In the text, &
    // stays while < becomes &lt;. The sizes are escaped like other attributes.
    QTest::newRow("multi-line, name, sizes and default text escaped")
        << build<TMehrzField>([](TMehrzField &f) {
               f.Name = QStringLiteral("my text");
               f.Vorgabewert = QStringLiteral("<!-- FORMMAIL --> & more");
               f.Hoehe = QStringLiteral("5\"");
               f.Breite = QStringLiteral("<4");
               f.maxLaenge = QStringLiteral("20");
               f.zeichenAnzeige = true;
           })
        << false
        << head(QString())
               + QStringLiteral("<textarea name=\"my text\" cols=\"&lt;4\" rows=\"5&quot;\" maxlength=\"20\">"
                                "&lt;!-- FORMMAIL --> & more</textarea> <br><input name=\"anzeige_my text\" type=\"text\" size=\"8\""
                                " readonly value=\"20\"> </td></tr>\r\n");
    // A limit that is not a number leaves out maxlength, yet it still appears, escaped, as the
    // counter's start value.
    QTest::newRow("multi-line, counter value escaped")
        << build<TMehrzField>([](TMehrzField &f) {
               f.Name = QStringLiteral("text");
               f.maxLaenge = QStringLiteral("2\"<");
               f.zeichenAnzeige = true;
           })
        << false
        << head(QString())
               + QStringLiteral("<textarea name=\"text\"></textarea> "
                                "<br><input name=\"anzeige_text\" type=\"text\" size=\"8\" readonly value=\"2&quot;&lt;\"> </td></tr>\r\n");
    // 2.5 is no whole number, so maxlength is left out; scriptLength shows that the limiter script
    // is left out too.
    QTest::newRow("multi-line, limit not a whole number")
        << build<TMehrzField>([](TMehrzField &f) {
               f.Name = QStringLiteral("text");
               f.maxLaenge = QStringLiteral("2.5");
           })
        << false << head(QString()) + QStringLiteral("<textarea name=\"text\"></textarea> </td></tr>\r\n");

    // A file control writes name, size and, with CSS, the class. It has no value attribute.
    const auto file = build<TFileField>([](TFileField &f) {
        f.Name = QStringLiteral("upload");
        f.Beschriftung = QStringLiteral("File");
        f.BeschriftungNach = QStringLiteral("(max. 1 MB)");
        f.Groesse = QStringLiteral("35");
    });
    QTest::newRow("file, css")
        << file << true
        << head(QStringLiteral("File"))
               + QStringLiteral("<input type=\"file\" name=\"upload\" size=\"35\" class=\"field\"> (max. 1 MB)</td></tr>\r\n");
    QTest::newRow("file, no css")
        << file << false
        << head(QStringLiteral("File"))
               + QStringLiteral("<input type=\"file\" name=\"upload\" size=\"35\"> (max. 1 MB)</td></tr>\r\n");

    // A text row spans both columns with class qxtextrow and takes its caption as markup. bCSS
    // changes nothing, as the two identical rows below show.
    const auto zw = build<TZwField>([](TZwField &f) { f.Beschriftung = QStringLiteral("<h3>Address</h3>\r\nbelow"); });
    const QString zwRow = QStringLiteral("<tr>\r\n<td colspan=\"2\" class=\"qxtextrow\">"
                                         "<h3>Address</h3>\r\nbelow</td>\r\n</tr>\r\n");
    QTest::newRow("text row, css") << zw << true << zwRow;
    QTest::newRow("text row, no css") << zw << false << zwRow;
    // An empty caption still produces the whole row, with an empty cell.
    QTest::newRow("text row, empty") << build<TZwField>([](TZwField &) {}) << true
                                     << QStringLiteral("<tr>\r\n<td colspan=\"2\" class=\"qxtextrow\">"
                                                       "</td>\r\n</tr>\r\n");
}

void TestFieldsText::rows()
{
    QFETCH(FieldPtr, field);
    QFETCH(bool, bCSS);
    QFETCH(QString, expected);
    // GenCode returns the whole table row, so each expected string covers label, control and cell
    // ends.
    QCOMPARE(field->GenCode(bCSS, {}), expected);
}

void TestFieldsText::checks_data()
{
    QTest::addColumn<FieldPtr>("field");
    QTest::addColumn<QString>("expected");

    // The alert is txtCalender3, a blank, the caption, a blank and txtCalender4, escaped for a
    // JavaScript string: " as \" and each < as \x3C. So "<b>Mail</b>" becomes \x3Cb>Mail\x3C/b>,
    // and the </ of txtCalender4 becomes \x3C/.
    const QString alert = QStringLiteral("Please fill in \\\" \\x3Cb>Mail\\x3C/b> \\\". \\x3C/");
    const auto einz = [](int kind, int minimum = 0) {
        return build<TEinzField>([=](TEinzField &f) {
            f.Name = QStringLiteral("m");
            f.Beschriftung = QStringLiteral("<b>Mail</b>");
            f.PflichtFeldTyp = kind;
            f.MinPflichtLaenge = minimum;
        });
    };
    // Of the kinds tried, only 1, 2 and 3 have their own checks. Kinds 0 and 4 and the negatives
    // fall back to the not-empty test.
    QTest::newRow("single line, kind 0") << einz(0) << notEmpty(QStringLiteral("m"), alert);
    QTest::newRow("single line, kind -1") << einz(-1) << notEmpty(QStringLiteral("m"), alert);
    QTest::newRow("single line, kind 4") << einz(4) << notEmpty(QStringLiteral("m"), alert);
    QTest::newRow("single line, kind -2") << einz(-2) << notEmpty(QStringLiteral("m"), alert);
    // The browsers' e-mail address with a top-level part of letters or in punycode; a decimal
    // number. The address is checked and sent without the blanks around it.
    const QString emailPattern = QStringLiteral("^[a-zA-Z0-9.!#$%&'*+\\/=?^_`{|}~-]+@(?:[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}"
                                                "[a-zA-Z0-9])?\\.)+(?:[a-zA-Z]{2,63}|[xX][nN]--[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,57}"
                                                "[a-zA-Z0-9])?)$");
    const QString numberPattern = QStringLiteral("/^[+-]?(?:[0-9]+(?:[.,][0-9]+)?|[.,][0-9]+)$/");
    const QString tail = QStringLiteral("alert(\"") + alert + QStringLiteral("\");\r\ndocument.QXFORM.m.focus();\r\nreturn false;\r\n}\r\n");
    // The e-mail check first writes the trimmed value back into the control and then tests it, so
    // the form sends the address without its blanks.
    QTest::newRow("single line, e-mail")
        << einz(1)
        << QStringLiteral("document.QXFORM.m.value = document.QXFORM.m.value.trim();\r\nif(!/") + emailPattern
               + QStringLiteral("/.test(document.QXFORM.m.value))  {\r\n") + tail;
    // The number check tests the trimmed value without changing the control. The pattern takes an
    // optional sign and a point or comma as the decimal mark, so "-3,5" and ".5" pass but "3."
    // does not.
    QTest::newRow("single line, number")
        << einz(2)
        << QStringLiteral("if(!") + numberPattern + QStringLiteral(".test(document.QXFORM.m.value.trim()))  {\r\n") + tail;
    // Array.from splits the string into code points, so a character outside the basic plane counts
    // once. With minimum 5, "abcd" alerts and "abcde" passes.
    QTest::newRow("single line, minimum length")
        << einz(3, 5) << QStringLiteral("if(Array.from(document.QXFORM.m.value.trim()).length < 5)  {\r\n") + tail;
    // The minimum is written as given. A negative one gives a test that never alerts, since no
    // length is below -2.
    QTest::newRow("single line, negative minimum")
        << einz(3, -2) << QStringLiteral("if(Array.from(document.QXFORM.m.value.trim()).length < -2)  {\r\n") + tail;
    // An own Meldung replaces the language alert and is escaped the same way: CRLF becomes \r\n, a
    // backslash is doubled, " becomes \" and < becomes \x3C.
    QTest::newRow("single line, own message escaped")
        << build<TEinzField>([](TEinzField &f) {
               f.Name = QStringLiteral("m");
               f.Meldung = QStringLiteral("Say \"yes\"\r\nC:\\ </script>");
           })
        << notEmpty(QStringLiteral("m"), QStringLiteral("Say \\\"yes\\\"\\r\\nC:\\\\ \\x3C/script>"));

    // A name that is no plain name reaches its control through a string, whatever it holds.
    const auto named = [](const QString &name, int kind) {
        // A short Meldung keeps the expected strings focused on how the name is handled.
        return build<TEinzField>([=](TEinzField &f) {
            f.Name = name;
            f.Meldung = QStringLiteral("M");
            f.PflichtFeldTyp = kind;
        });
    };
    // Every control reference in these rows, focus included, goes through elements["e-mail"],
    // since the hyphen cannot be part of a property name.
    const QString mailTail = QStringLiteral("alert(\"M\");\r\ndocument.QXFORM.elements[\"e-mail\"].focus();\r\nreturn false;\r\n}\r\n");
    QTest::newRow("name with a hyphen, e-mail check")
        << named(QStringLiteral("e-mail"), 1)
        << QStringLiteral("document.QXFORM.elements[\"e-mail\"].value = document.QXFORM.elements[\"e-mail\"].value.trim();\r\n"
                          "if(!/")
               + emailPattern + QStringLiteral("/.test(document.QXFORM.elements[\"e-mail\"].value))  {\r\n") + mailTail;
    QTest::newRow("name with a hyphen, number check")
        << named(QStringLiteral("e-mail"), 2)
        << QStringLiteral("if(!") + numberPattern + QStringLiteral(".test(document.QXFORM.elements[\"e-mail\"].value.trim()))  {\r\n")
               + mailTail;
    // The name's quotes become \" inside the elements[...] string, so the comment marks and plus
    // signs stay part of the string.
    QTest::newRow("name holding script")
        << named(QStringLiteral("x/*\"+alert(1)+\"*/"), 0)
        << notEmpty(QStringLiteral("elements[\"x/*\\\"+alert(1)+\\\"*/\"]"), QStringLiteral("M"));
    // A name of digits goes through elements.namedItem, because indexing elements with "12" would
    // select by position rather than by name.
    QTest::newRow("name of digits") << named(QStringLiteral("12"), 0)
                                    << notEmpty(QStringLiteral("elements.namedItem(\"12\")"), QStringLiteral("M"));
    // Kind 1 on a calendar field is ignored. It gets the plain not-empty test with the caption
    // alert.
    QTest::newRow("calendar ignores the kind") << build<TCalField>([](TCalField &f) {
        f.Name = QStringLiteral("d");
        f.Beschriftung = QStringLiteral("Date");
        f.PflichtFeldTyp = 1;
    }) << notEmpty(QStringLiteral("d"), QStringLiteral("Please fill in \\\" Date \\\". \\x3C/"));
    QTest::newRow("password") << build<TPassField>([](TPassField &f) {
        f.Name = QStringLiteral("p");
        f.Beschriftung = QStringLiteral("Password");
    }) << notEmpty(QStringLiteral("p"), QStringLiteral("Please fill in \\\" Password \\\". \\x3C/"));
    QTest::newRow("multi-line") << build<TMehrzField>([](TMehrzField &f) {
        f.Name = QStringLiteral("t");
        f.Meldung = QStringLiteral("Write something.");
    }) << notEmpty(QStringLiteral("t"), QStringLiteral("Write something."));
    // A file's value is the chosen file name and is tested without trim, so the test expression is
    // plain value.
    QTest::newRow("file") << build<TFileField>([](TFileField &f) {
        f.Name = QStringLiteral("u");
        f.Beschriftung = QStringLiteral("File");
    }) << notEmpty(QStringLiteral("u"), QStringLiteral("Please fill in \\\" File \\\". \\x3C/"), QStringLiteral("value"));
    // A text row gives no script even with Pflicht set.
    QTest::newRow("text row") << build<TZwField>([](TZwField &f) {
        f.Beschriftung = QStringLiteral("x");
        f.Pflicht = true;
    }) << QString();
}

void TestFieldsText::checks()
{
    QFETCH(FieldPtr, field);
    QFETCH(QString, expected);
    QCOMPARE(field->GenScript({}), expected);
}

void TestFieldsText::alertWithoutLanguageKeys()
{
    // Bare has neither text, so the alert becomes the caption with a blank on each side. English
    // is set back before QCOMPARE, because a failing compare returns at once and would leave Bare
    // for the tests that follow.
    m_settings->SetLanguage(QStringLiteral("Bare"));
    TPassField field;
    field.Name = QStringLiteral("p");
    field.Beschriftung = QStringLiteral("Caption");
    const QString script = field.GenScript({});
    m_settings->SetLanguage(QStringLiteral("English"));
    QCOMPARE(script, notEmpty(QStringLiteral("p"), QStringLiteral(" Caption ")));
}

void TestFieldsText::cookieCode_data()
{
    QTest::addColumn<FieldPtr>("field");
    QTest::addColumn<QString>("restore");
    QTest::addColumn<QString>("store");

    // The restoring line fills the control only when a cookie of that name exists. Both blocks end
    // with an empty line.
    const QString restore = QStringLiteral("   if (GetCookie(\"c\") != \"\") document.QXFORM.c.value = GetCookie(\"c\");\r\n\r\n");
    const QString store = QStringLiteral("   cookie_c = 'c=' + escape(document.QXFORM.c.value);\r\n"
                                         "   document.cookie = qxCookie(cookie_c);\r\n\r\n");
    // Name and Cookie live in the base type, so one filler serves every kind.
    const auto named = [](TFormField &f) {
        f.Name = QStringLiteral("c");
        f.Cookie = true;
    };
    QTest::newRow("single line") << build<TEinzField>(named) << restore << store;
    QTest::newRow("calendar") << build<TCalField>(named) << restore << store;
    QTest::newRow("password") << build<TPassField>(named) << restore << store;
    QTest::newRow("multi-line") << build<TMehrzField>(named) << restore << store;
    // The file and the text row give no cookie code even with Cookie set.
    QTest::newRow("file") << build<TFileField>(named) << QString() << QString();
    QTest::newRow("text row") << build<TZwField>(named) << QString() << QString();
    // The cookie's name and variable are written so that no name can leave them.
    QTest::newRow("name not plain")
        << build<TEinzField>([](TEinzField &f) { f.Name = QStringLiteral("e-mail \"x\""); })
        << QStringLiteral("   if (GetCookie(\"e$002Dmail$0020$0022x$0022\") != \"\") document.QXFORM.elements[\"e-mail \\\"x\\\"\"].value"
                          " = GetCookie(\"e$002Dmail$0020$0022x$0022\");\r\n\r\n")
        << QStringLiteral("   cookie_e$002Dmail$0020$0022x$0022 = 'e$002Dmail$0020$0022x$0022=' + "
                          "escape(document.QXFORM.elements[\"e-mail \\\"x\\\"\"].value);\r\n"
                          "   document.cookie = qxCookie(cookie_e$002Dmail$0020$0022x$0022);\r\n\r\n");
}

void TestFieldsText::cookieCode()
{
    QFETCH(FieldPtr, field);
    QFETCH(QString, restore);
    QFETCH(QString, store);
    // GenSetCookieValues gives the restoring part and GenSetCookie the storing part, checked on
    // the same field.
    QCOMPARE(field->GenSetCookieValues({}), restore);
    QCOMPARE(field->GenSetCookie({}), store);
}

void TestFieldsText::scriptLength_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("maxLaenge");
    QTest::addColumn<bool>("zeichenAnzeige");
    QTest::addColumn<QString>("expected");

    // Handed to the page's limiter once the form stands, with its counter box or null.
    const auto script = [](const QString &m, bool counter) {
        // %1 is the counter control or null and %2 the parsed limit. The limiter is set up on
        // DOMContentLoaded, once both controls exist.
        return QStringLiteral("<script>\r\n"
                              "<!--\r\n"
                              "document.addEventListener(\"DOMContentLoaded\", function () {\r\n"
                              "\tqxLimit(window.document.QXFORM.t, %1, %2);\r\n"
                              "});\r\n"
                              "//--></script>\r\n")
            .arg(counter ? QStringLiteral("window.document.QXFORM.anzeige_t") : QStringLiteral("null"), m);
    };
    const QString t = QStringLiteral("t");
    // An empty limit gives no script at all.
    QTest::newRow("no limit") << t << "" << true << "";
    QTest::newRow("limit, no counter") << t << "200" << false << script(QStringLiteral("200"), false);
    QTest::newRow("limit and counter") << t << "200" << true << script(QStringLiteral("200"), true);
    QTest::newRow("zero") << t << "0" << false << script(QStringLiteral("0"), false);
    // "010" is read in base 10, giving 10 rather than octal 8.
    QTest::newRow("leading zero read as decimal") << t << "010" << false << script(QStringLiteral("10"), false);
    // A fraction, a negative, letters, only blanks, or 99999999999 (above 2147483647) all give no
    // script. Blanks and a trailing line feed around a valid number are trimmed, so " 200\t" gives
    // 200.
    QTest::newRow("fraction") << t << "2.5" << true << "";
    QTest::newRow("negative") << t << "-5" << true << "";
    QTest::newRow("blank around") << t << " 200\t" << true << script(QStringLiteral("200"), true);
    QTest::newRow("line feed after") << t << "500\n" << true << script(QStringLiteral("500"), true);
    QTest::newRow("only blanks") << t << " \r\n" << true << "";
    QTest::newRow("letters") << t << "abc" << true << "";
    QTest::newRow("too large") << t << "99999999999" << true << "";
    // The two controls of a name that is no plain name.
    QString unusual = script(QStringLiteral("9"), true);
    // Swaps the plain accessors for elements[...] with the quotes escaped. The counter's name is
    // anzeige_ plus the raw name.
    unusual.replace(QStringLiteral("window.document.QXFORM.t,"), QStringLiteral("window.document.QXFORM.elements[\"my \\\"t\\\"\"],"))
        .replace(QStringLiteral("window.document.QXFORM.anzeige_t,"),
                 QStringLiteral("window.document.QXFORM.elements[\"anzeige_my \\\"t\\\"\"],"));
    QTest::newRow("name not plain") << "my \"t\"" << "9" << true << unusual;
}

void TestFieldsText::scriptLength()
{
    QFETCH(QString, name);
    QFETCH(QString, maxLaenge);
    QFETCH(bool, zeichenAnzeige);
    QFETCH(QString, expected);
    // A fresh text area per row, with only the name, limit and counter switch set.
    TMehrzField field;
    field.Name = name;
    field.maxLaenge = maxLaenge;
    field.zeichenAnzeige = zeichenAnzeige;
    QCOMPARE(field.GenScriptLength({}), expected);
    // The text area carries the limit the script keeps.
    QCOMPARE(field.GenCode(false, {}).contains(QStringLiteral(" maxlength=\"")), !expected.isEmpty());
}

void TestFieldsText::nodeRoundTrip_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QStringList>("elements");

    // Each list gives the element names in written order, with typ first. The calendar writes no
    // maxLaenge, pflichttyp or mindestLaenge, and the file writes no default, clearing or Cookie.
    QTest::newRow("single line") << "TEinzField"
                                 << QStringList{"typ", "name", "beschriftung", "beschriftungnach", "vorgabewert", "groesse",
                                                "maxLaenge", "pflicht", "meldung", "vorgabeloeschen", "pflichttyp",
                                                "mindestLaenge", "Cookie"};
    QTest::newRow("calendar") << "TCalField"
                              << QStringList{"typ", "name", "beschriftung", "beschriftungnach", "vorgabewert", "groesse",
                                             "pflicht", "meldung", "vorgabeloeschen", "Cookie", "StartYear", "EndYear"};
    QTest::newRow("password") << "TPassField"
                              << QStringList{"typ", "name", "beschriftung", "beschriftungnach", "vorgabewert", "groesse",
                                             "maxLaenge", "pflicht", "meldung", "vorgabeloeschen", "Cookie"};
    QTest::newRow("multi-line") << "TMehrzField"
                                << QStringList{"typ", "name", "beschriftung", "beschriftungnach", "vorgabewert", "hoehe",
                                               "breite", "pflicht", "meldung", "maxLaenge", "zeichenAnzeige",
                                               "zeichenAnzeigeText", "vorgabeloeschen", "Cookie"};
    QTest::newRow("file") << "TFileField"
                          << QStringList{"typ", "name", "beschriftung", "beschriftungnach", "groesse", "pflicht", "meldung"};
    // A text row writes its typ and caption only.
    QTest::newRow("text row") << "TZwField" << QStringList{"typ", "beschriftung"};
}

void TestFieldsText::nodeRoundTrip()
{
    QFETCH(QString, typ);
    QFETCH(QStringList, elements);
    const std::unique_ptr<TFormField> original = fullField(typ);
    // Written from a field with no default values left, so a value lost on reading shows as a text
    // difference.
    const XmlElement node = written(*original);
    QCOMPARE(childNames(node), elements);
    // The first child is typ, with the class name as its text.
    QCOMPARE(node.childAt(0).text(), typ);

    // Children in reverse order, through a file's bytes.
    XmlElement reversed(QStringLiteral("forms"));
    for (int i = node.childCount() - 1; i >= 0; --i)
        reversed.addChild(node.childAt(i).name(), node.childAt(i).text());
    const XmlElement parsed = XmlElement::parse(reversed.toDocument());

    // The copy is made from the typ alone, as a reader of a project would make it.
    const std::unique_ptr<TFormField> copy = makeField(typ);
    copy->GetXMLNode(parsed);
    const XmlElement again = written(*copy);
    QCOMPARE(childNames(again), elements);
    // Texts can be compared index by index, because both lists were checked to hold the same names
    // in the same order.
    for (int i = 0; i < node.childCount(); ++i)
        QCOMPARE(again.childAt(i).text(), node.childAt(i).text());
    // The generated rows must match too, with and without CSS.
    for (const bool bCSS : {false, true})
        QCOMPARE(copy->GenCode(bCSS, {}), original->GenCode(bCSS, {}));
}

void TestFieldsText::requiredAndOptional_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<bool>("convertible");

    // The element's name, whether its absence throws FieldReadError, and the text written back
    // when it was missing.
    struct Element
    {
        const char *name;
        bool required;
        const char *defaultText; // as written back after a missing element
    };
    const auto add = [](const char *typ, std::initializer_list<Element> elements) {
        // These elements are read as numbers or Booleans. Only they are also given an
        // unconvertible text.
        static const QStringList converted{"pflicht", "vorgabeloeschen", "pflichttyp", "mindestLaenge", "Cookie",
                                           "zeichenAnzeige", "StartYear", "EndYear"};
        for (const Element &e : elements) {
            QTest::addRow("%s %s", typ, e.name)
                << typ << e.name << e.required << e.defaultText << converted.contains(QLatin1String(e.name));
        }
    };
    // For a single-line field, a missing beschriftungnach reads as empty, while the clearing,
    // check kind, minimum and Cookie values fall back to 0.
    add("TEinzField", {{"name", true, ""},
                       {"beschriftung", true, ""},
                       {"beschriftungnach", false, ""},
                       {"vorgabewert", true, ""},
                       {"groesse", true, ""},
                       {"pflicht", true, ""},
                       {"maxLaenge", true, ""},
                       {"meldung", true, ""},
                       {"vorgabeloeschen", false, "0"},
                       {"pflichttyp", false, "0"},
                       {"mindestLaenge", false, "0"},
                       {"Cookie", false, "0"}});
    // Every calendar element is required, so a missing one of any kind throws.
    add("TCalField", {{"name", true, ""},
                      {"beschriftung", true, ""},
                      {"beschriftungnach", true, ""},
                      {"vorgabewert", true, ""},
                      {"groesse", true, ""},
                      {"pflicht", true, ""},
                      {"meldung", true, ""},
                      {"vorgabeloeschen", true, ""},
                      {"Cookie", true, ""},
                      {"StartYear", true, ""},
                      {"EndYear", true, ""}});
    add("TPassField", {{"name", true, ""},
                       {"beschriftung", true, ""},
                       {"beschriftungnach", false, ""},
                       {"vorgabewert", true, ""},
                       {"groesse", true, ""},
                       {"pflicht", true, ""},
                       {"maxLaenge", true, ""},
                       {"meldung", true, ""},
                       {"vorgabeloeschen", false, "0"},
                       {"Cookie", false, "0"}});
    add("TMehrzField", {{"name", true, ""},
                        {"beschriftung", true, ""},
                        {"beschriftungnach", false, ""},
                        {"vorgabewert", true, ""},
                        {"hoehe", true, ""},
                        {"breite", true, ""},
                        {"pflicht", true, ""},
                        {"meldung", true, ""},
                        {"maxLaenge", false, ""},
                        {"zeichenAnzeige", false, "0"},
                        {"zeichenAnzeigeText", false, ""},
                        {"vorgabeloeschen", false, "0"},
                        {"Cookie", false, "0"}});
    // A file field's own elements: its after-caption is optional, the rest required.
    add("TFileField", {{"name", true, ""},
                       {"beschriftung", true, ""},
                       {"beschriftungnach", false, ""},
                       {"groesse", true, ""},
                       {"pflicht", true, ""},
                       {"meldung", true, ""}});
    // A text row has a single element, and it is required.
    add("TZwField", {{"beschriftung", true, ""}});
}

void TestFieldsText::requiredAndOptional()
{
    QFETCH(QString, typ);
    QFETCH(QString, element);
    QFETCH(bool, required);
    QFETCH(QString, defaultText);
    QFETCH(bool, convertible);
    const std::unique_ptr<TFormField> original = fullField(typ);

    // Missing.
    std::unique_ptr<TFormField> field = makeField(typ);
    if (required) {
        // A missing required element makes the whole read throw.
        QVERIFY_THROWS_EXCEPTION(FieldReadError, field->GetXMLNode(nodeWith(*original, element, nullptr)));
    } else {
        // A missing optional element is read as its default, which is written back as defaultText.
        field->GetXMLNode(nodeWith(*original, element, nullptr));
        const XmlElement back = written(*field);
        QCOMPARE(childText(back, element), defaultText);
        // Every other value arrived.
        const XmlElement full = written(*original);
        // Index i matches in both nodes, because one class writes the same element list whatever
        // values it holds.
        for (int i = 0; i < full.childCount(); ++i) {
            if (full.childAt(i).name() != element)
                QCOMPARE(back.childAt(i).text(), full.childAt(i).text());
        }
    }

    // Present but not convertible.
    if (convertible) {
        // "yes" is neither a number nor a Boolean text (see booleanTexts), so it cannot be
        // converted.
        const QString bad = QStringLiteral("yes");
        // A fresh field, so nothing read in the missing-element step carries over.
        field = makeField(typ);
        if (required) {
            QVERIFY_THROWS_EXCEPTION(FieldReadError, field->GetXMLNode(nodeWith(*original, element, &bad)));
        } else {
            field->GetXMLNode(nodeWith(*original, element, &bad));
            // For an optional element an unconvertible text falls back to the default, just like a
            // missing one.
            QCOMPARE(childText(written(*field), element), defaultText);
        }
    }
}

void TestFieldsText::booleanTexts_data()
{
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("value");
    // All five input kinds read pflicht alike. The text row is left out, since it writes no
    // pflicht.
    for (const char *typ : {"TEinzField", "TCalField", "TPassField", "TMehrzField", "TFileField"}) {
        // Numbers are read by value: 1, -1, 1.0 and 1e3 (1000) give true, while 0 and 0.0 give
        // false.
        QTest::addRow("%s 1", typ) << typ << "1" << true << true;
        QTest::addRow("%s -1", typ) << typ << "-1" << true << true;
        // true and false match in any case, and blanks around them are trimmed, as " true\n"
        // shows.
        QTest::addRow("%s TRUE", typ) << typ << "TRUE" << true << true;
        QTest::addRow("%s 0", typ) << typ << "0" << true << false;
        QTest::addRow("%s false", typ) << typ << "false" << true << false;
        // "yes" and empty text are neither a number nor a Boolean word, so the read throws
        // FieldReadError.
        QTest::addRow("%s yes", typ) << typ << "yes" << false << false;
        QTest::addRow("%s empty", typ) << typ << "" << false << false;
        QTest::addRow("%s 1.0", typ) << typ << "1.0" << true << true;
        QTest::addRow("%s 0.0", typ) << typ << "0.0" << true << false;
        QTest::addRow("%s -1.0", typ) << typ << "-1.0" << true << true;
        QTest::addRow("%s 1e3", typ) << typ << "1e3" << true << true;
        QTest::addRow("%s blanks around", typ) << typ << " true\n" << true << true;
    }
}

// pflicht, the Boolean that every input field requires.
void TestFieldsText::booleanTexts()
{
    QFETCH(QString, typ);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, value);
    const std::unique_ptr<TFormField> original = fullField(typ);
    const XmlElement node = nodeWith(*original, QStringLiteral("pflicht"), &text);
    const std::unique_ptr<TFormField> field = makeField(typ);
    // What an invalid read leaves in the field is checked in failedReadKeepsEarlierValues, not
    // here.
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(FieldReadError, field->GetXMLNode(node));
        return;
    }
    field->GetXMLNode(node);
    QCOMPARE(field->Pflicht, value);
}

void TestFieldsText::failedReadKeepsEarlierValues()
{
    // Pflicht stays false in the source. Its text is replaced with "abc" below.
    TPassField source;
    source.Name = QStringLiteral("pw");
    source.Beschriftung = QStringLiteral("Password");
    source.BeschriftungNach = QStringLiteral("after");
    source.Vorgabewert = QStringLiteral("v");
    source.Groesse = QStringLiteral("9");
    source.maxLaenge = QStringLiteral("30");
    source.Meldung = QStringLiteral("m");
    const QString bad = QStringLiteral("abc");
    TPassField field;
    // Reading follows its own order, not the node's. maxLaenge comes before pflicht in the written
    // node, yet it is still empty after the throw, while the values read before pflicht stay.
    QVERIFY_THROWS_EXCEPTION(FieldReadError, field.GetXMLNode(nodeWith(source, QStringLiteral("pflicht"), &bad)));
    QCOMPARE(field.Name, source.Name);
    QCOMPARE(field.Beschriftung, source.Beschriftung);
    QCOMPARE(field.BeschriftungNach, source.BeschriftungNach);
    QCOMPARE(field.Vorgabewert, source.Vorgabewert);
    QCOMPARE(field.Groesse, source.Groesse);
    // Read after pflicht, so still empty.
    QCOMPARE(field.maxLaenge, QString());
    QCOMPARE(field.Meldung, QString());
}

void TestFieldsText::otherElementsAreIgnored()
{
    // A single-line node holds elements the other classes do not write.
    const std::unique_ptr<TFormField> einz = fullField(QStringLiteral("TEinzField"));
    const XmlElement node = written(*einz);
    TFileField file;
    // A file field takes only its own elements: groesse 20 arrives, while vorgabewert, maxLaenge,
    // pflichttyp and the rest are dropped. Writing it back therefore lists just the file's
    // elements.
    file.GetXMLNode(node);
    QCOMPARE(childNames(written(file)), (QStringList{"typ", "name", "beschriftung", "beschriftungnach", "groesse", "pflicht", "meldung"}));
    QCOMPARE(file.Groesse, QStringLiteral("20"));
    // Cookie 1 in the node does not switch the file's Cookie on, and its cookie code stays empty.
    QVERIFY(!file.Cookie);
    QCOMPARE(file.GenSetCookieValues({}), QString());
    TZwField zw;
    // A text row takes only the caption. Name f1 in the node is not read.
    zw.GetXMLNode(node);
    QCOMPARE(zw.Beschriftung, einz->Beschriftung);
    QVERIFY(zw.Name.isEmpty());
}

// The test class is declared in this source, so its moc output is included right after to supply
// the Q_OBJECT meta-object code.
VELMORA_TEST_GUILESS_MAIN(TestFieldsText)
#include "tst_fields_text.moc"
