#pragma once

#include "app/shell/AppStartupState.h"

#include <QString>

#include <optional>

// Keeps the user on "/startup" until start-up is ready, then sends them on to "/".
std::optional<QString> startupRedirect(const AsyncValue<AppStartupState>& startup, const QString& location);
