#include "customers/CustomerOrderActions.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/ActionSheet.h"
#include "app/navigation/ConfirmationDialog.h"
#include "app/navigation/ModalDialog.h"
#include "data/RepositoryProviders.h"
#include "platform/core/ProviderScope.h"

#include <QPointer>

QCoro::Task<> showCustomerOrderActions(ProviderScope& scope, Order order, QWidget* host) {
    const QPointer<QWidget> shown(host);
    const bool malay = isMalay(host);
    const QString title = malay ? QStringLiteral("Padam tempahan") : QStringLiteral("Delete order");
    std::vector<ActionSheet::Entry> entries{
        {QString::fromLatin1("orderActionDelete"), QString::fromLatin1("delete"), title}};
    if (!co_await ActionSheet::choose(host, std::move(entries)) || !shown) {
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
