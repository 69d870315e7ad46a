/*
 * Paints two flags as icons without image files. Each flag hands its drawing steps to a shared
 * helper, which prepares a transparent pixmap at the screen's pixel ratio and scales the painter,
 * so the steps use the same units at any icon size. Later shapes cover earlier ones, so the order
 * of the steps is part of the picture.
 */
#include "ui/widgets/FlagIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Draws in a 2:1 canvas of 60 x 30 units.
QIcon drawnFlag(QSize size, const std::function<void(QPainter&)>& draw) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each axis has its own factor: 40 by 20 gives two thirds on both, while a size that is not
    // 2:1 stretches the flag.
    painter.scale(size.width() / 60.0, size.height() / 30.0);
    painter.setClipRect(QRectF(0, 0, 60, 30));
    draw(painter);
    return QIcon(pixmap);
}

// The line is the middle of the band: 10 wide along y = 15 covers 10 to 20. Flat caps end it
// exactly at the line's ends.
void band(QPainter& painter, QLineF line, qreal width, const QColor& colour) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

// A star of that many points around the centre.
QPolygonF star(QPointF centre, qreal outer, qreal inner, int points) {
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts at minus 90 degrees, straight up since y grows downwards, and moves half a point
        // each step. With 14 points that is 28 corners, about 12.9 degrees apart.
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        // Even corners are the tips, odd ones the notches between them.
        const qreal radius = i % 2 == 0 ? outer : inner;
        polygon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

}  // namespace

QIcon unitedKingdomFlag(QSize size) {
    return drawnFlag(size, [](QPainter& painter) {
        const QColor blue(0x01, 0x21, 0x69);
        const QColor red(0xC8, 0x10, 0x2E);
        painter.fillRect(QRectF(0, 0, 60, 30), blue);
        // Red 2 wide over white 6 wide leaves 2 units of white on each side. The second diagonal's
        // white cuts the first one's red at the centre, where the upright cross then hides it.
        for (const QLineF& diagonal : {QLineF(0, 0, 60, 30), QLineF(0, 30, 60, 0)}) {
            band(painter, diagonal, 6, Qt::white);
            band(painter, diagonal, 2, red);
        }
        for (const QLineF& cross : {QLineF(30, 0, 30, 30), QLineF(0, 15, 60, 15)}) {
            band(painter, cross, 10, Qt::white);
            band(painter, cross, 6, red);
        }
    });
}

QIcon malaysiaFlag(QSize size) {
    return drawnFlag(size, [](QPainter& painter) {
        const QColor red(0xCC, 0x00, 0x01);
        const QColor blue(0x01, 0x00, 0x66);
        const QColor yellow(0xFF, 0xCC, 0x00);
        // Fourteen stripes of about 2.14 units fill the height. Only the even ones are painted,
        // seven in red; the white base shows through as the other seven.
        const qreal stripe = 30.0 / 14;
        painter.fillRect(QRectF(0, 0, 60, 30), Qt::white);
        for (int i = 0; i < 14; i += 2) {
            painter.fillRect(QRectF(0, i * stripe, 60, stripe), red);
        }
        // Ends on a stripe's edge: eight stripes are about 17.1 units, which puts the emblem's
        // centre near y = 8.57.
        const QRectF canton(0, 0, 30, 8 * stripe);
        painter.fillRect(canton, blue);
        // The default pen would outline the star in black.
        painter.setPen(Qt::NoPen);
        QPainterPath crescent;
        crescent.addEllipse(QPointF(10.5, canton.center().y()), 6, 6);
        QPainterPath cut;
        // The cutting circle spans x 7.3 to 17.7 and the larger one 4.5 to 16.5, so what is left
        // is 2.8 thick on the left and open on the right.
        cut.addEllipse(QPointF(12.5, canton.center().y()), 5.2, 5.2);
        painter.fillPath(crescent.subtracted(cut), yellow);
        painter.setBrush(yellow);
        painter.drawPolygon(star(QPointF(21, canton.center().y()), 5, 2.2, 14));
    });
}
