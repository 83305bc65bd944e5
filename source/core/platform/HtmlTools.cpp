/*
 * Copies the text between tags into one reserved result, skipping from each "<" past its ">":
 * "a<b>c" gives "ac", while "a<b" stays whole.
 */
#include "platform/HtmlTools.h"

QString HtmlTools::StripHTML(const QString &S)
{
    QString result;
    result.reserve(S.size());
    qsizetype pos = 0;
    while (pos < S.size()) {
        const qsizetype open = S.indexOf(u'<', pos);
        if (open < 0)
            break;
        const qsizetype close = S.indexOf(u'>', open + 1);
        if (close < 0)
            break;
        result += QStringView(S).mid(pos, open - pos);
        pos = close + 1;
    }
    result += QStringView(S).mid(pos);
    return result;
}
