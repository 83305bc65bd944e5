#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace velmora {

class IniData;

// One look at "lang.ini": every text read through a snapshot comes from the same state of the
// file, so a page generation or a localisation pass takes one snapshot at its start.
class LanguageTexts
{
public:
    // The language file as it is on disk now (parsed again only when it changed). When the file
    // is missing, the notice "Language-file doesnt exist!" is shown once, until the file exists
    // again.
    static LanguageTexts current();

    bool exists() const { return m_data != nullptr; }
    // Empty when the file, the section or the key is missing.
    QString text(const QString &section, const QString &key) const;
    bool hasSection(const QString &section) const;
    // Tells a missing key from one whose text is empty.
    bool hasKey(const QString &section, const QString &key) const;
    // Section names in file order; empty when the file is missing.
    QStringList sections() const;
    // Whether both come from the same reading of the file: the file has not changed between them.
    bool sameReading(const LanguageTexts &other) const { return m_data == other.m_data; }

private:
    std::shared_ptr<const IniData> m_data;
};

} // namespace velmora

// One text of the language file: section = a language name, key = a Tag number or message key.
QString ReadLanguageIniFile(const QString &Section, const QString &Ident);

// The form-mailer address without the script's file name "formmail.php".
QString GetFormmailerBaseUrl(const QString &url);
