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
    return TQXPlatform::GetApplicationFolder(Settings->HelpFormmailHTMFile());
}

} // namespace velmora
