/*
 * Shows a month of due days together with the cards of the orders picked by a day, range or
 * window. One model holds the orders; its rows become facts in facts_, which both the month's
 * counts and the card filter read. A choice goes to the range panel first, then arrangeCards reads
 * it back and gives the model a new arrangement, and the model's update redraws the month and the
 * empty text. Paging through months skips that round and redraws the month alone. layOut refits
 * the two halves on each resize.
 */
#include "orders/list/OrderCalendarScreen.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/OrderEditorLauncher.h"
#include "orders/list/CalendarMonthPanel.h"
#include "orders/list/OrderCardDelegate.h"
#include "orders/list/OrderCardListView.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/list/OrderRangeFilter.h"
#include "orders/list/OrdersRangePanel.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/DockMetrics.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/AppTheme.h"

#include <QBoxLayout>
#include <QFrame>
#include <QScrollArea>

namespace {

// focusedMonth_ starts as the first of its month and stays so, as moveMonth shifts it by whole
// months.
QDate firstOfMonth(const QDate& day) {
    return QDate(day.year(), day.month(), 1);
}

// The grid may take this share of the window's height.
constexpr double portraitGridShare = 0.45;
constexpr double landscapeGridShare = 0.3;

}  // namespace

OrderCalendarScreen::OrderCalendarScreen(ProviderScope& scope, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      focusedMonth_(firstOfMonth(localToday())),
      selectedDay_(localToday()),
      orders_(new LiveQueryModel<OrderSummary>(scope.read(ordersRepositoryProvider).watchAllOrders(nullptr), this)) {
    setObjectName(QStringLiteral("orderCalendarScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    scaffold->setTitle(pickText(parent, QStringLiteral("Calendar"), QStringLiteral("Kalendar")));

    auto* body = new QWidget(scaffold);
    sideColumn_ = new QWidget(body);
    auto* sideLayout = new QVBoxLayout(sideColumn_);
    sideLayout->setContentsMargins(16, 12, 16, 12);
    sideLayout->setSpacing(12);
    monthPanel_ = new CalendarMonthPanel(sideColumn_);
    rangePanel_ = new OrdersRangePanel(sideColumn_);
    sideLayout->addWidget(monthPanel_);
    sideLayout->addWidget(rangePanel_);
    sideLayout->addStretch(1);
    // Beside the list, the month and the chips may be taller than the window, so they scroll. The
    // column follows the area's width, which is why no horizontal bar is needed.
    side_ = new QScrollArea(body);
    side_->setWidget(sideColumn_);
    side_->setWidgetResizable(true);
    side_->setFrameShape(QFrame::NoFrame);
    side_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    divider_ = new QFrame(body);
    divider_->setObjectName(QStringLiteral("calendarDivider"));
    divider_->setFrameShadow(QFrame::Plain);
    // A plain frame line is drawn in the WindowText colour, so the divider takes its colour
    // through the palette.
    QPalette dividerPalette = divider_->palette();
    dividerPalette.setColor(QPalette::WindowText, AppTheme::current().outline);
    divider_->setPalette(dividerPalette);
    cards_ = makeOrderCards(scope, orders_, OrderCardDelegate::Place::calendar, body);
    // A window lists every overdue order of the shop, often thousands.
    cards_->showInPages();
    cards_->setBottomRoom(dockClearance(parent));
    // The direction here is just a start; layOut sets the real one before the constructor ends.
    split_ = new QBoxLayout(QBoxLayout::TopToBottom, body);
    split_->setContentsMargins(0, 0, 0, 0);
    split_->setSpacing(0);
    split_->addWidget(side_);
    split_->addWidget(divider_);
    split_->addWidget(cards_);
    scaffold->setBody(body);
    scaffold->setDock(BottomDockTab::orders);
    layout->addWidget(scaffold);

    connect(monthPanel_, &CalendarMonthPanel::previousMonthRequested, this, [this] { moveMonth(-1); });
    connect(monthPanel_, &CalendarMonthPanel::nextMonthRequested, this, [this] { moveMonth(1); });
    connect(monthPanel_, &CalendarMonthPanel::dayTapped, this, &OrderCalendarScreen::chooseDay);
    connect(rangePanel_, &OrdersRangePanel::rangeChanged, this, &OrderCalendarScreen::takeRange);
    connect(cards_, &TileListView::openRequested, this,
            [this](const QModelIndex& index) { editOrder(cards_->orderAt(index)); });
    // Every arrangement and delivery ends here, the first ones too.
    connect(orders_, &LiveQueryModelBase::updated, this, [this] {
        // On a new day other orders are overdue, and a window starting today shows other days.
        if (localToday() != arrangedOn_) {
            arrangeCards();
            // The new arrangement brings an update of its own, and that one does the drawing.
            return;
        }
        showMonth();
        showOrders();
    });
    layOut();
    // Comes after the connections, so that the first arrangement's update is heard and fills the
    // page.
    arrangeCards();
}

void OrderCalendarScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

// Sets each property for both directions, because a window can change from one to the other at any
// resize and nothing of the former layout may linger.
void OrderCalendarScreen::layOut() {
    // A window wider than tall puts the month beside the list, else above it.
    const bool landscape = isLandscape(this);
    split_->setDirection(landscape ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side the halves share the width 5 to 6; stacked, the side keeps its own height and
    // the cards stretch.
    split_->setStretchFactor(side_, landscape ? 5 : 0);
    split_->setStretchFactor(cards_, landscape ? 6 : 1);
    divider_->setFrameShape(landscape ? QFrame::VLine : QFrame::HLine);
    // Follows the 5 to 6 split, less the column's two side margins of 16: a width of 1100 leaves
    // 500 - 32 = 468 for the grid, and an upright 600 leaves 568.
    const int sideWidth = (landscape ? width() * 5 / 11 : width()) - 32;
    // The height limit comes from the whole window, not this page: at 800 high, 360 upright and
    // 240 in landscape.
    monthPanel_->fitGrid(sideWidth,
                         int(window()->height() * (landscape ? landscapeGridShare : portraitGridShare)));
    // In landscape the column reaches down to the dock and needs room for it; upright, the cards
    // lie below. This has to precede the size hints read further down, which include the margins.
    sideColumn_->layout()->setContentsMargins(16, 12, 16, landscape ? dockClearance(this) : 12);
    // Upright, the month and the chips take what they need and the list the rest. The column's size
    // hint takes in the grid's new height only once the month tells it has a new size.
    monthPanel_->layout()->invalidate();
    monthPanel_->updateGeometry();
    // Equal minimum and maximum pin the upright side to its content's height. In landscape both
    // limits are lifted, so it fills the height and scrolls.
    side_->setMinimumHeight(landscape ? 0 : sideColumn_->sizeHint().height());
    side_->setMaximumHeight(landscape ? QWIDGETSIZE_MAX : sideColumn_->sizeHint().height());
}

void OrderCalendarScreen::arrangeCards() {
    // Set before the model is touched: the update that follows compares this day with today, and
    // an old value would make it arrange again, round after round.
    arrangedOn_ = localToday();
    // The choices are copied into the functions below, so orders delivered later are filtered by
    // the same range and day until the next call.
    const OrdersRange range = rangePanel_->range();
    const DateRange dateRange = rangePanel_->dateRange();
    const QDate today = arrangedOn_;
    orders_->setArrangement(
        [this, range, dateRange, today](const SharedRows<OrderSummary>& orders) {
            return filterOrdersByRange(factsOf(orders), range, dateRange, today);
        },
        {.shows =
             [range, dateRange, today](const OrderSummary& order) {
                 // Judges a single order by the same range, dates and day as the filter over the
                 // whole list, so the two must agree on which orders belong. The companion below
                 // puts the earlier due date first.
                 return rangeShows(orderListFactsOf(order), range, dateRange, today);
             },
         .before = [](const OrderSummary& a, const OrderSummary& b) { return a.dueDate < b.dueDate; }});
}

const FactsList<OrderListFacts>& OrderCalendarScreen::factsOf(const SharedRows<OrderSummary>& orders) {
    // The model's last changes let the stored facts follow a delivery without being worked out
    // anew. They describe the rows delivered last, so no other rows may be passed in.
    return orderListFactsOf(facts_, orders, orders_->lastChanges());
}

void OrderCalendarScreen::showOrders() {
    // Looks at the unfiltered rows, to tell a shop without orders from a choice that matches none.
    cards_->setEmptyText(
        !orders_->allRows().empty()
            ? pickText(this, QStringLiteral("No orders due on this day."), QStringLiteral("Tiada tempahan untuk hari ini."))
            : pickText(this, QStringLiteral("No orders yet. Use + to add a new order."),
                       QStringLiteral("Belum ada tempahan. Guna butang + untuk tambah tempahan.")));
}

void OrderCalendarScreen::showMonth() {
    // Until the orders are read, and after a failed read, the month counts none.
    const QDate today = localToday();
    monthPanel_->showMonth(buildMonthGrid(focusedMonth_, factsOf(orders_->allRows()), today), selectedDay_, today);
}

void OrderCalendarScreen::moveMonth(int months) {
    // Starting from a first, adding months never has to shorten the day, as 31 March plus one
    // month would. The selected day and the cards stay as they are.
    focusedMonth_ = focusedMonth_.addMonths(months);
    showMonth();
}

void OrderCalendarScreen::chooseDay(const QDate& day) {
    selectedDay_ = day;
    // A single day is a range that starts and ends on it. The panel must hold it before
    // arrangeCards runs, which takes the range from there.
    rangePanel_->choose(OrdersRange::customRange, {day, day});
    arrangeCards();
}

void OrderCalendarScreen::takeRange() {
    // A picked range highlights its first day; a window keeps the day highlighted.
    if (rangePanel_->range() == OrdersRange::customRange) {
        // The month on show doesn't move, so a start in another month is seen highlighted once
        // that month is paged to.
        selectedDay_ = rangePanel_->dateRange().start;
    }
    arrangeCards();
}

void OrderCalendarScreen::editOrder(const OrderSummary& order) {
    // Looked up with constFind so that a profile without a stored label reaches the editor as no
    // label, not as an empty one.
    const auto label = cards_->lookups().profileLabels().constFind(order.profileId);
    startTask(openStoredOrderEditor(scope_, this, order.id,
                                    {.customerId = order.customerId,
                                     .profileId = order.profileId,
                                     .customerName = cards_->lookups().customerName(order.customerId),
                                     .profileLabel = label == cards_->lookups().profileLabels().constEnd()
                                                         ? std::nullopt
                                                         : std::optional<QString>(*label)}));
}
