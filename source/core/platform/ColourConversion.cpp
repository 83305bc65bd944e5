/*
 * Converts a colour between its 32-bit value and six hex digits RRGGBB. RgbToHtml and HtmlToRgb
 * each build a converter, set one side and read the other, so a text that SetHTMLColor refuses
 * leaves the constructor's opaque black.
 */
#include "platform/ColourConversion.h"

namespace {
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace

TQXRGBToHTML::TQXRGBToHTML()
{
    SetRGBColor(0xFF000000u);
}

void TQXRGBToHTML::SetRGBColor(TColor value)
{
    FRGBColor = value;
    // Only the low 24 bits are written, so alpha is dropped: 0x80FF8000 gives "FF8000", padded
    // with zeros to six digits.
    FHTMLColor = QStringLiteral("%1").arg(value & 0x00FFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

void TQXRGBToHTML::SetHTMLColor(const QString &text)
{
    // Every check returns before anything is assigned, so both fields stay in step with the last
    // accepted colour.
    if (text.size() != 6)
        return;
    TColor rgb = 0;
    for (QChar c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return;
        rgb = (rgb << 4) | TColor(digit);
    }
    // The text carries no alpha, so the result is opaque: "ff8000" gives 0xFFFF8000.
    FRGBColor = 0xFF000000u | rgb;
    FHTMLColor = text;
}

QString RgbToHtml(TColor color)
{
    TQXRGBToHTML converter;
    converter.SetRGBColor(color);
    return converter.HTMLColor();
}

TColor HtmlToRgb(const QString &text)
{
    TQXRGBToHTML converter;
    converter.SetHTMLColor(text);
    return converter.RGBColor();
}
