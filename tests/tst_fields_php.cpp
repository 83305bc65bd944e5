/*
 * Checks the PHP and HTML text that each form field type generates: the table row with its
 * control, the variables that keep posted values, the server-side checks of mandatory fields and
 * the error variables. initTestCase writes an English language file into a sandbox and installs
 * program settings and a project whose error colour is CC0000. These globals must be in place
 * before any field generates text, because the expected captions, messages and colour come from
 * them. Each _data slot builds fields through small factory helpers and pairs them with exact
 * expected strings, and the matching slot fetches each row and compares. Two standalone tests
 * probe how the colour is escaped and whether the e-mail pattern on the server and on the page
 * agree.
 */
#include "TestMain.h"
#include "TestSupport.h"

#include "fields/CalendarField.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PageControls.h"
#include "fields/PasswordField.h"
#include "fields/RadioField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "platform/ProgramSettings.h"
#include "project/MainSettings.h"

#include <QTest>

#include <functional>

using namespace velmora::test;

using FieldPtr = std::shared_ptr<const TFormField>;
// Registers the shared pointer type with Qt's meta-type system so QTest::addColumn and QFETCH can
// carry fields in data rows.
Q_DECLARE_METATYPE(FieldPtr)

namespace {

// Two texts end in a blank, as the shipped ones do: the caption still follows after one.
const QByteArray languageFile = "[English]\n"
                                "txtCalender3=Fill in\n"
                                "txtCalender4=now.\n"
                                "txtCheckbox0=Tick \n"
                                "txtDropDown0=Choose \n"
                                "txtCheckboxList0=Tick one of\n"
                                "txtCheckboxList1=please.\n";

// Builds the label cell and the opening of the control cell that every expected row except the
// intermediate text starts with; the caption goes in as given.
QString head(const QString &caption)
{
    return QStringLiteral("<tr><td class=\"my qxlabel\">") + caption
           + QStringLiteral("</td>\r\n<td class=\"my\">\r\n");
}

// The error line for the field n with the message m, in the test project's error colour.
QString errorLine(const QString &indent, const QString &n, const QString &m,
                  const QString &ending = QStringLiteral("</span>\";"))
{
    // Example: errorLine("  ", "e", "Fill in Cap now.") gives two blanks, then $erre = "<span
    // style=\"color:#CC0000;\">Fill in Cap now.</span>"; and CRLF. The ending parameter lets the
    // drop-down rows put the exclamation mark inside the span.
    return indent + QStringLiteral("$err") + n + QStringLiteral(" = \"<span style=\\\"color:#CC0000;\\\">") + m + ending
           + QStringLiteral("\r\n");
}

// The not-empty check of the text fields for the field n with the message m.
QString textCheck(const QString &testLine, const QString &n, const QString &m)
{
    // With an empty testLine the block opens straight at the brace, so the error is set with no
    // condition, as the kind 9 row expects.
    return (testLine.isEmpty() ? QString() : testLine + QStringLiteral("\r\n")) + QStringLiteral("{\r\n")
           + errorLine(QStringLiteral("  "), n, m) + QStringLiteral("\t$bFormOK = false;\r\n}\r\n\r\n");
}

// Default-constructs a field, lets the caller set its members and returns it as a pointer to the
// const base, so every row carries the same column type.
template <class Field>
FieldPtr build(const std::function<void(Field &)> &fill)
{
    auto field = std::make_shared<Field>();
    fill(*field);
    return field;
}

// Sets the name, the caption "Cap", the text after ("after") and the mandatory flag before the
// optional fill runs, so fill can override any of them, as the quoted-caption row does.
template <class Field>
FieldPtr named(const QString &name, bool mandatory, const std::function<void(Field &)> &fill = {})
{
    // The lambda captures by reference; build calls it before returning, while name and fill are
    // still alive.
    return build<Field>([&](Field &f) {
        f.Name = name;
        f.Beschriftung = QStringLiteral("Cap");
        f.BeschriftungNach = QStringLiteral("after");
        f.Pflicht = mandatory;
        if (fill)
            fill(f);
    });
}

// Makes a list item whose caption is "Item " plus its name, for example "Item a", which the list
// rows expect after each input.
std::unique_ptr<TCheckBoxFieldSimple> item(const QString &name, bool mandatory)
{
    auto box = std::make_unique<TCheckBoxFieldSimple>();
    box->Name = name;
    box->Beschriftung = QStringLiteral("Item ") + name;
    box->Pflicht = mandatory;
    return box;
}

// Builds the list l with the items a and b. The three flags set the mandatory state of the list
// and of each item independently, which lets the check rows tell the list's own block apart from
// the per-item checks. No expected list row contains the text after.
FieldPtr checkBoxList(bool mandatory, bool aMandatory, bool bMandatory)
{
    auto list = std::make_shared<TCheckBoxList>();
    list->Name = QStringLiteral("l");
    list->Beschriftung = QStringLiteral("List");
    list->BeschriftungNach = QStringLiteral("never shown");
    list->Pflicht = mandatory;
    // The unique_ptr is moved into ListCheckboxes, so the list owns its items from here on.
    list->ListCheckboxes.push_back(item(QStringLiteral("a"), aMandatory));
    list->ListCheckboxes.push_back(item(QStringLiteral("b"), bMandatory));
    return list;
}

// Expected after the other attributes whenever bCSS is true.
const QString cssClass = QStringLiteral(" class=\"field\"");
// Expected in the tag when VorgabeLoeschen is set.
const QString clearOnFocus = QStringLiteral(" onfocus=\"if (this.value == this.defaultValue) this.value = '';\"");

} // namespace

// QTest runs the private slots in declaration order and feeds each slot the rows of the _data slot
// with the same name.
class TestFieldsPhp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void genCodePHP_data();
    void genCodePHP();
    void genFormVarPHP_data();
    void genFormVarPHP();
    void genFormCheckPHP_data();
    void genFormCheckPHP();
    void genErrorVarPHP_data();
    void genErrorVarPHP();
    void checkBoxListErrorVarsAreItsItems();
    void errorColourEscaped();
    void emailCheckAgreesWithThePage();

private:
    // Holds the resource folder where lang.ini is written; cleanupTestCase releases it last.
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<TProgramSettings> m_settings;
    // Its address is handed to the fields as their project settings, so it must outlive every
    // test; errorColourEscaped changes its colour in place and restores it.
    TMainSettings m_project;
};

// Writes the language file before the language is chosen, and installs both global pointers before
// any test slot makes a field generate text.
void TestFieldsPhp::initTestCase()
{
    m_sandbox = std::make_unique<Sandbox>();
    // The expected messages are built from these texts: "Fill in " + caption + " now." gives
    // textMessage, and "Tick " + "Cap" + "!" gives the check-box message.
    writeFile(m_sandbox->resource(QStringLiteral("lang.ini")), languageFile);
    m_settings = std::make_unique<TProgramSettings>();
    m_settings->SetLanguage(QStringLiteral("English"));
    // Settings is a global pointer; cleanupTestCase clears it before the object it points to is
    // destroyed.
    Settings = m_settings.get();
    // This colour appears in every expected error line built by errorLine.
    m_project.edtErrorColor = QStringLiteral("CC0000");
    velmora::setFieldProjectSettings(&m_project);
}

// Clears the global pointers first, so none of them is left pointing at the settings or the
// project while those are torn down.
void TestFieldsPhp::cleanupTestCase()
{
    velmora::setFieldProjectSettings(nullptr);
    Settings = nullptr;
    m_settings.reset();
    m_sandbox.reset();
}

void TestFieldsPhp::genCodePHP_data()
{
    QTest::addColumn<FieldPtr>("field");
    QTest::addColumn<bool>("bCSS");
    QTest::addColumn<QString>("expected");

    // Builds a single-line field e with size 20 and maxlength 40. Its default value never shows up
    // in the row, because the value comes from $vare through htmlspecialchars.
    const auto einz = [](bool mandatory, bool clear) {
        return named<TEinzField>(QStringLiteral("e"), mandatory, [clear](TEinzField &f) {
            f.Vorgabewert = QStringLiteral("not in the row");
            f.Groesse = QStringLiteral("20");
            f.maxLaenge = QStringLiteral("40");
            f.VorgabeLoeschen = clear;
        });
    };
    // A mandatory control says so; the page's own check speaks for it.
    const QString required = QStringLiteral(" aria-required=\"true\"");
    // The order is name, the extra attributes (aria-required), value, size and maxlength; class
    // and onfocus follow only after all of these.
    const auto einzStart = [](const QString &attributes) {
        return head(QStringLiteral("Cap")) + QStringLiteral("<input type=\"text\" name=\"e\"") + attributes
               + QStringLiteral(" value=\"<?php echo htmlspecialchars($vare);?>\" size=\"20\" maxlength=\"40\"");
    };
    // An optional field gets no aria-required and no error echo, and the text after follows a
    // single blank.
    QTest::newRow("single-line, optional, no class")
        << einz(false, false) << false << einzStart(QString()) + QStringLiteral("> after</td></tr>\r\n");
    // A mandatory field adds <br> and the echo of $erre after the text after.
    QTest::newRow("single-line, mandatory, class, clear on focus")
        << einz(true, true) << true
        << einzStart(required) + cssClass + clearOnFocus + QStringLiteral("> after<br><?php echo $erre;?></td></tr>\r\n");
    // The quote in the size is expected as &quot; so it cannot close the attribute. Because
    // maxLaenge is left empty, the maxlength attribute is left out entirely.
    QTest::newRow("single-line, a quote in the size")
        << named<TEinzField>(QStringLiteral("e"), false, [](TEinzField &f) { f.Groesse = QStringLiteral("2\"0"); })
        << false
        << head(QStringLiteral("Cap"))
               + QStringLiteral("<input type=\"text\" name=\"e\" value=\"<?php echo htmlspecialchars($vare);?>\""
                                " size=\"2&quot;0\"> after</td></tr>\r\n");

    // Same layout as the single-line field with type password; the class attribute comes after
    // maxlength.
    QTest::newRow("password, mandatory")
        << named<TPassField>(QStringLiteral("p"), true, [](TPassField &f) {
               f.Groesse = QStringLiteral("8");
               f.maxLaenge = QStringLiteral("12");
           })
        << true
        << head(QStringLiteral("Cap"))
               + QStringLiteral("<input type=\"password\" name=\"p\" aria-required=\"true\" value=\"<?php echo htmlspecialchars($varp);?>\""
                                " size=\"8\" maxlength=\"12\" class=\"field\"> after<br><?php echo $errp;?></td></tr>\r\n");

    // zeichenAnzeige adds a read-only counter input named anzeige_m whose value is maxLaenge
    // (100). The text after follows the textarea, and zeichenAnzeigeText ("left") follows the
    // counter.
    const auto mehrz = [](bool mandatory) {
        return named<TMehrzField>(QStringLiteral("m"), mandatory, [](TMehrzField &f) {
            f.Vorgabewert = QStringLiteral("not in the row");
            f.Breite = QStringLiteral("30");
            f.Hoehe = QStringLiteral("4");
            f.maxLaenge = QStringLiteral("100");
            f.zeichenAnzeige = true;
            f.zeichenAnzeigeText = QStringLiteral("left");
        });
    };
    const auto mehrzTag = [](const QString &attributes) {
        return QStringLiteral("<textarea name=\"m\"") + attributes + QStringLiteral(" cols=\"30\" rows=\"4\" maxlength=\"100\"");
    };
    const QString mehrzRest = QStringLiteral("><?php echo htmlspecialchars($varm);?>"
                                             "</textarea> after<br><input name=\"anzeige_m\" type=\"text\" size=\"8\""
                                             " readonly value=\"100\"");
    QTest::newRow("multi-line, optional")
        << mehrz(false) << false
        << head(QStringLiteral("Cap")) + mehrzTag(QString()) + mehrzRest + QStringLiteral("> left</td></tr>\r\n");
    // With bCSS set, cssClass is expected twice: once on the textarea and once on the counter.
    QTest::newRow("multi-line, mandatory, class")
        << mehrz(true) << true
        << head(QStringLiteral("Cap")) + mehrzTag(required) + cssClass + mehrzRest + cssClass
               + QStringLiteral("> left<br><?php echo $errm;?></td></tr>\r\n");

    // The script ends the row. DynCal gets the id c_Cal, the form QXFORM with its field c, and the
    // years 2000 and 2030 taken from StartYear and EndYear.
    const QString calScript = QStringLiteral("\t<script>\r\n"
                                             "    <!--\r\n"
                                             "\t    new DynCal('c_Cal', function (date, month, year) {\r\n"
                                             "\t        document.forms['QXFORM'].c.value = formatDate(date, month, year);\r\n"
                                             "\t        this.toggleCal();\r\n"
                                             "\t    },2000,2030);\r\n"
                                             "   //-->\r\n"
                                             "   </script>\r\n"
                                             "</td></tr>\r\n");
    // A calendar shows a size but no maxlength, and its error echo comes before the script.
    QTest::newRow("calendar, mandatory: size, clear on focus, error echo before the script")
        << named<TCalField>(QStringLiteral("c"), true, [](TCalField &f) {
               f.Groesse = QStringLiteral("10");
               f.VorgabeLoeschen = true;
               f.StartYear = 2000;
               f.EndYear = 2030;
           })
        << false
        << head(QStringLiteral("Cap"))
               + QStringLiteral("<input type=\"text\" name=\"c\" aria-required=\"true\" value=\"<?php echo htmlspecialchars($varc);?>\""
                                " size=\"10\"")
               + clearOnFocus + QStringLiteral("> after<br><?php echo $errc;?>") + calScript;

    // The quote in the default value would show if the default were written out, but the expected
    // row contains no value attribute at all.
    const auto file = [](bool mandatory) {
        return named<TFileField>(QStringLiteral("f"), mandatory, [](TFileField &f) {
            f.Vorgabewert = QStringLiteral("a\"b"); // a file input shows no value
            f.Groesse = QStringLiteral("30");
        });
    };
    const auto fileTag = [](const QString &attributes) {
        return head(QStringLiteral("Cap")) + QStringLiteral("<input type=\"file\" name=\"f\"") + attributes
               + QStringLiteral(" size=\"30\"");
    };
    QTest::newRow("file, optional") << file(false) << true
                                    << fileTag(QString()) + cssClass + QStringLiteral("> after</td></tr>\r\n");
    QTest::newRow("file, mandatory")
        << file(true) << false << fileTag(required) + QStringLiteral("> after<br><?php echo $errf;?></td></tr>\r\n");

    // Felder is split at '#' into options, and each option echoes $lstd_ followed by its
    // zero-based index, so it can be marked as selected.
    const auto dropDown = [](bool mandatory) {
        return named<TDropDownField>(QStringLiteral("d"), mandatory, [](TDropDownField &f) {
            f.Felder = QStringLiteral("choose#red#blue");
            f.Groesse = QStringLiteral("1");
        });
    };
    const QString options = QStringLiteral("<option <?php echo $lstd_0;?>>choose</option>\r\n"
                                           "<option <?php echo $lstd_1;?>>red</option>\r\n"
                                           "<option <?php echo $lstd_2;?>>blue</option>\r\n</select> after");
    QTest::newRow("drop-down, optional, class")
        << dropDown(false) << true
        << head(QStringLiteral("Cap")) + QStringLiteral("<select name=\"d\" size=\"1\" class=\"field\">") + options
               + QStringLiteral("</td></tr>\r\n");
    // On a select, aria-required sits between name and size, and the error echo follows the text
    // after.
    QTest::newRow("drop-down, mandatory")
        << dropDown(true) << false
        << head(QStringLiteral("Cap")) + QStringLiteral("<select name=\"d\" aria-required=\"true\" size=\"1\">") + options
               + QStringLiteral("<br><?php echo $errd;?></td></tr>\r\n");

    // singleline false ends each label with <br> and puts the text after on its own line; true
    // drops the <br>.
    const auto radio = [](bool mandatory, bool singleline) {
        return named<TRadioField>(QStringLiteral("r"), mandatory, [singleline](TRadioField &f) {
            f.Felder = QStringLiteral("yes#no");
            f.singleline = singleline;
        });
    };
    // The class attribute comes before the echo of the checked state.
    QTest::newRow("radio, optional, class")
        << radio(false, false) << true
        << head(QStringLiteral("Cap"))
               + QStringLiteral("<label><input type=\"radio\" name=\"r\" value=\"yes\" class=\"field\" <?php echo $radr_0;?>>yes</label><br>\r\n"
                                "<label><input type=\"radio\" name=\"r\" value=\"no\" class=\"field\" <?php echo $radr_1;?>>no</label><br>\r\n"
                                "after</td></tr>\r\n");
    // For a mandatory radio group the error echo comes directly before the text after, with no
    // blank between them.
    QTest::newRow("radio, mandatory, one line")
        << radio(true, true) << false
        << head(QStringLiteral("Cap"))
               + QStringLiteral("<label><input type=\"radio\" name=\"r\" value=\"yes\" <?php echo $radr_0;?>>yes</label>\r\n"
                                "<label><input type=\"radio\" name=\"r\" value=\"no\" <?php echo $radr_1;?>>no</label>\r\n"
                                "<?php echo $errr;?>after</td></tr>\r\n");

    // The box's value comes from Vorgabewert ("yes"), and its checked state comes from $varx.
    const auto box = [](bool mandatory) {
        return named<TCheckBoxField>(QStringLiteral("x"), mandatory, [](TCheckBoxField &f) { f.Vorgabewert = QStringLiteral("yes"); });
    };
    const auto boxTag = [](const QString &attributes) {
        return QStringLiteral("<input type=\"Checkbox\" name=\"x\"") + attributes + QStringLiteral(" value=\"yes\"");
    };
    QTest::newRow("check box, optional")
        << box(false) << false
        << head(QStringLiteral("Cap")) + boxTag(QString()) + QStringLiteral(" <?php echo $varx;?>> after</td></tr>\r\n");
    // A mandatory box echoes its error after a blank, with no <br>.
    QTest::newRow("check box, mandatory, class")
        << box(true) << true
        << head(QStringLiteral("Cap")) + boxTag(required) + cssClass
               + QStringLiteral(" <?php echo $varx;?>> after <?php echo $errx;?></td></tr>\r\n");

    // In the expected markup every item carries the value x and its checked state from $var plus
    // its name.
    const QString itemA = QStringLiteral("<label><input type=\"Checkbox\" name=\"a\" value=\"x\" <?php echo $vara;?>> Item a</label>");
    const auto itemB = [](const QString &attributes) {
        return QStringLiteral("<label><input type=\"Checkbox\" name=\"b\"") + attributes
               + QStringLiteral(" value=\"x\" <?php echo $varb;?>> Item b</label>");
    };
    // Only item b is mandatory, so b alone gets aria-required and its own error echo; the optional
    // list has no $errl.
    QTest::newRow("check-box list, optional, one item mandatory")
        << checkBoxList(false, false, true) << false
        << head(QStringLiteral("List")) + itemA + QStringLiteral("<br>\r\n") + itemB(required)
               + QStringLiteral(" <?php echo $errb;?><br>\r\n</td></tr>\r\n");
    // A mandatory list whose items are optional gets a single echo of $errl after all the items.
    QTest::newRow("check-box list, mandatory")
        << checkBoxList(true, false, false) << false
        << head(QStringLiteral("List")) + itemA + QStringLiteral("<br>\r\n") + itemB(QString())
               + QStringLiteral("<br>\r\n<?php echo $errl;?></td></tr>\r\n");

    // The caption goes in unescaped across both columns, and there is no label cell from head.
    QTest::newRow("intermediate text")
        << build<TZwField>([](TZwField &f) { f.Beschriftung = QStringLiteral("<b>More</b>"); }) << true
        << QStringLiteral("<tr>\r\n<td colspan=\"2\" class=\"qxtextrow\"><b>More</b></td>\r\n</tr>\r\n");
}

void TestFieldsPhp::genCodePHP()
{
    QFETCH(FieldPtr, field);
    QFETCH(bool, bCSS);
    QFETCH(QString, expected);
    QCOMPARE(field->GenCodePHP(bCSS), expected);
}

void TestFieldsPhp::genFormVarPHP_data()
{
    QTest::addColumn<FieldPtr>("field");
    QTest::addColumn<QString>("expected");

    // %1 is the field name and %2 the default, after escaping for a PHP double-quoted string.
    const QString textLine =
        QStringLiteral("if (isset($_POST[\"%1\"])) $var%1 = $_POST[\"%1\"]; else $var%1 = \"%2\";\r\n");
    QTest::newRow("single-line")
        << named<TEinzField>(QStringLiteral("e"), false, [](TEinzField &f) { f.Vorgabewert = QStringLiteral("Hello"); })
        << textLine.arg(QStringLiteral("e"), QStringLiteral("Hello"));
    // The quote becomes \", the dollar \$ and the backslash \\. For example, say "hi" $x \n
    // becomes say \"hi\" \$x \\n, so PHP reads back the text as written.
    QTest::newRow("single-line, quote, dollar and backslash escaped")
        << named<TEinzField>(QStringLiteral("e"), false,
                             [](TEinzField &f) { f.Vorgabewert = QStringLiteral("say \"hi\" $x \\n"); })
        << textLine.arg(QStringLiteral("e"), QStringLiteral("say \\\"hi\\\" \\$x \\\\n"));
    QTest::newRow("password")
        << named<TPassField>(QStringLiteral("p"), true, [](TPassField &f) { f.Vorgabewert = QStringLiteral("pw"); })
        << textLine.arg(QStringLiteral("p"), QStringLiteral("pw"));
    // The CRLF inside the default is kept literally inside the PHP string.
    QTest::newRow("multi-line")
        << named<TMehrzField>(QStringLiteral("m"), false, [](TMehrzField &f) { f.Vorgabewert = QStringLiteral("a\r\nb"); })
        << textLine.arg(QStringLiteral("m"), QStringLiteral("a\r\nb"));
    QTest::newRow("calendar")
        << named<TCalField>(QStringLiteral("c"), false, [](TCalField &f) { f.Vorgabewert = QStringLiteral("1.1.2000"); })
        << textLine.arg(QStringLiteral("c"), QStringLiteral("1.1.2000"));

    // A check box keeps its checked state rather than the posted value.
    QTest::newRow("check box") << named<TCheckBoxField>(QStringLiteral("x"), false)
                               << QStringLiteral("if (isset($_POST[\"x\"])) $varx = \"checked\"; else $varx = \"\";\r\n");
    // A list emits one line per item and none for itself.
    QTest::newRow("check-box list: its items")
        << checkBoxList(true, false, false)
        << QStringLiteral("if (isset($_POST[\"a\"])) $vara = \"checked\"; else $vara = \"\";\r\n"
                          "if (isset($_POST[\"b\"])) $varb = \"checked\"; else $varb = \"\";\r\n");

    // A choice wrapped in quotes keeps its '#'. Here a#"b#c"#d gives three choices, a, "b#c" and
    // d, and the quoted one is compared with its quotes escaped. Every variable is reset to ""
    // before the isset block.
    QTest::newRow("radio, three choices, a quoted one escaped")
        << named<TRadioField>(QStringLiteral("r"), false, [](TRadioField &f) { f.Felder = QStringLiteral("a#\"b#c\"#d"); })
        << QStringLiteral("$radr_0 = \"\";\r\n$radr_1 = \"\";\r\n$radr_2 = \"\";\r\n"
                          "if (isset($_POST[\"r\"]))\r\n{\r\n"
                          "if ($_POST[\"r\"] == \"a\") $radr_0 = \"checked\";\r\n"
                          "if ($_POST[\"r\"] == \"\\\"b#c\\\"\") $radr_1 = \"checked\";\r\n"
                          "if ($_POST[\"r\"] == \"d\") $radr_2 = \"checked\";\r\n"
                          "}\r\n");
    // With no choices there are no variables, but the empty isset block is still expected.
    QTest::newRow("radio, no choices")
        << named<TRadioField>(QStringLiteral("r"), false) << QStringLiteral("if (isset($_POST[\"r\"]))\r\n{\r\n}\r\n");
    // The drop-down uses tab indents and "selected" where the radio group uses "checked".
    QTest::newRow("drop-down")
        << named<TDropDownField>(QStringLiteral("d"), false, [](TDropDownField &f) { f.Felder = QStringLiteral("red#blue"); })
        << QStringLiteral("$lstd_0 = \"\";\r\n$lstd_1 = \"\";\r\n"
                          "if (isset($_POST[\"d\"]))\r\n{\r\n"
                          "\tif ($_POST[\"d\"] == \"red\") $lstd_0 = \"selected\";\r\n"
                          "\tif ($_POST[\"d\"] == \"blue\") $lstd_1 = \"selected\";\r\n"
                          "}\r\n");

    // Neither field keeps a posted value, so both expect empty text.
    QTest::newRow("file") << named<TFileField>(QStringLiteral("f"), true) << QString();
    QTest::newRow("intermediate text") << named<TZwField>(QStringLiteral("z"), true) << QString();
}

void TestFieldsPhp::genFormVarPHP()
{
    QFETCH(FieldPtr, field);
    QFETCH(QString, expected);
    QCOMPARE(field->GenFormVarPHP(), expected);
}

void TestFieldsPhp::genFormCheckPHP_data()
{
    QTest::addColumn<FieldPtr>("field");
    QTest::addColumn<QString>("expected");

    // Builds a mandatory single-line field whose check kind is PflichtFeldTyp and whose minimum
    // length is 5. An empty Meldung falls back to the language text.
    const auto einz = [](int kind, const QString &meldung = QString()) {
        return named<TEinzField>(QStringLiteral("e"), true, [=](TEinzField &f) {
            f.PflichtFeldTyp = kind;
            f.MinPflichtLaenge = 5;
            f.Meldung = meldung;
        });
    };
    const QString textMessage = QStringLiteral("Fill in Cap now.");
    // The posted value without the blanks around it that the page's trim() drops.
    const QString blank = QStringLiteral("[\\\\x{9}-\\\\x{d}\\\\x{20}\\\\x{a0}\\\\x{1680}\\\\x{2000}-\\\\x{200a}"
                                         "\\\\x{2028}\\\\x{2029}\\\\x{202f}\\\\x{205f}\\\\x{3000}\\\\x{feff}]");
    const QString trimmed = QStringLiteral("(string) preg_replace(\"/^") + blank + QStringLiteral("+|") + blank
                            + QStringLiteral("+\\$/Du\", \"\", $_POST[\"e\"] ?? \"\")");
    const QString notEmpty = QStringLiteral("if (") + trimmed + QStringLiteral(" == \"\")");
    // Kinds 0 and -1 both expect the plain emptiness test.
    QTest::newRow("single-line kind 0") << einz(0) << textCheck(notEmpty, QStringLiteral("e"), textMessage);
    QTest::newRow("single-line kind -1") << einz(-1) << textCheck(notEmpty, QStringLiteral("e"), textMessage);
    // Kind 1 first stores the trimmed value back into $_POST["e"] and then matches it against the
    // e-mail pattern. The field's own message is escaped: Bad "mail" $1 becomes Bad \"mail\" \$1.
    QTest::newRow("single-line kind 1, own message escaped")
        << einz(1, QStringLiteral("Bad \"mail\" $1"))
        << textCheck(QStringLiteral("$_POST[\"e\"] = ") + trimmed
                         + QStringLiteral(";\r\nif (preg_match(\"/^[a-zA-Z0-9.!#\\$%&'*+\\\\/=?^_`{|}~-]+@(?:[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}"
                                          "[a-zA-Z0-9])?\\\\.)+(?:[a-zA-Z]{2,63}|[xX][nN]--[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,57}"
                                          "[a-zA-Z0-9])?)\\$/D\",$_POST[\"e\"]) == false)"),
                     QStringLiteral("e"), QStringLiteral("Bad \\\"mail\\\" \\$1"));
    // Kind 2 accepts an optional sign followed by digits with an optional '.' or ',' part, or just
    // that part. For example, -3,5 and .5 match, while 3. does not, because the group after the
    // point needs at least one digit.
    QTest::newRow("single-line kind 2")
        << einz(2)
        << textCheck(QStringLiteral("if (!preg_match(\"/^[+-]?(?:[0-9]+(?:[.,][0-9]+)?|[.,][0-9]+)\\$/D\", ") + trimmed
                         + QStringLiteral("))"),
                     QStringLiteral("e"), textMessage);
    // Kind 3 counts characters with /./su, where u counts UTF-8 characters and s lets the dot
    // match newlines; fewer than MinPflichtLaenge (5) fails.
    QTest::newRow("single-line kind 3") << einz(3)
                                        << textCheck(QStringLiteral("if (preg_match_all(\"/./su\", ") + trimmed
                                                         + QStringLiteral(") < 5)"),
                                                     QStringLiteral("e"), textMessage);
    // Kind 9 has no test line, so the error block runs whenever the check runs.
    QTest::newRow("single-line kind 9: no test") << einz(9) << textCheck(QString(), QStringLiteral("e"), textMessage);
    // The optional flag does not suppress the emptiness check.
    QTest::newRow("single-line, optional, still checked")
        << named<TEinzField>(QStringLiteral("e"), false) << textCheck(notEmpty, QStringLiteral("e"), textMessage);
    // Quotes in the caption are escaped where it is inserted into the message.
    QTest::newRow("single-line, a quoted caption escaped")
        << named<TEinzField>(QStringLiteral("e"), true, [](TEinzField &f) { f.Beschriftung = QStringLiteral("<b class=\"x\">A</b>"); })
        << textCheck(notEmpty, QStringLiteral("e"), QStringLiteral("Fill in <b class=\\\"x\\\">A</b> now."));

    QTest::newRow("password") << named<TPassField>(QStringLiteral("e"), true)
                              << textCheck(notEmpty, QStringLiteral("e"), textMessage);
    QTest::newRow("multi-line") << named<TMehrzField>(QStringLiteral("e"), true)
                                << textCheck(notEmpty, QStringLiteral("e"), textMessage);
    // The calendar ignores PflichtFeldTyp and always tests for emptiness.
    QTest::newRow("calendar, kind ignored")
        << named<TCalField>(QStringLiteral("e"), true, [](TCalField &f) { f.PflichtFeldTyp = 3; })
        << textCheck(notEmpty, QStringLiteral("e"), textMessage);

    QTest::newRow("check box")
        << named<TCheckBoxField>(QStringLiteral("x"), true)
        << QStringLiteral("if (!isset($_POST[\"x\"]))\r\n{\r\n") + errorLine(QStringLiteral("\t"), QStringLiteral("x"), QStringLiteral("Tick Cap!"))
               + QStringLiteral("\t$bFormOK = false;\r\n}\r\n");
    // The radio check is indented one tab deeper than the check-box check and uses the field's own
    // Meldung.
    QTest::newRow("radio")
        << named<TRadioField>(QStringLiteral("r"), true, [](TRadioField &f) { f.Meldung = QStringLiteral("Pick one"); })
        << QStringLiteral("\tif (!isset($_POST[\"r\"]))\r\n\t{\r\n")
               + errorLine(QStringLiteral("\t\t"), QStringLiteral("r"), QStringLiteral("Pick one"))
               + QStringLiteral("\t\t$bFormOK = false;\r\n\t}\r\n");

    const auto dropDown = [](const QString &groesse, const QString &felder) {
        return named<TDropDownField>(QStringLiteral("d"), true, [=](TDropDownField &f) {
            f.Groesse = groesse;
            f.Felder = felder;
        });
    };
    // The drop-down message is "Choose " + caption, with the '!' supplied through the ending so it
    // falls inside the span.
    const QString dropDownRest = QStringLiteral("\t{\r\n")
                                 + errorLine(QStringLiteral("\t\t"), QStringLiteral("d"), QStringLiteral("Choose Cap"),
                                             QStringLiteral("!</span>\";"))
                                 + QStringLiteral("\t\t$bFormOK = false;\r\n\t}\r\n");
    // With size 1 the posted value is compared with the first choice, the prompt "choose".
    QTest::newRow("drop-down: the prompt")
        << dropDown(QStringLiteral("1"), QStringLiteral("choose#red#blue"))
        << QStringLiteral("if ($_POST[\"d\"] == \"choose\")\r\n") + dropDownRest;
    // Size "0" is also treated as a drop-down; the prompt is kept as written, leading blank
    // included, with its quotes escaped.
    QTest::newRow("drop-down: the prompt as written, escaped")
        << dropDown(QStringLiteral("0"), QStringLiteral(" \"no\"#red"))
        << QStringLiteral("if ($_POST[\"d\"] == \" \\\"no\\\"\")\r\n") + dropDownRest;
    // Felder without a '#' yields an empty prompt.
    QTest::newRow("drop-down: no separator, empty prompt")
        << dropDown(QStringLiteral("1"), QStringLiteral("red")) << QStringLiteral("if ($_POST[\"d\"] == \"\")\r\n") + dropDownRest;
    // A size of 5 makes a list box, which posts nothing when nothing is selected, so only isset is
    // tested.
    QTest::newRow("list box")
        << dropDown(QStringLiteral("5"), QStringLiteral("choose#red"))
        << QStringLiteral("if (!isset($_POST[\"d\"]))\r\n") + dropDownRest;

    // The first block refuses a missing upload, an upload error or a file named .htaccess. The
    // second compares the size with $max_attach_size, which this block reads but does not set.
    QTest::newRow("file: two blocks, the German size message")
        << named<TFileField>(QStringLiteral("f"), true)
        << QStringLiteral("if (!isset($_FILES['f']) or $_FILES['f']['error'] or ($_FILES['f']['name'] == '.htaccess'))\r\n"
                          "    {\r\n")
               + errorLine(QStringLiteral("    \t"), QStringLiteral("f"), textMessage)
               + QStringLiteral("    \t$bFormOK = false;\r\n\t}\r\n\r\n"
                                "    if ($_FILES['f']['size'] > $max_attach_size)\r\n    {\r\n")
               + errorLine(QStringLiteral("\t    "), QStringLiteral("f"), QStringLiteral("Maximale Dateigr\u00f6\u00dfe \u00fcberschritten!"))
               + QStringLiteral("\t  \t$bFormOK = false;\r\n\t}\r\n");

    // $check becomes true if any item was posted. The message wraps the caption in escaped quotes
    // between txtCheckboxList0 and txtCheckboxList1.
    const QString listBlock =
        QStringLiteral("{\r\n\t  $check = false;\r\n"
                       "  if (isset($_POST[\"a\"])) $check = true;\r\n"
                       "  if (isset($_POST[\"b\"])) $check = true;\r\n"
                       "    if ($check == false)\r\n    {\r\n")
        + errorLine(QStringLiteral("\t    "), QStringLiteral("l"), QStringLiteral("Tick one of \\\"List\\\" please."))
        + QStringLiteral("\t\t  $bFormOK = false;\r\n\t  }\r\n}\r\n");
    // A mandatory item is checked the same way as a single mandatory check box.
    const QString itemBCheck = QStringLiteral("if (!isset($_POST[\"b\"]))\r\n{\r\n")
                               + errorLine(QStringLiteral("\t"), QStringLiteral("b"), QStringLiteral("Tick Item b!"))
                               + QStringLiteral("\t$bFormOK = false;\r\n}\r\n");
    // When both the list and an item are mandatory, the list's block comes first and the item's
    // own check follows.
    QTest::newRow("check-box list, mandatory") << checkBoxList(true, false, false) << listBlock;
    QTest::newRow("check-box list, mandatory, item b mandatory") << checkBoxList(true, false, true) << listBlock + itemBCheck;
    QTest::newRow("check-box list, only item b mandatory") << checkBoxList(false, false, true) << itemBCheck;
    QTest::newRow("check-box list, nothing mandatory") << checkBoxList(false, false, false) << QString();

    // Even a mandatory intermediate text has nothing to check.
    QTest::newRow("intermediate text") << named<TZwField>(QStringLiteral("z"), true) << QString();
}

void TestFieldsPhp::genFormCheckPHP()
{
    QFETCH(FieldPtr, field);
    QFETCH(QString, expected);
    QCOMPARE(field->GenFormCheckPHP(), expected);
}

void TestFieldsPhp::genErrorVarPHP_data()
{
    QTest::addColumn<FieldPtr>("field");
    QTest::addColumn<QString>("expected");

    // Only a mandatory field declares an error variable; an optional one yields empty text.
    QTest::newRow("mandatory") << named<TEinzField>(QStringLiteral("a"), true) << QStringLiteral("$erra = \"\";");
    QTest::newRow("optional") << named<TEinzField>(QStringLiteral("a"), false) << QString();
    QTest::newRow("mandatory file") << named<TFileField>(QStringLiteral("f"), true) << QStringLiteral("$errf = \"\";");
    // Through the base class, a mandatory intermediate text still declares $errz.
    QTest::newRow("mandatory intermediate text") << named<TZwField>(QStringLiteral("z"), true) << QStringLiteral("$errz = \"\";");
}

void TestFieldsPhp::genErrorVarPHP()
{
    QFETCH(FieldPtr, field);
    QFETCH(QString, expected);
    // Both flag values are expected to give the same text for these fields.
    QCOMPARE(field->GenErrorVarPHP(false), expected);
    QCOMPARE(field->GenErrorVarPHP(true), expected);
}

// The list's own GenErrorVarPHP declares its items' variables, for example $erra and $errb when
// all three are mandatory, but only $errb when just b is.
void TestFieldsPhp::checkBoxListErrorVarsAreItsItems()
{
    const auto field = checkBoxList(true, true, true);
    // The downcast holds because checkBoxList always creates a TCheckBoxList.
    const auto &list = static_cast<const TCheckBoxList &>(*field);
    QCOMPARE(list.GenErrorVarPHP(false), QStringLiteral("$erra = \"\";$errb = \"\";"));
    QCOMPARE(static_cast<const TCheckBoxList &>(*checkBoxList(true, false, true)).GenErrorVarPHP(true),
             QStringLiteral("$errb = \"\";"));
    // Through the base the list's own variable counts, as for every other field.
    QCOMPARE(static_cast<const TFormField &>(list).GenErrorVarPHP(false), QStringLiteral("$errl = \"\";"));
}

void TestFieldsPhp::errorColourEscaped()
{
    // The colour of a project from a file stands in a PHP string: it cannot end it or name a
    // variable.
    const QString kept = m_project.edtErrorColor;
    // A colour holding a quote, a dollar and a backslash, each of which could break out of or
    // interpolate into the PHP string.
    m_project.edtErrorColor = QStringLiteral("C\"$a\\");
    TCheckBoxField box;
    box.Name = QStringLiteral("b");
    box.Pflicht = true;
    const QString check = box.GenFormCheckPHP();
    // Restored before the assertion, because a failing QVERIFY2 returns at once and would
    // otherwise leave the shared project changed for later tests.
    m_project.edtErrorColor = kept;
    QVERIFY2(check.contains(QStringLiteral("<span style=\\\"color:#C\\\"\\$a\\\\;\\\">")), qPrintable(check));
}

// The server script refuses the addresses the page's check refuses, and no others: one pattern,
// between the same delimiters, "$" the end of the text in both.
void TestFieldsPhp::emailCheckAgreesWithThePage()
{
    TEinzField field;
    field.Name = QStringLiteral("e");
    field.PflichtFeldTyp = 1;
    // Cuts the page's pattern from the generated script, after "if(!" and before ".test(", which
    // is expected to give /^...$/.
    const QString page = field.GenScript({}).section(QStringLiteral("if(!"), 1).section(QStringLiteral(".test("), 0, 0);
    // Cuts everything between preg_match(" and ",$_POST, which includes the D flag after the
    // closing delimiter.
    QString server = field.GenFormCheckPHP().section(QStringLiteral("if (preg_match(\""), 1).section(QStringLiteral("\",$_POST"), 0, 0);
    // Undoes the PHP string escaping so the server pattern can be compared character by character
    // with the page's.
    server.replace(QStringLiteral("\\$"), QStringLiteral("$")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    QVERIFY(page.startsWith(QStringLiteral("/^")) && page.endsWith(QStringLiteral("$/")));
    // The patterns must be identical, except for the D flag that the server adds.
    QCOMPARE(server, page + u'D');
}

// Supplies a main that runs this test object without a GUI; the moc include provides the Q_OBJECT
// code for a class declared in a .cpp file.
VELMORA_TEST_GUILESS_MAIN(TestFieldsPhp)
#include "tst_fields_php.moc"
