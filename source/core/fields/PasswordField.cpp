/*
 * Writes the password input into the generated page and into its PHP server script, together with
 * its mandatory check and its cookie store and restore, and saves and loads it as a node of the
 * project's XML. The page and the PHP form share lineInputRow(), and both checks test only for an
 * empty value.
 */
#include "fields/PasswordField.h"

#include "fields/PageEscapes.h"
#include "fields/SingleLineField.h"

using velmora::XmlElement;

QString TPassField::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    // The page takes the default value escaped for a double-quoted attribute; the PHP row passes
    // valueEchoPHP() in its place.
    return velmora::lineInputRow(*this, QStringLiteral("password"), velmora::attributeValue(Vorgabewert), Groesse,
                                 maxLaenge, bCSS, VorgabeLoeschen, page)
           + rowEnd();
}

QString TPassField::GenScript(const velmora::PageControls &page) const
{
    return notEmptyCheck(page);
}

QString TPassField::GenSetCookieValues(const velmora::PageControls &page) const
{
    return valueCookieRestore(page);
}

QString TPassField::GenSetCookie(const velmora::PageControls &page) const
{
    return valueCookieStore(page);
}

QString TPassField::GenCodePHP(bool bCSS) const
{
    return velmora::lineInputRowPHP(*this, QStringLiteral("password"), Groesse, maxLaenge, bCSS, VorgabeLoeschen)
           + rowEnd();
}

QString TPassField::GenFormVarPHP() const
{
    // When nothing was posted, the PHP variable falls back to Vorgabewert, escaped for a PHP
    // string.
    return velmora::textVarPHP(*this, Vorgabewert);
}

QString TPassField::GenFormCheckPHP() const
{
    return velmora::textNotEmptyCheckPHP(*this);
}

void TPassField::SetXMLNode(XmlElement &itemNode) const
{
    // Head, then the line-input part, then Cookie, in the same order GetXMLNode() reads them.
    writeNodeHead(itemNode);
    velmora::writeLineInputNode(itemNode, *this);
    writeBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TPassField::GetXMLNode(const XmlElement &itemNode)
{
    readNodeHead(itemNode);
    velmora::readLineInputNode(itemNode, *this);
    // Cookie is read as optional, unlike the head and line-input part.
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
