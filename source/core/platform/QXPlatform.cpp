/*
 * Gathers the program's path, text-file and language helpers. Folders are joined from a root and a
 * relative path, and text files are read, decoded and given CRLF line ends. The system's preferred
 * language is matched to a section of the language file. Opening a file or address is handed to
 * the system, and a message naming a shortened target is shown when that fails.
 */
#include "platform/QXPlatform.h"

#include "platform/CurrentLanguage.h"
#include "platform/LanguageTexts.h"
#include "platform/ProgramFolder.h"
#include "platform/Seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace {
const QString kProductName = QStringLiteral("Velmora");
} // namespace

void TQXPlatform::Open(const QString &sCommand)
{
    velmora::openWithSystem(sCommand);
}

QString TQXPlatform::joinPath(const QString &folder, const QString &path)
{
    // An absolute path ignores the folder; otherwise exactly one slash joins the two, so "a/" or
    // "a" with "b" both give "a/b".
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
    // An empty data folder stays empty here, because joining onto it would give a path in the root
    // folder, such as "/ProgramSettings.ini".
    return folder.isEmpty() ? QString() : joinPath(folder, Path);
}

QString TQXPlatform::GetTempFolder()
{
    // For a TMPDIR that names no folder Qt gives an empty path, which would put the program's
    // folders into the root folder.
    QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStringLiteral("/tmp");
    // Callers append names directly, so the result always ends in a slash.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString TQXPlatform::GetTempFolder(const QString &Path)
{
    return joinPath(GetTempFolder(), Path);
}

QString TQXPlatform::GetApplicationFolder()
{
    return velmora::programFolder();
}

QString TQXPlatform::GetApplicationFolder(const QString &Path)
{
    return joinPath(GetApplicationFolder(), Path);
}

void TQXPlatform::setApplicationFolderOverride(const QString &folder)
{
    velmora::setProgramFolderOverride(folder);
}

QString TQXPlatform::normaliseLineEnds(const QString &text)
{
    QString result;
    // Leaves room for about one added carriage return per sixteen characters, plus the final line
    // end.
    result.reserve(text.size() + text.size() / 16 + 2);
    qsizetype start = 0;
    // The first line is taken before the end is tested: an empty text gives one line end.
    do {
        qsizetype lf = text.indexOf(u'\n', start);
        qsizetype end = lf < 0 ? text.size() : lf;
        QStringView line = QStringView(text).mid(start, end - start);
        // Only a carriage return just before a line feed is dropped, since the CRLF added below
        // takes its place. For "a\r\nb" the lines are "a" and "b", giving "a\r\nb\r\n".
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
    // The encoding comes from what the bytes themselves declare, such as a byte-order mark, and
    // defaults to UTF-8.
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
    // Only the first two letters of the first preferred language count: "de-DE" gives "de", hence
    // "Deutsch". An empty list gives an empty id, which languageNameForId turns into "English".
    const QString id = preferred.isEmpty() ? QString() : preferred.first().left(2).toLower();
    // A language the language file has no texts for would blank every caption; one it has is
    // named as the file spells it.
    const QString name = velmora::LanguageTexts::current().sectionName(languageNameForId(id));
    return name.isEmpty() ? QStringLiteral("English") : name;
}

namespace velmora {

namespace {
// An address can be very long: its start is enough to know it again.
QString shownTarget(const QString &target)
{
    constexpr int kShown = 300;
    // When the 300th character is the first half of a surrogate pair, the cut moves one character
    // earlier so no half character is shown. A 301-character target of that kind becomes 299
    // characters plus an ellipsis.
    const int cut = kShown - int(target.size() > kShown && target.at(kShown - 1).isHighSurrogate());
    return target.size() > kShown ? target.left(cut) + QStringLiteral("\u2026") : target;
}
} // namespace

bool openWithSystem(const QString &target)
{
    // Only when handToOpener returns false does the user see a message, with the target shortened
    // to 300 characters.
    if (handToOpener(target))
        return true;
    showMessage(ownMessage(QStringLiteral("txtOpenFailed"), "The system could not open \"%1\".", {shownTarget(target)}));
    return false;
}

void tellOpenerFailed(const QString &target, const QString &opener, int status)
{
    showMessage(ownMessage(QStringLiteral("txtOpenerFailed"),
                           "The system could not open \"%1\": no program is set up for this kind of file or address, or the program "
                           "for it failed (%2 ended with status %3).",
                           {shownTarget(target), opener, QString::number(status)}));
}

} // namespace velmora
