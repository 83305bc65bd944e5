#include "mainwindow/ProgramStart.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramObjects.h"
#include "platform/EndSignals.h"
#include "widgets/ContextMenuKey.h"
#include "widgets/DesktopServices.h"
#include "widgets/ErrorReport.h"

#include <QFileInfo>

#include <csignal>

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

std::unique_ptr<TfrmMain> createMainWindow(ProgramObjects &objects)
{
    auto main = std::make_unique<TfrmMain>(objects);
    TfrmMain *const window = main.get();
    // Queued: the first paint finishes and reaches the screen before the rest is built.
    QObject::connect(window, &TfrmMain::firstPainted, window, [window, &objects] { buildAfterFirstPaint(objects, *window); },
                     Qt::QueuedConnection);
    return main;
}

void buildAfterFirstPaint(ProgramObjects &objects, TfrmMain &window)
{
    objects.createWindows();
    window.createDialogs();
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
    ProgramObjects objects;
    const std::unique_ptr<TfrmMain> main = createMainWindow(objects);
    main->show();
    for (const QString &file : filesToOpen(QCoreApplication::arguments()))
        main->requestOpen(file);
    return app.exec();
}

} // namespace velmora
