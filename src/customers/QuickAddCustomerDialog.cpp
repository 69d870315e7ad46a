/*
 * Runs the dialog that adds a customer. Saving goes through a fixed order: old errors are cleared,
 * required fields are checked, then the phone, and the insert is tried last. Every step that fails
 * returns before accept(), so the dialog closes only after an insert that did not throw.
 */
#include "customers/QuickAddCustomerDialog.h"

#include "customers/CustomerFormFields.h"
#include "data/CustomersRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/core/AppError.h"
#include "platform/core/ProviderScope.h"
#include "platform/core/StorageError.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/l10n/StorageFailureText.h"
#include "ui/navigation/ModalDialog.h"

#include <QLabel>

namespace {

// A storage error is worded in the chosen language, while an AppError and any other exception show
// the text they carry themselves.
QString failureText(const std::exception& error, bool malay) {
    if (const auto* storage = dynamic_cast<const StorageError*>(&error)) {
        return storageFailureText(*storage, malay);
    }
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) {
        return appError->text();
    }
    return QString::fromUtf8(error.what());
}

}  // namespace

QuickAddCustomerDialog::QuickAddCustomerDialog(ProviderScope& scope, QWidget* parent)
    : CustomerFormDialog(scope,
                         pickText(parent, QStringLiteral("Add customer"), QStringLiteral("Tambah pelanggan")),
                         parent),
      error_(new QLabel(this)) {
    setObjectName(QStringLiteral("quickAddCustomerDialog"));
    // Red, above the fields, with a small gap below; hidden while there is no error.
    error_->setObjectName(QStringLiteral("customerDialogError"));
    error_->setProperty("role", QStringLiteral("error"));
    error_->setWordWrap(true);
    error_->setContentsMargins(0, 0, 0, 8);
    error_->hide();
    addAboveFields(error_);
}

void QuickAddCustomerDialog::save() {
    // Both error places are emptied first, so a message from an earlier try does not stay beside a
    // new one.
    error_->clear();
    error_->hide();
    fields()->clearPhoneError();
    // The phone is tested in its normalized form, so an entry that normalizes to nothing counts as
    // missing. This comes before the phone's own rule, so an empty field gets the message about
    // required fields.
    if (fields()->trimmedName().isEmpty() || fields()->normalizedPhone().isEmpty()) {
        showError(pickText(this, QStringLiteral("Please fill in the required fields."),
                           QStringLiteral("Sila isi ruangan wajib.")));
        return;
    }
    if (!fields()->acceptsPhone()) {
        return;
    }
    try {
        const SavedThing customer{QStringLiteral("the customer"), QStringLiteral("pelanggan")};
        whileSaving(customer, [&] { scope().read(customersRepositoryProvider).insertCustomer(fields()->companion()); });
    } catch (const std::exception& error) {
        // The phone's rule is checked on the field above; what is left is a full disk or a fault.
        showError(failureText(error, isMalay(this)));
        return;
    }
    // Reached only when the insert has returned normally; a throw leaves through the catch above
    // with the entries still in the fields.
    accept();
}

void QuickAddCustomerDialog::showError(const QString& text) {
    error_->setText(text);
    error_->show();
}

QCoro::Task<> openQuickAddCustomerDialog(ProviderScope& scope, QWidget* host) {
    co_await openModal(new QuickAddCustomerDialog(scope, host));
}
