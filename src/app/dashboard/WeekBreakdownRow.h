#pragma once

#include <QWidget>

class QLabel;
struct WeekSummary;

// One week in the weekly breakdown: its label and days, what it collected, and a chevron; a click
// opens the week's details.
class WeekBreakdownRow : public QWidget {
    Q_OBJECT
public:
    WeekBreakdownRow(int index, QWidget* parent);

    void showWeek(const WeekSummary& week);
    QString titleText() const;
    QString subtitleText() const;

signals:
    void clicked(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    QLabel* title_;
    QLabel* subtitle_;
};
