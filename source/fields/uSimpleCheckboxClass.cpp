/*
 * Renders a simple check box as its tag, its caption and a line break.
 */
#include "uSimpleCheckboxClass.h"

QString TCheckBoxFieldSimple::GenCode(bool bCSS) const
{
    return boxTag(bCSS) + Beschriftung + QStringLiteral("<br>") + velmora::CRLF;
}
