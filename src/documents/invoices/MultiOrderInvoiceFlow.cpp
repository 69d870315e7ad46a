/*
 * Leads the user from a list of order summaries to a finished invoice in the send sheet. The first
 * coroutine shows the choice sheet, waits for the answer, reads the picked orders in full and
 * hands them to the second, which can also be called directly with whole orders. The second checks
 * the settings and the customer's phone before it makes the file, so a refused invoice leaves
 * nothing behind. Each early exit ends the coroutine, with a snackbar where the user needs to know
 * why.
 */
#include "documents/invoices/MultiOrderInvoiceFlow.h"

#include "data/CustomersRepository.h"
#include "data/InvoiceFilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/DocumentFlowChecks.h"
#include "documents/invoices/GenerateInvoiceSheet.h"
#include "documents/invoices/InvoiceFileSaving.h"
#include "documents/invoices/InvoiceSendSheet.h"
#include "documents/invoices/MultiOrderInvoice.h"
#include "documents/invoices/OrderChoiceModel.h"
#include "documents/settings/InvoiceSettingsReminder.h"
#include "documents/settings/InvoiceSettingsStore.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ModalDialog.h"
#include "ui/widgets/SnackbarHost.h"

#include <QPointer>

#include <algorithm>

namespace {

// The orders with a balance left; every order when none has one.
QSet<std::int64_t> initialChoice(const std::vector<OrderSummary>& orders) {
    QSet<std::int64_t> owing;
    QSet<std::int64_t> all;
    for (const OrderSummary& order : orders) {
        all.insert(order.id);
        if (order.balance > 0) {
            owing.insert(order.id);
        }
    }
    return owing.isEmpty() ? all : owing;
}

}  // namespace

// The scope is held by reference across the wait for the sheet, so it must outlive the coroutine;
// the lists are taken by value and live in the coroutine itself.
QCoro::Task<> openGenerateInvoiceSheet(ProviderScope& scope, QWidget* context, std::int64_t customerId,
                                       std::vector<OrderSummary> orders, std::vector<MeasurementProfile> profiles) {
    if (orders.empty()) {
        showSnackbar(context, pickText(context, QStringLiteral("No active orders."),
                                       QStringLiteral("Tiada tempahan aktif.")));
        co_return;
    }
    // The widget may be destroyed while the sheet is open; the QPointer then turns null, which is
    // tested after the wait.
    const QPointer<QWidget> shown(context);
    const QSet<std::int64_t> chosen = initialChoice(orders);
    const ProfileLabels labels = multiOrderProfileLabels(profiles);
    // Earliest due date first; orders due on the same date keep the order in which they came in.
    std::stable_sort(orders.begin(), orders.end(),
                     [](const OrderSummary& a, const OrderSummary& b) { return a.dueDate < b.dueDate; });
    auto* model = new OrderChoiceModel(orders, chosen, labels, isMalay(context), nullptr);
    auto* sheet = new GenerateInvoiceSheet(model, context);
    const auto readChoice = [](GenerateInvoiceSheet& open) { return open.chosenOrders(); };
    const std::optional<std::vector<OrderSummary>> picked = co_await askModal(sheet, readChoice);
    // Ends quietly when the sheet gave no answer, when nothing was ticked, or when the widget
    // behind it is gone.
    if (!picked || picked->empty() || !shown) {
        co_return;
    }
    std::vector<std::int64_t> ids;
    for (const OrderSummary& order : *picked) {
        ids.push_back(order.id);
    }
    std::vector<Order> whole = scope.read(ordersRepositoryProvider).getOrders(ids);
    co_await generateMultiOrderInvoice(scope, shown, customerId, std::move(whole), labels);
}

QCoro::Task<> generateMultiOrderInvoice(ProviderScope& scope, QWidget* context, std::int64_t customerId,
                                        std::vector<Order> orders, ProfileLabels labels) {
    const std::optional<InvoiceSettings> settings = loadDocumentSettings(scope.read(invoiceSettingsStoreProvider));
    if (!settings) {
        showSnackbar(context, invoiceSettingsRequiredText(context));
        co_return;
    }
    const std::optional<Customer> customer = scope.read(customersRepositoryProvider).getCustomerById(customerId);
    // The uses of *customer below rely on this check to turn away an empty optional as well as a
    // customer without a phone.
    if (!hasPhone(customer)) {
        showSnackbar(context, customerPhoneRequiredText(context));
        co_return;
    }
    std::vector<std::int64_t> orderIds;
    for (const Order& order : orders) {
        orderIds.push_back(order.id);
    }
    // The lambda refers to this coroutine's locals, so it must be run before saveInvoiceFile
    // returns and not be kept for later.
    const QString path = saveInvoiceFile(scope.read(invoiceFilesRepositoryProvider), orderIds,
                                         [&] { return buildMultiOrderInvoicePdf(*customer, orders, labels, *settings); });
    // Made from the same orders as the PDF, so the references in the message match those in the
    // document.
    const QStringList refs = invoiceRefsForOrders(orders);
    const QString message = buildMultiOrderInvoiceMessage(*customer, refs, orders, labels, *settings);
    co_await showInvoiceSendSheet(context, path, message, *customer);
}
