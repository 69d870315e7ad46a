#include "app/navigation/StandardDock.h"

#include "app/navigation/Navigation.h"

BottomDock* makeStandardDock(BottomDockTab tab, QWidget* host) {
    BottomDock::Callbacks callbacks;
    // The customers and orders tabs and the quick-add sheet join with their screens.
    callbacks.onDashboard = [host] { goHome(host); };
    return new BottomDock(tab, std::move(callbacks), host);
}
