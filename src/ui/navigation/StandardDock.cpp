#include "ui/navigation/StandardDock.h"

#include "platform/TaskRunner.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/ShellHost.h"

BottomDock* makeStandardDock(ProviderScope& scope, BottomDockTab tab, QWidget* host) {
    BottomDock::Callbacks callbacks;
    callbacks.onAdd = [&scope, host] {
        if (ShellHost* shell = ShellHost::of(host)) {
            startTask(shell->showQuickAdd(scope, host));
        }
    };
    callbacks.onCustomers = [host] { goLocation(host, QStringLiteral("/customers")); };
    callbacks.onDashboard = [host] { goHome(host); };
    callbacks.onOrders = [host] { goLocation(host, QStringLiteral("/orders")); };
    return new BottomDock(tab, std::move(callbacks), host);
}
