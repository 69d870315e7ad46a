#include "app/shell/AppStartupState.h"

#include <QTimer>

bool isStartupDone(const AsyncValue<AppStartupState>& value) {
    return value.hasValue() && static_cast<int>(value.value()) > static_cast<int>(AppStartupState::initializing);
}

AppStartupNotifier::AppStartupNotifier() : StateNotifier(AsyncValue<AppStartupState>::loading()) {
    QTimer::singleShot(0, this, [this] { setState(AsyncValue<AppStartupState>::data(AppStartupState::ready)); });
}

const Provider<AppStartupNotifier> appStartupProvider{
    "appStartupProvider", [](ProviderScope&) { return std::make_unique<AppStartupNotifier>(); }};
