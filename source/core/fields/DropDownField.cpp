/*
 * Builds select fields, either a drop-down or a list box, from Felder, a text of choices.
 * splitChoices cuts that text into choices. The page row and the server-script variables use the
 * same split, so option i and $lst<Name>_i refer to the same choice. Groesse, compared as text,
 * decides between drop-down and list box, which changes how "nothing chosen" is tested on the page
 * and in the server check. The cookie code saves and restores selectedIndex.
 */
#include "fields/DropDownField.h"

#include "fields/PageControls.h"
#include "fields/PageEscapes.h"

using velmora::CRLF;
using velmora::XmlElement;

namespace velmora {

// Choices end at '#', CR or LF unless these stand inside quotes, and the quotes stay in the
// choice. Leading whitespace is skipped, trailing whitespace is kept, and empty pieces are
// dropped. For example, "Red#'A#B' x\nBlue" gives "Red", "'A#B' x" and "Blue", while "a##b" gives
// "a" and "b". An unclosed quote runs to the end of the text.
QStringList splitChoices(const QString &felder)
{
    QStringList choices;
    const qsizetype length = felder.size();
    qsizetype i = 0;
    while (i < length) {
        while (i < length) {
            const char16_t c = felder.at(i).unicode();
            if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
                break;
            ++i;
        }
        const qsizetype start = i;
        char16_t quote = 0;
        for (; i < length; ++i) {
            const char16_t c = felder.at(i).unicode();
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == u'\'' || c == u'"') {
                quote = c;
            } else if (c == u'#' || c == u'\r' || c == u'\n') {
                break;
            }
        }
        if (i > start)
            choices.append(felder.mid(start, i - start));
        // After the last choice, i can step past length, which ends the outer loop.
        ++i; // the separator belongs to no choice
    }
    return choices;
}

// For Name "c", prefix "$lst" and choices Red and Blue, this emits $lstc_0 = ""; $lstc_1 = "";.
// Inside an isset block it then emits one line per choice that sets its variable to state when the
// posted value equals the escaped choice.
QString choiceVarsPHP(const TFormField &field, const QStringList &choices, const QString &prefix,
                      const QString &state, const QString &indent)
{
    const QString var = prefix + field.Name + u'_';
    QString code;
    for (qsizetype i = 0; i < choices.size(); ++i)
        code += var + QString::number(i) + QStringLiteral(" = \"\";") + CRLF;
    code += QStringLiteral("if (isset(") + field.postedPHP() + QStringLiteral("))") + CRLF + u'{' + CRLF;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        code += indent + QStringLiteral("if (") + field.postedPHP() + QStringLiteral(" == \"")
                + phpStringBody(choices.at(i)) + QStringLiteral("\") ") + var + QString::number(i) + QStringLiteral(" = \"")
                + state + QStringLiteral("\";") + CRLF;
    }
    return code + u'}' + CRLF;
}

} // namespace velmora

QString TDropDownField::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    return row(bCSS, false, page);
}

QString TDropDownField::GenCodePHP(bool bCSS) const
{
    return row(bCSS, true, velmora::PageControls());
}

QString TDropDownField::row(bool bCSS, bool php, const velmora::PageControls &page) const
{
    QString code = rowHead(page) + QStringLiteral("<select") + nameAttribute() + idAttribute(page) + accessibleAttributes(page)
                   + QStringLiteral(" size=\"")
                   + velmora::attributeValue(Groesse) + u'"';
    if (bCSS)
        code += QStringLiteral(" class=\"field\"");
    code += u'>';
    const QStringList choices = velmora::splitChoices(Felder);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        // The server version echoes $lst<Name>_i inside the option tag; GenFormVarPHP sets that
        // variable to "selected" for the posted choice.
        code += php ? QStringLiteral("<option <?php echo $lst") + Name + u'_' + QString::number(i) + QStringLiteral(";?>>")
                    : QStringLiteral("<option>");
        // A choice is text, not markup: "<none>" must show.
        code += velmora::htmlText(choices.at(i)) + QStringLiteral("</option>") + CRLF;
    }
    code += QStringLiteral("</select> ") + BeschriftungNach;
    // The error echo appears only in the server-script row, and only when the field is mandatory.
    if (php && Pflicht)
        code += QStringLiteral("<br>") + errorEchoPHP();
    return code + QStringLiteral("</td></tr>") + CRLF;
}

QString TDropDownField::GenFormVarPHP() const
{
    return velmora::choiceVarsPHP(*this, velmora::splitChoices(Felder), QStringLiteral("$lst"),
                                  QStringLiteral("selected"), QStringLiteral("\t"));
}

QString TDropDownField::GenFormCheckPHP() const
{
    // A drop-down's first line is the prompt: choosing it means choosing nothing. It is
    // compared as written, before the first "#".
    const bool dropDown = Groesse == u"0" || Groesse == u"1";
    // The prompt is taken raw from Felder, not from splitChoices. " Choose#Red" gives " Choose"
    // here but "Choose" as the option, and Felder without '#' gives an empty prompt.
    const qsizetype separator = Felder.indexOf(u'#');
    const QString prompt = separator < 0 ? QString() : Felder.left(separator);
    const QString test = dropDown ? QString(QStringLiteral("if (") + postedPHP() + QStringLiteral(" == \"")
                                            + velmora::phpStringBody(prompt) + QStringLiteral("\")"))
                                  : QString(QStringLiteral("if (!isset(") + postedPHP() + QStringLiteral("))"));
    // The default text has no "!" because the error line's tail adds it.
    const QString text = Meldung.isEmpty() ? defaultMessage() : Meldung;
    return failBlockPHP(test, QStringLiteral("\t{"),
                        errorLinePHP(QStringLiteral("\t\t"), velmora::phpStringBody(text), QStringLiteral("!</span>\";")),
                        QStringLiteral("\t\t"), QStringLiteral("\t}"));
}

QString TDropDownField::GenScript(const velmora::PageControls &page) const
{
    // In a drop-down the first line stands for "nothing chosen"; in a list box nothing is
    // chosen only while no line is selected.
    const bool dropDown = Groesse == u"0" || Groesse == u"1";
    // The server script's text, with the "!" its error line adds.
    const QString text = Meldung.isEmpty() ? defaultMessage() + u'!' : Meldung;
    // A drop-down fails while selectedIndex < 1, that is, on the prompt at index 0. A list box
    // fails only at -1, when no line is selected.
    return QStringLiteral("if (") + controlRef(page) + QStringLiteral(".selectedIndex < ")
           + (dropDown ? u'1' : u'0') + u')' + CRLF + u'{' + CRLF
           + QStringLiteral("alert(\"") + velmora::jsStringBody(text) + QStringLiteral("\");") + CRLF
           + controlRef(page) + QStringLiteral(".focus();") + CRLF
           + QStringLiteral("return (false);") + CRLF + u'}' + CRLF;
}

QString TDropDownField::defaultMessage() const
{
    // The caption is appended to the language text for "txtDropDown0".
    return textBeforeCaption(QStringLiteral("txtDropDown0")) + Beschriftung;
}

QString TDropDownField::GenSetCookieValues(const velmora::PageControls &page) const
{
    // Without a cookie the index would become 0 and preselect a list box's first line.
    return cookieRestore(controlRef(page) + QStringLiteral(".selectedIndex"), page);
}

QString TDropDownField::GenSetCookie(const velmora::PageControls &page) const
{
    // The selected index is stored, not the choice's text, so reordering Felder changes what a
    // stored cookie restores.
    return cookieStore(controlRef(page) + QStringLiteral(".selectedIndex"), page);
}

void TDropDownField::SetXMLNode(XmlElement &itemNode) const
{
    writeString(itemNode, QStringLiteral("typ"), typ());
    writeString(itemNode, QStringLiteral("name"), Name);
    writeString(itemNode, QStringLiteral("beschriftung"), Beschriftung);
    writeString(itemNode, QStringLiteral("beschriftungnach"), BeschriftungNach);
    writeString(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    writeString(itemNode, QStringLiteral("felder"), Felder);
    writeString(itemNode, QStringLiteral("groesse"), Groesse);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
    writeBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TDropDownField::GetXMLNode(const XmlElement &itemNode)
{
    // The caption after the field and the cookie flag are optional on reading, though SetXMLNode
    // always writes them.
    Name = readString(itemNode, QStringLiteral("name"));
    Beschriftung = readString(itemNode, QStringLiteral("beschriftung"));
    BeschriftungNach = readOptionalString(itemNode, QStringLiteral("beschriftungnach"));
    Vorgabewert = readString(itemNode, QStringLiteral("vorgabewert"));
    Felder = readString(itemNode, QStringLiteral("felder"));
    Groesse = readString(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
    Cookie = readOptionalBool(itemNode, QStringLiteral("Cookie"));
}
