/*
 * Tells why a path cannot be read as a regular file, and reads one under a size bound. Each helper
 * fills a FileProblem with a reason and the numbers a message needs; a default one means none and
 * tests false. tryReadRegularFile looks with stat, opens, looks again at the opened descriptor,
 * then reads, so a file swapped in between is judged by what was opened.
 */
#include "platform/FileProblem.h"

#include "platform/SystemCalls.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

FileProblem problem(FileProblem::Reason reason, const QString &path)
{
    FileProblem found;
    found.reason = reason;
    found.path = path;
    return found;
}

FileProblem refused(const QString &path, const QString &systemText)
{
    FileProblem found = problem(FileProblem::Refused, path);
    found.systemText = systemText;
    return found;
}

// What stands at a path that is no regular file; None for a regular file.
FileProblem kindProblem(const QString &path, mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return problem(FileProblem::Folder, path);
    if (S_ISFIFO(mode))
        return problem(FileProblem::Pipe, path);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return problem(FileProblem::Device, path);
    return problem(FileProblem::NotAFile, path);
}

// A path the system refused with errno; None for one that names nothing.
FileProblem failure(const QString &path, int error)
{
    // ENOTDIR means some part of the path is a file, so it names nothing, as a missing file does.
    if (error == ENOENT || error == ENOTDIR)
        return {};
    if (error == ENAMETOOLONG)
        return pathTooLong(path);
    return refused(path, qt_error_string(error));
}

FileProblem tooLarge(const QString &path, qint64 size, qint64 maxSize)
{
    FileProblem found = problem(FileProblem::TooLarge, path);
    found.size = size;
    found.bound = maxSize;
    return found;
}

} // namespace

bool isPathTooLong(const QString &path, int extra)
{
    const QByteArray native = QFile::encodeName(path);
    // PATH_MAX counts the closing NUL.
    if (native.size() + extra >= PATH_MAX || native.size() - native.lastIndexOf('/') - 1 + extra > NAME_MAX)
        return true;
    // The other names are checked without extra.
    for (const QByteArray &name : native.split('/'))
        if (name.size() > NAME_MAX)
            return true;
    return false;
}

FileProblem pathTooLong(const QString &path, int extra)
{
    FileProblem found = problem(FileProblem::PathTooLong, path);
    found.size = QFile::encodeName(path).size();
    // The most bytes the path itself may have once the NUL and extra are taken off.
    found.bound = PATH_MAX - 1 - extra;
    found.nameBound = NAME_MAX - extra;
    return found;
}

FileProblem notAFile(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return failure(path, errno);
    return kindProblem(path, status.st_mode);
}

FileProblem tryReadRegularFile(const QString &path, qint64 maxSize, QByteArray *bytes)
{
    bytes->clear();
    const QByteArray native = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(native.constData(), &status) != 0) {
        const int error = errno;
        const FileProblem found = failure(path, error);
        // failure() finds nothing wrong with a missing path, but a file to be read must exist, so
        // it becomes Refused.
        return found ? found : refused(path, qt_error_string(error));
    }
    const auto larger = [&](qint64 size) { return maxSize >= 0 && size > maxSize; };
    // The kind comes before the size, so a folder is reported as a folder.
    if (const FileProblem kind = kindProblem(path, status.st_mode))
        return kind;
    if (larger(status.st_size))
        return tooLarge(path, status.st_size, maxSize);
    // Not blocking: should a named pipe have taken the file's place since, opening it does not
    // wait for a writer, and the second look refuses it.
    const int descriptor = systemCalls().open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (descriptor < 0)
        return refused(path, qt_error_string(errno));
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return refused(path, qt_error_string(error));
    }
    QFile file;
    // From here the QFile owns the descriptor and closes it when it goes, which the returns below
    // rely on.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return refused(path, file.errorString());
    }
    // The second look, at what was really opened.
    if (const FileProblem kind = kindProblem(path, status.st_mode))
        return kind;
    if (larger(status.st_size))
        return tooLarge(path, status.st_size, maxSize);
    // A file that grows while it is read stops one byte past the bound.
    const qint64 limit = maxSize >= 0 ? maxSize + 1 : std::numeric_limits<qint64>::max();
    qint64 done = 0;
    for (;;) {
        // Asks for what fstat said is left plus 64 KiB, never past limit. With st_size 100 and
        // maxSize 150, limit is 151: the first read asks 151 and gets 100, the next asks 51 and
        // gets 0, and the loop ends.
        const qint64 want = std::min<qint64>(std::max<qint64>(status.st_size - done, 0) + 65536, limit - done);
        if (want <= 0)
            break;
        bytes->resize(done + want);
        const qint64 got = file.read(bytes->data() + done, want);
        if (got < 0) {
            bytes->clear();
            return refused(path, file.errorString());
        }
        if (got == 0)
            break;
        done += got;
    }
    // Drops the space asked for but not filled.
    bytes->resize(done);
    // done reaches limit only when the file held more than maxSize bytes, grown since fstat.
    if (larger(done)) {
        bytes->clear();
        return tooLarge(path, done, maxSize);
    }
    return {};
}

} // namespace velmora
