#include "platform/ProgramSettings.h"

#include "platform/AtomicWriter.h"
#include "platform/CurrentLanguage.h"
#include "platform/FileSystem.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

TProgramSettings *Settings = nullptr;

namespace {
const QString kLanguageSection = QStringLiteral("Language");
const QString kLanguageKey = QStringLiteral("lang");
const QString kLastUsedSection = QStringLiteral("LastUsed");
const QString kLastUsedKey = QStringLiteral("ShownNumber");
constexpr int kDefaultNumLastUsed = 5;

// What a new settings file holds.
velmora::IniData defaultSettings()
{
    velmora::IniData data;
    data.setValue(kLanguageSection, kLanguageKey, TQXPlatform::GetLanguage());
    data.setValue(kLastUsedSection, kLastUsedKey, QString::number(kDefaultNumLastUsed));
    return data;
}

// Makes a folder, one level, unless it is there; *reason tells why it could not, naming it.
bool makeFolder(const QString &folder, QString *reason)
{
    if (QFileInfo(folder).isDir())
        return true;
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) == 0)
        return true;
    *reason = QDir::toNativeSeparators(folder) + QStringLiteral(": ") + qt_error_string(errno);
    return false;
}

// Why a file could not be read, naming it: the line under a message. What stands in a file's
// place is told in the language in use now, not in the one of the reading.
QString unreadableReason(const velmora::FileReading &reading, const QString &path)
{
    if (reading.state == velmora::FileReading::NotText)
        return QDir::toNativeSeparators(path) + QStringLiteral(": ")
               + velmora::ownMessage(QStringLiteral("txtReasonNotText"), "The file does not hold text in UTF-8.");
    return velmora::fileProblemText(reading.problem);
}

// What keeps the language file from giving every text of the language, in the user's words;
// empty when nothing does, or when the file is missing, which has a notice of its own.
QString languageFileDamage(const QString &language)
{
    const auto texts = velmora::LanguageTexts::current();
    const QString path = TQXPlatform::GetApplicationFolder(QStringLiteral("lang.ini"));
    const QString file = QDir::toNativeSeparators(path);
    switch (texts.reading().state) {
    case velmora::FileReading::Missing:
        return {};
    case velmora::FileReading::Read: {
        const QStringList missing = texts.keysMissingFromFile(language);
        if (missing.isEmpty())
            return {};
        if (!texts.fileHasSection(language))
            return velmora::ownMessage(QStringLiteral("txtLanguageFileNoSection"),
                                       "The language file \"%1\" holds no texts for \"%2\". Velmora shows its own texts "
                                       "and leaves the file as it is.",
                                       {file, language});
        return velmora::ownMessage(QStringLiteral("txtLanguageFileTextsMissing"),
                                   "The language file \"%1\" lacks %2 of the texts for \"%3\". Velmora shows its own "
                                   "texts in their place and leaves the file as it is.",
                                   {file, QString::number(missing.size()), language});
    }
    default:
        return velmora::ownMessage(QStringLiteral("txtLanguageFileUnreadable"),
                                   "The language file cannot be read. Velmora shows its own texts and leaves the file "
                                   "as it is.")
               + u'\n' + unreadableReason(texts.reading(), path);
    }
}
} // namespace

TProgramSettings::TProgramSettings()
    : m_iniFileName(TQXPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini")))
    , m_ini(m_iniFileName)
{
    // Read at each message, so that a change of the language or of Settings reaches every text.
    velmora::setLanguageSource([] { return Settings ? Settings->Language() : QString(); });
    CreateSettingFile();
    m_languageList = velmora::LanguageTexts::current().sections();
}

void TProgramSettings::CreateSettingFile()
{
    if (QFileInfo::exists(m_iniFileName))
        return;
    // Without the file the program runs on the defaults and says so at start (damage()).
    if (!createFile(defaultSettings(), &m_createError))
        qWarning().noquote() << "Cannot create the settings file:" << m_createError;
}

bool TProgramSettings::createFile(velmora::IniData data, QString *reason)
{
    if (m_iniFileName.isEmpty()) {
        *reason = velmora::ownMessage(QStringLiteral("txtNoHomeFolder"),
                                      "No home folder is set (HOME), so Velmora keeps no files of its own.");
        return false;
    }
    const QString folder = QFileInfo(m_iniFileName).absolutePath();
    // One level, as the data folder is.
    if (!makeFolder(folder, reason))
        return false;
    const bool written = velmora::AtomicWriter::write(m_iniFileName, data.toBytes(), reason);
    m_ini.invalidate();
    return written;
}

std::optional<QString> TProgramSettings::storedLanguage() const
{
    const auto data = m_ini.current();
    if (!data)
        return std::nullopt;
    // As a person writes it: blanks around the name and its case do not count. The name is
    // given as the language file spells it, so every comparison with it agrees.
    const QString value = data->value(kLanguageSection, kLanguageKey).trimmed();
    if (value.size() == 2)
        return QStringLiteral("English");
    const QString language = value.isEmpty() ? QString() : velmora::LanguageTexts::current().sectionName(value);
    if (language.isEmpty())
        return std::nullopt;
    return language;
}

QString TProgramSettings::Language() const
{
    // The program stays readable whatever the file holds, or when it cannot be read at all.
    return storedLanguage().value_or(TQXPlatform::GetLanguage());
}

bool TProgramSettings::writeValue(const QString &section, const QString &key, const QString &value, QString *reason)
{
    const auto current = m_ini.current();
    const velmora::FileReading reading = m_ini.reading();
    if (!current && reading.state != velmora::FileReading::Missing) {
        // What could not be read may hold what the user wants kept.
        *reason = unreadableReason(reading, m_iniFileName);
        return false;
    }
    if (!current) {
        velmora::IniData data = defaultSettings();
        data.setValue(section, key, value);
        return createFile(data, reason);
    }
    // The file may have been edited by hand: only the value changes, what the user wrote around
    // it stays.
    std::optional<QByteArray> changed;
    try {
        changed = velmora::IniData::withValue(velmora::readRegularFile(m_iniFileName, velmora::CachedIniFile::kMaxBytes),
                                              section, key, value);
    } catch (const velmora::IoError &error) {
        *reason = error.message();
        return false;
    }
    if (!changed) {
        *reason = unreadableReason({velmora::FileReading::NotText, {}}, m_iniFileName);
        return false;
    }
    const bool written = velmora::AtomicWriter::write(m_iniFileName, *changed, reason);
    m_ini.invalidate();
    return written;
}

void TProgramSettings::SetLanguage(const QString &language)
{
    QString reason;
    if (!writeValue(kLanguageSection, kLanguageKey, language.isEmpty() ? QStringLiteral("Deutsch") : language, &reason))
        velmora::showMessage(velmora::ownMessage(QStringLiteral("txtLanguageNotStored"),
                                                 "The language cannot be stored; Velmora keeps the one it uses.")
                             + u'\n' + reason);
}

QString TProgramSettings::createError() const
{
    // Made at creation, and gone since.
    return m_createError.isEmpty() ? QDir::toNativeSeparators(m_iniFileName) + QStringLiteral(": ") + qt_error_string(ENOENT)
                                   : m_createError;
}

QString TProgramSettings::damage() const
{
    const QString language = Language();
    const QString folder = QFileInfo(m_iniFileName).absolutePath();
    const QString file = QDir::toNativeSeparators(m_iniFileName);
    if (!QFileInfo(folder).isDir())
        return velmora::ownMessage(QStringLiteral("txtDataFolderMissing"),
                                   "The folder for the settings, templates and form-mailer addresses cannot be created. "
                                   "Velmora keeps none of them in this session and uses the language \"%1\".",
                                   {language})
               + u'\n' + createError();
    m_ini.current();
    const velmora::FileReading reading = m_ini.reading();
    switch (reading.state) {
    case velmora::FileReading::Read:
        if (storedLanguage())
            return {};
        return velmora::ownMessage(QStringLiteral("txtSettingsNoLanguage"),
                                   "The settings file \"%1\" names no language that Velmora knows. Velmora uses the "
                                   "language \"%2\" and leaves the file as it is until you choose a language under "
                                   "Settings.",
                                   {file, language});
    case velmora::FileReading::Missing:
        return velmora::ownMessage(QStringLiteral("txtSettingsNotCreated"),
                                   "The settings file cannot be created. Velmora uses the language \"%1\".", {language})
               + u'\n' + createError();
    default:
        return velmora::ownMessage(QStringLiteral("txtSettingsUnreadable"),
                                   "The settings file cannot be read. Velmora uses the language \"%1\" and leaves the "
                                   "file as it is; a language chosen under Settings cannot be stored.",
                                   {language})
               + u'\n' + unreadableReason(reading, m_iniFileName);
    }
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
    QString reason;
    if (!writeValue(kLastUsedSection, kLastUsedKey, QString::number(number), &reason))
        velmora::showMessage(reason);
}

QString TProgramSettings::LanguageShort() const
{
    return velmora::languageCode(Language());
}

QString TProgramSettings::HelpFormmailHTMFile() const
{
    return LanguageShort() == u"de" ? QStringLiteral("de_formmailer.htm") : QStringLiteral("en_formmailer.htm");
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

QString languageCode(const QString &language)
{
    const QString name = language.trimmed();
    if (name.compare(u"Deutsch", Qt::CaseInsensitive) == 0)
        return QStringLiteral("de");
    if (name.compare(u"Francais", Qt::CaseInsensitive) == 0)
        return QStringLiteral("fr");
    return QStringLiteral("en");
}

QString damagedFilesReport()
{
    QStringList paragraphs;
    if (Settings)
        paragraphs.append(Settings->damage());
    paragraphs.append(languageFileDamage(Settings ? Settings->Language() : TQXPlatform::GetLanguage()));
    paragraphs.removeAll(QString());
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace velmora
