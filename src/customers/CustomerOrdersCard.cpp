/*
 * Shows a customer's orders as tiles and keeps them in step with two sources: the detail data its
 * owner hands in, and a live query for the line items that the card opens itself. setDetailData
 * picks the orders to show and restarts the item query when their ids differ, and takeItems brings
 * in the lines; both redraw through showOrders, which rebuilds the tiles from shown_, labels_ and
 * itemsByOrder_. A failure from either source sets failed_, which replaces the tiles by one line
 * until good data comes in.
 */
#include "customers/CustomerOrdersCard.h"

#include "customers/CustomerOrderTile.h"
#include "data/OrderLines.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/InvoiceLauncher.h"
#include "orders/CustomerOrdersLauncher.h"
#include "orders/OrderDeletionLauncher.h"
#include "orders/OrderEditorLauncher.h"
#include "platform/MaterialIcons.h"
#include "platform/TaskRunner.h"
#include "platform/core/Clock.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ReadFailureLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr std::size_t shownOrderCount = 10;

}  // namespace

CustomerOrdersCard::CustomerOrdersCard(ProviderScope& scope, std::int64_t customerId,
                                       std::optional<QString> customerName, QWidget* parent)
    : Card(parent),
      scope_(scope),
      customerId_(customerId),
      customerName_(std::move(customerName)),
      emptyText_(new QLabel(
          pickText(parent, QStringLiteral("No active orders."), QStringLiteral("Tiada tempahan aktif.")),
          this)),
      readFailure_(makeReadFailureLine(this)),
      tiles_(new QVBoxLayout) {
    addHeading(pickText(parent, QStringLiteral("Orders"), QStringLiteral("Tempahan")));
    auto* viewAll = new QPushButton(pickText(parent, QStringLiteral("View all"), QStringLiteral("Lihat semua")), this);
    viewAll->setObjectName(QStringLiteral("ordersViewAll"));
    // Otherwise Enter inside a dialog could press this button.
    viewAll->setAutoDefault(false);
    connect(viewAll, &QPushButton::clicked, this,
            [this] { startTask(openCustomerOrders(scope_, this, customerId_, customerName_)); });
    auto* actions = new QHBoxLayout;
    actions->addWidget(viewAll);
    actions->addStretch(1);
    actions->addWidget(generateInvoiceButton(parent));
    column()->addLayout(actions);
    emptyText_->setObjectName(QStringLiteral("ordersEmpty"));
    addWidget(emptyText_);
    addWidget(readFailure_);
    tiles_->setSpacing(8);
    column()->addLayout(tiles_);
    // Comes last because it fills the labels and the layout set up above. items_ is still null, so
    // this first call opens an item query, here for no ids.
    setDetailData(std::nullopt);
}

QPushButton* CustomerOrdersCard::generateInvoiceButton(QWidget* parent) {
    auto* generate = new QPushButton(MaterialIcons::icon(QStringLiteral("receipt_long"), AppTheme::current().primary),
                                     pickText(parent, QStringLiteral("Generate invoice"), QStringLiteral("Jana invois")),
                                     this);
    generate->setObjectName(QStringLiteral("generateInvoice"));
    generate->setAutoDefault(false);
    // Every order of the customer, whatever its status; none before the first delivery.
    connect(generate, &QPushButton::clicked, this, [this] {
        // Reads data_ at the click, so it hands over the full current list and not just the orders
        // in shown_.
        startTask(openGenerateInvoiceSheet(scope_, this, customerId_, data_.orders, data_.profiles));
    });
    return generate;
}

void CustomerOrdersCard::setDetailData(const std::optional<CustomerDetailData>& data) {
    data_ = data.value_or(CustomerDetailData{});
    // Sorts a copy, so data_.orders stays complete and in delivery order. Orders that compare
    // equal keep their delivered order; of 12 orders, the two at the end of the sort are cut.
    std::vector<OrderSummary> shown = data_.orders;
    std::stable_sort(shown.begin(), shown.end(), compareOrdersByDueDateDesc);
    if (shown.size() > shownOrderCount) {
        shown.resize(shownOrderCount);
    }
    ProfileLabels labels = profileLabelsOf(data_);
    // False before the first query, after showReadFailure and after a failed item read. The
    // shortcuts below then do not apply and the query is opened anew.
    const bool following = items_ && !failed_;
    // A save of another customer's order delivers this customer's orders again as they were.
    if (following && shown == shown_ && labels == labels_) {
        return;
    }
    // Compares ids position by position. A changed status or label thus redraws with the items at
    // hand, while a new, missing or reordered id restarts the query.
    const bool sameOrders = following && std::ranges::equal(shown, shown_, {}, &OrderSummary::id, &OrderSummary::id);
    shown_ = std::move(shown);
    labels_ = std::move(labels);
    failed_ = false;
    if (!sameOrders) {
        followItems();
    }
    showOrders();
}

void CustomerOrdersCard::showReadFailure() {
    // With the query gone and the pointer null, the next setDetailData starts afresh even if it
    // brings the same orders. The null also keeps followItems from deleting the query twice.
    delete items_;
    items_ = nullptr;
    data_ = CustomerDetailData{};
    shown_.clear();
    labels_.clear();
    showFailure();
}

void CustomerOrdersCard::followItems() {
    std::vector<std::int64_t> ids;
    for (const OrderSummary& order : shown_) {
        ids.push_back(order.id);
    }
    // Until the items of the new orders arrive, every order shows without items.
    delete items_;
    itemsByOrder_ = OrderItemsByOrder();
    items_ = scope_.read(ordersRepositoryProvider).watchItemsOfOrders(this, ids);
    items_->listen([this](const SharedRows<OrderItemSummary>& items, const RowChanges& changes) { takeItems(items, changes); },
                   [this](std::exception_ptr) { showFailure(); });
}

void CustomerOrdersCard::takeItems(const SharedRows<OrderItemSummary>& items, const RowChanges& changes) {
    // Any write to order_items delivers again; the tiles are made again only when the items of the
    // shown orders differ.
    const bool changed = !itemsByOrder_.take(items, changes).isEmpty();
    // After a failure the redraw is needed even with unchanged items, to bring the tiles back.
    if (changed || failed_) {
        failed_ = false;
        showOrders();
    }
}

void CustomerOrdersCard::showFailure() {
    failed_ = true;
    showOrders();
}

void CustomerOrdersCard::showOrders() {
    // Deleting a layout item leaves its widget alive, so both are deleted. The tiles go at once,
    // so this must not be called straight from a tile's own signal.
    while (QLayoutItem* item = tiles_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    readFailure_->setVisible(failed_);
    emptyText_->setVisible(shown_.empty() && !failed_);
    if (failed_) {
        return;
    }
    // Taken anew at each redraw and shared by the tiles, so they are all judged against the same
    // day.
    const QDateTime today = appClock().now().toLocalTime().date().startOfDay();
    for (const OrderSummary& order : shown_) {
        auto* tile = new CustomerOrderTile(order, itemsByOrder_.itemsOf(order.id), labels_, today, this);
        // Captures copies: the loop's reference points into shown_, which setDetailData replaces.
        connect(tile, &CustomerOrderTile::openRequested, this,
                [this, order, labels = labels_] { editOrder(order, labels); });
        connect(tile, &CustomerOrderTile::actionsRequested, this, [this, id = order.id](const QPoint& at) {
            startTask(showOrderContextMenu(scope_.read(ordersRepositoryProvider), id, customerName_.value_or(QString()),
                                           at, this));
        });
        connect(tile, &CustomerOrderTile::invoiceRequested, this, [this, order] { invoiceOrder(order); });
        tiles_->addWidget(tile);
    }
}

void CustomerOrdersCard::invoiceOrder(const OrderSummary& order) {
    // The card outlives its tiles, which are made again whenever the orders shown change.
    startTask(generateInvoiceForOrder(
        scope_, this,
        {.orderId = order.id, .customerId = customerId_, .missingSettings = MissingSettingsNotice::snackbar}));
}

void CustomerOrdersCard::editOrder(const OrderSummary& order, const ProfileLabels& labels) {
    // A profile without a label is passed on as no label, not as an empty text.
    std::optional<QString> profileLabel;
    if (labels.contains(order.profileId)) {
        profileLabel = labels.value(order.profileId);
    }
    startTask(openStoredOrderEditor(scope_, this, order.id,
                                    {.customerId = order.customerId,
                                     .profileId = order.profileId,
                                     .customerName = customerName_,
                                     .profileLabel = profileLabel}));
}
