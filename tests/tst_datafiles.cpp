/*
 * Tests the data files the program keeps beside projects: the field templates, the form-mailer
 * address list and the list of recently used files. Each test makes a ProjectEnv, writes its input
 * with writeFile, calls the library and compares both the result and the bytes left on disk. The
 * tests of concurrent changes start SHARED_LIST_EDITOR processes through startInstance and drive
 * them over their standard input and output: each prints "ready" once it has read the file, acts
 * on "go" and prints one report line. With VELMORA_WRITE_RESOURCES=1 the shipped resource tests
 * first rewrite their files in the source tree.
 */
#include "ProjectSupport.h"
#include "TestMain.h"
#include "fields/CheckBoxListField.h"
#include "fields/MultiLineField.h"
#include "fields/SingleLineField.h"
#include "platform/CurrentLanguage.h"
#include "platform/QXPlatform.h"
#include "project/FieldTemplates.h"
#include "project/FileHistory.h"
#include "project/FormMailerList.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <array>

using namespace velmora::test;
using velmora::XmlElement;

namespace {
// The default address the tests expect LoadFormmailers to add to a list lacking it, and one of the
// two addresses of the shipped list.
const QString kDefaultMailer = QStringLiteral("https://www.example.com/cgi-bin/formmail.php");

// Serialises a field through SetXMLNode into a "feld" element and returns the document bytes, so
// two fields count as equal when they write the same XML.
QByteArray nodeBytes(const TFormField &field)
{
    XmlElement node(QStringLiteral("feld"));
    field.SetXMLNode(node);
    return node.toDocument();
}

// A single-line field to save as a template.
TEinzField templateField(const QString &caption)
{
    // Only the name and the caption are set; the name is the caption in lower case, so "E-Mail"
    // gives "e-mail".
    TEinzField field;
    field.Name = caption.toLower();
    field.Beschriftung = caption;
    return field;
}

// Another instance of the program on the file at path, which deletes its entry index of kind
// ("templates", "formmailers") once it is told to go; ready once it has read the file.
std::unique_ptr<QProcess> startInstance(const QString &kind, const QString &path, int index)
{
    // Returns null when the process does not start, prints no full line within 30 s or prints
    // anything but "ready" first; a non-null result therefore holds an instance whose list already
    // reflects the file as it was then.
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(SHARED_LIST_EDITOR), {kind, path, QString::number(index)});
    if (!process->waitForStarted())
        return nullptr;
    // A ready read may hold only part of a line, so the loop waits until a whole line is there.
    while (!process->canReadLine()) {
        if (!process->waitForReadyRead(30000))
            return nullptr;
    }
    if (process->readLine() != "ready\n")
        return nullptr;
    return process;
}

// What an instance said when it was done, after it ended.
QByteArray finished(QProcess &process)
{
    // Waits up to 60 s for an instance still running; a timeout or crash gives "did not end",
    // which matches no expected report. Since "ready" was read by startInstance, what is left is
    // the report, such as "changed 498".
    if ((process.state() != QProcess::NotRunning && !process.waitForFinished(60000))
        || process.exitStatus() != QProcess::NormalExit)
        return "did not end";
    return process.readAll().trimmed();
}

// True only when the variable reads as exactly 1; unset or non-numeric values give 0.
bool writeResources()
{
    return qEnvironmentVariableIntValue("VELMORA_WRITE_RESOURCES") == 1;
}
} // namespace

// The program's own data files beside the project: field templates, form-mailer addresses and
// the recently used files.
class TestDataFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templatesSaveAndInsert();
    void templateNames();
    void templateFailures_data();
    void templateFailures();
    void shippedTemplates();
    void twoListsOnOneFile_data();
    void twoListsOnOneFile();
    void twoInstancesAtOnce_data();
    void twoInstancesAtOnce();
    void lockOfKilledInstanceTakenOver();
    void formMailerSaveKeepsUnreadableList_data();
    void formMailerSaveKeepsUnreadableList();
    void formMailerMerge_data();
    void formMailerMerge();
    void formMailerSuggestions_data();
    void formMailerSuggestions();
    void formMailerDefaultAddedOnce();
    void formMailerLanguageWithoutDefault();
    void formMailerListRoundTrip();
    void shippedFormMailers();
    void history_data();
    void history();
    void historyNeedsItsFile();
};

// Appends every sample field to an empty template file at the program's own template path, then
// reads the names and each template back; each must write the same XML as the field it came from.
void TestDataFiles::templatesSaveAndInsert()
{
    ProjectEnv env;
    const QString path = velmora::templateFilePath();
    // writeFile needs the folder of the template path to exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFile(path, "<?xml version=\"1.0\"?>\n<vorlagen>\n</vorlagen>\n");
    const TFieldList fields = sampleFields();
    for (const auto &field : fields)
        velmora::appendTemplate(path, *field);

    QStringList captions;
    for (const auto &field : fields)
        captions.append(field->Beschriftung);
    QCOMPARE(velmora::readTemplateNames(path), captions);
    for (int i = 0; i < fields.count(); ++i) {
        const std::unique_ptr<TFormField> inserted = velmora::readTemplate(path, i);
        QCOMPARE(nodeBytes(*inserted), nodeBytes(fields.at(i)));
    }
    const auto list = velmora::readTemplate(path, 8);
    // Entry 8 of the sample fields must come back as a TCheckBoxList with its two boxes; a
    // reference dynamic_cast of another kind throws std::bad_cast and fails the test.
    QCOMPARE(dynamic_cast<const TCheckBoxList &>(*list).ListCheckboxes.size(), size_t(2));
    const XmlElement root = XmlElement::parse(readFile(path));
    QCOMPARE(root.name(), QStringLiteral("vorlagen"));
    QCOMPARE(root.childAt(0).name(), QStringLiteral("feld"));
}

// Every child of the root counts as an entry, whatever its name, and captions are entity-decoded.
void TestDataFiles::templateNames()
{
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("vorlagen.xml"));
    writeFile(path, "<root>"
                    "<feld><typ>TZwField</typ><beschriftung>&lt;b&gt;Fett&lt;/b&gt;</beschriftung></feld>"
                    "<other><typ>TZwField</typ></other>"
                    "<feld><typ>TEinzField</typ><name>a</name><beschriftung>Same</beschriftung><beschriftungnach/>"
                    "<vorgabewert/><groesse/><maxLaenge/><pflicht>0</pflicht><meldung/></feld>"
                    "<feld><typ>TEinzField</typ><name>b</name><beschriftung>Same</beschriftung><beschriftungnach/>"
                    "<vorgabewert/><groesse/><maxLaenge/><pflicht>0</pflicht><meldung/></feld>"
                    "</root>");
    // The <other> element is entry 1 with an empty caption, and the two "Same" captions both stay
    // listed.
    QCOMPARE(velmora::readTemplateNames(path), (QStringList{"<b>Fett</b>", "", "Same", "Same"}));
    // Index 3 is the fourth child, the field named b, not the first of the two alike.
    QCOMPARE(velmora::readTemplate(path, 3)->Name, QStringLiteral("b"));
    // Entry 1 is the <other> element, which holds no readable field.
    QVERIFY_THROWS_EXCEPTION(velmora::FieldReadError, velmora::readTemplate(path, 1));
}

// Every row must make readTemplate throw. A null array writes no file; kind names match only in
// their exact letter case; in "no kind" index 0 picks the field without a type even though the
// next one is readable.
void TestDataFiles::templateFailures_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<int>("index");
    QTest::newRow("unknown kind") << QByteArray("<v><feld><typ>TEinz</typ></feld></v>") << 0;
    QTest::newRow("kind in other case") << QByteArray("<v><feld><typ>teinzfield</typ></feld></v>") << 0;
    QTest::newRow("no kind") << QByteArray("<v><feld><beschriftung>x</beschriftung></feld><feld><typ>TZwField</typ></feld></v>") << 0;
    QTest::newRow("beyond the list") << QByteArray("<v><feld><typ>TZwField</typ><beschriftung/></feld></v>") << 1;
    QTest::newRow("not well-formed") << QByteArray("<v><feld>") << 0;
    QTest::newRow("no file") << QByteArray() << 0;
    QTest::newRow("nested 90,000 deep") << "<v>" + QByteArray("<feld>").repeated(90000) + QByteArray("</feld>").repeated(90000) + "</v>\n"
                                        << 0;
}

void TestDataFiles::templateFailures()
{
    QFETCH(QByteArray, file);
    QFETCH(int, index);
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("vorlagen.xml"));
    if (!file.isNull())
        writeFile(path, file);
    // Each row must throw std::runtime_error, whichever way the file is bad.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, velmora::readTemplate(path, index));

    // Saving a field into a file that cannot be read changes nothing, and creates nothing.
    TEinzField field;
    field.Name = QStringLiteral("x");
    // Only "no file", "not well-formed" and the nested row take this branch; the nested one ends
    // in "</v>\n", not "</v>". The well-formed rows go on to the writing check below.
    if (file.isNull() || !file.endsWith("</v>")) {
        // The message names the file, and the line where it is damaged.
        QString message;
        try {
            velmora::appendTemplate(path, field);
        } catch (const std::runtime_error &error) {
            message = QString::fromUtf8(error.what());
        }
        QVERIFY2(message.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(": ")), qPrintable(message));
        // A missing file has no line to name, so only the damaged rows need the line and column.
        QVERIFY2(file.isNull() || message.contains(QStringLiteral(": Line 1, column ")), qPrintable(message));
        // The file exists afterwards exactly when it did before: appending to a missing file
        // creates none.
        QCOMPARE(QFileInfo::exists(path), !file.isNull());
        if (!file.isNull())
            QCOMPARE(readFile(path), file);
        return;
    }

    // A field whose text cannot be saved leaves the file as it was.
    field.Beschriftung = QStringLiteral("\u0002");
    const QByteArray before = readFile(path);
    QVERIFY_THROWS_EXCEPTION(velmora::WriteError, velmora::appendTemplate(path, field));
    QCOMPARE(readFile(path), before);
}

// The shipped templates are this program's writer output; VELMORA_WRITE_RESOURCES=1 writes
// them anew into the source tree.
void TestDataFiles::shippedTemplates()
{
    // Builds the four standard fields in a fresh file; the shipped vorlagen.xml must equal it byte
    // for byte and list their four captions.
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("vorlagen.xml"));
    writeFile(path, "<vorlagen/>");

    for (const auto &field : {singleLineField(QStringLiteral("name"), QStringLiteral("Name"), true),
                              singleLineField(QStringLiteral("email"), QStringLiteral("E-Mail"), true, 1),
                              singleLineField(QStringLiteral("website"), QStringLiteral("Website"), false),
                              textAreaField(QStringLiteral("text"), QStringLiteral("Text"))})
        velmora::appendTemplate(path, *field);

    const QString shipped = QStringLiteral(VELMORA_RESOURCES "/vorlagen.xml");
    if (writeResources())
        QVERIFY(QFile::copy(path, shipped) || (QFile::remove(shipped) && QFile::copy(path, shipped)));
    QCOMPARE(readFile(shipped), readFile(path));
    QCOMPARE(velmora::readTemplateNames(shipped), (QStringList{"Name", "E-Mail", "Website", "Text"}));
}

// In "delete after the other deleted" the other removes Name, leaving E-Mail, Website, Text; this
// list's pick 2 is still Website in its own listing, so Website goes and E-Mail, Text remain. In
// "delete what the other deleted" Website is gone already, so nothing is removed; in "delete one
// of two alike" the second Same goes after the first did, leaving Text.
void TestDataFiles::twoListsOnOneFile_data()
{
    QTest::addColumn<QStringList>("file");     // the templates' captions when both lists were filled
    QTest::addColumn<QString>("other");        // what the other list did: "delete:N", "append:NAME" or ""
    QTest::addColumn<QString>("action");       // what this list does with its entry picked: "delete" or "insert"
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("made");         // the caption of the field inserted; null: none
    QTest::addColumn<QStringList>("after");    // the file's templates afterwards
    QTest::addColumn<bool>("changed");         // this list found the file changed, and shows it now
    const QStringList four = {"Name", "E-Mail", "Website", "Text"};
    QTest::newRow("delete, file as listed") << four << "" << "delete" << 2 << QString() << QStringList{"Name", "E-Mail", "Text"} << false;
    QTest::newRow("delete after the other deleted") << four << "delete:0" << "delete" << 2 << QString()
                                                    << QStringList{"E-Mail", "Text"} << true;
    QTest::newRow("delete what the other deleted") << four << "delete:2" << "delete" << 2 << QString()
                                                   << QStringList{"Name", "E-Mail", "Text"} << true;
    QTest::newRow("delete after the other saved one") << four << "append:New" << "delete" << 3 << QString()
                                                      << QStringList{"Name", "E-Mail", "Website", "New"} << true;
    QTest::newRow("delete one of two alike") << QStringList{"Same", "Same", "Text"} << "delete:0" << "delete" << 1
                                             << QString() << QStringList{"Text"} << true;
    QTest::newRow("insert after the other deleted") << four << "delete:0" << "insert" << 2 << "Website"
                                                    << QStringList{"E-Mail", "Website", "Text"} << true;
    QTest::newRow("insert what the other deleted") << four << "delete:2" << "insert" << 2 << QString()
                                                   << QStringList{"Name", "E-Mail", "Text"} << true;
    QTest::newRow("insert, file as listed") << four << "" << "insert" << 3 << "Text" << four << false;
}

// Two instances of the program on one data folder: each acts on the template its user picked,
// whatever the other did to the file meanwhile.
void TestDataFiles::twoListsOnOneFile()
{
    QFETCH(QStringList, file);
    QFETCH(QString, other);
    QFETCH(QString, action);
    QFETCH(int, picked);
    QFETCH(QString, made);
    QFETCH(QStringList, after);
    QFETCH(bool, changed);
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("vorlagen.xml"));
    writeFile(path, "<vorlagen/>");
    for (const QString &caption : file)
        velmora::appendTemplate(path, templateField(caption));
    // Two lists on one path, each reloaded before either changes the file, so both begin from the
    // same listing.
    velmora::TFieldTemplates mine(path), theirs(path);
    mine.reload();
    theirs.reload();
    QCOMPARE(mine.names(), file);
    if (other.startsWith(u"delete:"))
        QVERIFY(theirs.remove(other.mid(7).toInt()));
    else if (other.startsWith(u"append:"))
        velmora::appendTemplate(path, templateField(other.mid(7)));
    const QByteArray before = readFile(path);
    // The count after the other list acted: a delete removed something exactly when after is
    // shorter than this.
    const qsizetype count = velmora::readTemplateNames(path).size();

    bool removed = false;
    if (action == u"delete") {
        removed = mine.remove(picked);
        QCOMPARE(removed, after.size() < count);
    } else {
        const std::unique_ptr<TFormField> inserted = mine.make(picked);
        QCOMPARE(inserted ? inserted->Beschriftung : QString(), made);
    }
    QCOMPARE(velmora::readTemplateNames(path), after);
    // An insert, or a delete with nothing to remove, must not write the file.
    if (!removed)
        QCOMPARE(readFile(path), before);
    // fileChanged tells whether the file differed from this list's last reading, and names() must
    // now show the file as it is.
    QCOMPARE(mine.fileChanged(), changed);
    QCOMPARE(mine.names(), after);
}

// Six rows: each kind with each of the three orders.
void TestDataFiles::twoInstancesAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("order"); // "A, B": A ends before B goes; "at once": both are told at once
    for (const char *kind : {"templates", "formmailers"}) {
        for (const char *order : {"A, B", "B, A", "at once"})
            QTest::addRow("%s, %s", kind, order) << QString::fromLatin1(kind) << QString::fromLatin1(order);
    }
}

// Two instances of the program list one long file, and then each deletes another entry of it:
// in either order, and at the same moment, both entries are gone and nothing else is.
void TestDataFiles::twoInstancesAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, order);
    ProjectEnv env;
    // Long enough that reading, changing and writing it takes the other instance's time.
    constexpr int count = 500;
    const bool templates = kind == u"templates";
    const QString path = env.path(templates ? QStringLiteral("vorlagen.xml") : QStringLiteral("formmailers.xml"));
    QStringList entries;
    // The template document is built once and written afresh for each run; the form-mailer runs
    // write entries directly.
    XmlElement root(QStringLiteral("vorlagen"));
    for (int i = 0; i < count; ++i) {
        entries.append(templates ? QStringLiteral("Field %1").arg(i) : QStringLiteral("https://f%1.example/mail.php").arg(i));
        if (templates)
            templateField(entries.last()).SetXMLNode(root.addChild(QStringLiteral("feld")));
    }
    // Whichever instance goes first, the first two entries are gone and entries 2 to 499 remain.
    const QStringList remaining = entries.mid(2);
    const auto read = [&] { return templates ? velmora::readTemplateNames(path) : velmora::readFormMailers(path); };

    // Ten runs give the at once order many chances to interleave.
    for (int run = 0; run < 10; ++run) {
        if (templates)
            velmora::writeXmlFile(path, root);
        else
            velmora::writeFormMailers(path, entries);
        // A deletes the first entry, B the second, each as it listed them.
        const std::array<std::unique_ptr<QProcess>, 2> instances{startInstance(kind, path, 0), startInstance(kind, path, 1)};
        QVERIFY(instances[0] && instances[1]);
        if (order == u"at once") {
            for (const auto &instance : instances)
                instance->write("go\n");
            for (const auto &instance : instances)
                instance->waitForBytesWritten();
        } else {
            // In the two sequential orders the first instance must end before the second is told
            // to go.
            for (const int i : order == u"A, B" ? std::array{0, 1} : std::array{1, 0}) {
                instances[i]->write("go\n");
                QVERIFY(instances[i]->waitForFinished(60000));
            }
        }
        QByteArrayList said;
        for (const auto &instance : instances)
            said.append(finished(*instance));
        QCOMPARE(read(), remaining);
        // Who came second found the file changed by the first, and lists it as it is now.
        std::sort(said.begin(), said.end());
        // The first to write finds the file as listed and leaves 499 entries; the second finds it
        // changed and leaves 498. Sorted, "as listed 499" comes before "changed 498", as 'a'
        // precedes 'c'.
        QCOMPARE(said, (QByteArrayList{"as listed " + QByteArray::number(count - 1), "changed " + QByteArray::number(count - 2)}));
        // No lock file may remain once both instances have ended.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
    }
}

// An instance killed while it changed the file leaves its lock behind; the next change takes the
// lock over instead of waiting for it.
void TestDataFiles::lockOfKilledInstanceTakenOver()
{
    // In hold mode the helper takes the lock and sleeps forever; kill() ends it without releasing
    // the lock, so the lock file stays behind.
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("vorlagen.xml"));
    writeFile(path, "<vorlagen/>");
    for (const QString &caption : {QStringLiteral("A"), QStringLiteral("B")})
        velmora::appendTemplate(path, templateField(caption));
    const std::unique_ptr<QProcess> holder = startInstance(QStringLiteral("hold"), path, 0);
    QVERIFY(holder);
    QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));
    holder->kill();
    QVERIFY(holder->waitForFinished());
    QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));

    velmora::TFieldTemplates templates(path);
    templates.reload();
    // A lock still held would make this throw after waiting for it.
    QVERIFY(templates.remove(0));
    QCOMPARE(velmora::readTemplateNames(path), QStringList{"B"});
}

// The kind is what the file became while the list was open: gone, damaged bytes, or a folder; an
// empty reason means the save must succeed.
void TestDataFiles::formMailerSaveKeepsUnreadableList_data()
{
    QTest::addColumn<QString>("kind"); // what the file became while the list window was open
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // the end of the message; empty: the list is saved
    QTest::newRow("gone") << "gone" << QByteArray() << QString();
    QTest::newRow("invalid byte") << "file" << QByteArray("<xml><formmailers><formmail>a\xff</formmail></formmailers></xml>")
                                  << "Line 1, column 30: The bytes here are not valid UTF-8.";
    QTest::newRow("a project") << "file" << QByteArray("<xml><FileContent><edtTitel>t</edtTitel></FileContent></xml>")
                               << "The element \"formmailers\" is missing.";
    QTest::newRow("folder") << "folder" << QByteArray() << "This is a folder, not a file.";
}

// The list window saves into a file that is there only as long as it can be read: one that
// became unreadable meanwhile is left as it is, and the user hears why the changes were not
// saved; only one that is gone is made anew.
void TestDataFiles::formMailerSaveKeepsUnreadableList()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("formmailers.xml"));
    const QStringList read{"a", "b"};
    if (kind != u"gone")
        putDamaged(path, kind, bytes);
    // A snapshot of whatever is at the path, compared once the save has been refused.
    const QByteArray before = whatIsAt(path);
    // Entry a is kept as read, b is deleted, c is new with no origin, so a saved list reads a, c.
    const QList<velmora::FormMailerEntry> entries{{"a", "a"}, {"c", std::nullopt}};
    // Only the gone file is written anew, with the user's list.
    if (reason.isEmpty()) {
        const velmora::FormMailerSaving saving = velmora::saveFormMailers(path, read, entries);
        QCOMPARE(saving.saved, (QStringList{"a", "c"}));
        QCOMPARE(velmora::readFormMailers(path), saving.saved);
        return;
    }
    try {
        velmora::saveFormMailers(path, read, entries);
        QFAIL("saved over a list that cannot be read");
    } catch (const velmora::WriteError &error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("Your changes to the list of form-mailer addresses were not saved: "
                                                           "the list file can no longer be read, and it is left as it is.\n")),
                 qPrintable(error.message()));
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(path)) && error.message().endsWith(reason),
                 qPrintable(error.message()));
    }
    // A refused save leaves the file, or the folder, exactly as it was.
    QCOMPARE(whatIsAt(path), before);
}

// In "other deleted what the user edited" the file read a, b, c and the user turned row 0 into A;
// another window left b, c, so a is gone and the edit is kept as a new entry: b, c, A. In "user
// deleted one of two alike" one a of a, a, z goes, giving a, z.
void TestDataFiles::formMailerMerge_data()
{
    QTest::addColumn<QStringList>("read");  // the file when the list window read it
    QTest::addColumn<QStringList>("steps"); // the user's: "new:TEXT", "edit:ROW:TEXT", "delete:ROW"
    QTest::addColumn<QStringList>("now");   // the file as another window left it
    QTest::addColumn<QStringList>("saved");
    const QStringList abc = {"a", "b", "c"};
    QTest::newRow("other added, user deleted") << abc << QStringList{"delete:0"} << QStringList{"a", "b", "c", "d"}
                                               << QStringList{"b", "c", "d"};
    QTest::newRow("other deleted, user edited another") << abc << QStringList{"edit:2:C"} << QStringList{"b", "c"}
                                                        << QStringList{"b", "C"};
    QTest::newRow("other deleted what the user edited") << abc << QStringList{"edit:0:A"} << QStringList{"b", "c"}
                                                        << QStringList{"b", "c", "A"};
    QTest::newRow("both added") << abc << QStringList{"new:x"} << QStringList{"a", "b", "c", "y"}
                                << QStringList{"a", "b", "c", "y", "x"};
    QTest::newRow("user deleted one of two alike") << QStringList{"a", "a"} << QStringList{"delete:1"}
                                                   << QStringList{"a", "a", "z"} << QStringList{"a", "z"};
}

// What the user changed in the list window is made to the list another window has written
// since; nothing the user did not delete is lost.
void TestDataFiles::formMailerMerge()
{
    QFETCH(QStringList, read);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, now);
    QFETCH(QStringList, saved);
    // Each entry read starts as its own text paired with the text it was read as; new entries have
    // no such origin.
    QList<velmora::FormMailerEntry> entries;
    for (const QString &text : read)
        entries.append({text, text});
    for (const QString &step : steps) {
        // A step such as "edit:2:C" splits into the verb, the row and the text.
        const QStringList parts = step.split(u':');
        if (parts.first() == u"new")
            entries.append({parts.at(1), std::nullopt});
        else if (parts.first() == u"edit")
            entries[parts.at(1).toInt()].text = parts.at(2);
        else
            entries.removeAt(parts.at(1).toInt());
    }
    QCOMPARE(velmora::mergeFormMailers(read, entries, now), saved);
}

// Suggestions are the items offered; afterwards, when it is not empty, is the list the file must
// hold. Rows that cannot be read offer just the default, keep the file as it is and carry the
// message's end as reason.
void TestDataFiles::formMailerSuggestions_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file
    QTest::addColumn<QStringList>("suggestions");
    QTest::addColumn<QStringList>("afterwards"); // the file's addresses; empty: the file is unchanged
    QTest::addColumn<QString>("reason");         // why the file cannot be read; empty: no message

    QTest::newRow("holds the default")
        << QByteArray("<xml><formmailers><formmail>a</formmail><formmail>" + kDefaultMailer.toUtf8() + "</formmail></formmailers></xml>")
        << QStringList{"a", kDefaultMailer} << QStringList() << QString();
    QTest::newRow("lacks the default")
        << QByteArray("<xml><formmailers><formmail>a</formmail><formmail></formmail><formmail>a</formmail></formmailers></xml>")
        << QStringList{"a", "", "a"} << QStringList{"a", "", "a", kDefaultMailer} << QString();
    // Every child of formmailers counts, whatever its name, so <x> gives a.
    QTest::newRow("other names")
        << QByteArray("<list><formmailers><x>a</x><formmail>b</formmail></formmailers></list>")
        << QStringList{"a", "b"} << QStringList{"a", "b", kDefaultMailer} << QString();
    QTest::newRow("empty list") << QByteArray("<xml>\n  <formmailers>\n  </formmailers>\n</xml>") << QStringList()
                                << QStringList{kDefaultMailer} << QString();
    QTest::newRow("no file") << QByteArray() << QStringList() << QStringList() << QString();
    // A file that cannot be read is told of and left alone; new projects still get the default.
    QTest::newRow("no formmailers") << QByteArray("<xml><formmail>a</formmail></xml>") << QStringList{kDefaultMailer}
                                    << QStringList() << QStringLiteral("The element \"formmailers\" is missing.");
    QTest::newRow("not well-formed") << QByteArray("<xml><formmailers>") << QStringList{kDefaultMailer} << QStringList()
                                     << QStringLiteral("Line 1, column 18: Premature end of document.");
    QTest::newRow("raw & in one address")
        << QByteArray("<xml>\n<formmailers>\n<formmail>a</formmail>\n<formmail>https://b.example/f.php?x=1&y=2</formmail>\n"
                      "<formmail>" + kDefaultMailer.toUtf8() + "</formmail>\n</formmailers>\n</xml>\n")
        << QStringList{kDefaultMailer} << QStringList() << QStringLiteral("Line 4, column 40: Expected ';', but got '='.");
    // Nesting deeper than 256 levels is refused with its position, like any other parse failure.
    QTest::newRow("nested 90,000 deep")
        << "<xml><formmailers>" + QByteArray("<f>").repeated(90000) + QByteArray("</f>").repeated(90000) + "</formmailers></xml>"
        << QStringList{kDefaultMailer} << QStringList()
        << QStringLiteral("Line 1, column 783: The elements are nested more than 256 levels deep.");
}

void TestDataFiles::formMailerSuggestions()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, suggestions);
    QFETCH(QStringList, afterwards);
    QFETCH(QString, reason);
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("formmailers.xml"));
    if (!file.isNull())
        writeFile(path, file);
    // An address already chosen must survive the loading of the suggestions unchanged.
    TMainSettings settings;
    settings.cboFormMailer = QStringLiteral("https://mine.example/fm.php");
    velmora::LoadFormmailers(settings, path);
    QCOMPARE(settings.cboFormMailerItems, suggestions);
    QCOMPARE(settings.cboFormMailer, QStringLiteral("https://mine.example/fm.php"));
    // The message is one fixed sentence, a line break, then the native path and the reason.
    const QString told = QStringLiteral("The list of form-mailer addresses cannot be read and is left as it is.\n%1: %2")
                             .arg(QDir::toNativeSeparators(path), reason);
    QCOMPARE(env.seams.messages, reason.isEmpty() ? QStringList() : QStringList{told});
    // When nothing is to be written, the file keeps its bytes, or stays missing.
    if (afterwards.isEmpty()) {
        QCOMPARE(readFile(path), file.isNull() ? QByteArray() : file);
        QCOMPARE(QFileInfo::exists(path), !file.isNull());
    } else {
        QCOMPARE(velmora::readFormMailers(path), afterwards);
    }
    // The list window reads it the same way: told again, and nothing to write back.
    env.seams.messages.clear();
    // The list window's reading gives no list for an unreadable file, and tells the same message
    // once more.
    const std::optional<QStringList> listed = velmora::readFormMailersOrTell(path);
    QCOMPARE(listed.has_value(), reason.isEmpty());
    QCOMPARE(env.seams.messages, reason.isEmpty() ? QStringList() : QStringList{told});
}

// The first load offers only a and writes the default into the file; the second reads it back with
// the default and leaves the file's bytes as the first load left them.
void TestDataFiles::formMailerDefaultAddedOnce()
{
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("formmailers.xml"));
    velmora::writeFormMailers(path, {QStringLiteral("a")});
    TMainSettings settings;
    velmora::LoadFormmailers(settings, path);
    QCOMPARE(settings.cboFormMailerItems, QStringList{"a"});
    const QByteArray once = readFile(path);
    velmora::LoadFormmailers(settings, path);
    QCOMPARE(settings.cboFormMailerItems, (QStringList{"a", kDefaultMailer}));
    QCOMPARE(readFile(path), once);
}

// The Klingon section has no constFormMailPath, and the expected lists show an empty address added
// once, not again on the second load.
void TestDataFiles::formMailerLanguageWithoutDefault()
{
    ProjectEnv env;
    writeFile(env.sandbox.resource(QStringLiteral("lang.ini")), "[Deutsch]\ntxtSaveChanges=x\n[Klingon]\ntxtSaveChanges=y\n");
    env.settings->SetLanguage(QStringLiteral("Klingon"));
    const QString path = env.path(QStringLiteral("formmailers.xml"));
    velmora::writeFormMailers(path, {QStringLiteral("a")});
    TMainSettings settings;
    velmora::LoadFormmailers(settings, path);
    velmora::LoadFormmailers(settings, path);
    QCOMPARE(settings.cboFormMailerItems, (QStringList{"a", ""}));
    QCOMPARE(velmora::readFormMailers(path), (QStringList{"a", ""}));
}

void TestDataFiles::formMailerListRoundTrip()
{
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("formmailers.xml"));
    // An empty address, escaped & and angle brackets, a duplicate, spaces only and non-ASCII text
    // must all come back unchanged.
    const QStringList addresses{"", "https://a.example/f.php?x=1&y=<2>", "https://a.example/f.php?x=1&y=<2>", "  ", "ä€"};
    velmora::writeFormMailers(path, addresses);
    QCOMPARE(velmora::readFormMailers(path), addresses);
    const XmlElement root = XmlElement::parse(readFile(path));
    QCOMPARE(root.name(), QStringLiteral("xml"));
    QCOMPARE(root.childAt(0).name(), QStringLiteral("formmailers"));
    // The fifth address is written as a formmail element of its own, the empty one and the
    // duplicate included.
    QCOMPARE(root.childAt(0).childAt(4).name(), QStringLiteral("formmail"));

    const QByteArray before = readFile(path);
    // XML 1.0 allows no U+0007, so the write must throw WriteError and leave the earlier bytes.
    QVERIFY_THROWS_EXCEPTION(velmora::WriteError, velmora::writeFormMailers(path, {QStringLiteral("\u0007")}));
    QCOMPARE(readFile(path), before);
}

// The shipped list holds two addresses; each of the Deutsch and English defaults is among them, so
// a first start finds its default there already.
void TestDataFiles::shippedFormMailers()
{
    ProjectEnv env;
    const QStringList addresses{kDefaultMailer, QStringLiteral("https://www.example.org/cgi-bin/formmail.php")};
    const QString shipped = QStringLiteral(VELMORA_RESOURCES "/formmailers.xml");
    if (writeResources())
        velmora::writeFormMailers(shipped, addresses);
    QCOMPARE(velmora::readFormMailers(shipped), addresses);
    // Both languages' default address is there, so the first start leaves the file alone.
    for (const QString &language : {QStringLiteral("Deutsch"), QStringLiteral("English")}) {
        env.settings->SetLanguage(language);
        QVERIFY(addresses.contains(velmora::languageText(QStringLiteral("constFormMailPath"))));
    }
}

// count is how many files the history may list; the recorded file goes last and the oldest are
// dropped to fit. freshIds is how many entries at the end got a new ID.
void TestDataFiles::history_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("entries");  // the files listed before, oldest first
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("expected"); // the files listed afterwards
    QTest::addColumn<int>("freshIds");         // entries at the end with a new "ID"

    const QStringList five{"p1", "p2", "p3", "p4", "p5"};
    QTest::newRow("new file, list full") << 5 << five << "p6" << QStringList{"p2", "p3", "p4", "p5", "p6"} << 0;
    QTest::newRow("listed file moves last") << 5 << five << "p3" << QStringList{"p1", "p2", "p4", "p5", "p3"} << 0;
    QTest::newRow("last file stays") << 5 << five << "p5" << five << 0;
    QTest::newRow("too many entries") << 5 << QStringList{"p1", "p2", "p3", "p4", "p5", "p6", "p7"} << "p8"
                                      << QStringList{"p4", "p5", "p6", "p7", "p8"} << 0;
    QTest::newRow("room left") << 5 << QStringList{"p1", "p2", "p3"} << "p4" << QStringList{"p1", "p2", "p3", "p4"} << 1;
    QTest::newRow("no entries allowed") << 0 << QStringList{"p1", "p2"} << "p3" << QStringList() << 0;
    // Paths count as different in letter case, so p2 is added beside P2.
    QTest::newRow("letter case counts") << 5 << QStringList{"p1", "P2"} << "p2" << QStringList{"p1", "P2", "p2"} << 1;
    // From p1, p2, p1, p3 the later p1 moves last and the earlier stays, giving p1, p2, p3, p1.
    QTest::newRow("last of two equal entries") << 5 << QStringList{"p1", "p2", "p1", "p3"} << "p1"
                                               << QStringList{"p1", "p2", "p3", "p1"} << 0;
}

void TestDataFiles::history()
{
    QFETCH(int, count);
    QFETCH(QStringList, entries);
    QFETCH(QString, record);
    QFETCH(QStringList, expected);
    QFETCH(int, freshIds);
    ProjectEnv env;
    env.settings->SetNumLastUsed(count);
    // Every name gets a real file, as recording a missing file leaves the history untouched.
    const auto file = [&](const QString &name) { return env.path(name + QStringLiteral(".qxf")); };
    for (const char *name : {"p1", "p2", "P2", "p3", "p4", "p5", "p6", "p7", "p8"})
        writeFile(file(QString::fromLatin1(name)), "x");

    TFileHistory history;
    QCOMPARE(history.historyFileName(), TQXPlatform::GetApplicationDataFolder(QStringLiteral("history.xml")));
    XmlElement root(QStringLiteral("history"));
    // Entry i carries ID i, so the IDs checked below show where each element stood.
    for (int i = 0; i < entries.size(); ++i)
        root.addChild(QStringLiteral("HistoryFile"), file(entries.at(i))).setAttribute(QStringLiteral("ID"), QString::number(i));
    writeFile(history.historyFileName(), root.toDocument());

    history.WriteFileToHistory(file(record));
    const XmlElement after = XmlElement::parse(readFile(history.historyFileName()));
    QCOMPARE(after.name(), QStringLiteral("history"));
    QStringList listed;
    for (int i = 0; i < after.childCount(); ++i)
        listed.append(QFileInfo(after.childAt(i).text()).baseName());
    QCOMPARE(listed, expected);
    // Only the texts move; every kept element keeps its ID where it stands.
    const int dropped = std::max(int(entries.size()) - count, 0);
    for (int i = 0; i < after.childCount() - freshIds; ++i)
        QCOMPARE(after.childAt(i).attribute(QStringLiteral("ID")), QString::number(dropped + i));
    for (int i = after.childCount() - freshIds; i < after.childCount(); ++i)
        QVERIFY(!after.childAt(i).attribute(QStringLiteral("ID")).isEmpty());

    // A file that does not exist leaves the history untouched.
    const QByteArray before = readFile(history.historyFileName());
    // A project file that does not exist must leave the history's bytes as they were.
    history.WriteFileToHistory(env.path(QStringLiteral("gone.qxf")));
    QCOMPARE(readFile(history.historyFileName()), before);
}

// With no history file written, recording a project throws IoError and creates no history file.
void TestDataFiles::historyNeedsItsFile()
{
    ProjectEnv env;
    TFileHistory history;
    const QString project = env.path(QStringLiteral("a.qxf"));
    writeFile(project, "x");
    QVERIFY_THROWS_EXCEPTION(velmora::IoError, history.WriteFileToHistory(project));
    QVERIFY(!QFileInfo::exists(history.historyFileName()));
}

VELMORA_TEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
