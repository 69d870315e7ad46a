/*
 * Shows one image through two values, a zoom relative to the fitted size and a pan from the view's
 * centre. The mouse handlers change these and ask for a repaint, and shownRect turns them into the
 * rectangle that paintEvent draws into.
 */
#include "orders/images/PictureView.h"

#include "platform/core/WorkerTask.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double maxZoom = 4;

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pictureView"));
    setMinimumSize(120, 120);
}

PictureView::~PictureView() {
    releaseOnWorker(std::move(picture_));
}

void PictureView::setPicture(const QImage& picture) {
    // The old image is handed over for release on a worker, as in the destructor.
    releaseOnWorker(std::exchange(picture_, picture));
    zoom_ = 1;
    pan_ = {};
    update();
}

QRectF PictureView::shownRect() const {
    if (picture_.isNull()) {
        return {};
    }
    const QSizeF fitted = QSizeF(picture_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio) * zoom_;
    const QPointF centre = QRectF(rect()).center() + pan_;
    return {centre - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shownRect(), picture_, QRectF(picture_.rect()));
}

void PictureView::wheelEvent(QWheelEvent* event) {
    // One usual wheel notch of 120 multiplies the zoom by about 1.2.
    const double next = std::clamp(zoom_ * std::pow(1.0015, event->angleDelta().y()), 1.0, maxZoom);
    // The point under the pointer stays where it is.
    const QPointF pointer = event->position();
    const QPointF centre = QRectF(rect()).center() + pan_;
    // With the view's centre at 100, no pan and the pointer at 150, going from zoom 1 to 2 puts
    // the picture's centre at 50, a pan of -50.
    pan_ = pointer - (pointer - centre) * (next / zoom_) - QRectF(rect()).center();
    zoom_ = next;
    // The clamp returns exactly 1 at its lower end, so the comparison holds and the fitted picture
    // is centred again.
    if (zoom_ == 1) {
        pan_ = {};
    }
    update();
    event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    lastDragPoint_ = event->position();
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    if (zoom_ > 1 && (event->buttons() & Qt::LeftButton)) {
        pan_ += event->position() - lastDragPoint_;
        update();
    }
    // Moved along at each event, so the pan grows by the last step and not by the whole way since
    // the press.
    lastDragPoint_ = event->position();
}

void PictureView::mouseDoubleClickEvent(QMouseEvent*) {
    zoom_ = 1;
    pan_ = {};
    update();
}
