/*
 * Shows a confirmation dialog and, once it is accepted, leads to the settings screen.
 */
#include "documents/invoices/InvoiceSettingsRequiredDialog.h"

#include "documents/settings/InvoiceSettingsReminder.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ConfirmationDialog.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/navigation/Navigation.h"

#include <QPointer>

QCoro::Task<> showInvoiceSettingsRequiredDialog(QWidget* context) {
    const QPointer<QWidget> shown(context);
    auto* dialog = new ConfirmationDialog(
        pickText(context, QStringLiteral("Invoices"), QStringLiteral("Invois")),
        invoiceSettingsRequiredText(context),
        pickText(context, QStringLiteral("Settings"), QStringLiteral("Tetapan")), context);
    dialog->setObjectName(QStringLiteral("invoiceSettingsRequiredDialog"));
    // The dialog is awaited first, then the context is checked, as it may have been destroyed in
    // the meantime; in that case no navigation takes place.
    if (co_await openModal(dialog) == QDialog::Accepted && shown) {
        goLocation(shown, QStringLiteral("/settings"));
    }
}
