#pragma once

#include <QWidget>

#include <exception>

class ProviderScope;
class QLabel;
class QProgressBar;

// Shown at "/startup" until start-up is ready: the logo, a line of text and a spinner. When start-up
// fails it stays, and names the database file and the reason instead.
class StartupScreen : public QWidget {
    Q_OBJECT
public:
    StartupScreen(ProviderScope& scope, QWidget* parent = nullptr);

private:
    void leaveWhenReady();
    void showFailure(const QString& filePath, std::exception_ptr error);

    QLabel* text_;
    QProgressBar* spinner_;
    QLabel* failure_;
    bool leaving_ = false;
};
