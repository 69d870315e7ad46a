/*
 * Paints the rounded bar over its shadow; the shadow comes first so that the bar's fill covers its
 * middle.
 */
#include "ui/navigation/DockBarPainting.h"

#include "ui/theme/ThemeColors.h"

#include <QPainter>
#include <QPainterPath>

void paintDockBar(QPainter& painter, const QRectF& bar, bool landscape, const ThemeColors& colors) {
    const qreal radius = landscape ? 18 : 22;
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow below the bar, drawn as a few widening translucent outlines.
    for (int i = 1; i <= 7; ++i) {
        // The seven faint fills overlap, so the shadow is darkest near the bar and fades outwards.
        // The widest reaches 7 pixels past the sides and 13 below (6 of shift plus 7).
        QPainterPath shadow;
        shadow.addRoundedRect(bar.translated(0, 6).adjusted(-i, -i, i, i), radius + i, radius + i);
        painter.fillPath(shadow, QColor(0, 0, 0, 5));
    }
    QPainterPath path;
    path.addRoundedRect(bar, radius, radius);
    painter.fillPath(path, colors.surface);
    QColor border = colors.outline;
    border.setAlphaF(0.4);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
}
