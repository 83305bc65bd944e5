#include "platform/SharedFileLock.h"

#include "platform/CurrentLanguage.h"
#include "platform/XmlFile.h"

#include <QDir>

#include <cerrno>

namespace velmora {

SharedFileLock::SharedFileLock(const QString &path)
    : m_lock(path + QStringLiteral(".lock"))
{
    // Without a data folder there is nothing to share, nor a place for the lock.
    if (path.isEmpty() || m_lock.tryLock(kWaitMs))
        return;
    const QString file = QDir::toNativeSeparators(path);
    if (m_lock.error() == QLockFile::LockFailedError)
        throw WriteError(ownMessage(QStringLiteral("txtFileInUse"),
                                    "\"%1\" is being changed by another instance of Velmora, so nothing was changed. "
                                    "Try again in a moment.",
                                    {file}));
    // Where no lock file can be made, the file itself cannot be written either.
    QString lockFile = QDir::toNativeSeparators(path + QStringLiteral(".lock"));
    if (m_lock.error() == QLockFile::PermissionError)
        lockFile += QStringLiteral(": ") + qt_error_string(EACCES);
    throw WriteError(ownMessage(QStringLiteral("txtFileNotLockable"),
                                "\"%1\" cannot be changed: no lock file can be made beside it.", {file})
                     + u'\n' + lockFile);
}

SharedFileLock::~SharedFileLock() = default;

} // namespace velmora
