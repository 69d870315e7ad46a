#pragma once

#include <QObject>

// Scrolling never changes data: a drop-down or a number field takes the mouse wheel only while it has
// keyboard focus; otherwise the wheel goes on to what holds it (the page scrolls). Such fields no
// longer take focus from the wheel either. Installed once on the application.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
