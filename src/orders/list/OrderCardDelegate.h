#pragma once

#include "data/tables/OrdersTable.h"
#include "orders/list/CardLinesDelegate.h"
#include "ui/models/LiveQueryModel.h"

#include <QHash>

#include <optional>
#include <utility>

class OrderCardLookups;
struct OrderCardSource;
struct OrderCardText;

// The order cards of the orders list and of the calendar: the customer, the garment and profile, the
// item lines in small grey type, the status and the due line, red for overdue work.
class OrderCardDelegate : public CardLinesDelegate {
    Q_OBJECT
public:
    // The orders list draws dividers between cards and an overdue due line in bold; the calendar
    // draws no dividers and the line semi-bold.
    enum class Place { ordersList, calendar };

    // Texts in the language of the context widget.
    OrderCardDelegate(const LiveQueryModel<OrderSummary>& orders, const OrderCardLookups& lookups, Place place,
                      const QWidget* context);

    std::vector<Button> buttonsOf(const QModelIndex& index) const override;

protected:
    CardLines makeCard(const QModelIndex& index) const override;
    // From the card's shape: how many item lines it has, how many lines its profile line takes and,
    // where the fonts make it matter, whether it is overdue. Cards of a list share a few shapes.
    int measuredHeight(const QModelIndex& index, const QFont& listFont, int width) const override;
    void forgetMeasures() const override;

private:
    CardLines linesOf(const OrderCardText& text) const;
    static CardLine profileLineOf(const QString& text) { return {.text = text, .maxLines = 2}; }
    // The profile line's lines, by garment type and profile label: far fewer than the orders.
    int profileLineCount(const OrderCardSource& source, const QFont& listFont, int width) const;
    int shapeHeight(int itemLines, int profileLines, bool overdue, const QFont& listFont) const;
    // Whether an overdue card's due line is taller or shorter than another's in the list's font.
    bool overdueChangesHeight(const QFont& listFont) const;

    const LiveQueryModel<OrderSummary>& orders_;
    const OrderCardLookups& lookups_;
    Place place_;
    bool malay_;
    mutable QHash<std::pair<QString, QString>, int> profileLineCounts_;
    mutable QHash<int, int> shapeHeights_;  // by item lines, profile lines and overdue packed in one
    mutable std::optional<bool> overdueChangesHeight_;
};

class OrderCardListView;
class ProviderScope;

// The cards of the orders list or the calendar over the orders the model shows, following every
// customer and profile and the items of the orders shown.
OrderCardListView* makeOrderCards(ProviderScope& scope, LiveQueryModel<OrderSummary>* orders,
                                  OrderCardDelegate::Place place, QWidget* parent);
