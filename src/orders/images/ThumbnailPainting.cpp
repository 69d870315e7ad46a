/*
 * Paints cached thumbnails as rounded tiles and keeps views fresh while decoding goes on. A paint
 * asks the cache and draws what it has at once; the cache's signal later triggers another paint,
 * which finds the finished image.
 */
#include "orders/images/ThumbnailPainting.h"

#include "ui/theme/AppTheme.h"
#include "platform/MaterialIcons.h"
#include "platform/ThumbnailCache.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

void paintThumbnail(QPainter& painter, const QRect& target, const QString& path, int cornerRadius,
                    const QString& placeholderIcon) {
    // The cache is asked for device pixels: an 80 by 80 target at a ratio of 1.5 asks for 120 by
    // 120, which keeps the picture sharp.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const ThumbnailCache::Thumbnail thumbnail = thumbnailCache().thumbnail(path, (QSizeF(target.size()) * ratio).toSize());
    // Saved because the clip and the render hint would otherwise carry over to whatever is painted
    // next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(target), cornerRadius, cornerRadius);
    painter.setClipPath(rounded);
    const ThemeColors& colors = AppTheme::current();
    if (thumbnail.state == ThumbnailCache::State::ready) {
        painter.drawImage(QRectF(target), thumbnail.image);
    } else {
        painter.fillRect(target, colors.surfaceVariant);
        if (thumbnail.state == ThumbnailCache::State::failed) {
            // Half the shorter edge: a target of 80 by 60 gets an icon of 30.
            const int side = std::min(target.width(), target.height()) / 2;
            const QRect icon(target.center() - QPoint(side / 2, side / 2), QSize(side, side));
            MaterialIcons::icon(placeholderIcon, colors.onSurfaceVariant).paint(&painter, icon);
        }
    }
    painter.restore();
}

void repaintOnThumbnails(QAbstractItemView* view) {
    // The viewport is the context object, so the connection ends with it. Each call adds a
    // connection, so one call per view is enough.
    QObject::connect(&thumbnailCache(), &ThumbnailCache::thumbnailReady, view->viewport(),
                     [viewport = view->viewport()] { viewport->update(); });
}
