/*
 * Paints the logo and the splash picture with QPainter on transparent pixmaps of any requested
 * size. Both pictures call drawMark, which draws in a 100-unit square, after translating and
 * scaling the painter to where the mark goes. The three colour constants are shared, so the two
 * pictures match. logoPixmap sets the mark on a rounded gradient square centred in the pixmap.
 * splashPixmap fills the whole pixmap with the gradient and places the mark at the left with the
 * product name to its right.
 */
#include "widgets/ProductArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
const QColor kDeep(0x1F, 0x4E, 0x79);
const QColor kBright(0x3A, 0x8D, 0xC9);
const QColor kAccent(0xF2, 0xA5, 0x3B);

// A sheet with three labelled fields and a send button, an envelope leaving its corner; drawn
// into the square of side 100 and scaled by the caller.
void drawMark(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    // The shadow sits 3 units right and down of the sheet. The white sheet drawn next covers it
    // except along the offset edges.
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(QRectF(14, 8, 62, 84), 6, 6);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(11, 5, 62, 84), 6, 6);

    for (int row = 0; row < 3; ++row) {
        // Rows are 20 apart (y = 16, 36, 56): a label bar 3.5 high, then a field from y+6 to y+14,
        // so the last field ends at 70, above the button at 76.
        const qreal y = 16 + row * 20;
        painter.setBrush(kDeep);
        painter.drawRoundedRect(QRectF(18, y, 22, 3.5), 1.5, 1.5);
        painter.setBrush(QColor(0xE3, 0xEC, 0xF4));
        painter.setPen(QPen(kBright, 1.2));
        painter.drawRoundedRect(QRectF(18, y + 6, 48, 8), 2, 2);
        // The pen is reset so the next label bar and the button are drawn without an outline.
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(kAccent);
    painter.drawRoundedRect(QRectF(18, 76, 24, 7), 3, 3);

    // The envelope on its way to the form-mailer.
    const QRectF envelope(52, 58, 40, 27);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawRoundedRect(envelope.translated(2, 2), 3, 3);
    painter.setBrush(kAccent);
    painter.drawRoundedRect(envelope, 3, 3);
    QPainterPath flap;
    // The flap is a V from the envelope's top corners, inset 2, down to its centre moved 2 lower.
    // The envelope spans 52–92 by 58–85, so the point is at (72, 73.5).
    flap.moveTo(envelope.topLeft() + QPointF(2, 2));
    flap.lineTo(envelope.center() + QPointF(0, 2));
    flap.lineTo(envelope.topRight() + QPointF(-2, 2));
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flap);
}

QPixmap blankPixmap(const QSize &size)
{
    QPixmap pixmap(size);
    // A newly sized QPixmap's contents are undefined. Filling it keeps everything outside what is
    // painted see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap logoPixmap(const QSize &size)
{
    QPixmap pixmap = blankPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The badge is a square on the shorter side, centred. For 120×100 the side is 100 and the
    // badge sits at (10, 0).
    const qreal side = qMin(size.width(), size.height());
    const QRectF badge((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    QLinearGradient gradient(badge.topLeft(), badge.bottomRight());
    gradient.setColorAt(0, kBright);
    gradient.setColorAt(1, kDeep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(badge, side * 0.18, side * 0.18);
    // An 8% margin on each side leaves 84% for the mark. With a side of 100 the 100-unit mark is
    // drawn from 8 to 92.
    painter.translate(badge.topLeft() + QPointF(side * 0.08, side * 0.08));
    painter.scale(side * 0.84 / 100, side * 0.84 / 100);
    drawMark(painter);
    return pixmap;
}

QPixmap splashPixmap(const QSize &size)
{
    QPixmap pixmap = blankPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, kBright);
    gradient.setColorAt(1, kDeep);
    painter.fillRect(pixmap.rect(), gradient);

    // The mark takes 55% of the height, vertically centred, 8% in from the left. For 400×200: side
    // 110, origin (32, 45), scale 1.1.
    const qreal side = size.height() * 0.55;
    // Saving and restoring the painter undoes the scale, so the text below is drawn in pixels.
    painter.save();
    painter.translate(size.width() * 0.08, (size.height() - side) / 2);
    painter.scale(side / 100, side / 100);
    drawMark(painter);
    painter.restore();

    QFont font = painter.font();
    // The text is a seventh of the height and at least 12 pixels: a height of 200 gives 28, and 70
    // gives 12.
    font.setPixelSize(qMax(12, size.height() / 7));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts one tenth of the mark's side past the mark. For 400×200 that is 32 + 121 =
    // 153.
    const QRectF textArea(size.width() * 0.08 + side * 1.1, 0, size.width(), size.height());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velmora"));
    return pixmap;
}

} // namespace velmora
