/*
 * Supplies the escaping and naming helpers of the page generator and the shared TFormField pieces
 * built on them. replaced() does the escaping for script strings, attributes, HTML text and CSS.
 * scriptName() and scriptControl() turn a field name into a script identifier or a control
 * reference, and controlRef() prefers an id from the current PageControls when there is one. The
 * TFormField helpers assemble table rows, alert checks, cookie code and server-script error lines.
 * The node helpers write values as text and read them back, throwing FieldReadError when a
 * required entry is missing or does not convert.
 */
#include "qxform2.h"

#include "PageControls.h"
#include "ProgramSettings.h"
#include "XmlFile.h"

#include <QRegularExpression>

#include <optional>

using velmora::XmlElement;

namespace velmora {

namespace {
// text with each character in from replaced by the text at the same place in to; with brace
// set, also each "{#" by "{\x23". A text with nothing to replace comes back as it is, shared.
QString replaced(const QString &text, QStringView from, std::initializer_list<const char16_t *> to, bool brace = false)
{
    // Which ASCII characters are replaced, as bits; the few others are looked up in from.
    quint64 low = 0, high = 0;
    // low marks characters 0 to 63 and high marks 64 to 127. Non-ASCII characters of from only set
    // other, and then each non-ASCII character of text is searched for in from.
    bool other = false;
    for (const QChar c : from) {
        if (c.unicode() < 64)
            low |= quint64(1) << c.unicode();
        else if (c.unicode() < 128)
            high |= quint64(1) << (c.unicode() - 64);
        else
            other = true;
    }
    // With brace, "{" is marked so the scan stops on it, but it is replaced only when "#" follows.
    if (brace)
        high |= quint64(1) << (u'{' - 64);
    const auto marked = [&](char16_t c) {
        return c < 64 ? (low >> c) & 1 : c < 128 ? (high >> (c - 64)) & 1 : other && from.contains(QChar(c));
    };
    const char16_t *data = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && !marked(data[i]))
        ++i;
    if (i == size)
        return text;
    QString out;
    out.reserve(size + size / 8 + 16);
    qsizetype start = 0;
    // start holds the beginning of the pending unchanged run. That run is appended in one piece
    // before each replacement and once at the end.
    for (; i < size; ++i) {
        const char16_t c = data[i];
        if (!marked(c))
            continue;
        if (brace && c == u'{') { // from holds no "{" then
            if (i + 1 < size && data[i + 1] == u'#') {
                out.append(QStringView(data + start, i - start));
                out.append(QStringView(u"{\\x23"));
                // Skips the "#" as well, so "{#x" gives "{\x23x". A "{" without "#" stays in the
                // pending run.
                start = ++i + 1;
            }
            continue;
        }
        out.append(QStringView(data + start, i - start));
        // The replacement is the entry of to at c's index in from, so to needs as many entries as
        // from has characters. For example, jsStringBody turns a quote into backslash-quote.
        out.append(QStringView(to.begin()[from.indexOf(QChar(c))]));
        start = i + 1;
    }
    out.append(QStringView(data + start, size - start));
    return out;
}
} // namespace

// For example, a"b<c becomes a\"b\x3Cc for use between double quotes in a script. CR and LF cannot
// stand raw in a script string, and the line separators U+2028 and U+2029 are escaped with them.
QString jsStringBody(const QString &text)
{
    // Not only "</script": after "<!--" a "<script" would swallow the end of the script, and a
    // placeholder ("<!-- ... -->", "{#...#}") would be filled by a later step of the generator.
    return replaced(text, u"\\\"\r\n\u2028\u2029<",
                    {u"\\\\", u"\\\"", u"\\r", u"\\n", u"\\u2028", u"\\u2029", u"\\x3C"}, true);
}

// Leaves "&" alone, so a reference already in the text still shows as its character.
QString attributeValue(const QString &text)
{
    return replaced(text, u"\"<", {u"&quot;", u"&lt;"});
}

QString exactAttributeValue(const QString &text)
{
    // Also escapes "&" and writes CR as a reference, since the page parser turns a raw CR into a
    // line feed, so the value reads back unchanged. For example, a&b becomes a&amp;b.
    return replaced(text, u"&\"<\r", {u"&amp;", u"&quot;", u"&lt;", u"&#13;"});
}

QString htmlText(const QString &text)
{
    return replaced(text, u"<", {u"&lt;"});
}

QString cssValue(const QString &text)
{
    // The blank ends the escape, so that a hex digit after it stays a character of its own.
    return replaced(text, u"<", {u"\\3C "});
}

QString cssStringBody(const QString &text)
{
    // For a double-quoted CSS string: backslash and quote are escaped, and CR, LF and FF, which
    // may not stand raw there, become hex escapes ended by a blank.
    return replaced(text, u"\\\"<\r\n\f", {u"\\\\", u"\\\"", u"\\3C ", u"\\D ", u"\\A ", u"\\C "});
}

// Allows A-Z, a-z and "_" anywhere, and digits after the first place. "$" and non-ASCII letters
// fail.
bool fitsNameRule(char16_t c, qsizetype position)
{
    const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    const bool digit = c >= u'0' && c <= u'9';
    return letter || (digit && position > 0);
}

bool isPlainName(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (!fitsNameRule(name.at(i).unicode(), i))
            return false;
    return !name.isEmpty();
}

QString scriptName(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("$");
    QString out;
    out.reserve(name.size());
    // A failing character becomes "$" and four upper-case hex digits: "e-mail" gives "e$002Dmail"
    // and "1a" gives "$0031a". Because "$" itself fails, every "$" in a result starts an escape,
    // so two different names never give the same text.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (fitsNameRule(c, i))
            out += QChar(c);
        else
            out += u'$' + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString scriptControl(const QString &form, const QString &name)
{
    if (isPlainName(name))
        return form + u'.' + name;
    const QString string = u'"' + jsStringBody(name) + u'"';
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    // A digits-only name goes through namedItem, since a digit index into elements picks a control
    // by position. For example, "2" gives form.elements.namedItem("2").
    if (digits.match(name).hasMatch())
        return form + QStringLiteral(".elements.namedItem(") + string + u')';
    return form + QStringLiteral(".elements[") + string + u']';
}

QString phpStringBody(const QString &text)
{
    // Backslash, double quote and "$" get a backslash, so "$" cannot start a variable in a PHP
    // double-quoted string. For example, a$b becomes a\$b.
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"' || c == u'$')
            out += u'\\';
        out += c;
    }
    return out;
}

namespace {
// The string is owned elsewhere and read at each call, so it must stay alive while it is set. A
// null pointer gives an empty colour.
const QString *fieldErrorColourSource = nullptr;
}

void setFieldErrorColourSource(const QString *colour)
{
    fieldErrorColourSource = colour;
}

QString fieldErrorColour()
{
    return fieldErrorColourSource ? *fieldErrorColourSource : QString();
}

} // namespace velmora

QString TFormField::GenErrorVarPHP(bool) const
{
    // For the name Vorname this gives $errVorname = ""; and nothing for a field that is not
    // mandatory. The argument is unused.
    return Pflicht ? QStringLiteral("$err") + Name + QStringLiteral(" = \"\";") : QString();
}

QString TFormField::errorLinePHP(const QString &indent, const QString &escapedMessage, const QString &ending) const
{
    // Only the colour is escaped here. The caller escapes the message, and ending must close the
    // span, the PHP string and the statement.
    return indent + QStringLiteral("$err") + Name + QStringLiteral(" = \"<span style=\\\"color:#")
           + velmora::phpStringBody(velmora::fieldErrorColour()) + QStringLiteral(";\\\">") + escapedMessage + ending
           + velmora::CRLF;
}

QString TFormField::tickMessagePHP() const
{
    return velmora::phpStringBody(Meldung.isEmpty()
                                      ? velmora::languageText(QStringLiteral("txtCheckbox0")) + u' ' + Beschriftung + u'!'
                                      : Meldung);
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
    // An empty testLine adds no line, so open can carry the condition itself.
    return (testLine.isEmpty() ? QString() : testLine + CRLF) + open + CRLF + errorLine + failIndent
           + QStringLiteral("$bFormOK = false;") + CRLF + close + CRLF;
}

QString TFormField::rowHead() const
{
    // Leaves the control cell open, and rowEnd() closes it and the row, so each row needs the two
    // calls in that order.
    return QStringLiteral("<tr><td align=\"right\"  valign=\"top\" class=\"my\" nowrap>") + Beschriftung
           + QStringLiteral("</td>") + velmora::CRLF + QStringLiteral("<td class=\"my\">") + velmora::CRLF;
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
    return QStringLiteral(" onfocus=\"if (this.value == this.defaultValue) this.value = '';\"");
}

QString TFormField::controlRef(const QString &form) const
{
    const QString id = controlId();
    return id.isEmpty() ? velmora::scriptControl(form, Name) : velmora::elementById(id);
}

QString TFormField::controlId() const
{
    const velmora::PageControls *page = velmora::PageControls::current();
    // Without a current PageControls there is no id, and idAttribute(), scriptId() and
    // controlRef() fall back to the name.
    return page ? page->id(*this) : QString();
}

QString TFormField::idAttribute() const
{
    const QString id = controlId();
    return id.isEmpty() ? QString() : QStringLiteral(" id=\"") + id + u'"';
}

QString TFormField::scriptId() const
{
    const QString id = controlId();
    return id.isEmpty() ? velmora::scriptName(Name) : id;
}

QString TFormField::nameAttribute() const
{
    return velmora::exactAttributeValue(Name);
}

QString TFormField::message(const QString &keyBefore, const QString &keyAfter) const
{
    if (!Meldung.isEmpty())
        return Meldung;
    // Meldung replaces the whole text. Otherwise the text is the before-text, Beschriftung and the
    // after-text; an empty keyAfter leaves a trailing blank.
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

QString TFormField::valueCheck(const QString &testLine) const
{
    using velmora::CRLF;
    // testLine must end with "{" because the block is closed here. The check alerts, focuses the
    // control and returns false.
    return testLine + CRLF + alertLine(QStringLiteral("txtCalender3"), QStringLiteral("txtCalender4")) + controlRef()
           + QStringLiteral(".focus();") + CRLF + QStringLiteral("return false;") + CRLF + u'}' + CRLF;
}

QString TFormField::notEmptyCheck() const
{
    return valueCheck(QStringLiteral("if(") + controlRef() + QStringLiteral(".value == \"\")  {"));
}

QString TFormField::cookieVariable() const
{
    return QStringLiteral("cookie_") + velmora::scriptName(Name);
}

QString TFormField::cookieName() const
{
    return velmora::scriptName(Name);
}

QString TFormField::cookieGet() const
{
    return QStringLiteral("GetCookie(\"") + cookieName() + QStringLiteral("\")");
}

QString TFormField::cookieRestore(const QString &target) const
{
    using velmora::CRLF;
    // Sets target only when the cookie holds text, so an absent cookie keeps the page's value.
    // GetCookie is called twice.
    return QStringLiteral("   if (") + cookieGet() + QStringLiteral(" != \"\") ") + target + QStringLiteral(" = ")
           + cookieGet() + u';' + CRLF + CRLF;
}

QString TFormField::cookieStore(const QString &expression) const
{
    using velmora::CRLF;
    // For the name Ort this gives cookie_Ort = 'Ort=' + expression; and then document.cookie =
    // cookie_Ort;, with no expiry or path.
    return QStringLiteral("   ") + cookieVariable() + QStringLiteral(" = '") + cookieName() + QStringLiteral("=' + ") + expression
           + u';' + CRLF + QStringLiteral("   document.cookie = ") + cookieVariable() + u';' + CRLF + CRLF;
}

QString TFormField::valueCookieRestore() const
{
    return cookieRestore(controlRef() + QStringLiteral(".value"));
}

QString TFormField::valueCookieStore() const
{
    return cookieStore(QStringLiteral("escape(") + controlRef() + QStringLiteral(".value)"));
}

void TFormField::writeNodeHead(XmlElement &node) const
{
    // readNodeHead() does not read typ back, and it treats beschriftungnach as optional.
    writeString(node, QStringLiteral("typ"), typ());
    writeString(node, QStringLiteral("name"), Name);
    writeString(node, QStringLiteral("beschriftung"), Beschriftung);
    writeString(node, QStringLiteral("beschriftungnach"), BeschriftungNach);
}

void TFormField::readNodeHead(const XmlElement &node)
{
    Name = readString(node, QStringLiteral("name"));
    Beschriftung = readString(node, QStringLiteral("beschriftung"));
    BeschriftungNach = readOptionalString(node, QStringLiteral("beschriftungnach"));
}

void TFormField::writeString(XmlElement &node, const QString &name, const QString &value)
{
    node.addChild(name, value);
}

void TFormField::writeBool(XmlElement &node, const QString &name, bool value)
{
    // true is stored as -1, which textToBool() reads back as a non-zero number.
    node.addChild(name, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

void TFormField::writeInt(XmlElement &node, const QString &name, int value)
{
    node.addChild(name, QString::number(value));
}

namespace velmora {

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}
} // namespace

QStringView withoutBlanks(const QString &text)
{
    // The view points into text and is valid only while text lives unchanged. A text of blanks
    // gives an empty view.
    QStringView view(text);
    while (!view.isEmpty() && isBlank(view.front()))
        view = view.mid(1);
    while (!view.isEmpty() && isBlank(view.back()))
        view.chop(1);
    return view;
}

} // namespace velmora

namespace {

using velmora::withoutBlanks;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A decimal number: a sign, digits with at most one point (at least one digit) and an exponent.
// Whether it is zero follows from its digits alone, so no number is too large or too small.
std::optional<bool> decimalIsNonZero(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    bool nonZero = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isAsciiDigit(text[i])) {
            digits = true;
            nonZero = nonZero || text[i] != u'0';
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A lone "." or sign has no digit. "-.50e3" gives true, while "1.2.3" stops at the second
    // point and fails below.
    if (!digits)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < text.size() && isAsciiDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return nonZero;
}

} // namespace

bool TFormField::textToBool(const QString &text, bool *ok)
{
    // "-1" and " 2e3 " give true and "-0.0" gives false, all with ok set. Then "true" and "false"
    // are accepted in any case, and anything else gives false with ok cleared.
    const QStringView value = withoutBlanks(text);
    if (const std::optional<bool> number = decimalIsNonZero(value)) {
        *ok = true;
        return *number;
    }
    if (value.compare(u"true", Qt::CaseInsensitive) == 0) {
        *ok = true;
        return true;
    }
    *ok = value.compare(u"false", Qt::CaseInsensitive) == 0;
    return false;
}

int TFormField::textToInt(const QString &text, bool *ok)
{
    // A sign is accepted, and any other character or a value outside int leaves ok false.
    return withoutBlanks(text).toInt(ok, 10);
}

namespace {
const XmlElement &requiredChild(const XmlElement &node, const QString &name)
{
    const XmlElement *child = node.child(name);
    // All required reads go through here, so one missing child stops the whole read.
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
    const bool value = textToBool(text, &ok);
    if (!ok)
        notConvertible(name, text);
    return value;
}

int TFormField::readInt(const XmlElement &node, const QString &name)
{
    const QString &text = requiredChild(node, name).text();
    bool ok = false;
    const int value = textToInt(text, &ok);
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
    const bool value = child ? textToBool(child->text(), &ok) : false;
    // A missing child or a text that is not a valid Boolean gives false without an error, so "yes"
    // reads as false.
    return ok && value;
}

int TFormField::readOptionalInt(const XmlElement &node, const QString &name)
{
    const XmlElement *child = node.child(name);
    bool ok = false;
    const int value = child ? textToInt(child->text(), &ok) : 0;
    return ok ? value : 0;
}
