#include "TestSupport.h"

#include "GlobalFunctions.h"
#include "IniFile.h"
#include "ProgramSettings.h"
#include "QXPlatform.h"

#include <QFile>
#include <QStringEncoder>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

namespace {
QString settingsPath(const Sandbox &sandbox)
{
    return sandbox.home() + QStringLiteral("/.Velmora/ProgramSettings.ini");
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartCreatesFile();
    void existingFileIsNotTouched();
    void language_data();
    void language();
    void writingLanguage();
    void missingFileGivesDefaults();
    void numLastUsed_data();
    void numLastUsed();
    void derivedNames_data();
    void derivedNames();
    void readSettingsIniFile();
    void languageList();

    void langLookup_data();
    void langLookup();
    void langEncodings_data();
    void langEncodings();
    void langChangeSeenAtNextRead();
    void langMissingFileReportedOnce();
    void snapshotPinsOnePass();
};

void TestSettings::firstStartCreatesFile()
{
    Sandbox sandbox;
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[Deutsch]\n[English]\n");
    QVERIFY(!QFile::exists(sandbox.home() + QStringLiteral("/.Velmora")));
    TProgramSettings settings;
    const QByteArray bytes = readFile(settingsPath(sandbox));
    // The locale is pinned to English for the tests.
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF[Language]\nlang=English\n[LastUsed]\nShownNumber=5\n"));
    QCOMPARE(settings.Language(), QStringLiteral("English"));
    QCOMPARE(settings.NumLastUsed(), 5);
}

void TestSettings::existingFileIsNotTouched()
{
    Sandbox sandbox;
    const QByteArray mine("[Language]\r\n; mine\r\nlang=Deutsch\r\n");
    writeFile(settingsPath(sandbox), mine);
    TProgramSettings settings;
    QCOMPARE(readFile(settingsPath(sandbox)), mine);
    QCOMPARE(settings.Language(), QStringLiteral("Deutsch"));
}

void TestSettings::language_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stored name") << QByteArray("[Language]\nlang=Deutsch\n") << "Deutsch";
    QTest::newRow("two letters read as English") << QByteArray("[Language]\nlang=de\n") << "English";
    QTest::newRow("any two characters") << QByteArray("[Language]\nlang=x1\n") << "English";
    QTest::newRow("empty value") << QByteArray("[Language]\nlang=\n") << "";
    QTest::newRow("missing key") << QByteArray("[Language]\n") << "";
    QTest::newRow("names in other case") << QByteArray("[LANGUAGE]\nLang=English\n") << "English";
}

void TestSettings::language()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    Sandbox sandbox;
    writeFile(settingsPath(sandbox), file);
    TProgramSettings settings;
    QCOMPARE(settings.Language(), expected);
}

void TestSettings::writingLanguage()
{
    Sandbox sandbox;
    TProgramSettings settings;
    settings.SetLanguage(QStringLiteral("English"));
    QCOMPARE(settings.Language(), QStringLiteral("English"));
    settings.SetLanguage(QString());
    QCOMPARE(settings.Language(), QStringLiteral("Deutsch"));
    // The other section survives a write.
    QCOMPARE(settings.NumLastUsed(), 5);
    QVERIFY(readFile(settingsPath(sandbox)).contains("ShownNumber=5"));
    // A change made outside the program is seen at the next read.
    writeFile(settingsPath(sandbox), "[Language]\nlang=Français\n");
    QCOMPARE(settings.Language(), QStringLiteral("Français"));
}

void TestSettings::missingFileGivesDefaults()
{
    Sandbox sandbox;
    TProgramSettings settings;
    QVERIFY(QFile::remove(settingsPath(sandbox)));
    QCOMPARE(settings.Language(), QStringLiteral("Deutsch"));
    QCOMPARE(settings.NumLastUsed(), 5);
    settings.SetLanguage(QStringLiteral("English"));
    QVERIFY(!QFile::exists(settingsPath(sandbox)));
}

void TestSettings::numLastUsed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray("[LastUsed]\nShownNumber=9\n") << 9;
    QTest::newRow("not a number") << QByteArray("[LastUsed]\nShownNumber=abc\n") << 5;
    QTest::newRow("missing section") << QByteArray("[Language]\nlang=English\n") << 5;
}

void TestSettings::numLastUsed()
{
    QFETCH(QByteArray, file);
    QFETCH(int, expected);
    Sandbox sandbox;
    writeFile(settingsPath(sandbox), file);
    TProgramSettings settings;
    QCOMPARE(settings.NumLastUsed(), expected);
    settings.SetNumLastUsed(12);
    QCOMPARE(settings.NumLastUsed(), 12);
}

void TestSettings::derivedNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("helpFile");
    QTest::newRow("Deutsch") << "Deutsch" << "de" << "de_formmailer.htm";
    QTest::newRow("Francais") << "Francais" << "fr" << "en_formmailer.htm";
    QTest::newRow("Français") << "Français" << "en" << "en_formmailer.htm";
    QTest::newRow("deutsch") << "deutsch" << "en" << "en_formmailer.htm";
    QTest::newRow("English") << "English" << "en" << "en_formmailer.htm";
}

void TestSettings::derivedNames()
{
    QFETCH(QString, language);
    QFETCH(QString, shortName);
    QFETCH(QString, helpFile);
    Sandbox sandbox;
    TProgramSettings settings;
    settings.SetLanguage(language);
    QCOMPARE(settings.LanguageShort(), shortName);
    QCOMPARE(settings.HelpFormmailHTMFile(), helpFile);
}

void TestSettings::readSettingsIniFile()
{
    Sandbox sandbox;
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[English]\n");
    SeamRecorder recorder;
    TProgramSettings settings;
    QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber")), QStringLiteral("5"));
    QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("LastUsed"), QStringLiteral("nothing")), QStringLiteral("Error"));
    QFile::remove(settingsPath(sandbox));
    QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber")), QString());
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("Setting-file doesnt exist!")});
}

void TestSettings::languageList()
{
    Sandbox sandbox;
    SeamRecorder recorder;
    {
        TProgramSettings settings;
        QVERIFY(!settings.LanguageList().has_value());
    }
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[Deutsch]\n1=a\n[English]\n1=b\n[Deutsch]\n2=c\n");
    TProgramSettings settings;
    QCOMPARE(settings.LanguageList().value(), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));
}

void TestSettings::langLookup_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "English" << "155" << "OK";
    QTest::newRow("section in other case") << "english" << "155" << "OK";
    QTest::newRow("key in other case") << "English" << "TXTYES" << "Yes";
    QTest::newRow("comma kept") << "English" << "list" << "a,b, c";
    QTest::newRow("semicolon kept") << "English" << "semi" << "before; after";
    QTest::newRow("second equals sign kept") << "English" << "eq" << "a=b";
    QTest::newRow("quotes kept") << "English" << "quoted" << "\"Save changes?\"";
    QTest::newRow("blanks kept") << "English" << "blanks" << "  two  ";
    QTest::newRow("CR before LF dropped") << "English" << "crlf" << "line";
    QTest::newRow("first of duplicates") << "English" << "dup" << "first";
    QTest::newRow("missing key") << "English" << "nothing" << "";
    QTest::newRow("missing section") << "Italiano" << "155" << "";
    QTest::newRow("other section") << "Deutsch" << "155" << "OK";
    QTest::newRow("umlaut") << "Deutsch" << "txtNo" << "Nein, später";
}

void TestSettings::langLookup()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    Sandbox sandbox;
    writeFile(sandbox.resource(QStringLiteral("lang.ini")),
              "[Deutsch]\n155=OK\ntxtNo=Nein, sp\xC3\xA4ter\n"
              "; a comment\n"
              "[English]\n155=OK\ntxtYes=Yes\nlist=a,b, c\nsemi=before; after\neq=a=b\nquoted=\"Save changes?\"\n"
              "blanks=  two  \ncrlf=line\r\ndup=first\ndup=second\n");
    QCOMPARE(ReadLanguageIniFile(section, key), expected);
}

void TestSettings::langEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("[Deutsch]\r\ncalMar=März\r\n");
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QStringEncoder le(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 LE with mark") << QByteArray(le.encode(text));
    QStringEncoder be(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 BE with mark") << QByteArray(be.encode(text));
}

void TestSettings::langEncodings()
{
    QFETCH(QByteArray, bytes);
    Sandbox sandbox;
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), bytes);
    QCOMPARE(ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("calMar")), QStringLiteral("März"));
    QCOMPARE(LanguageTexts::current().sections(), QStringList{QStringLiteral("Deutsch")});
}

void TestSettings::langChangeSeenAtNextRead()
{
    Sandbox sandbox;
    const QString path = sandbox.resource(QStringLiteral("lang.ini"));
    writeFile(path, "[English]\nkey=one\n");
    QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("key")), QStringLiteral("one"));
    // Same size, only the modification time tells (set apart, as a clock tick would).
    writeFile(path, "[English]\nkey=two\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("key")), QStringLiteral("two"));
    writeFile(path, "[English]\nkey=three, longer\n");
    QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("key")), QStringLiteral("three, longer"));
}

void TestSettings::langMissingFileReportedOnce()
{
    Sandbox sandbox;
    SeamRecorder recorder;
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("155")), QString());
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("Language-file doesnt exist!")});
    // Once the file is back the notice is armed again for its next absence.
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[English]\n155=OK\n");
    QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("155")), QStringLiteral("OK"));
    QFile::remove(sandbox.resource(QStringLiteral("lang.ini")));
    ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("155"));
    QCOMPARE(recorder.messages.size(), 2);
}

void TestSettings::snapshotPinsOnePass()
{
    Sandbox sandbox;
    const QString path = sandbox.resource(QStringLiteral("lang.ini"));
    writeFile(path, "[English]\nkey=before\n");
    TProgramSettings settings;
    settings.SetLanguage(QStringLiteral("English"));
    Settings = &settings;
    {
        ScopedLanguageSnapshot snapshot;
        writeFile(path, "[English]\nkey=after, longer\n");
        QCOMPARE(languageText(QStringLiteral("key")), QStringLiteral("before"));
    }
    QCOMPARE(languageText(QStringLiteral("key")), QStringLiteral("after, longer"));
    Settings = nullptr;
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
