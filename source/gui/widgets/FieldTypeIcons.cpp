/*
 * Draws the program's small pictures with QPainter and builds icons for the style's standard
 * pictures. Each picture function hands a lambda to drawIcon, which prepares a transparent 32
 * pixel square scaled by 2 with a dark pen and a white brush, so every lambda draws on a 16 by 16
 * grid. standardIcon wraps a StandardIconEngine, which asks the application style for the real
 * icon on first use and passes every later request to it.
 */
#include "widgets/FieldTypeIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace velmora {

// Drawn at twice the resolution, so the pictures stay sharp on dense screens.
QIcon drawIcon(const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(32, 32);
    // A new pixmap's pixels are undefined, so it is cleared first, leaving everything outside the
    // shapes see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Under this scale every coordinate and the 1.0 pen width double, so a 16 unit shape fills the
    // 32 pixels and lines are 2 pixels thick.
    painter.scale(2, 2);
    painter.setPen(QPen(QColor(0x33, 0x44, 0x66), 1.0));
    painter.setBrush(Qt::white);
    draw(painter);
    painter.end();
    return QIcon(pixmap);
}

namespace {

void box(QPainter &p, const QRectF &r)
{
    p.drawRoundedRect(r, 1.5, 1.5);
}

void lines(QPainter &p, qreal x1, qreal x2, std::initializer_list<qreal> ys)
{
    for (const qreal y : ys)
        p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

void tick(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    // The points are fractions of r, so the mark fits any box: for r = (2.5, 2.5, 11, 11) the
    // stroke starts at (4.7, 8.55).
    path.moveTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.78);
    path.lineTo(r.left() + r.width() * 0.82, r.top() + r.height() * 0.25);
    // save and restore keep the caller's dark pen and white brush for shapes drawn after the tick,
    // as in checkBoxListIcon.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x22, 0x88, 0x33), 1.6));
    p.drawPath(path);
    p.restore();
}

} // namespace

QIcon singleLineIcon()
{
    // An input with a caret.
    return drawIcon([](QPainter &p) {
        // A .5 coordinate doubles to a whole pixel, so the 2 pixel pen on the edge at 1.5 covers
        // pixels 2 to 4 exactly and stays sharp.
        box(p, QRectF(1.5, 4.5, 13, 7));
        p.drawLine(QPointF(4, 6), QPointF(4, 10));
    });
}

QIcon passwordIcon()
{
    // An input with dots.
    return drawIcon([](QPainter &p) {
        box(p, QRectF(1.5, 4.5, 13, 7));
        // The dots take the pen's colour as their fill instead of the starting white.
        p.setBrush(p.pen().color());
        for (const qreal x : {4.5, 8.0, 11.5})
            p.drawEllipse(QPointF(x, 8), 1.1, 1.1);
    });
}

QIcon multiLineIcon()
{
    // A box of lines.
    return drawIcon([](QPainter &p) {
        box(p, QRectF(1.5, 1.5, 13, 13));
        lines(p, 4, 12, {5, 8, 11});
    });
}

QIcon dropDownIcon()
{
    // An input with an arrow.
    return drawIcon([](QPainter &p) {
        box(p, QRectF(1.5, 4.5, 13, 7));
        p.drawLine(QPointF(10.5, 4.5), QPointF(10.5, 11.5));
        QPolygonF arrow{QPointF(11.5, 7), QPointF(13.5, 7), QPointF(12.5, 9)};
        p.setBrush(p.pen().color());
        p.drawPolygon(arrow);
    });
}

QIcon checkBoxIcon()
{
    return drawIcon([](QPainter &p) {
        box(p, QRectF(2.5, 2.5, 11, 11));
        tick(p, QRectF(2.5, 2.5, 11, 11));
    });
}

QIcon textRowIcon()
{
    // Lines of text.
    return drawIcon([](QPainter &p) {
        lines(p, 2, 14, {4, 7, 10});
        p.drawLine(QPointF(2, 13), QPointF(9, 13));
    });
}

QIcon radioButtonsIcon()
{
    return drawIcon([](QPainter &p) {
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.setBrush(p.pen().color());
        p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    });
}

QIcon fileUploadIcon()
{
    // A page with an arrow.
    return drawIcon([](QPainter &p) {
        QPolygonF page{QPointF(3.5, 1.5), QPointF(9.5, 1.5), QPointF(12.5, 4.5), QPointF(12.5, 14.5), QPointF(3.5, 14.5)};
        p.drawPolygon(page);
        p.drawLine(QPointF(8, 12), QPointF(8, 6));
        p.drawLine(QPointF(8, 6), QPointF(5.8, 8.2));
        p.drawLine(QPointF(8, 6), QPointF(10.2, 8.2));
    });
}

QIcon checkBoxListIcon()
{
    // Two boxes with lines.
    return drawIcon([](QPainter &p) {
        box(p, QRectF(1.5, 1.5, 5.5, 5.5));
        tick(p, QRectF(1.5, 1.5, 5.5, 5.5));
        box(p, QRectF(1.5, 9, 5.5, 5.5));
        // Each line sits level with the middle of its box: 1.5 + 5.5 / 2 = 4.25 and 9 + 5.5 / 2 =
        // 11.75.
        lines(p, 9, 14.5, {4.25, 11.75});
    });
}

QIcon calendarIcon()
{
    // A sheet with a header and days.
    return drawIcon([](QPainter &p) {
        box(p, QRectF(1.5, 2.5, 13, 12));
        // save and restore confine the red brush to the header band across the top 3 units of the
        // sheet.
        p.save();
        p.setBrush(QColor(0xcc, 0x44, 0x44));
        p.drawRect(QRectF(1.5, 2.5, 13, 3));
        p.restore();
        p.setBrush(p.pen().color());
        for (const qreal y : {8.5, 11.5}) {
            for (const qreal x : {4.5, 8.0, 11.5})
                p.drawRect(QRectF(x - 0.6, y - 0.6, 1.2, 1.2));
        }
    });
}

QIcon addIcon()
{
    return drawIcon([](QPainter &p) {
        p.setBrush(QColor(0x33, 0x99, 0x44));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
        p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    });
}

QIcon openAddressIcon()
{
    // An arrow pointing out to the address, in full colour: a style's own arrow is drawn pale
    // under some desktops and looks like a button that cannot be pressed.
    return drawIcon([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x22, 0x55, 0xaa));
        p.drawPolygon(QPolygonF{QPointF(2, 6), QPointF(8, 6), QPointF(8, 2.5), QPointF(14, 8), QPointF(8, 13.5),
                                QPointF(8, 10), QPointF(2, 10)});
    });
}

QIcon editIcon()
{
    return drawIcon([](QPainter &p) {
        // A pencil lying from lower left to upper right.
        QPolygonF body{QPointF(3, 11), QPointF(11, 3), QPointF(13, 5), QPointF(5, 13)};
        p.setBrush(QColor(0xf0, 0xc0, 0x40));
        p.drawPolygon(body);
        // The tip shares the body's lower-left edge, from (3, 11) to (5, 13).
        QPolygonF point{QPointF(3, 11), QPointF(5, 13), QPointF(2, 14)};
        p.setBrush(QColor(0x33, 0x44, 0x66));
        p.drawPolygon(point);
    });
}

namespace {

// Stands in for a style picture without loading it: every drawing or measuring call goes through
// icon(), which fetches and keeps the style's icon the first time it is needed.
class StandardIconEngine : public QIconEngine
{
public:
    explicit StandardIconEngine(QStyle::StandardPixmap picture)
        : m_picture(picture)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Answers without calling icon(), so a null check on the icon does not load the style picture.
    bool isNull() override { return false; }
    // The copy gets only the picture and fetches its own icon when first used.
    QIconEngine *clone() const override { return new StandardIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("velmora.standard"); }

private:
    const QIcon &icon()
    {
        // A null icon from the style is fetched again on each call, since the cache counts as
        // filled only when non-null.
        if (m_icon.isNull())
            m_icon = QApplication::style()->standardIcon(m_picture);
        return m_icon;
    }

    QStyle::StandardPixmap m_picture;
    QIcon m_icon;
};

} // namespace

QIcon standardIcon(QStyle::StandardPixmap picture)
{
    // The QIcon takes ownership of the engine it is given.
    return QIcon(new StandardIconEngine(picture));
}

} // namespace velmora
