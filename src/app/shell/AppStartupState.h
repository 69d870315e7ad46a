#pragma once

#include "platform/core/AsyncValue.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

enum class AppStartupState { initializing, ready };

// Start-up is done once the value comes after initializing.
bool isStartupDone(const AsyncValue<AppStartupState>& value);

// Start-up has nothing to wait for yet; it completes with ready in a later turn of the event loop
// than the one that created it, so the first frame always shows the start-up screen.
class AppStartupNotifier : public StateNotifier<AsyncValue<AppStartupState>> {
public:
    AppStartupNotifier();
};

extern const Provider<AppStartupNotifier> appStartupProvider;
