// Keys under the desktops' real platform themes. Qt chooses its platform theme once, when the
// application starts, from XDG_CURRENT_DESKTOP: so every row runs in a process of its own on an X
// server the test starts, and GNOME's rows run Qt's GTK3 theme itself, not a style that answers
// like it.
#include "TestMain.h"
#include "GuiTestSupport.h"
#include "MainWindowSupport.h"
#include "dialogs/ExtendedSettingsDialog.h"
#include "dialogs/FormMailerAddressDialog.h"
#include "dialogs/ProjectPropertiesDialog.h"
#include "fields/SingleLineField.h"
#include "project/ExtSettings.h"
#include "widgets/ProgramSettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <tuple>

using namespace velmora;
using velmora::test::child;
using velmora::test::Fixture;

namespace {

// What a row process saw, one line: the theme, then what the keys did.
void tell(const QString &what)
{
    std::fputs(qPrintable(what + u'\n'), stdout);
    std::fflush(stdout);
}

// Qt's GTK3 theme is a plugin: loaded, it is the theme in use.
QString theme()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return maps.readAll().contains("/libqgtk3.so") ? QStringLiteral("gtk3") : QStringLiteral("built-in");
}

bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QString dialogOutcome(const QDialog &dialog)
{

    if (dialog.isVisible())
        return QStringLiteral("open");
    return dialog.result() == QDialog::Accepted ? QStringLiteral("OK") : QStringLiteral("Cancel");
}

// The name of what the key on the control opens: a modal dialog (closed again) or a pop-up menu.
QString whatKeyOpens(QWidget *control, Qt::Key key)
{
    QString opened = QStringLiteral("nothing");
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = dialog->objectName();
            dialog->reject();
        }
    });
    watch.start();
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, key);
    QApplication::processEvents();
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
        opened = menu->objectName();
        menu->close();
    }
    return opened;
}

// One row, in the process of its own: the case's keys under the theme that the desktop chose.
QString runCase(const QString &name, const QString &language)
{
    Fixture fixture(language);
    if (name == u"address editor") {
        TfrmFormMailLinkEdit dialog;
        dialog.edtFormmailLink()->setText(QStringLiteral("https://a.example/f.php"));
        if (!showActive(&dialog))
            return QStringLiteral("not active");
        dialog.edtFormmailLink()->setFocus();
        QTest::keyClick(dialog.edtFormmailLink(), Qt::Key_End);
        QTest::keyClicks(dialog.edtFormmailLink(), QStringLiteral("x"));
        QTest::keyClick(dialog.edtFormmailLink(), Qt::Key_Return);
        return dialogOutcome(dialog) + u' ' + dialog.edtFormmailLink()->text();
    }
    if (name == u"form properties address") {
        TProjectSettings settings;
        settings.url = QStringLiteral("https://a.example/");
        TfrmProjectSettings dialog(settings);
        if (!showActive(&dialog))
            return QStringLiteral("not active");
        auto *address = child<QLineEdit>(&dialog, "edtURL");
        address->setFocus();
        QTest::keyClick(address, Qt::Key_End);
        QTest::keyClicks(address, QStringLiteral("x"));
        QTest::keyClick(address, Qt::Key_Return);
        return dialogOutcome(dialog) + u' ' + settings.url;
    }
    if (name == u"extended settings check box") {
        TfrmErwEinstellungen dialog;
        dialog.loadFrom(TExtSettings());
        if (!showActive(&dialog))
            return QStringLiteral("not active");
        auto *box = child<QCheckBox>(&dialog, "chkMailFelder");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QTest::keyClick(box, Qt::Key_Enter);
        TExtSettings saved;
        dialog.saveTo(saved);
        return dialogOutcome(dialog) + (saved.kopie_absender ? QStringLiteral(" ticked") : QStringLiteral(" not ticked"));
    }
    if (name == u"program settings language") {
        auto window = fixture.window();
        TfrmProgramSet dialog;
        if (!showActive(&dialog))
            return QStringLiteral("not active");
        auto *list = child<QComboBox>(&dialog, "CmbLanguage");
        list->setFocus();
        // The first letter of the other language.
        QTest::keyClick(list, language == u"Deutsch" ? Qt::Key_E : Qt::Key_D);
        QTest::keyClick(list, Qt::Key_Return);
        QString outcome = dialogOutcome(dialog) + u' ' + list->currentText();
        if (QApplication::activePopupWidget()) {
            outcome += QStringLiteral(" (list open)");
            QApplication::activePopupWidget()->close();
        }
        return outcome;
    }
    // The main window's buttons, with a field in the grid to edit.
    auto window = fixture.window();
    if (!showActive(window.get()))
        return QStringLiteral("not active");
    if (name.startsWith(u"start")) {
        QWidget *focus = window->focusWidget();
        return focus ? whatKeyOpens(focus, Qt::Key_Return) : QStringLiteral("nothing");
    }
    window->ListField().append(velmora::test::field(std::make_unique<TEinzField>(), QStringLiteral("name")));
    window->UpDateGrid();
    window->selectRow(0);
    const QStringList parts = name.split(u' ');
    const Qt::Key key = parts.last() == u"Enter" ? Qt::Key_Enter : Qt::Key_Return;
    return whatKeyOpens(child<QWidget>(window.get(), qPrintable(parts.first())), key);
}

int runRow(const QString &name, const QString &language)
{
    int argc = 1;
    char program[] = "tst_desktopkeys";
    char *argv[] = {program, nullptr};
    // The test's pinned surroundings name the offscreen platform; the row runs on the X server.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    tell(theme() + u' ' + runCase(name, language));
    return 0;
}

} // namespace

class TestDesktopKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void returnPressesTheDefaultButton_data();
    void returnPressesTheDefaultButton();
    void mainWindowButtonsTakeReturn_data();
    void mainWindowButtonsTakeReturn();

private:
    QString runRowProcess(const QString &desktop, const QString &name, const QString &language);

    QProcess m_server;
    QByteArray m_display;
};

// An X server of the test's own, on a display number the server finds free itself. Every row's
// process is a client of it, one after the other, so it must not reset when its last client
// leaves (-noreset): a reset drops every connection it holds, and on a busy machine the server
// could take the next row's connection before it saw the last one close, and the row then failed
// with "could not connect to display".
void TestDesktopKeys::initTestCase()
{
    m_server.setProgram(QStringLiteral("Xvfb"));
    m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                           QStringLiteral("-noreset")});
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    m_server.start();
    QVERIFY2(m_server.waitForStarted(), "Xvfb did not start: velmora.sh installs it with the test packages");
    while (!m_server.canReadLine() && m_server.state() == QProcess::Running)
        m_server.waitForReadyRead(10000);
    const QByteArray number = m_server.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), m_server.readAllStandardError().constData());
    m_display = ':' + number;
}

void TestDesktopKeys::cleanupTestCase()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QString TestDesktopKeys::runRowProcess(const QString &desktop, const QString &name, const QString &language)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    environment.remove(QStringLiteral("QT_STYLE_OVERRIDE"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    // A KDE session names its version; Qt's KDE theme needs it.
    if (desktop == u"KDE")
        environment.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
    else
        environment.remove(QStringLiteral("KDE_SESSION_VERSION"));
    QProcess row;
    row.setProcessEnvironment(environment);
    row.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--row"), name, language});
    if (!row.waitForFinished(60000)) {
        row.kill();
        row.waitForFinished();
        return QStringLiteral("no answer");
    }
    const QString said = QString::fromUtf8(row.readAllStandardOutput()).trimmed();
    if (row.exitStatus() != QProcess::NormalExit || said.isEmpty())
        return QStringLiteral("failed: ") + QString::fromUtf8(row.readAllStandardError());
    return said;
}

// The theme each desktop gets: GNOME's is Qt's GTK3 theme (the Debian package qt6-gtk-platformtheme).
static QString themeOf(const QString &desktop)
{
    return desktop == u"GNOME" ? QStringLiteral("gtk3") : QStringLiteral("built-in");
}

static void addDesktopRows(const std::function<void(const QString &desktop, const QString &language)> &add)
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    for (const char *desktop : {"GNOME", "KDE", ""}) {
        for (const char *language : {"English", "Deutsch"})
            add(QString::fromLatin1(desktop), QString::fromLatin1(language));
    }
}

void TestDesktopKeys::returnPressesTheDefaultButton_data()
{
    addDesktopRows([](const QString &desktop, const QString &language) {
        const QString row = (desktop.isEmpty() ? QStringLiteral("no desktop") : desktop) + QStringLiteral(", ") + language + QStringLiteral(", ");
        const auto add = [&](const char *name, const QString &expected) {
            QTest::newRow(qPrintable(row + QLatin1String(name))) << desktop << language << QString::fromLatin1(name) << expected;
        };
        add("address editor", QStringLiteral("OK https://a.example/f.phpx"));
        add("form properties address", QStringLiteral("OK https://a.example/x"));
        add("extended settings check box", QStringLiteral("OK ticked"));
        add("program settings language", language == u"Deutsch" ? QStringLiteral("OK English") : QStringLiteral("OK Deutsch"));
    });
}

// Return in a control of a dialog presses its default button under every desktop: in an edit, on
// a check box (GTK3 would tick it again) and in a closed choice list (GTK3 would open it).
void TestDesktopKeys::returnPressesTheDefaultButton()
{
    QFETCH(QString, desktop);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(runRowProcess(desktop, name, language), themeOf(desktop) + u' ' + expected);
}

void TestDesktopKeys::mainWindowButtonsTakeReturn_data()
{
    addDesktopRows([](const QString &desktop, const QString &language) {
        const QString row = (desktop.isEmpty() ? QStringLiteral("no desktop") : desktop) + QStringLiteral(", ") + language + QStringLiteral(", ");
        const std::tuple<const char *, const char *, const char *> buttons[] = {
            {"SpeedButtonNew", "Return", "PopupNew"},
            {"SpeedButtonEdit", "Return", "TfrmEinzField"},
            {"SpeedButtonEdit", "Enter", "TfrmEinzField"},
            {"btErwEinstellungen", "Return", "frmErwEinstellungen"},
            // The window as it opens, the focus where it puts it, unseen: Return starts nothing.
            {"start", "Return", "nothing"}};
        for (const auto &[button, key, opens] : buttons) {
            const QString name = QLatin1String(button) + u' ' + QLatin1String(key);
            QTest::newRow(qPrintable(row + name)) << desktop << language << name << QString::fromLatin1(opens);
        }
    });
}

// Return and Enter on the main window's buttons do what Space does, under every desktop; Return
// in the window as it opens starts nothing.
void TestDesktopKeys::mainWindowButtonsTakeReturn()
{
    QFETCH(QString, desktop);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(runRowProcess(desktop, name, language), themeOf(desktop) + u' ' + expected);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--row") == 0)
        return runRow(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QCoreApplication app(argc, argv);
    velmora::test::Guarded<TestDesktopKeys> test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktopkeys.moc"
