/*
 * Builds a dock whose callbacks open the quick-add sheet or go to a main page through the host.
 */
#include "ui/navigation/StandardDock.h"

#include "app/shell/QuickAddSheet.h"
#include "platform/TaskRunner.h"
#include "ui/navigation/Navigation.h"

BottomDock* makeStandardDock(ProviderScope& scope, BottomDockTab tab, QWidget* host) {
    BottomDock::Callbacks callbacks;
    // The scope is captured by reference and the host as a plain pointer, so both have to outlive
    // the dock.
    callbacks.onAdd = [&scope, host] { startTask(showQuickAddSheet(scope, host)); };
    callbacks.onCustomers = [host] { goLocation(host, QStringLiteral("/customers")); };
    callbacks.onDashboard = [host] { goHome(host); };
    callbacks.onOrders = [host] { goLocation(host, QStringLiteral("/orders")); };
    return new BottomDock(tab, std::move(callbacks), host);
}
