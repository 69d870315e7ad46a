#pragma once

#include "ui/theme/FilledButton.h"

#include <QIcon>
#include <QTimer>

// A filled button whose icon turns into a small turning circle while its work runs.
class BusyIconButton : public FilledButton {
    Q_OBJECT
public:
    BusyIconButton(const QString& text, const QString& iconName, QWidget* parent);

    void setBusy(bool busy);
    bool isBusy() const { return timer_.isActive(); }

private:
    void drawFrame();

    QIcon idleIcon_;
    QTimer timer_;
    int angle_ = 0;
};
