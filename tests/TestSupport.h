#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace velmora::test {

// Writes bytes to a file, creating its folder. Fails the test on error.
void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// Puts at path what a damaged file can be: "file" (the bytes), "folder", "pipe" (a FIFO that no
// one writes to) or "unreadable" (the bytes, with no permission to read them).
void putDamaged(const QString &path, const QString &kind, const QByteArray &bytes = {});
// What is at path, to tell whether it changed: a file's bytes or what else it is. Never waits on
// a pipe.
QByteArray whatIsAt(const QString &path);

// The user "nobody", whom the rows about permissions run as: the test command runs as root,
// who may do anything.
constexpr unsigned kNobody = 65534;
// Runs work as nobody (user and group) in a child process and returns what it returned. Root
// only; a user who is not root runs work as themselves.
QString asNobody(const std::function<QString()> &work);

// A home folder and a resource folder of the test's own, both temporary; the previous ones
// come back when it goes.
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();

    QString home() const { return m_home.path(); }
    QString resources() const { return m_resources.path(); }
    QString resource(const QString &name) const { return m_resources.filePath(name); }
    // Copies the program's real "lang.ini" into the sandbox's resource folder.
    void useRealLanguageFile();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_resources;
    QByteArray m_oldHome;
};

// Records the plain notices and the open requests instead of showing or opening them.
class SeamRecorder
{
public:
    SeamRecorder();
    ~SeamRecorder();
    QStringList messages;
    QStringList opened;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

// For the lifetime of the object, opens each named pipe for writing whenever a reader waits on
// it, and closes it at once: a program that opens one to read sees an empty file instead of
// waiting for ever, so a test of a program that should not read the pipe fails instead of
// hanging.
class PipeWriter
{
public:
    explicit PipeWriter(const QStringList &paths);
    ~PipeWriter();
    PipeWriter(const PipeWriter &) = delete;
    PipeWriter &operator=(const PipeWriter &) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace velmora::test
