#pragma once

#include <QCoroTask>

class ProviderScope;
class QWidget;

// Implemented by the application shell. The dock's add button opens the shell's quick-add sheet,
// which leads to features the kit may not know.
class ShellHost {
public:
    virtual ~ShellHost() = default;

    virtual QCoro::Task<> showQuickAdd(ProviderScope& scope, QWidget* host) = 0;

    // The shell that holds the widget; nullptr outside one.
    static ShellHost* of(const QWidget* context);
};
