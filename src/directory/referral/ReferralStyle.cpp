/*
 * Derives the card's fonts from a base font given by the caller, so that sizes follow it, and
 * recolours labels through their palettes.
 */
#include "directory/referral/ReferralStyle.h"

#include "ui/theme/AppTheme.h"

#include <QLabel>

namespace referralStyle {

namespace {

QFont scaled(const QFont& base, double factor, QFont::Weight weight) {
    QFont font = base;
    // Needs a base font sized in points: 10 points times 1.15 gives 11.5.
    font.setPointSizeF(base.pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

}  // namespace

QColor linkGreen() {
    return AppTheme::current().dark ? QColor(120, 200, 160) : QColor(38, 110, 78);
}

QFont title(const QFont& base) {
    return scaled(base, 1.15, QFont::DemiBold);
}

QFont smallTitle(const QFont& base) {
    return scaled(base, 1.0, QFont::DemiBold);
}

QFont small(const QFont& base) {
    return scaled(base, 0.9, base.weight());
}

QFont weighted(const QFont& base, QFont::Weight weight) {
    return scaled(base, 1.0, weight);
}

void colour(QLabel* label, const QColor& colour) {
    // Changes a copy of the label's own palette, so its other colours stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace referralStyle
