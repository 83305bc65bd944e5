/*
 * Helpers for GUI tests: checking a window's language texts, imitating a desktop's dialog-button
 * layout, reading the order and names of controls, and holding the global settings object.
 * DesktopScope and SettingsScope change global state when made, and put it back or remove it when
 * destroyed.
 */
#include "GuiTestSupport.h"

#include "platform/IniFile.h"
#include "platform/ProgramSettings.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLayout>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace velmora::test {

void verifyLanguageTexts(QWidget *window)
{
    QFile file(QStringLiteral(VELMORA_RESOURCES "/lang.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const IniData data = IniData::parse(file.readAll());
    const QStringList keys = languageKeys(window);
    QVERIFY2(!keys.isEmpty(), qPrintable(window->objectName()));
    // A key that is missing or blank in any section fails the test, naming the window, the key and
    // the section.
    for (const QString &section : data.sections()) {
        for (const QString &key : keys) {
            QVERIFY2(!data.value(section, key).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1: no text for key %2 in [%3]").arg(window->objectName(), key, section)));
        }
    }
}

namespace {
class DesktopStyle : public QProxyStyle
{
public:
    explicit DesktopStyle(int layout)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , m_layout(layout)
    {
    }
    // Only the dialog-button layout hint is replaced; every other hint comes from Fusion.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *data) const override
    {
        if (hint == SH_DialogButtonLayout)
            return m_layout;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    int m_layout;
};
} // namespace

// Both variables are read before being overwritten, so the destructor can restore them.
DesktopScope::DesktopScope(const QString &desktop)
    : m_desktop(qgetenv("XDG_CURRENT_DESKTOP"))
    , m_session(qgetenv("KDE_SESSION_VERSION"))
{
    qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
    // A KDE session names its version; Qt's KDE theme needs it.
    if (desktop == u"KDE")
        qputenv("KDE_SESSION_VERSION", "5");
    QApplication::setStyle(new DesktopStyle(desktop == u"GNOME" ? QDialogButtonBox::GnomeLayout : QDialogButtonBox::KdeLayout));
}

DesktopScope::~DesktopScope()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qputenv("XDG_CURRENT_DESKTOP", m_desktop);
    // An unset variable reads as empty, so it is removed instead of being set to an empty value.
    if (m_session.isEmpty())
        qunsetenv("KDE_SESSION_VERSION");
    else
        qputenv("KDE_SESSION_VERSION", m_session);
}

QStringList shownOrder(QWidget *window, const QStringList &names)
{
    // Polishing and activating the layouts gives the buttons real positions even before the window
    // is shown.
    window->ensurePolished();
    if (window->layout())
        window->layout()->activate();
    QList<QWidget *> buttons;
    for (const QString &name : names) {
        if (auto *button = window->findChild<QWidget *>(name))
            buttons.append(button);
    }
    for (QWidget *button : buttons) {
        for (QWidget *w = button->parentWidget(); w && w != window; w = w->parentWidget()) {
            if (w->layout())
                w->layout()->activate();
        }
    }
    // Orders by the x of each button's top-left corner in window coordinates; names that match no
    // child are left out.
    std::sort(buttons.begin(), buttons.end(), [window](QWidget *a, QWidget *b) {
        return a->mapTo(window, QPoint()).x() < b->mapTo(window, QPoint()).x();
    });
    QStringList order;
    for (QWidget *button : buttons)
        order.append(button->objectName());
    return order;
}

QString focusedControl()
{
    return controlName(QApplication::focusWidget());
}

QString controlName(QWidget *widget)
{
    QString name;
    // Walks up to the window: unnamed and qt_-prefixed widgets are skipped, the first named one is
    // the control, and the first named ancestor for which isFrame holds adds its name in front.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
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
    // Rejecting the innermost modal dialog makes the next one active; the loop ends when no modal
    // widget is left or the active one is not a dialog.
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
