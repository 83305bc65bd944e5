#include "GuiTestSupport.h"

#include "IniFile.h"
#include "Localisation.h"
#include "ProgramSettings.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

namespace velmora::test {

void verifyLanguageTexts(QWidget *window)
{
    QFile file(QStringLiteral(VELMORA_RESOURCES "/lang.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const IniData data = IniData::parse(file.readAll());
    const QStringList keys = languageKeys(window);
    QVERIFY2(!keys.isEmpty(), qPrintable(window->objectName()));
    for (const QString &section : data.sections()) {
        for (const QString &key : keys) {
            QVERIFY2(!data.value(section, key).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1: no text for key %2 in [%3]").arg(window->objectName(), key, section)));
        }
    }
}

SettingsScope::SettingsScope(const QString &language)
{
    delete Settings;
    Settings = new TProgramSettings;
    Settings->SetLanguage(language);
}

SettingsScope::~SettingsScope()
{
    delete Settings;
    Settings = nullptr;
}

} // namespace velmora::test
