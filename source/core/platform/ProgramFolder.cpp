/*
 * Finds the folder of the program's data files and lets tests replace it. That folder is the
 * executable's folder, a bundle's Resources folder, or an installed share/velmora.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}
} // namespace

QString resourceFolderFor(const QString &executableFolder)
{
    QString folder = withTrailingSlash(executableFolder);
    folder.replace(QStringLiteral("app/Contents/MacOS"), QStringLiteral("app/Contents/Resources"));
    // An installed program keeps its data files under share/velmora beside its bin folder.
    if (!QFileInfo::exists(folder + QStringLiteral("lang.ini"))) {
        // For "/opt/x/bin" this gives "/opt/x/share/velmora"; it is used only when it holds
        // lang.ini, otherwise the executable's folder stays.
        const QString installed = QDir::cleanPath(folder + QStringLiteral("../share/velmora"));
        if (QFileInfo::exists(installed + QStringLiteral("/lang.ini")))
            return withTrailingSlash(installed);
    }
    return folder;
}

QString programFolder()
{
    // The override is checked on each call, ahead of the cached folder, which is worked out only
    // once.
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    static const QString folder = resourceFolderFor(QCoreApplication::applicationDirPath());
    return folder;
}

void setProgramFolderOverride(const QString &folder)
{
    programFolderOverride() = folder.isEmpty() ? QString() : withTrailingSlash(folder);
}

} // namespace velmora
