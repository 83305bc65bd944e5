/*
 * Implements the name rule character by character and uses it twice. scriptName turns any name
 * into an identifier by hex-escaping the characters the rule refuses. scriptControl picks the
 * dotted, bracketed or namedItem form of a control reference, depending on whether isPlainName
 * accepts the name.
 */
#include "fields/FieldNames.h"

#include "fields/PageEscapes.h"

#include <QRegularExpression>

namespace velmora {

bool fitsNameRule(char16_t c, qsizetype position)
{
    const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    const bool digit = c >= u'0' && c <= u'9';
    // A digit fits only past position 0; letters outside ASCII never fit.
    return letter || (digit && position > 0);
}

bool isPlainName(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (!fitsNameRule(name.at(i).unicode(), i))
            return false;
    // Checked last, so an empty name fails even though the loop finds nothing against it.
    return !name.isEmpty();
}

QString scriptName(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("$");
    QString out;
    out.reserve(name.size());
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
    // The pattern is anchored, so only a name made of digits alone goes through namedItem.
    if (digits.match(name).hasMatch())
        return form + QStringLiteral(".elements.namedItem(") + string + u')';
    return form + QStringLiteral(".elements[") + string + u']';
}

} // namespace velmora
