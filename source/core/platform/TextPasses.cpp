/*
 * Builds each result in one left-to-right pass into a fresh string, copying every character once.
 */
#include "platform/TextPasses.h"

namespace velmora {

QString withCrLfLineEnds(const QString &text)
{
    // Text with no line break at all is returned unchanged without a pass.
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString result;
    result.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            result += QStringLiteral("\r\n");
            // A CR followed by LF is one line end: the LF is skipped, so "a\r\nb" stays "a\r\nb"
            // rather than gaining a second pair.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            result += QStringLiteral("\r\n");
        } else {
            result += c;
        }
    }
    return result;
}

QString replacedAll(const QString &text, QStringView before, QStringView after)
{
    // An empty before never matches, so the text comes back unchanged.
    qsizetype at = before.isEmpty() ? -1 : text.indexOf(before);
    if (at < 0)
        return text;
    QString result;
    result.reserve(text.size() + (after.size() > before.size() ? text.size() / 8 : 0));
    qsizetype from = 0;
    while (at >= 0) {
        result += QStringView(text).sliced(from, at - from);
        result += after;
        from = at + before.size();
        at = text.indexOf(before, from);
    }
    result += QStringView(text).sliced(from);
    return result;
}

} // namespace velmora
