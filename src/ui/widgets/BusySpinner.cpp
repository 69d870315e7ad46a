/*
 * Paints a three-quarter arc that a timer turns while the widget is shown. Each tick moves the
 * angle and asks for a repaint. The same drawing routine serves the still pictures, whose callers
 * keep their own angle and timer.
 */
#include "ui/widgets/BusySpinner.h"

#include "ui/theme/AppTheme.h"

#include <QPainter>
#include <QPixmap>

namespace {

void drawArc(QPainter& painter, const QRectF& box, int strokeWidth, int angle, const QColor& colour) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // A pen is centred on its path, so a stroke 4 wide reaches 2 beyond it; shrinking the box by
    // half the stroke keeps the whole arc inside.
    const qreal inset = strokeWidth / 2.0;
    // Qt counts angles in sixteenths of a degree, anticlockwise.
    painter.drawArc(box.adjusted(inset, inset, -inset, -inset), -angle * 16, 270 * 16);
}

}  // namespace

BusySpinner::BusySpinner(int diameter, int strokeWidth, QWidget* parent)
    : QWidget(parent), strokeWidth_(strokeWidth) {
    setFixedSize(diameter, diameter);
    timer_.setInterval(tickMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The remainder keeps the angle between 0 and 359: 348 plus 12 returns to 0.
        angle_ = (angle_ + stepDegrees) % 360;
        update();
    });
}

void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawArc(painter, QRectF(rect()), strokeWidth_, angle_, AppTheme::current().primary);
}

QPixmap BusySpinner::frame(int diameter, int strokeWidth, int angle, const QColor& colour, qreal pixelRatio) {
    // Sized in device pixels: a diameter of 16 at ratio 2 makes 32 by 32. With the ratio set on
    // the pixmap, the painting below still counts in units of 0 to 16.
    QPixmap picture(QSize(diameter, diameter) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    // A new pixmap's contents are undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawArc(painter, QRectF(0, 0, diameter, diameter), strokeWidth, angle, colour);
    return picture;
}

// The angle survives hiding, so the arc goes on from where it stopped.
void BusySpinner::showEvent(QShowEvent*) {
    timer_.start();
}

void BusySpinner::hideEvent(QHideEvent*) {
    timer_.stop();
}
