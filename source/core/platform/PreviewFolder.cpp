#include "platform/PreviewFolder.h"

#include "platform/AtomicWriter.h"
#include "platform/CurrentLanguage.h"
#include "platform/QXPlatform.h"
#include "platform/XmlFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace velmora {

QString previewFolder()
{
    // A fixed name in the shared temporary folder could be taken by another user beforehand,
    // as a link to one of this user's files.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !QFileInfo(folder->path()).isDir()) {
        auto made = std::make_unique<QTemporaryDir>(TQXPlatform::GetTempFolder(QStringLiteral("velmora-XXXXXX")));
        if (!made->isValid())
            throw IoError(ownMessage(QStringLiteral("txtPreviewFolder"), "The folder for previews cannot be made:") + u' '
                          + QDir::toNativeSeparators(TQXPlatform::GetTempFolder()) + QStringLiteral(": ") + made->errorString());
        folder = std::move(made);
    }
    return folder->path();
}

QString writePreviewFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(previewFolder()).filePath(name);
    // The writer would write to a link's target.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QString error;
    if (!AtomicWriter::write(path, bytes, &error))
        throw WriteError(error);
    return path;
}

} // namespace velmora
