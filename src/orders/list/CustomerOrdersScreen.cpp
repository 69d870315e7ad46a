/*
 * Puts one customer's orders on a page: a header with the name, and under it a list of cards. A
 * live query on customerId_ fills orders_, latestDueFirst arranges its rows, and the card list and
 * its delegate both draw from that model and share one set of lookups. Opening a card leads to
 * editOrder; the card actions and the invoice go out through callbacks handed to the list at the
 * end of the constructor. The model has to exist before the delegate, and the delegate before the
 * list, as each is built from the one before.
 */
#include "orders/list/CustomerOrdersScreen.h"

#include "data/OrderLines.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/OrderEditorLauncher.h"
#include "orders/list/CustomerOrderActions.h"
#include "orders/list/CustomerOrderCardDelegate.h"
#include "orders/list/OrderCardInvoice.h"
#include "orders/list/OrderCardListView.h"
#include "orders/list/OrderCardLookups.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// Latest due date first; orders due at the same moment keep the order they came in.
std::vector<std::size_t> latestDueFirst(const SharedRows<OrderSummary>& orders) {
    // Sorts positions, not rows: three orders due on the 3rd, 9th and 3rd start as 0, 1, 2 and
    // come out as 1, 0, 2. The stable sort is what keeps 0 ahead of 2; a plain sort could swap
    // them between two deliveries of the same rows.
    std::vector<std::size_t> positions(orders.size());
    std::iota(positions.begin(), positions.end(), std::size_t(0));
    std::stable_sort(positions.begin(), positions.end(), [&orders](std::size_t a, std::size_t b) {
        return compareOrdersByDueDateDesc(orders[a], orders[b]);
    });
    return positions;
}

}  // namespace

CustomerOrdersScreen::CustomerOrdersScreen(ProviderScope& scope, std::int64_t customerId,
                                           std::optional<QString> customerName, QWidget* parent)
    : QWidget(parent), scope_(scope), customerId_(customerId), customerName_(std::move(customerName)) {
    setObjectName(QStringLiteral("customerOrdersScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::back, this);
    scaffold->setTitle(pickText(parent, QStringLiteral("Orders"), QStringLiteral("Tempahan")));

    OrdersRepository& repository = scope.read(ordersRepositoryProvider);
    orders_ = new LiveQueryModel<OrderSummary>(repository.watchOrdersOfCustomer(nullptr, customerId_), this);
    orders_->setArrangement(latestDueFirst);
    // The cards look up no customer names, since the whole page is about one customer and the
    // header names them.
    auto* lookups = new OrderCardLookups(repository, OrderCardLookups::Names::none, nullptr);
    delegate_ = new CustomerOrderCardDelegate(*orders_, *lookups, parent);
    auto* body = new QWidget(scaffold);
    cards_ = new OrderCardListView(repository, orders_, lookups, delegate_, body);
    cards_->setEmptyText(pickText(parent, QStringLiteral("No orders for this customer yet."),
                                  QStringLiteral("Belum ada tempahan untuk pelanggan ini.")));
    // The parameter has been moved from, so the member is read. A missing name and one of nothing
    // but spaces both fall back to the id, as in "Customer #42".
    const QString trimmed = customerName_.value_or(QString()).trimmed();
    const QString displayName =
        trimmed.isEmpty() ? pickText(parent, QStringLiteral("Customer #"), QStringLiteral("Pelanggan #")) +
                                QString::number(customerId_)
                          : trimmed;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 0);
    column->setSpacing(12);
    column->addWidget(buildHeader(displayName));
    // The stretch gives the cards the height the header leaves.
    column->addWidget(cards_, 1);
    scaffold->setBody(body);
    layout->addWidget(scaffold);

    // The display name is captured by copy because the callback runs long after this constructor's
    // local is gone.
    cards_->setCardActions([this, displayName](const OrderSummary& order, const QPoint& at) {
        startTask(showCustomerOrderActions(scope_, customerId_, displayName, order, at, this));
    });
    connect(cards_, &TileListView::openRequested, this, &CustomerOrdersScreen::editOrder);
    invoiceFromCards(scope_, cards_, [this](const QModelIndex& index) {
        return InvoiceRequest{.orderId = cards_->orderAt(index).id,
                              .customerId = customerId_,
                              .missingSettings = MissingSettingsNotice::snackbar};
    });
}

// The header starts as a child of the screen and passes to the body when the body's column takes
// it in.
QWidget* CustomerOrdersScreen::buildHeader(const QString& displayName) {
    auto* header = new QWidget(this);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* name = new QLabel(displayName, header);
    name->setObjectName(QStringLiteral("customerOrdersName"));
    QFont nameFont = name->font();
    nameFont.setBold(true);
    nameFont.setPixelSize(18);
    name->setFont(nameFont);
    auto* subtitle = new QLabel(
        pickText(this, QStringLiteral("Showing orders for "), QStringLiteral("Menunjukkan tempahan untuk ")) +
            displayName,
        header);
    subtitle->setObjectName(QStringLiteral("customerOrdersSubtitle"));
    subtitle->setProperty("role", QStringLiteral("caption"));
    layout->addWidget(name);
    layout->addWidget(subtitle);
    return header;
}

void CustomerOrdersScreen::editOrder(const QModelIndex& index) {
    const OrderSummary& order = cards_->orderAt(index);
    startTask(openStoredOrderEditor(scope_, this, order.id,
                                    {.customerId = customerId_,
                                     .profileId = order.profileId,
                                     .customerName = customerName_,
                                     .profileLabel = delegate_->textOf(index).profileLabel}));
}
