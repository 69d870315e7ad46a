/*
 * Draws a round patch in the theme's surface colour with a spinner laid out in its centre, sized
 * once and for all in the constructor.
 */
#include "orders/images/PictureBusySign.h"

#include "ui/theme/AppTheme.h"
#include "ui/widgets/BusySpinner.h"

#include <QGridLayout>
#include <QPainter>

namespace {

constexpr int side = 56;
constexpr int spinnerSide = 32;
constexpr int strokeWidth = 3;

}  // namespace

PictureBusySign::PictureBusySign(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pictureBusySign"));
    setFixedSize(side, side);
    // Clicks go to the picture below, as if the sign were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new BusySpinner(spinnerSide, strokeWidth, this), 0, 0, Qt::AlignCenter);
}

void PictureBusySign::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colours are fetched at each paint, so a changed theme shows at the next repaint.
    const ThemeColors& colours = AppTheme::current();
    painter.setPen(QPen(colours.outlineVariant, 1));
    painter.setBrush(colours.surface);
    // The one pixel pen straddles the outline. Inset by half a pixel, the 56 wide circle spans 0.5
    // to 55.5 and its edge is not cut off.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
