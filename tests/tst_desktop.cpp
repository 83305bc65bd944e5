/*
 * Checks how targets become URLs and how a failing desktop opener is reported. Local paths,
 * including relative ones and ones with spaces or shell characters, must become file URLs, while
 * web addresses stay as they are. The opener test puts a script named xdg-open first on PATH. The
 * script records its pid and argument, then exits with the row's status. The test then compares
 * what the message handler collected.
 */
#include "TestMain.h"
#include "TestSupport.h"

#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "widgets/DesktopServices.h"

#include <QTest>

#include <csignal>

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urlForTarget_data();
    void urlForTarget();
    void openerThatFailsIsTold_data();
    void openerThatFailsIsTold();
};

void TestDesktop::urlForTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("page in temp") << "/tmp/temp qxform.htm" << QUrl::fromLocalFile(QStringLiteral("/tmp/temp qxform.htm"));
    // The semicolon, backquotes and spaces must come back inside one file URL, neither split nor
    // run.
    QTest::newRow("shell characters stay a path") << "/tmp/a;rm -rf x`y`.htm" << QUrl::fromLocalFile(QStringLiteral("/tmp/a;rm -rf x`y`.htm"));
    QTest::newRow("check url") << "https://example.org/formmail.php?action=checkurl"
                               << QUrl(QStringLiteral("https://example.org/formmail.php?action=checkurl"));
    QTest::newRow("relative file") << "de_formmailer.htm" << QUrl::fromLocalFile(QStringLiteral("de_formmailer.htm"));
}

void TestDesktop::urlForTarget()
{
    QFETCH(QString, target);
    QFETCH(QUrl, expected);
    QCOMPARE(velmora::urlForTarget(target), expected);
}

void TestDesktop::openerThatFailsIsTold_data()
{
    QTest::addColumn<int>("status"); // how the desktop's opener ends
    QTest::addColumn<QString>("told");
    // Exit status 4 must produce exactly this text, naming both the address and the status.
    QTest::newRow("no program for the address") << 4 << "The system could not open \"https://example.org/danke.html\": no program is "
                                                        "set up for this kind of file or address, or the program for it failed "
                                                        "(xdg-open ended with status 4).";
    // Exit status 0 means nothing is told.
    QTest::newRow("opened") << 0 << "";
}

// The desktop's opener starts, takes the address and only then finds that nothing opens it: the
// user hears so.
void TestDesktop::openerThatFailsIsTold()
{
    QFETCH(int, status);
    QFETCH(QString, told);
    velmora::test::Sandbox sandbox;
    sandbox.useRealLanguageFile();
    QTemporaryDir bin;
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    // %1 becomes the status; the script writes its pid to opener.pid and its first argument to
    // opener.asked.
    velmora::test::writeFile(opener,
                             QStringLiteral("#!/bin/sh\necho $$ > \"$0.pid\"\nprintf '%s' \"$1\" > \"$0.asked\"\nexit %1\n").arg(status).toUtf8());
    QVERIFY(QFile::setPermissions(opener, QFile::permissions(opener) | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // Prepending the temporary directory makes this script the xdg-open found first.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    velmora::installDesktopServices();
    QStringList messages;
    const velmora::MessageHandler before = velmora::setMessageHandler([&messages](const QString &text) { messages.append(text); });
    const QString address = QStringLiteral("https://example.org/danke.html");
    const bool opened = velmora::openWithSystem(address);
    // PATH is restored before any check, since a failing QVERIFY returns early.
    qputenv("PATH", path);
    // The call succeeds even for status 4, because the failure only shows after the opener has
    // started.
    QVERIFY(opened);
    QTRY_COMPARE(velmora::test::readFile(opener + QStringLiteral(".asked")), address.toUtf8());
    // Gone once the program has seen it end, and told what it had to.
    const pid_t pid = velmora::test::readFile(opener + QStringLiteral(".pid")).trimmed().toInt();
    QVERIFY(pid > 0);
    // Signal 0 only probes; a nonzero result means the process is gone.
    QTRY_VERIFY(::kill(pid, 0) != 0);
    // Deferred deletions are flushed while the collecting handler is still installed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    velmora::setMessageHandler(before);
    // An empty told means no messages at all, not a list holding one empty string.
    QCOMPARE(messages, told.isEmpty() ? QStringList() : QStringList{told});
}

VELMORA_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
