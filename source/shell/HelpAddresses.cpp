/*
 * Builds the online help address, the form-mailer check address and the local form-mailer help
 * path from fixed parts and the settings.
 */
#include "HelpAddresses.h"

#include "ProgramSettings.h"
#include "QXPlatform.h"

namespace velmora {

QString onlineHelpAddress(const QString &languageShort)
{
    return QLatin1String(kOnlineHelpBase) + languageShort + QStringLiteral("_osx/");
}

QString formMailerCheckAddress(const QString &address)
{
    return address + QStringLiteral("?action=checkurl");
}

QString formMailerHelpPath()
{
    // Without a settings object, en_formmailer.htm is used.
    const QString file = Settings ? Settings->HelpFormmailHTMFile() : QStringLiteral("en_formmailer.htm");
    return TQXPlatform::GetApplicationFolder(file);
}

} // namespace velmora
