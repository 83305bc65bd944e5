// The program under the application object its main() makes, rather than the one of Qt Test.
#include "GuiTestSupport.h"
#include "MainWindowSupport.h"
#include "TestMain.h"
#include "dialogs/ProjectPropertiesDialog.h"
#include "mainwindow/ProgramStart.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace velmora;
using velmora::test::Fixture;
using velmora::test::child;
using velmora::test::readFile;

namespace {

// The context menu a key opens: its entries and its place; closed again.
QPair<QStringList, QPoint> menuOpenedBy(const std::function<void()> &key)
{
    key();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    const QPoint place = menu->pos();
    menu->close();
    QApplication::processEvents();
    return {entries, place};
}

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileSizeLimitFailsTheSave();
    void endSignals_data();
    void endSignals();
    void shiftF10OpensTheContextMenu_data();
    void shiftF10OpensTheContextMenu();
};

// Under a limit on file sizes, a save that passes it fails and is told like one on a full disk:
// the program goes on, and the file keeps what it held.
void TestProgram::fileSizeLimitFailsTheSave()
{
    Fixture fixture;
    const QString path = fixture.project(QStringLiteral("limited.qxf"), QStringLiteral("Old"));
    const QByteArray old = readFile(path);
    auto window = fixture.shownWindow();
    window->OpenFile(path);
    window->Project().MainSettings.memoEinleitung = QString(100000, u'x');

    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit = before;
    limit.rlim_cur = rlim_t(old.size() + 1000);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    ModalSeam::setNextAnswer(ModalAnswer::Button1); // the error box
    const bool saved = window->actSaveExecute();
    setrlimit(RLIMIT_FSIZE, &before);

    QVERIFY(!saved);
    QCOMPARE(ModalSeam::shown().size(), 1);
    QCOMPARE(ModalSeam::shown().first().icon, QMessageBox::Critical);
    QVERIFY2(ModalSeam::shown().first().text.contains(QStringLiteral("limited.qxf")), qPrintable(ModalSeam::shown().first().text));
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("limited*")}, QDir::Files),
             QStringList{QStringLiteral("limited.qxf")});
}

namespace {

// An X server of the test's own: there the program's message boxes wait for an answer, where the
// offscreen platform answers each at once.
class VirtualScreen
{
public:
    VirtualScreen()
    {
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1280x1024x24")});
        if (m_server.waitForStarted() && m_server.waitForReadyRead(30000))
            m_display = u':' + QString::fromLatin1(m_server.readLine()).trimmed();
    }
    ~VirtualScreen()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(10000))
            m_server.kill();
    }
    VirtualScreen(const VirtualScreen &) = delete;
    VirtualScreen &operator=(const VirtualScreen &) = delete;

    // Empty when the server did not start.
    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// Sees a file that was opened for reading closed again; watching from before the reader starts.
class ReadWatch
{
public:
    explicit ReadWatch(const QString &path)
        : m_watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        if (m_watch >= 0 && inotify_add_watch(m_watch, QFile::encodeName(path).constData(), IN_CLOSE_NOWRITE) < 0) {
            ::close(m_watch);
            m_watch = -1;
        }
    }
    ~ReadWatch()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }
    ReadWatch(const ReadWatch &) = delete;
    ReadWatch &operator=(const ReadWatch &) = delete;

    // Whether the file was read within the time, while the process runs.
    bool wait(const QProcess &process, int milliseconds) const
    {
        const QDeadlineTimer deadline(milliseconds);
        while (m_watch >= 0 && !deadline.hasExpired() && process.state() == QProcess::Running) {
            pollfd ready{m_watch, POLLIN, 0};
            if (::poll(&ready, 1, 100) > 0)
                return true;
        }
        return false;
    }

private:
    int m_watch;
};

} // namespace

void TestProgram::endSignals_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("project"); // opened at start: a sound one leaves the program idle,
                                          // a damaged one with its message box open
    QTest::addColumn<int>("ignored"); // a signal the program was started ignoring (as under nohup),
                                      // sent first; 0: none
    QTest::addColumn<bool>("screen"); // on an X server, where a message box waits; else offscreen
    const std::pair<const char *, int> ends[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto &[name, number] : ends) {
        QTest::addRow("%s, idle", name) << number << "sound" << 0 << false;
        QTest::addRow("%s, a message box open", name) << number << "damaged" << 0 << true;
    }
    QTest::newRow("SIGTERM after an ignored SIGHUP, idle") << int(SIGTERM) << "sound" << int(SIGHUP) << false;
}

// The system asks the program to end: the event loops, a waiting message box's too, return and
// the program ends normally, reporting the signal as a shell does (128 + its number); a signal
// the program was started to ignore stays ignored. Without its handlers the signal kills it.
void TestProgram::endSignals()
{
    QFETCH(int, number);
    QFETCH(QString, project);
    QFETCH(int, ignored);
    QFETCH(bool, screen);
    QTemporaryDir folder;
    const QString home = folder.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    const QString file = folder.filePath(QStringLiteral("opened.qxf"));
    if (project == u"sound")
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_TEST_DATA "/projects/e2e_contact.qxf"), file));
    else
        velmora::test::writeFile(file, "<xml><FileInfo>");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    std::optional<VirtualScreen> server;
    if (screen) {
        server.emplace();
        QVERIFY2(!server->display().isEmpty(), "Xvfb did not start");
        environment.insert(QStringLiteral("DISPLAY"), server->display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    // As started from a terminal, whatever the test runner ignores or blocks.
    program.setChildProcessModifier([ignored] {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const int end : {SIGTERM, SIGHUP, SIGINT})
            std::signal(end, end == ignored ? SIG_IGN : SIG_DFL);
    });
    const ReadWatch watch(file);
    program.start(QStringLiteral(VELMORA_PROGRAM), {file});
    QVERIFY(program.waitForStarted());
    const bool read = watch.wait(program, 60000);
    if (!read)
        program.kill();
    QVERIFY2(read, "the program did not open the project");
    // The window or the message box settles in its event loop.
    QTest::qWait(500);
    QCOMPARE(program.state(), QProcess::Running);
    const pid_t pid = pid_t(program.processId());
    if (ignored > 0) {
        QCOMPARE(::kill(pid, ignored), 0);
        QVERIFY(!program.waitForFinished(500));
    }
    QCOMPARE(::kill(pid, number), 0);
    const bool ended = program.waitForFinished(30000);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program did not end");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + number);
}

void TestProgram::shiftF10OpensTheContextMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const char *language : {"English", "Deutsch"}) {
        for (const auto &[window, control] : {std::pair{"main window", "edtTitel"}, std::pair{"main window", "memoEinleitung"},
                                              std::pair{"form properties", "edtURL"}, std::pair{"form properties", "edtComment"}})
            QTest::addRow("%s, %s, %s", language, window, control) << language << window << control;
    }
}

// Shift+F10 in a text control opens the menu that the Menu key opens there (Qt's platform turns
// the Menu key into a keyboard context-menu event at the text cursor), at the same place.
void TestProgram::shiftF10OpensTheContextMenu()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    Fixture fixture(language);
    auto main = fixture.shownWindow();
    std::unique_ptr<TfrmProjectSettings> properties;
    QWidget *shown = main.get();
    if (window == u"form properties") {
        properties = std::make_unique<TfrmProjectSettings>(main->Project().ExtSettings.ProjectSettings, main.get());
        properties->show();
        shown = properties.get();
    }
    QApplication::setActiveWindow(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto *target = child<QWidget>(shown, qPrintable(control));
    target->setFocus();
    QTest::keyClicks(target, QStringLiteral("ab"));

    const auto byMenuKey = menuOpenedBy([target] {
        const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QCoreApplication::sendEvent(target, &menuKey);
    });
    QVERIFY(!byMenuKey.first.isEmpty());
    const auto byShiftF10 = menuOpenedBy([target] { QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier); });
    QCOMPARE(byShiftF10.first, byMenuKey.first);
    QCOMPARE(byShiftF10.second, byMenuKey.second);
    // The key went to the menu, not into the text.
    QVERIFY(!QApplication::activePopupWidget());
}

int main(int argc, char *argv[])
{
    velmora::Application app(argc, argv);
    velmora::test::Guarded<TestProgram> test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program.moc"
