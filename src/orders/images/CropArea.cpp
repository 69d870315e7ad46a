/*
 * Paints the picture with its crop frame and passes the left mouse button on to a CropDrag, which
 * holds the selection. A resize lays out the drag and rescales the pixmap, and painting reads
 * both. The mouse handlers ask for a repaint only when the drag answers true.
 */
#include "orders/images/CropArea.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Only the drawn size: a press takes hold of a corner up to 14 * 1.4 = 19.6 pixels away, a little
// outside the circle.
constexpr double handleRadius = 14;
const QColor shade(0, 0, 0, 115);
const QColor handleBorder(0, 0, 0, 66);

}  // namespace

CropArea::CropArea(const QImage& picture, QSize sourceSize, QWidget* parent)
    : QWidget(parent), picture_(picture), drag_(sourceSize) {
    setObjectName(QStringLiteral("cropArea"));
    setMinimumSize(120, 120);
    setCursor(Qt::CrossCursor);
}

void CropArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool hadSelection = drag_.selection().has_value();
    drag_.layout(QSizeF(size()));
    // Counted in device pixels to stay sharp: a 300 by 200 rectangle at ratio 2 gives a 600 by 400
    // pixmap, which the ratio set below shows at 300 by 200 again.
    const QSize pixels = (drag_.imageRect().size() * devicePixelRatioF()).toSize();
    shown_ = pixels.isEmpty() ? QPixmap()
                              : QPixmap::fromImage(picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    shown_.setDevicePixelRatio(devicePixelRatioF());
    // True just for the layout that makes the first selection. An area without size makes none, so
    // the signal waits for a later resize.
    if (!hadSelection && drag_.selection()) {
        emit selectionReady();
    }
}

void CropArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF image = drag_.imageRect();
    painter.drawPixmap(image.topLeft(), shown_);
    if (!drag_.selection()) {
        return;
    }
    const CropEdges& s = *drag_.selection();
    // The selection is measured from the picture's corner: with the picture at x 50, a left edge
    // of 30 is painted at 80.
    const QRectF selection(image.left() + s.left, image.top() + s.top, s.width(), s.height());
    // Above and below across the full width, then left and right between the selection's edges.
    painter.fillRect(QRectF(QPointF(image.left(), image.top()), QPointF(image.right(), selection.top())), shade);
    painter.fillRect(QRectF(QPointF(image.left(), selection.bottom()), QPointF(image.right(), image.bottom())), shade);
    // The bands must not overlap, because the shade is translucent and would look darker where
    // painted twice.
    painter.fillRect(QRectF(QPointF(image.left(), selection.top()), QPointF(selection.left(), selection.bottom())), shade);
    painter.fillRect(QRectF(QPointF(selection.right(), selection.top()), QPointF(image.right(), selection.bottom())),
                     shade);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(selection);
    painter.setPen(QPen(handleBorder, 1));
    painter.setBrush(Qt::white);
    for (const QPointF& corner :
         {selection.topLeft(), selection.topRight(), selection.bottomLeft(), selection.bottomRight()}) {
        painter.drawEllipse(corner, handleRadius, handleRadius);
    }
}

void CropArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && drag_.start(event->position())) {
        update();
    }
}

void CropArea::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no button of its own, so the held buttons are tested instead.
    if ((event->buttons() & Qt::LeftButton) && drag_.update(event->position())) {
        update();
    }
}

void CropArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        drag_.end();
    }
}
