#pragma once

#include "platform/Errors.h"

#include <QString>
#include <QStringList>

namespace velmora {

// A file that could not be opened or read; the message names the file.
class IoError : public Error
{
public:
    using Error::Error;
};

// Hands a file path or a web address to the system's default application through the installed
// opener (platform/Seams.h); never through a shell. When the system cannot open it the user is
// told, and false returned.
bool openWithSystem(const QString &target);
// Tells the user that the system took target but then could not open it: the program that hands
// it on (opener) ended with a status other than 0.
void tellOpenerFailed(const QString &target, const QString &opener, int status);

} // namespace velmora

// The program's one gateway to the system: its folders, reading text files, the user's
// language, and handing a file or address to the desktop.
class TQXPlatform
{
public:
    TQXPlatform() = delete;

    // Hands a file path or web address to the system's default application (never a shell).
    static void Open(const QString &sCommand);

    // ~/.Velmora, without a trailing separator; empty (and so is every path in it) when HOME is
    // not set, since the program then keeps nothing.
    static QString GetApplicationDataFolder();
    static QString GetApplicationDataFolder(const QString &Path);
    // The temporary folder (TMPDIR, else the system's), with a trailing separator.
    static QString GetTempFolder();
    static QString GetTempFolder(const QString &Path);
    // The folder that holds the program's data files, with a trailing separator.
    static QString GetApplicationFolder();
    static QString GetApplicationFolder(const QString &Path);

    // The whole file, every line ended by CR LF. Throws velmora::IoError when it cannot be read.
    static QString OpenTextFileFromAppPath(const QString &Path);
    static QString OpenTextFile(const QString &Path);

    // The system language as a section name of "lang.ini".
    static QString GetLanguage();

    // Pure pieces of the rules above, open for tests.
    static QString joinPath(const QString &folder, const QString &path);
    static QString languageNameForId(const QString &id);
    // The section for the user's preferred languages ("de-DE", "en", ...): the first one's name,
    // or "English" when "lang.ini" has no section of that name.
    static QString languageFor(const QStringList &preferred);
    static QString normaliseLineEnds(const QString &text);

    // Tests point the resource folder elsewhere (velmora::setProgramFolderOverride); an empty
    // text restores the real one.
    static void setApplicationFolderOverride(const QString &folder);
};
