#pragma once

#include <QTimer>
#include <QWidget>

// A small turning arc that says "working on it", in the theme's primary colour.
class BusySpinner : public QWidget {
    Q_OBJECT
public:
    BusySpinner(int diameter, int strokeWidth, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int strokeWidth_;
    int angle_ = 0;
    QTimer timer_;
};
