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
// Hands a file path or a web address to the system's default application; never through a shell.
// When the system cannot open it the user is told, and false returned.
bool openWithSystem(const QString &target);
// Tells the user that the system took target but then could not open it: the program that hands
// it on (opener) ended with a status other than 0.
void tellOpenerFailed(const QString &target, const QString &opener, int status);

} // namespace velmora
