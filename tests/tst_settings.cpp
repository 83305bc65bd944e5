/*
 * Exercises the program's settings file and language file through TProgramSettings,
 * ReadLanguageIniFile, languageText and the damaged-files report. Each test works in a fresh
 * Sandbox, whose home() holds .Velmora/ProgramSettings.ini and whose resource() holds lang.ini.
 * Most tests write bytes to one of those two paths and construct TProgramSettings. They then
 * compare what the getters return and which bytes the file holds afterwards. A SeamRecorder, where
 * present, collects the messages the code would show, so tests can check that a notice appears and
 * how often. Tests that need a global settings object install one through CurrentSettings or by
 * setting Settings directly, and clear it before the local object dies.
 */
#include "TestMain.h"
#include "TestSupport.h"
#include "UnprivilegedRow.h"

#include "platform/CurrentLanguage.h"
#include "platform/IniFile.h"
#include "platform/LanguageTexts.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

#include <unistd.h>

using namespace velmora;
using namespace velmora::test;

namespace {
// Path where the program keeps its settings under the sandbox's home folder; every test that
// writes or reads the settings file goes through it, so the location is spelled once.
QString settingsPath(const Sandbox &sandbox)
{
    return sandbox.home() + QStringLiteral("/.Velmora/ProgramSettings.ini");
}

// The notice for a language file that is not there names where it was looked for.
QString missingLanguageFile(const Sandbox &sandbox)
{
    // Native separators, so the expected text matches the path in the form the program puts into
    // the notice.
    return QStringLiteral("Language-file doesnt exist!\n") + QDir::toNativeSeparators(sandbox.resource(QStringLiteral("lang.ini")));
}

// The lang.ini from the program's resource folder, used as the intact reference that the
// damaged-file rows cut down and compare texts against.
QByteArray shippedLanguageFile()
{
    return readFile(QStringLiteral(VELMORA_RESOURCES "/lang.ini"));
}

// The program's settings object for the run, for what reads the global one.
class CurrentSettings
{
public:
    // Stores the object's address in the global Settings for the scope of one test, and the
    // destructor clears it again. Tests declare this after the TProgramSettings it points to, so
    // it is destroyed first and the pointer is gone before the object is.
    explicit CurrentSettings(TProgramSettings &settings) { Settings = &settings; }
    ~CurrentSettings() { Settings = nullptr; }
};
} // namespace

// Qt Test runs each private slot as one test; a slot ending in _data fills the table of rows that
// the slot of the same name without the suffix then runs once per row via QFETCH.
class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartCreatesFile();
    void existingFileIsNotTouched();
    void language_data();
    void language();
    void writingLanguage();
    void handEditedFileKept_data();
    void handEditedFileKept();
    void missingFileGivesDefaults();
    void numLastUsed_data();
    void numLastUsed();
    void derivedNames_data();
    void derivedNames();
    void readSettingsIniFile();
    void noHomeKeepsNothing();
    void languageList();
    void damagedSettingsFile_data();
    void damagedSettingsFile();

    void langLookup_data();
    void langLookup();
    void langEncodings_data();
    void langEncodings();
    void langChangeSeenAtNextRead();
    void langMissingFileReportedOnce();
    void damagedLanguageFile_data();
    void damagedLanguageFile();
    void snapshotPinsOnePass();
};

void TestSettings::firstStartCreatesFile()
{
    Sandbox sandbox;
    // A language file listing English, so the system language that the tests pin is one the
    // program has texts for.
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[Deutsch]\n[English]\n");
    // The folder must not exist beforehand, so the file compared below can only come from the
    // constructor.
    QVERIFY(!QFile::exists(sandbox.home() + QStringLiteral("/.Velmora")));
    TProgramSettings settings;
    // The created file is expected to start with the UTF-8 byte-order mark, use LF line ends and
    // hold both sections with the defaults English and 5.
    const QByteArray bytes = readFile(settingsPath(sandbox));
    // The locale is pinned to English for the tests.
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF[Language]\nlang=English\n[LastUsed]\nShownNumber=5\n"));
    QCOMPARE(settings.Language(), QStringLiteral("English"));
    QCOMPARE(settings.NumLastUsed(), 5);
}

void TestSettings::existingFileIsNotTouched()
{
    Sandbox sandbox;
    // CR LF line ends and a comment line make any rewrite by the constructor visible in the byte
    // comparison below.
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
    QTest::addColumn<QString>("code"); // LanguageShort, as the page and Qt's texts take it
    QTest::newRow("stored name") << QByteArray("[Language]\nlang=Deutsch\n") << "Deutsch" << "de";
    // A two-character value is not matched against language names: "de" gives English, not
    // Deutsch.
    QTest::newRow("two letters read as English") << QByteArray("[Language]\nlang=de\n") << "English" << "en";
    QTest::newRow("any two characters") << QByteArray("[Language]\nlang=x1\n") << "English" << "en";
    // A file that names no language the program has texts for gives the system's: English, as the
    // tests pin it.
    QTest::newRow("empty value") << QByteArray("[Language]\nlang=\n") << "English" << "en";
    QTest::newRow("blanks only") << QByteArray("[Language]\nlang= \t\n") << "English" << "en";
    QTest::newRow("missing key") << QByteArray("[Language]\n") << "English" << "en";
    QTest::newRow("unknown language") << QByteArray("[Language]\nlang=Klingon\n") << "English" << "en";
    // Section and key names match regardless of case.
    QTest::newRow("names in other case") << QByteArray("[LANGUAGE]\nLang=English\n") << "English" << "en";
    // As a person writes it: the language is the one the file has texts for, in its spelling.
    QTest::newRow("language in lower case") << QByteArray("[Language]\nlang=deutsch\n") << "Deutsch" << "de";
    QTest::newRow("language in capitals") << QByteArray("[Language]\nlang=DEUTSCH\n") << "Deutsch" << "de";
    QTest::newRow("blanks around") << QByteArray("[Language]\nlang = \tDeutsch  \r\n") << "Deutsch" << "de";
    QTest::newRow("blanks around, other case") << QByteArray("[Language]\nlang= english \n") << "English" << "en";
    // Blanks are trimmed before the two-character rule applies: " de " is still read as two
    // letters and gives English.
    QTest::newRow("blanks around two letters") << QByteArray("[Language]\nlang= de \n") << "English" << "en";
}

void TestSettings::language()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QFETCH(QString, code);
    Sandbox sandbox;
    writeFile(settingsPath(sandbox), file);
    TProgramSettings settings;
    QCOMPARE(settings.Language(), expected);
    QCOMPARE(settings.LanguageShort(), code);
    // The help file name is built from the short code, e.g. "de" gives "de_formmailer.htm".
    QCOMPARE(settings.HelpFormmailHTMFile(), code + QStringLiteral("_formmailer.htm"));
}

void TestSettings::writingLanguage()
{
    Sandbox sandbox;
    TProgramSettings settings;
    settings.SetLanguage(QStringLiteral("English"));
    QCOMPARE(settings.Language(), QStringLiteral("English"));
    // An empty choice is expected to leave Deutsch as the language, not the system's English.
    settings.SetLanguage(QString());
    QCOMPARE(settings.Language(), QStringLiteral("Deutsch"));
    // The other section survives a write.
    QCOMPARE(settings.NumLastUsed(), 5);
    QVERIFY(readFile(settingsPath(sandbox)).contains("ShownNumber=5"));
    // A change made outside the program is seen at the next read.
    writeFile(settingsPath(sandbox), "[Language]\nlang=English\n");
    QCOMPARE(settings.Language(), QStringLiteral("English"));
}

void TestSettings::handEditedFileKept_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected"); // after choosing "English"
    const QByteArray bom("\xEF\xBB\xBF");
    // Only the value between the blanks changes: "Deutsch" becomes "English", while the
    // surrounding blanks, the comments, the blank lines and CR LF stay byte for byte.
    QTest::newRow("comments, blank lines, blanks, CR LF")
        << QByteArray("; my settings\r\n\r\n[Language]\r\n# chosen by hand\r\nlang = \tDeutsch  \r\n\r\n[LastUsed]\r\nShownNumber=9\r\n")
        << QByteArray("; my settings\r\n\r\n[Language]\r\n# chosen by hand\r\nlang = \tEnglish  \r\n\r\n[LastUsed]\r\nShownNumber=9\r\n");
    QTest::newRow("byte-order mark kept") << bom + "[Language]\nlang=Deutsch\n" << bom + "[Language]\nlang=English\n";
    // Blanks inside the brackets and capitals in the names are kept as written, yet they still
    // match Language and lang.
    QTest::newRow("names as written") << QByteArray("[ LANGUAGE ]\nLang=Deutsch\n") << QByteArray("[ LANGUAGE ]\nLang=English\n");
    QTest::newRow("empty value") << QByteArray("[Language]\nlang=\n; end\n") << QByteArray("[Language]\nlang=English\n; end\n");
    // Only the first lang key is rewritten; the second stays as it was.
    QTest::newRow("only the first of two") << QByteArray("[Language]\nlang=Deutsch\nlang=Klingon\n")
                                           << QByteArray("[Language]\nlang=English\nlang=Klingon\n");
    // A missing key is appended at the end of the Language section: after its last line and before
    // the blank line that precedes the next section.
    QTest::newRow("key missing") << QByteArray("[Language]\n; none yet\nother=1\n\n[LastUsed]\nShownNumber=5\n")
                                 << QByteArray("[Language]\n; none yet\nother=1\nlang=English\n\n[LastUsed]\nShownNumber=5\n");
    // The last line gets the file's own CR LF before the new section is appended, and the appended
    // lines use CR LF too.
    QTest::newRow("section missing, no line end") << QByteArray("# mine\r\n[LastUsed]\r\nShownNumber=5")
                                                  << QByteArray("# mine\r\n[LastUsed]\r\nShownNumber=5\r\n[Language]\r\nlang=English\r\n");
    // An empty file gets no byte-order mark, unlike the file created at first start.
    QTest::newRow("empty file") << QByteArray("") << QByteArray("[Language]\nlang=English\n");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // A fresh encoder builds the expected bytes, because a QStringEncoder with WriteBom writes the
    // mark only on its first encode call; reusing utf16 would give bytes without it.
    QTest::newRow("UTF-16 with its mark") << QByteArray(utf16.encode(u"; mine\n[Language]\nlang=Deutsch\n"))
                                          << QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
                                                            .encode(u"; mine\n[Language]\nlang=English\n"));
}

// A settings file edited by hand keeps what the user wrote when a language is chosen: only the
// language's value changes, and no byte-order mark is added.
void TestSettings::handEditedFileKept()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    Sandbox sandbox;
    writeFile(settingsPath(sandbox), file);
    TProgramSettings settings;
    settings.SetLanguage(QStringLiteral("English"));
    QCOMPARE(readFile(settingsPath(sandbox)), expected);
    QCOMPARE(settings.Language(), QStringLiteral("English"));
}

// A file removed while the program runs gives the system's language and 5; a language chosen
// then makes the file again.
void TestSettings::missingFileGivesDefaults()
{
    Sandbox sandbox;
    SeamRecorder recorder;
    TProgramSettings settings;
    // The file made by the constructor is removed while settings lives, so the getters face a
    // missing file rather than a first start.
    QVERIFY(QFile::remove(settingsPath(sandbox)));
    QCOMPARE(settings.Language(), QStringLiteral("English"));
    QCOMPARE(settings.NumLastUsed(), 5);
    settings.SetLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(settings.Language(), QStringLiteral("Deutsch"));
    // SetLanguage writes a whole new file with the byte-order mark and both sections, as at first
    // start.
    QCOMPARE(readFile(settingsPath(sandbox)), QByteArray("\xEF\xBB\xBF[Language]\nlang=Deutsch\n[LastUsed]\nShownNumber=5\n"));
    QCOMPARE(settings.NumLastUsed(), 5);
    // This sandbox has no lang.ini, so the single recorded message is the notice about the missing
    // language file; the missing settings file adds none.
    QCOMPARE(recorder.messages, QStringList{missingLanguageFile(sandbox)});
}

void TestSettings::numLastUsed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray("[LastUsed]\nShownNumber=9\n") << 9;
    // A value that is not a number falls back to 5, the same as a missing section.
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
    // 12 matches no row's value, so the read-back cannot pass by chance on a default or on the
    // value from the file.
    settings.SetNumLastUsed(12);
    QCOMPARE(settings.NumLastUsed(), 12);
}

void TestSettings::derivedNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("helpFile");
    QTest::newRow("Deutsch") << "Deutsch" << "de" << "de_formmailer.htm";
    // Francais is a known language with the short code "fr", yet the help file name falls back to
    // "en"; of these rows, only Deutsch gets a help file name of its own.
    QTest::newRow("Francais") << "Francais" << "fr" << "en_formmailer.htm";
    // The spelling with the cedilla is also a section in the language file, yet it gives "en" as
    // its short code.
    QTest::newRow("Français") << "Français" << "en" << "en_formmailer.htm";
    QTest::newRow("deutsch") << "deutsch" << "de" << "de_formmailer.htm";
    // Blanks and capitals are ignored when the short code is derived.
    QTest::newRow("FRANCAIS with blanks") << " FRANCAIS " << "fr" << "en_formmailer.htm";
    QTest::newRow("English") << "English" << "en" << "en_formmailer.htm";
}

void TestSettings::derivedNames()
{
    QFETCH(QString, language);
    QFETCH(QString, shortName);
    QFETCH(QString, helpFile);
    Sandbox sandbox;
    // Each a language the language file has texts for.
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[Deutsch]\n[Francais]\n[Fran\xC3\xA7" "ais]\n[English]\n");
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
    // The constructor created the file, so the stored default comes back as the text "5".
    QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber")), QStringLiteral("5"));
    // A key missing from an existing file returns the text "Error".
    QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("LastUsed"), QStringLiteral("nothing")), QStringLiteral("Error"));
    QFile::remove(settingsPath(sandbox));
    // With the file gone, the result is empty and the notice recorded below is shown, which
    // differs from the "Error" of a missing key.
    QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber")), QString());
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("Setting-file doesnt exist!")});
}

// Without HOME the system gives the root folder as home: the program keeps nothing there, and
// says why.
void TestSettings::noHomeKeepsNothing()
{
    Sandbox sandbox;
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[English]\n[Deutsch]\n");
    // Whether /.Velmora already existed is recorded first, so the final check tests only that the
    // program created nothing there, even on machines where it exists.
    const bool rootHeldFolder = QFileInfo::exists(QStringLiteral("/.Velmora"));
    qunsetenv("HOME");
    // Confirms the precondition: without HOME, Qt falls back to the root folder.
    QCOMPARE(QDir::homePath(), QStringLiteral("/"));
    // The data folder is empty when the home folder is the root, both with and without a file
    // name.
    QCOMPARE(TQXPlatform::GetApplicationDataFolder(), QString());
    QCOMPARE(TQXPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml")), QString());
    SeamRecorder recorder;
    TProgramSettings settings;
    QCOMPARE(settings.Language(), QStringLiteral("English"));
    // damage() carries the reason, while the language falls back to the system's.
    QVERIFY2(settings.damage().contains(QStringLiteral("No home folder is set (HOME)")), qPrintable(settings.damage()));
    // Choosing Deutsch cannot be stored, so Language() stays English and exactly one message says
    // why.
    settings.SetLanguage(QStringLiteral("Deutsch"));
    QCOMPARE(settings.Language(), QStringLiteral("English"));
    QCOMPARE(recorder.messages.size(), 1);
    QVERIFY2(recorder.messages.first().contains(QStringLiteral("No home folder is set (HOME)")), qPrintable(recorder.messages.first()));
    QCOMPARE(QFileInfo::exists(QStringLiteral("/.Velmora")), rootHeldFolder);
}

void TestSettings::languageList()
{
    Sandbox sandbox;
    SeamRecorder recorder;
    {
        // Without the file, the languages of the program's own copy of it.
        TProgramSettings settings;
        QCOMPARE(settings.LanguageList().value(), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("English")}));
    }
    // English appears twice as a section, Italiano once and Deutsch not at all.
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[English]\n1=b\n[Italiano]\n1=a\n[English]\n2=c\n");
    TProgramSettings settings;
    // The list keeps the file's order, with a duplicate section listed once (English, Italiano),
    // and appends the built-in language the file lacks (Deutsch).
    QCOMPARE(settings.LanguageList().value(),
             (QStringList{QStringLiteral("English"), QStringLiteral("Italiano"), QStringLiteral("Deutsch")}));
}

void TestSettings::damagedSettingsFile_data()
{
    QTest::addColumn<QString>("kind"); // as putDamaged() takes it
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason"); // why it cannot be read, after its name; "" when it names no language, "-" when sound
    QTest::newRow("sound") << "file" << QByteArray("[Language]\nlang=Deutsch\n") << "Deutsch" << "-";
    QStringEncoder marked(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // A UTF-16 file with its mark counts as sound, unlike the unmarked row below.
    QTest::newRow("UTF-16 with a byte-order mark") << "file" << QByteArray(marked.encode(u"[Language]\r\nlang=Deutsch\r\n"))
                                                   << "Deutsch" << "-";
    // The system's language (English, as the tests pin it) whenever the file names none it knows.
    QTest::newRow("empty") << "file" << QByteArray() << "English" << "";
    QTest::newRow("blank lines") << "file" << QByteArray("  \r\n\r\n") << "English" << "";
    QTest::newRow("no sections") << "file" << QByteArray("lang=Deutsch\nsome words\n") << "English" << "";
    QTest::newRow("no language") << "file" << QByteArray("[LastUsed]\nShownNumber=7\n") << "English" << "";
    // Only the first lang key counts: its empty value means no language, even though a later line
    // names Deutsch.
    QTest::newRow("empty language") << "file" << QByteArray("[Language]\nlang=\nlang=Deutsch\n") << "English" << "";
    QTest::newRow("unknown language") << "file" << QByteArray("[Language]\nlang=Klingon\n") << "English" << "";
    const QString notText = QStringLiteral("The file does not hold text in UTF-8.");
    QTest::newRow("bytes that are no UTF-8") << "file" << QByteArray("\x80\xC3[Language]\nlang=Deutsch\n") << "English" << notText;
    // A block of NUL bytes gets the same reason as bytes that are not valid UTF-8.
    QTest::newRow("NUL bytes") << "file" << QByteArray(4096, '\0') << "English" << notText;
    QStringEncoder unmarked(QStringEncoder::Utf16LE);
    QTest::newRow("UTF-16 without a byte-order mark") << "file" << QByteArray(unmarked.encode(u"[Language]\nlang=Deutsch\n"))
                                                      << "English" << notText;
    // leftJustified pads with ';' to 17 << 20 = 17,825,792 bytes, which is 17 MB, one more than
    // the 16 MB the program reads.
    QTest::newRow("larger than any") << "file" << QByteArray("[Language]\nlang=Deutsch\n").leftJustified(17 << 20, ';') << "English"
                                     << "The file is too large: 17 MB, where the program reads at most 16 MB.";
    QTest::newRow("a folder") << "folder" << QByteArray() << "English" << "This is a folder, not a file.";
    QTest::newRow("a pipe") << "pipe" << QByteArray() << "English" << "This is a named pipe, not a file; only files are read.";
    QTest::newRow("no permission") << "unreadable" << QByteArray("[Language]\nlang=Deutsch\n") << "English" << "Permission denied";
}

// A settings file that names no language the program knows, or cannot be read at all, gives the
// system's language and is told once (it gave blank captions and "Text-Error!", or German, without
// a word). A file that could not be read is never written; a language chosen then says so.
void TestSettings::damagedSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QString, reason);
    // The administrator reads any file.
    if (kind == u"unreadable" && ranRowUnprivileged())
        return;
    Sandbox sandbox;
    // The real language file, so that Deutsch in the rows is a language with texts.
    sandbox.useRealLanguageFile();
    SeamRecorder recorder;
    const QString path = settingsPath(sandbox);
    putDamaged(path, kind, bytes);
    // whatIsAt captures the state at the path, so the later comparisons show that it was neither
    // rewritten nor replaced.
    const QByteArray before = whatIsAt(path);

    TProgramSettings settings;
    // Installed after settings, so any code reading the global Settings during the checks sees
    // this object and it is cleared before settings is destroyed.
    CurrentSettings current(settings);
    QCOMPARE(settings.Language(), language);
    const QString file = QDir::toNativeSeparators(path);
    QString report;
    // An empty reason means the file names no language, a reason other than "-" means it cannot be
    // read, and "-" leaves the report empty for a sound file.
    if (reason.isEmpty())
        report = QStringLiteral("The settings file \"%1\" names no language that Velmora knows. Velmora uses the language "
                                "\"English\" and leaves the file as it is until you choose a language under Settings.")
                     .arg(file);
    else if (reason != u"-")
        report = QStringLiteral("The settings file cannot be read. Velmora uses the language \"English\" and leaves the "
                                "file as it is; a language chosen under Settings cannot be stored.\n%1: %2")
                     .arg(file, reason);
    QCOMPARE(damagedFilesReport(), report);
    QCOMPARE(whatIsAt(path), before);
    // The problem is held for damagedFilesReport; nothing is shown as a message at startup.
    QVERIFY(recorder.messages.isEmpty());

    // The other of the two languages, so a stored choice shows as a change.
    const QString chosen = language == u"English" ? QStringLiteral("Deutsch") : QStringLiteral("English");
    settings.SetLanguage(chosen);
    // A size above 1 selects the unreadable rows, since "" and "-" have sizes 0 and 1.
    if (reason.size() > 1) {
        QCOMPARE(whatIsAt(path), before);
        QCOMPARE(settings.Language(), language);
        QCOMPARE(recorder.messages, QStringList{QStringLiteral("The language cannot be stored; Velmora keeps the one it uses.\n")
                                                + file + QStringLiteral(": ") + reason});
    } else {
        QCOMPARE(settings.Language(), chosen);
        QVERIFY(recorder.messages.isEmpty());
        // A chosen language replaces a file that named none, so the report clears.
        QCOMPARE(damagedFilesReport(), QString());
        // What the file held besides stays.
        QCOMPARE(settings.NumLastUsed(), bytes.contains("ShownNumber=7") ? 7 : 5);
    }
}

void TestSettings::langLookup_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "English" << "155" << "OK";
    // Section names match regardless of case, and so do the key names in the next row.
    QTest::newRow("section in other case") << "english" << "155" << "OK";
    QTest::newRow("key in other case") << "English" << "TXTYES" << "Yes";
    // Everything after the first '=' is the value as written: commas, semicolons, further '=',
    // quotes and surrounding blanks are all kept.
    QTest::newRow("comma kept") << "English" << "list" << "a,b, c";
    QTest::newRow("semicolon kept") << "English" << "semi" << "before; after";
    QTest::newRow("second equals sign kept") << "English" << "eq" << "a=b";
    QTest::newRow("quotes kept") << "English" << "quoted" << "\"Save changes?\"";
    QTest::newRow("blanks kept") << "English" << "blanks" << "  two  ";
    // Only a CR directly before the LF is dropped.
    QTest::newRow("CR before LF dropped") << "English" << "crlf" << "line";
    QTest::newRow("first of duplicates") << "English" << "dup" << "first";
    // Here a missing key or section gives the empty string, not a built-in text.
    QTest::newRow("missing key") << "English" << "nothing" << "";
    QTest::newRow("missing section") << "Italiano" << "155" << "";
    // The same key in another section is an entry of its own.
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
    // The same two lines in four encodings must read alike; UTF-16 is accepted with its byte-order
    // mark, while the settings rows reject it without one.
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
    // The section must be found in the file itself, not only in the built-in texts.
    QVERIFY(LanguageTexts::current().fileHasSection(QStringLiteral("Deutsch")));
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
        // The time is pushed 5 seconds ahead, so it differs from the first write's time even if
        // both writes fell within one timestamp step.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("key")), QStringLiteral("two"));
    // This content is longer, so the change shows in the size without touching the time.
    writeFile(path, "[English]\nkey=three, longer\n");
    QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("key")), QStringLiteral("three, longer"));
}

void TestSettings::langMissingFileReportedOnce()
{
    Sandbox sandbox;
    SeamRecorder recorder;
    // The texts are the program's own meanwhile.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("156")), QStringLiteral("Cancel"));
    QCOMPARE(recorder.messages, QStringList{missingLanguageFile(sandbox)});
    // Once the file is back the notice is armed again for its next absence.
    writeFile(sandbox.resource(QStringLiteral("lang.ini")), "[English]\n156=Stop\n");
    // This read returns the file's text and arms the notice again.
    QCOMPARE(ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("156")), QStringLiteral("Stop"));
    QFile::remove(sandbox.resource(QStringLiteral("lang.ini")));
    ReadLanguageIniFile(QStringLiteral("English"), QStringLiteral("155"));
    // The second absence adds exactly one more message.
    QCOMPARE(recorder.messages.size(), 2);
}

void TestSettings::damagedLanguageFile_data()
{
    QTest::addColumn<QString>("kind"); // as putDamaged() takes it
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("report"); // %1: the file
    const QByteArray shipped = shippedLanguageFile();
    // Offset of the English section in the shipped file; the rows below cut the file at or after
    // it.
    const qsizetype english = shipped.indexOf("[English]");
    QTest::newRow("sound") << "file" << shipped << "English" << "";
    QTest::newRow("empty") << "file" << QByteArray() << "English"
                           << "The language file \"%1\" holds no texts for \"English\". Velmora shows its own texts and "
                              "leaves the file as it is.";
    const QString unreadable = QStringLiteral("The language file cannot be read. Velmora shows its own texts and leaves "
                                              "the file as it is.\n%1: ");
    const QString notText = unreadable + QStringLiteral("The file does not hold text in UTF-8.");
    QTest::newRow("bytes that are no UTF-8") << "file" << QByteArray("\xFF\x80[English]\n2=New\n") << "English" << notText;
    QTest::newRow("NUL bytes") << "file" << QByteArray(2048, '\0') << "English" << notText;
    // The cut ends after the first byte of a two-byte UTF-8 character, leaving an incomplete
    // sequence at the end.
    QTest::newRow("cut short in the middle of a character") << "file" << shipped.left(shipped.indexOf("\xC3\xB6") + 1)
                                                            << "English" << notText;
    // Everything before the English section, so the file lacks that section entirely.
    QTest::newRow("without [English]") << "file" << shipped.left(english) << "English"
                                       << "The language file \"%1\" holds no texts for \"English\". Velmora shows its own "
                                          "texts and leaves the file as it is.";
    // Cut at the end of a line in the first tenth of the English texts: it lacks the rest.
    const QByteArray cut = shipped.left(shipped.indexOf('\n', english + (shipped.size() - english) / 10) + 1);
    // The number in the report is the count of English keys in the whole file that the cut file
    // lacks. For example, with the shipped file 10,000 bytes long and [English] at 4,000, the cut
    // above ends after the first newline at or past 4,000 + 6,000 / 10 = 4,600.
    const IniData whole = IniData::parse(shipped);
    const IniData left = IniData::parse(cut);
    qsizetype lacking = 0;
    for (const QString &key : whole.keys(QStringLiteral("English")))
        lacking += left.hasKey(QStringLiteral("English"), key) ? 0 : 1;
    // arg fills %1 with "%1" itself, so the test slot can still put the path there, and fills %2
    // with the count.
    QTest::newRow("cut short") << "file" << cut << "English"
                               << QStringLiteral("The language file \"%1\" lacks %2 of the texts for \"English\". Velmora "
                                                 "shows its own texts in their place and leaves the file as it is.")
                                      .arg(QStringLiteral("%1"), QString::number(lacking));
    // The report covers only the language in use: with Deutsch chosen, the same cut file gives
    // none.
    QTest::newRow("cut short, the German texts whole") << "file" << cut << "Deutsch" << "";
    QTest::newRow("a folder") << "folder" << QByteArray() << "English" << unreadable + "This is a folder, not a file.";
    QTest::newRow("a pipe") << "pipe" << QByteArray() << "English"
                            << unreadable + "This is a named pipe, not a file; only files are read.";
    // Told in the language in use, from the program's own texts.
    QTest::newRow("a pipe, in German") << "pipe" << QByteArray() << "Deutsch"
                                       << "Die Sprachdatei kann nicht gelesen werden. Velmora zeigt seine eigenen Texte und "
                                          "l\u00E4sst die Datei, wie sie ist.\n%1: Das ist eine benannte Pipe, keine Datei; "
                                          "gelesen werden nur Dateien.";
}

// A damaged language file leaves every text readable: what it lacks comes from the program's own
// copy (every caption read "Text-Error!" or nothing, without a word). It is told once, in the
// language in use, and the file stays as it is.
void TestSettings::damagedLanguageFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QString, report);
    Sandbox sandbox;
    SeamRecorder recorder;
    const QString path = sandbox.resource(QStringLiteral("lang.ini"));
    putDamaged(path, kind, bytes);
    const QByteArray before = whatIsAt(path);
    TProgramSettings settings;
    // The settings file itself is sound here, so the choice is stored and read back even though
    // the language file is damaged.
    settings.SetLanguage(language);
    CurrentSettings current(settings);
    QCOMPARE(settings.Language(), language);

    const IniData shipped = IniData::parse(shippedLanguageFile());
    // Every key of the shipped section for the language must read the shipped text through
    // languageText, whether it comes from the file or from the built-in copy.
    for (const QString &key : shipped.keys(language))
        QCOMPARE(languageText(key), shipped.value(language, key));
    // The built-in languages stay in the list even when the file holds none.
    QVERIFY(settings.LanguageList().value().contains(QStringLiteral("Deutsch")));
    QVERIFY(settings.LanguageList().value().contains(QStringLiteral("English")));
    // The row's %1 is filled with the path here; a sound file expects no report.
    QCOMPARE(damagedFilesReport(), report.isEmpty() ? QString() : report.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(whatIsAt(path), before);
    QVERIFY(recorder.messages.isEmpty());
}

void TestSettings::snapshotPinsOnePass()
{
    Sandbox sandbox;
    const QString path = sandbox.resource(QStringLiteral("lang.ini"));
    writeFile(path, "[English]\nkey=before\n");
    TProgramSettings settings;
    settings.SetLanguage(QStringLiteral("English"));
    // Set directly rather than through CurrentSettings, so it is cleared by hand at the end,
    // before settings goes out of scope.
    Settings = &settings;
    {
        ScopedLanguageSnapshot snapshot;
        // Written inside the snapshot with a different size, so without the snapshot the next read
        // would load it.
        writeFile(path, "[English]\nkey=after, longer\n");
        // The snapshot keeps the texts as they were loaded before it was taken.
        QCOMPARE(languageText(QStringLiteral("key")), QStringLiteral("before"));
    }
    // Once the snapshot ends, the next read sees the new file.
    QCOMPARE(languageText(QStringLiteral("key")), QStringLiteral("after, longer"));
    Settings = nullptr;
}

VELMORA_TEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
