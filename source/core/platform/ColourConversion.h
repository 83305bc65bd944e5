#pragma once

#include <QString>

#include <cstdint>

// Colours as the program keeps them and as a page writes them (six hex digits RRGGBB).

// A colour value: from the highest byte down alpha, red, green, blue.
using TColor = std::uint32_t;

// Keeps a colour as a value and as six hex digits RRGGBB (no "#") in step.
class TQXRGBToHTML
{
public:
    TQXRGBToHTML(); // opaque black, "000000"

    TColor RGBColor() const { return FRGBColor; }
    void SetRGBColor(TColor value);
    const QString &HTMLColor() const { return FHTMLColor; }
    // Takes exactly six hex digits in either case (kept as written); anything else changes nothing.
    void SetHTMLColor(const QString &text);

private:
    QString FHTMLColor;
    TColor FRGBColor = 0;
};

QString RgbToHtml(TColor color);
// A text that is not six hex digits gives opaque black.
TColor HtmlToRgb(const QString &text);
