#include "customers/CustomerDialog.h"

#include "customers/CustomerFormFields.h"
#include "data/RepositoryProviders.h"
#include "data/tables/CustomersTable.h"
#include "platform/UnhandledErrors.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"

namespace {

// What the user should change so that the table takes the phone; empty when it will. The table's own
// refusal names no field a user sees and speaks English only.
QString phoneProblem(const QString& normalizedPhone, const QWidget* context) {
    if (normalizedPhone.isEmpty()) {
        return pickText(context, QStringLiteral("Please enter the phone number."),
                        QStringLiteral("Sila masukkan nombor telefon."));
    }
    const Column& rule = *CustomersTable::schema().column(QStringLiteral("phone"));
    if (normalizedPhone.size() < rule.minLength || normalizedPhone.size() > rule.maxLength) {
        return pickText(
                   context,
                   QStringLiteral("The phone number must have %1 to %2 digits, including the 60 in front."),
                   QStringLiteral(
                       "Nombor telefon mesti mempunyai %1 hingga %2 digit, termasuk 60 di hadapan."))
            .arg(rule.minLength)
            .arg(rule.maxLength);
    }
    return {};
}

}  // namespace

CustomerDialog::CustomerDialog(ProviderScope& scope, const Customer& customer, QWidget* parent)
    : CustomerFormDialog(
          scope, pickText(parent, QStringLiteral("Edit customer"), QStringLiteral("Sunting pelanggan")),
          parent),
      customerId_(customer.id) {
    setObjectName(QStringLiteral("customerDialog"));
    fields()->setCustomer(customer);
}

void CustomerDialog::save() {
    const QString problem = phoneProblem(fields()->normalizedPhone(), this);
    fields()->showPhoneError(problem);
    if (!problem.isEmpty()) {
        return;
    }
    try {
        scope().read(customersRepositoryProvider).updateCustomer(customerId_, fields()->companion());
    } catch (...) {
        reportUnhandledError(std::current_exception(), UnhandledErrorSource::eventHandler);
        return;
    }
    accept();
}

QCoro::Task<> openCustomerDialog(ProviderScope& scope, Customer customer, QWidget* host) {
    co_await openModal(new CustomerDialog(scope, customer, host));
}
