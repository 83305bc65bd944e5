#include "UnprivilegedRow.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace velmora::test {

bool ranRowUnprivileged()
{
    if (::geteuid() != 0)
        return false;
    const passwd *nobody = ::getpwnam("nobody");
    const uid_t user = nobody ? nobody->pw_uid : 65534;
    const gid_t group = nobody ? nobody->pw_gid : 65534;
    const QByteArray function = QTest::currentTestFunction();
    const QByteArray row = function + '(' + QTest::currentDataTag() + ')';

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QString::fromUtf8(function + ':' + QTest::currentDataTag()), QStringLiteral("-o"), QStringLiteral("-,txt")});
    // A folder the user may enter; the child makes its own home folder and sandboxes.
    child.setWorkingDirectory(QDir::rootPath());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([user, group] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            ::_exit(125);
    });
    child.start();
    const bool finished = child.waitForStarted() && child.waitForFinished(300000);
    if (!finished)
        child.kill();
    const QByteArray output = child.readAll();
    // The row must have run there and passed; a skip there tests nothing either.
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && output.contains("PASS   : ") && output.contains("::" + row + '\n') && output.contains(" 0 failed, 0 skipped");
    if (!passed) {
        // The test and its data must be readable by that user (a checkout under a private home
        // folder is not): the child's error says so.
        const QByteArray message = "the row, run as the user \"nobody\" (uid " + QByteArray::number(user) + "), did not pass"
            + (finished ? " (exit code " + QByteArray::number(child.exitCode()) + ")" : " (" + child.errorString().toUtf8() + ")")
            + ":\n" + output;
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    return true;
}

} // namespace velmora::test
