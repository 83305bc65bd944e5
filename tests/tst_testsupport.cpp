// The machinery every test runs under: a row that throws fails alone and by name, and a row about
// permissions runs as an unprivileged user where the tests run as root.
#include "TestMain.h"
#include "TestSupport.h"
#include "UnprivilegedRow.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <stdexcept>
#include <unistd.h>

namespace {

constexpr char kThrowingChild[] = "VELMORA_THROWING_ROWS";

// Run in a child by anExceptionFailsOnlyItsRow(): rows that throw between rows that pass.
class ThrowingRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void throwing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("before") << 0;
        QTest::newRow("standard exception") << 1;
        QTest::newRow("anything else") << 2;
        QTest::newRow("after") << 0;
    }
    void throwing()
    {
        QFETCH(int, kind);
        if (kind == 1)
            throw std::runtime_error("the row broke");
        if (kind == 2)
            throw 42;
    }
    void later() {}
};

} // namespace

class TestTestSupport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anExceptionFailsOnlyItsRow();
    void unprivilegedRow_data();
    void unprivilegedRow();
};

// Without the guard the child ends at the first throw (abort), naming no row and running no other.
void TestTestSupport::anExceptionFailsOnlyItsRow()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kThrowingChild), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-o"), QStringLiteral("-,txt")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 2); // Qt Test's count of failed rows
    for (const char *line : {"PASS   : ThrowingRows::throwing(before)\n",
                             "FAIL!  : ThrowingRows::throwing(standard exception) an exception left the test: "
                             "std::runtime_error: the row broke\n",
                             "FAIL!  : ThrowingRows::throwing(anything else) an exception left the test, of a type that is no "
                             "std::exception\n",
                             "PASS   : ThrowingRows::throwing(after)\n", "PASS   : ThrowingRows::later()\n",
                             "PASS   : ThrowingRows::cleanupTestCase()\n", "Totals: 5 passed, 2 failed, 0 skipped"})
        QVERIFY2(output.contains(line), qPrintable(QString::fromUtf8(output)));
}

void TestTestSupport::unprivilegedRow_data()
{
    QTest::addColumn<QString>("kind"); // as putDamaged() takes it
    QTest::newRow("a file without permissions") << "unreadable";
}

// As root the row runs again as "nobody", where a file without permissions cannot be read.
void TestTestSupport::unprivilegedRow()
{
    QFETCH(QString, kind);
    if (velmora::test::ranRowUnprivileged())
        return;
    QVERIFY(::geteuid() != 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("secret"));
    velmora::test::putDamaged(path, kind, "words");
    QFile file(path);
    QVERIFY(!file.open(QIODevice::ReadOnly));
    QCOMPARE(file.error(), QFileDevice::OpenError);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kThrowingChild)) {
        velmora::test::Guarded<ThrowingRows> rows;
        return QTest::qExec(&rows, argc, argv);
    }
    velmora::test::Guarded<TestTestSupport> test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testsupport.moc"
