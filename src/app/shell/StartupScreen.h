#pragma once

#include <QWidget>

class ProviderScope;

// Shown at "/startup" until start-up is ready: the logo, a line of text and a spinner.
class StartupScreen : public QWidget {
    Q_OBJECT
public:
    StartupScreen(ProviderScope& scope, QWidget* parent = nullptr);

private:
    void leaveWhenReady(bool doneOrFailed);

    bool leaving_ = false;
};
