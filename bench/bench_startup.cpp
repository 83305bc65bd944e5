// Start-up time and idle cost of the program.
//   (a) the CPU time the program uses over an idle stretch with the language timer running, as
//       a share of one core (aim: at most 0.3 %), beside a bare Qt window with an empty timer of
//       the same interval, the floor any program with such a timer pays;
//   (b) the time from process start to the end of the main window's first paint, against a bare
//       Qt main window started the same way (aim: at most 2 times);
//   (c) the "HTML Code" tab of a 1,000-field project, from the click to the text on screen (aim: at
//       most 100 ms).
// The figures are printed and kept (BenchFigures); a slow or busy machine fails nothing.
// Each measurement runs in a fresh child process of this program on the offscreen platform.
//   bench_startup                       20 s idle, as run by hand
//   bench_startup --idle-seconds N      N s idle
//   bench_startup --benchmark_min_time=...   the test command's short run: 5 s idle
#include "BenchFigures.h"
#include "SampleForms.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ProgramStart.h"
#include "platform/QXPlatform.h"
#include "widgets/DesktopServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace {

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double monotonicMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Prints a child's figure for the parent, in digits that do not follow the locale the application
// object sets (a German system would write "123,456").
void printFigure(double value, int decimals)
{
    std::printf("%s\n", BenchFigures::toText(value, decimals).constData());
    std::fflush(stdout);
}

// Once the first paint of a window is done (the user sees it), prints the time on the system's
// monotonic clock, which the parent started its watch on, and ends the event loop.
void reportWhenShown()
{
    struct FirstPaint : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                // Queued: the paint pass that began here finishes first.
                QTimer::singleShot(0, qApp, [] {
                    printFigure(monotonicMs(), 3);
                    // exit(), not quit(): quitting would close the windows and ask whether to save.
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
        bool seen = false;
    };
    qApp->installEventFilter(new FirstPaint);
}

int childBare(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(980, 700);
    reportWhenShown();
    window.show();
    return app.exec();
}

// The program as its start makes it; the main window goes before the objects it uses.
struct StartedProgram
{
    StartedProgram()
    {
        TQXPlatform::setApplicationFolderOverride(QStringLiteral(VELMORA_RESOURCES));
        velmora::installDesktopServices();
        objects.emplace();
        window = velmora::createMainWindow(*objects);
        window->show();
    }

    std::optional<velmora::ProgramObjects> objects;
    std::unique_ptr<TfrmMain> window;
};

int childVelmora(int argc, char *argv[])
{
    velmora::Application app(argc, argv);
    reportWhenShown();
    const StartedProgram program;
    return app.exec();
}

// Prints the processor time the running application spends over seconds of idling, measured
// from a second after the start, when the start-up work is done.
void measureIdle(QCoreApplication &app, int seconds)
{
    static double start = 0;
    QTimer::singleShot(1000, &app, [] { start = processCpuSeconds(); });
    QTimer::singleShot(1000 + seconds * 1000, &app, [] {
        printFigure(processCpuSeconds() - start, 6);
        QCoreApplication::exit(0);
    });
}

int childIdle(int argc, char *argv[], int seconds)
{
    velmora::Application app(argc, argv);
    const StartedProgram program;
    measureIdle(app, seconds);
    return app.exec();
}

// The "HTML Code" tab of a project of fields fields: from the click on the tab (the page is made
// and handed to the text box) to the end of the paint that shows the text. Prints milliseconds.
int childHtmlTab(int argc, char *argv[], int fields)
{
    velmora::Application app(argc, argv);
    const StartedProgram program;
    TfrmMain *const mainWindow = program.window.get();
    for (int i = 0; i < fields; ++i)
        mainWindow->ListField().append(velmora::sample::mixedField(i));
    mainWindow->UpDateGrid();
    auto *tabs = mainWindow->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    auto *htmlTab = mainWindow->findChild<QWidget *>(QStringLiteral("tsHTML"));
    auto *memo = mainWindow->findChild<QPlainTextEdit *>(QStringLiteral("memoHtml"));
    if (!tabs || !htmlTab || !memo)
        return 1;
    static double clicked = 0;
    struct TextPainted : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && clicked > 0 && !seen) {
                seen = true;
                QTimer::singleShot(0, qApp, [] {
                    printFigure(monotonicMs() - clicked, 3);
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
        bool seen = false;
    };
    memo->viewport()->installEventFilter(new TextPainted);
    // Once the window and the windows built after it are up.
    QTimer::singleShot(500, &app, [tabs, htmlTab] {
        clicked = monotonicMs();
        tabs->setCurrentWidget(htmlTab);
    });
    return app.exec();
}

// The floor: a bare Qt main window with an empty timer of the language timer's interval.
int childIdleBare(int argc, char *argv[], int seconds)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(980, 700);
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &app, [] {});
    timer.start(150);
    measureIdle(app, seconds);
    return app.exec();
}

struct Child
{
    double startMs = 0; // the monotonic clock when the child was started
    double figure = 0; // what it printed
};

// A child of this program, started on the offscreen platform with its own home folder.
struct RunningChild
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QStringList arguments;
    double startMs = 0;
};

RunningChild startChild(const QStringList &arguments, const QString &home)
{
    RunningChild child;
    child.arguments = arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.process->setProcessEnvironment(environment);
    child.startMs = monotonicMs();
    child.process->start(QCoreApplication::applicationFilePath(), arguments);
    return child;
}

Child finishChild(RunningChild &running)
{
    QProcess &process = *running.process;
    const QString arguments = running.arguments.join(u' ');
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "child %s failed:\n%s\n", qPrintable(arguments), process.readAllStandardError().constData());
        process.kill();
        process.waitForFinished(5000);
        std::exit(1);
    }
    // A child that printed no figure measured nothing: no number may stand in for it.
    const QByteArray output = process.readAllStandardOutput();
    const std::optional<double> figure = BenchFigures::fromText(output);
    if (!figure) {
        std::fprintf(stderr, "child %s printed no figure but \"%s\"\n", qPrintable(arguments), output.constData());
        std::exit(1);
    }
    return {running.startMs, *figure};
}

Child runChild(const QStringList &arguments, const QString &home)
{
    RunningChild running = startChild(arguments, home);
    return finishChild(running);
}

double medianStartMs(const QString &mode, const QString &home, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const Child child = runChild({mode}, home);
        times.push_back(child.figure - child.startMs);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == u"--child-bare")
        return childBare(argc, argv);
    if (mode == u"--child-velmora")
        return childVelmora(argc, argv);
    if (mode == u"--child-idle")
        return childIdle(argc, argv, argc > 2 ? std::atoi(argv[2]) : 20);
    if (mode == u"--child-html-tab")
        return childHtmlTab(argc, argv, argc > 2 ? std::atoi(argv[2]) : 1000);
    if (mode == u"--child-idle-bare")
        return childIdleBare(argc, argv, argc > 2 ? std::atoi(argv[2]) : 20);

    int idleSeconds = 20;
    int runs = 7;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == u"--idle-seconds" && i + 1 < argc)
            idleSeconds = std::max(1, std::atoi(argv[++i]));
        else if (argument.startsWith(u"--benchmark_min_time")) {
            idleSeconds = 5;
            runs = 3;
        }
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    // The first start creates the data folder; measure later starts, as a user meets them.
    runChild({QStringLiteral("--child-velmora")}, home.path());

    const double bare = medianStartMs(QStringLiteral("--child-bare"), home.path(), runs);
    const double velmora = medianStartMs(QStringLiteral("--child-velmora"), home.path(), runs);
    BenchFigures figures(QStringLiteral("bench_startup"));
    figures.add(QStringLiteral("start velmora"), velmora, QStringLiteral("ms"), QString());
    figures.add(QStringLiteral("start bare Qt window"), bare, QStringLiteral("ms"), QString());
    figures.add(QStringLiteral("start ratio"), velmora / bare, QStringLiteral("ratio"),
                QStringLiteral("start to shown main window (median of %1): Velmora %2 ms, bare Qt window %3 ms, "
                               "ratio %4 (aim: at most 2)")
                    .arg(runs)
                    .arg(velmora, 0, 'f', 1)
                    .arg(bare, 0, 'f', 1)
                    .arg(velmora / bare, 0, 'f', 2));

    std::vector<double> tabTimes;
    for (int i = 0; i < 3; ++i)
        tabTimes.push_back(runChild({QStringLiteral("--child-html-tab"), QStringLiteral("1000")}, home.path()).figure);
    std::sort(tabTimes.begin(), tabTimes.end());
    figures.add(QStringLiteral("html tab 1000 fields"), tabTimes[1], QStringLiteral("ms"),
                QStringLiteral("\"HTML Code\" tab of 1,000 fields, from the click to the text on screen (median of 3): "
                               "%1 ms (aim: at most 100 ms)")
                    .arg(tabTimes[1], 0, 'f', 1));

    // Both idle stretches at once: each child measures its own processor time, and the two
    // mostly sleep.
    RunningChild idleChild = startChild({QStringLiteral("--child-idle"), QString::number(idleSeconds)}, home.path());
    RunningChild bareChild =
        startChild({QStringLiteral("--child-idle-bare"), QString::number(idleSeconds)}, home.path());
    const double idle = 100.0 * finishChild(idleChild).figure / idleSeconds;
    const double idleBare = 100.0 * finishChild(bareChild).figure / idleSeconds;
    figures.add(QStringLiteral("idle cpu"), idle, QStringLiteral("percent of one core"),
                QStringLiteral("idle for %1 s with the language timer: %2 % of one core; a bare Qt window with an "
                               "empty 150 ms timer: %3 % (aim: at most 0.3 %)")
                    .arg(idleSeconds)
                    .arg(idle, 0, 'f', 3)
                    .arg(idleBare, 0, 'f', 3));
    figures.add(QStringLiteral("idle cpu bare timer"), idleBare, QStringLiteral("percent of one core"), QString());
    return figures.write() ? 0 : 1;
}
