#include "orders/list/OrderCardListView.h"

#include "orders/list/CardLinesDelegate.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/OrderDeletion.h"
#include "orders/list/OrderRangeFilter.h"
#include "platform/TaskRunner.h"

#include <QLabel>
#include <QResizeEvent>

OrderCardListView::OrderCardListView(OrdersRepository& repository, LiveQueryModel<Order>* orders,
                                     OrderCardLookups* lookups, CardLinesDelegate* delegate, QWidget* parent)
    : TileListView(delegate, parent),
      orders_(orders),
      lookups_(lookups),
      delegate_(delegate),
      emptyText_(new QLabel(viewport())) {
    setObjectName(QStringLiteral("orderCards"));
    // Cards differ in height; they are laid out again when the width changes their lines.
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setModel(orders);
    emptyText_->setObjectName(QStringLiteral("orderCardsEmpty"));
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyText_->setWordWrap(true);
    emptyText_->setProperty("role", QStringLiteral("muted"));

    connect(orders, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        for (int row = first.row(); row <= last.row(); ++row) {
            delegate_->forgetCard(orders_->rowAt(row).id);
        }
        scheduleDelayedItemsLayout();
    });
    connect(orders, &LiveQueryModelBase::updated, this, &OrderCardListView::followShownOrders);
    if (lookups_) {
        lookups_->setParent(this);
        connect(lookups_, &OrderCardLookups::changed, this, &OrderCardListView::refreshCards);
    }
    connect(this, &TileListView::actionsRequested, this, [this, &repository](const QModelIndex& index) {
        startTask(showDeleteOrderSheet(repository, orderAt(index).id, this));
    });
    refreshCards();
    followShownOrders();
}

void OrderCardListView::setEmptyText(const QString& text) { emptyText_->setText(text); }

void OrderCardListView::followShownOrders() {
    emptyText_->setVisible(orders_->rowCount() == 0);
    // A list rebuilt on a later day words every card for that day.
    if (delegate_->today() != localToday()) {
        refreshCards();
    }
    if (!lookups_) {
        return;
    }
    std::vector<std::int64_t> ids;
    ids.reserve(std::size_t(orders_->rowCount()));
    for (int row = 0; row < orders_->rowCount(); ++row) {
        ids.push_back(orders_->rowAt(row).id);
    }
    lookups_->followItemsOf(std::move(ids));
}

void OrderCardListView::refreshCards() {
    delegate_->forgetCards(localToday());
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void OrderCardListView::resizeEvent(QResizeEvent* event) {
    delegate_->setTileWidth(viewport()->width());
    TileListView::resizeEvent(event);
    emptyText_->setGeometry(viewport()->rect().adjusted(16, 16, -16, -16));
}
