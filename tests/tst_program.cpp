// The program under the application object its main() makes, rather than the one of Qt Test.
#include "GuiTestSupport.h"
#include "MainWindowSupport.h"
#include "mainwindow/ProgramStart.h"

#include <QDir>
#include <QMessageBox>
#include <QtTest>

#include <sys/resource.h>

using namespace velmora;
using velmora::test::Fixture;
using velmora::test::readFile;

class TestProgram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileSizeLimitFailsTheSave();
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

int main(int argc, char *argv[])
{
    velmora::Application app(argc, argv);
    TestProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program.moc"
