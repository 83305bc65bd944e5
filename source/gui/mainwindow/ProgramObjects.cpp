#include "mainwindow/ProgramObjects.h"

#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/FileHistory.h"
#include "widgets/AboutBox.h"
#include "widgets/HelpWindow.h"
#include "widgets/ProgramSettingsWindow.h"
#include "widgets/SplashWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora {

namespace {

void copyFromResourcesIfMissing(const QString &name)
{
    // A link whose target is gone (a drive not mounted) is the user's: it is told of, not replaced.
    const QString target = TQXPlatform::GetApplicationDataFolder(name);
    if (!target.isEmpty() && !QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
        QFile::copy(TQXPlatform::GetApplicationFolder(name), target);
}

} // namespace

ProgramObjects::ProgramObjects()
    : m_settings(std::make_unique<TProgramSettings>())
{
    Settings = m_settings.get();
    m_fileHistory = std::make_unique<TFileHistory>();
    QDir().mkdir(TQXPlatform::GetApplicationDataFolder());
    // Without a data folder there is nothing to copy; the report at start says why.
    if (QFileInfo(TQXPlatform::GetApplicationDataFolder()).isDir()) {
        copyFromResourcesIfMissing(QStringLiteral("vorlagen.xml"));
        copyFromResourcesIfMissing(QStringLiteral("formmailers.xml"));
    }
}

ProgramObjects::~ProgramObjects()
{
    // The windows go while the settings they read are still there.
    m_programSettings.reset();
    m_splash.reset();
    m_aboutBox.reset();
    m_help.reset();
    m_fileHistory.reset();
    if (Settings == m_settings.get())
        Settings = nullptr;
}

void ProgramObjects::createWindows()
{
    if (windowsCreated())
        return;
    m_help = std::make_unique<TfrmHelp>();
    m_aboutBox = std::make_unique<TAboutBox>();
    m_splash = std::make_unique<TfrmSplash>();
    m_programSettings = std::make_unique<TfrmProgramSet>();
}

TAboutBox &ProgramObjects::aboutBox()
{
    createWindows();
    return *m_aboutBox;
}

TfrmProgramSet &ProgramObjects::programSettingsWindow()
{
    createWindows();
    return *m_programSettings;
}

} // namespace velmora
