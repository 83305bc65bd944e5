#include "fields/RadioField.h"

#include "fields/DropDownField.h"
#include "fields/FieldNames.h"
#include "fields/PageControls.h"
#include "fields/PageEscapes.h"

using velmora::CRLF;
using velmora::XmlElement;

namespace {
// The variable that holds the restored index: "i$" and the scriptName(). No word of the script
// language and no variable of the page begins so ("i" alone would make "if" of a group named
// "f", and "isNaN" of one named "sNaN").
QString indexVariable(const QString &name)
{
    return QStringLiteral("i$") + velmora::scriptName(name);
}
} // namespace

// A group of one button is a single element in the script, not a list with a length, and a
// group without buttons is no element at all; the check and the cookie code are written for
// the number of buttons the group has.

QString TRadioField::groupRef(const velmora::PageControls &page) const
{
    if (controlId(page).isEmpty())
        return controlRef(page);
    return QStringLiteral("qxRadios(\"") + velmora::jsStringBody(Name) + QStringLiteral("\")");
}

bool TRadioField::groupIsList(qsizetype buttons, const velmora::PageControls &page) const
{
    return buttons > 1 || (buttons == 1 && !controlId(page).isEmpty());
}

QString TRadioField::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    return row(bCSS, false, page);
}

QString TRadioField::GenCodePHP(bool bCSS) const
{
    return row(bCSS, true, velmora::PageControls());
}

QString TRadioField::row(bool bCSS, bool php, const velmora::PageControls &page) const
{
    QString code = rowHead(page);
    const QStringList choices = velmora::splitChoices(Felder);
    // The buttons are one group named by the caption, each button by its choice.
    if (!choices.isEmpty())
        code += groupStart(QStringLiteral("radiogroup"), Pflicht, page);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const QString &choice = choices.at(i);
        // The first button carries the group's id, if it has one: a failed check focuses it.
        code += QStringLiteral("<label><input type=\"radio\"") + nameAttribute() + (i == 0 ? idAttribute(page) : QString())
                + QStringLiteral(" value=\"")
                + velmora::attributeValue(choice) + u'"';
        if (bCSS)
            code += QStringLiteral(" class=\"field\"");
        if (php)
            code += QStringLiteral(" <?php echo $rad") + Name + u'_' + QString::number(i) + QStringLiteral(";?>");
        code += u'>' + velmora::htmlText(choice) + QStringLiteral("</label>"); // the label shows the value as text
        if (!singleline)
            code += QStringLiteral("<br>");
        code += CRLF;
    }
    if (!choices.isEmpty())
        code += groupEnd(page);
    if (php && Pflicht)
        code += errorEchoPHP();
    return code + BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
}

QString TRadioField::GenScript(const velmora::PageControls &page) const
{
    const qsizetype buttons = velmora::splitChoices(Felder).size();
    QString script = QStringLiteral("var Option = false;") + CRLF;
    if (groupIsList(buttons, page)) {
        script += QStringLiteral("for (i = 0;  i < ") + groupRef(page) + QStringLiteral(".length;  i++)") + CRLF
                  + QStringLiteral("  {") + CRLF
                  + QStringLiteral("    if (") + groupRef(page) + QStringLiteral("[ i ].checked)") + CRLF
                  + QStringLiteral("        Option = true;") + CRLF
                  + QStringLiteral("  }") + CRLF;
    } else if (buttons == 1) {
        script += QStringLiteral("    if (") + controlRef(page) + QStringLiteral(".checked)") + CRLF
                  + QStringLiteral("        Option = true;") + CRLF;
    }
    // The focus goes to the field's first button, where the visitor makes the choice; a group
    // with an id has the id on that button.
    const QString first = controlId(page).isEmpty() && buttons > 1 ? controlRef(page) + QStringLiteral("[0]") : controlRef(page);
    const QString focus = buttons > 0 ? first + QStringLiteral(".focus();") + CRLF : QString();
    return script + QStringLiteral("  if (!Option)") + CRLF + QStringLiteral("  {") + CRLF
           + alertLine(QStringLiteral("txtRadioButtons0"), QString()) + focus
           + QStringLiteral("    return (false);") + CRLF + QStringLiteral("  }") + CRLF;
}

QString TRadioField::GenSetCookieValues(const velmora::PageControls &page) const
{
    const qsizetype buttons = velmora::splitChoices(Felder).size();
    if (buttons == 0)
        return {};
    const QString index = indexVariable(Name);
    const bool list = groupIsList(buttons, page);
    // Only a button that is still there: after buttons were removed the stored index may point
    // past the last one, and the restore must not stop the restores after it.
    const QString button = groupRef(page) + (list ? u'[' + index + u']' : QString());
    const QString test = list ? QString(index + QStringLiteral(" != \"\" && ") + button)
                              : QString(index + QStringLiteral(" == \"0\""));
    return QStringLiteral("    ") + index + QStringLiteral(" = ") + cookieGet(page) + u';' + CRLF
           + QStringLiteral("if (") + test + QStringLiteral(")   ") + button + QStringLiteral(".checked  = true;")
           + CRLF + CRLF;
}

QString TRadioField::GenSetCookie(const velmora::PageControls &page) const
{
    const qsizetype buttons = velmora::splitChoices(Felder).size();
    if (buttons == 0)
        return {};
    const QString tabs = QStringLiteral("\t\t");
    const bool list = groupIsList(buttons, page);
    const QString store = tabs + QStringLiteral("      ") + cookieVariable(page) + QStringLiteral(" = '") + cookieName(page)
                          + (list ? QStringLiteral("=' + i;") : QStringLiteral("=0';")) + CRLF
                          + tabs + QStringLiteral("      ") + cookieAssignment(page) + CRLF;
    if (!list) {
        return QStringLiteral("    if (") + controlRef(page) + QStringLiteral(".checked)") + CRLF
               + tabs + QStringLiteral("  {") + CRLF + store + tabs + QStringLiteral("  }") + CRLF + CRLF;
    }
    return QStringLiteral("    for (i = 0;  i < ") + groupRef(page) + QStringLiteral(".length;  i++)") + CRLF
           + tabs + u'{' + CRLF
           + tabs + QStringLiteral("  if (") + groupRef(page) + QStringLiteral("[i].checked)") + CRLF
           + tabs + QStringLiteral("  {") + CRLF + store + tabs + QStringLiteral("  }") + CRLF
           + tabs + u'}' + CRLF + CRLF;
}

void TRadioField::addToPage(velmora::PageParts &parts) const
{
    // A group without buttons is no control of the form.
    if (!velmora::splitChoices(Felder).isEmpty())
        parts.addControl(this, Name);
    parts.addCaption(this);
    if (Cookie)
        parts.addCookie(this, Name);
}

QString TRadioField::GenFormVarPHP() const
{
    return velmora::choiceVarsPHP(*this, velmora::splitChoices(Felder), QStringLiteral("$rad"),
                                  QStringLiteral("checked"), QString());
}

QString TRadioField::GenFormCheckPHP() const
{
    return failBlockPHP(QStringLiteral("\tif (!isset(") + postedPHP() + QStringLiteral("))"), QStringLiteral("\t{"),
                        errorLinePHP(QStringLiteral("\t\t"), tickMessagePHP()), QStringLiteral("\t\t"),
                        QStringLiteral("\t}"));
}

void TRadioField::SetXMLNode(XmlElement &itemNode) const
{
    writeString(itemNode, QStringLiteral("typ"), typ());
    writeString(itemNode, QStringLiteral("name"), Name);
    writeString(itemNode, QStringLiteral("beschriftung"), Beschriftung);
    writeString(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    writeString(itemNode, QStringLiteral("felder"), Felder);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeBool(itemNode, QStringLiteral("singleline"), singleline);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
    writeString(itemNode, QStringLiteral("beschriftungnach"), BeschriftungNach);
    writeBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TRadioField::GetXMLNode(const XmlElement &itemNode)
{
    Name = readString(itemNode, QStringLiteral("name"));
    Beschriftung = readString(itemNode, QStringLiteral("beschriftung"));
    Vorgabewert = readString(itemNode, QStringLiteral("vorgabewert"));
    Felder = readString(itemNode, QStringLiteral("felder"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
    BeschriftungNach = readOptionalString(itemNode, QStringLiteral("beschriftungnach"));
    Cookie = readOptionalBool(itemNode, QStringLiteral("Cookie"));
    singleline = readOptionalBool(itemNode, QStringLiteral("singleline"));
}
