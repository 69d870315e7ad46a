/*
 * Fills the shared customer form with a stored customer and writes the edited values back under
 * the same id. The form's Save button calls save(), which checks the phone, updates the row and
 * closes the dialog, in that order; a failure at either of the first two steps returns before the
 * close.
 */
#include "customers/CustomerDialog.h"

#include "customers/CustomerFormFields.h"
#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"

CustomerDialog::CustomerDialog(ProviderScope& scope, const Customer& customer, QWidget* parent)
    : CustomerFormDialog(
          scope, pickText(parent, QStringLiteral("Edit customer"), QStringLiteral("Sunting pelanggan")),
          parent),
      customerId_(customer.id) {
    setObjectName(QStringLiteral("customerDialog"));
    fields()->setCustomer(customer);
}

void CustomerDialog::save() {
    // The check has already put its message under the field, so there is nothing more to report
    // here.
    if (!fields()->acceptsPhone()) {
        return;
    }
    try {
        scope().read(customersRepositoryProvider).updateCustomer(customerId_, fields()->companion());
    } catch (...) {
        // Handled here because save() runs from a button click, and Qt does not support exceptions
        // passing through its event handling.
        reportUnhandledError(std::current_exception(), UnhandledErrorSource::eventHandler);
        return;
    }
    accept();
}

QCoro::Task<> openCustomerDialog(ProviderScope& scope, Customer customer, QWidget* host) {
    co_await openModal(new CustomerDialog(scope, customer, host));
}
