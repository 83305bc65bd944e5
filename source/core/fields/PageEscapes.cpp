#include "fields/PageEscapes.h"

#include <initializer_list>

namespace velmora {

namespace {
// text with each character in from replaced by the text at the same place in to; with brace
// set, also each "{#" by "{\x23". A text with nothing to replace comes back as it is, shared.
QString replaced(const QString &text, QStringView from, std::initializer_list<const char16_t *> to, bool brace = false)
{
    // Which ASCII characters are replaced, as bits; the few others are looked up in from.
    quint64 low = 0, high = 0;
    bool other = false;
    for (const QChar c : from) {
        if (c.unicode() < 64)
            low |= quint64(1) << c.unicode();
        else if (c.unicode() < 128)
            high |= quint64(1) << (c.unicode() - 64);
        else
            other = true;
    }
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
    for (; i < size; ++i) {
        const char16_t c = data[i];
        if (!marked(c))
            continue;
        if (brace && c == u'{') { // from holds no "{" then
            if (i + 1 < size && data[i + 1] == u'#') {
                out.append(QStringView(data + start, i - start));
                out.append(QStringView(u"{\\x23"));
                start = ++i + 1;
            }
            continue;
        }
        out.append(QStringView(data + start, i - start));
        out.append(QStringView(to.begin()[from.indexOf(QChar(c))]));
        start = i + 1;
    }
    out.append(QStringView(data + start, size - start));
    return out;
}
} // namespace

QString jsStringBody(const QString &text)
{
    // Not only "</script": after "<!--" a "<script" would swallow the end of the script, and a
    // placeholder ("<!-- ... -->", "{#...#}") would be filled by a later step of the generator.
    return replaced(text, u"\\\"\r\n\u2028\u2029<",
                    {u"\\\\", u"\\\"", u"\\r", u"\\n", u"\\u2028", u"\\u2029", u"\\x3C"}, true);
}

QString attributeValue(const QString &text)
{
    return replaced(text, u"\"<", {u"&quot;", u"&lt;"});
}

QString optionalAttribute(const char *name, const QString &value)
{
    return value.isEmpty() ? QString() : u' ' + QLatin1String(name) + QStringLiteral("=\"") + attributeValue(value) + u'"';
}

QString exactAttributeValue(const QString &text)
{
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
    return replaced(text, u"\\\"<\r\n\f", {u"\\\\", u"\\\"", u"\\3C ", u"\\D ", u"\\A ", u"\\C "});
}

QString phpStringBody(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"' || c == u'$')
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace velmora
