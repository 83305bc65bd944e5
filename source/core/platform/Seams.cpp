/*
 * Holds the installed message and open handlers as function-local statics, made on first use;
 * until one is replaced, each only logs a warning, and the default opener reports the target as
 * not taken.
 */
#include "platform/Seams.h"

#include <QDebug>

namespace velmora {

namespace {
MessageHandler &messageHandler()
{
    static MessageHandler handler = [](const QString &text) { qWarning().noquote() << text; };
    return handler;
}

OpenHandler &openHandler()
{
    static OpenHandler handler = [](const QString &target) {
        qWarning().noquote() << "No system opener installed for" << target;
        return false;
    };
    return handler;
}
} // namespace

MessageHandler setMessageHandler(MessageHandler handler)
{
    return std::exchange(messageHandler(), std::move(handler));
}

OpenHandler setOpenHandler(OpenHandler handler)
{
    return std::exchange(openHandler(), std::move(handler));
}

void showMessage(const QString &text)
{
    if (messageHandler())
        messageHandler()(text);
}

bool handToOpener(const QString &target)
{
    // An empty opener, installed by a caller, counts as the system taking the target.
    return !openHandler() || openHandler()(target);
}

} // namespace velmora
