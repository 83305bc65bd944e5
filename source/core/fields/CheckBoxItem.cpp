#include "fields/CheckBoxItem.h"

#include "fields/PageEscapes.h"

QString TCheckBoxFieldSimple::GenCode(bool bCSS) const
{
    return boxTag(bCSS) + Beschriftung + QStringLiteral("<br>") + velmora::CRLF;
}

QString TCheckBoxFieldSimple::GenCodePHP(bool bCSS) const
{
    return boxTag(bCSS, true) + Beschriftung + (Pflicht ? u' ' + errorEchoPHP() : QString()) + QStringLiteral("<br>")
           + velmora::CRLF;
}
