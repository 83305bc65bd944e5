#include "fields/SingleLineField.h"

#include "fields/PageEscapes.h"

using velmora::CRLF;
using velmora::XmlElement;

namespace {

// What the browsers' own e-mail input accepts as an address (sub-addresses, apostrophes, top-level
// domains of any length), with a dot and a top-level part of two or more letters after the at
// sign. Written for a regular expression between two "/", where the page's script and the
// server script both put it.
const QString emailPattern = QStringLiteral(
    "^[a-zA-Z0-9.!#$%&'*+\\/=?^_`{|}~-]+@(?:[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?\\.)+[a-zA-Z]{2,63}$");

} // namespace

namespace velmora {

QString lineInputRow(const TFormField &field, const QString &type, const QString &valueMarkup, const QString &size,
                     const QString &maxLength, bool bCSS, bool clearOnFocus)
{
    return field.rowHead() + QStringLiteral("<input type=\"") + type + u'"' + field.nameAttribute() + field.idAttribute()
           + field.accessibleAttributes() + QStringLiteral(" value=\"") + valueMarkup + u'"' + optionalAttribute("size", size)
           + optionalAttribute("maxlength", maxLength) + TFormField::cssClass(bCSS)
           + (clearOnFocus ? TFormField::clearOnFocus() : QString()) + QStringLiteral("> ") + field.BeschriftungNach;
}

QString lineInputRowPHP(const TFormField &field, const QString &type, const QString &size, const QString &maxLength,
                        bool bCSS, bool clearOnFocus)
{
    return lineInputRow(field, type, field.valueEchoPHP(), size, maxLength, bCSS, clearOnFocus)
           + (field.Pflicht ? QStringLiteral("<br>") + field.errorEchoPHP() : QString());
}

QString textVarPHP(const TFormField &field, const QString &defaultValue)
{
    const QString var = QStringLiteral("$var") + field.Name;
    return QStringLiteral("if (isset(") + field.postedPHP() + QStringLiteral(")) ") + var + QStringLiteral(" = ")
           + field.postedPHP() + QStringLiteral("; else ") + var + QStringLiteral(" = \"") + phpStringBody(defaultValue)
           + QStringLiteral("\";") + CRLF;
}

QString textCheckPHP(const TFormField &field, const QString &testLine)
{
    const QString message =
        phpStringBody(field.message(QStringLiteral("txtCalender3"), QStringLiteral("txtCalender4")));
    return TFormField::failBlockPHP(testLine, QStringLiteral("{"), field.errorLinePHP(QStringLiteral("  "), message),
                                    QStringLiteral("\t"), QStringLiteral("}"))
           + CRLF;
}

QString textNotEmptyCheckPHP(const TFormField &field)
{
    return textCheckPHP(field, QStringLiteral("if (") + field.postedPHP() + QStringLiteral(" == \"\")"));
}

} // namespace velmora

QString TEinzField::GenCode(bool bCSS) const
{
    return velmora::lineInputRow(*this, QStringLiteral("text"), velmora::attributeValue(Vorgabewert), Groesse, maxLaenge,
                                 bCSS, VorgabeLoeschen)
           + rowEnd();
}

QString TEinzField::GenScript() const
{
    const QString value = controlRef() + QStringLiteral(".value");
    switch (PflichtFeldTyp) {
    case 1:
        return valueCheck(QStringLiteral("if(!/") + emailPattern + QStringLiteral("/.test(") + value + QStringLiteral("))  {"));
    case 2:
        // A decimal number with its blanks around dropped: isNaN() would take a blank, "0x1A" or
        // "Infinity" for one.
        return valueCheck(QStringLiteral("if(!/^[+-]?(?:[0-9]+(?:[.,][0-9]+)?|[.,][0-9]+)$/.test(") + value
                          + QStringLiteral(".trim()))  {"));
    case 3:
        return valueCheck(QStringLiteral("if(") + value + QStringLiteral(".length < ") + QString::number(MinPflichtLaenge)
                          + QStringLiteral(")  {"));
    default:
        return notEmptyCheck();
    }
}

QString TEinzField::GenSetCookieValues() const
{
    return valueCookieRestore();
}

QString TEinzField::GenSetCookie() const
{
    return valueCookieStore();
}

QString TEinzField::GenCodePHP(bool bCSS) const
{
    return velmora::lineInputRowPHP(*this, QStringLiteral("text"), Groesse, maxLaenge, bCSS, VorgabeLoeschen) + rowEnd();
}

QString TEinzField::GenFormVarPHP() const
{
    return velmora::textVarPHP(*this, Vorgabewert);
}

QString TEinzField::GenFormCheckPHP() const
{
    const QString posted = postedPHP();
    switch (PflichtFeldTyp) {
    case -1:
    case 0:
        return velmora::textNotEmptyCheckPHP(*this);
    case 1:
        // D: "$" is the end of the text, not a line break before it.
        return velmora::textCheckPHP(*this, QStringLiteral("if (preg_match(\"")
                                                + velmora::phpStringBody(u'/' + emailPattern + QStringLiteral("/D"))
                                                + QStringLiteral("\",") + posted + QStringLiteral(") == false)"));
    case 2:
        return velmora::textCheckPHP(*this, QStringLiteral("if (!is_numeric(str_replace(\",\",\".\",") + posted
                                                + QStringLiteral(")))"));
    case 3:
        return velmora::textCheckPHP(*this, QStringLiteral("if (strlen(") + posted + QStringLiteral(") < ")
                                                + QString::number(MinPflichtLaenge) + u')');
    default:
        return velmora::textCheckPHP(*this, QString());
    }
}

void TEinzField::SetXMLNode(XmlElement &itemNode) const
{
    writeNodeHead(itemNode);
    velmora::writeLineInputNode(itemNode, *this);
    writeInt(itemNode, QStringLiteral("pflichttyp"), PflichtFeldTyp);
    writeInt(itemNode, QStringLiteral("mindestLaenge"), MinPflichtLaenge);
    writeBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TEinzField::GetXMLNode(const XmlElement &itemNode)
{
    readNodeHead(itemNode);
    velmora::readLineInputNode(itemNode, *this);
    PflichtFeldTyp = readOptionalInt(itemNode, QStringLiteral("pflichttyp"));
    MinPflichtLaenge = readOptionalInt(itemNode, QStringLiteral("mindestLaenge"));
    Cookie = readOptionalBool(itemNode, QStringLiteral("Cookie"));
}

QString TEinzField::typ() const
{
    return QStringLiteral("TEinzField");
}

std::unique_ptr<TFormField> TEinzField::clone() const
{
    return std::make_unique<TEinzField>(*this);
}
