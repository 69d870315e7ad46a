/*
 * Finds the nearest restart host by walking up the parents, starting with the widget itself, and
 * passes the restart request to it.
 */
#include "platform/AppRestartHost.h"

AppRestartHost* AppRestartHost::of(const QWidget* context) {
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (auto* host = qobject_cast<const AppRestartHost*>(w)) {
            return const_cast<AppRestartHost*>(host);
        }
    }
    return nullptr;
}

void restartApp(const QWidget* context) {
    if (AppRestartHost* host = AppRestartHost::of(context)) {
        host->scheduleRestart();
    }
}
