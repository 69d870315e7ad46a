/*
 * Takes one order from stored data to an invoice file and the sheet that sends it. The checks run
 * first, in the order settings, customer's phone, order, and the first that fails ends the run
 * before anything is saved. The PDF and the message are then made from the same order, items,
 * customer and settings, so they agree with each other.
 */
#include "documents/InvoiceLauncher.h"

#include "data/CustomersRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/DocumentFlowChecks.h"
#include "documents/invoices/InvoiceDocument.h"
#include "documents/invoices/InvoiceFileSaving.h"
#include "documents/invoices/InvoiceSendSheet.h"
#include "documents/invoices/InvoiceSettingsRequiredDialog.h"
#include "documents/invoices/InvoiceTotals.h"
#include "documents/settings/InvoiceSettingsReminder.h"
#include "documents/settings/InvoiceSettingsStore.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/widgets/SnackbarHost.h"

namespace {

std::optional<Customer> customerOf(ProviderScope& scope, const InvoiceRequest& request) {
    // A customer given by the caller is used as it is and not read again; customerId matters only
    // without one.
    return request.customer ? request.customer
                            : scope.read(customersRepositoryProvider).getCustomerById(request.customerId);
}

}  // namespace

// It waits only at the dialog or at the sheet, each the last step of its path, so scope and
// context are not touched after a wait. Code added behind either wait would first have to make
// sure that both still exist.
QCoro::Task<> generateInvoiceForOrder(ProviderScope& scope, QWidget* context, InvoiceRequest request) {
    // What is stored now, whatever a screen shows.
    const std::optional<InvoiceSettings> settings = loadDocumentSettings(scope.read(invoiceSettingsStoreProvider));
    if (!settings) {
        if (request.missingSettings == MissingSettingsNotice::dialog) {
            co_await showInvoiceSettingsRequiredDialog(context);
        } else {
            showSnackbar(context, invoiceSettingsRequiredText(context));
        }
        co_return;
    }
    const std::optional<Customer> customer = customerOf(scope, request);
    if (!hasPhone(customer)) {
        showSnackbar(context, customerPhoneRequiredText(context));
        co_return;
    }
    const std::optional<Order> stored = scope.read(ordersRepositoryProvider).getOrder(request.orderId);
    // An order that is gone ends the run without a message, unlike the two checks before it.
    if (!stored) {
        co_return;
    }
    const Order& order = *stored;
    const QString number = invoiceNumberForOrder(order.id);
    const std::vector<OrderItem> items = scope.read(ordersRepositoryProvider).getItemsOfOrder(order.id);
    // The PDF is built through a callback that saveInvoiceFile receives. It refers to the locals
    // of this function, so it must not be kept for later use.
    const QString path = saveInvoiceFile(scope.read(invoiceFilesRepositoryProvider), {order.id},
                                         [&] { return buildInvoicePdf(*customer, order, items, *settings); });
    const QString message = buildInvoiceMessage(*customer, number, order, items, *settings);
    // The file has its path by now, so closing the sheet without sending does not undo the
    // invoice.
    co_await showInvoiceSendSheet(context, path, message, *customer);
}
