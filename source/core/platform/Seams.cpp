#include "platform/Seams.h"

#include "platform/CurrentLanguage.h"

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

bool openWithSystem(const QString &target)
{
    if (!openHandler() || openHandler()(target))
        return true;
    // An address can be very long: its start is enough to know it again.
    constexpr int kShown = 300;
    const int cut = kShown - int(target.size() > kShown && target.at(kShown - 1).isHighSurrogate());
    const QString shown = target.size() > kShown ? target.left(cut) + QStringLiteral("\u2026") : target;
    showMessage(ownMessage(QStringLiteral("txtOpenFailed"), "The system could not open \"%1\".", {shown}));
    return false;
}

} // namespace velmora
