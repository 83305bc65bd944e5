#include "platform/FileSystem.h"

#include "platform/CurrentLanguage.h"
#include "platform/QXPlatform.h"
#include "platform/SystemCalls.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

QString named(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// What stands at a path that is no regular file, in a sentence.
QString kindText(mode_t mode)
{
    if (S_ISDIR(mode))
        return ownMessage(QStringLiteral("txtNotAFileFolder"), "This is a folder, not a file.");
    if (S_ISFIFO(mode))
        return ownMessage(QStringLiteral("txtNotAFilePipe"), "This is a named pipe, not a file; only files are read.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return ownMessage(QStringLiteral("txtNotAFileDevice"), "This is a device, not a file; only files are read.");
    return ownMessage(QStringLiteral("txtNotAFileOther"), "This is not a file; only files are read.");
}

// The message for a path the system refused with errno; empty for one that names nothing.
QString failureText(const QString &path, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return {};
    if (error == ENAMETOOLONG)
        return pathTooLongText(path);
    return named(path, qt_error_string(error));
}

} // namespace

bool isPathTooLong(const QString &path, int extra)
{
    const QByteArray native = QFile::encodeName(path);
    // PATH_MAX counts the closing NUL.
    if (native.size() + extra >= PATH_MAX || native.size() - native.lastIndexOf('/') - 1 + extra > NAME_MAX)
        return true;
    for (const QByteArray &name : native.split('/'))
        if (name.size() > NAME_MAX)
            return true;
    return false;
}

QString pathTooLongText(const QString &path, int extra)
{
    return ownMessage(QStringLiteral("txtPathTooLong"),
                      "The path is too long: it has %1 bytes, where at most %2 can be used, and at most %3 for each name in it.",
                      {QString::number(QFile::encodeName(path).size()), QString::number(PATH_MAX - 1 - extra),
                       QString::number(NAME_MAX - extra)});
}

QString notAFileMessage(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return failureText(path, errno);
    return S_ISREG(status.st_mode) ? QString() : named(path, kindText(status.st_mode));
}

QByteArray readRegularFile(const QString &path, qint64 maxSize)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(native.constData(), &status) != 0) {
        const int error = errno;
        const QString text = failureText(path, error);
        throw IoError(text.isEmpty() ? named(path, qt_error_string(error)) : text);
    }
    const auto refuseOther = [&] {
        if (!S_ISREG(status.st_mode))
            throw IoError(named(path, kindText(status.st_mode)));
    };
    const auto refuseLarger = [&](qint64 size) {
        if (maxSize >= 0 && size > maxSize) {
            const auto megabytes = [](qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
            throw IoError(named(path, ownMessage(QStringLiteral("txtFileTooLarge"),
                                                 "The file is too large: %1 MB, where the program reads at most %2 MB.",
                                                 {megabytes(size), megabytes(maxSize)})));
        }
    };
    refuseOther();
    refuseLarger(status.st_size);
    // Not blocking: should a named pipe have taken the file's place since, opening it does not
    // wait for a writer, and the second look refuses it.
    const int descriptor = systemCalls().open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (descriptor < 0)
        throw IoError(named(path, qt_error_string(errno)));
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw IoError(named(path, qt_error_string(error)));
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw IoError(named(path, file.errorString()));
    }
    refuseOther();
    refuseLarger(status.st_size);
    // A file that grows while it is read stops one byte past the bound.
    const qint64 limit = maxSize >= 0 ? maxSize + 1 : std::numeric_limits<qint64>::max();
    QByteArray bytes;
    qint64 done = 0;
    for (;;) {
        const qint64 want = std::min<qint64>(std::max<qint64>(status.st_size - done, 0) + 65536, limit - done);
        if (want <= 0)
            break;
        bytes.resize(done + want);
        const qint64 got = file.read(bytes.data() + done, want);
        if (got < 0)
            throw IoError(named(path, file.errorString()));
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(done);
    refuseLarger(bytes.size());
    return bytes;
}

} // namespace velmora
