// Export of a 10,000-field project through the main window, from the command to the file on disk,
// beside its parts: the file dialog (answered at once), making the page, and writing it with its
// bytes built (aim: export takes about what the parts take together, some 100 ms for the page).
// The fastest of several runs of each; the figures are printed and kept (BenchFigures), and a slow
// or busy machine fails nothing. An export that writes no file or shows an error fails the run.
// Runs in this process on the offscreen platform, as the window tests do.
#include "BenchFigures.h"
#include "SampleForms.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ProgramStart.h"
#include "page/PageFile.h"
#include "platform/QXPlatform.h"
#include "widgets/ModalSeam.h"
#include "widgets/OpenSaveDialogHelper.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int kFields = 10000;
constexpr int kRuns = 5;

// The fastest of kRuns runs of work, after one that is not timed, in milliseconds.
double fastestMs(const std::function<void()> &work)
{
    work();
    double best = -1;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

bool errorShown()
{
    const QList<velmora::ModalRecord> &shown = velmora::ModalSeam::shown();
    return std::any_of(shown.begin(), shown.end(), [](const velmora::ModalRecord &record) {
        return record.icon == QMessageBox::Critical || record.icon == QMessageBox::Warning;
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    velmora::Application app(argc, argv);
    TQXPlatform::setApplicationFolderOverride(QStringLiteral(VELMORA_RESOURCES));
    std::optional<velmora::ProgramObjects> objects(std::in_place);
    std::unique_ptr<TfrmMain> mainWindow = velmora::createMainWindow(*objects);
    mainWindow->show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    for (int i = 0; i < kFields; ++i)
        mainWindow->ListField().append(velmora::sample::mixedField(i));
    mainWindow->UpDateGrid();
    auto *exportItem = mainWindow->findChild<QAction *>(QStringLiteral("HTMLExport1"));
    const QString path = home.filePath(QStringLiteral("export.html"));
    bool written = exportItem != nullptr;
    const double exportMs = fastestMs([&] {
        QFile::remove(path);
        velmora::ModalSeam::setNextFileName(path);
        if (exportItem)
            exportItem->trigger();
        written = written && QFile::exists(path) && !errorShown();
    });
    const double dialogMs = fastestMs([&] {
        velmora::ModalSeam::setNextFileName(path);
        const auto dialog = TOpenSaveDialogHelper::ExportHTML(mainWindow.get(), QString());
        velmora::ModalSeam::exec(*dialog);
    });
    QString page;
    const double generateMs = fastestMs([&] { page = velmora::generatePage(mainWindow->Project()); });
    const QString second = home.filePath(QStringLiteral("written.html"));
    const double writeMs = fastestMs([&] { written = written && velmora::writePageFile(second, page); });
    mainWindow.reset();
    objects.reset();
    if (!written) {
        std::fprintf(stderr, "bench_export: the export wrote no page or showed an error\n");
        return 1;
    }

    BenchFigures figures(QStringLiteral("bench_export"));
    figures.add(QStringLiteral("export 10000 fields"), exportMs, QStringLiteral("ms"),
                QStringLiteral("export of 10,000 fields through the window: %1 ms; the file dialog %2 ms, making the "
                               "page %3 ms, writing it %4 ms (fastest of %5 each; aim: the page made and written in "
                               "about 100 ms)")
                    .arg(exportMs, 0, 'f', 1)
                    .arg(dialogMs, 0, 'f', 1)
                    .arg(generateMs, 0, 'f', 1)
                    .arg(writeMs, 0, 'f', 1)
                    .arg(kRuns));
    figures.add(QStringLiteral("file dialog"), dialogMs, QStringLiteral("ms"), QString());
    figures.add(QStringLiteral("make page 10000 fields"), generateMs, QStringLiteral("ms"), QString());
    figures.add(QStringLiteral("write page 10000 fields"), writeMs, QStringLiteral("ms"), QString());
    const double parts = dialogMs + generateMs + writeMs;
    figures.add(QStringLiteral("export / parts"), exportMs / parts, QStringLiteral("ratio"),
                QStringLiteral("export of 10,000 fields takes %1 times its parts together (aim: about 1)")
                    .arg(exportMs / parts, 0, 'f', 2));
    figures.write();
    return 0;
}
