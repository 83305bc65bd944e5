/*
 * Helpers for the tests on a POSIX system. A static object fixes the environment when the binary
 * loads. The file helpers write, read, plant damaged entries and describe what a path holds.
 * asNobody forks and pipes the child's UTF-8 result back. Sandbox and SeamRecorder each swap a
 * global setting in their constructor and put it back in their destructor. PipeWriter's thread
 * keeps opening FIFOs until its destructor stops and joins it.
 */
#include "TestSupport.h"

#include "platform/QXPlatform.h"
#include "platform/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

namespace {

// Every test runs in the same surroundings however it is started (by CTest, or by hand on a
// machine in any language): English locale, UTC, the offscreen platform and a home folder of
// its own, set before main() so that Qt reads them when the application object starts.
struct PinnedEnvironment
{
    PinnedEnvironment()
    {
        qputenv("LANG", "en_US.UTF-8");
        qputenv("LC_ALL", "en_US.UTF-8");
        qputenv("LANGUAGE", "en_US");
        qputenv("TZ", "UTC");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The folder belongs to a static object, so it is removed only when the binary exits, and
        // HOME points to it for the whole run.
        home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", home->path().toUtf8());
    }
    std::unique_ptr<QTemporaryDir> home;
};

// A namespace-scope object: its constructor runs during static initialization, before main().
const PinnedEnvironment pinnedEnvironment;

} // namespace

void writeFile(const QString &path, const QByteArray &bytes)
{
    // mkpath creates every missing parent folder and accepts one that already exists.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure these macros return from this helper only; the failure is recorded, but the
    // calling test goes on.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void putDamaged(const QString &path, const QString &kind, const QByteArray &bytes)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"pipe") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else {
        writeFile(path, bytes);
        if (kind == u"unreadable")
            QCOMPARE(::chmod(name.constData(), 0), 0);
    }
}

QByteArray whatIsAt(const QString &path)
{
    struct stat st {};
    // lstat rather than stat, so a symbolic link is reported as "<other>" instead of followed;
    // only a regular file is ever opened, so a FIFO is never waited on.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "<nothing>";
    if (S_ISDIR(st.st_mode))
        return "<folder>";
    if (S_ISFIFO(st.st_mode))
        return "<pipe>";
    if (!S_ISREG(st.st_mode))
        return "<other>";
    // Only the permission bits, in octal: a file of mode 0644 holding "abc" gives "<mode 644>abc".
    return "<mode " + QByteArray::number(st.st_mode & 0777, 8) + ">" + readFile(path);
}

QString asNobody(const std::function<QString()> &work)
{
    if (::geteuid() != 0)
        return work();
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        QByteArray result = "could not become nobody";
        // Order matters: the groups and then the group go while the process is still root, since
        // after setuid it may no longer change them.
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
            result = work().toUtf8();
        // write may take only part of the buffer, so the loop goes on from where it stopped and
        // gives up on an error.
        for (qsizetype done = 0; done < result.size();) {
            const ssize_t written = ::write(channel[1], result.constData() + done, size_t(result.size() - done));
            if (written <= 0)
                break;
            done += written;
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray result;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, got);
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    // Either what work returned or the child's fixed failure text.
    return QString::fromUtf8(result);
}

Sandbox::Sandbox()
    : m_oldHome(qgetenv("HOME"))
{
    qputenv("HOME", m_home.path().toUtf8());
    TQXPlatform::setApplicationFolderOverride(m_resources.path());
}

Sandbox::~Sandbox()
{
    // An empty string clears the override.
    TQXPlatform::setApplicationFolderOverride(QString());
    qputenv("HOME", m_oldHome);
}

void Sandbox::useRealLanguageFile()
{
    // QFile::copy does not overwrite an existing file, hence the remove first.
    QFile::remove(resource(QStringLiteral("lang.ini")));
    QVERIFY(QFile::copy(QStringLiteral(VELMORA_RESOURCES "/lang.ini"), resource(QStringLiteral("lang.ini"))));
}

struct SeamRecorder::Saved
{
    MessageHandler message;
    OpenHandler open;
};

SeamRecorder::SeamRecorder()
    : m_saved(std::make_unique<Saved>())
{
    // The handler in place before is kept in m_saved so that the destructor can put it back.
    m_saved->message = setMessageHandler([this](const QString &text) { messages.append(text); });
    m_saved->open = setOpenHandler([this](const QString &target) {
        opened.append(target);
        // Every open request reports success to the program.
        return true;
    });
}

SeamRecorder::~SeamRecorder()
{
    setMessageHandler(m_saved->message);
    setOpenHandler(m_saved->open);
}

PipeWriter::PipeWriter(const QStringList &paths)
{
    std::vector<QByteArray> names;
    for (const QString &path : paths)
        names.push_back(QFile::encodeName(path));
    // The names are copied into the lambda, so the thread does not depend on the caller's list.
    m_thread = std::thread([this, names] {
        while (!m_stop) {
            // Without a reader the open fails at once (ENXIO).
            for (const QByteArray &name : names) {
                // With a reader waiting, the open succeeds and the immediate close gives that
                // reader end of file.
                const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (descriptor >= 0)
                    ::close(descriptor);
            }
            // Polls every 20 ms, so the destructor waits at most about one round.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
}

PipeWriter::~PipeWriter()
{
    m_stop = true;
    // The thread must be joined before the std::thread is destroyed; the flag set just before ends
    // its loop.
    m_thread.join();
}

} // namespace velmora::test
