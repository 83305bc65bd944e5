/*
 * Generates a multi-line text area: the static row, the server-script row with posted value and
 * error echo, the not-empty check, cookie code and an optional length limit. row() builds both
 * page variants. limit() decides whether the onkeyup hook and GenScriptLength()'s zaehle_ function
 * exist, so the two stay in step. Reading throws on a missing required entry, and the optional
 * ones default to empty or false.
 */
#include "uMultiLineClass.h"

#include "uSingleLineClass.h"

#include <QRegularExpression>

using velmora::CRLF;
using velmora::XmlElement;

QString TMehrzField::limit() const
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    // maxLaenge counts only as ASCII digits that fit an int. "0100" gives "100", while "", "+5",
    // "12a" or a value too large for int give an empty text, meaning no limit.
    const int value = maxLaenge.toInt(&ok, 10);
    // Written back in decimal: a script reads a leading zero as an octal number.
    return ok && digits.match(maxLaenge).hasMatch() ? QString::number(value) : QString();
}

QString TMehrzField::GenCode(bool bCSS) const
{
    // Only an end tag can leave the text area early; its "<" written as a reference shows the
    // same text.
    static const QRegularExpression endTag(QStringLiteral("</(?=textarea)"), QRegularExpression::CaseInsensitiveOption);
    QString text = Vorgabewert;
    // "a</TEXTAREA>b" becomes "a&lt;/TEXTAREA>b", and any other "<" stays as typed.
    text.replace(endTag, QStringLiteral("&lt;/"));
    return row(bCSS, text, QString());
}

QString TMehrzField::GenCodePHP(bool bCSS) const
{
    // The error echo comes after the counter and a line break, only for a mandatory field.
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
    QString code = rowHead() + QStringLiteral("<textarea name=\"") + Name + QStringLiteral("\" cols=\"")
                   + velmora::attributeValue(Breite) + QStringLiteral("\" rows=\"") + velmora::attributeValue(Hoehe) + u'"'
                   + cssClass(bCSS) + (VorgabeLoeschen ? clearOnFocus() : QString());
    if (!limit().isEmpty())
        code += QStringLiteral(" onkeyup=\"javascript:zaehle_") + Name + QStringLiteral("()\" ");
    code += u'>' + content + QStringLiteral("</textarea> ") + BeschriftungNach;
    if (zeichenAnzeige) {
        // The counter starts with maxLaenge as written, so "0100" shows as is, until the script
        // writes the remaining count after an accepted key.
        code += QStringLiteral("<br><input name=\"anzeige_") + Name
                + QStringLiteral("\" type=\"text\" size=\"8\" readonly value=\"") + velmora::attributeValue(maxLaenge) + u'"'
                + cssClass(bCSS) + QStringLiteral("> ") + zeichenAnzeigeText;
    }
    return code + afterCounter + rowEnd();
}

QString TMehrzField::GenScriptLength() const
{
    const QString max = limit();
    if (max.isEmpty())
        return {};
    const QString value = QStringLiteral("window.document.QXFORM.") + Name + QStringLiteral(".value");
    // The last accepted text, one per field: a text over the limit goes back to it, or is cut
    // when nothing was accepted yet (a long default, a paste before the first key).
    const QString accepted = QStringLiteral("formfeld_") + Name;
    // Take a limit of 5: after "abcde" the accepted text is "abcde". A sixth character makes the
    // length 6, so the value falls back to "abcde", and the return skips the counter, which keeps
    // 0.
    QString script = QStringLiteral("<script type=\"text/javascript\">") + CRLF
                     + QStringLiteral("<!--") + CRLF
                     + QStringLiteral("var ") + accepted + QStringLiteral(" = null;") + CRLF
                     + QStringLiteral("function zaehle_") + Name + QStringLiteral("()") + CRLF
                     + u'{' + CRLF
                     + QStringLiteral("\tif (") + value + QStringLiteral(".length>") + max + u')' + CRLF
                     + QStringLiteral("\t{") + CRLF
                     + QStringLiteral("\t\t") + value + u'=' + u'(' + accepted + QStringLiteral(" != null) ? ") + accepted
                     + QStringLiteral(" : ") + value + QStringLiteral(".substring(0, ") + max + QStringLiteral(");") + CRLF
                     + QStringLiteral(" \t\treturn;") + CRLF
                     + QStringLiteral("\t}") + CRLF
                     + QStringLiteral(" \telse") + CRLF
                     + QStringLiteral("\t{") + CRLF
                     + QStringLiteral("\t\t") + accepted + QStringLiteral(" = ") + value + u';' + CRLF;
    if (zeichenAnzeige) {
        script += QStringLiteral(" \t\twindow.document.QXFORM.anzeige_") + Name + QStringLiteral(".value = ") + max + u'-'
                  + value + QStringLiteral(".length;") + CRLF;
    }
    return script + QStringLiteral("\t}") + CRLF + u'}' + CRLF + QStringLiteral("//--></script>") + CRLF;
}

QString TMehrzField::GenScript() const
{
    // The check is emitted whatever Pflicht is.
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
    // From maxLaenge on the entries are optional: absent ones read as an empty text or false.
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
