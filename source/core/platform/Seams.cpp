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

namespace {
// An address can be very long: its start is enough to know it again.
QString shownTarget(const QString &target)
{
    constexpr int kShown = 300;
    const int cut = kShown - int(target.size() > kShown && target.at(kShown - 1).isHighSurrogate());
    return target.size() > kShown ? target.left(cut) + QStringLiteral("\u2026") : target;
}
} // namespace

bool openWithSystem(const QString &target)
{
    if (!openHandler() || openHandler()(target))
        return true;
    showMessage(ownMessage(QStringLiteral("txtOpenFailed"), "The system could not open \"%1\".", {shownTarget(target)}));
    return false;
}

void tellOpenerFailed(const QString &target, const QString &opener, int status)
{
    showMessage(ownMessage(QStringLiteral("txtOpenerFailed"),
                           "The system could not open \"%1\": no program is set up for this kind of file or address, or the program "
                           "for it failed (%2 ended with status %3).",
                           {shownTarget(target), opener, QString::number(status)}));
}

} // namespace velmora
