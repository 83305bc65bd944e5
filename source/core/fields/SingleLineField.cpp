#include "fields/SingleLineField.h"

#include "fields/PageControls.h"
#include "fields/PageEscapes.h"

using velmora::CRLF;
using velmora::XmlElement;

namespace {

// What the browsers' own e-mail input accepts as an address (sub-addresses, apostrophes, top-level
// domains of any length), with a dot and a top-level part after the at sign: two or more letters,
// or a label in punycode (".xn--p1ai" for the Cyrillic ".rf"). Written for a regular expression
// between two "/", where the page's script and the server script both put it.
const QString emailPattern = QStringLiteral(
    "^[a-zA-Z0-9.!#$%&'*+\\/=?^_`{|}~-]+@(?:[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,61}[a-zA-Z0-9])?\\.)+"
    "(?:[a-zA-Z]{2,63}|[xX][nN]--[a-zA-Z0-9](?:[a-zA-Z0-9-]{0,57}[a-zA-Z0-9])?)$");

// A decimal number with a point or a comma: isNaN() or is_numeric() would take "0x1A",
// "Infinity", "1e3" or "5.". Page and server script test the value without its blanks around.
const QString numberPattern = QStringLiteral("^[+-]?(?:[0-9]+(?:[.,][0-9]+)?|[.,][0-9]+)$");

// The blanks the page's trim() drops (the script language's white space and line ends), as a
// class of a regular expression in UTF-8 mode for the server script, which drops the same.
const QString blankClassPHP = QStringLiteral(
    "[\\x{9}-\\x{d}\\x{20}\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}"
    "\\x{3000}\\x{feff}]");

// The script text of a regular expression for preg_match(): pattern between "/", then flags, as a
// double-quoted PHP string.
QString phpPattern(const QString &pattern, const QString &flags)
{
    return u'"' + velmora::phpStringBody(u'/' + pattern + u'/' + flags) + u'"';
}

} // namespace

namespace velmora {

QString lineInputRow(const TFormField &field, const QString &type, const QString &valueMarkup, const QString &size,
                     const QString &maxLength, bool bCSS, bool clearOnFocus, const PageControls &page, const QString &hints)
{
    return field.rowHead(page) + QStringLiteral("<input type=\"") + type + u'"' + field.nameAttribute() + field.idAttribute(page)
           + field.accessibleAttributes(page) + QStringLiteral(" value=\"") + valueMarkup + u'"' + optionalAttribute("size", size)
           + optionalAttribute("maxlength", maxLength) + hints + TFormField::cssClass(bCSS)
           + (clearOnFocus ? TFormField::clearOnFocus() : QString()) + QStringLiteral("> ") + field.BeschriftungNach;
}

QString lineInputRowPHP(const TFormField &field, const QString &type, const QString &size, const QString &maxLength,
                        bool bCSS, bool clearOnFocus, const QString &hints)
{
    return lineInputRow(field, type, field.valueEchoPHP(), size, maxLength, bCSS, clearOnFocus, PageControls(), hints)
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

QString trimmedPHP(const TFormField &field)
{
    // A text that is no UTF-8 gives no match: it counts as empty.
    return QStringLiteral("(string) preg_replace(") + phpPattern(u'^' + blankClassPHP + QStringLiteral("+|") + blankClassPHP
                                                                + QStringLiteral("+$"), QStringLiteral("Du"))
           + QStringLiteral(", \"\", ") + field.postedPHP() + QStringLiteral(" ?? \"\")");
}

QString textNotEmptyCheckPHP(const TFormField &field)
{
    return textCheckPHP(field, QStringLiteral("if (") + trimmedPHP(field) + QStringLiteral(" == \"\")"));
}

} // namespace velmora

QString TEinzField::inputHints() const
{
    // Hints for a phone's keyboard only: the input stays of type text, so that no check of the
    // browser's own speaks instead of the page's.
    if (!Pflicht)
        return {};
    switch (PflichtFeldTyp) {
    case 1:
        return QStringLiteral(" inputmode=\"email\" autocomplete=\"email\" autocapitalize=\"off\"");
    case 2:
        return QStringLiteral(" inputmode=\"decimal\"");
    default:
        return {};
    }
}

QString TEinzField::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    return velmora::lineInputRow(*this, QStringLiteral("text"), velmora::attributeValue(Vorgabewert), Groesse, maxLaenge,
                                 bCSS, VorgabeLoeschen, page, inputHints())
           + rowEnd();
}

QString TEinzField::GenScript(const velmora::PageControls &page) const
{
    const QString value = controlRef(page) + QStringLiteral(".value");
    switch (PflichtFeldTyp) {
    case 1:
        // A phone's keyboard puts a blank after a word it completed, and so may a paste: the
        // address is checked and sent without the blanks around it.
        return valueCheck(value + QStringLiteral(" = ") + value + QStringLiteral(".trim();") + velmora::CRLF
                          + QStringLiteral("if(!/") + emailPattern + QStringLiteral("/.test(") + value
                          + QStringLiteral("))  {"),
                          page);
    case 2:
        return valueCheck(QStringLiteral("if(!/") + numberPattern + QStringLiteral("/.test(") + value
                          + QStringLiteral(".trim()))  {"),
                          page);
    case 3:
        // Characters, as the server script counts them: a character beyond the 16 bits of a
        // script string's unit is one, not two.
        return valueCheck(QStringLiteral("if(Array.from(") + value + QStringLiteral(".trim()).length < ")
                          + QString::number(MinPflichtLaenge) + QStringLiteral(")  {"),
                          page);
    default:
        return notEmptyCheck(page);
    }
}

QString TEinzField::GenSetCookieValues(const velmora::PageControls &page) const
{
    return valueCookieRestore(page);
}

QString TEinzField::GenSetCookie(const velmora::PageControls &page) const
{
    return valueCookieStore(page);
}

QString TEinzField::GenCodePHP(bool bCSS) const
{
    return velmora::lineInputRowPHP(*this, QStringLiteral("text"), Groesse, maxLaenge, bCSS, VorgabeLoeschen, inputHints())
           + rowEnd();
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
        // As on the page, the address goes on without the blanks around it. D: "$" is the end of
        // the text, not a line break before it.
        return velmora::textCheckPHP(*this, posted + QStringLiteral(" = ") + velmora::trimmedPHP(*this) + u';'
                                                + velmora::CRLF + QStringLiteral("if (preg_match(")
                                                + phpPattern(emailPattern, QStringLiteral("D")) + u',' + posted
                                                + QStringLiteral(") == false)"));
    case 2:
        return velmora::textCheckPHP(*this, QStringLiteral("if (!preg_match(") + phpPattern(numberPattern, QStringLiteral("D"))
                                                + QStringLiteral(", ") + velmora::trimmedPHP(*this) + QStringLiteral("))"));
    case 3:
        // Characters, not bytes.
        return velmora::textCheckPHP(*this, QStringLiteral("if (preg_match_all(\"/./su\", ") + velmora::trimmedPHP(*this)
                                                + QStringLiteral(") < ") + QString::number(MinPflichtLaenge) + u')');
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
