#pragma once

#include <QMainWindow>

class AppRestartScope;
class SnackbarHost;

// The program's one window. It outlives restarts of the application inside it, and turns the
// desktop's back gestures (Escape, Alt+Left, the mouse's back button) into back requests.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    AppRestartScope* restartScope() const { return restartScope_; }
    // Sends a back request to the topmost page or dialog.
    bool handleBackRequest();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Said once a run, when the preferences could be neither read nor set aside at start.
    void tellWhenPreferencesAreNotSaved();

    AppRestartScope* restartScope_;
    SnackbarHost* snackbars_;
};
