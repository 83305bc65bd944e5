/*
 * Qt Test cases for saving and loading project files. They cover the element tree and exact bytes
 * the writer produces, the stored golden files, and round trips. They also check the rule the
 * reader applies to each setting, the message for each rejected file, saves that fail without
 * touching the previous file, and FileNew's choice of default project. openProject gives a known
 * starting state, and state() flattens everything a load may change, so a rejected load can be
 * compared byte for byte. Each test builds a ProjectEnv, whose seams.messages collects the
 * messages shown; each slot with a _data partner runs once per row that partner adds.
 */
#include "ProjectSupport.h"
#include "TestMain.h"
#include "fields/CheckBoxListField.h"
#include "fields/FieldKinds.h"
#include "fields/MultiLineField.h"
#include "fields/SingleLineField.h"
#include "platform/CurrentLanguage.h"
#include "platform/QXPlatform.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using namespace velmora::test;
using velmora::XmlElement;

namespace {

using Env = ProjectEnv;

// Texts the English environment must produce: the captcha error a load fills in when the file has
// none, and the first line of the message for every rejected file.
const QString kEnglishCaptchaError = QStringLiteral("The security code you entered is not correct.");
const QString kNotAProjectEnglish = QStringLiteral("The file could not be read as a Velmora project.");

// The project the read rules start from: values that a rule keeping its value must keep.
TProject openProject()
{
    // Rows of readRules_data marked kept expect these values back in written form: cboMailFormat 2
    // as xml, chkPrintButton and cboStandardButton true as -1, chkResetButton false as 0.
    TProject project;
    TMainSettings &s = project.MainSettings;
    s.chkCaptcha = true;
    s.cboStandardButton = true;
    s.chkPrintButton = true;
    s.chkResetButton = false;
    s.cbCryptAddr = true;
    s.cboMailFormat = 2;
    s.cboTabAusrichtung = 1;
    s.cboUploadFormat = 1;
    // Two suggestions, so the mailer rows can tell that a missing or empty cboFormMailer takes the
    // first of them.
    s.cboFormMailerItems = {QStringLiteral("https://first.example/fm.php"), QStringLiteral("https://second.example/fm.php")};
    project.ExtSettings.ErrorMessages.CaptchaError = QStringLiteral("kept?");
    // One field, written into every readRules file along with the settings, so a successful load
    // there still holds exactly one.
    auto field = std::make_unique<TEinzField>();
    field->Name = QStringLiteral("open");
    project.ListField.append(std::move(field));
    // A binding that roundTrip and rejectedFiles expect a load to leave untouched and fileNew
    // expects FileNew to clear.
    project.strSavePath = QStringLiteral("/somewhere/open.qxf");
    project.bSaved = true;
    return project;
}

QString settingText(const TProject &project, const QString &element)
{
    // Writes the whole project and reads one FileContent element back, so a setting is compared in
    // its stored form, such as -1 for a true flag; both FileContent and the element must be
    // present in the written document.
    return velmora::projectDocument(project).child(QStringLiteral("FileContent"))->child(element)->text();
}

// Where two written files part: the first line that differs in each, and the command that
// writes the files anew. Empty when they are the same.
QString firstDifference(const QByteArray &written, const QByteArray &stored)
{
    // Equal bytes give an empty string, which the callers treat as success.
    if (written == stored)
        return {};
    // Split on line feeds only, so a CR stays part of the line it ends and shows in the report.
    const QList<QByteArray> ours = written.split('\n'), theirs = stored.split('\n');
    qsizetype line = 0;
    while (line < ours.size() && line < theirs.size() && ours.at(line) == theirs.at(line))
        ++line;
    // A file that ends before the differing line is shown as (the end of the file) instead of
    // being indexed past its end, as for written "a\nb" against stored "a".
    const auto at = [line](const QList<QByteArray> &lines) {
        return line < lines.size() ? QString::fromUtf8(lines.at(line)) : QStringLiteral("(the end of the file)");
    };
    // Lines are reported from one, hence line + 1; the message closes with the command that reruns
    // both golden tests with rewriting on.
    return QStringLiteral("line %1 differs:\n  written: %2\n  stored:  %3\nWhen the change is meant, write the files anew: "
                          "VELMORA_WRITE_RESOURCES=1 build/tests/tst_projectfile goldenFile defaultProjects")
        .arg(line + 1)
        .arg(at(ours), at(theirs));
}

// Everything a load may change, as one comparable value.
QByteArray state(const TProject &project)
{
    // Joins the written project with the suggestions joined by |, the save path and the saved flag
    // as 1 or 0. Two captures can then be compared as plain byte arrays to prove a rejected load
    // changed nothing.
    return projectBytes(project) + project.MainSettings.cboFormMailerItems.join(u'|').toUtf8() + project.strSavePath.toUtf8()
           + (project.bSaved ? "1" : "0");
}

// A small file-size limit for this process, so that writes fail part-way as on a full disk.
class FileSizeLimit
{
public:
    // Lowers the soft limit for the object's lifetime only; the destructor restores the old limit
    // and handler, so it must run before anything else in the test writes a larger file.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limit is kept whole so the destructor can restore it and the hard limit is
        // copied into the new one unchanged.
        getrlimit(RLIMIT_FSIZE, &m_old);
        // With SIGXFSZ ignored, a write past the limit fails with an error (EFBIG under POSIX)
        // that the save can report, instead of the signal ending the test process.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only rlim_cur changes; the hard limit stays, which lets the destructor raise the soft
        // limit again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Limit first, then the handler, so the signal stays ignored until writes can no longer
        // exceed the limit.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // The limit and the SIGXFSZ handler in force before construction, put back by the destructor.
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// Saves project to path as a user who may not write in its folder but may write the file itself
// (notWritable "folder"), or who may write in the folder but not the file ("file"), and returns
// the message of the failed save. The super-user may write anywhere: it saves as the user
// "nobody".
QString saveWithout(const QString &notWritable, const TProject &project, const QString &home, const QString &folder,
                    const QString &path)
{
    // Turns a WriteError into its message and a completed save into "saved", so a save that
    // wrongly succeeds fails the caller's contains check with a readable text.
    const auto save = [&]() -> QString {
        try {
            SaveFile(project, path);
        } catch (const velmora::WriteError &error) {
            return error.message();
        }
        return QStringLiteral("saved");
    };
    // Read and search for everyone, write for no one: on the folder, its entries can still be
    // opened but none can be created, renamed or removed.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                             | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // Both permissions are recorded before any change, so restore can put back whichever one
    // restrict altered.
    const QFileDevice::Permissions folderPermissions = QFile::permissions(folder);
    const QFileDevice::Permissions filePermissions = QFile::permissions(path);
    // The value "folder" takes write away from the folder; any other value makes the file itself
    // read-only for everyone and leaves the folder writable.
    const auto restrict = [&] {
        if (notWritable == u"folder")
            QFile::setPermissions(folder, readOnly);
        else
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    };
    const auto restore = [&] {
        QFile::setPermissions(folder, folderPermissions);
        QFile::setPermissions(path, filePermissions);
    };
    // Saved so the search bit granted to others below can be taken back at the end.
    const QFileDevice::Permissions homePermissions = QFile::permissions(home);
    // Permission bits do not bind the super-user, so as root the home folder gets a search bit for
    // others and file and folder go to kNobody, under whose id asNobody runs the save. A failed
    // chown returns "chown failed", which cannot match any expected reason.
    if (geteuid() == 0) {
        QFile::setPermissions(home, homePermissions | QFileDevice::ExeOther);
        for (const QString &owned : {path, folder})
            if (chown(owned.toLocal8Bit().constData(), kNobody, kNobody) != 0)
                return QStringLiteral("chown failed");
    }
    // Restrict, save, restore in this order; save turns WriteError into a message, so restore
    // still runs after a failed save and the folder is writable again for the later checks.
    restrict();
    const QString message = asNobody(save);
    restore();
    // Home last, after the folder and file beneath it have their old permissions back.
    QFile::setPermissions(home, homePermissions);
    return message;
}

} // namespace

// QTest runs the private slots in declaration order, each _data slot supplying the rows of the
// slot it precedes.
class TestProjectFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenTree();
    void goldenFile();
    void roundTrip_data();
    void roundTrip();
    void copyIsDeep();
    void emptyFileContent();
    void readRules_data();
    void readRules();
    void rejectedFiles_data();
    void rejectedFiles();
    void readsUtf16();
    void factory_data();
    void factory();
    void fieldKinds_data();
    void fieldKinds();
    void failedSave_data();
    void failedSave();
    void fileNew_data();
    void fileNew();
    void defaultProjects_data();
    void defaultProjects();
};

void TestProjectFile::writtenTree()
{
    // The elements of FileContent in the order of the settings table. The files written before
    // (the fixtures and the default projects) hold the elements they know in that order: a setting
    // that shipped never moves.
    const QStringList expected = velmora::settingElementNames();
    // Every .qxf fixture plus the two shipped default projects.
    QDir fixtures(QStringLiteral(VELMORA_TEST_DATA "/projects"));
    QStringList files;
    for (const QString &name : fixtures.entryList({QStringLiteral("*.qxf")}))
        files.append(fixtures.filePath(name));
    files << QStringLiteral(VELMORA_RESOURCES "/default_Deutsch.qxf") << QStringLiteral(VELMORA_RESOURCES "/default_English.qxf");
    // The two defaults make two, so at least two fixtures must be found; an empty fixture folder
    // cannot let the loop pass vacuously.
    QVERIFY(files.size() >= 4);
    for (const QString &file : std::as_const(files)) {
        const XmlElement stored = XmlElement::parse(readFile(file));
        const XmlElement &storedContent = *stored.child(QStringLiteral("FileContent"));
        // The index in expected of each element but ItemList must rise strictly. Example: with
        // expected a, b, c, a file holding a then c passes (0 then 2) and c then b fails (2 then
        // 1); an unknown or repeated name fails as well.
        qsizetype place = -1;
        for (int i = 0; i < storedContent.childCount(); ++i) {
            const QString name = storedContent.childAt(i).name();
            if (name == u"ItemList")
                continue;
            const qsizetype next = expected.indexOf(name);
            QVERIFY2(next > place, qPrintable(file + QStringLiteral(": ") + name));
            place = next;
        }
    }

    // Then a fresh save: the byte prefix fixes the declaration, the two-space indent and
    // FileInfo's content, and FileContent must hold every table element in order, followed by
    // ItemList.
    Env env;
    TProject project = sampleProject(true);
    const QString path = env.path(QStringLiteral("tree.qxf"));
    SaveFile(project, path);
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <FileInfo>\n    <Prog>Velmora</Prog>\n"
                             "    <Version>1</Version>\n  </FileInfo>\n  <FileContent>\n    <edtFormTitel>"));
    const XmlElement root = XmlElement::parse(bytes);
    QCOMPARE(root.childCount(), 2);
    QCOMPARE(root.childAt(0).name(), QStringLiteral("FileInfo"));
    QCOMPARE(root.childAt(1).name(), QStringLiteral("FileContent"));
    QCOMPARE(root.childAt(0).childCount(), 2);
    const XmlElement &content = root.childAt(1);
    QStringList names;
    for (int i = 0; i < content.childCount(); ++i)
        names.append(content.childAt(i).name());
    // Exactly the table's names and then ItemList, so a setting the writer drops, adds or
    // misplaces fails here.
    QCOMPARE(names, expected + QStringList{"ItemList"});

    // Values in their stored forms.
    QCOMPARE(content.child(QStringLiteral("cbCryptAddr"))->text(), QStringLiteral("-1"));
    // Combo settings have their own stored forms: cboMailFormat as a word, the alignment and date
    // format as numbers.
    QCOMPARE(content.child(QStringLiteral("cboMailFormat"))->text(), QStringLiteral("xml"));
    QCOMPARE(content.child(QStringLiteral("cboTabAusrichtung"))->text(), QStringLiteral("2"));
    QCOMPARE(content.child(QStringLiteral("CalendarDesign_cboDateFormat"))->text(), QStringLiteral("4"));
    // The flags-off sample must write chkCaptcha as 0.
    QCOMPARE(settingText(sampleProject(false), QStringLiteral("chkCaptcha")), QStringLiteral("0"));

    // ItemList holds one forms element per field in list order, each led by its typ, which the
    // reader requires, as rejectedFiles shows.
    const XmlElement &items = *content.child(QStringLiteral("ItemList"));
    QCOMPARE(items.childCount(), project.ListField.count());
    for (int i = 0; i < items.childCount(); ++i) {
        QCOMPARE(items.childAt(i).name(), QStringLiteral("forms"));
        QCOMPARE(items.childAt(i).childAt(0).name(), QStringLiteral("typ"));
        QCOMPARE(items.childAt(i).childAt(0).text(), project.ListField.at(i).typ());
    }
}

// The whole written form of a project with every kind of field, so that no change of the
// format goes unnoticed. VELMORA_WRITE_RESOURCES=1 writes it anew.
void TestProjectFile::goldenFile()
{
    const QString golden = QStringLiteral(VELMORA_TEST_DATA "/projects/all_fields.qxf");
    const TProject project = sampleProject(true);
    // With the variable set to 1 the golden file is rewritten first, so the comparison below
    // passes by construction and the rewritten file carries the change.
    if (qEnvironmentVariableIntValue("VELMORA_WRITE_RESOURCES") == 1) {
        QDir().mkpath(QFileInfo(golden).absolutePath());
        SaveFile(project, golden);
    }
    // The in-memory bytes are compared first, with a report of the first differing line; then the
    // bytes SaveFile puts on disk are checked against the same golden file.
    const QString difference = firstDifference(projectBytes(project), readFile(golden));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The file written field by field is the same document.
    QTemporaryDir folder;
    SaveFile(project, folder.filePath(QStringLiteral("saved.qxf")));
    QCOMPARE(readFile(folder.filePath(QStringLiteral("saved.qxf"))), readFile(golden));
    // An empty project must save to the same bytes as projectBytes, and with no fields its
    // ItemList is written self-closed as the last element of FileContent.
    TProject empty;
    SaveFile(empty, folder.filePath(QStringLiteral("empty.qxf")));
    QCOMPARE(readFile(folder.filePath(QStringLiteral("empty.qxf"))), projectBytes(empty));
    QVERIFY(projectBytes(empty).contains("\n    <ItemList/>\n  </FileContent>\n</xml>\n"));
}

void TestProjectFile::roundTrip_data()
{
    // flags picks the sample with its flags on or off; reversed writes the FileContent children
    // last-first instead of through SaveFile.
    QTest::addColumn<bool>("flags");
    QTest::addColumn<bool>("reversed");
    QTest::newRow("flags on") << true << false;
    QTest::newRow("flags off") << false << false;
    QTest::newRow("elements in reverse order") << true << true;
}

void TestProjectFile::roundTrip()
{
    QFETCH(bool, flags);
    QFETCH(bool, reversed);
    Env env;
    const TProject saved = sampleProject(flags);
    const QString path = env.path(QStringLiteral("round trip.qxf"));
    // Each FileContent child, ItemList included, is copied into a new element in reverse order, so
    // the load must find settings by name and not by position.
    if (reversed) {
        XmlElement document = velmora::projectDocument(saved);
        XmlElement &content = *document.child(QStringLiteral("FileContent"));
        XmlElement turned(content.name());
        for (int i = content.childCount() - 1; i >= 0; --i)
            turned.addChild(content.childAt(i).name()) = content.childAt(i);
        content = turned;
        writeFile(path, document.toDocument());
    } else {
        SaveFile(saved, path);
    }

    // Loading into openProject rather than an empty project: any setting the reader failed to set
    // would keep openProject's value and differ from saved.
    TProject loaded = openProject();
    QVERIFY(LoadXML(loaded, path));
    QCOMPARE(env.seams.messages, QStringList());
    QCOMPARE(loaded.ExtSettings, saved.ExtSettings);
    TMainSettings expected = saved.MainSettings;
    expected.cboFormMailerItems = loaded.MainSettings.cboFormMailerItems; // suggestions are not part of a project
    QVERIFY(loaded.MainSettings == expected);
    QCOMPARE(loaded.ListField.count(), saved.ListField.count());
    // Comparing written forms covers every field and its nested data without a field-by-field
    // equality.
    QCOMPARE(projectBytes(loaded), projectBytes(saved));
    // The binding is the caller's.
    QCOMPARE(loaded.strSavePath, QStringLiteral("/somewhere/open.qxf"));
    QVERIFY(loaded.bSaved);

    // Index 8 of the sample is a checkbox list, as the cast shows; its second item's default holds
    // <, & and >, so escaping is checked in both directions.
    const auto &list = dynamic_cast<const TCheckBoxList &>(loaded.ListField.at(8));
    QCOMPARE(list.ListCheckboxes.size(), size_t(2));
    QCOMPARE(list.ListCheckboxes[1]->Vorgabewert, QStringLiteral("kultur <&>"));
}

void TestProjectFile::copyIsDeep()
{
    const TProject original = sampleProject(true);
    // The copy's top field and a checkbox nested in its list are renamed below while the
    // original's names must stay, so fields and their checkboxes must be cloned, not shared.
    TProject copy = original;
    QCOMPARE(projectBytes(copy), projectBytes(original));
    copy.ListField.at(0).Name = QStringLiteral("changed");
    dynamic_cast<TCheckBoxList &>(copy.ListField.at(8)).ListCheckboxes[0]->Name = QStringLiteral("changed");
    QCOMPARE(original.ListField.at(0).Name, QStringLiteral("name"));
    QCOMPARE(dynamic_cast<const TCheckBoxList &>(original.ListField.at(8)).ListCheckboxes[0]->Name, QStringLiteral("sport"));
}

void TestProjectFile::emptyFileContent()
{
    Env env;
    const QString path = env.path(QStringLiteral("empty.qxf"));
    // FileContent holds only an empty ItemList, so every setting takes its missing-element path;
    // FileInfo has no Version, and the load must still succeed.
    writeFile(path, "<xml><FileInfo><Prog>Velmora</Prog></FileInfo><FileContent><ItemList/></FileContent></xml>");
    TProject project = sampleProject(true);
    // The one suggestion is what cboFormMailer must take when its element is missing.
    project.MainSettings.cboFormMailerItems = {QStringLiteral("https://first.example/fm.php")};
    // Snapshot for cboMailFormat, the one setting checked here that a missing element leaves as it
    // was.
    const TMainSettings before = project.MainSettings;
    QVERIFY(LoadXML(project, path));

    const TMainSettings &s = project.MainSettings;
    // Texts become empty or take fixed defaults and flags become false. ExtSettings equal the
    // missing-element defaults with the English captcha text, and the field list empties.
    QCOMPARE(s.edtTitel, QString());
    QCOMPARE(s.memoEinleitung, QString());
    QCOMPARE(s.edtErrorColor, QStringLiteral("FF0000"));
    QCOMPARE(s.cboTarget, QStringLiteral("_self"));
    QCOMPARE(s.edtFontColorFormField, QStringLiteral("000000"));
    QCOMPARE(s.cbCryptAddr, false);
    QCOMPARE(s.chkAbsender, false);
    QCOMPARE(s.chkPassiv, false);
    QCOMPARE(s.chkCaptcha, false);
    QCOMPARE(s.cboMailFormat, before.cboMailFormat);
    QCOMPARE(s.cboStandardButton, true);
    QCOMPARE(s.chkPrintButton, true);
    QCOMPARE(s.chkResetButton, true);
    QCOMPARE(s.cboStandardFeld, true);
    QCOMPARE(s.cboTabAusrichtung, 0);
    QCOMPARE(s.cboUploadFormat, 0);
    QCOMPARE(s.cboFormMailer, QStringLiteral("https://first.example/fm.php"));
    QCOMPARE(project.ExtSettings, TExtSettings::defaultsForMissing(kEnglishCaptchaError));
    QCOMPARE(project.ListField.count(), 0);
}

void TestProjectFile::readRules_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QByteArray>("content"); // the element's content as it stands in the file; null: no element
    QTest::addColumn<QString>("expected");   // the value as the writer stores it; null: the load fails

    // Null values stand for no element and for a failing load; QByteArray("") and "" are empty but
    // not null, so those rows test an element that is present and empty.
    const QByteArray missing;
    const QString fails;
    // Rows without kept show a missing element resetting to a default even where openProject held
    // something else, as alignment and upload format do: openProject holds 1, and missing gives 0.
    QTest::newRow("cboTarget missing") << "cboTarget" << missing << "_self";
    QTest::newRow("cboTarget empty") << "cboTarget" << QByteArray("") << "";
    QTest::newRow("edtErrorColor missing") << "edtErrorColor" << missing << "FF0000";
    QTest::newRow("edtEMail missing") << "edtEMail" << missing << "";
    QTest::newRow("encoding missing") << "encoding" << missing << "iso-8859-1";
    QTest::newRow("captcha text missing: current language") << "CaptchaErrorMessage" << missing << kEnglishCaptchaError;
    QTest::newRow("project url missing") << "ProjectSettings_url" << missing << "http://";
    QTest::newRow("calendar colour missing") << "CalendarDesign_edtBGColorDay" << missing << "B6CDE9";
    // Line-feed pairs become CR LF; what single line ends remain become CR LF in multi-line texts.
    QTest::newRow("literal feeds of older files") << "memoEinleitung" << QByteArray("a\n\n\nb") << "a\r\n\r\nb";
    QTest::newRow("literal CR LF pairs") << "memoMailtext" << QByteArray("a\r\n\r\nb\r\nc") << "a\r\nb\r\nc";
    // A CR written as a character reference escapes XML line-end handling; in a memo it becomes CR
    // LF like a lone feed.
    QTest::newRow("lone CR in a memo") << "memoTextEnde" << QByteArray("a&#13;b") << "a\r\nb";
    QTest::newRow("project comment") << "ProjectSettings_comment" << QByteArray("a\nb") << "a\r\nb";
    // The feed rules cover multi-line texts only; single-line settings keep the text as read,
    // blanks included.
    QTest::newRow("single line keeps its feed") << "edtTitel" << QByteArray("a\nb") << "a\nb";
    QTest::newRow("blanks only") << "edtTitel" << QByteArray("   ") << "   ";
    // Flags take TRUE and true, surrounding blanks, and numbers, any nonzero one being true (7,
    // 1.0, -1.0, 1e3) and 0.0 false; another word or an empty element rejects the file.
    QTest::newRow("flag missing") << "cbCryptAddr" << missing << "0";
    QTest::newRow("flag TRUE") << "cbCryptAddr" << QByteArray("TRUE") << "-1";
    QTest::newRow("flag 7") << "chkAbsender" << QByteArray("7") << "-1";
    QTest::newRow("flag 1.0") << "cbCryptAddr" << QByteArray("1.0") << "-1";
    QTest::newRow("flag 0.0") << "chkAbsender" << QByteArray("0.0") << "0";
    QTest::newRow("flag -1.0") << "hide_empty_fields" << QByteArray("-1.0") << "-1";
    QTest::newRow("flag 1e3") << "ip_informationen" << QByteArray("1e3") << "-1";
    QTest::newRow("flag with blanks") << "cbCryptAddr" << QByteArray(" true ") << "-1";
    QTest::newRow("flag yes fails") << "cbCryptAddr" << QByteArray("yes") << fails;
    QTest::newRow("flag empty fails") << "kopie_absender" << QByteArray("") << fails;
    // The captcha and button settings never reject a word: yes and maybe keep the open value, and
    // an empty chkResetButton keeps false, while a missing chkCaptcha resets to false.
    QTest::newRow("captcha yes kept") << "chkCaptcha" << QByteArray("yes") << "-1";
    QTest::newRow("captcha missing") << "chkCaptcha" << missing << "0";
    QTest::newRow("captcha false") << "chkCaptcha" << QByteArray("false") << "0";
    QTest::newRow("captcha 0.0") << "chkCaptcha" << QByteArray("0.0") << "0";
    QTest::newRow("reset button 1.0") << "chkResetButton" << QByteArray("1.0") << "-1";
    QTest::newRow("print button missing kept") << "chkPrintButton" << missing << "-1";
    QTest::newRow("print button 0") << "chkPrintButton" << QByteArray("0") << "0";
    QTest::newRow("standard button word kept") << "cboStandardButton" << QByteArray("maybe") << "-1";
    QTest::newRow("reset button TRUE") << "chkResetButton" << QByteArray("TRUE") << "-1";
    QTest::newRow("reset button empty kept") << "chkResetButton" << QByteArray("") << "0";
    // Only the exact lower-case word is taken; capitals or no element keep openProject's value,
    // written as xml.
    QTest::newRow("mail format plain") << "cboMailFormat" << QByteArray("plain") << "plain";
    QTest::newRow("mail format in capitals kept") << "cboMailFormat" << QByteArray("PLAIN") << "xml";
    QTest::newRow("mail format missing kept") << "cboMailFormat" << missing << "xml";
    // Alignment takes a number as it stands, even past the list's items or negative; a word or no
    // element gives 0.
    QTest::newRow("alignment 2") << "cboTabAusrichtung" << QByteArray("2") << "2";
    QTest::newRow("alignment word") << "cboTabAusrichtung" << QByteArray("left") << "0";
    QTest::newRow("alignment missing") << "cboTabAusrichtung" << missing << "0";
    QTest::newRow("alignment beyond the items kept") << "cboTabAusrichtung" << QByteArray("7") << "7";
    QTest::newRow("alignment negative kept") << "cboTabAusrichtung" << QByteArray("-1") << "-1";
    // Upload and date formats parse numbers with surrounding whitespace allowed and reject words;
    // a missing element gives 0.
    QTest::newRow("upload format 0") << "cboUploadFormat" << QByteArray("0") << "0";
    QTest::newRow("upload format missing") << "cboUploadFormat" << missing << "0";
    QTest::newRow("upload format word fails") << "cboUploadFormat" << QByteArray("PHP") << fails;
    QTest::newRow("upload format beyond the items kept") << "cboUploadFormat" << QByteArray("5") << "5";
    QTest::newRow("date format 9") << "CalendarDesign_cboDateFormat" << QByteArray("9") << "9";
    QTest::newRow("date format with blanks") << "CalendarDesign_cboDateFormat" << QByteArray(" 3\n") << "3";
    QTest::newRow("date format word fails") << "CalendarDesign_cboDateFormat" << QByteArray("x") << fails;
    QTest::newRow("date format missing") << "CalendarDesign_cboDateFormat" << missing << "0";
    // An empty or missing mailer falls back to the first of openProject's two suggestions.
    QTest::newRow("mailer missing: first suggestion") << "cboFormMailer" << missing << "https://first.example/fm.php";
    QTest::newRow("mailer empty: first suggestion") << "cboFormMailer" << QByteArray("") << "https://first.example/fm.php";
    QTest::newRow("mailer given") << "cboFormMailer" << QByteArray("https://x.example/f.php") << "https://x.example/f.php";
}

void TestProjectFile::readRules()
{
    QFETCH(QString, element);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    Env env;
    TProject project = openProject();

    // A file that holds the open project, with the element under test replaced or dropped.
    XmlElement document = velmora::projectDocument(project);
    XmlElement &fileContent = *document.child(QStringLiteral("FileContent"));
    XmlElement rebuilt(fileContent.name());
    for (int i = 0; i < fileContent.childCount(); ++i) {
        const XmlElement &child = fileContent.childAt(i);
        if (child.name() != element)
            rebuilt.addChild(child.name()) = child;
        else if (!content.isNull())
            rebuilt.addChild(element, QStringLiteral("@@CONTENT@@"));
    }
    fileContent = rebuilt;
    const QString path = env.path(QStringLiteral("rules.qxf"));
    writeFile(path, document.toDocument().replace("@@CONTENT@@", content));

    // Captured before loading, so a rejected file can be shown to leave the whole project as it
    // was.
    const QByteArray before = state(project);
    const bool loaded = LoadXML(project, path);
    if (expected.isNull()) {
        QVERIFY(!loaded);
        // Exactly one message: the not-a-project line, a line break, then the element and its
        // content quoted.
        QCOMPARE(env.seams.messages, QStringList{kNotAProjectEnglish + QStringLiteral("\nThe element \"%1\" holds \"%2\", which is "
                                                                                       "not a valid value.")
                                                                        .arg(element, QString::fromUtf8(content))});
        QCOMPARE(state(project), before);
        return;
    }
    QVERIFY(loaded);
    QCOMPARE(env.seams.messages, QStringList());
    // Compared in written form, so a true flag shows as -1 and a mail format as its word.
    QCOMPARE(settingText(project, element), expected);
    QCOMPARE(project.ListField.count(), 1);
}

void TestProjectFile::rejectedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason"); // what follows the message, after a line break
    const QByteArray fields = "<ItemList><forms><typ>TZwField</typ><beschriftung>x</beschriftung></forms></ItemList>";
    // FileContent always starts with edtTitel; an empty info drops FileInfo and an empty content
    // drops ItemList.
    const auto file = [&](const QByteArray &info, const QByteArray &content) {
        return "<?xml version=\"1.0\"?>\n<xml>" + info + "<FileContent><edtTitel>new</edtTitel>" + content + "</FileContent></xml>";
    };
    const QByteArray info = "<FileInfo><Prog>Velmora</Prog><Version>1</Version></FileInfo>";
    const QString en = QStringLiteral("English");
    // Prog must equal the program's name exactly: another letter case or a trailing blank rejects
    // the file, and the message quotes both.
    QTest::newRow("program name in other letter case") << file("<FileInfo><Prog>velmora</Prog></FileInfo>", fields) << en
                                                       << "The element \"Prog\" holds \"velmora\" instead of \"Velmora\".";
    QTest::newRow("program name with a blank") << file("<FileInfo><Prog>Velmora </Prog></FileInfo>", fields) << en
                                               << "The element \"Prog\" holds \"Velmora \" instead of \"Velmora\".";
    QTest::newRow("no program name") << file("<FileInfo><Version>1</Version></FileInfo>", fields) << en
                                     << "The element \"Prog\" is missing.";
    QTest::newRow("no FileInfo") << file("", fields) << en << "The element \"FileInfo\" is missing.";
    QTest::newRow("no FileContent") << "<xml>" + info + "</xml>" << en << "The element \"FileContent\" is missing.";
    QTest::newRow("no ItemList") << file(info, "") << en << "The element \"ItemList\" is missing.";
    // chopped(3) cuts the last three bytes of the closing xml tag, leaving the document
    // unfinished.
    QTest::newRow("not well-formed") << file(info, fields).chopped(3) << en
                                     << "@rejected.qxf: Line 2, column 205: Premature end of document.";
    QTest::newRow("empty file") << QByteArray("") << en << "@rejected.qxf: Line 1, column 0: Premature end of document.";
    // Kinds match by exact typ, and TZWField differs from TZwField only in letter case; fields are
    // counted from one in the message.
    QTest::newRow("unknown field kind") << file(info, "<ItemList><forms><typ>TZwField</typ><beschriftung>x</beschriftung></forms>"
                                                      "<forms><typ>TZWField</typ></forms></ItemList>")
                                        << en << "Field 2: The field kind \"TZWField\" is unknown.";
    QTest::newRow("field without typ") << file(info, "<ItemList><forms><beschriftung>x</beschriftung></forms></ItemList>") << en
                                       << "Field 1: The element \"typ\" is missing.";
    QTest::newRow("field without a required element")
        << file(info, "<ItemList><forms><typ>TZwField</typ><beschriftung>x</beschriftung></forms>"
                      "<forms><typ>TCalField</typ><name>d</name></forms></ItemList>")
        << en << "Field 2: The element \"beschriftung\" is missing.";
    // A null byte array makes rejectedFiles write no file at all.
    QTest::newRow("missing file") << QByteArray() << en << "@rejected.qxf: No such file or directory";
    // Files that crashed or froze the program, made here.
    const QByteArray unknown = "<Extra>" + QByteArray("<x>").repeated(90000) + QByteArray("</x>").repeated(90000) + "</Extra>";
    QTest::newRow("90,000 unknown elements deep, and a blank line")
        << file(info, "<edtTitel>\n\n</edtTitel>" + unknown + fields) << en
        << "@rejected.qxf: Line 4, column 780: The elements are nested more than 256 levels deep.";
    QTest::newRow("500,000 elements deep") << QByteArray("<a>").repeated(500000) + QByteArray("</a>").repeated(500000) << en
                                           << "@rejected.qxf: Line 1, column 771: The elements are nested more than 256 levels deep.";
    QByteArray attributes = "<edtTitel";
    for (int i = 0; i < 50000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    QTest::newRow("50,000 attributes") << file(info, attributes + "/>" + fields) << en
                                       << "@rejected.qxf: Line 2: An element has more than 64 attributes.";
    // The reason in the user's language, where the text is the program's own.
    QTest::newRow("German: not a Boolean") << file(info, "<cbCryptAddr>ja</cbCryptAddr>" + fields) << QStringLiteral("Deutsch")
                                           << "Das Element \"cbCryptAddr\" enthält \"ja\", das ist kein gültiger Wert.";
    // The XML parser's own words stay as it gives them; only the line and column words around them
    // follow the language.
    QTest::newRow("German: broken XML") << file(info, fields).chopped(3) << QStringLiteral("Deutsch")
                                        << "@rejected.qxf: Zeile 2, Spalte 205: Premature end of document.";
    QTest::newRow("German: field") << file(info, "<ItemList><forms><typ>TCalField</typ><name>d</name></forms></ItemList>")
                                   << QStringLiteral("Deutsch") << "Feld 1: Das Element \"beschriftung\" fehlt.";
}

// A file that cannot be read changes nothing; the message tells why ("@" stands for the file's
// folder).
void TestProjectFile::rejectedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QString, reason);
    Env env(language);
    const QString path = env.path(QStringLiteral("rejected.qxf"));
    // Rows with null bytes test a file that does not exist.
    if (!bytes.isNull())
        writeFile(path, bytes);
    TProject project = openProject();
    const QByteArray before = state(project);
    QVERIFY(!LoadXML(project, path));
    // @ becomes the sandbox home in native separators plus a slash, the folder the messages name
    // for rejected.qxf.
    reason.replace(u'@', QDir::toNativeSeparators(env.sandbox.home()) + u'/');
    // One message only: the language's not-a-project text, a line break, then the reason.
    QCOMPARE(env.seams.messages, QStringList{velmora::languageText(QStringLiteral("txtMainFrmNoQXFile")) + u'\n' + reason});
    QCOMPARE(state(project), before);
}

void TestProjectFile::readsUtf16()
{
    Env env;
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<xml><FileInfo><Prog>Velmora</Prog></FileInfo>"
                                        "<FileContent><edtTitel>Grüße €</edtTitel><memoEinleitung>a\n\nb</memoEinleitung>"
                                        "<ItemList><forms><typ>TZwField</typ><beschriftung>ä\n\nö</beschriftung></forms>"
                                        "</ItemList></FileContent></xml>");
    // Both byte orders, each led by a U+FEFF byte-order mark so the reader can tell them apart;
    // each round overwrites the same file.
    for (const bool bigEndian : {false, true}) {
        QByteArray bytes;
        for (const QChar c : QStringLiteral("\uFEFF") + text) {
            // Every character here lies in the basic plane, so each QChar is one 16-bit unit split
            // into high and low byte: € (U+20AC) gives 20 AC big-endian and AC 20 little-endian.
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
        }
        const QString path = env.path(QStringLiteral("utf16.qxf"));
        writeFile(path, bytes);
        TProject project;
        QVERIFY(LoadXML(project, path));
        QCOMPARE(project.MainSettings.edtTitel, QStringLiteral("Grüße €"));
        // The memo's feed pair becomes one CR LF, while the field label below keeps both feeds.
        QCOMPARE(project.MainSettings.memoEinleitung, QStringLiteral("a\r\nb"));
        QCOMPARE(project.ListField.at(0).Beschriftung, QStringLiteral("ä\n\nö")); // fields read their text as it is
    }
}

void TestProjectFile::factory_data()
{
    QTest::addColumn<int>("index");
    // One row per sample field, named by its typ.
    const TFieldList fields = sampleFields();
    for (int i = 0; i < fields.count(); ++i)
        QTest::newRow(qPrintable(fields.at(i).typ())) << i;
}

void TestProjectFile::factory()
{
    QFETCH(int, index);
    const TFieldList fields = sampleFields();
    // Each field is written into a forms element, serialised and parsed again, and GetXMLNode must
    // make an object of the same dynamic class. Writing that object anew must give the same bytes,
    // so nothing is lost or changed on the way.
    XmlElement node(QStringLiteral("forms"));
    fields.at(index).SetXMLNode(node);
    const std::unique_ptr<TFormField> made = GetXMLNode(XmlElement::parse(node.toDocument()));
    const TFormField &madeField = *made, &sample = fields.at(index);
    QCOMPARE(typeid(madeField).name(), typeid(sample).name());
    XmlElement again(QStringLiteral("forms"));
    made->SetXMLNode(again);
    QCOMPARE(again.toDocument(), node.toDocument());
}

void TestProjectFile::fieldKinds_data()
{
    QTest::addColumn<int>("index");
    // Rows come from the kinds table, each holding its kind as an int that fieldKinds turns back
    // into the row.
    for (const velmora::FieldKindRow &kind : velmora::fieldKinds())
        QTest::newRow(kind.typ.data()) << int(kind.kind);
}

// Each kind's row names the class it makes, and the kind is found again by its typ, its key and
// its field; the reader makes the class for the typ. The fuzz target's dictionary holds its typ.
void TestProjectFile::fieldKinds()
{
    QFETCH(int, index);
    const velmora::FieldKindRow &kind = velmora::fieldKind(velmora::FieldKind(index));
    // The dictionary line is the typ element in double quotes, one entry per line; a kind added
    // without its entry fails with the line to add.
    const QByteArray dictionaryLine = "\"<typ>" + QByteArray(kind.typ.data(), kind.typ.size()) + "</typ>\"";
    QVERIFY2(readFile(QStringLiteral(VELMORA_RESOURCES "/../fuzz/projectfile.dict")).split('\n').contains(dictionaryLine),
             qPrintable(QStringLiteral("fuzz/projectfile.dict lacks the line %1").arg(QString::fromLatin1(dictionaryLine))));
    // Looking a kind up must return the row that holds that kind.
    QCOMPARE(int(kind.kind), index);
    const std::unique_ptr<TFormField> made = kind.make();
    QCOMPARE(made->typ(), QString(kind.typ));
    // Pointer comparisons: each lookup, by typ, by key or by a made field, must return the very
    // row of the table.
    QCOMPARE(velmora::fieldKindOfTyp(made->typ()), &kind);
    QCOMPARE(velmora::fieldKindOfKey(kind.key), &kind);
    QCOMPARE(velmora::fieldKindOf(*made), &kind);
    XmlElement node(QStringLiteral("forms"));
    made->SetXMLNode(node);
    const std::unique_ptr<TFormField> read = GetXMLNode(XmlElement::parse(node.toDocument()));
    const TFormField &readField = *read, &madeField = *made;
    QCOMPARE(typeid(readField).name(), typeid(madeField).name());
}

void TestProjectFile::failedSave_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason"); // a part of the message
    // Characters XML cannot hold, controls below U+0020 and unpaired surrogates among them, fail
    // the save with a message that locates the setting, the field or the item's element path.
    QTest::newRow("control character in a setting")
        << "setting" << "The setting \"edtTitel\" holds the character U+0007, which cannot be saved.";
    QTest::newRow("control character in a field") << "field" << "(\"nachricht\") holds the character U+001B, which";
    QTest::newRow("control character in a list item") << "item" << "U+0001, which cannot be saved, in \"forms/ItemList/forms/beschriftung\"";
    QTest::newRow("lone surrogate in a field") << "surrogate" << "holds the character U+DC00, which cannot be saved";
    // For the part-way failure only the file's name is required in the message.
    QTest::newRow("disk full part-way") << "limit" << "rewrite.qxf";
    QTest::newRow("folder not writable, file writable")
        << "read-only" << QStringLiteral("The folder \"@\" is not writable, so \"@/rewrite.qxf\" cannot be saved there.");
    QTest::newRow("folder missing") << "no folder" << "missing";
    // The system's own words would be "Unknown error", or the path once more.
    QTest::newRow("file read-only") << "file read-only" << QStringLiteral("The file \"@/rewrite.qxf\" is read-only, so it cannot be saved.");
    // failedSave builds this path to be exactly 4094 bytes long.
    QTest::newRow("path of 4,094 bytes with a short name")
        << "long path"
        << "The path is too long: it has 4094 bytes, where at most 4088 can be used, and at most 248 for each name in it.";
}

void TestProjectFile::failedSave()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    Env env;
    const QString folder = env.path(QStringLiteral("projects"));
    QDir().mkpath(folder);
    QString path = folder + QStringLiteral("/rewrite.qxf");
    // The bytes of an earlier save, which every row must leave in place.
    const QByteArray old = "<xml>the user's last good save</xml>";
    writeFile(path, old);

    TProject project = sampleProject(true);
    // Each row spoils one thing: a control character or a lone surrogate in a setting, a field or
    // a checkbox, or a target in a folder that does not exist.
    if (failure == u"setting")
        project.MainSettings.edtTitel = QStringLiteral("a\u0007b");
    else if (failure == u"field")
        project.ListField.at(2).Meldung = QStringLiteral("\u001B[0m");
    else if (failure == u"surrogate")
        project.ListField.at(2).Beschriftung = QStringLiteral("a") + QChar(0xDC00);
    else if (failure == u"item")
        dynamic_cast<TCheckBoxList &>(project.ListField.at(8)).ListCheckboxes[1]->Beschriftung = QStringLiteral("\u0001");
    else if (failure == u"no folder")
        path = env.path(QStringLiteral("missing/rewrite.qxf"));
    if (failure == u"long path") {
        // Folders that exist all the way down, and a name of eight bytes: the file written
        // beside the target first has a longer one, which the system no longer takes.
        QString deep = folder;
        // Adds 201-byte levels while more than 240 bytes of room remain. The last level then fills
        // the rest: at D bytes it adds 1 + (4094 - D - 10), reaching 4085, and /nnnn.qxf brings
        // the nine bytes that make 4094.
        while (4094 - deep.toUtf8().size() - 1 > 240)
            deep += u'/' + QString(200, u'd');
        deep += u'/' + QString(4094 - deep.toUtf8().size() - 1 - 9, u'd');
        QVERIFY(QDir().mkpath(deep));
        path = deep + QStringLiteral("/nnnn.qxf");
        QCOMPARE(path.toUtf8().size(), 4094);
        writeFile(path, old); // saved once; a new file may be made without a name of its own
    }

    QString message;
    {
        // The limit lives only in this block, so it is lifted before the checks below and before
        // the test's cleanup.
        std::optional<FileSizeLimit> limit;
        if (failure == u"limit")
            limit.emplace(old.size() + 100);
        if (failure == u"read-only" || failure == u"file read-only") {
            message = saveWithout(failure == u"read-only" ? QStringLiteral("folder") : QStringLiteral("file"), project,
                                  env.sandbox.home(), folder, path);
        } else {
            try {
                SaveFile(project, path);
            } catch (const velmora::WriteError &error) {
                message = error.message();
            }
        }
    }
    // @ stands for the native form of the projects folder.
    reason.replace(u'@', QDir::toNativeSeparators(folder));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.count(QDir::toNativeSeparators(path)) <= 1, qPrintable(message)); // named once, if at all
    // The earlier save stays byte for byte whatever failed, and for the long path the deep file
    // does too.
    QCOMPARE(readFile(folder + QStringLiteral("/rewrite.qxf")), old);
    if (failure != u"no folder")
        QCOMPARE(readFile(path), old);
    // Hidden is included so a dot-named temporary file would be seen; folders are not listed, so
    // the long-path row's deep folders do not count.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"rewrite.qxf"}); // no temporary file left behind
}

void TestProjectFile::fileNew_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("title"); // null: nothing could be read
    // German stands in when the language's own default project is absent; with neither present
    // nothing is read.
    QTest::newRow("the language's own") << "English" << QStringList{"English", "Deutsch"} << "from English";
    QTest::newRow("German as fall-back") << "English" << QStringList{"Deutsch"} << "from Deutsch";
    QTest::newRow("German") << "Deutsch" << QStringList{"English", "Deutsch"} << "from Deutsch";
    QTest::newRow("none") << "English" << QStringList{} << QString();
}

void TestProjectFile::fileNew()
{
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, title);
    Env env(language);
    // Each present default project is saved into the sandbox resources with a title naming its
    // language, so the loaded title shows which file FileNew read.
    for (const QString &name : present) {
        TProject source;
        source.MainSettings.edtTitel = QStringLiteral("from ") + name;
        SaveFile(source, env.sandbox.resource(QStringLiteral("default_%1.qxf").arg(name)));
    }
    TProject project = openProject();
    // Last paths are set so that their clearing can be seen.
    project.LastSavePath = QStringLiteral("/somewhere/last.qxf");
    project.LastExportPath = QStringLiteral("/somewhere/last.html");
    const TMainSettings before = project.MainSettings;

    // FileNew reports whether a default project was read. On failure the open title and field stay
    // and one message is shown; the binding and the last paths are cleared in every case.
    QCOMPARE(FileNew(project), !title.isNull());
    QCOMPARE(project.MainSettings.edtTitel, title.isNull() ? before.edtTitel : title);
    QCOMPARE(project.ListField.count(), title.isNull() ? 1 : 0);
    QCOMPARE(env.seams.messages.size(), title.isNull() ? 1 : 0);
    QCOMPARE(project.strSavePath, QString());
    QCOMPARE(project.bSaved, false);
    QCOMPARE(project.LastSavePath, QString());
    QCOMPARE(project.LastExportPath, QString());
}

void TestProjectFile::defaultProjects_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("submit");
    QTest::addColumn<QString>("thankYouPage");
    QTest::newRow("Deutsch") << "Deutsch" << "Absenden" << "https://www.example.com/danke.html";
    QTest::newRow("English") << "English" << "Send" << "https://www.example.com/thanks.html";
}

// The shipped default projects are what this program's writer makes of the design values with
// the texts of their language and a small contact form. VELMORA_WRITE_RESOURCES=1 writes
// them anew into the source tree.
void TestProjectFile::defaultProjects()
{
    QFETCH(QString, language);
    QFETCH(QString, submit);
    QFETCH(QString, thankYouPage);
    Env env(language);
    const bool german = language == u"Deutsch";

    TProject project;
    TMainSettings &s = project.MainSettings;
    // Only the English project sets its texts here; the German one keeps those of a new TProject.
    if (!german) {
        s.edtBetreff = s.edtTitel = s.edtFormTitel = QStringLiteral("Contact form");
        s.memoEinleitung = QStringLiteral("With this form you can get in touch \r\nwith us.");
        s.edtSendenButton = QStringLiteral("Send");
        s.edtCancelButton = QStringLiteral("Reset");
        s.edtPrint = QStringLiteral("Print");
        s.edtCaptchaText1 = QStringLiteral("Spam protection");
        s.edtDanke = QStringLiteral("https://www.example.com/thanks.html");
    }
    // A plain, readable design, so that a new project's page looks finished and its style
    // sheet holds no empty colour or unit.
    s.cboFontHeader = s.cboFontForm = s.cboFontFormField = QStringLiteral("Verdana,Arial,Geneva");
    s.edtHGColor = QStringLiteral("FFFFFF");
    s.edtHeaderColor = QStringLiteral("1F3A5F");
    s.edtTextColor = QStringLiteral("222222");
    s.edtTabColor = QStringLiteral("F3F5F8");
    s.edtErrorColor = QStringLiteral("CC0000");
    s.edtHintergrundButton = QStringLiteral("1F3A5F");
    s.edtFarbeButton = QStringLiteral("FFFFFF");
    s.cboRahmenButton = QStringLiteral("solid");
    s.cboStaerkeRahmen = QStringLiteral("px");
    s.edtHGFormField = QStringLiteral("FFFFFF");
    s.edtColorFormField = QStringLiteral("8A99AD");
    s.edtRahmenFormField = QStringLiteral("solid");
    s.cboRahmenFormField = QStringLiteral("px");
    s.edtSizeFormField = QStringLiteral("13");
    s.cboSchriftFormEinheit = QStringLiteral("px");
    s.edtFontColorFormField = QStringLiteral("222222");
    // The captcha error is the spam-protection text of the environment's language.
    project.ExtSettings = TExtSettings::defaultsForMissing(velmora::languageText(QStringLiteral("txtMainFrmSpamProt")));
    // Every page posts UTF-8, so a new project asks the form-mailer for UTF-8 mail.
    project.ExtSettings.encoding = QStringLiteral("utf-8");

    // Three fields; the text area's name and label follow the language.
    project.ListField.append(singleLineField(QStringLiteral("name"), QStringLiteral("Name"), true));
    project.ListField.append(singleLineField(QStringLiteral("email"), QStringLiteral("E-Mail"), true, 1));
    project.ListField.append(german ? textAreaField(QStringLiteral("nachricht"), QStringLiteral("Nachricht"))
                                    : textAreaField(QStringLiteral("message"), QStringLiteral("Message")));

    const QString shipped = QStringLiteral(VELMORA_RESOURCES "/default_%1.qxf").arg(language);
    // As in goldenFile, setting the variable to 1 rewrites the shipped file first, so the
    // comparison passes by construction.
    if (qEnvironmentVariableIntValue("VELMORA_WRITE_RESOURCES") == 1)
        SaveFile(project, shipped);
    const QString difference = firstDifference(projectBytes(project), readFile(shipped));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    TProject loaded;
    // The shipped file must also load, giving the language's submit text and thank-you page, the
    // mailer set to the first suggestion, three fields and UTF-8.
    QVERIFY(LoadXML(loaded, shipped));
    QCOMPARE(loaded.MainSettings.edtSendenButton, submit);
    QCOMPARE(loaded.MainSettings.edtDanke, thankYouPage);
    QCOMPARE(loaded.MainSettings.cboFormMailer, loaded.MainSettings.cboFormMailerItems.first());
    QCOMPARE(loaded.ListField.count(), 3);
    QCOMPARE(loaded.ExtSettings.encoding, QStringLiteral("utf-8"));
}

// TestProjectFile is declared in this .cpp with Q_OBJECT, so its moc output is included directly
// below.
VELMORA_TEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
