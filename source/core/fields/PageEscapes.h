#pragma once

#include <QString>

// How a text the user typed is written into the generated page: one escape for each place of the
// page a text can stand in, so that no text ends its literal, attribute, element or style value,
// or carries a placeholder of a template into a later step of the generator.
namespace velmora {

// Generated text ends every line with CR LF.
inline const QString CRLF = QStringLiteral("\r\n");

// Text of a JavaScript string literal without its quotes: backslash, double quote, CR, LF and
// the line and paragraph separators are escaped, every "<" is written as \x3C and the "#" of
// "{#" as \x23, so no text can end the literal, end the script element or carry a placeholder of
// a template.
QString jsStringBody(const QString &text);
// Text for a double-quoted HTML attribute value: the double quote as &quot; and "<" as &lt;, so
// no text ends the attribute or carries a placeholder. "&" stays, so that entities typed into
// older projects keep showing as what they stand for.
QString attributeValue(const QString &text);
// ` name="value"` with the value as attributeValue() writes it, or nothing for an empty value:
// an empty size or length is no number, and the browser ignores it anyway.
QString optionalAttribute(const char *name, const QString &value);
// An attribute value that must reach the page as exactly this text, a control's name: like
// attributeValue(), and also "&" as &amp; and CR as &#13; (the parser would read a CR as LF).
QString exactAttributeValue(const QString &text);
// Element text that is no markup (option texts, the default text of a text area): "<" as &lt;;
// "&" stays, as in attributeValue().
QString htmlText(const QString &text);
// A value in the style sheet: "<" as the CSS escape \3C, so no value closes the style element.
QString cssValue(const QString &text);
// Text of a double-quoted CSS string without its quotes: backslash, double quote, line breaks and
// "<" escaped.
QString cssStringBody(const QString &text);
// Text of a double-quoted PHP string literal without its quotes: backslash, double quote and
// dollar sign are escaped, so no text can end the literal or name a variable in it.
QString phpStringBody(const QString &text);

} // namespace velmora
