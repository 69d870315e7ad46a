/*
 * Turns orders into card lines and works out card heights without laying out each card's text.
 * makeCard builds the full text for a row; measuredHeight reduces the row to a shape (item lines,
 * profile lines, overdue or not) and looks its height up in a cache. Both go through linesOf, so
 * the measured shape has the same lines as the painted card. makeOrderCards joins the delegate to
 * a list and its lookups, and adds the invoice flow.
 */
#include "orders/list/OrderCardDelegate.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/list/OrderCardInvoice.h"
#include "orders/list/OrderCardListView.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/list/OrderCardText.h"
#include "orders/list/OrderRangeFilter.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"

OrderCardDelegate::OrderCardDelegate(const LiveQueryModel<OrderSummary>& orders, const OrderCardLookups& lookups,
                                     Place place, const QWidget* context)
    : CardLinesDelegate(place == Place::ordersList, nullptr),
      orders_(orders),
      lookups_(lookups),
      place_(place),
      malay_(isMalay(context)) {}

std::vector<TileDelegate::Button> OrderCardDelegate::buttonsOf(const QModelIndex&) const {
    return {labelledInvoiceButton(malay_)};
}

CardLines OrderCardDelegate::makeCard(const QModelIndex& index) const {
    const OrderSummary& order = orders_.rowAt(index.row());
    return linesOf(orderCardText({order, lookups_.itemsOf(order.id), lookups_.customerName(order.customerId),
                                  lookups_.profileLabels()},
                                 malay_, today()));
}

// The height depends on the shape alone, so the customer's name isn't looked up. It has to match
// what makeCard yields for the same row, or cards would be cut off or leave gaps.
int OrderCardDelegate::measuredHeight(const QModelIndex& index, const QFont& listFont, int width) const {
    const OrderSummary& order = orders_.rowAt(index.row());
    const OrderCardSource source{order, lookups_.itemsOf(order.id), std::nullopt, lookups_.profileLabels()};
    // When the heavier due line is no taller, the date check is skipped and overdue orders share
    // the cache entries of the others.
    const bool overdue = overdueChangesHeight(listFont) && isOverdueOn(order, today());
    return shapeHeight(orderCardItemLineCount(source, malay_), profileLineCount(source, listFont, width),
                       overdue, listFont);
}

// The cache keys hold neither font nor width, so the stored values are good for one pair of them
// and have to be dropped when either changes.
void OrderCardDelegate::forgetMeasures() const {
    profileLineCounts_.clear();
    shapeHeights_.clear();
    overdueChangesHeight_.reset();
}

int OrderCardDelegate::profileLineCount(const OrderCardSource& source, const QFont& listFont,
                                        int width) const {
    const auto label = source.profileLabels.constFind(source.order.profileId);
    // Without a label the line names the profile's id; such cards are few.
    if (label == source.profileLabels.constEnd()) {
        return wrappedLineCount(profileLineOf(orderCardProfileLine(source, malay_)), listFont, width);
    }
    // Orders with the same garment type and label have the same profile line, so the text is
    // wrapped once for the lot.
    const std::pair<QString, QString> key(source.order.garmentType, *label);
    auto found = profileLineCounts_.constFind(key);
    if (found == profileLineCounts_.cend()) {
        found = profileLineCounts_.insert(
            key, wrappedLineCount(profileLineOf(orderCardProfileLine(source, malay_)), listFont, width));
    }
    return *found;
}

int OrderCardDelegate::shapeHeight(int itemLines, int profileLines, bool overdue,
                                   const QFont& listFont) const {
    // Packs the shape into one number: 2 item lines, 1 profile line and overdue give 512 + 2 + 1 =
    // 515. The profile lines have seven bits, so keys stay distinct up to 127 of them.
    const int shape = itemLines << 8 | profileLines << 1 | int(overdue);
    auto found = shapeHeights_.constFind(shape);
    if (found == shapeHeights_.cend()) {
        OrderCardText text{.overdue = overdue};
        // Makes that many empty strings. A sample card with blank text will do, because line
        // counts are supplied below instead of being measured.
        text.itemLines = QStringList(itemLines);
        const CardLines card = linesOf(text);
        // Only the profile line may take more than one line.
        found = shapeHeights_.insert(shape, heightOf(card, listFont, [&](const CardLine& line) {
                                         return line.maxLines == 1 ? 1 : profileLines;
                                     }));
    }
    return *found;
}

bool OrderCardDelegate::overdueChangesHeight(const QFont& listFont) const {
    if (!overdueChangesHeight_) {
        // Compares the smallest card with and without the overdue look. The item and profile lines
        // are alike in both, so one answer serves all shapes. It calls shapeHeight, which must
        // therefore not ask this method in turn.
        overdueChangesHeight_ = shapeHeight(0, 1, true, listFont) != shapeHeight(0, 1, false, listFont);
    }
    return *overdueChangesHeight_;
}

// The one place that fixes the order of the lines: title, profile, items, status, due. An order
// with 2 item lines gives 6 lines.
CardLines OrderCardDelegate::linesOf(const OrderCardText& text) const {
    CardLines card{.lines = {{.text = text.title, .weight = QFont::Bold}, profileLineOf(text.profileLine)},
                   .overdue = text.overdue};
    for (const QString& line : text.itemLines) {
        card.lines.push_back({.text = line, .small = true, .colour = CardLine::Colour::grey});
    }
    card.lines.push_back({.text = text.statusLine});
    CardLine due{.text = text.dueLine};
    if (text.overdue) {
        // The heavier weight is why an overdue card may differ in height. It depends on the place,
        // which is fixed for each delegate, so the cached heights need no key for it.
        due.weight = place_ == Place::ordersList ? QFont::Bold : QFont::DemiBold;
        due.colour = CardLine::Colour::warning;
    }
    card.lines.push_back(due);
    return card;
}

OrderCardListView* makeOrderCards(ProviderScope& scope, LiveQueryModel<OrderSummary>* orders,
                                  OrderCardDelegate::Place place, QWidget* parent) {
    OrdersRepository& repository = scope.read(ordersRepositoryProvider);
    // The list and the delegate get the same lookups, so a card's text and its measured height
    // rest on the same items and labels.
    auto* lookups = new OrderCardLookups(repository, OrderCardLookups::Names::followed, nullptr);
    auto* cards = new OrderCardListView(repository, orders, lookups,
                                        new OrderCardDelegate(*orders, *lookups, place, parent), parent);
    invoiceFromCards(scope, cards, [cards](const QModelIndex& index) {
        const OrderSummary& order = cards->orderAt(index);
        // The customer the card names is the live row of that id, so the flow reads it afresh.
        return InvoiceRequest{
            .orderId = order.id, .customerId = order.customerId, .missingSettings = MissingSettingsNotice::dialog};
    });
    return cards;
}
