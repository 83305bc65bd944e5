#include "fields/MultiLineField.h"

#include "fields/FieldNames.h"
#include "fields/PageControls.h"
#include "fields/PageEscapes.h"
#include "fields/SingleLineField.h"
#include "platform/FileValues.h"

#include <algorithm>

using velmora::CRLF;
using velmora::XmlElement;

QString TMehrzField::limit() const
{
    // Blanks around the number are dropped, as for every number of a project.
    const QStringView text = velmora::withoutBlanks(maxLaenge);
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Written back in decimal: a script reads a leading zero as an octal number.
    return digits && ok ? QString::number(value) : QString();
}

QString TMehrzField::GenCode(bool bCSS) const
{
    // Every "<" as a reference, not only that of an end tag: the text shows the same, cannot end
    // the text area early and carries no placeholder that a later step would fill.
    return row(bCSS, velmora::htmlText(Vorgabewert), QString());
}

QString TMehrzField::GenCodePHP(bool bCSS) const
{
    return row(bCSS, valueEchoPHP(), Pflicht ? QStringLiteral("<br>") + errorEchoPHP() : QString());
}

QString TMehrzField::GenFormVarPHP() const
{
    return velmora::textVarPHP(*this, Vorgabewert);
}

QString TMehrzField::GenFormCheckPHP() const
{
    return velmora::textNotEmptyCheckPHP(*this);
}

QString TMehrzField::row(bool bCSS, const QString &content, const QString &afterCounter) const
{
    QString code = rowHead() + QStringLiteral("<textarea name=\"") + nameAttribute() + u'"' + idAttribute() + QStringLiteral(" cols=\"")
                   + velmora::attributeValue(Breite) + QStringLiteral("\" rows=\"") + velmora::attributeValue(Hoehe) + u'"'
                   + cssClass(bCSS) + (VorgabeLoeschen ? clearOnFocus() : QString());
    if (!limit().isEmpty())
        code += QStringLiteral(" onkeyup=\"javascript:zaehle_") + scriptId() + QStringLiteral("()\" ");
    code += u'>' + content + QStringLiteral("</textarea> ") + BeschriftungNach;
    if (zeichenAnzeige) {
        const QString counterId = counterControlId();
        code += QStringLiteral("<br><input name=\"") + velmora::exactAttributeValue(counterName()) + u'"'
                + (counterId.isEmpty() ? QString() : QStringLiteral(" id=\"") + counterId + u'"')
                + QStringLiteral(" type=\"text\" size=\"8\" readonly value=\"") + velmora::attributeValue(maxLaenge) + u'"'
                + cssClass(bCSS) + QStringLiteral("> ") + zeichenAnzeigeText;
    }
    return code + afterCounter + rowEnd();
}

QString TMehrzField::counterName() const
{
    return QStringLiteral("anzeige_") + Name;
}

QString TMehrzField::counterControlId() const
{
    const velmora::PageControls *page = velmora::PageControls::current();
    return page ? page->id(*this, true) : QString();
}

QString TMehrzField::GenScriptLength() const
{
    const QString max = limit();
    if (max.isEmpty())
        return {};
    const QString form = QStringLiteral("window.document.QXFORM");
    const QString value = controlRef(form) + QStringLiteral(".value");
    const QString id = scriptId();
    const QString counterId = counterControlId();
    // The last accepted text, one per field: a text over the limit goes back to it, or is cut
    // when nothing was accepted yet (a long default, a paste before the first key).
    const QString accepted = QStringLiteral("formfeld_") + id;
    // The counter follows the text in both branches, so that it is right after a cut too.
    const QString counterRef = counterId.isEmpty() ? velmora::scriptControl(form, counterName()) : velmora::elementById(counterId);
    const QString counter = zeichenAnzeige ? QStringLiteral(" \t\t") + counterRef
                                                 + QStringLiteral(".value = ") + max + u'-' + value
                                                 + QStringLiteral(".length;") + CRLF
                                           : QString();
    return QStringLiteral("<script type=\"text/javascript\">") + CRLF
           + QStringLiteral("<!--") + CRLF
           + QStringLiteral("var ") + accepted + QStringLiteral(" = null;") + CRLF
           + QStringLiteral("function zaehle_") + id + QStringLiteral("()") + CRLF
           + u'{' + CRLF
           + QStringLiteral("\tif (") + value + QStringLiteral(".length>") + max + u')' + CRLF
           + QStringLiteral("\t{") + CRLF
           + QStringLiteral("\t\t") + value + u'=' + u'(' + accepted + QStringLiteral(" != null) ? ") + accepted
           + QStringLiteral(" : ") + value + QStringLiteral(".substring(0, ") + max + QStringLiteral(");") + CRLF
           + counter
           + QStringLiteral(" \t\treturn;") + CRLF
           + QStringLiteral("\t}") + CRLF
           + QStringLiteral(" \telse") + CRLF
           + QStringLiteral("\t{") + CRLF
           + QStringLiteral("\t\t") + accepted + QStringLiteral(" = ") + value + u';' + CRLF
           + counter
           + QStringLiteral("\t}") + CRLF + u'}' + CRLF + QStringLiteral("//--></script>") + CRLF;
}

QString TMehrzField::GenScript() const
{
    return notEmptyCheck();
}

QString TMehrzField::GenSetCookieValues() const
{
    return valueCookieRestore();
}

QString TMehrzField::GenSetCookie() const
{
    return valueCookieStore();
}

void TMehrzField::SetXMLNode(XmlElement &itemNode) const
{
    writeNodeHead(itemNode);
    writeString(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    writeString(itemNode, QStringLiteral("hoehe"), Hoehe);
    writeString(itemNode, QStringLiteral("breite"), Breite);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
    writeString(itemNode, QStringLiteral("maxLaenge"), maxLaenge);
    writeBool(itemNode, QStringLiteral("zeichenAnzeige"), zeichenAnzeige);
    writeString(itemNode, QStringLiteral("zeichenAnzeigeText"), zeichenAnzeigeText);
    writeBool(itemNode, QStringLiteral("vorgabeloeschen"), VorgabeLoeschen);
    writeBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TMehrzField::GetXMLNode(const XmlElement &itemNode)
{
    readNodeHead(itemNode);
    Vorgabewert = readString(itemNode, QStringLiteral("vorgabewert"));
    Hoehe = readString(itemNode, QStringLiteral("hoehe"));
    Breite = readString(itemNode, QStringLiteral("breite"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
    maxLaenge = readOptionalString(itemNode, QStringLiteral("maxLaenge"));
    zeichenAnzeige = readOptionalBool(itemNode, QStringLiteral("zeichenAnzeige"));
    zeichenAnzeigeText = readOptionalString(itemNode, QStringLiteral("zeichenAnzeigeText"));
    VorgabeLoeschen = readOptionalBool(itemNode, QStringLiteral("vorgabeloeschen"));
    Cookie = readOptionalBool(itemNode, QStringLiteral("Cookie"));
}

QString TMehrzField::typ() const
{
    return QStringLiteral("TMehrzField");
}

std::unique_ptr<TFormField> TMehrzField::clone() const
{
    return std::make_unique<TMehrzField>(*this);
}
