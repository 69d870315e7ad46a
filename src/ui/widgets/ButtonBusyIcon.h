#pragma once

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QTimer>

class QAbstractButton;

// Turns a button's icon into a small turning arc while the work it started runs, and gives the
// button its own icon back afterwards. The arc takes the colour of the button's label as the button
// shows it at the time: a busy button is mostly disabled, and a filled one then loses its fill, so
// the colour of its enabled icon would hardly show.
class ButtonBusyIcon : public QObject {
    Q_OBJECT
public:
    ButtonBusyIcon(QAbstractButton* button, int diameter, int strokeWidth);

    void start();
    void stop();
    bool isRunning() const { return timer_.isActive(); }

protected:
    // Disabling or enabling the busy button changes its label colour at once, so the arc follows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFrame();

    QAbstractButton* button_;
    int diameter_;
    int strokeWidth_;
    int angle_ = 0;
    QIcon restingIcon_;
    QSize restingIconSize_;
    QTimer timer_;
};
