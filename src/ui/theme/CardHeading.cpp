/*
 * Puts an icon and a title in one row, taking the colour for both from the caller instead of the
 * theme.
 */
#include "ui/theme/CardHeading.h"

#include "platform/MaterialIcons.h"

#include <QHBoxLayout>
#include <QLabel>

CardHeading::CardHeading(const QString& icon, const QString& text, const QColor& colour, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    // No margins here, so the heading lines up with whatever the surrounding layout puts below it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(MaterialIcons::icon(icon, colour).pixmap(24, 24));
    layout->addWidget(iconLabel);

    auto* title = new QLabel(text, this);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    font.setWeight(QFont::Bold);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, colour);
    title->setPalette(palette);
    // The title takes all the width the icon leaves.
    layout->addWidget(title, 1);
}
