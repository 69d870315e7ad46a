#include "orders/OrderEditorLauncher.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/Router.h"
#include "platform/core/ProviderScope.h"

QCoro::Task<> openOrderEditor(ProviderScope& scope, QWidget* host, OrderEditorArgs args) {
    Router* router = Router::of(host);
    if (!router) {
        co_return;
    }
    // Built under the router so the page finds the active language while it is built.
    co_await router->pushPage(new OrderEditorScreen(scope, std::move(args), router));
}

QCoro::Task<> openStoredOrderEditor(ProviderScope& scope, QWidget* host, std::int64_t orderId, OrderEditorArgs args) {
    args.order = scope.read(ordersRepositoryProvider).getOrder(orderId);
    if (args.order) {
        co_await openOrderEditor(scope, host, std::move(args));
    }
}

QCoro::Task<> openQuickOrderEditor(ProviderScope& scope, QWidget* host) {
    // Named, not a temporary of the co_await expression: the compiler destroys those twice.
    OrderEditorArgs args;
    co_await openOrderEditor(scope, host, std::move(args));
}
