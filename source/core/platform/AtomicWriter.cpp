#include "platform/AtomicWriter.h"

#include "platform/CurrentLanguage.h"
#include "platform/FileSystem.h"
#include "platform/Seams.h"
#include "platform/SystemCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace velmora {

namespace {
// The file written beside the target first has a short name of its own, so that every name the
// folder takes can be saved in place; a name built from the target's would be longer than the
// longest name the system allows.
const QString kTemporaryPrefix = QStringLiteral(".velmora-");
constexpr int kRandomLength = 6;
// As many links as the system follows in one path.
constexpr int kMostLinks = 40;
// The access list of a file is one of its extended attributes.
constexpr char kAccessList[] = "system.posix_acl_access";

QString named(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// The file a save replaces: a link is followed, so the link stays and its target gets the
// content. Links that lead round in a circle name no file: empty.
QString finalPath(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; file.isSymLink(); ++depth) {
        if (depth == kMostLinks)
            return {};
        file.setFile(QDir(file.absolutePath()).absoluteFilePath(file.symLinkTarget()));
    }
    return file.absoluteFilePath();
}

QString userName(uid_t user)
{
    const passwd *entry = ::getpwuid(user);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(user);
}

QString groupName(gid_t group)
{
    const struct group *entry = ::getgrgid(group);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(group);
}

// What stands where a save would put a file, when it is no file.
QString notAFileText(mode_t mode)
{
    if (S_ISDIR(mode))
        return ownMessage(QStringLiteral("txtSaveOverFolder"), "This is a folder; a file cannot be saved in its place.");
    if (S_ISFIFO(mode))
        return ownMessage(QStringLiteral("txtSaveOverPipe"), "This is a named pipe, not a file; a save replaces only files.");
    return ownMessage(QStringLiteral("txtSaveOverOther"), "This is a device or another special file, not a file; a save replaces only files.");
}

// Why a file could not be opened for writing or put in place. The new content is written beside
// the file, so a folder the user may not write in fails the save even when the file itself is
// writable; the message then says so. For a path that is too long, a file that is read-only, or
// one in a folder that lets only a file's owner replace it, the system's reason ("Unknown error",
// the path once more, "Operation not permitted") would not tell the user.
QString failure(const QString &path, const QString &target, int error)
{
    const QFileInfo file(path);
    const QFileInfo folder(QFileInfo(target).absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return ownMessage(QStringLiteral("txtFolderNotWritable"), "The folder \"%1\" is not writable, so \"%2\" cannot be saved there.",
                          {QDir::toNativeSeparators(folder.filePath()), QDir::toNativeSeparators(path)});
    if (isPathTooLong(file.absoluteFilePath()))
        return pathTooLongText(file.absoluteFilePath());
    const int extra = int(QFile::encodeName(kTemporaryPrefix).size()) + kRandomLength - int(QFile::encodeName(file.fileName()).size());
    if (extra > 0 && isPathTooLong(file.absoluteFilePath(), extra))
        return pathTooLongText(file.absoluteFilePath(), extra);
    const QByteArray native = QFile::encodeName(target);
    if (::access(native.constData(), F_OK) == 0 && ::access(native.constData(), W_OK) != 0)
        return ownMessage(QStringLiteral("txtFileReadOnly"), "The file \"%1\" is read-only, so it cannot be saved.",
                          {QDir::toNativeSeparators(path)});
    struct stat folderStatus = {}, fileStatus = {};
    if ((error == EPERM || error == EACCES) && ::stat(QFile::encodeName(folder.filePath()).constData(), &folderStatus) == 0
        && (folderStatus.st_mode & S_ISVTX) && ::stat(native.constData(), &fileStatus) == 0 && fileStatus.st_uid != ::geteuid()
        && folderStatus.st_uid != ::geteuid())
        return ownMessage(QStringLiteral("txtStickyFolder"),
                          "The folder \"%1\" lets only the owner of a file replace it, and \"%2\" belongs to %3, so it cannot be saved there.",
                          {QDir::toNativeSeparators(folder.filePath()), QDir::toNativeSeparators(path), userName(fileStatus.st_uid)});
    return named(path, qt_error_string(error));
}

// What of the old file the new one could not take over, one entry each.
class Losses
{
public:
    void add(const char *key, const char *english, const QString &what, int error)
    {
        m_lost.append(QStringLiteral("%1 (%2)").arg(ownMessage(QString::fromLatin1(key), english, {what}), qt_error_string(error)));
    }
    bool isEmpty() const { return m_lost.isEmpty(); }
    QString text() const { return m_lost.join(QStringLiteral("; ")); }

private:
    QStringList m_lost;
};

// The names of the extended attributes of the file at path; empty where the file system keeps
// none.
std::vector<QByteArray> attributeNames(const QByteArray &path, int *error)
{
    QByteArray list;
    for (;;) {
        const ssize_t size = ::llistxattr(path.constData(), nullptr, 0);
        if (size < 0) {
            *error = errno == ENOTSUP ? 0 : errno;
            return {};
        }
        list.resize(size);
        const ssize_t got = ::llistxattr(path.constData(), list.data(), size_t(list.size()));
        if (got >= 0) {
            list.resize(got);
            break;
        }
        if (errno != ERANGE) {
            *error = errno;
            return {};
        }
    }
    std::vector<QByteArray> names;
    for (const QByteArray &name : list.split('\0'))
        if (!name.isEmpty())
            names.push_back(name);
    return names;
}

// Gives the new file the owner, the group, the extended attributes (its access list among them)
// and the permissions of the old one, as far as the process may; what it may not is added to
// lost. The owner comes first, as a change of owner clears the set-user-ID bit and file
// capabilities, and the permissions last, as they set the access list's mask.
void keepAttributes(int descriptor, const QByteArray &old, const struct stat &oldStatus, Losses &lost)
{
    struct stat created = {};
    if (::fstat(descriptor, &created) == 0 && (created.st_uid != oldStatus.st_uid || created.st_gid != oldStatus.st_gid)
        && ::fchown(descriptor, oldStatus.st_uid, oldStatus.st_gid) != 0) {
        const int error = errno;
        // Giving the file away takes the administrator; a group of one's own does not.
        const int groupError = created.st_gid == oldStatus.st_gid                         ? 0
                               : ::fchown(descriptor, uid_t(-1), oldStatus.st_gid) == 0 ? 0
                                                                                         : errno;
        if (created.st_uid != oldStatus.st_uid)
            lost.add("txtNotKeptOwner", "the owner %1", userName(oldStatus.st_uid), error);
        if (groupError != 0)
            lost.add("txtNotKeptGroup", "the group %1", groupName(oldStatus.st_gid), groupError);
    }
    int listError = 0;
    const std::vector<QByteArray> names = attributeNames(old, &listError);
    if (listError != 0)
        lost.add("txtNotKeptAttribute", "the extended attribute %1", QStringLiteral("*"), listError);
    bool hasAccessList = false;
    for (const QByteArray &name : names) {
        hasAccessList = hasAccessList || name == kAccessList;
        QByteArray value;
        ssize_t size = ::lgetxattr(old.constData(), name.constData(), nullptr, 0);
        if (size >= 0) {
            value.resize(size);
            size = ::lgetxattr(old.constData(), name.constData(), value.data(), size_t(value.size()));
        }
        if (size < 0 || ::fsetxattr(descriptor, name.constData(), value.constData(), size_t(size), 0) != 0)
            lost.add("txtNotKeptAttribute", "the extended attribute %1", QString::fromLocal8Bit(name), errno);
    }
    // A folder's default access list reaches a new file in it; the old file did not have it.
    if (!hasAccessList && listError == 0)
        ::fremovexattr(descriptor, kAccessList);
    // The system drops the set-group-ID bit without a word when the group is not one's own.
    const mode_t mode = oldStatus.st_mode & 07777;
    const int modeError = ::fchmod(descriptor, mode) != 0 || ::fstat(descriptor, &created) != 0 ? errno
                          : (created.st_mode & 07777) != mode                                 ? EPERM
                                                                                               : 0;
    if (modeError != 0)
        lost.add("txtNotKeptMode", "the permissions %1", QString::number(mode, 8).rightJustified(4, u'0'), modeError);
}

// Writes all of data, the flush included, and checks that all of it reached the file: a write
// that failed part-way (a full disk) may show only in the file's size.
QString writeAll(int descriptor, const QByteArray &data)
{
    const SystemCalls &calls = systemCalls();
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t written = calls.write(descriptor, data.constData() + done, size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return qt_error_string(written < 0 ? errno : ENOSPC);
        done += written;
    }
    struct stat status = {};
    if (calls.fstat(descriptor, &status) != 0)
        return qt_error_string(errno);
    if (status.st_size != data.size())
        return ownMessage(QStringLiteral("txtWrittenShort"), "Only %1 of %2 bytes reached the file.",
                          {QString::number(status.st_size), QString::number(data.size())});
    return {};
}

// Makes the rename in the folder reach the disk, so that a save reported done outlives a power
// cut. A folder the user may write in but not read cannot be opened to be synced.
QString syncFolder(const QString &folder)
{
    const SystemCalls &calls = systemCalls();
    const int descriptor = calls.open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (descriptor < 0)
        return errno == EACCES ? QString() : qt_error_string(errno);
    // Some file systems keep no folder to sync.
    const int result = calls.fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    ::close(descriptor);
    return result == 0 ? QString() : qt_error_string(result);
}
} // namespace

bool AtomicWriter::write(const QString &path, const QByteArray &data, QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // An empty name would stand for the working folder.
    if (path.isEmpty())
        return fail(qt_error_string(ENOENT));
    const QString target = finalPath(path);
    if (target.isEmpty())
        return fail(ownMessage(QStringLiteral("txtLinkLoop"),
                               "\"%1\" is a link that leads round in a circle, or through too many links, to no file, so nothing can be saved there.",
                               {QDir::toNativeSeparators(path)}));
    const QByteArray native = QFile::encodeName(target);
    struct stat old = {};
    const bool exists = ::stat(native.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fail(failure(path, target, errno));
    if (exists && !S_ISREG(old.st_mode))
        return fail(named(path, notAFileText(old.st_mode)));
    // A read-only file stays read-only: replacing it would take the folder's permission for the
    // file's.
    if (exists && ::access(native.constData(), W_OK) != 0)
        return fail(failure(path, target, errno));

    const SystemCalls &calls = systemCalls();
    const QString folder = QFileInfo(target).absolutePath();
    // Only the owner may read what is written before it has the old file's permissions; a new
    // file may be read from the start by whoever may read it once it is saved.
    const mode_t creationMode = exists ? S_IRUSR | S_IWUSR : 0666;
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < 100 && descriptor < 0; ++attempt) {
        temporary = QFile::encodeName(QDir(folder).filePath(kTemporaryPrefix + calls.randomName()));
        descriptor = calls.open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, creationMode);
        // Only a name that is taken is worth another try; anything else is the folder's answer.
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0)
        return fail(failure(path, target, errno));

    Losses lost;
    QString reason = writeAll(descriptor, data);
    if (reason.isEmpty() && exists)
        keepAttributes(descriptor, native, old, lost);
    // The content and its attributes reach the disk before the file takes the old one's place.
    if (reason.isEmpty() && calls.fsync(descriptor) != 0)
        reason = qt_error_string(errno);
    ::close(descriptor);
    if (!reason.isEmpty()) {
        ::unlink(temporary.constData());
        return fail(named(path, reason));
    }
    if (calls.rename(temporary.constData(), native.constData()) != 0) {
        const int why = errno;
        ::unlink(temporary.constData());
        return fail(failure(path, target, why));
    }
    reason = syncFolder(folder);
    if (!reason.isEmpty())
        return fail(named(path, reason));
    if (!lost.isEmpty())
        showMessage(ownMessage(QStringLiteral("txtSavedNotKept"), "\"%1\" was saved, but it could not keep all that the old file had: %2.",
                               {QDir::toNativeSeparators(path), lost.text()}));
    return true;
}

} // namespace velmora
