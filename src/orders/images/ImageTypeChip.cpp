/*
 * Measures and paints a small label in a font derived from the caller's. Callers pass their own
 * unscaled font to both the measuring and the painting function, which scale it the same way, so
 * the height used for layout matches what is drawn.
 */
#include "orders/images/ImageTypeChip.h"

#include "ui/theme/AppTheme.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 2;

}  // namespace

QString ImageTypeChip::text(const QString& type) {
    const QString trimmed = type.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("design") : trimmed;
}

QFont ImageTypeChip::chipFont(const QFont& base) {
    QFont font = base;
    // A 10 pt base gives an 8 pt chip.
    font.setPointSizeF(base.pointSizeF() * 0.8);
    font.setWeight(QFont::DemiBold);
    return font;
}

int ImageTypeChip::height(const QFont& base) {
    return QFontMetrics(chipFont(base)).height() + 2 * verticalPadding;
}

int ImageTypeChip::paint(QPainter& painter, QPoint at, const QString& type, const QFont& base) {
    const QFont font = chipFont(base);
    const QString shown = text(type);
    const QRect box(at, QSize(QFontMetrics(font).horizontalAdvance(shown) + 2 * horizontalPadding, height(base)));
    const ThemeColors& colors = AppTheme::current();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.primaryContainer);
    // A radius of half the height rounds the short sides into full half circles.
    painter.drawRoundedRect(box, box.height() / 2.0, box.height() / 2.0);
    painter.setFont(font);
    painter.setPen(colors.onPrimaryContainer);
    painter.drawText(box, Qt::AlignCenter, shown);
    painter.restore();
    // The width depends on the text, so the caller needs it to place whatever follows the chip.
    return box.width();
}
