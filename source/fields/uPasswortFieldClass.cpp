/*
 * Renders a password input by reusing the single-line row builder with type "password", checks it
 * only for being not empty, and can keep its value in a cookie. Its settings are saved and loaded
 * through an XML node.
 */
#include "uPasswortFieldClass.h"

#include "uSingleLineClass.h"

using velmora::XmlElement;

QString TPassField::GenCode(bool bCSS) const
{
    // lineInputRow stops after BeschriftungNach, so rowEnd must be appended here to close the row.
    return velmora::lineInputRow(*this, QStringLiteral("password"), Vorgabewert, Groesse, maxLaenge, bCSS,
                                 VorgabeLoeschen)
           + rowEnd();
}

QString TPassField::GenScript() const
{
    return notEmptyCheck();
}

QString TPassField::GenSetCookieValues() const
{
    return valueCookieRestore();
}

QString TPassField::GenSetCookie() const
{
    return valueCookieStore();
}

void TPassField::SetXMLNode(XmlElement &itemNode) const
{
    writeNodeHead(itemNode);
    writeString(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    writeString(itemNode, QStringLiteral("groesse"), Groesse);
    writeString(itemNode, QStringLiteral("maxLaenge"), maxLaenge);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
    writeBool(itemNode, QStringLiteral("vorgabeloeschen"), VorgabeLoeschen);
    writeBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TPassField::GetXMLNode(const XmlElement &itemNode)
{
    readNodeHead(itemNode);
    Vorgabewert = readString(itemNode, QStringLiteral("vorgabewert"));
    Groesse = readString(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    maxLaenge = readString(itemNode, QStringLiteral("maxLaenge"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
    // vorgabeloeschen and Cookie are read with readOptionalBool, so a node saved without them
    // still loads; every other key is read with the plain readers.
    VorgabeLoeschen = readOptionalBool(itemNode, QStringLiteral("vorgabeloeschen"));
    Cookie = readOptionalBool(itemNode, QStringLiteral("Cookie"));
}

QString TPassField::typ() const
{
    return QStringLiteral("TPassField");
}

std::unique_ptr<TFormField> TPassField::clone() const
{
    return std::make_unique<TPassField>(*this);
}
