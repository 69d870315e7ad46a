#include "app/dashboard/StatusGrid.h"

#include "app/dashboard/DashboardStats.h"
#include "app/dashboard/StatusCountTile.h"
#include "app/l10n/AppLocalizations.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace {

struct StatusEntry {
    const char* key;
    const char* english;
    const char* malay;
    const char* objectName;
};

constexpr StatusEntry entries[] = {
    {"Not started", "Not started", "Belum mula", "statusNotStarted"},
    {"Pattern", "Pattern making", "Pola", "statusPattern"},
    {"Cutting", "Cutting fabric", "Potong kain", "statusCutting"},
    {"In progress", "In progress", "Sedang diproses", "statusInProgress"},
    {"Ready", "Ready", "Siap", "statusReady"},
};

constexpr int wideLayoutWidth = 520;

}  // namespace

StatusGrid::StatusGrid(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(8);
    for (const StatusEntry& entry : entries) {
        tiles_.push_back(new StatusCountTile(
            QString::fromLatin1(entry.objectName),
            pickText(this, QString::fromUtf8(entry.english), QString::fromUtf8(entry.malay)), this));
    }
    arrange(2);
}

void StatusGrid::showCounts(const DashboardStats& stats) {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i]->setCount(stats.activeWithStatus(QString::fromLatin1(entries[i].key)));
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
        grid_->removeWidget(tile);
    }
    for (int c = 0; c < 3; ++c) {
        grid_->setColumnStretch(c, c < columns ? 1 : 0);
    }
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        grid_->addWidget(tiles_[i], int(i) / columns, int(i) % columns);
    }
}
