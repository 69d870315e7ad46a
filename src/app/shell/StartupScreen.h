#pragma once

#include <QWidget>

#include <exception>

class ProviderScope;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;

// Shown at "/startup" until start-up is ready: the logo, a line of text and a spinner. When start-up
// fails it stays, names the database file and the reason in text that scrolls and can be copied, and
// offers to close the program.
class StartupScreen : public QWidget {
    Q_OBJECT
public:
    StartupScreen(ProviderScope& scope, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void leaveWhenReady();
    void fitFailure();
    void showFailure(const QString& filePath, std::exception_ptr error);

    QLabel* text_;
    QProgressBar* spinner_;
    QScrollArea* failureArea_;
    QLabel* failure_;
    QPushButton* close_;
    bool leaving_ = false;
};
