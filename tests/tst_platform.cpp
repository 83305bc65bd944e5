#include "TestMain.h"
#include "TestSupport.h"

#include "platform/AtomicWriter.h"
#include "platform/EndSignals.h"
#include "platform/HelpAddresses.h"
#include "platform/PreviewFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>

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
    void failedOpenIsTold_data();
    void failedOpenIsTold();
    void savesInPlace_data();
    void savesInPlace();
    void webAddressesOnly_data();
    void webAddressesOnly();
    void missingTemporaryFolder();
    void endSignals_data();
    void endSignals();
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
    QCOMPARE(resourceFolderFor(executableFolder), expected);
}

void TestPlatform::installedResourceFolder()
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    // Without an installed lang.ini the program's own folder stays the resource folder.
    QCOMPARE(resourceFolderFor(bin), bin + u'/');
    writeFile(prefix.filePath(QStringLiteral("share/velmora/lang.ini")), "[English]\n");
    QCOMPARE(resourceFolderFor(bin), prefix.filePath(QStringLiteral("share/velmora/")));
    // A lang.ini beside the program wins.
    writeFile(bin + QStringLiteral("/lang.ini"), "[English]\n");
    QCOMPARE(resourceFolderFor(bin), bin + u'/');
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

void TestPlatform::failedOpenIsTold_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("web"); // opened as a web address, else as a file
    QTest::addColumn<QString>("told");
    QTest::newRow("page") << "/tmp/page one.htm" << false << "The system could not open \"/tmp/page one.htm\".";
    QTest::newRow("thank-you page") << "https://example.org/danke.html" << true
                                    << "The system could not open \"https://example.org/danke.html\".";
    // Its start is enough to know the address again.
    const QString longAddress = QStringLiteral("https://example.org/") + QString(300000, u'a');
    QTest::newRow("300,000 characters") << longAddress << true
                                        << "The system could not open \"" + longAddress.left(300) + "\u2026\".";
}

// The desktop may take nothing (no browser, an address too long for it): the user hears so.
void TestPlatform::failedOpenIsTold()
{
    QFETCH(QString, target);
    QFETCH(bool, web);
    QFETCH(QString, told);
    Sandbox sandbox;
    sandbox.useRealLanguageFile();
    SeamRecorder recorder;
    QStringList asked;
    const OpenHandler before = setOpenHandler([&asked](const QString &what) {
        asked.append(what);
        return false;
    });
    if (web)
        QVERIFY(!openWebAddress(target));
    else
        TQXPlatform::Open(target);
    setOpenHandler(before);
    QCOMPARE(asked, QStringList{target});
    QCOMPARE(recorder.messages, QStringList{told});
}

void TestPlatform::savesInPlace_data()
{
    QTest::addColumn<int>("nameBytes");
    QTest::addColumn<bool>("link"); // the path is a link to the file
    QTest::newRow("short name") << 8 << false;
    QTest::newRow("254-byte name") << 254 << false;
    QTest::newRow("255-byte name") << 255 << false;
    QTest::newRow("254-byte name of a link") << 254 << true;
}

// Every name a folder takes can be saved in place: the file written first has a short name of
// its own beside the target. A link stays a link, and the file keeps its permissions.
void TestPlatform::savesInPlace()
{
    QFETCH(int, nameBytes);
    QFETCH(bool, link);
    QTemporaryDir dir;
    const QString name = QString(nameBytes - 4, u'n') + QStringLiteral(".qxf");
    const QString file = dir.filePath(link ? QStringLiteral("target.qxf") : name);
    writeFile(file, "old");
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    if (link)
        QVERIFY(QFile::link(file, dir.filePath(name)));
    QString error;
    QVERIFY2(AtomicWriter::write(dir.filePath(name), "new", &error), qPrintable(error));
    QCOMPARE(readFile(file), QByteArray("new"));
    QCOMPARE(QFileInfo(dir.filePath(name)).isSymLink(), link);
    QCOMPARE(QFile::permissions(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), link ? 2 : 1);
}

void TestPlatform::webAddressesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened"); // what the system receives; empty: refused
    QTest::addColumn<QString>("refusal"); // the notice's first line
    const QString webOnly = QStringLiteral("Only web addresses that begin with http:// or https:// are opened:");
    const QString backslash = QStringLiteral("Browsers read a backslash before the path of a web address as \"/\" and the system "
                                             "does not, so the two could reach different hosts; the address is not opened:");
    const QString userPart =
        QStringLiteral("The web address holds a user part before \"@\", which can hide the host it leads to; the address is not opened:");
    const auto opens = [](const char *name, const QString &text) { QTest::newRow(name) << text << text << QString(); };
    opens("https", "https://example.org/formmail.php?action=checkurl");
    opens("http in capitals", "HTTP://EXAMPLE.ORG/danke.html");
    opens("blank in the path", "https://example.org/a b.html");
    opens("@ in the path", "https://example.org/mail@home.html");
    opens("backslash in the query", "https://example.org/?q=a\\b@c");
    QTest::newRow("local file") << "file:///home/user/.ssh/id_rsa" << "" << webOnly;
    QTest::newRow("network share") << "smb://host/share/danke.html" << "" << webOnly;
    QTest::newRow("script") << "javascript:alert(document.cookie)" << "" << webOnly;
    QTest::newRow("desktop entry") << "/usr/share/applications/evil.desktop" << "" << webOnly;
    QTest::newRow("relative file") << "danke.html" << "" << webOnly;
    QTest::newRow("no host") << "http:///etc/passwd" << "" << webOnly;
    QTest::newRow("mail") << "mailto:someone@example.org" << "" << webOnly;
    QTest::newRow("empty") << "" << "" << webOnly;
    QTest::newRow("blanks only") << " \t " << "" << webOnly;
    // Blanks around an address are no part of it.
    QTest::newRow("blanks around") << "  https://example.org/ \t" << "https://example.org/" << "";
    // A browser reads the host x.example; the system's opener reads evil.example.
    QTest::newRow("backslash before a user part") << "https://x.example\\@evil.example/" << "" << backslash;
    QTest::newRow("backslash after the host") << "https://x.example\\a/" << "" << backslash;
    QTest::newRow("user part") << "https://x.example@evil.example/" << "" << userPart;
    QTest::newRow("user and password") << "http://user:secret@example.org/" << "" << userPart;
}

// What a project names as an address reaches the system only when it is a web address that the
// browser and the system read alike; a refusal says why.
void TestPlatform::webAddressesOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, opened);
    QFETCH(QString, refusal);
    Sandbox sandbox;
    sandbox.useRealLanguageFile();
    SeamRecorder recorder;
    QCOMPARE(isWebAddress(text), !opened.isEmpty());
    QCOMPARE(openWebAddress(text), !opened.isEmpty());
    QCOMPARE(recorder.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(recorder.messages, opened.isEmpty() ? QStringList{refusal + u'\n' + text.trimmed()} : QStringList());
    QCOMPARE(formMailerCheckAddress(text), text.trimmed() + QStringLiteral("?action=checkurl"));
}

// A TMPDIR that names no folder: the system's temporary folder serves, not the root folder.
void TestPlatform::missingTemporaryFolder()
{
    const QByteArray old = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/velmora-tmp");
    const QString folder = TQXPlatform::GetTempFolder();
    qputenv("TMPDIR", old);
    QCOMPARE(folder, QStringLiteral("/tmp/"));
}

namespace {
constexpr char kEndSignalChild[] = "VELMORA_END_SIGNAL_CHILD";

// The child of endSignals(): a program that has made its preview folder and waits in its
// event loop. The value of the variable names a signal it starts ignoring, as under nohup; a
// negative one has it wait in a loop of its own first, as in a notice during start-up.
int endSignalChild(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // As from a terminal, whatever the test runner ignores.
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        std::signal(number, SIG_DFL);
    const int value = qEnvironmentVariableIntValue(kEndSignalChild);
    if (value > 0)
        std::signal(value, SIG_IGN);
    endNormallyOnSignals();
    std::printf("%s\n", qPrintable(previewFolder()));
    std::fflush(stdout);
    if (value < 0)
        QEventLoop().exec();
    return app.exec();
}
} // namespace

void TestPlatform::endSignals_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("ignored"); // a signal the program starts ignoring, sent first; 0: none;
                                      // -1: the signal comes before the main event loop runs
    QTest::addColumn<bool>("temporaryFolder"); // TMPDIR names a folder
    QTest::newRow("SIGTERM") << int(SIGTERM) << 0 << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << 0 << true;
    QTest::newRow("SIGINT") << int(SIGINT) << 0 << true;
    QTest::newRow("SIGTERM after an ignored SIGHUP") << int(SIGTERM) << int(SIGHUP) << true;
    QTest::newRow("SIGTERM during start-up") << int(SIGTERM) << -1 << true;
    QTest::newRow("SIGTERM, TMPDIR names no folder") << int(SIGTERM) << 0 << false;
}

// The system asks the program to end: it ends normally, and its preview folder goes with it.
void TestPlatform::endSignals()
{
    QFETCH(int, number);
    QFETCH(int, ignored);
    QFETCH(bool, temporaryFolder);
    QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kEndSignalChild), QString::number(ignored));
    environment.insert(QStringLiteral("TMPDIR"), temporaryFolder ? temporary.path() : temporary.filePath(QStringLiteral("gone")));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(30000));
    const QString folder = QString::fromLocal8Bit(child.readLine()).trimmed();
    QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    QVERIFY2(folder.startsWith((temporaryFolder ? temporary.path() : QStringLiteral("/tmp")) + QStringLiteral("/velmora-")),
             qPrintable(folder));
    if (ignored > 0) {
        QCOMPARE(::kill(pid_t(child.processId()), ignored), 0);
        QVERIFY(!child.waitForFinished(300));
    }
    QCOMPARE(::kill(pid_t(child.processId()), number), 0);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 128 + number);
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kEndSignalChild))
        return endSignalChild(argc, argv);
    QCoreApplication app(argc, argv);
    velmora::test::Guarded<TestPlatform> test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_platform.moc"
