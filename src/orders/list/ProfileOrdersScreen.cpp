/*
 * Joins a live query of one profile's orders to a list of tiles and turns what the user does on a
 * tile into a task. The constructor makes the model first, because the list and its delegate are
 * both handed it, and then connects the handlers. A handler gets an index and looks the order up
 * at that moment; the page keeps no selected order. Opening a tile and pressing the add button
 * meet in openEditor, told apart by whether an id is given.
 */
#include "orders/list/ProfileOrdersScreen.h"

#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "orders/OrderDeletionLauncher.h"
#include "orders/OrderEditorLauncher.h"
#include "orders/images/ImageListScreen.h"
#include "orders/list/OrderCardInvoice.h"
#include "orders/list/OrderCardListView.h"
#include "orders/list/ProfileOrderCardDelegate.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/ThemedButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

QString profileOrdersTitle(bool malay, const std::optional<QString>& customerName,
                           const std::optional<QString>& profileLabel) {
    QString title = malay ? QStringLiteral("Tempahan") : QStringLiteral("Orders");
    // Presence counts here, not content: a name that is set but empty still adds its separator.
    // The slash needs a name before it, so the label "Work" alone gives "Orders - Work".
    if (customerName) {
        title += QStringLiteral(" - ") + *customerName;
        if (profileLabel) {
            title += QStringLiteral(" / ") + *profileLabel;
        }
    } else if (profileLabel) {
        title += QStringLiteral(" - ") + *profileLabel;
    }
    return title;
}

ProfileOrdersScreen::ProfileOrdersScreen(ProviderScope& scope, std::int64_t customerId,
                                         std::int64_t profileId, std::optional<QString> customerName,
                                         std::optional<QString> profileLabel, QWidget* parent)
    : QWidget(parent),
      scope_(scope),
      customerId_(customerId),
      profileId_(profileId),
      customerName_(std::move(customerName)),
      profileLabel_(std::move(profileLabel)) {
    setObjectName(QStringLiteral("profileOrdersScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::back, this);
    // Reads the members because the name and label parameters were already moved from in the
    // initialiser list.
    scaffold->setTitle(profileOrdersTitle(isMalay(parent), customerName_, profileLabel_));
    OrdersRepository& repository = scope.read(ordersRepositoryProvider);
    // The query is narrowed by the profile alone; customerId_ only serves the screens opened from
    // here. The page owns the model as its QObject parent.
    orders_ = new LiveQueryModel<OrderSummary>(repository.watchOrdersOfProfile(nullptr, profileId_), this);
    cards_ = new OrderCardListView(repository, orders_, nullptr,
                                   new ProfileOrderCardDelegate(*orders_, parent), scaffold);
    cards_->setEmptyText(pickText(parent, QStringLiteral("No orders yet. Tap + to add one."),
                                  QStringLiteral("Belum ada tempahan. Tekan + untuk tambah.")));
    scaffold->setBody(cards_);
    layout->addWidget(scaffold);

    connect(cards_, &TileListView::openRequested, this,
            [this](const QModelIndex& index) { openEditor(cards_->orderAt(index).id); });
    // The list has no lookups of its own; the page knows whose orders these are.
    cards_->setCardActions([this](const OrderSummary& order, const QPoint& at) {
        // The menu is given plain text for the name, so an unknown customer becomes an empty
        // string.
        startTask(showOrderContextMenu(scope_.read(ordersRepositoryProvider), order.id,
                                       customerName_.value_or(QString()), at, this));
    });
    connect(cards_, &TileListView::buttonPressed, this,
            [this](const QModelIndex& index, const QString& button) {
                const OrderSummary& order = cards_->orderAt(index);
                // A key that matches neither branch does nothing here. The invoice button is
                // handled by invoiceFromCards below.
                if (button == ProfileOrderCardDelegate::imagesButton) {
                    // The images open under the page's own customer and profile ids, while the
                    // invoice request below takes the customer from the order itself.
                    startTask(openOrderImages(scope_, this, customerId_, profileId_, order.id));
                } else if (button == ProfileOrderCardDelegate::deleteButton) {
                    startTask(confirmAndDeleteProfileOrder(scope_.read(ordersRepositoryProvider), order.id, this));
                }
            });
    // The function runs with the index of a card and builds the request from the order that row
    // holds at that time.
    invoiceFromCards(scope_, cards_, [this](const QModelIndex& index) {
        const OrderSummary& order = cards_->orderAt(index);
        return InvoiceRequest{
            .orderId = order.id, .customerId = order.customerId, .missingSettings = MissingSettingsNotice::snackbar};
    });

    QToolButton* add = makeFabButton(QStringLiteral("add"), this);
    add->setObjectName(QStringLiteral("profileOrdersAdd"));
    // No id means a new order, which still gets the page's customer and profile through the
    // arguments.
    connect(add, &QToolButton::clicked, this, [this] { openEditor(std::nullopt); });
    scaffold->setFloatingButton(add);
}

void ProfileOrdersScreen::openEditor(std::optional<std::int64_t> orderId) {
    OrderEditorArgs args{.customerId = customerId_,
                         .profileId = profileId_,
                         .customerName = customerName_,
                         .profileLabel = profileLabel_};
    // Only one branch of the conditional runs, so the arguments are moved from once. Stored and
    // new orders get the same arguments and differ only in the id.
    startTask(orderId ? openStoredOrderEditor(scope_, this, *orderId, std::move(args))
                      : openOrderEditor(scope_, this, std::move(args)));
}
