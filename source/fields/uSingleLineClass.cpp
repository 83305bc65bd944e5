/*
 * Builds the row of a one-line text input through lineInputRow, which the password field also
 * uses, and generates the script check chosen by PflichtFeldTyp. The XML node carries the shared
 * line-input settings through writeLineInputNode and readLineInputNode, plus the check kind, the
 * minimum length and the cookie flag, and these last three are read as optional keys.
 */
#include "uSingleLineClass.h"

using velmora::XmlElement;

namespace velmora {

QString lineInputRow(const TFormField &field, const QString &type, const QString &value, const QString &size,
                     const QString &maxLength, bool bCSS, bool clearOnFocus)
{
    // Only value, size and maxLength pass through attributeValue; Name and BeschriftungNach go in
    // as given. The clear-on-focus handler is added only when clearOnFocus is set.
    return field.rowHead() + QStringLiteral("<input type=\"") + type + QStringLiteral("\" name=\"") + field.Name
           + QStringLiteral("\" value=\"") + attributeValue(value) + QStringLiteral("\" size=\"") + attributeValue(size)
           + QStringLiteral("\" maxlength=\"") + attributeValue(maxLength) + u'"' + TFormField::cssClass(bCSS)
           + (clearOnFocus ? TFormField::clearOnFocus() : QString()) + QStringLiteral("> ") + field.BeschriftungNach;
}

} // namespace velmora

QString TEinzField::GenCode(bool bCSS) const
{
    return velmora::lineInputRow(*this, QStringLiteral("text"), Vorgabewert, Groesse, maxLaenge, bCSS, VorgabeLoeschen)
           + rowEnd();
}

QString TEinzField::GenScript() const
{
    // Every check is built on this one expression, the control reference plus .value, so the
    // script tests what is in the input when it runs.
    const QString value = controlRef() + QStringLiteral(".value");
    switch (PflichtFeldTyp) {
    case 1:
        return valueCheck(QStringLiteral("if(!") + value
                          + QStringLiteral(".match(/^[A-Z0-9._%-]+@[A-Z0-9.-]+\\.[A-Z]{2,6}$/i))  {"));
    case 2:
        // An empty value is rejected by its own comparison, because isNaN of an empty string is
        // false in JavaScript.
        return valueCheck(QStringLiteral("if((isNaN(str_replace(\",\",\".\",") + value + QStringLiteral("))) || (") + value
                          + QStringLiteral(" == \"\"))  {"));
    case 3:
        // The check fails when fewer than MinPflichtLaenge characters are entered: with 5, "abcd"
        // fails and "abcde" passes, and with 0 no input fails.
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
    // The check kind and the minimum length are optional reads, so a node saved without them still
    // loads.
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
