#pragma once

#include "platform/LanguageTexts.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace velmora {

// Where the current language comes from outside a snapshot: the program settings install it
// when they are made, so that the units below them can tell messages without reaching up.
using LanguageSource = QString (*)();
void setLanguageSource(LanguageSource source);

// The current language: what the language source gives (none: empty), or the section a language snapshot was taken for.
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
