#include "documents/invoices/InvoiceSettingsRequiredDialog.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/ConfirmationDialog.h"
#include "app/navigation/ModalDialog.h"
#include "app/navigation/Navigation.h"
#include "documents/settings/InvoiceSettingsReminder.h"

#include <QPointer>

QCoro::Task<> showInvoiceSettingsRequiredDialog(QWidget* context) {
    const QPointer<QWidget> shown(context);
    auto* dialog = new ConfirmationDialog(
        pickText(context, QStringLiteral("Invoices"), QStringLiteral("Invois")),
        invoiceSettingsRequiredText(context),
        pickText(context, QStringLiteral("Settings"), QStringLiteral("Tetapan")), context);
    dialog->setObjectName(QStringLiteral("invoiceSettingsRequiredDialog"));
    if (co_await openModal(dialog) == QDialog::Accepted && shown) {
        goLocation(shown, QStringLiteral("/settings"));
    }
}
