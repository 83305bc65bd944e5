#include "GuiTestSupport.h"

#include "platform/IniFile.h"
#include "platform/ProgramSettings.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"

#include <QDialog>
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

QString focusedControl()
{
    QString name;
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (name.isEmpty())
            name = w->objectName();
        else if (isFrame(w))
            return w->objectName() + u'/' + name;
    }
    return name;
}

void closeModalDialogs()
{
    while (auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        open->reject();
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
