#include "platform/HelpAddresses.h"

#include "platform/CurrentLanguage.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"

#include <QUrl>

namespace velmora {

QString onlineHelpAddress(const QString &languageShort)
{
    return QLatin1String(kOnlineHelpBase) + languageShort + QStringLiteral("_osx/");
}

QString formMailerCheckAddress(const QString &address)
{
    return address.trimmed() + QStringLiteral("?action=checkurl");
}

bool isWebAddress(const QString &text)
{
    return webAddressRefusal(text).isEmpty();
}

QString webAddressRefusal(const QString &text)
{
    const QString address = text.trimmed();
    const bool web = address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                     || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const QString webOnly =
        ownMessage(QStringLiteral("txtWebAddressesOnly"), "Only web addresses that begin with http:// or https:// are opened:");
    if (!web)
        return webOnly;
    // The host part as the opener reads it, up to the path, query or fragment. A browser ends it
    // at a backslash as well, and so reads another host; a user part before "@" can make the
    // address look as if it led to the host it names first.
    const qsizetype start = address.indexOf(QLatin1String("://")) + 3;
    qsizetype end = start;
    while (end < address.size() && address.at(end) != u'/' && address.at(end) != u'?' && address.at(end) != u'#')
        ++end;
    const QStringView authority = QStringView(address).sliced(start, end - start);
    if (authority.contains(u'\\'))
        return ownMessage(QStringLiteral("txtAddressBackslash"),
                          "Browsers read a backslash before the path of a web address as \"/\" and the system does not, so the two "
                          "could reach different hosts; the address is not opened:");
    if (authority.contains(u'@'))
        return ownMessage(QStringLiteral("txtAddressUserPart"),
                          "The web address holds a user part before \"@\", which can hide the host it leads to; the address is not "
                          "opened:");
    // Read as the desktop opener reads it.
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return webOnly;
    return {};
}

bool openWebAddress(const QString &address)
{
    const QString refusal = webAddressRefusal(address);
    if (!refusal.isEmpty()) {
        showMessage(refusal + u'\n' + address.trimmed());
        return false;
    }
    return openWithSystem(address.trimmed());
}

QString formMailerHelpPath()
{
    return TQXPlatform::GetApplicationFolder(Settings->HelpFormmailHTMFile());
}

} // namespace velmora
