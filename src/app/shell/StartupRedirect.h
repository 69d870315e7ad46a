#pragma once

#include "app/shell/AppStartupState.h"

#include <QString>

#include <optional>

// Keeps the user on "/startup" until start-up is ready, then sends them on to "/". A failed start-up
// keeps them there for good: the screen says why.
std::optional<QString> startupRedirect(const AsyncValue<AppStartupState>& startup, const QString& location);
