#pragma once

#include "XmlElement.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace velmora {

// Generated text ends every line with CR LF.
inline const QString CRLF = QStringLiteral("\r\n");

// A required element of a field node that is missing or does not convert.
class FieldReadError : public std::runtime_error
{
public:
    explicit FieldReadError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Text of a JavaScript string literal without its quotes: backslash, double quote, CR, LF,
// the line and paragraph separators and "</" are escaped, so no text can end the literal or
// the script element.
QString jsStringBody(const QString &text);
// Text for a double-quoted HTML attribute value: only the double quote is replaced (&quot;).
QString attributeValue(const QString &text);

} // namespace velmora

// The base of every element of a form: its row in the page, its check inside chkFormular(),
// its cookie code and its node in a project or template file.
class TFormField
{
public:
    TFormField() = default;
    virtual ~TFormField() = default;
    TFormField(const TFormField &) = default;
    TFormField &operator=(const TFormField &) = default;

    QString Name;
    QString Beschriftung;
    QString BeschriftungNach;
    bool Pflicht = false;
    QString Meldung;
    bool Cookie = false;

    // The table row; bCSS puts class="field" on the control.
    virtual QString GenCode(bool bCSS) const = 0;
    // Statements for the body of chkFormular().
    virtual QString GenScript() const = 0;
    // Code that restores the remembered value, and code that stores it.
    virtual QString GenSetCookieValues() const { return {}; }
    virtual QString GenSetCookie() const { return {}; }
    // The server-script operations GenCodePHP, GenFormVarPHP and GenFormCheckPHP take their
    // place here when the server-script output is built.

    // Appends the field's children to itemNode, "typ" first.
    virtual void SetXMLNode(velmora::XmlElement &itemNode) const = 0;
    // Reads the field's values from the direct children of itemNode. Throws
    // velmora::FieldReadError for a missing or unconvertible required element; the values read
    // before it keep their new values.
    virtual void GetXMLNode(const velmora::XmlElement &itemNode) = 0;

    // The class name, written as "typ".
    virtual QString typ() const = 0;
    virtual std::unique_ptr<TFormField> clone() const = 0;

    // The start of every row: the caption cell and the opening of the control cell.
    QString rowHead() const;
    // The alert text of the check: Meldung, or the language texts keyBefore and keyAfter around
    // the caption; escaped for a double-quoted script string.
    QString alertText(const QString &keyBefore, const QString &keyAfter) const;

    // Node helpers: booleans are written "-1"/"0", integers in decimal.
    static void writeString(velmora::XmlElement &node, const QString &name, const QString &value);
    static void writeBool(velmora::XmlElement &node, const QString &name, bool value);
    static void writeInt(velmora::XmlElement &node, const QString &name, int value);
    // Required elements throw FieldReadError when missing or unconvertible.
    static QString readString(const velmora::XmlElement &node, const QString &name);
    static bool readBool(const velmora::XmlElement &node, const QString &name);
    static int readInt(const velmora::XmlElement &node, const QString &name);
    // Optional elements give the default (empty, false, 0) when missing or unconvertible.
    static QString readOptionalString(const velmora::XmlElement &node, const QString &name);
    static bool readOptionalBool(const velmora::XmlElement &node, const QString &name);
    static int readOptionalInt(const velmora::XmlElement &node, const QString &name);
    // The conversions themselves: a number (non-zero is true) or True/False in any case.
    static bool textToBool(const QString &text, bool *ok);
    static int textToInt(const QString &text, bool *ok);
};
