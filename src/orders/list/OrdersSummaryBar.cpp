/*
 * Builds three tiles in a row, each a fixed heading over a figure, and later rewrites only the
 * figures. The constructor makes the tiles through one helper and keeps the figure labels it
 * returns. Figures show a placeholder until the first showCounts, which can be called again
 * whenever the counts change.
 */
#include "orders/list/OrdersSummaryBar.h"

#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The label in bold over its figure in extra bold.
QLabel* addTile(QHBoxLayout* row, const QString& label, const char* objectName, const QColor& figureColour,
                QWidget* parent) {
    auto* tile = new QVBoxLayout;
    tile->setSpacing(2);
    auto* heading = new QLabel(label, parent);
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    // Unknown until the orders arrive.
    auto* figure = new QLabel(QStringLiteral("…"), parent);
    figure->setObjectName(QString::fromLatin1(objectName));
    figure->setAlignment(Qt::AlignCenter);
    // The heading holds its own copy of the font, so changing it here affects the figure alone. A
    // 10 point heading gets a 13 point figure.
    font.setWeight(QFont::ExtraBold);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    figure->setFont(font);
    figure->setStyleSheet(QStringLiteral("color: %1;").arg(figureColour.name()));
    tile->addWidget(heading);
    tile->addWidget(figure);
    // Equal stretch gives the three tiles the same share of the width, whatever the length of
    // their headings.
    row->addLayout(tile, 1);
    return figure;
}

}  // namespace

OrdersSummaryBar::OrdersSummaryBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ordersSummaryBar"));
    setProperty("panel", true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    const ThemeColors& theme = AppTheme::current();
    active_ = addTile(row, pickText(parent, QStringLiteral("Active"), QStringLiteral("Aktif")),
                      "summaryActive", theme.onSurfaceVariant, this);
    completed_ = addTile(row, pickText(parent, QStringLiteral("Completed"), QStringLiteral("Selesai")),
                         "summaryCompleted", theme.onSurfaceVariant, this);
    overdue_ = addTile(row, pickText(parent, QStringLiteral("Overdue"), QStringLiteral("Lewat")),
                       "summaryOverdue", theme.overdue, this);
}

void OrdersSummaryBar::showCounts(const OrderListCounts& counts) {
    active_->setText(QString::number(counts.active));
    // The tile headed "Completed" shows the pickedUp count.
    completed_->setText(QString::number(counts.pickedUp));
    overdue_->setText(QString::number(counts.overdue));
}
