#pragma once

#include <QString>
#include <functional>

namespace velmora {

// The core cannot reach the desktop: the GUI library installs how a plain notice is shown
// and how a file or address is handed to the system. Tests install recorders instead.
using MessageHandler = std::function<void(const QString &text)>;
// An opener returns whether the system took the target.
using OpenHandler = std::function<bool(const QString &target)>;

// Returns the handler that was installed before, so a test can put it back.
MessageHandler setMessageHandler(MessageHandler handler);
OpenHandler setOpenHandler(OpenHandler handler);

// A plain notice with one OK button.
void showMessage(const QString &text);
// Hands target to the installed opener and returns whether the system took it; tells the user
// nothing (openWithSystem in platform/QXPlatform.h does).
bool handToOpener(const QString &target);

} // namespace velmora
