#pragma once

#include <QWidget>

#include <vector>

struct DashboardStats;
class QGridLayout;
class StatusCountTile;

// The active orders per working status: three columns when there are at least 520 pixels, else two.
class StatusGrid : public QWidget {
    Q_OBJECT
public:
    explicit StatusGrid(QWidget* parent);

    void showCounts(const DashboardStats& stats);
    int columnCount() const { return columns_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);

    QGridLayout* grid_;
    std::vector<StatusCountTile*> tiles_;
    int columns_ = 0;
};
