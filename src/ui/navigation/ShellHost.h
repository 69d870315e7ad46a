#pragma once

#include <QCoroTask>

class ProviderScope;
class QWidget;

// Implemented by the application shell. The scaffold's menu button opens the shell's drawer and the
// dock's add button its quick-add sheet; both lead to features, which the kit may not know.
class ShellHost {
public:
    virtual ~ShellHost() = default;

    virtual void openDrawer(ProviderScope& scope, QWidget* host) = 0;
    virtual QCoro::Task<> showQuickAdd(ProviderScope& scope, QWidget* host) = 0;

    // The shell that holds the widget; nullptr outside one.
    static ShellHost* of(const QWidget* context);
};
