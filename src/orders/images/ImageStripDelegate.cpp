/*
 * Draws square picture tiles and catches clicks on their close buttons. The content comes from a
 * callback asked by row number at each paint, so the model's own data is not read here. Painting
 * and hit testing derive the button's place from the same function, which keeps the drawn circle
 * and the clickable area together.
 */
#include "orders/images/ImageStripDelegate.h"

#include "orders/images/ThumbnailPainting.h"
#include "platform/MaterialIcons.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int closeSide = 24;
constexpr int closeInset = 4;
const QColor labelBackground(0, 0, 0, 150);

// An item is 104 px wide because its size hint includes the gap to the next one; this cuts it back
// to the 96 px square that is painted.
QRect tileOf(const QRect& itemRect) {
    return {itemRect.topLeft(), QSize(ImageStripDelegate::tileSide, ImageStripDelegate::tileSide)};
}

}  // namespace

ImageStripDelegate::ImageStripDelegate(TileAt tileAt, bool removable, QObject* parent)
    : QStyledItemDelegate(parent), tileAt_(std::move(tileAt)), removable_(removable) {}

QSize ImageStripDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {tileSide + tileGap, tileSide};
}

QRect ImageStripDelegate::closeButtonRect(const QRect& tileRect) {
    const QRect tile = tileOf(tileRect);
    // The + 1 is needed because QRect::right is the last pixel inside. For a tile starting at 0 it
    // is 95, so the button starts at 95 - 4 - 24 + 1 = 68 and ends at 91, leaving 4 px free.
    return {tile.right() - closeInset - closeSide + 1, tile.top() + closeInset, closeSide, closeSide};
}

void ImageStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const ImageStripTile tile = tileAt_(index.row());
    const QRect area = tileOf(option.rect);
    paintThumbnail(*painter, area, tile.path, 8, QStringLiteral("broken_image"));

    // The view uses one painter for its items, so the font, pen, brush and render hint set below
    // must be undone before the next tile.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont small = option.font;
    small.setPointSizeF(small.pointSizeF() * 0.75);
    painter->setFont(small);
    const QFontMetrics metrics(small);
    // The text gets at most 96 - 16 = 80 px. With 8 px of padding the label is then at most 88 px
    // wide and, starting 4 px in, stays inside the tile.
    const QString type = metrics.elidedText(tile.type, Qt::ElideRight, area.width() - 16);
    const QRect label(area.left() + 4, area.bottom() - 4 - metrics.height() - 2, metrics.horizontalAdvance(type) + 8,
                      metrics.height() + 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(labelBackground);
    painter->drawRoundedRect(label, 4, 4);
    painter->setPen(Qt::white);
    painter->drawText(label, Qt::AlignCenter, type);
    if (removable_) {
        const QRect close = closeButtonRect(option.rect);
        painter->setPen(Qt::NoPen);
        painter->setBrush(labelBackground);
        painter->drawEllipse(close);
        MaterialIcons::icon(QStringLiteral("close"), Qt::white).paint(painter, close.adjusted(4, 4, -4, -4));
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(QPen(option.palette.highlight(), 2));
        painter->setBrush(Qt::NoBrush);
        // A 2 px pen straddles its path, so the outline is moved in by 1 px to keep its outer half
        // within the tile.
        painter->drawRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), 8, 8);
    }
    painter->restore();
}

bool ImageStripDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    // The button reacts on release of the left mouse button. Its clickable area is the whole 24 px
    // square, corners outside the circle included; other events go to the base class.
    if (removable_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && closeButtonRect(option.rect).contains(mouse->position().toPoint())) {
            emit removeRequested(index.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
