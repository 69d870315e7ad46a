#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// Bars of equal width, each scaled to the largest value but never below 3 % of the bar area, with a
// bold label under each. The selected bar and its label are drawn in the highlight colour. With a tap
// action, a click anywhere in a column reports that column's index.
class BarChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int chartHeight = 140;
    static constexpr double minimumFactor = 0.03;

    explicit BarChart(const QString& objectName, QWidget* parent);

    void setBars(std::vector<double> values, QStringList labels, std::optional<int> selected);
    void setTapAction(std::function<void(int)> action) { tapAction_ = std::move(action); }

    // The share of the bar area each bar fills.
    std::vector<double> heightFactors() const;
    std::optional<int> selected() const { return selected_; }
    // The column under a point of the widget; none outside every column.
    std::optional<int> columnAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont labelFont() const;

    std::vector<double> values_;
    QStringList labels_;
    std::optional<int> selected_;
    std::function<void(int)> tapAction_;
};
