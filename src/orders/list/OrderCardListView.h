#pragma once

#include "data/tables/OrdersTable.h"
#include "ui/models/LiveQueryModel.h"
#include "ui/models/TileListView.h"

#include <functional>

class CardLinesDelegate;
class LoadingNote;
class OrderCardLookups;
class OrdersRepository;
class QLabel;
class QScrollArea;
class RowPagesModel;

// A list of order cards: one painted tile per order the model shows, each as tall as its lines, over
// the list's text for no orders, or a note that the orders are on their way until they first arrive. With lookups it follows the line items of the orders shown and what
// else they hold. A card's context action deletes its order, unless the page gives actions of its own.
class OrderCardListView : public TileListView {
    Q_OBJECT
public:
    // Takes the lookups (if any) and the delegate, which paints from the orders and the lookups.
    OrderCardListView(OrdersRepository& repository, LiveQueryModel<OrderSummary>* orders, OrderCardLookups* lookups,
                      CardLinesDelegate* delegate, QWidget* parent);

    void setEmptyText(const QString& text);
    // What a card's context action (right click, menu key, at that point of the screen) does instead of
    // offering its deletion.
    void setCardActions(std::function<void(const OrderSummary&, const QPoint&)> actions) {
        cardActions_ = std::move(actions);
    }
    // A page of cards: far more than a window shows at once.
    static constexpr int cardsPerPage = 100;

    // The list takes the height of the cards laid out and leaves the scrolling to the page around it.
    // It lays out a page of cards, and a page more whenever the page scrolls near their end: a list of
    // thousands of orders measures, and lays out again on a save, only the cards scrolled through.
    void scrollWithPage(QScrollArea* page);
    // Lays out a page of cards, and a page more each time the list is scrolled to its end: a list of
    // thousands of orders measures only the cards scrolled through.
    void showInPages();
    // How many orders the list holds, also those not laid out yet.
    int orderCount() const { return orders_->rowCount(); }
    const OrderSummary& orderAt(const QModelIndex& index) const { return orders_->rowAt(index.row()); }
    // Only for a list made with lookups.
    const OrderCardLookups& lookups() const { return *lookups_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void layOutInPages(RowPagesModel* pages);
    void followShownOrders();
    void refreshCards();
    void refreshCardsOf(const QSet<std::int64_t>& orderIds);
    void refreshMeasuredCards();
    void layOutMoreNearTheEnd();

    LiveQueryModel<OrderSummary>* orders_;
    OrderCardLookups* lookups_;  // none for cards that show only their order
    CardLinesDelegate* delegate_;
    QLabel* emptyText_;
    LoadingNote* loading_;
    QScrollArea* page_ = nullptr;   // the page the list scrolls with, if any
    RowPagesModel* pages_ = nullptr;  // with a page: the cards laid out so far
    std::function<void(const OrderSummary&, const QPoint&)> cardActions_;
};
