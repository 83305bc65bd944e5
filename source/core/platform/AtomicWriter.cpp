#include "platform/AtomicWriter.h"

#include "platform/FileSystem.h"
#include "platform/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace velmora {

namespace {
// The name of the file written beside the target first is the target's with this many bytes
// added (".XXXXXX").
constexpr int kTemporarySuffix = 7;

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
    if (isPathTooLong(file.absoluteFilePath(), kTemporarySuffix))
        return pathTooLongText(file.absoluteFilePath(), kTemporarySuffix);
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
    QSaveFile file(path);
    // Some folders forbid creating the temporary file beside the target; writing in place there
    // would give up the guarantee, so such a save fails instead.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = failure(path, file.errorString());
        return false;
    }
    QString reason;
    // QSaveFile::commit() takes a buffered write that failed part-way (a full disk) for success
    // and would put the cut-off file in place: flush and count the bytes before committing.
    if (!writeAll(file, data, &reason) || !file.flush() || file.size() != data.size()) {
        if (reason.isEmpty())
            reason = file.errorString();
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = failure(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace velmora
