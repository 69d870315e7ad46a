/*
 * Builds the orders page and keeps its cards and its three figures in step with a live query over
 * the orders. A change of range or status runs arrangeCards, which gives the model a new
 * arrangement; the model's updated signal runs showCounts, which rearranges when the day has
 * turned and otherwise refreshes the figures. Both ways read the orders through listFacts, which
 * keeps the cached facts and the running counts together. The filters narrow the cards but not the
 * figures.
 */
#include "orders/list/OrdersScreen.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/list/OrderCardDelegate.h"
#include "orders/list/OrderCardListView.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/list/OrderListCounts.h"
#include "orders/list/OrderRangeFilter.h"
#include "orders/list/OrdersRangePanel.h"
#include "orders/list/OrdersSummaryBar.h"
#include "orders/list/StatusFilterBox.h"
#include "platform/Location.h"
#include "platform/MaterialIcons.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/Divider.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

OrdersScreen::OrdersScreen(ProviderScope& scope, QWidget* parent)
    : QWidget(parent),
      orders_(new LiveQueryModel<OrderSummary>(scope.read(ordersRepositoryProvider).watchAllOrders(nullptr), this)) {
    setObjectName(QStringLiteral("ordersScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(parent, QStringLiteral("Orders"), QStringLiteral("Tempahan")));

    // One scrolling page: the figures and filters, then every card, then room to clear the dock.
    auto* body = new QScrollArea(scaffold);
    body->setWidgetResizable(true);
    body->setFrameShape(QFrame::NoFrame);
    body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(body);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, dockClearance(parent));
    column->setSpacing(0);
    column->addWidget(buildHeader());
    cards_ = makeOrderCards(scope, orders_, OrderCardDelegate::Place::ordersList, page);
    cards_->setEmptyText(pickText(parent, QStringLiteral("No orders due on this day."),
                                  QStringLiteral("Tiada tempahan untuk hari ini.")));
    cards_->scrollWithPage(body);
    column->addWidget(cards_);
    column->addStretch(1);
    body->setWidget(page);
    scaffold->setBody(body);
    scaffold->setDock(BottomDockTab::orders);
    layout->addWidget(scaffold);

    connect(cards_, &TileListView::openRequested, this,
            [this](const QModelIndex& index) { openCustomer(cards_->orderAt(index)); });
    connect(orders_, &LiveQueryModelBase::updated, this, &OrdersScreen::showCounts);
    // Must come after buildHeader, which makes the range panel and the status box read here.
    arrangeCards();
}

QWidget* OrdersScreen::buildHeader() {
    auto* header = new QWidget(this);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(10);
    summary_ = new OrdersSummaryBar(header);
    layout->addWidget(summary_);

    auto* calendar = new QPushButton(
        MaterialIcons::icon(QStringLiteral("calendar_month"), AppTheme::current().primary),
        pickText(this, QStringLiteral("View calendar"), QStringLiteral("Lihat kalendar")), header);
    calendar->setObjectName(QStringLiteral("viewCalendar"));
    calendar->setAutoDefault(false);
    connect(calendar, &QPushButton::clicked, this,
            [this] { pushLocation(this, QStringLiteral("/orders/calendar"), {}); });
    layout->addWidget(calendar, 0, Qt::AlignLeft);

    rangePanel_ = new OrdersRangePanel(header);
    connect(rangePanel_, &OrdersRangePanel::rangeChanged, this, &OrdersScreen::arrangeCards);
    layout->addWidget(rangePanel_);
    statusBox_ = new StatusFilterBox(header);
    connect(statusBox_, &StatusFilterBox::filterChanged, this, &OrdersScreen::arrangeCards);
    layout->addWidget(statusBox_);
    layout->addSpacing(8);
    layout->addWidget(makeDivider(header, AppTheme::current().outlineVariant));
    return header;
}

// The choices and the day are copied into the arrangement, so it keeps filtering by them until
// this runs again. A new choice in the panel or the box has no effect on the cards by itself.
void OrdersScreen::arrangeCards() {
    arrangedOn_ = localToday();
    const OrdersRange range = rangePanel_->range();
    // A copy, because the panel returns a reference to a member that its next choice overwrites.
    const DateRange dateRange = rangePanel_->dateRange();
    const StatusFilter filter = statusBox_->filter();
    const QDate today = arrangedOn_;
    orders_->setArrangement(
        [this, range, dateRange, filter, today](const SharedRows<OrderSummary>& orders) {
            std::vector<std::size_t> shown = filterOrdersByRange(listFacts(orders), range, dateRange, today);
            if (!filter.isEmpty()) {
                // Erasing keeps the remaining positions in their order by due time, so no second
                // sort is needed.
                std::erase_if(shown, [&](std::size_t position) { return !matchesStatusFilter(orders[position], filter); });
            }
            return shown;
        },
        {.shows =
             [range, dateRange, filter, today](const OrderSummary& order) {
                 // The test for a single order must agree with the pass over the whole list above:
                 // the same range, day and status filter. If only one of them changed, a card
                 // could be shown by one and left out by the other.
                 return rangeShows(orderListFactsOf(order), range, dateRange, today) &&
                        matchesStatusFilter(order, filter);
             },
         .before = [](const OrderSummary& a, const OrderSummary& b) { return a.dueDate < b.dueDate; }});
}

void OrdersScreen::showCounts() {
    // On a new day other orders are overdue, and the window starting today shows other days.
    if (localToday() != arrangedOn_) {
        // This also sets arrangedOn_ to the new day, so the next call gets past this test to the
        // figures.
        arrangeCards();
        return;
    }
    // Until the orders arrive the figures stay unknown, not zero.
    if (!orders_->hasDelivered()) {
        return;
    }
    // Called for its effect on counts_; the facts it returns are not needed here.
    listFacts(orders_->allRows());
    summary_->showCounts(counts_);
}

// Brings the facts up to date and counts_ with them. Facts in facts_ must be refreshed through
// here alone: edits taken in by another call would be missing from counts_, and later edits would
// build on wrong figures.
const FactsList<OrderListFacts>& OrdersScreen::listFacts(const SharedRows<OrderSummary>& orders) {
    const FactsList<OrderListFacts>& facts = orderListFactsOf(facts_, orders, orders_->lastChanges());
    const QDate today = localToday();
    // The counts can be mended only when the cache followed on from the rows they were made from,
    // and only on the same day: a new day makes other orders overdue without any edit, so
    // everything is counted again.
    if (facts_.followedLast() && today == countedOn_) {
        const qint64 todayStarts = dayStartTime(today);
        // The old facts are taken out before the new ones go in. An active order that leaves and
        // joins again as picked up takes active from 5 to 4 and pickedUp from 2 to 3; if it was
        // overdue, that figure drops by one as well.
        for (const OrderListFacts& left : facts_.lastEdits().left) {
            counts_.add(left, todayStarts, -1);
        }
        // Joined orders are given as places in the new facts, while those that left come as the
        // facts themselves.
        for (std::size_t place : facts_.lastEdits().joined) {
            counts_.add(facts[place], todayStarts);
        }
    } else {
        counts_ = countOrders(facts, today);
        countedOn_ = today;
    }
    return facts;
}

void OrdersScreen::openCustomer(const OrderSummary& order) {
    // A customer whose name is not found still opens, with an empty name in the location; the id
    // in the path says which one it is.
    const QString name = cards_->lookups().customerName(order.customerId).value_or(QString());
    pushLocation(this,
                 Location::build(QStringLiteral("/customers/%1/profiles").arg(order.customerId),
                                 {{QStringLiteral("name"), name}}),
                 {});
}
