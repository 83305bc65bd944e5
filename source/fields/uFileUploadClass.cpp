/*
 * Renders a file-upload input row, adds only the not-empty script check, and saves and loads the
 * field through an XML node. SetXMLNode and GetXMLNode use the same keys for Groesse, Pflicht and
 * Meldung, so these survive a round trip. Vorgabewert is placed in the value attribute but is not
 * among the keys these two methods write.
 */
#include "uFileUploadClass.h"

using velmora::XmlElement;

QString TFileField::GenCode(bool bCSS) const
{
    // Vorgabewert and Groesse pass through attributeValue before going inside quotes, while Name
    // and BeschriftungNach are inserted as they are.
    return rowHead() + QStringLiteral("<input type=\"file\" name=\"") + Name + QStringLiteral("\" value=\"")
           + velmora::attributeValue(Vorgabewert) + QStringLiteral("\" size=\"") + velmora::attributeValue(Groesse) + u'"'
           + cssClass(bCSS) + QStringLiteral("> ") + BeschriftungNach + rowEnd();
}

QString TFileField::GenScript() const
{
    return notEmptyCheck();
}

void TFileField::SetXMLNode(XmlElement &itemNode) const
{
    writeNodeHead(itemNode);
    writeString(itemNode, QStringLiteral("groesse"), Groesse);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
}

void TFileField::GetXMLNode(const XmlElement &itemNode)
{
    readNodeHead(itemNode);
    Groesse = readString(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
}

QString TFileField::typ() const
{
    return QStringLiteral("TFileField");
}

std::unique_ptr<TFormField> TFileField::clone() const
{
    return std::make_unique<TFileField>(*this);
}
