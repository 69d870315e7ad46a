#pragma once

#include "platform/core/AsyncValue.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

class ProviderScope;

enum class AppStartupState { initializing, ready };

// Start-up is done once the value comes after initializing.
bool isStartupDone(const AsyncValue<AppStartupState>& value);

// Start-up opens the database (creating or upgrading it) in a later turn of the event loop than the
// one that created it, so the first frame always shows the start-up screen. It completes with ready,
// or fails with the database's error: then the program stays on the start-up screen, which names the
// file and the reason, instead of showing an empty shop the user might start filling in again.
class AppStartupNotifier : public StateNotifier<AsyncValue<AppStartupState>> {
public:
    explicit AppStartupNotifier(ProviderScope& scope);
};

extern const Provider<AppStartupNotifier> appStartupProvider;
