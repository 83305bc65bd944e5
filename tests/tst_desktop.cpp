#include "TestMain.h"
#include "widgets/DesktopServices.h"

#include <QtTest>

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urlForTarget_data();
    void urlForTarget();
};

void TestDesktop::urlForTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("page in temp") << "/tmp/temp qxform.htm" << QUrl::fromLocalFile(QStringLiteral("/tmp/temp qxform.htm"));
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

VELMORA_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
