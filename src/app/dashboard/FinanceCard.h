#pragma once

#include "app/dashboard/RoundedPanel.h"

struct DashboardSnapshot;
class StatTile;

// Money still owed and money collected in the selected month and year.
class FinanceCard : public RoundedPanel {
    Q_OBJECT
public:
    explicit FinanceCard(QWidget* parent);

    void showSnapshot(const DashboardSnapshot& snapshot);

private:
    StatTile* outstanding_;
    StatTile* collectedInMonth_;
    StatTile* collectedInYear_;
};
