/*
 * Serves the texts of "lang.ini" from the program folder, falling back key by key to a copy built
 * into the program's resources. One cached file object, kept in a function-local static, is shared
 * by every snapshot. current() copies that object's parsed data and reading state, and each lookup
 * asks the snapshot first and the built-in copy second. While the file is absent, the missing-file
 * notice is shown only once.
 */
#include "platform/LanguageTexts.h"

#include "platform/ProgramFolder.h"
#include "platform/Seams.h"

#include <QDir>
#include <QFile>

namespace velmora {

namespace {
struct LanguageFileState
{
    std::unique_ptr<CachedIniFile> file;
    bool missingReported = false;
};

LanguageFileState &languageFileState()
{
    static LanguageFileState state;
    const QString path = programFolder() + QStringLiteral("lang.ini");
    // When the program folder changes, as after an override, a new cached file replaces the old
    // one and the missing notice may be shown again for the new path.
    if (!state.file || state.file->path() != path) {
        state.file = std::make_unique<CachedIniFile>(path);
        state.missingReported = false;
    }
    return state;
}

const IniData &builtInTexts()
{
    static const IniData texts = [] {
        QFile file(QStringLiteral(":/velmora/lang.ini"));
        // If the resource cannot be opened, the built-in set stays empty, so only the file on disk
        // can supply texts.
        return file.open(QIODevice::ReadOnly) ? IniData::parse(file.readAll()) : IniData();
    }();
    return texts;
}
} // namespace

LanguageTexts LanguageTexts::current()
{
    LanguageFileState &state = languageFileState();
    LanguageTexts texts;
    texts.m_data = state.file->current();
    texts.m_reading = state.file->reading();
    // Any state other than Missing, an unreadable file included, clears the flag, so the file
    // disappearing later is reported again.
    if (texts.m_reading.state == FileReading::Missing) {
        if (!state.missingReported) {
            state.missingReported = true;
            // The program's folder may not be where the user thinks: say where it looked.
            showMessage(QStringLiteral("Language-file doesnt exist!\n") + QDir::toNativeSeparators(state.file->path()));
        }
    } else {
        state.missingReported = false;
    }
    return texts;
}

QString LanguageTexts::text(const QString &section, const QString &key) const
{
    // Tested with hasKey rather than for emptiness, so an empty text in the file wins over the
    // built-in one.
    return m_data && m_data->hasKey(section, key) ? m_data->value(section, key) : builtInTexts().value(section, key);
}

bool LanguageTexts::hasSection(const QString &section) const
{
    return (m_data && m_data->hasSection(section)) || builtInTexts().hasSection(section);
}

QString LanguageTexts::sectionName(const QString &section) const
{
    const QString name = m_data ? m_data->sectionName(section) : QString();
    return name.isEmpty() ? builtInTexts().sectionName(section) : name;
}

bool LanguageTexts::hasKey(const QString &section, const QString &key) const
{
    return (m_data && m_data->hasKey(section, key)) || builtInTexts().hasKey(section, key);
}

QStringList LanguageTexts::sections() const
{
    QStringList names = m_data ? m_data->sections() : QStringList();
    for (const QString &name : builtInTexts().sections()) {
        // Skips built-in names the file already has, so such a name is not listed twice.
        if (!m_data || !m_data->hasSection(name))
            names.append(name);
    }
    return names;
}

bool LanguageTexts::fileHasSection(const QString &section) const
{
    return m_data && m_data->hasSection(section);
}

QStringList LanguageTexts::keysMissingFromFile(const QString &section) const
{
    QStringList missing;
    if (!m_data)
        return missing;
    for (const QString &key : builtInTexts().keys(section)) {
        if (!m_data->hasKey(section, key))
            missing.append(key);
    }
    return missing;
}

} // namespace velmora

QString ReadLanguageIniFile(const QString &Section, const QString &Ident)
{
    return velmora::LanguageTexts::current().text(Section, Ident);
}
