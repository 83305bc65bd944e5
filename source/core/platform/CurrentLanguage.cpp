/*
 * Gives the current language and its texts either from the installed source or from the innermost
 * ScopedLanguageSnapshot. Snapshots form a stack through activeSnapshot and each one's m_outer, so
 * they must end in reverse order of creation. ownMessage builds on languageText.
 */
#include "platform/CurrentLanguage.h"

namespace velmora {

namespace {
LanguageSource languageSource = nullptr;
ScopedLanguageSnapshot *activeSnapshot = nullptr;
} // namespace

void setLanguageSource(LanguageSource source)
{
    languageSource = source;
}

QString currentLanguage()
{
    if (activeSnapshot)
        return activeSnapshot->language();
    return languageSource ? languageSource() : QString();
}

QString languageText(const QString &key)
{
    if (activeSnapshot)
        return activeSnapshot->text(key);
    return ReadLanguageIniFile(currentLanguage(), key);
}

QString ownMessage(const QString &key, const char *english, const QStringList &args)
{
    QString pattern = languageText(key);
    if (pattern.isEmpty())
        pattern = QString::fromUtf8(english);
    QString text;
    text.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Only one digit after % counts, so "%10" reads as %1 then "0"; with two args, "%3" is
        // copied as written.
        const int number = pattern.at(i) == u'%' && i + 1 < pattern.size() ? pattern.at(i + 1).digitValue() : -1;
        if (number >= 1 && number <= args.size()) {
            text += args.at(number - 1);
            ++i;
        } else {
            text += pattern.at(i);
        }
    }
    return text;
}

ScopedLanguageSnapshot::ScopedLanguageSnapshot()
    : m_language(currentLanguage())
    , m_texts(activeSnapshot ? activeSnapshot->texts() : LanguageTexts::current())
    , m_outer(activeSnapshot)
{
    activeSnapshot = this;
}

QString ScopedLanguageSnapshot::text(const QString &key) const
{
    const auto known = m_looked.constFind(key);
    if (known != m_looked.constEnd())
        return *known;
    // Empty results are cached too, so a missing key is not looked up again.
    return *m_looked.insert(key, m_texts.text(m_language, key));
}

ScopedLanguageSnapshot::~ScopedLanguageSnapshot()
{
    activeSnapshot = m_outer;
}

} // namespace velmora
