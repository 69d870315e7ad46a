/*
 * Draws a map around a centre point, with an optional pin, and lets the user move and zoom it.
 * Painting drives the loading: each paint asks the tile source for the visible tiles, and a tile
 * that arrives causes another paint that draws it. Mouse, wheel and keys all end in panBy or
 * zoomAround, which change the centre through setCentre, the one place that emits centreChanged.
 * Positions are converted to world pixels at the current zoom, where one unit is one pixel of the
 * view.
 */
#include "directory/map/MapView.h"

#include "directory/map/MapTileSource.h"
#include "platform/MaterialIcons.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace {

const QColor background(0xE0, 0xE0, 0xE0);
const QColor pinColour(0xF4, 0x43, 0x36);
constexpr double keyboardPanPixels = 64;

}  // namespace

MapView::MapView(MapTileSource& tiles, tile_math::GeoPoint centre, int zoom, bool interactive, QWidget* parent)
    : QWidget(parent),
      tiles_(&tiles),
      centre_(centre),
      zoom_(std::clamp(zoom, tile_math::minZoom, tile_math::maxZoom)),
      interactive_(interactive) {
    // Qt then does not clear the view before painting, so paintEvent must fill all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (interactive_) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::OpenHandCursor);
    } else {
        // A fixed map lets clicks and the wheel through to the widget beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(&tiles, &MapTileSource::tileReady, this, [this](tile_math::TileId id) {
        // The source is shared, so tiles asked for by other maps arrive here too; those of another
        // zoom are of no use.
        if (id.zoom == zoom_) {
            toldFailures_.clear();
            update();
        }
    });
    // Every repaint asks again for the tiles that failed: each kind of failure is told once, and again
    // only after a tile has come since.
    connect(&tiles, &MapTileSource::tileFailed, this, [this](tile_math::TileId id, TileFailure failure) {
        // A hidden view reports nothing. insert gives true in second only for a kind of failure
        // not yet in the set.
        if (id.zoom == zoom_ && isVisible() && toldFailures_.insert(failure).second) {
            emit tileFailed(failure);
        }
    });
}

void MapView::setCentre(tile_math::GeoPoint centre) {
    // Without this, an unchanged centre would still repaint and notify listeners.
    if (centre == centre_) {
        return;
    }
    centre_ = centre;
    update();
    emit centreChanged(centre_);
}

// The centre stays as it is, so no centreChanged is emitted.
void MapView::setZoom(int zoom) {
    zoom_ = std::clamp(zoom, tile_math::minZoom, tile_math::maxZoom);
    update();
}

void MapView::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    // Outside the rounded corners the parent's background shows, so the view no longer covers all it owns.
    setAttribute(Qt::WA_OpaquePaintEvent, radius <= 0);
}

void MapView::setPin(Pin pin, tile_math::GeoPoint marker, int glyphSize) {
    pin_ = pin;
    marker_ = marker;
    pinGlyphSize_ = glyphSize;
    update();
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (cornerRadius_ > 0) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
        painter.setClipPath(clip);
    }
    // Fills the gaps where tiles are still missing.
    painter.fillRect(rect(), background);
    if (tiles_) {
        for (const tile_math::PlacedTile& placed : tile_math::visibleTiles(centre_, zoom_, size())) {
            // A null image means the tile is on its way; asking for it has started the request if
            // none was running.
            const QImage image = tiles_->tile(placed.tile);
            if (!image.isNull()) {
                painter.drawImage(QRectF(placed.topLeft, QSizeF(tile_math::tileSize, tile_math::tileSize)), image);
                if (!tileShown_) {
                    // Set before the signal, which is thus emitted once. Receivers run inside the
                    // paint event, so they should do little.
                    tileShown_ = true;
                    emit firstTileShown();
                }
            }
        }
    }
    if (pin_ == Pin::atCentre) {
        drawPin(painter, QRectF(rect()).center());
    } else if (pin_ == Pin::atMarker) {
        // A marker 30 world pixels east of the centre is drawn 30 pixels to the right of the
        // middle.
        const QPointF offset = tile_math::toWorld(marker_, zoom_) - tile_math::toWorld(centre_, zoom_);
        drawPin(painter, QRectF(rect()).center() + offset);
    }
}

void MapView::drawPin(QPainter& painter, QPointF at) const {
    painter.setFont(MaterialIcons::font(pinGlyphSize_));
    painter.setPen(pinColour);
    const double box = pinGlyphSize_ + 6;
    // The icon font turns the name "location_on" into the pin. The box is 6 pixels larger than the
    // glyph and centred on the point: a glyph of 42 gives a box of 48, starting 24 left of it and
    // above it.
    painter.drawText(QRectF(at.x() - box / 2, at.y() - box / 2, box, box), Qt::AlignCenter,
                     QStringLiteral("location_on"));
}

// Positive x moves the centre east and positive y south, so the picture itself shifts the other
// way.
void MapView::panBy(QPointF pixels) {
    setCentre(tile_math::fromWorld(tile_math::toWorld(centre_, zoom_) + pixels, zoom_));
}

// Example: the centre is at world x 1000 and the pointer 100 pixels to its right, so the anchor is
// 1100. One level in, the anchor is at 2200 and the new centre at 2100, which leaves the anchor
// 100 pixels from the middle.
void MapView::zoomAround(int zoom, QPointF viewPoint) {
    zoom = std::clamp(zoom, tile_math::minZoom, tile_math::maxZoom);
    if (zoom == zoom_) {
        return;
    }
    // Keep the point under the pointer where it is.
    const QPointF fromCentre = viewPoint - QRectF(rect()).center();
    const tile_math::GeoPoint anchor = tile_math::fromWorld(tile_math::toWorld(centre_, zoom_) + fromCentre, zoom_);
    // Must come after the anchor is computed at the old zoom and before the new centre is computed
    // at the new one.
    zoom_ = zoom;
    setCentre(tile_math::fromWorld(tile_math::toWorld(anchor, zoom_) - fromCentre, zoom_));
    // setCentre returns early when the centre did not change, as it may when zooming around the
    // middle; the new zoom still needs a repaint.
    update();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_) {
        // The old position minus the new one: a pointer that moves 10 pixels right moves the
        // centre 10 to the left, so the map follows the hand. The start is then moved up, so each
        // event adds only its own step.
        panBy(*dragFrom_ - event->position());
        dragFrom_ = event->position();
    }
}

void MapView::mouseReleaseEvent(QMouseEvent*) {
    dragFrom_.reset();
    setCursor(Qt::OpenHandCursor);
}

void MapView::mouseDoubleClickEvent(QMouseEvent* event) { zoomAround(zoom_ + 1, event->position()); }

void MapView::wheelEvent(QWheelEvent* event) {
    // One notch of a usual wheel is 120. A delta of 240 gives two levels, -120 one level out, and
    // less than 120 either way gives 0.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) {
        zoomAround(zoom_ + steps, event->position());
    }
    // Accepted even without a zoom step, so that a scrolling parent does not move as well.
    event->accept();
}

void MapView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: panBy({-keyboardPanPixels, 0}); break;
    case Qt::Key_Right: panBy({keyboardPanPixels, 0}); break;
    case Qt::Key_Up: panBy({0, -keyboardPanPixels}); break;
    case Qt::Key_Down: panBy({0, keyboardPanPixels}); break;
    case Qt::Key_Plus:
    // "=" shares its key with "+" on many keyboards, so zooming in works without Shift.
    case Qt::Key_Equal: zoomAround(zoom_ + 1, QRectF(rect()).center()); break;
    case Qt::Key_Minus: zoomAround(zoom_ - 1, QRectF(rect()).center()); break;
    // Other keys go on to the parent, which lets Escape close a dialog that holds the map.
    default: QWidget::keyPressEvent(event); return;
    }
}
