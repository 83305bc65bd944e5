#include "widgets/DesktopServices.h"

#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "widgets/QXMessageBox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace velmora {

QUrl urlForTarget(const QString &target)
{
    // "http://…", "https://…", "mailto:…", "file:…": a scheme of two or more letters then ":".
    // A single letter before ":" would be a drive, which only a path has.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return QUrl(target, QUrl::TolerantMode);
    return QUrl::fromLocalFile(target);
}

namespace {
// The desktop's opener runs as a process of its own, watched until it ends: one that starts and
// then finds no program for the target (xdg-open ends with status 4) is told to the user. It is
// not the program's child to end: when the program ends first, the opener goes on.
bool openThroughDesktop(const QString &target)
{
    const QUrl url = urlForTarget(target);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({QString::fromUtf8(url.toEncoded())});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, target](int status, QProcess::ExitStatus how) {
        if (how == QProcess::NormalExit && status != 0)
            tellOpenerFailed(target, QFileInfo(process->program()).fileName(), status);
        process->deleteLater();
    });
    process->start();
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}
} // namespace

void installDesktopServices()
{
    setOpenHandler(openThroughDesktop);
    setMessageHandler([](const QString &text) { TQXMessageBox::ShowMessage(text); });
}

} // namespace velmora
