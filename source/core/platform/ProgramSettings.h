#pragma once

#include "platform/IniFile.h"
#include "platform/LanguageTexts.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the program keeps for the user across runs: the language and the length of the
// recent-files list, in "ProgramSettings.ini" in the data folder. Every read sees the file as
// it is on disk (a parsed copy is kept until the file changes); every write goes back at once,
// changing only its value: the rest of a file edited by hand stays as written. A file that
// cannot be read is never written over.
class TProgramSettings
{
public:
    // Creates the settings file with defaults when it is missing and reads the language list.
    TProgramSettings();

    // The stored language when it names one the program has texts for, else the system's.
    QString Language() const;
    // Stores the language, making the file when it is missing; says so when it cannot.
    void SetLanguage(const QString &language);
    int NumLastUsed() const;
    void SetNumLastUsed(int number);
    QString HelpFormmailHTMFile() const;
    QString LanguageShort() const;
    QString ReadSettingsIniFile(const QString &Section, const QString &Ident) const;

    // The languages at creation: the section names of "lang.ini", then those only the program's
    // own copy of it has.
    const std::optional<QStringList> &LanguageList() const { return m_languageList; }
    const QString &IniFileName() const { return m_iniFileName; }

    // What keeps the data folder or the settings file from serving, in the user's words, and
    // what the program does instead; empty when the file names a language the program knows.
    QString damage() const;

private:
    void CreateSettingFile();
    std::optional<QString> storedLanguage() const;
    // On failure *reason says why, after the file's name.
    bool writeValue(const QString &section, const QString &key, const QString &value, QString *reason);
    bool createFile(velmora::IniData data, QString *reason);
    QString createError() const;

    QString m_iniFileName;
    mutable velmora::CachedIniFile m_ini;
    std::optional<QStringList> m_languageList;
    QString m_createError; // why the file could not be made at creation
};

// The one settings object of the run, created by the main window before anything reads a text.
extern TProgramSettings *Settings;

namespace velmora {

// The short code of a language name, its case and surrounding blanks not counted: "de" for
// "Deutsch", "fr" for "Francais", otherwise "en". The name is the one settings files store;
// "Français" (how the system's French is asked of "lang.ini") names no texts, so gives "en".
QString languageCode(const QString &language);

// Which of the program's own files is damaged (the data folder, the settings file, the language
// file) and what the program does instead, a paragraph each; empty when all serve. The main
// window tells it once, at start.
QString damagedFilesReport();

} // namespace velmora
