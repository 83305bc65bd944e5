/*
 * Builds a check box's page row, client check, cookie code, server-script row, posted-variable and
 * check code, and its project node. boxTag gives both the page and server-script versions the same
 * opening tag. With php set, the tag also echoes $var<Name>, which GenFormVarPHP sets to "checked"
 * or "" from the posted data, so a submitted form comes back ticked. The cookie code stores "true"
 * or "false" under the field's cookie name, and on load it ticks the box when it reads "true".
 */
#include "fields/CheckBoxField.h"

#include "fields/PageControls.h"
#include "fields/PageEscapes.h"


using velmora::CRLF;
using velmora::XmlElement;

// "x" is the value posted for a ticked box until the project sets another.
TCheckBoxField::TCheckBoxField()
    : Vorgabewert(QStringLiteral("x"))
{
}

QString TCheckBoxField::boxTag(bool bCSS, bool php, const velmora::PageControls &page) const
{
    // For Name "agree" with php set, the tag ends … value="x" class="field" <?php echo
    // $varagree;?>> . The class comes before the echo, and the echo stays inside the tag so
    // "checked" becomes an attribute.
    QString tag = QStringLiteral("<input type=\"Checkbox\"") + nameAttribute() + idAttribute(page) + accessibleAttributes(page)
                  + QStringLiteral(" value=\"")
                  + velmora::attributeValue(Vorgabewert) + u'"';
    if (bCSS)
        tag += QStringLiteral(" class=\"field\"");
    if (php)
        tag += QStringLiteral(" <?php echo $var") + Name + QStringLiteral(";?>");
    return tag + QStringLiteral("> ");
}

QString TCheckBoxField::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    // The caption after the box follows the tag directly, and the row closes on the same line.
    return rowHead(page) + boxTag(bCSS, false, page) + BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
}

QString TCheckBoxField::GenScript(const velmora::PageControls &page) const
{
    // An unticked box raises the alert, moves focus to the box and returns false from the
    // surrounding check.
    return QStringLiteral("if(") + controlRef(page) + QStringLiteral(".checked  == false)") + CRLF
           + QStringLiteral("    {") + CRLF
           + alertLine(QStringLiteral("txtCheckbox1"), QStringLiteral("txtCheckbox2"))
           + QStringLiteral("     ") + controlRef(page) + QStringLiteral(".focus();") + CRLF
           + QStringLiteral("     return false;") + CRLF + QStringLiteral("    }") + CRLF;
}

QString TCheckBoxField::GenSetCookieValues(const velmora::PageControls &page) const
{
    // Only a stored 'true' changes the box; any other value leaves it as the page built it.
    return QStringLiteral("   if (") + cookieGet(page) + QStringLiteral(" == 'true') ") + controlRef(page)
           + QStringLiteral(".checked  = true;") + CRLF + CRLF;
}

QString TCheckBoxField::GenSetCookie(const velmora::PageControls &page) const
{
    const QString cookie = cookieVariable(page);
    // For cookie name c, a ticked box sets the cookie variable to 'c=true', otherwise 'c=false';
    // cookieAssignment(page) then emits the line that applies it.
    return QStringLiteral("   if (") + controlRef(page) + QStringLiteral(".checked) ") + cookie
           + QStringLiteral(" = '") + cookieName(page) + QStringLiteral("=true';") + CRLF
           + QStringLiteral("   else ") + cookie + QStringLiteral(" = '") + cookieName(page) + QStringLiteral("=false';") + CRLF
           + QStringLiteral("   ") + cookieAssignment(page) + CRLF + CRLF;
}

QString TCheckBoxField::GenCodePHP(bool bCSS) const
{
    const velmora::PageControls page;
    // For a mandatory box, a space and the error echo follow the caption after the box.
    return rowHead(page) + boxTag(bCSS, true, page) + BeschriftungNach + (Pflicht ? u' ' + errorEchoPHP() : QString())
           + QStringLiteral("</td></tr>") + CRLF;
}

QString TCheckBoxField::GenFormVarPHP() const
{
    const QString var = QStringLiteral("$var") + Name;
    // For Name "agree" this gives if (isset(posted)) $varagree = "checked"; else $varagree = "";,
    // the value boxTag echoes.
    return QStringLiteral("if (isset(") + postedPHP() + QStringLiteral(")) ") + var + QStringLiteral(" = \"checked\"; else ")
           + var + QStringLiteral(" = \"\";") + CRLF;
}

QString TCheckBoxField::GenFormCheckPHP() const
{
    // An unticked box posts nothing, so the test is isset rather than a value comparison.
    return failBlockPHP(QStringLiteral("if (!isset(") + postedPHP() + QStringLiteral("))"), QStringLiteral("{"),
                        errorLinePHP(QStringLiteral("\t"), tickMessagePHP()), QStringLiteral("\t"), QStringLiteral("}"));
}

void TCheckBoxField::SetXMLNode(XmlElement &itemNode) const
{
    // The literal is written instead of typ(). TCheckBoxFieldSimple inherits this, and
    // TCheckBoxList::GetXMLNode keeps only nodes with this typ.
    writeString(itemNode, QStringLiteral("typ"), QStringLiteral("TCheckBoxField"));
    writeString(itemNode, QStringLiteral("name"), Name);
    writeString(itemNode, QStringLiteral("beschriftung"), Beschriftung);
    writeString(itemNode, QStringLiteral("beschriftungnach"), BeschriftungNach);
    writeString(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
    writeBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TCheckBoxField::GetXMLNode(const XmlElement &itemNode)
{
    Name = readString(itemNode, QStringLiteral("name"));
    Beschriftung = readString(itemNode, QStringLiteral("beschriftung"));
    // The caption after the box and the cookie flag are read as optional, though SetXMLNode always
    // writes them.
    BeschriftungNach = readOptionalString(itemNode, QStringLiteral("beschriftungnach"));
    Vorgabewert = readString(itemNode, QStringLiteral("vorgabewert"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
    Cookie = readOptionalBool(itemNode, QStringLiteral("Cookie"));
}
