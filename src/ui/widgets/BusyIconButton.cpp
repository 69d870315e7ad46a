/*
 * Swaps the button's icon for a turning arc while work runs. The timer is the only busy state:
 * each tick moves the angle and paints a new icon, and going idle puts back the one kept at
 * construction.
 */
#include "ui/widgets/BusyIconButton.h"

#include "ui/theme/AppTheme.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int circleSize = 16;
constexpr int strokeWidth = 2;

}  // namespace

// The base class has set its icon by the time idleIcon_ copies it. An icon set later is lost after
// the first busy spell.
BusyIconButton::BusyIconButton(const QString& text, const QString& iconName, QWidget* parent)
    : FilledButton(text, iconName, parent), idleIcon_(icon()) {
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // 12 degrees every 30 ms make a full turn in 30 ticks, about 0.9 seconds.
        angle_ = (angle_ + 12) % 360;
        drawFrame();
    });
}

void BusyIconButton::setBusy(bool busy) {
    // Calls are not counted: one false ends the busy state however many times true was passed.
    if (busy == isBusy()) {
        return;
    }
    if (busy) {
        timer_.start();
        drawFrame();
    } else {
        timer_.stop();
        setIcon(idleIcon_);
    }
}

void BusyIconButton::drawFrame() {
    const qreal ratio = devicePixelRatioF();
    QPixmap frame(iconSize() * ratio);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(AppTheme::current().onPrimary, strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const qreal inset = strokeWidth / 2.0;
    QRectF circle(0, 0, circleSize, circleSize);
    // In an 18 by 18 icon the 16-unit circle starts at (1, 1).
    circle.moveCenter(QRectF(QPointF(0, 0), QSizeF(iconSize())).center());
    painter.drawArc(circle.adjusted(inset, inset, -inset, -inset), -angle_ * 16, 270 * 16);
    painter.end();
    setIcon(QIcon(frame));
}
