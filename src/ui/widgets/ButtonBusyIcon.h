#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>
#include <QSize>
#include <QTimer>

class QAbstractButton;

// Turns a button's icon into a small turning arc while the work it started runs, and gives the
// button its own icon back afterwards.
class ButtonBusyIcon : public QObject {
    Q_OBJECT
public:
    ButtonBusyIcon(QAbstractButton* button, int diameter, int strokeWidth, QColor colour);

    void start();
    void stop();
    bool isRunning() const { return timer_.isActive(); }

private:
    void showFrame();

    QAbstractButton* button_;
    int diameter_;
    int strokeWidth_;
    QColor colour_;
    int angle_ = 0;
    QIcon restingIcon_;
    QSize restingIconSize_;
    QTimer timer_;
};
