// Runs the program as a user would, on whatever platform Qt is given (offscreen in the tests):
// it starts with its windows, opens the project named on the command line, saves it under another
// name with "Save as" when asked to, shows the "HTML Code" tab, exports the page through the
// Export menu into the file the file dialog is answered with, and closes without saving. Exits 0
// when all of that happened.
//   userdriver [--save=FILE] --export=FILE PROJECT
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ProgramStart.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "widgets/DesktopServices.h"
#include "widgets/ModalSeam.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "userdriver: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1);
}

// Runs step once ready() holds, looking every 20 ms.
void when(std::function<bool()> ready, std::function<void()> step)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, ready, step] {
        if (!ready())
            return;
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start(20);
}

template<typename T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        fail(QStringLiteral("no %1 in the main window").arg(QLatin1String(name)));
    return found;
}

void clickMenuItem(QWidget *window, const char *menuName, const char *itemName)
{
    auto *menu = child<QMenu>(window, menuName);
    auto *item = child<QAction>(window, itemName);
    menu->popup(window->mapToGlobal(QPoint(20, 20)));
    if (!menu->actionGeometry(item).isValid())
        fail(QStringLiteral("%1 is not in the menu").arg(QLatin1String(itemName)));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

} // namespace

int main(int argc, char *argv[])
{
    velmora::Application app(argc, argv);
    QString exportFile;
    QString saveFile;
    for (const QString &argument : QCoreApplication::arguments()) {
        if (argument.startsWith(QStringLiteral("--export=")))
            exportFile = argument.mid(9);
        else if (argument.startsWith(QStringLiteral("--save=")))
            saveFile = argument.mid(7);
    }
    const QStringList projects = velmora::filesToOpen(QCoreApplication::arguments());
    if (exportFile.isEmpty() || projects.size() != 1) {
        std::fprintf(stderr, "usage: userdriver [--save=FILE] --export=FILE PROJECT\n");
        return 2;
    }
    TQXPlatform::setApplicationFolderOverride(QStringLiteral(VELMORA_RESOURCES));
    QFile::remove(exportFile);
    if (!saveFile.isEmpty())
        QFile::remove(saveFile);

    // The program's start, as its main() makes it; nothing is handed to the system.
    velmora::installDesktopServices();
    velmora::setOpenHandler([](const QString &target) {
        fail(QStringLiteral("asked to open ") + target);
        return false;
    });
    velmora::ProgramObjects objects;
    std::unique_ptr<TfrmMain> mainWindow = velmora::createMainWindow(objects);
    TfrmMain *const window = mainWindow.get();
    window->show();
    window->requestOpen(projects.first());
    QTimer::singleShot(30000, qApp, [] { fail(QStringLiteral("no end after 30 s")); });

    when([&] { return window->Project().strSavePath == projects.first(); }, [&] {
        if (!saveFile.isEmpty()) {
            velmora::ModalSeam::setNextFileName(saveFile);
            clickMenuItem(window, "Datei1", "Speichernunter1");
            if (!QFile::exists(saveFile))
                fail(QStringLiteral("nothing was saved"));
        }
        auto *tabs = child<QTabWidget>(window, "PageControl1");
        const int index = tabs->indexOf(child<QWidget>(window, "tsHTML"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        if (!child<QPlainTextEdit>(window, "memoHtml")->toPlainText().contains(QStringLiteral("<form name=\"QXFORM\"")))
            fail(QStringLiteral("the HTML Code tab shows no page"));

        // The user picks the file in the export dialog.
        velmora::ModalSeam::setNextFileName(exportFile);
        clickMenuItem(window, "Export1", "HTMLExport1");
        if (!QFile::exists(exportFile))
            fail(QStringLiteral("nothing was exported"));
        for (const velmora::ModalRecord &record : velmora::ModalSeam::shown()) {
            if (record.kind != velmora::ModalRecord::FileDialog)
                fail(QStringLiteral("the program said: ") + record.text);
        }

        // Closing asks whether to save: No.
        velmora::ModalSeam::setNextAnswer(velmora::ModalAnswer::Button2);
        window->close();
        if (window->isVisible())
            fail(QStringLiteral("the main window did not close"));
        QCoreApplication::quit();
    });
    const int result = app.exec();
    mainWindow.reset();
    std::printf("userdriver: exported %s\n", qPrintable(exportFile));
    return result;
}
