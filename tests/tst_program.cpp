// The program under the application object its main() makes, rather than the one of Qt Test.
#include "GuiTestSupport.h"
#include "MainWindowSupport.h"
#include "dialogs/ProjectPropertiesDialog.h"
#include "mainwindow/ProgramStart.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include <sys/resource.h>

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
    TestProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program.moc"
