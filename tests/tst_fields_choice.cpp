/*
 * Tests the choice fields by comparing the HTML, validation script and cookie script each one
 * generates with exact expected text, and by writing fields to XML and reading them back. Language
 * texts come through LanguageFixture, which writes its own language file and installs a
 * TProgramSettings as Settings for the fixture's lifetime. sample and blank give a fully set field
 * and an empty one of the same class. The round-trip and element tests write the first, pass it
 * through a document or alter it, and read it into the second. splitChoices and the TFieldList
 * lookups GetFieldNr and ContainsCalendarField are tested on their own.
 */
#include "TestMain.h"
#include "TestSupport.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FieldList.h"
#include "fields/PageControls.h"
#include "fields/RadioField.h"
#include "platform/ProgramSettings.h"

#include <QTest>

#include <optional>

using velmora::XmlElement;
using velmora::test::Sandbox;
using velmora::test::writeFile;

// Lets a std::shared_ptr<TFormField> be a QTest data column, as unusualNames_data needs.
Q_DECLARE_METATYPE(std::shared_ptr<TFormField>)

namespace {

// A language file of the test's own, with English as the current language. "Deutsch" has only
// the drop-down's text, "Leer" none of the keys.
class LanguageFixture
{
public:
    LanguageFixture()
    {
        // English holds every key these tests read. The Deutsch drop-down text ends in a blank,
        // which dropDownScript uses to show that only one blank reaches the alert.
        writeFile(m_sandbox.resource(QStringLiteral("lang.ini")),
                  "[English]\n"
                  "txtCheckbox1=Please tick \"\n"
                  "txtCheckbox2=\".\n"
                  "txtCheckboxList0=For\n"
                  "txtCheckboxList1=please tick at least one option.\n"
                  "txtRadioButtons0=Please make a choice for:\n"
                  "txtDropDown0=Please choose in\n"
                  "[Deutsch]\n"
                  "txtDropDown0=Bitte auswählen: \n"
                  "[Leer]\n");
        // The settings are made after the file is written and start in English; setLanguage
        // switches them for each test row.
        m_settings.emplace();
        m_settings->SetLanguage(QStringLiteral("English"));
        // The Settings pointer refers to this fixture's object until the destructor clears it.
        Settings = &*m_settings;
    }
    // Cleared in the body, which runs before m_settings and then m_sandbox are destroyed in
    // reverse declaration order, so Settings no longer refers to the object when it goes.
    ~LanguageFixture() { Settings = nullptr; }
    void setLanguage(const QString &language) { m_settings->SetLanguage(language); }

private:
    Sandbox m_sandbox;
    std::optional<TProgramSettings> m_settings;
};

QString head(const QString &caption)
{
    // The label cell that every single-row field's GenCode begins with. The caption goes in
    // unchanged, so markup in it reaches the page as markup, as dropDownCode shows with
    // <b>Colour</b>.
    return QStringLiteral("<tr><td class=\"my qxlabel\">") + caption
           + QStringLiteral("</td>\r\n<td class=\"my\">\r\n");
}

// A stand-in for the classes other units provide; only its typ matters here.
class OtherField : public TFormField
{
public:
    // Every generator returns an empty string and the XML methods do nothing, so the entries it
    // makes in fieldNumber and calendarField differ only by typ and Name.
    OtherField(const QString &typ, const QString &name)
        : m_typ(typ)
    {
        Name = name;
    }
    QString GenCode(bool, const velmora::PageControls &) const override { return {}; }
    QString GenScript(const velmora::PageControls &) const override { return {}; }
    QString GenCodePHP(bool) const override { return {}; }
    QString GenFormVarPHP() const override { return {}; }
    QString GenFormCheckPHP() const override { return {}; }
    void SetXMLNode(XmlElement &) const override {}
    void GetXMLNode(const XmlElement &) override {}
    QString typ() const override { return m_typ; }
    // Copies the whole object, typ included.
    std::unique_ptr<TFormField> clone() const override { return std::make_unique<OtherField>(*this); }

private:
    QString m_typ;
};

std::unique_ptr<TCheckBoxFieldSimple> item(const QString &name, bool pflicht = false, bool cookie = false)
{
    auto box = std::make_unique<TCheckBoxFieldSimple>();
    box->Name = name;
    // The caption is the name upper-cased, so item "a" shows as "A" in expected code and check
    // scripts.
    box->Beschriftung = name.toUpper();
    box->Pflicht = pflicht;
    box->Cookie = cookie;
    return box;
}

// An empty object of the class, as the file reader makes it.
std::unique_ptr<TFormField> blank(const QString &cls)
{
    if (cls == u"TDropDownField")
        return std::make_unique<TDropDownField>();
    if (cls == u"TRadioField")
        return std::make_unique<TRadioField>();
    if (cls == u"TCheckBoxField")
        return std::make_unique<TCheckBoxField>();
    if (cls == u"TCheckBoxFieldSimple")
        return std::make_unique<TCheckBoxFieldSimple>();
    // Any name not matched above, TCheckBoxList included, gives a check-box list.
    return std::make_unique<TCheckBoxList>();
}

// A field of the class with every value set away from its default, odd texts included.
std::unique_ptr<TFormField> sample(const QString &cls)
{
    std::unique_ptr<TFormField> field = blank(cls);
    field->Name = QStringLiteral("f_1");
    field->Beschriftung = QStringLiteral("<b>Caption</b> & \"more\"");
    field->BeschriftungNach = QStringLiteral("  after\r\nline ");
    field->Pflicht = true;
    field->Meldung = QStringLiteral("Say \"so\"\r\n");
    field->Cookie = true;
    // TCheckBoxFieldSimple derives from TCheckBoxField, so it takes the check-box branch and also
    // gets the value X.
    if (auto *drop = dynamic_cast<TDropDownField *>(field.get())) {
        drop->Vorgabewert = QStringLiteral("green");
        // Choices with a leading blank, a quoted separator, a line break and double quotes, so
        // escaping is exercised both in the document and in the code.
        drop->Felder = QStringLiteral(" red#'a#b'\r\n\"blue\"#");
        drop->Groesse = QStringLiteral("3");
    } else if (auto *radio = dynamic_cast<TRadioField *>(field.get())) {
        radio->Vorgabewert = QStringLiteral("M");
        radio->Felder = QStringLiteral("S#M#L");
        radio->singleline = true;
    } else if (auto *box = dynamic_cast<TCheckBoxField *>(field.get())) {
        box->Vorgabewert = QStringLiteral("X");
    } else if (auto *list = dynamic_cast<TCheckBoxList *>(field.get())) {
        list->Cookie = false; // not stored for a list
        list->BeschriftungNach.clear();
        // Two items that differ in mandatory and cookie flags; only the second has a value and an
        // after-text, and nodeRoundTrip checks that they survive.
        list->ListCheckboxes.push_back(item(QStringLiteral("first"), true, false));
        list->ListCheckboxes.push_back(item(QStringLiteral("second"), false, true));
        list->ListCheckboxes.back()->Vorgabewert = QStringLiteral("yes");
        list->ListCheckboxes.back()->BeschriftungNach = QStringLiteral("kept");
    }
    return field;
}

XmlElement nodeOf(const TFormField &field, const QString &name = QStringLiteral("forms"))
{
    // The element name defaults to forms, the same name listNodeItems uses for item nodes.
    XmlElement node(name);
    field.SetXMLNode(node);
    return node;
}

// The node as it comes back from a file.
XmlElement throughFile(const XmlElement &node)
{
    // Serialising and parsing again checks that odd texts such as quotes, ampersands and CR LF
    // survive the escaping.
    return XmlElement::parse(node.toDocument());
}

// Reverses the children of a field node and of its items' nodes; the items keep their order.
void reverseChildren(XmlElement &node)
{
    // A fresh element with the same name and text receives the children from last to first.
    XmlElement reversed(node.name());
    reversed.setText(node.text());
    for (int i = node.childCount() - 1; i >= 0; --i) {
        XmlElement child = node.childAt(i);
        // The loop body runs only for an ItemList child. Each item node there has its own children
        // reversed in place, while the items keep their order.
        for (int j = 0; child.name() == u"ItemList" && j < child.childCount(); ++j)
            reverseChildren(child.childAt(j));
        // addChild makes an empty child of that name, and the moved child then replaces it.
        reversed.addChild(child.name()) = std::move(child);
    }
    node = std::move(reversed);
}

int childIndex(const XmlElement &node, const QString &name)
{
    for (int i = 0; i < node.childCount(); ++i) {
        if (node.childAt(i).name() == name)
            return i;
    }
    // -1 when no child has the name; nodeElements requires a positive index.
    return -1;
}

} // namespace

class TestFieldsChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitChoices_data();
    void splitChoices();

    void dropDownCode_data();
    void dropDownCode();
    void dropDownScript_data();
    void dropDownScript();
    void dropDownCookie();

    void radioCode_data();
    void radioCode();
    void radioScript_data();
    void radioScript();
    void radioCookie_data();
    void radioCookie();

    void checkBoxCode_data();
    void checkBoxCode();
    void checkBoxScript_data();
    void checkBoxScript();
    void checkBoxCookie();

    void listCode();
    void listScript_data();
    void listScript();
    void listDefaultAlert();
    void listCookie();
    void listCopyOwnsItsItems();
    void unusualNames_data();
    void unusualNames();

    void nodeRoundTrip_data();
    void nodeRoundTrip();
    void nodeElements_data();
    void nodeElements();
    void listNodeItems();

    void fieldNumber_data();
    void fieldNumber();
    void calendarField_data();
    void calendarField();
};

void TestFieldsChoice::splitChoices_data()
{
    // The rows state the rules. # separates choices and empty choices are dropped. Blanks, tabs
    // and line breaks before a choice are skipped, but trailing ones are kept. CR, LF and CR LF
    // each separate. An apostrophe or double quote opens a span that keeps separators, line breaks
    // and the quotes themselves. An unclosed apostrophe runs to the end, and the other quote kind
    // inside a span is plain.
    QTest::addColumn<QString>("felder");
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("three in order") << "red#green#blue" << QStringList{"red", "green", "blue"};
    QTest::newRow("empty choices dropped") << "red##green#" << QStringList{"red", "green"};
    QTest::newRow("separator alone") << "#" << QStringList();
    QTest::newRow("separator first") << "#red" << QStringList{"red"};
    QTest::newRow("leading blanks skipped, trailing kept") << " red # green" << QStringList{"red ", "green"};
    QTest::newRow("only blanks and tabs between") << "a# \t #b" << QStringList{"a", "b"};
    QTest::newRow("line breaks separate") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("line breaks before a choice skipped") << "\r\n\t a" << QStringList{"a"};
    QTest::newRow("unclosed apostrophe runs to the end") << "it's red#green" << QStringList{"it's red#green"};
    QTest::newRow("quoted separator kept with quotes") << "'a#b'#c" << QStringList{"'a#b'", "c"};
    QTest::newRow("double quotes hold line breaks") << "\"a\r\nb\"#c" << QStringList{"\"a\r\nb\"", "c"};
    QTest::newRow("other quote inside is plain") << "\"it's\"#x" << QStringList{"\"it's\"", "x"};
    QTest::newRow("quote in the middle") << "big \"#1\" size#small" << QStringList{"big \"#1\" size", "small"};
    // Only Latin-1 blanks are skipped, so U+3000 stays at the front of its choice.
    QTest::newRow("non-Latin-1 blank is text") << QString::fromUtf8("\u3000a#b") << QStringList{QString::fromUtf8("\u3000a"), "b"};
}

void TestFieldsChoice::splitChoices()
{
    QFETCH(QString, felder);
    QFETCH(QStringList, choices);
    QCOMPARE(velmora::splitChoices(felder), choices);
}

void TestFieldsChoice::dropDownCode_data()
{
    // css adds class="field", groesse goes into the size attribute, and felder gives one option
    // per choice, each followed by CR LF.
    QTest::addColumn<bool>("css");
    QTest::addColumn<QString>("groesse");
    QTest::addColumn<QString>("felder");
    QTest::addColumn<QString>("control");
    QTest::newRow("styled drop-down")
        << true << "1" << "red#green"
        << "<select name=\"colour\" size=\"1\" class=\"field\"><option>red</option>\r\n<option>green</option>\r\n";
    // With no choices the select tag stands alone, and GenCode's closing follows it directly.
    QTest::newRow("plain, no choices") << false << "1" << "" << "<select name=\"colour\" size=\"1\">";
    // Double quotes in a choice stay raw in the option text. In the next row only < turns into
    // &lt;, while > and an existing &amp; pass through unchanged.
    QTest::newRow("quoted choice stays as typed")
        << false << "1" << "\"deep\" blue" << "<select name=\"colour\" size=\"1\"><option>\"deep\" blue</option>\r\n";
    // A choice is text: "<none>" shows; an entity from an older project still shows as its character.
    QTest::newRow("choices are text")
        << false << "1" << "<none>#Fish &amp; chips#<!-- FIELDS -->"
        << "<select name=\"colour\" size=\"1\"><option>&lt;none></option>\r\n<option>Fish &amp; chips</option>\r\n"
           "<option>&lt;!-- FIELDS --></option>\r\n";
    // A quote in the size is written as &quot;, so the whole value stays inside size="...".
    QTest::newRow("size cannot end its attribute")
        << false << "1\" onfocus=\"alert(1)" << "red"
        << "<select name=\"colour\" size=\"1&quot; onfocus=&quot;alert(1)\"><option>red</option>\r\n";
}

void TestFieldsChoice::dropDownCode()
{
    QFETCH(bool, css);
    QFETCH(QString, groesse);
    QFETCH(QString, felder);
    QFETCH(QString, control);
    TDropDownField field;
    field.Name = QStringLiteral("colour");
    field.Beschriftung = QStringLiteral("<b>Colour</b>");
    field.BeschriftungNach = QStringLiteral("please");
    field.Vorgabewert = QStringLiteral("green"); // never shown
    field.Groesse = groesse;
    field.Felder = felder;
    // The expected row is head, then the control, then </select>, a blank and the after-text.
    QCOMPARE(field.GenCode(css, {}), head(QStringLiteral("<b>Colour</b>")) + control + QStringLiteral("</select> please</td></tr>\r\n"));
}

void TestFieldsChoice::dropDownScript_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("groesse");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("expected");
    // The server script's text in the page's language, with the "!" its error line adds.
    const QString english = QStringLiteral("Please choose in Colour!");
    // first is the lowest selectedIndex that counts as a choice; alert is the text between the
    // quotes of alert().
    const auto script = [](char first, const QString &alert) {
        return QStringLiteral("if (document.QXFORM.colour.selectedIndex < %1)\r\n{\r\nalert(\"%2\");\r\n"
                              "document.QXFORM.colour.focus();\r\nreturn (false);\r\n}\r\n")
            .arg(QChar::fromLatin1(first), alert);
    };
    // Size 1 and 0 require an index of at least 1, so the first entry counts as no choice. Any
    // other size, including an empty one or " 1" with a leading blank, accepts index 0.
    QTest::newRow("drop-down 1") << "English" << "1" << "" << script('1', english);
    QTest::newRow("drop-down 0") << "English" << "0" << "" << script('1', english);
    QTest::newRow("list box") << "English" << "5" << "" << script('0', english);
    QTest::newRow("empty size") << "English" << "" << "" << script('0', english);
    QTest::newRow("blank before 1") << "English" << " 1" << "" << script('0', english);
    // One blank before the caption, though the language text ends in one.
    QTest::newRow("German, the text ends in a blank") << "Deutsch" << "1" << ""
                            << script('1', QStringLiteral("Bitte ausw\u00e4hlen: Colour!"));
    // Without the key, the alert is a blank, the caption and "!".
    QTest::newRow("language without the text") << "Leer" << "1" << "" << script('1', QStringLiteral(" Colour!"));
    // An own message replaces the language text. Quote, CR, LF and backslash are escaped, and </
    // becomes \x3C/, so the emitted text contains no </.
    QTest::newRow("own text escaped")
        << "English" << "1" << "Say \"so\"\r\n</script>\\" << script('1', QStringLiteral("Say \\\"so\\\"\\r\\n\\x3C/script>\\\\"));
}

void TestFieldsChoice::dropDownScript()
{
    QFETCH(QString, language);
    QFETCH(QString, groesse);
    QFETCH(QString, meldung);
    QFETCH(QString, expected);
    // The fixture must exist before GenScript runs, since the alert text depends on the current
    // language.
    LanguageFixture fixture;
    fixture.setLanguage(language);
    TDropDownField field;
    field.Name = QStringLiteral("colour");
    field.Beschriftung = QStringLiteral("Colour");
    field.Groesse = groesse;
    field.Meldung = meldung;
    QCOMPARE(field.GenScript({}), expected);
}

void TestFieldsChoice::dropDownCookie()
{
    TDropDownField field;
    field.Name = QStringLiteral("colour");
    // Restored only when the cookie is there, so a list box keeps its empty selection.
    QCOMPARE(field.GenSetCookieValues({}),
             QStringLiteral("   if (GetCookie(\"colour\") != \"\") document.QXFORM.colour.selectedIndex = GetCookie(\"colour\");\r\n\r\n"));
    // Storing writes the selected index under cookie_colour and hands it to qxCookie.
    QCOMPARE(field.GenSetCookie({}),
             QStringLiteral("   cookie_colour = 'colour=' + document.QXFORM.colour.selectedIndex;\r\n"
                            "   document.cookie = qxCookie(cookie_colour);\r\n\r\n"));
}

void TestFieldsChoice::radioCode_data()
{
    QTest::addColumn<bool>("css");
    QTest::addColumn<bool>("singleline");
    QTest::addColumn<QString>("felder");
    QTest::addColumn<QString>("buttons");
    // Without singleline each label is followed by <br>; with it, only by CR LF.
    QTest::newRow("styled, one under the other")
        << true << false << "S#M"
        << "<label><input type=\"radio\" name=\"size\" value=\"S\" class=\"field\">S</label><br>\r\n"
           "<label><input type=\"radio\" name=\"size\" value=\"M\" class=\"field\">M</label><br>\r\n";
    QTest::newRow("plain, on one line")
        << false << true << "S#M"
        << "<label><input type=\"radio\" name=\"size\" value=\"S\">S</label>\r\n"
           "<label><input type=\"radio\" name=\"size\" value=\"M\">M</label>\r\n";
    // No choices give no buttons, and the after-text follows head directly, with no blank in
    // between.
    QTest::newRow("no buttons") << true << false << "" << "";
    // In the value attribute a quote becomes &quot;; in the label text it stays raw.
    QTest::newRow("quotes in the value, not in the label")
        << false << false << "\"big\" one#small"
        << "<label><input type=\"radio\" name=\"size\" value=\"&quot;big&quot; one\">\"big\" one</label><br>\r\n"
           "<label><input type=\"radio\" name=\"size\" value=\"small\">small</label><br>\r\n";
    // The label shows the value it sends, as text.
    QTest::newRow("markup in a choice is text")
        << false << true << "<b>big</b>#S &amp; M"
        << "<label><input type=\"radio\" name=\"size\" value=\"&lt;b>big&lt;/b>\">&lt;b>big&lt;/b></label>\r\n"
           "<label><input type=\"radio\" name=\"size\" value=\"S &amp; M\">S &amp; M</label>\r\n";
}

void TestFieldsChoice::radioCode()
{
    QFETCH(bool, css);
    QFETCH(bool, singleline);
    QFETCH(QString, felder);
    QFETCH(QString, buttons);
    TRadioField field;
    field.Name = QStringLiteral("size");
    field.Beschriftung = QStringLiteral("Size");
    field.BeschriftungNach = QStringLiteral("(pick)");
    field.Felder = felder;
    field.singleline = singleline;
    // Unlike the drop-down, the after-text follows the buttons with no blank before it.
    QCOMPARE(field.GenCode(css, {}), head(QStringLiteral("Size")) + buttons + QStringLiteral("(pick)</td></tr>\r\n"));
}

void TestFieldsChoice::radioScript_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("felder");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("expected");
    // The group form: any checked button sets Option.
    const QString loop = QStringLiteral("for (i = 0;  i < document.QXFORM.size.length;  i++)\r\n  {\r\n"
                                        "    if (document.QXFORM.size[ i ].checked)\r\n        Option = true;\r\n  }\r\n");
    // A failed check puts the focus on the first button.
    const auto script = [](const QString &test, const QString &alert, const QString &first = QStringLiteral("size[0]")) {
        return QStringLiteral("var Option = false;\r\n") + test + QStringLiteral("  if (!Option)\r\n  {\r\nalert(\"") + alert
               + QStringLiteral("\");\r\n")
               + (first.isEmpty() ? QString() : QStringLiteral("document.QXFORM.") + first + QStringLiteral(".focus();\r\n"))
               + QStringLiteral("    return (false);\r\n  }\r\n");
    };
    // The language text, a blank, the caption and a trailing blank.
    const QString alert = QStringLiteral("Please make a choice for: Size ");
    QTest::newRow("group") << "English" << "S#M#L" << "" << script(loop, alert);
    // A missing key leaves only the blanks around the caption.
    QTest::newRow("key missing") << "Leer" << "S#M" << "" << script(loop, QStringLiteral(" Size "));
    QTest::newRow("own text escaped") << "English" << "S#M" << "\"Size\"?" << script(loop, QStringLiteral("\\\"Size\\\"?"));
    // One button is no list in the script; no button is no element at all.
    QTest::newRow("one button") << "English" << "S"
                                << "" << script(QStringLiteral("    if (document.QXFORM.size.checked)\r\n        Option = true;\r\n"), alert,
                                                QStringLiteral("size"));
    // "#" gives no choices, so no test and no focus line are emitted; Option stays false and the
    // alert fires whenever the script runs.
    QTest::newRow("no button") << "English" << "#" << "" << script(QString(), alert, QString());
}

void TestFieldsChoice::radioScript()
{
    QFETCH(QString, language);
    QFETCH(QString, felder);
    QFETCH(QString, meldung);
    QFETCH(QString, expected);
    LanguageFixture fixture;
    fixture.setLanguage(language);
    TRadioField field;
    field.Name = QStringLiteral("size");
    field.Beschriftung = QStringLiteral("Size");
    field.Felder = felder;
    field.Meldung = meldung;
    QCOMPARE(field.GenScript({}), expected);
}

void TestFieldsChoice::radioCookie_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("felder");
    QTest::addColumn<QString>("restore");
    QTest::addColumn<QString>("store");
    QTest::newRow("group")
        << "size" << "S#M"
        // Only an index of a button that is there: a stale one must not stop the later restores.
        << "    i$size = GetCookie(\"size\");\r\nif (i$size != \"\" && document.QXFORM.size[i$size])   "
           "document.QXFORM.size[i$size].checked  = true;\r\n\r\n"
        << "    for (i = 0;  i < document.QXFORM.size.length;  i++)\r\n"
           "\t\t{\r\n"
           "\t\t  if (document.QXFORM.size[i].checked)\r\n"
           "\t\t  {\r\n"
           "\t\t      cookie_size = 'size=' + i;\r\n"
           "\t\t      document.cookie = qxCookie(cookie_size);\r\n"
           "\t\t  }\r\n"
           "\t\t}\r\n"
           "\r\n";
    // A single button is not a list: it is restored only for index 0 and stored as 'size=0' when
    // checked.
    QTest::newRow("one button")
        << "size" << "S"
        << "    i$size = GetCookie(\"size\");\r\nif (i$size == \"0\")   document.QXFORM.size.checked  = true;\r\n\r\n"
        << "    if (document.QXFORM.size.checked)\r\n"
           "\t\t  {\r\n"
           "\t\t      cookie_size = 'size=0';\r\n"
           "\t\t      document.cookie = qxCookie(cookie_size);\r\n"
           "\t\t  }\r\n"
           "\r\n";
    // No choices give no cookie code at all.
    QTest::newRow("no button") << "size" << "" << "" << "";
    // "i" and the name would be the keyword "if"; "i$" begins no word of the script language.
    QTest::newRow("group named f")
        << "f" << "S#M"
        << "    i$f = GetCookie(\"f\");\r\nif (i$f != \"\" && document.QXFORM.f[i$f])   document.QXFORM.f[i$f].checked  = true;\r\n\r\n"
        << "    for (i = 0;  i < document.QXFORM.f.length;  i++)\r\n"
           "\t\t{\r\n"
           "\t\t  if (document.QXFORM.f[i].checked)\r\n"
           "\t\t  {\r\n"
           "\t\t      cookie_f = 'f=' + i;\r\n"
           "\t\t      document.cookie = qxCookie(cookie_f);\r\n"
           "\t\t  }\r\n"
           "\t\t}\r\n"
           "\r\n";
}

void TestFieldsChoice::radioCookie()
{
    QFETCH(QString, name);
    QFETCH(QString, felder);
    QFETCH(QString, restore);
    QFETCH(QString, store);
    TRadioField field;
    field.Name = name;
    field.Felder = felder;
    QCOMPARE(field.GenSetCookieValues({}), restore);
    QCOMPARE(field.GenSetCookie({}), store);
}

void TestFieldsChoice::checkBoxCode_data()
{
    // simple picks TCheckBoxFieldSimple, the list item, which renders a label with the caption and
    // no row or after-text. TCheckBoxField gives a full row with the after-text after a blank.
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("css");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    const QString row = head(QStringLiteral("Agree"));
    QTest::newRow("fresh box, styled")
        << false << true << "x" << row + "<input type=\"Checkbox\" name=\"agree\" value=\"x\" class=\"field\"> terms</td></tr>\r\n";
    QTest::newRow("plain, quote in the value")
        << false << false << "a\"b" << row + "<input type=\"Checkbox\" name=\"agree\" value=\"a&quot;b\"> terms</td></tr>\r\n";
    QTest::newRow("empty value") << false << false << "" << row + "<input type=\"Checkbox\" name=\"agree\" value=\"\"> terms</td></tr>\r\n";
    // Only < is escaped in the value; the rest of the placeholder stays as typed.
    QTest::newRow("placeholder in the value")
        << false << false << "<!-- FIELDS -->" << row + "<input type=\"Checkbox\" name=\"agree\" value=\"&lt;!-- FIELDS -->\"> terms</td></tr>\r\n";
    QTest::newRow("item, styled")
        << true << true << "x" << "<label><input type=\"Checkbox\" name=\"agree\" value=\"x\" class=\"field\"> Agree</label><br>\r\n";
    QTest::newRow("item, plain") << true << false << "X"
                                 << "<label><input type=\"Checkbox\" name=\"agree\" value=\"X\"> Agree</label><br>\r\n";
}

void TestFieldsChoice::checkBoxCode()
{
    QFETCH(bool, simple);
    QFETCH(bool, css);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    std::unique_ptr<TCheckBoxField> field =
        simple ? std::make_unique<TCheckBoxFieldSimple>() : std::make_unique<TCheckBoxField>();
    // Both classes start with the value x, which is checked here before it is overwritten.
    QCOMPARE(field->Vorgabewert, QStringLiteral("x"));
    field->Name = QStringLiteral("agree");
    field->Beschriftung = QStringLiteral("Agree");
    field->BeschriftungNach = QStringLiteral("terms");
    field->Vorgabewert = value;
    QCOMPARE(field->GenCode(css, {}), expected);
}

void TestFieldsChoice::checkBoxScript_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("alert");
    // The alert is txtCheckbox1, a blank, the caption, a blank and txtCheckbox2, with the language
    // text's own quotes escaped.
    QTest::newRow("language texts") << "English" << "" << "Please tick \\\" Agree \\\".";
    QTest::newRow("keys missing") << "Leer" << "" << " Agree ";
    // An own message replaces the language texts, with CR LF escaped.
    QTest::newRow("own text escaped") << "English" << "Tick\r\nit" << "Tick\\r\\nit";
}

void TestFieldsChoice::checkBoxScript()
{
    QFETCH(QString, language);
    QFETCH(QString, meldung);
    QFETCH(QString, alert);
    LanguageFixture fixture;
    fixture.setLanguage(language);
    TCheckBoxField field;
    field.Name = QStringLiteral("agree");
    field.Beschriftung = QStringLiteral("Agree");
    field.Meldung = meldung;
    // The check fails when the box is unchecked; it then focuses the box and returns false.
    QCOMPARE(field.GenScript({}), QStringLiteral("if(document.QXFORM.agree.checked  == false)\r\n    {\r\nalert(\"") + alert
                                    + QStringLiteral("\");\r\n     document.QXFORM.agree.focus();\r\n     return false;\r\n    }\r\n"));
}

void TestFieldsChoice::checkBoxCookie()
{
    TCheckBoxField field;
    field.Name = QStringLiteral("agree");
    // Restored only when the cookie holds 'true'; storing writes true or false either way.
    QCOMPARE(field.GenSetCookieValues({}),
             QStringLiteral("   if (GetCookie(\"agree\") == 'true') document.QXFORM.agree.checked  = true;\r\n\r\n"));
    QCOMPARE(field.GenSetCookie({}), QStringLiteral("   if (document.QXFORM.agree.checked) cookie_agree = 'agree=true';\r\n"
                                                  "   else cookie_agree = 'agree=false';\r\n"
                                                  "   document.cookie = qxCookie(cookie_agree);\r\n\r\n"));
}

void TestFieldsChoice::listCode()
{
    TCheckBoxList list;
    list.Name = QStringLiteral("extras");
    list.Beschriftung = QStringLiteral("Extras");
    list.BeschriftungNach = QStringLiteral("unused");
    // An empty list gives only head and the closing; the after-text never appears.
    QCOMPARE(list.GenCode(true, {}), head(QStringLiteral("Extras")) + QStringLiteral("</td></tr>\r\n"));
    list.ListCheckboxes.push_back(item(QStringLiteral("a")));
    list.ListCheckboxes.push_back(item(QStringLiteral("b")));
    // Each item renders as its label with the upper-cased caption, one after another inside the
    // single cell.
    QCOMPARE(list.GenCode(false, {}), head(QStringLiteral("Extras"))
                                      + QStringLiteral("<label><input type=\"Checkbox\" name=\"a\" value=\"x\"> A</label><br>\r\n"
                                                       "<label><input type=\"Checkbox\" name=\"b\" value=\"x\"> B</label><br>\r\n"
                                                       "</td></tr>\r\n"));
}

void TestFieldsChoice::listScript_data()
{
    QTest::addColumn<bool>("listPflicht");
    QTest::addColumn<QString>("items");      // one letter per item, upper case when mandatory
    QTest::addColumn<QString>("itemLines");  // the items tested in the list's own block; "-" for none
    QTest::addColumn<QString>("itemChecks"); // the items whose own check follows
    // Nothing mandatory gives an empty script, and a mandatory item alone adds only its own check.
    // A mandatory list adds one block that tests every item, whatever the items' flags.
    QTest::newRow("nothing mandatory") << false << "ab" << "" << "";
    QTest::newRow("one mandatory item only") << false << "aB" << "" << "b";
    QTest::newRow("list and two items") << true << "AB" << "ab" << "ab";
    QTest::newRow("list only") << true << "ab" << "ab" << "";
    // A mandatory list without items still gets the block, with no test and no focus line; "-"
    // keeps itemLines non-empty for this case.
    QTest::newRow("list without items") << true << "" << "-" << "";
}

void TestFieldsChoice::listScript()
{
    QFETCH(bool, listPflicht);
    QFETCH(QString, items);
    QFETCH(QString, itemLines);
    QFETCH(QString, itemChecks);
    // English is current, so the default alert is built from txtCheckboxList0 and
    // txtCheckboxList1.
    LanguageFixture fixture;
    TCheckBoxList list;
    list.Beschriftung = QStringLiteral("Extras");
    list.Pflicht = listPflicht;
    for (const QChar c : items)
        list.ListCheckboxes.push_back(item(c.toLower(), c.isUpper()));

    QString expected;
    // The block appears only when the row lists tested items or "-".
    if (!itemLines.isEmpty()) {
        expected = QStringLiteral("{\r\n\t  $check = false;\r\n");
        for (const QChar c : itemLines) {
            if (c != u'-')
                expected += QStringLiteral("\tif (document.QXFORM.%1.checked) $check = true;\r\n").arg(c);
        }
        expected += QStringLiteral("\tif ($check==false)\r\n\t{\r\n"
                                   "\t\talert(\"For \\\"Extras\\\" please tick at least one option.\");\r\n");
        // A failed check puts the focus on the first box.
        if (!items.isEmpty())
            expected += QStringLiteral("\t\tdocument.QXFORM.%1.focus();\r\n").arg(items.at(0).toLower());
        expected += QStringLiteral("\t\treturn false;\r\n\t}\r\n}\r\n\r\n");
    }
    // Each mandatory item's check equals that of a plain TCheckBoxField with the same name and
    // upper-cased caption, and it is appended after the block.
    for (const QChar c : itemChecks) {
        TCheckBoxField box;
        box.Name = c;
        box.Beschriftung = c.toUpper();
        expected += box.GenScript({});
    }
    QCOMPARE(list.GenScript({}), expected);
}

void TestFieldsChoice::listDefaultAlert()
{
    LanguageFixture fixture;
    TCheckBoxList list;
    // The default alert puts the caption between escaped quotes and also escapes the caption
    // itself: its quotes and its backslash each get a backslash.
    list.Pflicht = true;
    list.Beschriftung = QStringLiteral("Say \"hi\"\\");
    const QString script = list.GenScript({});
    QVERIFY2(script.contains(QStringLiteral("alert(\"For \\\"Say \\\"hi\\\"\\\\\\\" please tick at least one option.\");")),
             qPrintable(script));
    // An own message replaces the default, with </ written as \x3C/.
    list.Meldung = QStringLiteral("Tick one</");
    QVERIFY(list.GenScript({}).contains(QStringLiteral("alert(\"Tick one\\x3C/\");")));
}

void TestFieldsChoice::listCookie()
{
    TCheckBoxList list;
    list.Cookie = true; // the list's own flag plays no part
    list.ListCheckboxes.push_back(item(QStringLiteral("a")));
    // With one item that has no cookie flag, both cookie scripts are empty.
    QCOMPARE(list.GenSetCookieValues({}), QString());
    QCOMPARE(list.GenSetCookie({}), QString());

    list.ListCheckboxes.push_back(item(QStringLiteral("b"), false, true));
    list.ListCheckboxes.push_back(item(QStringLiteral("c"), false, true));
    list.Cookie = false;
    // Only items with their cookie flag set are restored, in list order.
    QCOMPARE(list.GenSetCookieValues({}),
             QStringLiteral("   if (GetCookie(\"b\") == 'true') document.QXFORM.b.checked  = true;\r\n\r\n"
                            "   if (GetCookie(\"c\") == 'true') document.QXFORM.c.checked  = true;\r\n\r\n"));
    // Storing is the items' own store code joined together, with item a adding nothing.
    QCOMPARE(list.GenSetCookie({}), list.ListCheckboxes[1]->GenSetCookie({}) + list.ListCheckboxes[2]->GenSetCookie({}));
}

void TestFieldsChoice::listCopyOwnsItsItems()
{
    auto original = sample(QStringLiteral("TCheckBoxList"));
    // The original's code is taken before any change and serves as the reference for both copies.
    const QString code = original->GenCode(true, {});
    std::unique_ptr<TFormField> copy = original->clone();
    QCOMPARE(copy->GenCode(true, {}), code);
    // Renaming the copy's first item leaves the original's code as it was, so clone copies the
    // items rather than sharing them.
    static_cast<TCheckBoxList &>(*copy).ListCheckboxes.front()->Name = QStringLiteral("changed");
    QCOMPARE(original->GenCode(true, {}), code);

    TCheckBoxList assigned;
    assigned.ListCheckboxes.push_back(item(QStringLiteral("old")));
    // Assignment replaces the item already there with copies of the original's two items.
    assigned = static_cast<const TCheckBoxList &>(*original);
    QCOMPARE(assigned.GenCode(true, {}), code);

    // A copied item is still an item: no row of its own.
    const auto &firstItem = *static_cast<const TCheckBoxList &>(*original).ListCheckboxes.front();
    QCOMPARE(firstItem.clone()->GenCode(false, {}), firstItem.GenCode(false, {}));
}

void TestFieldsChoice::unusualNames_data()
{
    // A name from an older file that the name rule would refuse: the scripts reach the control
    // through a string and keep the cookie under a name of script characters.
    QTest::addColumn<std::shared_ptr<TFormField>>("field");
    const QString name = QStringLiteral("e-mail");
    auto drop = std::make_shared<TDropDownField>();
    drop->Felder = QStringLiteral("a#b");
    auto group = std::make_shared<TRadioField>();
    group->Felder = QStringLiteral("a#b");
    auto single = std::make_shared<TRadioField>();
    single->Felder = QStringLiteral("a");
    auto box = std::make_shared<TCheckBoxField>();
    // All four get the name and both flags, so each generator emits code that uses the name.
    for (const std::shared_ptr<TFormField> &field : std::initializer_list<std::shared_ptr<TFormField>>{drop, group, single, box}) {
        field->Name = name;
        field->Pflicht = true;
        field->Cookie = true;
    }
    auto list = std::make_shared<TCheckBoxList>();
    list->Pflicht = true;
    // For the list, only its one item carries the name and flags.
    list->ListCheckboxes.push_back(item(name, true, true));
    QTest::newRow("drop-down") << std::shared_ptr<TFormField>(drop);
    QTest::newRow("radio buttons") << std::shared_ptr<TFormField>(group);
    QTest::newRow("one radio button") << std::shared_ptr<TFormField>(single);
    QTest::newRow("check box") << std::shared_ptr<TFormField>(box);
    QTest::newRow("check-box list item") << std::shared_ptr<TFormField>(list);
}

void TestFieldsChoice::unusualNames()
{
    QFETCH(std::shared_ptr<TFormField>, field);
    LanguageFixture fixture;
    // All four outputs are joined, so a check finds the name whichever generator writes it.
    const QString code = field->GenCode(true, {}) + field->GenScript({}) + field->GenSetCookieValues({}) + field->GenSetCookie({});
    // The control keeps its name in the HTML and is reached by string in scripts; in the cookie
    // name the hyphen is written as $002D.
    for (const char *part : {"name=\"e-mail\"", "document.QXFORM.elements[\"e-mail\"]", "GetCookie(\"e$002Dmail\")",
                             "cookie_e$002Dmail = 'e$002Dmail="})
        QVERIFY2(code.contains(QLatin1String(part)), part);
    // No generator writes the raw name where script syntax follows it.
    QVERIFY(!code.contains(QStringLiteral("QXFORM.e-mail")));
    QVERIFY(!code.contains(QStringLiteral("'e-mail=")));
}

void TestFieldsChoice::nodeRoundTrip_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<bool>("reversed");
    // Every class appears twice: once with children in written order and once reversed.
    for (const bool reversed : {false, true}) {
        const char *order = reversed ? ", children reversed" : "";
        QTest::addRow("drop-down%s", order) << "TDropDownField" << "TDropDownField" << reversed;
        QTest::addRow("radio%s", order) << "TRadioField" << "TRadioField" << reversed;
        QTest::addRow("check box%s", order) << "TCheckBoxField" << "TCheckBoxField" << reversed;
        // The list item writes the typ TCheckBoxField, not its own class name.
        QTest::addRow("list item%s", order) << "TCheckBoxFieldSimple" << "TCheckBoxField" << reversed;
        QTest::addRow("check-box list%s", order) << "TCheckBoxList" << "TCheckBoxList" << reversed;
    }
}

void TestFieldsChoice::nodeRoundTrip()
{
    QFETCH(QString, cls);
    QFETCH(QString, typ);
    QFETCH(bool, reversed);
    const auto original = sample(cls);
    const XmlElement written = nodeOf(*original);
    // typ is the first child written.
    QCOMPARE(written.childAt(0).name(), QStringLiteral("typ"));
    QCOMPARE(written.childAt(0).text(), typ);

    XmlElement stored = throughFile(written);
    if (reversed)
        reverseChildren(stored);
    auto read = blank(cls);
    read->GetXMLNode(stored);
    // Writing the read field again must give the same document, so every value survived; the
    // generated code must match too.
    QCOMPARE(nodeOf(*read).toDocument(), written.toDocument());
    QCOMPARE(read->GenCode(true, {}), original->GenCode(true, {}));
    if (auto *list = dynamic_cast<TCheckBoxList *>(read.get())) {
        QCOMPARE(list->ListCheckboxes.size(), size_t(2));
        // The second item's after-text survives, even though sample clears the list's own.
        QCOMPARE(list->ListCheckboxes[1]->BeschriftungNach, QStringLiteral("kept"));
    }
}

void TestFieldsChoice::nodeElements_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("fallback"); // what an optional element reads as when missing
    // Adds one row per element, named by class and element; required rows carry no fallback.
    const auto rows = [](const char *cls, std::initializer_list<const char *> required,
                         std::initializer_list<std::pair<const char *, const char *>> optional) {
        for (const char *element : required)
            QTest::addRow("%s %s", cls, element) << cls << element << true << QString();
        for (const auto &[element, fallback] : optional)
            QTest::addRow("%s %s", cls, element) << cls << element << false << fallback;
    };
    rows("TDropDownField", {"name", "beschriftung", "vorgabewert", "felder", "groesse", "pflicht", "meldung"},
         {{"beschriftungnach", ""}, {"Cookie", "0"}});
    rows("TRadioField", {"name", "beschriftung", "vorgabewert", "felder", "pflicht", "meldung"},
         {{"beschriftungnach", ""}, {"Cookie", "0"}, {"singleline", "0"}});
    rows("TCheckBoxField", {"name", "beschriftung", "vorgabewert", "pflicht", "meldung"},
         {{"beschriftungnach", ""}, {"Cookie", "0"}});
    // For the list, name is optional and reads as empty when missing.
    rows("TCheckBoxList", {"beschriftung", "pflicht", "meldung", "ItemList"}, {{"name", ""}});
}

void TestFieldsChoice::nodeElements()
{
    QFETCH(QString, cls);
    QFETCH(QString, element);
    QFETCH(bool, required);
    QFETCH(QString, fallback);
    XmlElement node = nodeOf(*sample(cls));
    const int index = childIndex(node, element);
    // A positive index means the element was written and is not the typ at position 0.
    QVERIFY(index > 0);
    node.removeChildAt(index);
    auto read = blank(cls);
    if (required) {
        // A missing required element makes GetXMLNode throw FieldReadError.
        QVERIFY_THROWS_EXCEPTION(velmora::FieldReadError, read->GetXMLNode(node));
        return;
    }
    read->GetXMLNode(node);
    const XmlElement rewritten = nodeOf(*read);
    // The removed optional element is written again with its fallback value.
    QCOMPARE(rewritten.child(element)->text(), fallback);
    // Everything else reads as stored.
    for (int i = 0; i < node.childCount(); ++i)
        QCOMPARE(rewritten.child(node.childAt(i).name())->text(), node.childAt(i).text());
}

void TestFieldsChoice::listNodeItems()
{
    // A list node built by hand, with no name element.
    XmlElement node(QStringLiteral("forms"));
    node.addChild(QStringLiteral("typ"), QStringLiteral("TCheckBoxList"));
    node.addChild(QStringLiteral("beschriftung"), QStringLiteral("Extras"));
    node.addChild(QStringLiteral("pflicht"), QStringLiteral("0"));
    node.addChild(QStringLiteral("meldung"), QString());
    XmlElement &items = node.addChild(QStringLiteral("ItemList"));
    // Items sit under ItemList with any element name: forms, anything and feld.
    items.addChild(QStringLiteral("forms")) = nodeOf(*item(QStringLiteral("a")));
    XmlElement &other = items.addChild(QStringLiteral("anything"));
    // This node's typ names another class and it has no other children; it is passed over without
    // an error.
    other.addChild(QStringLiteral("typ"), QStringLiteral("TEinzField"));
    items.addChild(QStringLiteral("feld")) = nodeOf(*item(QStringLiteral("b")), QStringLiteral("feld"));

    TCheckBoxList list;
    list.GetXMLNode(node);
    // The missing name reads as empty. Of the three item nodes, only the two check boxes are read,
    // with b second.
    QCOMPARE(list.Name, QString());
    QCOMPARE(list.ListCheckboxes.size(), size_t(2));
    QCOMPARE(list.ListCheckboxes[1]->Name, QStringLiteral("b"));

    // A broken item stops the reading; the items before it stay, the broken one is not added.
    XmlElement broken = nodeOf(*item(QStringLiteral("c")));
    // Item c lacks its required pflicht element.
    broken.removeChildAt(childIndex(broken, QStringLiteral("pflicht")));
    items.addChild(QStringLiteral("forms")) = broken;
    TCheckBoxList partial;
    QVERIFY_THROWS_EXCEPTION(velmora::FieldReadError, partial.GetXMLNode(node));
    // Reading stopped at c, with a and b already added.
    QCOMPARE(partial.ListCheckboxes.size(), size_t(2));

    items.removeChildAt(items.childCount() - 1);
    // An item node without typ also stops the reading with an error, after the two items.
    items.addChild(QStringLiteral("forms")).addChild(QStringLiteral("name"), QStringLiteral("no typ"));
    TCheckBoxList untyped;
    QVERIFY_THROWS_EXCEPTION(velmora::FieldReadError, untyped.GetXMLNode(node));
    QCOMPARE(untyped.ListCheckboxes.size(), size_t(2));
}

void TestFieldsChoice::fieldNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    // The list below holds, by index: 0 radio first, 1 drop-down dup, 2 list extras with items a
    // and first, 3 unnamed TZwField, 4 check box dup, 5 unnamed TZwField. An item's name finds its
    // list's index. With several matches the highest index wins, so first gives 2, not 0.
    QTest::newRow("item inside the list") << "a" << 2;
    QTest::newRow("item after a field of that name") << "first" << 2;
    QTest::newRow("the list's own name") << "extras" << 2;
    QTest::newRow("highest of two") << "dup" << 4;
    // Matching is case-sensitive.
    QTest::newRow("case differs") << "First" << -1;
    // The empty name matches both unnamed TZwField entries and gives the later one, 5.
    QTest::newRow("empty text finds the last text row") << "" << 5;
    QTest::newRow("unknown") << "zzz" << -1;
}

void TestFieldsChoice::fieldNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    TFieldList fields;
    // An empty list gives -1.
    QCOMPARE(fields.GetFieldNr(name), -1);

    auto radio = std::make_unique<TRadioField>();
    radio->Name = QStringLiteral("first");
    fields.append(std::move(radio));
    auto drop = std::make_unique<TDropDownField>();
    drop->Name = QStringLiteral("dup");
    fields.append(std::move(drop));
    auto list = std::make_unique<TCheckBoxList>();
    list->Name = QStringLiteral("extras");
    list->ListCheckboxes.push_back(item(QStringLiteral("a")));
    list->ListCheckboxes.push_back(item(QStringLiteral("first")));
    fields.append(std::move(list));
    fields.append(std::make_unique<OtherField>(QStringLiteral("TZwField"), QString()));
    auto box = std::make_unique<TCheckBoxField>();
    box->Name = QStringLiteral("dup");
    fields.append(std::move(box));
    fields.append(std::make_unique<OtherField>(QStringLiteral("TZwField"), QString()));
    QCOMPARE(fields.GetFieldNr(name), number);
}

void TestFieldsChoice::calendarField_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("contains");
    // Only an entry whose typ is TCalField counts, wherever it stands in the list.
    QTest::newRow("empty list") << QStringList() << false;
    QTest::newRow("single-line fields only") << QStringList{"TEinzField", "TEinzField"} << false;
    QTest::newRow("choice fields only") << QStringList{"radio", "list"} << false;
    QTest::newRow("calendar last") << QStringList{"TEinzField", "radio", "TCalField"} << true;
    QTest::newRow("calendar first") << QStringList{"TCalField", "list"} << true;
}

void TestFieldsChoice::calendarField()
{
    QFETCH(QStringList, types);
    QFETCH(bool, contains);
    TFieldList fields;
    for (const QString &type : types) {
        if (type == u"radio")
            fields.append(std::make_unique<TRadioField>());
        else if (type == u"list")
            fields.append(std::make_unique<TCheckBoxList>());
        else
            fields.append(std::make_unique<OtherField>(type, type));
    }
    QCOMPARE(fields.ContainsCalendarField(), contains);
}

VELMORA_TEST_GUILESS_MAIN(TestFieldsChoice)
#include "tst_fields_choice.moc"
