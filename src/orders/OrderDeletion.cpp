/*
 * Asks before an order is deleted, and deletes it through OrdersRepository. All paths share
 * deleteOrderQuestion; they differ in when the deletion runs: after the dialog has closed, or from
 * inside it through its confirm action.
 */
#include "orders/OrderDeletion.h"

#include "data/OrdersRepository.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ContextMenu.h"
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

}  // namespace

QCoro::Task<bool> confirmDeleteOrder(std::int64_t orderId, QWidget* host) {
    co_return co_await openModal(deleteOrderQuestion(orderId, host)) == QDialog::Accepted;
}

ActionSheet::Entry deleteOrderMenuEntry(const QWidget* host) {
    return {QStringLiteral("orderActionDelete"), QStringLiteral("delete"), deleteOrderTitle(host)};
}

QCoro::Task<> deleteOrderIfConfirmed(OrdersRepository& orders, std::int64_t orderId, QWidget* host) {
    // The host can be destroyed while the question is open, so it is watched from before the wait
    // and checked after it.
    const QPointer<QWidget> shown(host);
    const bool confirmed = co_await confirmDeleteOrder(orderId, host);
    if (confirmed && shown) {
        orders.deleteOrder(orderId);
    }
}

// customerName is taken by value because the coroutine outlives the call; a reference could dangle
// after the first suspension.
QCoro::Task<> showOrderContextMenu(OrdersRepository& orders, std::int64_t orderId, QString customerName, QPoint at,
                                   QWidget* host) {
    const QPointer<QWidget> shown(host);
    std::vector<ActionSheet::Entry> entries{deleteOrderMenuEntry(host)};
    const std::optional<int> chosen = co_await chooseFromContextMenu(host, at, customerName, std::move(entries));
    if (chosen && shown) {
        co_await deleteOrderIfConfirmed(orders, orderId, shown);
    }
}

QCoro::Task<> confirmAndDeleteProfileOrder(OrdersRepository& orders, std::int64_t orderId, QWidget* host) {
    ConfirmationDialog* question = deleteOrderQuestion(orderId, host);
    // The action keeps a reference to the repository, which must therefore outlive the dialog.
    // Nothing follows the wait, so the host needs no check here.
    question->setConfirmAction([&orders, orderId] { orders.deleteOrder(orderId); });
    co_await openModal(question);
}
