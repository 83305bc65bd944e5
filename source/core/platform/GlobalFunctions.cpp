/*
 * Gives the program's texts from "lang.ini" in the application folder as snapshots, all taken from
 * one cached reading of that file. languageFileState keeps the CachedIniFile and whether its
 * absence was already told. LanguageTexts::current takes a snapshot from it, and the lookups
 * answer empty or false when the snapshot holds no data.
 */
#include "GlobalFunctions.h"

#include "IniFile.h"
#include "QXPlatform.h"
#include "Seams.h"

namespace velmora {

namespace {
struct LanguageFileState
{
    std::unique_ptr<CachedIniFile> file;
    bool missingReported = false;
};

LanguageFileState &languageFileState()
{
    // Built on first use and kept for the program's life; a changed application-folder path
    // replaces the cached file and lets a missing file be told again.
    static LanguageFileState state;
    const QString path = TQXPlatform::GetApplicationFolder(QStringLiteral("lang.ini"));
    if (!state.file || state.file->path() != path) {
        state.file = std::make_unique<CachedIniFile>(path);
        state.missingReported = false;
    }
    return state;
}
} // namespace

LanguageTexts LanguageTexts::current()
{
    LanguageFileState &state = languageFileState();
    LanguageTexts texts;
    texts.m_data = state.file->current();
    if (!texts.m_data) {
        if (!state.missingReported) {
            state.missingReported = true;
            showMessage(QStringLiteral("Language-file doesnt exist!"));
        }
    } else {
        // Once the file is read again the flag clears, so the notice is shown once more the next
        // time the file is gone.
        state.missingReported = false;
    }
    return texts;
}

QString LanguageTexts::text(const QString &section, const QString &key) const
{
    return m_data ? m_data->value(section, key) : QString();
}

bool LanguageTexts::hasSection(const QString &section) const
{
    return m_data && m_data->hasSection(section);
}

bool LanguageTexts::hasKey(const QString &section, const QString &key) const
{
    return m_data && m_data->hasKey(section, key);
}

QStringList LanguageTexts::sections() const
{
    return m_data ? m_data->sections() : QStringList();
}

} // namespace velmora

QString ReadLanguageIniFile(const QString &Section, const QString &Ident)
{
    return velmora::LanguageTexts::current().text(Section, Ident);
}

QString GetFormmailerBaseUrl(const QString &url)
{
    QString result = url;
    // Removes every case-sensitive occurrence, not only a trailing one: "a/formmail.php" gives
    // "a/".
    result.remove(QStringLiteral("formmail.php"), Qt::CaseSensitive);
    return result;
}
