#pragma once

#include <QWidget>

// The part of the window that holds the running application and can throw it away and build it
// again (after a restore the whole program must start over on the new data). Features find it from
// any of their widgets without knowing the shell.
class AppRestartHost : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // On the next turn of the event loop; several requests make one restart.
    virtual void scheduleRestart() = 0;

    // The host that holds the widget; nullptr outside one.
    static AppRestartHost* of(const QWidget* context);
};

// Restarts the application that holds the widget; does nothing outside one.
void restartApp(const QWidget* context);
