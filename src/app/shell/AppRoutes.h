#pragma once

#include "app/shell/AppStartupState.h"
#include "platform/RouteTable.h"

class ProviderScope;
class QWidget;

// The program's route table for one start-up value. Pages are made under host, the widget that
// gives them their language until the router takes them over.
RouteTable buildRouter(const AsyncValue<AppStartupState>& startup, ProviderScope& scope, QWidget* host);
