#pragma once

#include "GlobalFunctions.h"
#include "IniFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What the program keeps for the user across runs: the language and the length of the
// recent-files list, in "ProgramSettings.ini" in the data folder. Every read sees the file as
// it is on disk (a parsed copy is kept until the file changes); every write goes back at once.
class TProgramSettings
{
public:
    // Creates the settings file with defaults when it is missing and reads the language list.
    TProgramSettings();

    QString Language() const;
    void SetLanguage(const QString &language);
    int NumLastUsed() const;
    void SetNumLastUsed(int number);
    QString HelpFormmailHTMFile() const;
    QString LanguageShort() const;
    QString ReadSettingsIniFile(const QString &Section, const QString &Ident) const;

    // The section names of "lang.ini" at creation; empty when the file did not exist then.
    const std::optional<QStringList> &LanguageList() const { return m_languageList; }
    const QString &IniFileName() const { return m_iniFileName; }

private:
    void CreateSettingFile();
    bool writeValue(const QString &section, const QString &key, const QString &value);

    QString m_iniFileName;
    mutable velmora::CachedIniFile m_ini;
    std::optional<QStringList> m_languageList;
};

// The one settings object of the run, created by the main window before anything reads a text.
extern TProgramSettings *Settings;

namespace velmora {

// The short code of a language name: "de" for "Deutsch", "fr" for "Francais", otherwise "en".
QString languageCode(const QString &language);

// The current language: Settings.Language, or the section a language snapshot was taken for.
QString currentLanguage();

// A text of the current language. Inside a ScopedLanguageSnapshot all texts come from that
// snapshot; elsewhere each call looks at the file as it is now.
QString languageText(const QString &key);

// A message of the program's own in the current language: the language text of key, or english
// when the language file has none for it; %1, %2, ... stand for args, all replaced in one pass
// so that an argument holding "%2" stays as it is.
QString ownMessage(const QString &key, const char *english, const QStringList &args = {});

// Pins the language and the language file for one pass (a page generation, a localisation).
class ScopedLanguageSnapshot
{
public:
    ScopedLanguageSnapshot();
    ~ScopedLanguageSnapshot();
    ScopedLanguageSnapshot(const ScopedLanguageSnapshot &) = delete;
    ScopedLanguageSnapshot &operator=(const ScopedLanguageSnapshot &) = delete;

    const QString &language() const { return m_language; }
    const LanguageTexts &texts() const { return m_texts; }
    // A text of the snapshot's language; a pass asks for the same keys many times, and each is
    // looked up in the file once.
    QString text(const QString &key) const;

private:
    QString m_language;
    LanguageTexts m_texts;
    ScopedLanguageSnapshot *m_outer;
    mutable QHash<QString, QString> m_looked;
};

} // namespace velmora
