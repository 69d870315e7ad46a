/*
 * Climbs the parent chain with dynamic_cast, since the interface is no QObject and qobject_cast
 * cannot find it.
 */
#include "ui/navigation/DrawerAccountHost.h"

#include <QWidget>

const DrawerAccountHost* DrawerAccountHost::of(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* host = dynamic_cast<const DrawerAccountHost*>(w)) {
            return host;
        }
    }
    return nullptr;
}
