#include "TestMain.h"
#include "TestSupport.h"

#include "platform/AtomicWriter.h"
#include "platform/CurrentLanguage.h"
#include "platform/FileSystem.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "platform/SystemCalls.h"

#include <QDir>
#include <QTest>

#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using namespace velmora;
using namespace velmora::test;

namespace {

// Installs calls for the lifetime of the object.
class CallsScope
{
public:
    explicit CallsScope(SystemCalls calls)
        : m_before(setSystemCalls(std::move(calls)))
    {
    }
    ~CallsScope() { setSystemCalls(m_before); }
    CallsScope(const CallsScope &) = delete;
    CallsScope &operator=(const CallsScope &) = delete;

private:
    SystemCalls m_before;
};

struct stat statusOf(const QString &path)
{
    struct stat status = {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(4096, '\0');
    const ssize_t size = ::lgetxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return size < 0 ? QByteArray("<none>") : value.left(size);
}

void setAttribute(const QString &path, const char *name, const QByteArray &value)
{
    QCOMPARE(::lsetxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0), 0);
}

// An access list as the system stores it: a version, then (tag, permissions, id) for each entry.
QByteArray accessList(std::initializer_list<std::array<quint32, 3>> entries)
{
    QByteArray list;
    const auto put = [&list](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            list.append(char((value >> (8 * i)) & 0xff));
    };
    put(2, 4);
    for (const auto &entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return list;
}

// The save of path as a message: "saved", or the writer's reason, then the notices it gave.
QString saveOf(const QString &path, const QByteArray &data)
{
    SeamRecorder recorder;
    QString error;
    const bool saved = AtomicWriter::write(path, data, &error);
    return QStringList(QStringList{saved ? QStringLiteral("saved") : error} + recorder.messages).join(u'\n');
}

} // namespace

class TestFileSystem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void savedStepByStep();
    void plantedTemporaryName_data();
    void plantedTemporaryName();
    void shortWriteKeepsTheOldFile();
    void keepsWhatTheFileHas_data();
    void keepsWhatTheFileHas();
    void tellsWhatWasNotKept();
    void refusedSaves_data();
    void refusedSaves();
    void hardLinkKeepsTheOldContent();
    void readerRefusesPipeSwappedIn();
    void problemsWorded_data();
    void problemsWorded();

private:
    std::unique_ptr<Sandbox> m_sandbox;
};

void TestFileSystem::init()
{
    // One sandbox at a time: the one that goes puts back the folders it found.
    m_sandbox.reset();
    m_sandbox = std::make_unique<Sandbox>();
    m_sandbox->useRealLanguageFile();
}

// What the steps of a save leave on the disk, seen as they happen: the new content is written to
// a new owner-only file, is on the disk before that file takes the old one's place, and so is
// the folder that holds the new name.
void TestFileSystem::savedStepByStep()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("private.qxf"));
    writeFile(path, "old");
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const struct stat folder = statusOf(dir.path());

    QStringList steps;
    SystemCalls calls = realSystemCalls();
    const SystemCalls real = realSystemCalls();
    calls.open = [&](const char *name, int flags, mode_t mode) {
        const int descriptor = real.open(name, flags, mode);
        struct stat status = {};
        if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
            steps.append(QStringLiteral("created %1").arg(status.st_mode & 07777, 4, 8, QLatin1Char('0')));
        return descriptor;
    };
    calls.write = [&](int descriptor, const void *data, size_t size) {
        steps.append(QStringLiteral("written"));
        return real.write(descriptor, data, size);
    };
    calls.fsync = [&](int descriptor) {
        struct stat status = {};
        ::fstat(descriptor, &status);
        if (S_ISDIR(status.st_mode) && status.st_ino == folder.st_ino && status.st_dev == folder.st_dev)
            steps.append(QStringLiteral("folder synced"));
        else if (S_ISREG(status.st_mode))
            steps.append(QStringLiteral("file synced %1").arg(status.st_mode & 07777, 4, 8, QLatin1Char('0')));
        return real.fsync(descriptor);
    };
    calls.rename = [&](const char *from, const char *to) {
        steps.append(QStringLiteral("renamed"));
        return real.rename(from, to);
    };
    {
        CallsScope scope(calls);
        QCOMPARE(saveOf(path, "new"), QStringLiteral("saved"));
    }
    // Anyone who may not read the saved file cannot read the new content before it is saved.
    QCOMPARE(steps, (QStringList{"created 0600", "written", "file synced 0640", "renamed", "folder synced"}));
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(statusOf(path).st_mode & 07777, mode_t(0640));
}

void TestFileSystem::plantedTemporaryName_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a file") << "file";
    QTest::newRow("a link to a file") << "link";
    QTest::newRow("a link to nothing") << "dangling link";
}

// Whatever someone put at the name the writer tries first is left alone: the writer takes a name
// no one has taken. Through a link the content would reach a file of someone else's choosing.
void TestFileSystem::plantedTemporaryName()
{
    QFETCH(QString, planted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.qxf"));
    const QString victim = dir.filePath(QStringLiteral("victim"));
    const QString trap = dir.filePath(QStringLiteral(".velmora-planted"));
    writeFile(path, "old");
    if (planted == u"file")
        writeFile(trap, "planted");
    else
        QVERIFY(QFile::link(victim, trap));
    if (planted == u"link")
        writeFile(victim, "victim");

    QStringList names{QStringLiteral("planted"), QStringLiteral("free00")};
    SystemCalls calls = realSystemCalls();
    calls.randomName = [&names] { return names.size() > 1 ? names.takeFirst() : names.first(); };
    const QByteArray victimBefore = whatIsAt(victim);
    const QByteArray trapBefore = whatIsAt(trap);
    {
        CallsScope scope(calls);
        QCOMPARE(saveOf(path, "new"), QStringLiteral("saved"));
    }
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(whatIsAt(victim), victimBefore);
    QCOMPARE(whatIsAt(trap), trapBefore);
    QCOMPARE(QFileInfo(trap).isSymLink(), planted != u"file");
}

// A file system may take a write and keep less of it (a full disk that shows only later): the
// size of the written file tells, and the old file stays.
void TestFileSystem::shortWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.qxf"));
    writeFile(path, "the user's last good save");
    SystemCalls calls = realSystemCalls();
    const SystemCalls real = realSystemCalls();
    calls.write = [real](int descriptor, const void *data, size_t size) -> ssize_t {
        const ssize_t written = real.write(descriptor, data, size > 1 ? size - 1 : size);
        return written < 0 ? written : ssize_t(size);
    };
    QString message;
    {
        CallsScope scope(calls);
        message = saveOf(path, "a save that loses its last byte");
    }
    QCOMPARE(message, QDir::toNativeSeparators(path) + QStringLiteral(": Only 30 of 31 bytes reached the file."));
    QCOMPARE(readFile(path), QByteArray("the user's last good save"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"form.qxf"});
}

void TestFileSystem::keepsWhatTheFileHas_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("nobodys"); // the file is nobody's (user and group), the saver root
    QTest::addColumn<bool>("extras"); // an access list granting another user, and an attribute of the user's
    QTest::newRow("another user's private file with an access list") << 0640u << true << true;
    QTest::newRow("set-user-ID, set-group-ID, sticky") << 07755u << false << false;
    QTest::newRow("another user's, set-group-ID") << 02750u << true << false;
    // The administrator may write it, and it stays read-only.
    QTest::newRow("read-only") << 0444u << false << false;
    QTest::newRow("another user's read-only file") << 0400u << true << true;
}

// A save changes only the content: the owner, group, permissions and extended attributes (the
// access list among them) stay as they were.
void TestFileSystem::keepsWhatTheFileHas()
{
    QFETCH(uint, mode);
    QFETCH(bool, nobodys);
    QFETCH(bool, extras);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.qxf"));
    const QByteArray native = QFile::encodeName(path);
    writeFile(path, "old");
    const uid_t owner = nobodys && ::geteuid() == 0 ? kNobody : ::geteuid();
    const gid_t group = nobodys && ::geteuid() == 0 ? kNobody : ::getegid();
    QCOMPARE(::chown(native.constData(), owner, group), 0);
    // The access list's mask is the group's part of the permissions.
    const QByteArray list = accessList({{0x01, 6, ~0u}, {0x02, 6, 1234}, {0x04, (mode >> 3) & 7, ~0u},
                                        {0x10, (mode >> 3) & 7, ~0u}, {0x20, mode & 7, ~0u}});
    if (extras) {
        setAttribute(path, "system.posix_acl_access", list);
        setAttribute(path, "user.velmora.note", "kept");
    }
    QCOMPARE(::chmod(native.constData(), mode), 0);
    const struct stat before = statusOf(path);
    const QByteArray listBefore = attribute(path, "system.posix_acl_access");

    QCOMPARE(saveOf(path, "new"), QStringLiteral("saved"));
    QCOMPARE(readFile(path), QByteArray("new"));
    const struct stat after = statusOf(path);
    QVERIFY(after.st_ino != before.st_ino);
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    QCOMPARE(after.st_uid, owner);
    QCOMPARE(after.st_gid, group);
    QCOMPARE(attribute(path, "system.posix_acl_access"), listBefore);
    QCOMPARE(listBefore != "<none>", extras);
    QCOMPARE(attribute(path, "user.velmora.note"), extras ? QByteArray("kept") : QByteArray("<none>"));
}

// What the user may not give the new file (another user's ownership) is told; the content is
// saved.
void TestFileSystem::tellsWhatWasNotKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.qxf"));
    writeFile(path, "old");
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    if (::geteuid() != 0)
        QSKIP("Only the administrator can make a file of another user's");
    const QString message = asNobody([&] { return saveOf(path, "new"); });
    QCOMPARE(message, QStringLiteral("saved\n\"%1\" was saved, but it could not keep all that the old file had: the owner root "
                                     "(Operation not permitted); the group root (Operation not permitted).")
                          .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(statusOf(path).st_uid, uid_t(kNobody));
    QCOMPARE(statusOf(path).st_mode & 07777, mode_t(0666));
}

void TestFileSystem::refusedSaves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told"); // "@" stands for the path, "#" for its folder
    QTest::newRow("named pipe") << "pipe" << "@: This is a named pipe, not a file; a save replaces only files.";
    QTest::newRow("folder") << "folder" << "@: This is a folder; a file cannot be saved in its place.";
    QTest::newRow("links in a circle")
        << "loop" << "\"@\" is a link that leads round in a circle, or through too many links, to no file, so nothing can be saved there.";
    // The folder is everyone's, the file too, but the folder lets only its owner replace it.
    QTest::newRow("another user's file in a sticky folder")
        << "sticky" << "The folder \"#\" lets only the owner of a file replace it, and \"@\" belongs to root, so it cannot be saved there.";
}

// A save that cannot be done says why in the user's words, and leaves what was there.
void TestFileSystem::refusedSaves()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/form.qxf");
    const QString other = folder + QStringLiteral("/other.qxf");
    if (kind == u"loop") {
        QVERIFY(QFile::link(other, path));
        QVERIFY(QFile::link(path, other));
    } else if (kind == u"sticky") {
        writeFile(path, "old");
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        if (::geteuid() != 0)
            QSKIP("Only the administrator can make a file of another user's");
    } else {
        putDamaged(path, kind);
    }
    const QByteArray before = whatIsAt(path);
    const QString message = kind == u"sticky" ? asNobody([&] { return saveOf(path, "new"); }) : saveOf(path, "new");
    told.replace(u'@', QDir::toNativeSeparators(path)).replace(u'#', QDir::toNativeSeparators(folder));
    QCOMPARE(message, told);
    QCOMPARE(whatIsAt(path), before);
    if (kind == u"loop")
        QCOMPARE(QFileInfo(path).symLinkTarget(), other);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System).size(),
             kind == u"loop" ? 2 : 1);
}

// A file with a second name: the saved name gets a new file, the other name keeps the old
// content.
void TestFileSystem::hardLinkKeepsTheOldContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.qxf"));
    const QString second = dir.filePath(QStringLiteral("copy.qxf"));
    writeFile(path, "old");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    QCOMPARE(saveOf(path, "new"), QStringLiteral("saved"));
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(readFile(second), QByteArray("old"));
}

// A named pipe put in the file's place after the reader looked at it, before it opens it: the
// open does not wait for a writer, and the pipe is refused.
void TestFileSystem::readerRefusesPipeSwappedIn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vorlagen.xml"));
    const QByteArray native = QFile::encodeName(path);
    writeFile(path, "<xml/>");
    SystemCalls calls = realSystemCalls();
    const SystemCalls real = realSystemCalls();
    calls.open = [&](const char *name, int flags, mode_t mode) {
        QFile::remove(path);
        ::mkfifo(native.constData(), 0600);
        return real.open(name, flags, mode);
    };
    // Should the reader wait on the pipe, a writer comes after a while and lets it go on.
    std::atomic<bool> done{false};
    std::atomic<bool> waited{false};
    std::thread rescuer([&] {
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (done)
            return;
        waited = true;
        while (!done) {
            const int descriptor = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0)
                ::close(descriptor);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    QString message;
    {
        CallsScope scope(calls);
        try {
            readRegularFile(path);
        } catch (const IoError &error) {
            message = error.message();
        }
    }
    done = true;
    rescuer.join();
    QVERIFY(!waited);
    QCOMPARE(message, QDir::toNativeSeparators(path) + QStringLiteral(": This is a named pipe, not a file; only files are read."));
}

void TestFileSystem::problemsWorded_data()
{
    QTest::addColumn<QString>("kind");    // what stands at the path
    QTest::addColumn<QString>("english"); // "@": the path; "#": its length in bytes
    QTest::addColumn<QString>("german");
    QTest::newRow("folder") << "folder" << "@: This is a folder, not a file." << "@: Das ist ein Ordner, keine Datei.";
    QTest::newRow("named pipe") << "pipe" << "@: This is a named pipe, not a file; only files are read."
                                << "@: Das ist eine benannte Pipe, keine Datei; gelesen werden nur Dateien.";
    QTest::newRow("device") << "device" << "@: This is a device, not a file; only files are read."
                            << "@: Das ist ein Gerät, keine Datei; gelesen werden nur Dateien.";
    QTest::newRow("socket") << "socket" << "@: This is not a file; only files are read."
                            << "@: Das ist keine Datei; gelesen werden nur Dateien.";
    QTest::newRow("name too long")
        << "long name"
        << "The path is too long: it has # bytes, where at most 4095 can be used, and at most 255 for each name in it."
        << "Der Pfad ist zu lang: Er hat # Bytes, verwendet werden können höchstens 4095, und höchstens 255 für jeden Namen darin.";
    QTest::newRow("too large") << "large" << "@: The file is too large: 2 MB, where the program reads at most 1 MB."
                               << "@: Die Datei ist zu groß: 2 MB, das Programm liest höchstens 1 MB.";
    // The system's own words, as it gives them.
    const QString loop = QStringLiteral("@: ") + qt_error_string(ELOOP);
    QTest::newRow("link loop") << "loop" << loop << loop;
    const QString missing = QStringLiteral("@: ") + qt_error_string(ENOENT);
    QTest::newRow("nothing there") << "nothing" << missing << missing;
}

// What keeps a file from being read, told in the language in use when the message is made.
void TestFileSystem::problemsWorded()
{
    QFETCH(QString, kind);
    QFETCH(QString, english);
    QFETCH(QString, german);
    QTemporaryDir dir;
    QString path = dir.filePath(kind == u"long name" ? QString(256, u'n') : QStringLiteral("project.qxf"));
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"folder" || kind == u"pipe") {
        putDamaged(path, kind);
    } else if (kind == u"device") {
        path = QStringLiteral("/dev/null");
    } else if (kind == u"socket") {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(native.size()) < sizeof(address.sun_path));
        std::copy(native.begin(), native.end(), address.sun_path);
        QCOMPARE(::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
        ::close(socket);
    } else if (kind == u"large") {
        writeFile(path, QByteArray((1 << 20) + 1, 'x'));
    } else if (kind == u"loop") {
        QVERIFY(QFile::link(path, path));
    }
    const auto told = [&](const QString &text) {
        return QString(text).replace(u'@', QDir::toNativeSeparators(path)).replace(u'#', QString::number(QFile::encodeName(path).size()));
    };
    static QString language;
    setLanguageSource([] { return language; });
    for (const auto &[section, expected] : {std::pair{QStringLiteral("English"), english}, std::pair{QStringLiteral("Deutsch"), german}}) {
        language = section;
        QString message;
        try {
            readRegularFile(path, 1 << 20);
        } catch (const IoError &error) {
            message = error.message();
        }
        QCOMPARE(message, told(expected));
        // A path that names nothing, or a file too large, is no reason of what stands at the path.
        QCOMPARE(notAFileMessage(path), kind == u"large" || kind == u"nothing" ? QString() : told(expected));
    }
    setLanguageSource(nullptr);
}

VELMORA_TEST_GUILESS_MAIN(TestFileSystem)
#include "tst_filesystem.moc"
