#include "orders/OrderEditorLauncher.h"

#include "platform/Router.h"

QCoro::Task<> openOrderEditor(ProviderScope& scope, QWidget* host, OrderEditorArgs args) {
    Router* router = Router::of(host);
    if (!router) {
        co_return;
    }
    // Built under the router so the page finds the active language while it is built.
    co_await router->pushPage(new OrderEditorScreen(scope, std::move(args), router));
}

QCoro::Task<> openQuickOrderEditor(ProviderScope& scope, QWidget* host) {
    // Named, not a temporary of the co_await expression: the compiler destroys those twice.
    OrderEditorArgs args;
    co_await openOrderEditor(scope, host, std::move(args));
}
