/*
 * Paints the widget's whole rectangle as one borderless rounded shape, antialiased for smooth
 * corners, and leaves the area outside the corners unpainted.
 */
#include "app/dashboard/RoundedPanel.h"

#include <QPainter>

RoundedPanel::RoundedPanel(const QColor& colour, double radius, QWidget* parent)
    : QWidget(parent), colour_(colour), radius_(radius) {}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
}
