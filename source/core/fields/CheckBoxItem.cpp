/*
 * An item wraps the inherited box tag in a label with its own caption (Beschriftung, not
 * BeschriftungNach) and a line break, so items stack inside the list's row. The server version
 * also adds the error echo when the item is mandatory.
 */
#include "fields/CheckBoxItem.h"

#include "fields/PageControls.h"
#include "fields/PageEscapes.h"

QString TCheckBoxFieldSimple::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    return QStringLiteral("<label>") + boxTag(bCSS, false, page) + Beschriftung + QStringLiteral("</label><br>") + velmora::CRLF;
}

QString TCheckBoxFieldSimple::GenCodePHP(bool bCSS) const
{
    return QStringLiteral("<label>") + boxTag(bCSS, true, velmora::PageControls()) + Beschriftung + QStringLiteral("</label>")
           + (Pflicht ? u' ' + errorEchoPHP() : QString()) + QStringLiteral("<br>") + velmora::CRLF;
}
