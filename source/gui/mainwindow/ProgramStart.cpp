#include "mainwindow/ProgramStart.h"

#include "mainwindow/MainWindow.h"
#include "platform/EndSignals.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/FileHistory.h"
#include "widgets/AboutBox.h"
#include "widgets/ContextMenuKey.h"
#include "widgets/DesktopServices.h"
#include "widgets/ErrorReport.h"
#include "widgets/HelpWindow.h"
#include "widgets/ProgramSettingsWindow.h"
#include "widgets/SplashWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

TfrmHelp *frmHelp = nullptr;
TAboutBox *AboutBox = nullptr;
TfrmSplash *frmSplash = nullptr;
TfrmProgramSet *frmProgramSet = nullptr;
TFileHistory *FileHistory = nullptr;

namespace velmora {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Velmora"));
    setApplicationDisplayName(QStringLiteral("Velmora"));
    velmora::openContextMenuOnShiftF10(this);
#ifdef SIGXFSZ
    // Under a limit on file sizes the system would end the program at the first write beyond
    // it; ignored, that write fails, and the save is reported like one on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportError(error);
    } catch (...) {
        reportError(QString());
    }
    return false;
}

namespace {
bool remainingWindowsPending = false;

void copyFromResourcesIfMissing(const QString &name)
{
    // A link whose target is gone (a drive not mounted) is the user's: it is told of, not replaced.
    const QString target = TQXPlatform::GetApplicationDataFolder(name);
    if (!target.isEmpty() && !QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
        QFile::copy(TQXPlatform::GetApplicationFolder(name), target);
}
} // namespace

void createProgramObjects()
{
    // The settings object's creation may write its file, and a failed write asks for the
    // language of its message: no freed object may answer.
    delete std::exchange(Settings, nullptr);
    Settings = new TProgramSettings;
    delete FileHistory;
    FileHistory = new TFileHistory;
    QDir().mkdir(TQXPlatform::GetApplicationDataFolder());
    // Without a data folder there is nothing to copy; the report at start says why.
    if (QFileInfo(TQXPlatform::GetApplicationDataFolder()).isDir()) {
        copyFromResourcesIfMissing(QStringLiteral("vorlagen.xml"));
        copyFromResourcesIfMissing(QStringLiteral("formmailers.xml"));
    }
}

void destroyProgramObjects()
{
    delete std::exchange(FileHistory, nullptr);
    delete std::exchange(Settings, nullptr);
}

void createWindows()
{
    createProgramObjects();
    auto *main = new TfrmMain;
    remainingWindowsPending = true;
    // Queued: the first paint finishes and reaches the screen before the rest is built.
    QObject::connect(main, &TfrmMain::firstPainted, main, &createRemainingWindows, Qt::QueuedConnection);
}

void createRemainingWindows()
{
    if (!remainingWindowsPending)
        return;
    remainingWindowsPending = false;
    frmHelp = new TfrmHelp;
    AboutBox = new TAboutBox;
    frmSplash = new TfrmSplash;
    frmProgramSet = new TfrmProgramSet;
    if (frmMain)
        frmMain->createDialogs();
}

void destroyWindows()
{
    remainingWindowsPending = false;
    // The main window goes last, the objects every window reads after it.
    delete std::exchange(frmProgramSet, nullptr);
    delete std::exchange(frmSplash, nullptr);
    delete std::exchange(AboutBox, nullptr);
    delete std::exchange(frmHelp, nullptr);
    delete frmMain;
    destroyProgramObjects();
}

QStringList filesToOpen(const QStringList &arguments)
{
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.startsWith(u'-'))
            continue; // an option of the toolkit's, such as -platform
        files.append(QFileInfo(argument).absoluteFilePath());
    }
    return files;
}

int runProgram(int argc, char *argv[])
{
    Application app(argc, argv);
    endNormallyOnSignals();
    installDesktopServices();
    createWindows();
    frmMain->show();
    for (const QString &file : filesToOpen(QCoreApplication::arguments()))
        frmMain->requestOpen(file);
    const int result = app.exec();
    destroyWindows();
    return result;
}

} // namespace velmora
