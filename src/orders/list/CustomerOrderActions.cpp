/*
 * Shows a two-entry menu for an order card, waits for the choice and then hands over to the image
 * screen or to the deletion.
 */
#include "orders/list/CustomerOrderActions.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/OrderDeletionLauncher.h"
#include "orders/images/ImageListScreen.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ContextMenu.h"

#include <QPointer>

// The name and the order are taken by value so that they live through the waits; the scope is a
// reference and must outlive the task.
QCoro::Task<> showCustomerOrderActions(ProviderScope& scope, std::int64_t customerId, QString customerName,
                                       OrderSummary order, QPoint at, QWidget* host) {
    // The host may be destroyed while the menu is open; the pointer then turns null and nothing is
    // started.
    const QPointer<QWidget> shown(host);
    std::vector<ActionSheet::Entry> entries{
        {QStringLiteral("orderActionViewImages"), QStringLiteral("image"),
         pickText(host, QStringLiteral("View images"), QStringLiteral("Lihat imej"))},
        deleteOrderMenuEntry(host)};
    const std::optional<int> chosen = co_await chooseFromContextMenu(host, at, customerName, std::move(entries));
    if (!chosen || !shown) {
        co_return;
    }
    // The choice is a position in the entries above, so reordering them means changing this test.
    if (*chosen == 0) {
        co_await openOrderImages(scope, shown, customerId, order.profileId, order.id);
    } else {
        co_await deleteOrderIfConfirmed(scope.read(ordersRepositoryProvider), order.id, shown);
    }
}
