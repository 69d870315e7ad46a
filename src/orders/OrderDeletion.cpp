#include "orders/OrderDeletion.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/images/ImageListScreen.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ActionSheet.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"

#include <QPointer>

namespace {

QString deleteOrderTitle(const QWidget* host) {
    return pickText(host, QStringLiteral("Delete order"), QStringLiteral("Padam tempahan"));
}

ConfirmationDialog* deleteOrderQuestion(std::int64_t orderId, QWidget* host) {
    return new ConfirmationDialog(
        deleteOrderTitle(host),
        pickText(host, QStringLiteral("Delete order %1? This cannot be undone."),
                 QStringLiteral("Padam tempahan %1? Tindakan ini tidak boleh diundur."))
            .arg(orderId),
        pickText(host, QStringLiteral("Delete"), QStringLiteral("Padam")), host);
}

ActionSheet::Entry deleteEntry(const QWidget* host) {
    return {QStringLiteral("orderActionDelete"), QStringLiteral("delete"), deleteOrderTitle(host)};
}

QCoro::Task<> deleteIfConfirmed(OrdersRepository& orders, std::int64_t orderId, QPointer<QWidget> host) {
    const bool confirmed = co_await confirmDeleteOrder(orderId, host);
    if (confirmed && host) {
        orders.deleteOrder(orderId);
    }
}

}  // namespace

QCoro::Task<bool> confirmDeleteOrder(std::int64_t orderId, QWidget* host) {
    co_return co_await openModal(deleteOrderQuestion(orderId, host)) == QDialog::Accepted;
}

QCoro::Task<> showDeleteOrderSheet(OrdersRepository& orders, std::int64_t orderId, QWidget* host) {
    const QPointer<QWidget> shown(host);
    std::vector<ActionSheet::Entry> entries{deleteEntry(host)};
    const std::optional<int> chosen = co_await ActionSheet::choose(host, std::move(entries));
    if (chosen && shown) {
        co_await deleteIfConfirmed(orders, orderId, shown);
    }
}

QCoro::Task<> showCustomerOrderActions(ProviderScope& scope, std::int64_t customerId, std::int64_t profileId,
                                       std::int64_t orderId, QWidget* host) {
    const QPointer<QWidget> shown(host);
    std::vector<ActionSheet::Entry> entries{
        {QStringLiteral("orderActionImages"), QStringLiteral("image"),
         pickText(host, QStringLiteral("View images"), QStringLiteral("Lihat imej"))},
        deleteEntry(host)};
    const std::optional<int> chosen = co_await ActionSheet::choose(host, std::move(entries));
    if (!chosen || !shown) {
        co_return;
    }
    if (*chosen == 0) {
        co_await openOrderImages(scope, shown, customerId, profileId, orderId);
    } else {
        co_await deleteIfConfirmed(scope.read(ordersRepositoryProvider), orderId, shown);
    }
}

QCoro::Task<> confirmAndDeleteProfileOrder(OrdersRepository& orders, std::int64_t orderId, QWidget* host) {
    ConfirmationDialog* question = deleteOrderQuestion(orderId, host);
    question->setConfirmAction([&orders, orderId] { orders.deleteOrder(orderId); });
    co_await openModal(question);
}
