#include "platform/FileValues.h"

#include <optional>

namespace velmora {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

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

QStringView withoutBlanks(const QString &text)
{
    QStringView view(text);
    while (!view.isEmpty() && isBlank(view.front()))
        view = view.mid(1);
    while (!view.isEmpty() && isBlank(view.back()))
        view.chop(1);
    return view;
}

bool textToBool(const QString &text, bool *ok)
{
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

int textToInt(const QString &text, bool *ok)
{
    return withoutBlanks(text).toInt(ok, 10);
}

} // namespace velmora
