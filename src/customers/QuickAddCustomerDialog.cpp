#include "customers/QuickAddCustomerDialog.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/ModalDialog.h"
#include "customers/CustomerFormFields.h"
#include "data/RepositoryProviders.h"
#include "platform/core/AppError.h"
#include "platform/core/ProviderScope.h"

namespace {

QString failureText(const std::exception& error) {
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) {
        return appError->text();
    }
    return QString::fromUtf8(error.what());
}

}  // namespace

QuickAddCustomerDialog::QuickAddCustomerDialog(ProviderScope& scope, QWidget* parent)
    : CustomerFormDialog(scope, pickText(parent, QStringLiteral("Add customer"), QStringLiteral("Tambah pelanggan")),
                         parent) {
    setObjectName(QStringLiteral("quickAddCustomerDialog"));
}

void QuickAddCustomerDialog::save() {
    clearError();
    if (fields()->trimmedName().isEmpty() || fields()->normalizedPhone().isEmpty()) {
        showError(pickText(this, QStringLiteral("Please fill in the required fields."),
                           QStringLiteral("Sila isi ruangan wajib.")));
        return;
    }
    try {
        scope().read(customersRepositoryProvider).insertCustomer(fields()->companion());
    } catch (const std::exception& error) {
        // In practice the phone's length rule; its message names the field and the rule.
        showError(failureText(error));
        return;
    }
    accept();
}

QCoro::Task<> openQuickAddCustomerDialog(ProviderScope& scope, QWidget* host) {
    co_await openModal(new QuickAddCustomerDialog(scope, host));
}
