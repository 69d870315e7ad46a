/*
 * Arranges an optional icon and a large figure over a label. Both texts start empty and live only
 * in their labels, which the setters and getters use directly.
 */
#include "app/dashboard/StatTile.h"

#include "app/dashboard/DashboardColors.h"
#include "ui/widgets/LineLimitedLabel.h"
#include "platform/MaterialIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

StatTile::StatTile(const QString& objectName, const Look& look, QWidget* parent)
    : RoundedPanel(DashboardColors::tileBackground(), 12, parent),
      label_(new LineLimitedLabel(look.labelLines, this)),
      value_(new QLabel(this)) {
    setObjectName(objectName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);

    auto* figureRow = new QHBoxLayout;
    figureRow->setSpacing(6);
    if (!look.icon.isEmpty()) {
        auto* icon = new QLabel(this);
        // Without a colour of its own the icon takes the palette's text colour, to match the
        // figure.
        icon->setPixmap(MaterialIcons::icon(look.icon, look.colour.value_or(palette().color(QPalette::WindowText)))
                            .pixmap(20, 20));
        figureRow->addWidget(icon);
    }
    value_->setObjectName(QStringLiteral("statValue"));
    QFont valueFont = value_->font();
    // Scales the font the label already has, so the figure follows the application's font size.
    valueFont.setPointSizeF(valueFont.pointSizeF() * 1.4);
    valueFont.setBold(true);
    value_->setFont(valueFont);
    if (look.colour) {
        // The label's palette can only be read in place, so a copy is changed and set back.
        QPalette valuePalette = value_->palette();
        valuePalette.setColor(QPalette::WindowText, *look.colour);
        value_->setPalette(valuePalette);
    }
    figureRow->addWidget(value_, 1);
    layout->addLayout(figureRow);
    label_->setObjectName(QStringLiteral("statLabel"));
    layout->addWidget(label_);
    // Takes up spare height, so figure and label stay at the top of a tile stretched taller than
    // it needs.
    layout->addStretch(1);
}

void StatTile::setLabel(const QString& label) { label_->setText(label); }

void StatTile::setValue(const QString& value) { value_->setText(value); }

QString StatTile::label() const { return label_->text(); }

QString StatTile::value() const { return value_->text(); }
