/*
 * Holds the building blocks that every field kind shares. These are the HTML row head and end,
 * accessibility attributes, control references and ids that the page's PageControls may give,
 * browser alert checks, and cookie save and restore statements. They also include server-script
 * error statements and the typed reading and writing of project-file nodes. Each kind's generators
 * concatenate these pieces, so a change here alters the output of every kind that uses them. The
 * error colour is read through a pointer that setFieldErrorColourSource sets, each time an error
 * line is built.
 */
#include "fields/FormField.h"

#include "fields/FieldNames.h"
#include "fields/PageControls.h"
#include "fields/PageEscapes.h"
#include "platform/CurrentLanguage.h"
#include "platform/FileValues.h"
#include "platform/XmlFile.h"

using velmora::XmlElement;

namespace velmora {

namespace {
// Not owned; while it is null the colour is an empty text.
const QString *fieldErrorColourSource = nullptr;
}

void setFieldErrorColourSource(const QString *colour)
{
    fieldErrorColourSource = colour;
}

QString fieldErrorColour()
{
    // Read at every call, so a change to the pointed-to text shows in every later error line.
    return fieldErrorColourSource ? *fieldErrorColourSource : QString();
}

} // namespace velmora

QString TFormField::GenErrorVarPHP(bool) const
{
    // Only mandatory fields get an error variable; e.g. Name "Mail" gives $errMail = "";.
    return Pflicht ? QStringLiteral("$err") + Name + QStringLiteral(" = \"\";") : QString();
}

QString TFormField::errorLinePHP(const QString &indent, const QString &escapedMessage, const QString &ending) const
{
    // The span's quotes are written as \" because the whole text sits in a PHP double-quoted
    // string; the colour is escaped here, while the message must come escaped already.
    return indent + QStringLiteral("$err") + Name + QStringLiteral(" = \"<span style=\\\"color:#")
           + velmora::phpStringBody(velmora::fieldErrorColour()) + QStringLiteral(";\\\">") + escapedMessage + ending
           + velmora::CRLF;
}

QString TFormField::tickMessagePHP() const
{
    // Without Meldung the text is the key's text, one blank, the caption and "!".
    return velmora::phpStringBody(Meldung.isEmpty()
                                      ? textBeforeCaption(QStringLiteral("txtCheckbox0")) + Beschriftung + u'!'
                                      : Meldung);
}

QString TFormField::textBeforeCaption(const QString &key)
{
    QString text = velmora::languageText(key);
    // Trailing blanks are cut so that exactly one blank stands before the caption, whatever the
    // language file holds.
    while (text.endsWith(u' '))
        text.chop(1);
    return text + u' ';
}

QString TFormField::errorEchoPHP() const
{
    return QStringLiteral("<?php echo $err") + Name + QStringLiteral(";?>");
}

QString TFormField::valueEchoPHP() const
{
    // A posted quote or "<" must not end the value attribute or the text area.
    return QStringLiteral("<?php echo htmlspecialchars($var") + Name + QStringLiteral(");?>");
}

QString TFormField::postedPHP() const
{
    return QStringLiteral("$_POST[\"") + Name + QStringLiteral("\"]");
}

QString TFormField::failBlockPHP(const QString &testLine, const QString &open, const QString &errorLine,
                                 const QString &failIndent, const QString &close)
{
    using velmora::CRLF;
    // An empty testLine leaves the test line out, so the block starts with open; errorLine gets no
    // CRLF here because errorLinePHP ends with its own.
    return (testLine.isEmpty() ? QString() : testLine + CRLF) + open + CRLF + errorLine + failIndent
           + QStringLiteral("$bFormOK = false;") + CRLF + close + CRLF;
}

QString TFormField::rowHead(const velmora::PageControls &page) const
{
    // The page's style rule of qxlabel places the caption as the cell's attributes once did.
    const QString id = captionId(page);
    // The caption cell gets an id only when the page gives the field a caption id; Beschriftung
    // goes in as it stands, so it may hold markup.
    return QStringLiteral("<tr><td class=\"my qxlabel\"") + (id.isEmpty() ? QString() : QStringLiteral(" id=\"") + id + u'"')
           + u'>' + Beschriftung + QStringLiteral("</td>") + velmora::CRLF + QStringLiteral("<td class=\"my\">") + velmora::CRLF;
}

QString TFormField::captionId(const velmora::PageControls &page) const
{
    return page.captionId(*this);
}

QString TFormField::accessibleAttributes(const velmora::PageControls &page) const
{
    const QString id = captionId(page);
    // Both parts may be empty, which gives an empty text.
    return (id.isEmpty() ? QString() : QStringLiteral(" aria-labelledby=\"") + id + u'"')
           + (Pflicht ? QStringLiteral(" aria-required=\"true\"") : QString());
}

QString TFormField::groupStart(const QString &role, bool required, const velmora::PageControls &page) const
{
    const QString id = captionId(page);
    // Without a caption id no span is opened, and groupEnd then closes none, so the two stay
    // paired.
    if (id.isEmpty())
        return {};
    return QStringLiteral("<span role=\"") + role + QStringLiteral("\" aria-labelledby=\"") + id + u'"'
           + (required ? QStringLiteral(" aria-required=\"true\"") : QString()) + u'>';
}

QString TFormField::groupEnd(const velmora::PageControls &page) const
{
    return captionId(page).isEmpty() ? QString() : QStringLiteral("</span>");
}

void TFormField::addToPage(velmora::PageParts &parts) const
{
    parts.addControl(this, Name);
    parts.addCaption(this);
    // The cookie is added only when the Cookie flag is set; kinds without cookie code override
    // this method.
    if (Cookie)
        parts.addCookie(this, Name);
}

QString TFormField::rowEnd()
{
    return QStringLiteral("</td></tr>") + velmora::CRLF;
}

QString TFormField::cssClass(bool bCSS)
{
    return bCSS ? QStringLiteral(" class=\"field\"") : QString();
}

QString TFormField::clearOnFocus()
{
    // Clears the control on focus only while it still shows its preset value.
    return QStringLiteral(" onfocus=\"if (this.value == this.defaultValue) this.value = '';\"");
}

QString TFormField::controlRef(const velmora::PageControls &page, const QString &form) const
{
    const QString id = controlId(page);
    // An id from the page is reached through elementById; otherwise the name goes through
    // scriptControl, which handles names outside the rule.
    return id.isEmpty() ? velmora::scriptControl(form, Name) : velmora::elementById(id);
}

QString TFormField::controlId(const velmora::PageControls &page) const
{
    return page.id(*this);
}

QString TFormField::idAttribute(const velmora::PageControls &page) const
{
    const QString id = controlId(page);
    return id.isEmpty() ? QString() : QStringLiteral(" id=\"") + id + u'"';
}

QString TFormField::scriptId(const velmora::PageControls &page) const
{
    const QString id = controlId(page);
    // Without a page id, gives the name as scriptName writes it.
    return id.isEmpty() ? velmora::scriptName(Name) : id;
}

QString TFormField::nameAttribute() const
{
    // An empty name gives no name attribute at all.
    return Name.isEmpty() ? QString() : QStringLiteral(" name=\"") + velmora::exactAttributeValue(Name) + u'"';
}

QString TFormField::message(const QString &keyBefore, const QString &keyAfter) const
{
    if (!Meldung.isEmpty())
        return Meldung;
    // Each key text is followed by a blank; e.g. Beschriftung "Email" with an empty keyAfter gives
    // the key's text, then " Email ".
    QString text = velmora::languageText(keyBefore) + u' ' + Beschriftung + u' ';
    if (!keyAfter.isEmpty())
        text += velmora::languageText(keyAfter);
    return text;
}

QString TFormField::alertText(const QString &keyBefore, const QString &keyAfter) const
{
    return velmora::jsStringBody(message(keyBefore, keyAfter));
}

QString TFormField::alertLine(const QString &keyBefore, const QString &keyAfter) const
{
    return QStringLiteral("alert(\"") + alertText(keyBefore, keyAfter) + QStringLiteral("\");") + velmora::CRLF;
}

QString TFormField::valueCheck(const QString &testLine, const velmora::PageControls &page) const
{
    using velmora::CRLF;
    // The test line opens a block that the fixed tail closes: an alert, focus on the control,
    // return false, then "}". Every kind's message comes from the keys txtCalender3 and
    // txtCalender4.
    return testLine + CRLF + alertLine(QStringLiteral("txtCalender3"), QStringLiteral("txtCalender4")) + controlRef(page)
           + QStringLiteral(".focus();") + CRLF + QStringLiteral("return false;") + CRLF + u'}' + CRLF;
}

QString TFormField::notEmptyCheck(const velmora::PageControls &page) const
{
    // Only blanks and line breaks are no entry either; the server script drops the same.
    return valueCheck(QStringLiteral("if(") + controlRef(page) + QStringLiteral(".value.trim() == \"\")  {"), page);
}

QString TFormField::cookieVariable(const velmora::PageControls &page) const
{
    return QStringLiteral("cookie_") + cookieName(page);
}

QString TFormField::cookieName(const velmora::PageControls &page) const
{
    const QString given = page.cookieName(*this);
    // A cookie name the page gives wins; otherwise the scriptName of Name is used, so cookie names
    // follow the same escaping as script names.
    return given.isEmpty() ? velmora::scriptName(Name) : given;
}

QString TFormField::cookieGet(const velmora::PageControls &page) const
{
    return QStringLiteral("GetCookie(\"") + cookieName(page) + QStringLiteral("\")");
}

QString TFormField::cookieRestore(const QString &target, const velmora::PageControls &page) const
{
    using velmora::CRLF;
    // The generated code calls GetCookie twice: once to test for an empty value and once to assign
    // it.
    return QStringLiteral("   if (") + cookieGet(page) + QStringLiteral(" != \"\") ") + target + QStringLiteral(" = ")
           + cookieGet(page) + u';' + CRLF + CRLF;
}

QString TFormField::cookieStore(const QString &expression, const velmora::PageControls &page) const
{
    using velmora::CRLF;
    // E.g. cookie name "Mail" and expression X give cookie_Mail = 'Mail=' + X; then
    // document.cookie = qxCookie(cookie_Mail);.
    return QStringLiteral("   ") + cookieVariable(page) + QStringLiteral(" = '") + cookieName(page) + QStringLiteral("=' + ")
           + expression + u';' + CRLF + QStringLiteral("   ") + cookieAssignment(page) + CRLF + CRLF;
}

QString TFormField::cookieAssignment(const velmora::PageControls &page) const
{
    return QStringLiteral("document.cookie = qxCookie(") + cookieVariable(page) + QStringLiteral(");");
}

QString TFormField::valueCookieRestore(const velmora::PageControls &page) const
{
    return cookieRestore(controlRef(page) + QStringLiteral(".value"), page);
}

QString TFormField::valueCookieStore(const velmora::PageControls &page) const
{
    // escape() encodes characters such as ";" and blanks, so the value cannot end the cookie pair.
    return cookieStore(QStringLiteral("escape(") + controlRef(page) + QStringLiteral(".value)"), page);
}

void TFormField::writeNodeHead(XmlElement &node) const
{
    // typ is written first; readNodeHead does not read it back.
    writeString(node, QStringLiteral("typ"), typ());
    writeString(node, QStringLiteral("name"), Name);
    writeString(node, QStringLiteral("beschriftung"), Beschriftung);
    writeString(node, QStringLiteral("beschriftungnach"), BeschriftungNach);
}

void TFormField::readNodeHead(const XmlElement &node)
{
    Name = readString(node, QStringLiteral("name"));
    Beschriftung = readString(node, QStringLiteral("beschriftung"));
    // beschriftungnach may be missing from a node; it then reads as an empty text.
    BeschriftungNach = readOptionalString(node, QStringLiteral("beschriftungnach"));
}

void TFormField::writeString(XmlElement &node, const QString &name, const QString &value)
{
    node.addChild(name, value);
}

void TFormField::writeBool(XmlElement &node, const QString &name, bool value)
{
    // True is stored as "-1" and false as "0".
    node.addChild(name, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TFormField::writeInt(XmlElement &node, const QString &name, int value)
{
    node.addChild(name, QString::number(value));
}

namespace {
const XmlElement &requiredChild(const XmlElement &node, const QString &name)
{
    const XmlElement *child = node.child(name);
    // A missing element throws FieldReadError with the text of missingElementText.
    if (!child)
        throw velmora::FieldReadError(velmora::missingElementText(name));
    return *child;
}

[[noreturn]] void notConvertible(const QString &name, const QString &text)
{
    throw velmora::FieldReadError(velmora::invalidValueText(name, text));
}
} // namespace

QString TFormField::readString(const XmlElement &node, const QString &name)
{
    return requiredChild(node, name).text();
}

bool TFormField::readBool(const XmlElement &node, const QString &name)
{
    const QString &text = requiredChild(node, name).text();
    bool ok = false;
    const bool value = velmora::textToBool(text, &ok);
    if (!ok)
        notConvertible(name, text);
    return value;
}

int TFormField::readInt(const XmlElement &node, const QString &name)
{
    const QString &text = requiredChild(node, name).text();
    bool ok = false;
    const int value = velmora::textToInt(text, &ok);
    if (!ok)
        notConvertible(name, text);
    return value;
}

QString TFormField::readOptionalString(const XmlElement &node, const QString &name)
{
    const XmlElement *child = node.child(name);
    return child ? child->text() : QString();
}

bool TFormField::readOptionalBool(const XmlElement &node, const QString &name)
{
    const XmlElement *child = node.child(name);
    bool ok = false;
    // A missing or unconvertible element reads as false and never throws.
    const bool value = child ? velmora::textToBool(child->text(), &ok) : false;
    return ok && value;
}

int TFormField::readOptionalInt(const XmlElement &node, const QString &name)
{
    const XmlElement *child = node.child(name);
    bool ok = false;
    const int value = child ? velmora::textToInt(child->text(), &ok) : 0;
    // A missing or unconvertible element reads as 0.
    return ok ? value : 0;
}
