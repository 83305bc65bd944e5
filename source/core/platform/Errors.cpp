/*
 * Keeps the message as given, and as UTF-8 for what().
 */
#include "platform/Errors.h"

namespace velmora {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

} // namespace velmora
