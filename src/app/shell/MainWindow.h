#pragma once

#include <QMainWindow>

class AppRestartScope;
class Router;
class SnackbarHost;

// The program's one window. It outlives restarts of the application inside it, opens where and as
// large as it was closed last time, turns the desktop's back gestures (Alt+Left, the mouse's back
// button) into back requests, closes the top page on Escape and opens the quick-add sheet on Ctrl+N.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    AppRestartScope* restartScope() const { return restartScope_; }
    // Sends a back request to the topmost page or dialog.
    bool handleBackRequest();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Router* router() const;
    // A back request, except on the home screen, where Escape does nothing.
    void closeTopPage();
    void openQuickAdd();
    // Said once a run, when the preferences could be neither read nor set aside at start.
    void tellWhenPreferencesAreNotSaved();

    AppRestartScope* restartScope_;
    SnackbarHost* snackbars_;
};
