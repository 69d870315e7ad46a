#include "orders/CustomerOrdersLauncher.h"

#include "orders/list/CustomerOrdersScreen.h"
#include "platform/Router.h"

QCoro::Task<> openCustomerOrders(ProviderScope& scope, QWidget* host, std::int64_t customerId,
                                 std::optional<QString> customerName) {
    Router* router = Router::of(host);
    if (!router) {
        co_return;
    }
    // Built under the router so the page finds the active language while it is built.
    co_await router->pushPage(new CustomerOrdersScreen(scope, customerId, std::move(customerName), router));
}
