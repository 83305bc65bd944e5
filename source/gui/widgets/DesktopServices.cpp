#include "widgets/DesktopServices.h"

#include "platform/Seams.h"
#include "widgets/QXMessageBox.h"

#include <QDesktopServices>
#include <QRegularExpression>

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

void installDesktopServices()
{
    setOpenHandler([](const QString &target) { return QDesktopServices::openUrl(urlForTarget(target)); });
    setMessageHandler([](const QString &text) { TQXMessageBox::ShowMessage(text); });
}

} // namespace velmora
