/*
 * Shows order figures on a card that works as one large button. The constructor sets up the tiles,
 * the layout and the labels that stay the same; showSnapshot() then fills in the numbers and can
 * be called again for each new snapshot. A left click ends in mouseReleaseEvent(), which opens the
 * orders list.
 */
#include "app/dashboard/OrdersSummaryCard.h"

#include "app/dashboard/DashboardColors.h"
#include "app/dashboard/DashboardLabels.h"
#include "app/dashboard/DashboardSnapshot.h"
#include "app/dashboard/StatTile.h"
#include "app/dashboard/StatusGrid.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/Navigation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Equal stretch shares the row's spare width evenly between the tiles. The row has no parent here;
// the card's layout takes ownership when it is added.
QHBoxLayout* tileRow(std::initializer_list<QWidget*> tiles) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    for (QWidget* tile : tiles) {
        row->addWidget(tile, 1);
    }
    return row;
}

}  // namespace

OrdersSummaryCard::OrdersSummaryCard(QWidget* parent) : RoundedPanel(DashboardColors::cardBackground(), 16, parent) {
    setObjectName(QStringLiteral("ordersSummaryCard"));
    setCursor(Qt::PointingHandCursor);
    // The braces fill a StatTile::Look: icon name, colour, label lines. An empty colour leaves the
    // tile on its palette's text colour; only the overdue tile sets its own.
    active_ = new StatTile(QStringLiteral("ordersActiveTile"), {QStringLiteral("pending_actions"), {}, 2}, this);
    completed_ = new StatTile(QStringLiteral("ordersCompletedTile"), {QStringLiteral("check_circle"), {}, 2}, this);
    overdue_ = new StatTile(QStringLiteral("ordersOverdueTile"),
                            {QStringLiteral("warning_amber"), DashboardColors::overdue(), 2}, this);
    statusGrid_ = new StatusGrid(this);
    // These two get no label yet, because theirs names the month or year and comes with the
    // snapshot.
    ordersInMonth_ = new StatTile(QStringLiteral("ordersInMonthTile"), {{}, {}, 2}, this);
    ordersInYear_ = new StatTile(QStringLiteral("ordersInYearTile"), {{}, {}, 2}, this);
    active_->setLabel(pickText(this, QStringLiteral("Active"), QStringLiteral("Aktif")));
    completed_->setLabel(pickText(this, QStringLiteral("Completed"), QStringLiteral("Selesai")));
    overdue_->setLabel(pickText(this, QStringLiteral("Overdue"), QStringLiteral("Lewat")));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(makeCardTitle(pickText(this, QStringLiteral("ORDERS"), QStringLiteral("TEMPAHAN")), this), 1);
    titleRow->addWidget(makeChevron(this));
    layout->addLayout(titleRow);
    layout->addLayout(tileRow({active_, completed_, overdue_}));
    layout->addWidget(makeBoldLabel(
        pickText(this, QStringLiteral("Active orders by status"), QStringLiteral("Tempahan aktif mengikut status")),
        this));
    layout->addWidget(statusGrid_);
    layout->addWidget(dashboardDivider(this));
    layout->addLayout(tileRow({ordersInMonth_, ordersInYear_}));
}

void OrdersSummaryCard::showSnapshot(const DashboardSnapshot& snapshot) {
    const DashboardStats& stats = snapshot.stats;
    active_->setValue(QString::number(stats.activeCount));
    completed_->setValue(QString::number(stats.completedCount));
    overdue_->setValue(QString::number(stats.overdueCount));
    statusGrid_->showCounts(stats);
    // The language is picked before the marker is filled, so both texts must contain %1.
    ordersInMonth_->setLabel(pickText(this, QStringLiteral("Total orders this month (%1)"),
                                      QStringLiteral("Jumlah tempahan bulan ini (%1)"))
                                 .arg(snapshot.monthLabel));
    ordersInMonth_->setValue(QString::number(stats.ordersInMonth));
    ordersInYear_->setLabel(pickText(this, QStringLiteral("Total orders this year (%1)"),
                                     QStringLiteral("Jumlah tempahan tahun ini (%1)"))
                                .arg(snapshot.year));
    ordersInYear_->setValue(QString::number(stats.ordersInYear));
}

// Acts on release, and only if the pointer is still over the card, so a press can be called off by
// dragging away. The tiles have no mouse handler of their own, and Qt passes events a widget
// ignores on to its parent.
void OrdersSummaryCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        pushLocation(this, QStringLiteral("/orders"), {});
    }
}
