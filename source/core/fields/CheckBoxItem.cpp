#include "fields/CheckBoxItem.h"

#include "fields/PageEscapes.h"

QString TCheckBoxFieldSimple::GenCode(bool bCSS) const
{
    return QStringLiteral("<label>") + boxTag(bCSS) + Beschriftung + QStringLiteral("</label><br>") + velmora::CRLF;
}

QString TCheckBoxFieldSimple::GenCodePHP(bool bCSS) const
{
    return QStringLiteral("<label>") + boxTag(bCSS, true) + Beschriftung + QStringLiteral("</label>")
           + (Pflicht ? u' ' + errorEchoPHP() : QString()) + QStringLiteral("<br>") + velmora::CRLF;
}
