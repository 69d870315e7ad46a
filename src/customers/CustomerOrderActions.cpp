/*
 * Runs the deletion of one order as a coroutine: menu, confirmation, then the delete, with an
 * early return if the user backs out or the host widget is gone. The order and the name are taken
 * by value so that they live across the waits; the scope is a reference and must outlive the task.
 */
#include "customers/CustomerOrderActions.h"

#include "data/RepositoryProviders.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ContextMenu.h"
#include "ui/navigation/ModalDialog.h"

#include <QPointer>

QCoro::Task<> showCustomerOrderActions(ProviderScope& scope, Order order, QString customerName, QPoint at,
                                       QWidget* host) {
    // The host may be destroyed while the menu or dialog is open. This pointer then turns null,
    // which is checked after each wait.
    const QPointer<QWidget> shown(host);
    const bool malay = isMalay(host);
    const QString title = malay ? QStringLiteral("Padam tempahan") : QStringLiteral("Delete order");
    std::vector<ActionSheet::Entry> entries{
        {QString::fromLatin1("orderActionDelete"), QString::fromLatin1("delete"), title}};
    // The menu has a single entry, so any choice means delete.
    if (!co_await chooseFromContextMenu(host, at, customerName, std::move(entries)) || !shown) {
        co_return;
    }
    auto* dialog = new ConfirmationDialog(
        title,
        malay ? QStringLiteral("Padam tempahan %1? Tindakan ini tidak boleh diundur.").arg(order.id)
              : QStringLiteral("Delete order %1? This cannot be undone.").arg(order.id),
        malay ? QStringLiteral("Padam") : QStringLiteral("Delete"), shown);
    if (co_await openModal(dialog) != QDialog::Accepted || !shown) {
        co_return;
    }
    scope.read(ordersRepositoryProvider).deleteOrder(order.id);
}
