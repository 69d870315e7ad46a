/*
 * Asks before deleting a customer and picks the kind of deletion from what belongs to that
 * customer. The profile and order counts are read first; they shape the question and later decide
 * which repository call runs. Nothing is deleted unless the dialog is accepted and the host still
 * exists.
 */
#include "customers/CustomerDeletion.h"

#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"

#include <QPointer>

QString deleteCustomerMessage(const QString& name, std::int64_t profiles, std::int64_t orders, bool malay) {
    if (profiles < 1 && orders < 1) {
        return malay ? QStringLiteral("Padam %1? Tindakan ini tidak boleh diundur.").arg(name)
                     : QStringLiteral("Delete %1? This cannot be undone.").arg(name);
    }
    // One orders-only customer also gets this long form, for example with 0 profiles and 1 order.
    // All three values go into a single arg call, so a name that itself contains "%2" is not
    // filled in by mistake, as it would be with chained calls.
    return malay ? QStringLiteral(
                       "Padam %1? Tindakan ini juga akan memadam %2 profil ukuran dan %3 tempahan "
                       "pelanggan ini. Tindakan ini tidak boleh diundur.")
                       .arg(name, QString::number(profiles), QString::number(orders))
                 : QStringLiteral(
                       "Delete %1? This will also delete %2 measurement profile(s) and %3 order(s) "
                       "for this customer. This cannot be undone.")
                       .arg(name, QString::number(profiles), QString::number(orders));
}

// The customer is taken by value so that its id is still there after the wait for the dialog.
QCoro::Task<> confirmAndDeleteCustomer(ProviderScope& scope, Customer customer, QWidget* host) {
    CustomersRepository& customers = scope.read(customersRepositoryProvider);
    const std::int64_t profiles = customers.countProfilesOfCustomer(customer.id);
    const std::int64_t orders = customers.countOrdersOfCustomer(customer.id);
    const bool hasDependants = profiles >= 1 || orders >= 1;

    const bool malay = isMalay(host);
    auto* dialog =
        new ConfirmationDialog(malay ? QStringLiteral("Padam pelanggan") : QStringLiteral("Delete customer"),
                               deleteCustomerMessage(customer.fullName, profiles, orders, malay),
                               malay ? QStringLiteral("Padam") : QStringLiteral("Delete"), host);
    // Taken before the wait, so that it turns null if the host is destroyed while the dialog is
    // open.
    const QPointer<QWidget> shown(host);
    // The scope outlives every page; a host that is gone may mean the scope is gone too.
    if (co_await openModal(dialog) != QDialog::Accepted || !shown) {
        co_return;
    }
    // Decided by the same counts the question was worded with.
    if (hasDependants) {
        scope.read(customersRepositoryProvider).deleteCustomerWithDependants(customer.id);
    } else {
        scope.read(customersRepositoryProvider).deleteCustomer(customer.id);
    }
}
