/*
 * Paints a dock tab by hand in layers: a hover or press tint, the focus ring, the icon and then
 * the label. Selection is fixed at construction, where it picks the icon's colour; painting uses
 * it again for the label's colour and weight. The sizes depend on the window's orientation, read
 * anew at each paint.
 */
#include "ui/navigation/BottomDockButton.h"

#include "platform/MaterialIcons.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/theme/AppTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int focusRingWidth = 2;

QColor contentColour(bool selected) {
    const ThemeColors& colors = AppTheme::current();
    return selected ? colors.primary : colors.onSurfaceVariant;
}

}  // namespace

BottomDockButton::BottomDockButton(const QString& iconName, const QString& label, bool selected, QWidget* parent)
    : QAbstractButton(parent), selected_(selected), icon_(MaterialIcons::icon(iconName, contentColour(selected))) {
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize BottomDockButton::sizeHint() const { return {96, isLandscape(this) ? 46 : 54}; }

void BottomDockButton::paintEvent(QPaintEvent*) {
    const bool landscape = isLandscape(this);
    const QColor colour = contentColour(selected_);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (underMouse() || isDown()) {
        QPainterPath area;
        area.addRoundedRect(rect(), 16, 16);
        painter.fillPath(area, QColor(colour.red(), colour.green(), colour.blue(), isDown() ? 40 : 20));
    }
    // Where the keyboard is: the same ring in the primary colour as every other control.
    if (hasFocus()) {
        painter.setPen(QPen(AppTheme::current().primary, focusRingWidth));
        // A pen is centred on its path, so moving the path in by half the 2-pixel width keeps the
        // whole ring inside the widget.
        const qreal inset = focusRingWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 16, 16);
    }

    const int iconSize = landscape ? 20 : 24;
    const int top = landscape ? 4 : 6;
    const QRect iconRect((width() - iconSize) / 2, top, iconSize, iconSize);
    icon_.paint(&painter, iconRect);

    QFont labelFont = font();
    labelFont.setWeight(selected_ ? QFont::ExtraBold : QFont::Bold);
    painter.setFont(labelFont);
    painter.setPen(colour);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. In portrait the
    // icon covers rows 6 to 29, so the label starts at 32, leaving 2 free rows.
    const int labelTop = iconRect.bottom() + (landscape ? 1 : 2) + 1;
    const QRect labelRect(2, labelTop, width() - 4, height() - labelTop - top);
    // The label may wrap, so it is cut only beyond two line widths: a 96-pixel button gives 92 per
    // line and 184 in total.
    const QString elided = painter.fontMetrics().elidedText(text(), Qt::ElideRight, labelRect.width() * 2);
    painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, elided);
}
