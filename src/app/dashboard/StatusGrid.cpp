/*
 * Shows one count tile per working status in a grid of two or three columns. Tile i stands for
 * workingStatuses()[i]: the constructor makes the tiles in that order and showCounts() relies on
 * it. A resize moves the tiles only when the number of columns changes.
 */
#include "app/dashboard/StatusGrid.h"

#include "app/dashboard/DashboardStats.h"
#include "app/dashboard/StatusCountTile.h"
#include "data/OrderStatus.h"
#include "ui/l10n/AppLocalizations.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace {

// "In progress" gives "statusInProgress".
QString tileObjectName(const QString& status) {
    QString name = QStringLiteral("status");
    for (const QString& word : status.split(QLatin1Char(' '))) {
        name += word.left(1).toUpper() + word.mid(1);
    }
    return name;
}

constexpr int wideLayoutWidth = 520;

}  // namespace

StatusGrid::StatusGrid(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(8);
    for (const QString& status : workingStatuses()) {
        tiles_.push_back(
            new StatusCountTile(tileObjectName(status), orderStatusLabel(status, isMalay(this)), this));
    }
    // columns_ is still 0 here, so this call does place the tiles.
    arrange(2);
}

void StatusGrid::showCounts(const DashboardStats& stats) {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->setCount(stats.activeWithStatus(workingStatuses()[qsizetype(i)]));
    }
}

void StatusGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width() >= wideLayoutWidth ? 3 : 2);
}

void StatusGrid::arrange(int columns) {
    if (columns == columns_) {
        return;
    }
    columns_ = columns;
    for (StatusCountTile* tile : tiles_) {
        // Takes the tile out of the layout only; it remains a child of the grid.
        grid_->removeWidget(tile);
    }
    // Goes over all three columns, because a third one left with stretch would still take width
    // after a change to two.
    for (int c = 0; c < 3; ++c) {
        grid_->setColumnStretch(c, c < columns ? 1 : 0);
    }
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        // Fills row by row: with three columns, tile 4 goes to row 1, column 1.
        grid_->addWidget(tiles_[i], int(i) / columns, int(i) % columns);
    }
}
