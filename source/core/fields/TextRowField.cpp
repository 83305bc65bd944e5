/*
 * Renders a text-only row. Beschriftung goes as it stands into one cell that spans both columns.
 * The static page and the server-script page get the same markup, with no script, no posted value
 * and only the caption kept in the file.
 */
#include "fields/TextRowField.h"

#include "fields/PageControls.h"
#include "fields/PageEscapes.h"

using velmora::CRLF;
using velmora::XmlElement;

QString TZwField::GenCode(bool, const velmora::PageControls &) const
{
    return QStringLiteral("<tr>") + CRLF + QStringLiteral("<td colspan=\"2\" class=\"qxtextrow\">")
           + Beschriftung + QStringLiteral("</td>") + CRLF + QStringLiteral("</tr>") + CRLF;
}

QString TZwField::GenCodePHP(bool bCSS) const
{
    return GenCode(bCSS, velmora::PageControls());
}

QString TZwField::GenScript(const velmora::PageControls &) const
{
    return {};
}

void TZwField::SetXMLNode(XmlElement &itemNode) const
{
    // typ is written to the node, but GetXMLNode reads back only beschriftung.
    writeString(itemNode, QStringLiteral("typ"), typ());
    writeString(itemNode, QStringLiteral("beschriftung"), Beschriftung);
}

void TZwField::GetXMLNode(const XmlElement &itemNode)
{
    Beschriftung = readString(itemNode, QStringLiteral("beschriftung"));
}

QString TZwField::typ() const
{
    return QStringLiteral("TZwField");
}

std::unique_ptr<TFormField> TZwField::clone() const
{
    return std::make_unique<TZwField>(*this);
}
