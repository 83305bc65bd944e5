#include "platform/AtomicWriter.h"

#include "platform/CurrentLanguage.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace velmora {

namespace {
// The file written beside the target first has a short name of its own, so that every name the
// folder takes can be saved in place; a name built from the target's would be longer than the
// longest name the system allows.
const QString kTemporaryPrefix = QStringLiteral(".velmora-");
constexpr int kRandomLength = 6;

QString temporaryPathIn(const QString &folder)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = kTemporaryPrefix;
    for (int i = 0; i < kRandomLength; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return QDir(folder).filePath(name);
}

// The file a save replaces: a link is followed, so the link stays and its target gets the
// content.
QString finalPath(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 64 && file.isSymLink(); ++depth)
        file.setFile(QDir(file.absolutePath()).absoluteFilePath(file.symLinkTarget()));
    return file.absoluteFilePath();
}

// Why a file could not be opened for writing or put in place. The new content is written beside
// the file, so a folder the user may not write in fails the save even when the file itself is
// writable; the message then says so. For a path that is too long, or a file that is
// read-only, the system's reason ("Unknown error", or the path once more) would not tell the
// user.
QString failure(const QString &path, const QString &reason)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return ownMessage(QStringLiteral("txtFolderNotWritable"), "The folder \"%1\" is not writable, so \"%2\" cannot be saved there.",
                          {QDir::toNativeSeparators(folder.filePath()), QDir::toNativeSeparators(path)});
    if (isPathTooLong(file.absoluteFilePath()))
        return pathTooLongText(file.absoluteFilePath());
    const int extra = int(QFile::encodeName(temporaryPathIn(folder.filePath())).size() - QFile::encodeName(file.absoluteFilePath()).size());
    if (extra > 0 && isPathTooLong(file.absoluteFilePath(), extra))
        return pathTooLongText(file.absoluteFilePath(), extra);
    if (file.exists() && !file.isWritable())
        return ownMessage(QStringLiteral("txtFileReadOnly"), "The file \"%1\" is read-only, so it cannot be saved.",
                          {QDir::toNativeSeparators(path)});
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

bool AtomicWriter::writeAll(QIODevice &device, const QByteArray &data, QString *error)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = device.write(data.constData() + done, data.size() - done);
        if (written <= 0) {
            if (error)
                *error = device.errorString();
            return false;
        }
        done += written;
    }
    return true;
}

bool AtomicWriter::write(const QString &path, const QByteArray &data, QString *error)
{
    // An empty name would stand for the working folder.
    if (path.isEmpty()) {
        if (error)
            *error = qt_error_string(ENOENT);
        return false;
    }
    const QString target = finalPath(path);
    const QFileInfo existing(target);
    // A read-only file stays read-only: replacing it would take the folder's permission for the
    // file's.
    if (existing.exists() && (!existing.isFile() || !existing.isWritable())) {
        if (error)
            *error = failure(path, existing.isFile() ? QString() : qt_error_string(EISDIR));
        return false;
    }
    QFile file;
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.setFileName(temporaryPathIn(existing.absolutePath()));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        // Only a name that is taken is worth another try; anything else is the folder's answer.
        const QFileInfo taken(file.fileName());
        if (!taken.exists() && !taken.isSymLink())
            break;
    }
    if (!file.isOpen()) {
        if (error)
            *error = failure(path, file.errorString());
        return false;
    }
    QString reason;
    // A buffered write that failed part-way (a full disk) shows only at the flush: count the
    // bytes and make them reach the disk before the file takes the old one's place.
    bool written = writeAll(file, data, &reason) && file.flush() && file.size() == data.size();
    if (written && ::fsync(file.handle()) != 0) {
        reason = qt_error_string(errno);
        written = false;
    }
    if (written && existing.exists())
        file.setPermissions(existing.permissions());
    file.close();
    if (!written) {
        if (reason.isEmpty())
            reason = file.errorString();
        file.remove();
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString why = qt_error_string(errno);
        file.remove();
        if (error)
            *error = failure(path, why);
        return false;
    }
    return true;
}

} // namespace velmora
