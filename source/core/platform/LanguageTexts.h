#pragma once

#include "platform/IniFile.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace velmora {

// One look at "lang.ini": every text read through a snapshot comes from the same state of the
// file, so a page generation or a localisation pass takes one snapshot at its start. A text the
// file does not hold, because it is missing, damaged or cut short, comes from the program's own
// copy of the file, built into it; so the program stays readable whatever the file holds.
class LanguageTexts
{
public:
    // The language file as it is on disk now (parsed again only when it changed). When the file
    // is missing, the notice "Language-file doesnt exist!" with the file's path is shown once,
    // until the file exists again.
    static LanguageTexts current();

    // Whether the file was read.
    bool exists() const { return m_data != nullptr; }
    // What became of reading the file.
    const FileReading &reading() const { return m_reading; }
    // The file's text, else the program's own; empty when neither has the section or the key.
    QString text(const QString &section, const QString &key) const;
    bool hasSection(const QString &section) const;
    // A language as the file (else the program's own copy) spells it; empty when neither has it.
    QString sectionName(const QString &section) const;
    // Tells a missing key from one whose text is empty.
    bool hasKey(const QString &section, const QString &key) const;
    // Section names: the file's in file order, then those only the program's own copy has.
    QStringList sections() const;
    // The keys of the program's own copy of a section that the file lacks; none when the file
    // was not read.
    QStringList keysMissingFromFile(const QString &section) const;
    bool fileHasSection(const QString &section) const;
    // Whether both come from the same reading of the file: the file has not changed between them.
    bool sameReading(const LanguageTexts &other) const { return m_data == other.m_data; }

private:
    std::shared_ptr<const IniData> m_data;
    FileReading m_reading;
};

} // namespace velmora

// One text of the language file: section = a language name, key = a Tag number or message key.
QString ReadLanguageIniFile(const QString &Section, const QString &Ident);
