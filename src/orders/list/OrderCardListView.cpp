#include "orders/list/OrderCardListView.h"

#include "orders/OrderDeletionLauncher.h"
#include "orders/list/CardLinesDelegate.h"
#include "orders/list/OrderCardLookups.h"
#include "orders/list/OrderRangeFilter.h"
#include "platform/TaskRunner.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/models/RowPagesModel.h"
#include "ui/widgets/LoadingNote.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

OrderCardListView::OrderCardListView(OrdersRepository& repository, LiveQueryModel<OrderSummary>* orders,
                                     OrderCardLookups* lookups, CardLinesDelegate* delegate, QWidget* parent)
    : TileListView(delegate, parent),
      orders_(orders),
      lookups_(lookups),
      delegate_(delegate),
      emptyText_(new QLabel(viewport())),
      loading_(new LoadingNote(viewport())) {
    setObjectName(QStringLiteral("orderCards"));
    // Cards differ in height; they are laid out again when the width changes their lines.
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setModel(orders);
    emptyText_->setObjectName(QStringLiteral("orderCardsEmpty"));
    emptyText_->setAlignment(Qt::AlignCenter);
    emptyText_->setWordWrap(true);
    emptyText_->setProperty("role", QStringLiteral("muted"));
    loading_->setObjectName(QStringLiteral("orderCardsLoading"));
    loading_->setText(pickText(parent, QStringLiteral("Loading orders…"), QStringLiteral("Memuatkan pesanan…")));

    connect(orders, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                for (int row = first.row(); row <= last.row(); ++row) {
                    delegate_->forgetCard(orders_->rowAt(row).id);
                }
                scheduleDelayedItemsLayout();
            });
    connect(orders, &LiveQueryModelBase::updated, this, &OrderCardListView::followShownOrders);
    if (lookups_) {
        lookups_->setParent(this);
        connect(lookups_, &OrderCardLookups::changed, this, &OrderCardListView::refreshCards);
        connect(lookups_, &OrderCardLookups::itemsChanged, this, &OrderCardListView::refreshCardsOf);
        connect(lookups_, &OrderCardLookups::itemsOfEveryOrderChanged, this,
                &OrderCardListView::refreshMeasuredCards);
    }
    cardActions_ = [this, &repository](const OrderSummary& order, const QPoint& at) {
        const QString customer = lookups_ ? lookups_->customerName(order.customerId).value_or(QString()) : QString();
        startTask(showOrderContextMenu(repository, order.id, customer, at, this));
    };
    connect(this, &TileListView::actionsRequested, this,
            [this](const QModelIndex& index, const QPoint& at) { cardActions_(orderAt(index), at); });
    refreshCards();
    followShownOrders();
}

void OrderCardListView::setEmptyText(const QString& text) {
    emptyText_->setText(text);
}

void OrderCardListView::scrollWithPage(QScrollArea* page) {
    page_ = page;
    pages_ = new RowPagesModel(orders_, cardsPerPage, this, RowPagesModel::Paging::byOwner);
    layOutInPages(pages_);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QScrollBar* bar = page->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, &OrderCardListView::layOutMoreNearTheEnd);
    connect(bar, &QScrollBar::rangeChanged, this, &OrderCardListView::layOutMoreNearTheEnd);
    updateGeometries();
}

void OrderCardListView::showInPages() {
    layOutInPages(new RowPagesModel(orders_, cardsPerPage, this));
}

void OrderCardListView::layOutInPages(RowPagesModel* pages) {
    setModel(pages);
    // Each page laid out brings the items of its orders. Rows a delivery inserts are followed once the
    // delivery is complete (updated), not run by run with half its rows.
    connect(pages, &RowPagesModel::pageShown, this, &OrderCardListView::followShownOrders);
}

void OrderCardListView::updateGeometries() {
    TileListView::updateGeometries();
    if (!page_) {
        return;
    }
    // Without cards, room for the text that says so, or for the note that they are coming.
    const int cards = orders_->rowCount() > 0
                          ? contentsSize().height()
                          : std::max(4 * fontMetrics().height(), loading_->sizeHint().height());
    const int height = cards + 2 * frameWidth();
    if (height != this->height()) {
        setFixedHeight(height);
        // Cards fewer than the page shows leave its range as it was: the next page is asked for here.
        QMetaObject::invokeMethod(this, &OrderCardListView::layOutMoreNearTheEnd, Qt::QueuedConnection);
    }
}

void OrderCardListView::layOutMoreNearTheEnd() {
    // A window's height of cards is kept laid out below the view, so the wheel and the keys never
    // reach an end that is not the list's.
    const int view = page_->viewport()->height();
    const int laidOutBelow = mapTo(page_->viewport(), QPoint(0, height())).y() - view;
    if (laidOutBelow < view && pages_->hasMore()) {
        pages_->showMore();
    }
}

void OrderCardListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    TileListView::currentChanged(current, previous);
    // A click makes its card current where it is, with auto-scrolling off meanwhile: the page stays
    // still under the pointer and the menu a right click opens.
    if (!page_ || !current.isValid() || !hasAutoScroll()) {
        return;
    }
    // The page scrolls to the card the keyboard moved to, once the page has taken in the height of
    // cards laid out just now.
    QMetaObject::invokeMethod(
        this,
        [this, card = QPersistentModelIndex(current)] {
            if (!card.isValid()) {
                return;
            }
            const QRect rect = visualRect(card);
            const QPoint centre = viewport()->mapTo(page_->widget(), rect.center());
            // The margin reaches past the centre to the card's last row of pixels.
            page_->ensureVisible(centre.x(), centre.y(), 0, rect.height() / 2 + 1);
        },
        Qt::QueuedConnection);
}

void OrderCardListView::followShownOrders() {
    const bool arrived = orders_->hasDelivered();
    loading_->setVisible(!arrived);
    emptyText_->setVisible(arrived && orders_->rowCount() == 0);
    // A list rebuilt on a later day words every card for that day.
    if (delegate_->today() != localToday()) {
        refreshCards();
    }
    if (!lookups_) {
        return;
    }
    // The orders laid out, which a list shown in pages keeps to the pages scrolled through.
    const int laidOut = model()->rowCount();
    std::vector<ShownOrder> shown;
    shown.reserve(std::size_t(laidOut));
    for (int row = 0; row < laidOut; ++row) {
        const OrderSummary& order = orders_->rowAt(row);
        shown.push_back({.id = order.id, .customerId = order.customerId, .profileId = order.profileId});
    }
    lookups_->showOrders(std::move(shown));
}

void OrderCardListView::refreshCards() {
    delegate_->forgetCards(localToday());
    scheduleDelayedItemsLayout();
    viewport()->update();
}

void OrderCardListView::refreshCardsOf(const QSet<std::int64_t>& orderIds) {
    // Items of orders without a card (not shown, or not laid out yet) change nothing on screen.
    bool forgotten = false;
    for (std::int64_t id : orderIds) {
        forgotten = delegate_->forgetCard(id) || forgotten;
    }
    if (forgotten) {
        scheduleDelayedItemsLayout();
        viewport()->update();
    }
}

void OrderCardListView::refreshMeasuredCards() {
    // Items that arrive before the first layout, as they do on opening, cost no second one.
    if (delegate_->forgetEveryCard()) {
        scheduleDelayedItemsLayout();
        viewport()->update();
    }
}

void OrderCardListView::resizeEvent(QResizeEvent* event) {
    delegate_->setTileWidth(viewport()->width());
    TileListView::resizeEvent(event);
    emptyText_->setGeometry(viewport()->rect().adjusted(16, 16, -16, -16));
    loading_->setGeometry(viewport()->rect());
}
