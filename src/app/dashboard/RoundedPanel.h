#pragma once

#include <QColor>
#include <QWidget>

// A plain area filled with one colour and rounded corners: the ground of the dashboard's cards and tiles.
class RoundedPanel : public QWidget {
    Q_OBJECT
public:
    RoundedPanel(const QColor& colour, double radius, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    double radius_;
};
