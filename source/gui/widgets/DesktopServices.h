#pragma once

#include <QString>
#include <QUrl>

namespace velmora {

// What the system is asked to open for a target: an address with a scheme stays an address,
// anything else is a local path. Never a shell command.
QUrl urlForTarget(const QString &target);

// Installs the desktop's opener and notice box into the core's seams.
void installDesktopServices();

} // namespace velmora
