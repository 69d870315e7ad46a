#pragma once

#include "app/dashboard/RoundedPanel.h"

struct DashboardSnapshot;
class StatTile;
class StatusGrid;

// The orders card: active, completed and overdue counts, active orders per status, and the orders of
// the selected month and year. A click anywhere on it opens the orders list over the dashboard.
class OrdersSummaryCard : public RoundedPanel {
    Q_OBJECT
public:
    explicit OrdersSummaryCard(QWidget* parent);

    void showSnapshot(const DashboardSnapshot& snapshot);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    StatTile* active_;
    StatTile* completed_;
    StatTile* overdue_;
    StatusGrid* statusGrid_;
    StatTile* ordersInMonth_;
    StatTile* ordersInYear_;
};
