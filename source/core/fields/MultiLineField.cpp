/*
 * Builds a multi-line field's text area row for a generated page and for the PHP-served form, the
 * optional read-only counter box after it, the limiter script, the cookie code and the field's
 * project node. GenCode() and GenCodePHP() both go through row() and differ only in what they put
 * inside it: the escaped default value, or the PHP echo of the posted value plus the error text.
 * limit() turns maxLaenge into a number, and both the maxlength attribute and GenScriptLength()
 * use it, so a maxLaenge that is not a whole number gives neither. addToPage() registers the
 * counter box and its text as a control and a caption of their own. The PageControls built from
 * those parts hands out the ids that row() and GenScriptLength() look up.
 */
#include "fields/MultiLineField.h"

#include "fields/FieldNames.h"
#include "fields/PageControls.h"
#include "fields/PageEscapes.h"
#include "fields/SingleLineField.h"
#include "platform/FileValues.h"

#include <algorithm>

using velmora::CRLF;
using velmora::XmlElement;

// Examples: " 042 " loses its blanks, passes the digit test and gives "42"; "-5", "+5", "4.5" and
// an empty text give an empty limit.
QString TMehrzField::limit() const
{
    // Blanks around the number are dropped, as for every number of a project.
    const QStringView text = velmora::withoutBlanks(maxLaenge);
    // The digit test rejects a sign, which toInt() would accept.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // ok turns false for a digit string beyond the int range, such as "99999999999", which also
    // gives an empty limit.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Written back in decimal: a script reads a leading zero as an octal number.
    return digits && ok ? QString::number(value) : QString();
}

QString TMehrzField::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    // Every "<" as a reference, not only that of an end tag: the text shows the same, cannot end
    // the text area early and carries no placeholder that a later step would fill.
    return row(bCSS, velmora::htmlText(Vorgabewert), QString(), page);
}

QString TMehrzField::GenCodePHP(bool bCSS) const
{
    // The PHP form is no generated page, so an empty PageControls is passed. Only a mandatory
    // field prints its error text, on a new line below the counter.
    return row(bCSS, valueEchoPHP(), Pflicht ? QStringLiteral("<br>") + errorEchoPHP() : QString(), velmora::PageControls());
}

QString TMehrzField::GenFormVarPHP() const
{
    return velmora::textVarPHP(*this, Vorgabewert);
}

QString TMehrzField::GenFormCheckPHP() const
{
    return velmora::textNotEmptyCheckPHP(*this);
}

// With an empty PageControls, counterId and textId are empty. The counter box is then reached by
// its name, and its text stands without a span or aria attributes.
QString TMehrzField::row(bool bCSS, const QString &content, const QString &afterCounter, const velmora::PageControls &page) const
{
    const QString max = limit();
    QString code = rowHead(page) + QStringLiteral("<textarea") + nameAttribute() + idAttribute(page) + accessibleAttributes(page)
                   + velmora::optionalAttribute("cols", Breite) + velmora::optionalAttribute("rows", Hoehe)
                   + (max.isEmpty() ? QString() : QStringLiteral(" maxlength=\"") + max + u'"')
                   + cssClass(bCSS) + (VorgabeLoeschen ? clearOnFocus() : QString());
    code += u'>' + content + QStringLiteral("</textarea> ") + BeschriftungNach;
    if (zeichenAnzeige) {
        // Non-empty only when the page could not reach the counter box by its name and gave it an
        // id.
        const QString counterId = page.id(*this, true);
        // Named by the caption and the text after it, and read out as it counts down.
        const QString textId = page.captionId(*this, true);
        // aria-labelledby lists the caption cell first and then the text after the box, so both
        // are read as the box's name.
        code += QStringLiteral("<br><input name=\"") + velmora::exactAttributeValue(counterName()) + u'"'
                + (counterId.isEmpty() ? QString() : QStringLiteral(" id=\"") + counterId + u'"')
                + (textId.isEmpty() ? QString()
                                    : QStringLiteral(" aria-labelledby=\"") + captionId(page) + u' ' + textId
                                          + QStringLiteral("\" aria-live=\"polite\""))
                + QStringLiteral(" type=\"text\" size=\"8\" readonly value=\"") + velmora::attributeValue(maxLaenge) + u'"'
                + cssClass(bCSS) + QStringLiteral("> ")
                + (textId.isEmpty() ? zeichenAnzeigeText
                                    : QStringLiteral("<span id=\"") + textId + QStringLiteral("\">") + zeichenAnzeigeText
                                          + QStringLiteral("</span>"));
    }
    return code + afterCounter + rowEnd();
}

QString TMehrzField::counterName() const
{
    return QStringLiteral("anzeige_") + Name;
}

QString TMehrzField::GenScriptLength(const velmora::PageControls &page) const
{
    const QString max = limit();
    if (max.isEmpty())
        return {};
    // Handed over once the form stands, after the remembered values are restored. No handler
    // attribute and no page variable named after the field: a control of the form could stand in
    // for one, and the names of two fields could meet in another.
    const QString form = QStringLiteral("window.document.QXFORM");
    const QString counterId = page.id(*this, true);
    // With no counter shown, qxLimit() receives null. Otherwise the box is reached by its name in
    // the form, or by its id when the page gave it one.
    const QString counter = !zeichenAnzeige         ? QStringLiteral("null")
                            : counterId.isEmpty() ? velmora::scriptControl(form, counterName())
                                                  : velmora::elementById(counterId);
    return QStringLiteral("<script>") + CRLF
           + QStringLiteral("<!--") + CRLF
           + QStringLiteral("document.addEventListener(\"DOMContentLoaded\", function () {") + CRLF
           + QStringLiteral("\tqxLimit(") + controlRef(page, form) + QStringLiteral(", ") + counter + QStringLiteral(", ") + max
           + QStringLiteral(");") + CRLF
           + QStringLiteral("});") + CRLF
           + QStringLiteral("//--></script>") + CRLF;
}

QString TMehrzField::GenScript(const velmora::PageControls &page) const
{
    return notEmptyCheck(page);
}

QString TMehrzField::GenSetCookieValues(const velmora::PageControls &page) const
{
    return valueCookieRestore(page);
}

QString TMehrzField::GenSetCookie(const velmora::PageControls &page) const
{
    return valueCookieStore(page);
}

void TMehrzField::addToPage(velmora::PageParts &parts) const
{
    TFormField::addToPage(parts);
    // Registering the counter box under counterName() makes PageControls count that name against
    // every other one, so a clash gets the box an id apart from the text area's. The counter
    // caption gives the text after the box the id that row() puts into aria-labelledby.
    if (zeichenAnzeige) {
        parts.addControl(this, counterName(), true);
        parts.addCaption(this, true);
    }
}

QString TMehrzField::postedCounterName() const
{
    return zeichenAnzeige ? counterName() : QString();
}

void TMehrzField::SetXMLNode(XmlElement &itemNode) const
{
    // Every element is written, the optional ones included, so GetXMLNode() reads back the same
    // values.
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
    // From here on the elements are optional. A node without them reads as a text area with no
    // limit, no counter, no clearing on focus and no cookie.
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
    // Uses the copy constructor, so every member, the base's included, carries over.
    return std::make_unique<TMehrzField>(*this);
}
