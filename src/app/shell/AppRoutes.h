#pragma once

#include "app/shell/AppStartupState.h"
#include "platform/RouteTable.h"

class ProviderScope;

// The program's route table for one start-up value.
RouteTable buildRouter(const AsyncValue<AppStartupState>& startup, ProviderScope& scope);
