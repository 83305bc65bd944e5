#include "HelpAddresses.h"

#include "ProgramSettings.h"
#include "QXPlatform.h"
#include "Seams.h"

#include <QUrl>

namespace velmora {

QString onlineHelpAddress(const QString &languageShort)
{
    return QLatin1String(kOnlineHelpBase) + languageShort + QStringLiteral("_osx/");
}

QString formMailerCheckAddress(const QString &address)
{
    return address + QStringLiteral("?action=checkurl");
}

bool isWebAddress(const QString &text)
{
    const bool web = text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                     || text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    // Read as the desktop opener reads it.
    const QUrl url(text, QUrl::TolerantMode);
    return web && url.isValid() && !url.host().isEmpty();
}

bool openWebAddress(const QString &address)
{
    if (!isWebAddress(address)) {
        showMessage(ownMessage(QStringLiteral("txtWebAddressesOnly"), "Only web addresses that begin with http:// or https:// are opened:")
                    + u'\n' + address);
        return false;
    }
    openWithSystem(address);
    return true;
}

QString formMailerHelpPath()
{
    return TQXPlatform::GetApplicationFolder(Settings->HelpFormmailHTMFile());
}

} // namespace velmora
