/*
 * Compares only the path with the start-up state; an empty result means the location may stand, as
 * for "/startup" before ready or "/support" after it.
 */
#include "app/shell/StartupRedirect.h"

#include "platform/Location.h"

std::optional<QString> startupRedirect(const AsyncValue<AppStartupState>& startup, const QString& location) {
    const bool onStartupScreen = Location::parse(location).path() == QLatin1String("/startup");
    const bool leave = isStartupDone(startup);
    if (onStartupScreen) {
        return leave ? std::optional<QString>(QStringLiteral("/")) : std::nullopt;
    }
    return leave ? std::nullopt : std::optional<QString>(QStringLiteral("/startup"));
}
