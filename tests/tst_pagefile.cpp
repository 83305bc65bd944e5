/*
 * Checks the bytes that export and preview write: a UTF-8 byte-order mark, then the page in UTF-8
 * with every line break as LF and a final LF. It also checks generatePage against copied resource
 * templates, writePageFile leaving the target in place when it fails, and the per-user preview
 * folder. QtTest calls initTestCase first whatever its place among the slots, so TMPDIR points at
 * m_temp before any preview test runs.
 */
#include "ProjectSupport.h"
#include "TestMain.h"
#include "fields/SingleLineField.h"
#include "page/PageFile.h"
#include "platform/PreviewFolder.h"
#include "platform/QXPlatform.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>

#include <unistd.h>

using namespace velmora;
using namespace velmora::test;

namespace {

// Copies every file under VELMORA_RESOURCES into the given folder, keeping relative paths;
// generatePage needs the templates that a bare ProjectEnv lacks.
void copyResources(const QString &to)
{
    const QString from = QStringLiteral(VELMORA_RESOURCES);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        writeFile(to + u'/' + QDir(from).relativeFilePath(path), readFile(path));
    }
}

// The three-byte UTF-8 byte-order mark; every written file starts with it, and empty pages do too.
const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

} // namespace

// The bytes export and preview write, and the page they are made from.
class TestPageFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytes_data();
    void bytes();
    void generatedPageInEitherEncoding_data();
    void generatedPageInEitherEncoding();
    void failedWriteKeepsTheFile();
    void missingTemplateIsAnError();
    void initTestCase();
    void previewFolderIsTheUsersOwn();

private:
    QTemporaryDir m_temp;
};

// CR LF, a lone CR and a lone LF each become one LF, and LF CR counts as two breaks. A final LF is
// added only when missing, e.g. "a\r\r\nb" gives "a\n\nb\n". An empty page gains no LF, and lone
// surrogates become '?'.
void TestPageFile::bytes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QByteArray("a\nb\n");
    QTest::newRow("ended by CR LF") << QStringLiteral("a\r\nb\r\n") << QByteArray("a\nb\n");
    QTest::newRow("lone CR") << QStringLiteral("a\rb\r") << QByteArray("a\nb\n");
    QTest::newRow("lone LF") << QStringLiteral("a\nb") << QByteArray("a\nb\n");
    QTest::newRow("CR before CR LF") << QStringLiteral("a\r\r\nb") << QByteArray("a\n\nb\n");
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QByteArray("a\n\nb\n");
    QTest::newRow("blank lines stay") << QStringLiteral("a\r\n\r\n\r\nb\r\n\r\n") << QByteArray("a\n\n\nb\n\n");
    QTest::newRow("empty page") << QString() << QByteArray();
    QTest::newRow("one line break") << QStringLiteral("\r\n") << QByteArray("\n");
    QTest::newRow("UTF-8") << QStringLiteral("ä € \U0001F600") << QByteArray("\xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80\n");
    QTest::newRow("line ends among UTF-8") << QStringLiteral("ä\r\n€\r\U0001F600\r") << QByteArray("\xC3\xA4\n\xE2\x82\xAC\n\xF0\x9F\x98\x80\n");
    QTest::newRow("lone surrogates") << QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("\r\nb") + QChar(0xD800)
                                     << QByteArray("a?\nb?\n");
}

void TestPageFile::bytes()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, expected);
    QCOMPARE(pageFileBytes(page), kBom + expected);
}

void TestPageFile::generatedPageInEitherEncoding_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::newRow("utf-8") << QStringLiteral("utf-8");
    QTest::newRow("iso-8859-1") << QStringLiteral("iso-8859-1");
}

// Whichever encoding the project names, the written bytes are UTF-8, as the check for the two-byte
// encoding of ß shows.
void TestPageFile::generatedPageInEitherEncoding()
{
    QFETCH(QString, encoding);
    ProjectEnv env;
    copyResources(env.sandbox.resources());
    TProject project;
    project.ExtSettings.encoding = encoding;
    project.ListField.append(singleLineField(QStringLiteral("ort"), QStringLiteral("Straße ä"), true));

    const QString page = generatePage(project);
    QVERIFY(page.contains(QStringLiteral("Straße ä")));
    QVERIFY(page.contains(QStringLiteral("\r\n")));
    const QString path = env.path(QStringLiteral("page.html"));
    QString error;
    QVERIFY2(writePageFile(path, page, &error), qPrintable(error));

    const QByteArray bytes = readFile(path);
    QCOMPARE(bytes, pageFileBytes(page));
    QVERIFY(bytes.startsWith(kBom));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.contains("Stra\xC3\x9F" "e \xC3\xA4"));
    // Skipping the three mark bytes and splitting on LF must give the same lines as splitting the
    // page on CR LF. So the generated page breaks lines only with CR LF, and writing changes
    // nothing but the breaks.
    QCOMPARE(QString::fromUtf8(bytes.mid(3)).split(u'\n'), QString(page).split(QStringLiteral("\r\n")));
}

void TestPageFile::failedWriteKeepsTheFile()
{
    ProjectEnv env;
    const QString path = env.path(QStringLiteral("page.html"));
    writeFile(path, "old page");
    QString error;
    // An existing file is replaced, not appended to.
    QVERIFY(writePageFile(path, QStringLiteral("new page"), &error));
    QCOMPARE(readFile(path), kBom + "new page\n");

    // A folder in the file's place cannot be replaced; what is there stays.
    const QString folder = env.path(QStringLiteral("taken.html"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
    QVERIFY(!writePageFile(folder, QStringLiteral("page"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
    // The folder holding page.html has no other file, so the failed write leaves nothing behind
    // beside it.
    QCOMPARE(QDir(env.sandbox.home()).entryList(QDir::Files), QStringList{QStringLiteral("page.html")});
}

void TestPageFile::missingTemplateIsAnError()
{
    ProjectEnv env; // a resource folder with the language file alone
    TProject project;
    // A project generated without its template throws IoError instead of returning a page.
    QVERIFY_THROWS_EXCEPTION(IoError, generatePage(project));
}

void TestPageFile::initTestCase()
{
    // Previews go to a temporary folder of the test's own; the preview folder is made in it.
    QVERIFY(m_temp.isValid());
    qputenv("TMPDIR", m_temp.path().toUtf8());
}

// Preview pages go into a folder of the user's own, made for the run: no other user can plant
// a link there, and a link in the shared temporary folder is never written through.
void TestPageFile::previewFolderIsTheUsersOwn()
{
    ProjectEnv env;
    const QString victim = env.path(QStringLiteral("victim.txt"));
    writeFile(victim, "the user's own file");
    const QString shared = m_temp.filePath(QStringLiteral("tempqxform.htm"));
    QVERIFY(QFile::link(victim, shared));

    const QString folder = previewFolder();
    const QFileInfo info(folder);
    QVERIFY(info.isDir() && !info.isSymLink());
    QCOMPARE(info.absolutePath(), m_temp.path());
    // The folder must belong to the effective user of the test process.
    QCOMPARE(info.ownerId(), uint(geteuid()));
    // Masking out the current-user bits leaves the owner bits; the folder must have exactly owner
    // read, write and execute, and nothing for group or others.
    QCOMPARE(QFile::permissions(folder) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A second call returns the same folder, so one run uses one folder.
    QCOMPARE(previewFolder(), folder);
    QCOMPARE(previewFilePath(), folder + QStringLiteral("/tempqxform.htm"));

    QCOMPARE(writePreviewPage(QStringLiteral("first")), previewFilePath());
    QCOMPARE(readFile(previewFilePath()), kBom + "first\n");
    // A link in the folder itself (the user's own doing) is replaced, not written through.
    QVERIFY(QFile::remove(previewFilePath()));
    QVERIFY(QFile::link(victim, previewFilePath()));
    QCOMPARE(writePreviewPage(QStringLiteral("second")), previewFilePath());
    QVERIFY(!QFileInfo(previewFilePath()).isSymLink());
    QCOMPARE(readFile(previewFilePath()), kBom + "second\n");
    QCOMPARE(readFile(victim), QByteArray("the user's own file"));
    // The link planted in the shared temporary folder stays as it was, so the preview never
    // touched that path.
    QVERIFY(QFileInfo(shared).isSymLink());
}

VELMORA_TEST_GUILESS_MAIN(TestPageFile)
#include "tst_pagefile.moc"
