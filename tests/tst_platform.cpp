#include "TestSupport.h"

#include "HelpAddresses.h"
#include "QXPlatform.h"
#include "Seams.h"

#include <QDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::test;

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void joinPath_data();
    void joinPath();
    void resourceFolder_data();
    void resourceFolder();
    void installedResourceFolder();
    void foldersFollowHome();
    void openTextFile_data();
    void openTextFile();
    void openTextFileMissingThrows();
    void languageNameForId_data();
    void languageNameForId();
    void languageWithoutSectionFallsBackToEnglish_data();
    void languageWithoutSectionFallsBackToEnglish();
    void openGoesThroughTheSeam();
    void webAddressesOnly_data();
    void webAddressesOnly();
};

void TestPlatform::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("relative") << "/Users/anyone/.Velmora" << "vorlagen.xml" << "/Users/anyone/.Velmora/vorlagen.xml";
    QTest::newRow("folder with separator") << "/opt/tools/bin/" << "cal/cal.js" << "/opt/tools/bin/cal/cal.js";
    QTest::newRow("empty path gives the folder") << "/opt/tools/bin/" << "" << "/opt/tools/bin/";
    QTest::newRow("absolute path stands alone") << "/opt/tools/bin/" << "/tmp/template.htm" << "/tmp/template.htm";
}

void TestPlatform::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(TQXPlatform::joinPath(folder, path), expected);
}

void TestPlatform::resourceFolder_data()
{
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bundle") << "/Applications/Velmora.app/Contents/MacOS" << "/Applications/Velmora.app/Contents/Resources/";
    QTest::newRow("plain folder") << "/opt/tools/bin/" << "/opt/tools/bin/";
    QTest::newRow("case differs: no bundle") << "/x/Velmora.APP/Contents/MacOS/" << "/x/Velmora.APP/Contents/MacOS/";
}

void TestPlatform::resourceFolder()
{
    QFETCH(QString, executableFolder);
    QFETCH(QString, expected);
    QCOMPARE(TQXPlatform::resourceFolderFor(executableFolder), expected);
}

void TestPlatform::installedResourceFolder()
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    // Without an installed lang.ini the program's own folder stays the resource folder.
    QCOMPARE(TQXPlatform::resourceFolderFor(bin), bin + u'/');
    writeFile(prefix.filePath(QStringLiteral("share/velmora/lang.ini")), "[English]\n");
    QCOMPARE(TQXPlatform::resourceFolderFor(bin), prefix.filePath(QStringLiteral("share/velmora/")));
    // A lang.ini beside the program wins.
    writeFile(bin + QStringLiteral("/lang.ini"), "[English]\n");
    QCOMPARE(TQXPlatform::resourceFolderFor(bin), bin + u'/');
}

void TestPlatform::foldersFollowHome()
{
    Sandbox sandbox;
    QCOMPARE(TQXPlatform::GetApplicationDataFolder(), sandbox.home() + QStringLiteral("/.Velmora"));
    QCOMPARE(TQXPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml")),
             sandbox.home() + QStringLiteral("/.Velmora/vorlagen.xml"));
    QVERIFY(TQXPlatform::GetTempFolder().endsWith(u'/'));
    QCOMPARE(TQXPlatform::GetTempFolder(QStringLiteral("tempqxform.htm")), TQXPlatform::GetTempFolder() + QStringLiteral("tempqxform.htm"));
    QCOMPARE(TQXPlatform::GetApplicationFolder(), sandbox.resources() + u'/');
    QCOMPARE(TQXPlatform::GetApplicationFolder(QStringLiteral("cal/cal.js")), sandbox.resources() + QStringLiteral("/cal/cal.js"));
}

void TestPlatform::openTextFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no final line end") << QByteArray("a\nb") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("CR LF kept once") << QByteArray("a\r\n") << QStringLiteral("a\r\n");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("\r\n");
    QTest::newRow("blank lines") << QByteArray("a\n\n\nb\n") << QStringLiteral("a\r\n\r\n\r\nb\r\n");
    QTest::newRow("lone CR stays inside its line") << QByteArray("a\rb\n") << QStringLiteral("a\rb\r\n");
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFM\xC3\xA4rz\n") << QStringLiteral("März\r\n");
}

void TestPlatform::openTextFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    Sandbox sandbox;
    writeFile(sandbox.resource(QStringLiteral("cal/x.txt")), bytes);
    QCOMPARE(TQXPlatform::OpenTextFileFromAppPath(QStringLiteral("cal/x.txt")), expected);
    // An absolute path is read as it is.
    QCOMPARE(TQXPlatform::OpenTextFileFromAppPath(sandbox.resource(QStringLiteral("cal/x.txt"))), expected);
}

void TestPlatform::openTextFileMissingThrows()
{
    Sandbox sandbox;
    try {
        TQXPlatform::OpenTextFileFromAppPath(QStringLiteral("template.htm"));
        QFAIL("no error for a missing file");
    } catch (const IoError &error) {
        QVERIFY(error.message().contains(QStringLiteral("template.htm")));
    }
}

void TestPlatform::languageNameForId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("de") << "de" << "Deutsch";
    QTest::newRow("en") << "en" << "English";
    QTest::newRow("fr") << "fr" << "Français";
    QTest::newRow("it") << "it" << "English";
    QTest::newRow("empty") << "" << "English";
    QTest::newRow("case counts") << "DE" << "English";
}

void TestPlatform::languageNameForId()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QCOMPARE(TQXPlatform::languageNameForId(id), expected);
}

void TestPlatform::languageWithoutSectionFallsBackToEnglish_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QByteArray>("languageFile");
    QTest::addColumn<QString>("expected");
    const QByteArray both("[Deutsch]\n1=a\n[English]\n1=b\n");
    QTest::newRow("German system, German texts") << QStringList{"de-DE", "en-US"} << both << "Deutsch";
    QTest::newRow("English system") << QStringList{"en-GB"} << both << "English";
    QTest::newRow("French system, no French texts") << QStringList{"fr-FR", "de-DE"} << both << "English";
    QTest::newRow("French system, French texts") << QStringList{"fr-CA"} << QByteArray("[Fran\xC3\xA7" "ais]\n1=c\n") << "Fran\u00E7ais";
    // The program's own copy of the language file holds German.
    QTest::newRow("German system, no German texts in the file") << QStringList{"de-AT"} << QByteArray("[English]\n1=b\n") << "Deutsch";
    QTest::newRow("no language known") << QStringList{} << both << "English";
}

// The section of the user's first language, or English when the language file has no texts for
// it: a system language without a section must not blank every caption.
void TestPlatform::languageWithoutSectionFallsBackToEnglish()
{
    QFETCH(QStringList, preferred);
    QFETCH(QByteArray, languageFile);
    QFETCH(QString, expected);
    Sandbox sandbox;
    SeamRecorder recorder;
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), languageFile);
    QCOMPARE(TQXPlatform::languageFor(preferred), expected);
    // The system's own language goes the same way: the tests pin it to English.
    QCOMPARE(TQXPlatform::GetLanguage(), QStringLiteral("English"));
    QCOMPARE(recorder.messages, QStringList());
}

void TestPlatform::openGoesThroughTheSeam()
{
    SeamRecorder recorder;
    TQXPlatform::Open(QStringLiteral("/tmp/page one.htm"));
    TQXPlatform::Open(QStringLiteral("http://example.org/formmail.php?action=checkurl"));
    QCOMPARE(recorder.opened, (QStringList{QStringLiteral("/tmp/page one.htm"), QStringLiteral("http://example.org/formmail.php?action=checkurl")}));
}

void TestPlatform::webAddressesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.org/formmail.php?action=checkurl" << true;
    QTest::newRow("http in capitals") << "HTTP://EXAMPLE.ORG/danke.html" << true;
    QTest::newRow("blank in the path") << "https://example.org/a b.html" << true;
    QTest::newRow("local file") << "file:///home/user/.ssh/id_rsa" << false;
    QTest::newRow("network share") << "smb://host/share/danke.html" << false;
    QTest::newRow("script") << "javascript:alert(document.cookie)" << false;
    QTest::newRow("desktop entry") << "/usr/share/applications/evil.desktop" << false;
    QTest::newRow("relative file") << "danke.html" << false;
    QTest::newRow("no host") << "http:///etc/passwd" << false;
    QTest::newRow("blank before") << " https://example.org/" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << false;
    QTest::newRow("empty") << "" << false;
}

// What a project names as an address reaches the system only when it is a web address.
void TestPlatform::webAddressesOnly()
{
    QFETCH(QString, text);
    QFETCH(bool, opened);
    Sandbox sandbox;
    sandbox.useRealLanguageFile();
    SeamRecorder recorder;
    QCOMPARE(isWebAddress(text), opened);
    QCOMPARE(openWebAddress(text), opened);
    QCOMPARE(recorder.opened, opened ? QStringList{text} : QStringList());
    QCOMPARE(recorder.messages, opened ? QStringList()
                                       : QStringList{QStringLiteral("Only web addresses that begin with http:// or https:// are opened:\n") + text});
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
