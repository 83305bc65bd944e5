#include "AtomicWriter.h"

#include "ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace velmora {

namespace {
// Why a file could not be opened for writing. The new content is written beside the file, so a
// folder the user may not write in fails the save even when the file itself is writable; the
// message then says so.
QString openFailure(const QString &path, const QString &reason)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (folder.isDir() && !folder.isWritable())
        return ownMessage(QStringLiteral("txtFolderNotWritable"), "The folder \"%1\" is not writable, so \"%2\" cannot be saved there.",
                          {QDir::toNativeSeparators(folder.filePath()), QDir::toNativeSeparators(path)});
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
            *error = openFailure(path, file.errorString());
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
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace velmora
