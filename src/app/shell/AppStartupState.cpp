#include "app/shell/AppStartupState.h"

#include "data/DatabaseProvider.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/core/AppError.h"
#include "platform/core/ProviderScope.h"

#include <QTimer>

bool isStartupDone(const AsyncValue<AppStartupState>& value) {
    return value.hasValue() && static_cast<int>(value.value()) > static_cast<int>(AppStartupState::initializing);
}

AppStartupNotifier::AppStartupNotifier(ProviderScope& scope) : StateNotifier(AsyncValue<AppStartupState>::loading()) {
    QTimer::singleShot(0, this, [this, &scope] {
        try {
            scope.read(databaseProvider).connection();
        } catch (...) {
            setState(AsyncValue<AppStartupState>::error(std::current_exception()));
            return;
        }
        // Before the first frame is painted and the home screen built, which then takes the orders read.
        try {
            scope.read(ordersRepositoryProvider).readAllOrdersAhead();
        } catch (const AppError&) {
            // A database or storage failure: the home screen's own read meets it too and shows it.
        }
        setState(AsyncValue<AppStartupState>::data(AppStartupState::ready));
    });
}

const Provider<AppStartupNotifier> appStartupProvider{
    "appStartupProvider", [](ProviderScope& scope) { return std::make_unique<AppStartupNotifier>(scope); }};
