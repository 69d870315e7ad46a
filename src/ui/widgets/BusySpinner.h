#pragma once

#include <QTimer>
#include <QWidget>

// A small turning arc that says "working on it", in the theme's primary colour.
class BusySpinner : public QWidget {
    Q_OBJECT
public:
    BusySpinner(int diameter, int strokeWidth, QWidget* parent);

    // One picture of the arc, turned by angle degrees, for places that show it as an icon.
    static QPixmap frame(int diameter, int strokeWidth, int angle, const QColor& colour, qreal pixelRatio);
    // The arc advances this much every tick of this many milliseconds.
    static constexpr int stepDegrees = 12;
    static constexpr int tickMs = 30;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int strokeWidth_;
    int angle_ = 0;
    QTimer timer_;
};
