#include "platform/QXPlatform.h"

#include "platform/CurrentLanguage.h"
#include "platform/LanguageTexts.h"
#include "platform/Seams.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace {
const QString kProductName = QStringLiteral("Velmora");

QString &applicationFolderOverride()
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

void TQXPlatform::Open(const QString &sCommand)
{
    velmora::openWithSystem(sCommand);
}

QString TQXPlatform::joinPath(const QString &folder, const QString &path)
{
    if (path.isEmpty())
        return folder;
    if (path.startsWith(u'/'))
        return path;
    if (folder.endsWith(u'/'))
        return folder + path;
    return folder + u'/' + path;
}

QString TQXPlatform::GetApplicationDataFolder()
{
    // Without HOME the system names the root folder as home, which is nobody's: no data folder.
    if (qEnvironmentVariableIsEmpty("HOME"))
        return QString();
    return joinPath(QDir::homePath(), u'.' + kProductName);
}

QString TQXPlatform::GetApplicationDataFolder(const QString &Path)
{
    const QString folder = GetApplicationDataFolder();
    return folder.isEmpty() ? QString() : joinPath(folder, Path);
}

QString TQXPlatform::GetTempFolder()
{
    // For a TMPDIR that names no folder Qt gives an empty path, which would put the program's
    // folders into the root folder.
    QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStringLiteral("/tmp");
    return withTrailingSlash(folder);
}

QString TQXPlatform::GetTempFolder(const QString &Path)
{
    return joinPath(GetTempFolder(), Path);
}

QString TQXPlatform::resourceFolderFor(const QString &executableFolder)
{
    QString folder = withTrailingSlash(executableFolder);
    folder.replace(QStringLiteral("app/Contents/MacOS"), QStringLiteral("app/Contents/Resources"));
    // An installed program keeps its data files under share/velmora beside its bin folder.
    if (!QFileInfo::exists(folder + QStringLiteral("lang.ini"))) {
        const QString installed = QDir::cleanPath(folder + QStringLiteral("../share/velmora"));
        if (QFileInfo::exists(installed + QStringLiteral("/lang.ini")))
            return withTrailingSlash(installed);
    }
    return folder;
}

QString TQXPlatform::GetApplicationFolder()
{
    if (!applicationFolderOverride().isEmpty())
        return applicationFolderOverride();
    static const QString folder = resourceFolderFor(QCoreApplication::applicationDirPath());
    return folder;
}

QString TQXPlatform::GetApplicationFolder(const QString &Path)
{
    return joinPath(GetApplicationFolder(), Path);
}

void TQXPlatform::setApplicationFolderOverride(const QString &folder)
{
    applicationFolderOverride() = folder.isEmpty() ? QString() : withTrailingSlash(folder);
}

QString TQXPlatform::normaliseLineEnds(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16 + 2);
    qsizetype start = 0;
    // The first line is taken before the end is tested: an empty text gives one line end.
    do {
        qsizetype lf = text.indexOf(u'\n', start);
        qsizetype end = lf < 0 ? text.size() : lf;
        QStringView line = QStringView(text).mid(start, end - start);
        if (lf >= 0 && line.endsWith(u'\r'))
            line.chop(1);
        result += line;
        result += QStringLiteral("\r\n");
        start = lf < 0 ? text.size() : lf + 1;
    } while (start < text.size());
    return result;
}

QString TQXPlatform::OpenTextFile(const QString &Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        throw velmora::IoError(velmora::ownMessage(QStringLiteral("txtFileCannotOpen"), "The file \"%1\" cannot be opened. %2",
                                                   {QDir::toNativeSeparators(Path), file.errorString()}));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw velmora::IoError(velmora::ownMessage(QStringLiteral("txtFileCannotRead"), "The file \"%1\" cannot be read. %2",
                                                   {QDir::toNativeSeparators(Path), file.errorString()}));
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    return normaliseLineEnds(decoder.decode(bytes));
}

QString TQXPlatform::OpenTextFileFromAppPath(const QString &Path)
{
    return OpenTextFile(GetApplicationFolder(Path));
}

QString TQXPlatform::languageNameForId(const QString &id)
{
    if (id == u"de")
        return QStringLiteral("Deutsch");
    if (id == u"fr")
        return QStringLiteral("Français");
    return QStringLiteral("English");
}

QString TQXPlatform::GetLanguage()
{
    return languageFor(QLocale::system().uiLanguages());
}

QString TQXPlatform::languageFor(const QStringList &preferred)
{
    const QString id = preferred.isEmpty() ? QString() : preferred.first().left(2).toLower();
    // A language the language file has no texts for would blank every caption; one it has is
    // named as the file spells it.
    const QString name = velmora::LanguageTexts::current().sectionName(languageNameForId(id));
    return name.isEmpty() ? QStringLiteral("English") : name;
}
