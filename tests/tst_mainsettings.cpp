/*
 * Checks the main window's settings object against its catalogue of controls. The catalogue is
 * reached whole through mainWindowSettings or by control name through findMainWindowSetting, and
 * each entry holds a pointer to a member of the object. valueAsText reads any member through that
 * pointer as text, so a single data-driven test can compare every design value. Further tests
 * check that the catalogue names each member once, that the build's table check reports the first
 * faulty row, and how the mail format number becomes its text.
 */
#include "TestMain.h"
#include "project/MainSettings.h"
#include "project/SettingsTable.h"

#include <QTest>

// Registers the row vector with Qt's meta-type system, so QTest::addColumn and QFETCH can carry it
// as a test column.
Q_DECLARE_METATYPE(std::vector<velmora::SettingRow>)

// A new settings object shows the design values of the window; every setting is reachable by
// its control name with the right kind.
class TestMainSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designValues_data();
    void designValues();
    void catalogueCoversEveryMember();
    void tableCheckFindsFaultyRows_data();
    void tableCheckFindsFaultyRows();
    void mailFormatText();
};

namespace {
// Turns the member that a catalogue entry points at into the text the design-value rows compare. A
// QString is returned as it is, a bool becomes on or off, and any other type goes through
// QString::number. For example, cboMailFormat starts at 0 and comes out as the text 0.
QString valueAsText(const TMainSettings &settings, const TMainSettings::Setting &setting)
{
    // std::visit instantiates the lambda for whichever member-pointer type the variant holds.
    // Because of that, each if constexpr branch is chosen at compile time and only has to compile
    // for its own type.
    return std::visit(
        [&](auto member) -> QString {
            using V = std::decay_t<decltype(settings.*member)>;
            if constexpr (std::is_same_v<V, QString>)
                return settings.*member;
            else if constexpr (std::is_same_v<V, bool>)
                return settings.*member ? QStringLiteral("on") : QStringLiteral("off");
            else
                return QString::number(settings.*member);
        },
        setting.member);
}
} // namespace

void TestMainSettings::designValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("recipient") << "edtEMail" << "info@example.com";
    // An empty expected value means the setting starts empty; it does not mean the control is
    // missing, which QVERIFY below catches on its own.
    QTest::newRow("second recipient") << "edtEMail1" << "";
    QTest::newRow("subject") << "edtBetreff" << "Kontaktformular";
    QTest::newRow("mail format") << "cboMailFormat" << "0";
    QTest::newRow("thank-you page") << "edtDanke" << "https://www.example.com/danke.html";
    QTest::newRow("table width") << "edtTabWidth" << "500px";
    QTest::newRow("form mailer") << "cboFormMailer" << "";
    QTest::newRow("heading size") << "edtSizeHeader" << "14";
    QTest::newRow("text size") << "edtSizeForm" << "10";
    // The introduction keeps its CR LF line end, because memo members store their lines that way.
    QTest::newRow("introduction") << "memoEinleitung" << "Mit diesem Formular können Sie mit uns Kontakt \r\naufnehmen.";
    QTest::newRow("colours empty") << "edtHGColor" << "";
    QTest::newRow("error colour empty") << "edtErrorColor" << "";
    QTest::newRow("button border width") << "edtStaerkeButton" << "1";
    QTest::newRow("send caption") << "edtSendenButton" << "Absenden";
    QTest::newRow("reset on") << "chkResetButton" << "on";
    QTest::newRow("reset caption") << "edtCancelButton" << "Zurücksetzen";
    QTest::newRow("print off") << "chkPrintButton" << "off";
    QTest::newRow("print caption") << "edtPrint" << "Drucken";
    QTest::newRow("field size") << "edtSizeFormField" << "12";
    QTest::newRow("captcha off") << "chkCaptcha" << "off";
    QTest::newRow("captcha caption") << "edtCaptchaText1" << "Spam-Schutz";
    QTest::newRow("ftp port") << "edtPort" << "21";
    QTest::newRow("upload format") << "cboUploadFormat" << "0";
    QTest::newRow("mail text") << "memoMailtext" << "";
}

void TestMainSettings::designValues()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    const TMainSettings settings;
    // findMainWindowSetting gives null for a name the catalogue lacks. QVERIFY ends the row before
    // that pointer is dereferenced.
    const TMainSettings::Setting *setting = velmora::findMainWindowSetting(name);
    QVERIFY(setting);
    QCOMPARE(valueAsText(settings, *setting), value);
    // Every row also checks that the form mailer choices start as the single example mailer.
    QCOMPARE(settings.cboFormMailerItems, QStringList{TMainSettings::exampleFormMailer()});
}

void TestMainSettings::catalogueCoversEveryMember()
{
    // Every member but the suggestions lives in a window control (the build checks the count);
    // each name once.
    const auto &catalogue = velmora::mainWindowSettings();
    QCOMPARE(catalogue.size(), velmora::table::memberCount<TMainSettings>() - 1);
    QSet<QString> names;
    for (const auto &setting : catalogue)
        names.insert(setting.name);
    // The set drops repeated names, so its size equals the catalogue's only when each name appears
    // once. Both sides are cast to qsizetype so that QCOMPARE sees a single type.
    QCOMPARE(qsizetype(names.size()), qsizetype(catalogue.size()));
    // Changing a member through the catalogue changes the object.
    TMainSettings settings;
    const auto *title = velmora::findMainWindowSetting(QStringLiteral("edtTitel"));
    // std::get throws std::bad_variant_access if the edtTitel entry held another member type, so
    // this line also checks the entry's kind.
    settings.*std::get<QString TMainSettings::*>(title->member) = QStringLiteral("Anfrage");
    QCOMPARE(settings.edtTitel, QStringLiteral("Anfrage"));
    // After the change the object no longer equals a default one, which shows that operator==
    // takes the title into account.
    QVERIFY(!(settings == TMainSettings()));
}

void TestMainSettings::tableCheckFindsFaultyRows_data()
{
    using velmora::Rule;
    using velmora::SettingRow;
    using velmora::table::extRow;
    using velmora::table::mainRow;
    using K = TMainSettings::Kind;
    QTest::addColumn<std::vector<SettingRow>>("rows");
    // -1 stands for no faulty row; any other value is the index that firstFaultyRow must report.
    QTest::addColumn<int>("faulty");
    const SettingRow title = mainRow<&TMainSettings::edtTitel>("edtTitel", K::Text);
    const SettingRow encoding = extRow<&TExtSettings::encoding>("encoding", K::Text, Rule::Text, "iso-8859-1");
    QTest::newRow("sound rows") << std::vector{title, encoding} << -1;
    QTest::newRow("a flag's kind on a text")
        << std::vector{title, mainRow<&TMainSettings::edtBetreff>("edtBetreff", K::Flag)} << 1;
    QTest::newRow("a text's rule on a flag")
        << std::vector{mainRow<&TMainSettings::chkCaptcha>("chkCaptcha", K::Flag, Rule::Text), title} << 0;
    QTest::newRow("a default on a flag")
        << std::vector{mainRow<&TMainSettings::cbCryptAddr>("cbCryptAddr", K::Flag, Rule::Flag, "0")} << 0;
    QTest::newRow("a choice without its items")
        << std::vector{title, mainRow<&TMainSettings::cboUploadFormat>("cboUploadFormat", K::Choice, Rule::Integer)} << 1;
    QTest::newRow("items on an extended setting")
        << std::vector{SettingRow{encoding.element, K::Text, Rule::Text, nullptr, nullptr, &TMainSettings::fontSuggestions,
                                  velmora::ValueType::Text, {}, encoding.ext}}
        << 0;
    // The third row points at edtTitel again under another name. The reported index is therefore
    // 2, the repeat, not 0, the first use.
    QTest::newRow("one member twice")
        << std::vector{title, encoding, mainRow<&TMainSettings::edtTitel>("edtTitel2", K::Text)} << 2;
    // Both rows use the element name encoding but point at different members; the second one,
    // index 1, is reported.
    QTest::newRow("one element twice")
        << std::vector{encoding, extRow<&TExtSettings::HTMLExportFileName>("encoding", K::Text)} << 1;
}

// The checks the build makes of the settings table find each kind of fault, and name its row.
void TestMainSettings::tableCheckFindsFaultyRows()
{
    QFETCH(std::vector<velmora::SettingRow>, rows);
    QFETCH(int, faulty);
    QCOMPARE(velmora::table::firstFaultyRow(rows), faulty);
}

void TestMainSettings::mailFormatText()
{
    TMainSettings settings;
    QCOMPARE(settings.cboMailFormatText(), QStringLiteral("html"));
    // 2 gives xml. 3 lies past the known formats and gives an empty text rather than an error.
    settings.cboMailFormat = 2;
    QCOMPARE(settings.cboMailFormatText(), QStringLiteral("xml"));
    settings.cboMailFormat = 3;
    QCOMPARE(settings.cboMailFormatText(), QString());
}

VELMORA_TEST_GUILESS_MAIN(TestMainSettings)
#include "tst_mainsettings.moc"
