#include "ui/widgets/BusySpinner.h"

#include "ui/theme/AppTheme.h"

#include <QPainter>

BusySpinner::BusySpinner(int diameter, int strokeWidth, QWidget* parent)
    : QWidget(parent), strokeWidth_(strokeWidth) {
    setFixedSize(diameter, diameter);
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 12) % 360;
        update();
    });
}

void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(AppTheme::current().primary, strokeWidth_);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const qreal inset = strokeWidth_ / 2.0;
    // Qt counts angles in sixteenths of a degree, anticlockwise.
    painter.drawArc(QRectF(rect()).adjusted(inset, inset, -inset, -inset), -angle_ * 16, 270 * 16);
}

void BusySpinner::showEvent(QShowEvent*) {
    timer_.start();
}

void BusySpinner::hideEvent(QHideEvent*) {
    timer_.stop();
}
