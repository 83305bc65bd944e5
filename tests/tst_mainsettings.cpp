#include "project/MainSettings.h"

#include <QtTest>

// A new settings object shows the design values of the window; every setting is reachable by
// its control name with the right kind.
class TestMainSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designValues_data();
    void designValues();
    void catalogueCoversEveryMember();
    void mailFormatText();
};

namespace {
QString valueAsText(const TMainSettings &settings, const TMainSettings::Setting &setting)
{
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
    QTest::newRow("second recipient") << "edtEMail1" << "";
    QTest::newRow("subject") << "edtBetreff" << "Kontaktformular";
    QTest::newRow("mail format") << "cboMailFormat" << "0";
    QTest::newRow("thank-you page") << "edtDanke" << "https://www.example.com/danke.html";
    QTest::newRow("table width") << "edtTabWidth" << "500px";
    QTest::newRow("form mailer") << "cboFormMailer" << "";
    QTest::newRow("heading size") << "edtSizeHeader" << "14";
    QTest::newRow("text size") << "edtSizeForm" << "10";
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
    const TMainSettings::Setting *setting = TMainSettings::find(name);
    QVERIFY(setting);
    QCOMPARE(valueAsText(settings, *setting), value);
    QCOMPARE(settings.cboFormMailerItems, QStringList{TMainSettings::exampleFormMailer()});
}

void TestMainSettings::catalogueCoversEveryMember()
{
    // 58 settings live in the window's controls; each name once.
    const auto &catalogue = TMainSettings::catalogue();
    QCOMPARE(int(catalogue.size()), 58);
    QSet<QString> names;
    for (const auto &setting : catalogue)
        names.insert(setting.name);
    QCOMPARE(names.size(), 58);
    // Changing a member through the catalogue changes the object.
    TMainSettings settings;
    const auto *title = TMainSettings::find(QStringLiteral("edtTitel"));
    settings.*std::get<QString TMainSettings::*>(title->member) = QStringLiteral("Anfrage");
    QCOMPARE(settings.edtTitel, QStringLiteral("Anfrage"));
    QVERIFY(!(settings == TMainSettings()));
}

void TestMainSettings::mailFormatText()
{
    TMainSettings settings;
    QCOMPARE(settings.cboMailFormatText(), QStringLiteral("html"));
    settings.cboMailFormat = 2;
    QCOMPARE(settings.cboMailFormatText(), QStringLiteral("xml"));
    settings.cboMailFormat = 3;
    QCOMPARE(settings.cboMailFormatText(), QString());
}

QTEST_GUILESS_MAIN(TestMainSettings)
#include "tst_mainsettings.moc"
