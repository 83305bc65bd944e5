#include "ProgramSettings.h"

#include "AtomicWriter.h"
#include "QXPlatform.h"
#include "Seams.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

TProgramSettings *Settings = nullptr;

namespace {
const QString kLanguageSection = QStringLiteral("Language");
const QString kLanguageKey = QStringLiteral("lang");
const QString kLastUsedSection = QStringLiteral("LastUsed");
const QString kLastUsedKey = QStringLiteral("ShownNumber");
constexpr int kDefaultNumLastUsed = 5;
} // namespace

TProgramSettings::TProgramSettings()
    : m_iniFileName(TQXPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini")))
    , m_ini(m_iniFileName)
{
    CreateSettingFile();
    const auto texts = velmora::LanguageTexts::current();
    if (texts.exists())
        m_languageList = texts.sections();
}

void TProgramSettings::CreateSettingFile()
{
    if (QFileInfo::exists(m_iniFileName))
        return;
    const QFileInfo info(m_iniFileName);
    QDir().mkdir(info.absolutePath()); // one level, as the data folder is
    velmora::IniData data;
    data.setValue(kLanguageSection, kLanguageKey, TQXPlatform::GetLanguage());
    data.setValue(kLastUsedSection, kLastUsedKey, QString::number(kDefaultNumLastUsed));
    QString error;
    // Without the file the program runs on the defaults; nothing the user did is at stake.
    if (!velmora::AtomicWriter::write(m_iniFileName, data.toBytes(), &error))
        qWarning().noquote() << "Cannot create the settings file:" << error;
    m_ini.invalidate();
}

QString TProgramSettings::Language() const
{
    const auto data = m_ini.current();
    if (!data)
        return QStringLiteral("Deutsch");
    const QString value = data->value(kLanguageSection, kLanguageKey);
    if (value.size() == 2)
        return QStringLiteral("English");
    return value;
}

bool TProgramSettings::writeValue(const QString &section, const QString &key, const QString &value)
{
    const auto current = m_ini.current();
    if (!current)
        return false;
    velmora::IniData data = *current;
    data.setValue(section, key, value);
    QString error;
    const bool written = velmora::AtomicWriter::write(m_iniFileName, data.toBytes(), &error);
    m_ini.invalidate();
    if (!written)
        velmora::showMessage(error);
    return written;
}

void TProgramSettings::SetLanguage(const QString &language)
{
    writeValue(kLanguageSection, kLanguageKey, language.isEmpty() ? QStringLiteral("Deutsch") : language);
}

int TProgramSettings::NumLastUsed() const
{
    const auto data = m_ini.current();
    if (!data)
        return kDefaultNumLastUsed;
    bool ok = false;
    const int number = data->value(kLastUsedSection, kLastUsedKey).toInt(&ok);
    return ok ? number : kDefaultNumLastUsed;
}

void TProgramSettings::SetNumLastUsed(int number)
{
    writeValue(kLastUsedSection, kLastUsedKey, QString::number(number));
}

QString TProgramSettings::LanguageShort() const
{
    return velmora::languageCode(Language());
}

QString TProgramSettings::HelpFormmailHTMFile() const
{
    return Language() == u"Deutsch" ? QStringLiteral("de_formmailer.htm") : QStringLiteral("en_formmailer.htm");
}

QString TProgramSettings::ReadSettingsIniFile(const QString &Section, const QString &Ident) const
{
    const auto data = m_ini.current();
    if (!data) {
        velmora::showMessage(QStringLiteral("Setting-file doesnt exist!"));
        return {};
    }
    return data->hasKey(Section, Ident) ? data->value(Section, Ident) : QStringLiteral("Error");
}

namespace velmora {

namespace {
ScopedLanguageSnapshot *activeSnapshot = nullptr;
}

QString languageCode(const QString &language)
{
    if (language == u"Deutsch")
        return QStringLiteral("de");
    if (language == u"Francais")
        return QStringLiteral("fr");
    return QStringLiteral("en");
}

QString currentLanguage()
{
    if (activeSnapshot)
        return activeSnapshot->language();
    return Settings ? Settings->Language() : QString();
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
    return *m_looked.insert(key, m_texts.text(m_language, key));
}

ScopedLanguageSnapshot::~ScopedLanguageSnapshot()
{
    activeSnapshot = m_outer;
}

} // namespace velmora
