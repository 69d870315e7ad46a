/*
 * Builds the customer page and feeds its summary and orders cards from one live query. Each
 * delivery of orders is joined with a fresh read of the profiles, and both cards get the same
 * data, so they agree with each other. A failure of the query or of the profile read ends in the
 * same failure display. The quotations and profiles cards are given only the scope and the
 * customer, and take no part in that flow.
 */
#include "customers/CustomerDetailScreen.h"

#include "customers/CustomerAddMenu.h"
#include "customers/CustomerOrdersCard.h"
#include "customers/CustomerProfilesCard.h"
#include "customers/CustomerSummaryCard.h"
#include "data/MeasurementProfilesRepository.h"
#include "data/OrdersRepository.h"
#include "data/RepositoryProviders.h"
#include "documents/QuotationsLauncher.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/navigation/ScreenScaffold.h"
#include "ui/theme/ThemedButtons.h"

#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

CustomerDetailScreen::CustomerDetailScreen(ProviderScope& scope, std::int64_t customerId,
                                           std::optional<QString> name, QWidget* parent)
    : QWidget(parent), customerId_(customerId), name_(std::move(name)) {
    setObjectName(QStringLiteral("customerDetailScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::back, this);
    scaffold->setTitle(pickText(parent, QStringLiteral("Customers"), QStringLiteral("Pelanggan")));

    auto* scroll = new QScrollArea(scaffold);
    // Lets the column follow the width of the scroll area instead of keeping its own size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* column = new QWidget(scroll);
    auto* cards = new QVBoxLayout(column);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(24);
    summary_ = new CustomerSummaryCard(scope, customerId_, column);
    orders_ = new CustomerOrdersCard(scope, customerId_, name_, column);
    cards->addWidget(summary_);
    cards->addWidget(orders_);
    cards->addWidget(makeQuotationsCard(scope, customerId_, column));
    cards->addWidget(new CustomerProfilesCard(scope, customerId_, name_, column));
    // Takes up the spare height, so that a few short cards stay at the top rather than being
    // spread over the page.
    cards->addStretch();
    scroll->setWidget(column);
    scaffold->setBody(scroll);
    layout->addWidget(scaffold);

    QToolButton* add = makeFabButton(QStringLiteral("add"), this);
    add->setObjectName(QStringLiteral("customerDetailAdd"));
    // The click handler keeps a reference to the scope, so the scope must outlive this screen. The
    // menu is a coroutine and a click cannot wait for it, so it is handed to startTask; the name
    // is copied, leaving name_ intact for the next click.
    connect(add, &QToolButton::clicked, this,
            [this, &scope] { startTask(showCustomerAddMenu(scope, customerId_, name_, this)); });
    scaffold->setFloatingButton(add);

    // Comes after the cards are built, since the listener writes to summary_ and orders_, which
    // hold no valid pointer before that.
    followOrders(scope);
}

void CustomerDetailScreen::followOrders(ProviderScope& scope) {
    // Each delivery of the customer's orders is paired with the profiles as they are at that moment.
    LiveQuery<OrderSummary>* orders = scope.read(ordersRepositoryProvider).watchOrdersOfCustomer(this, customerId_);
    orders->listen(
        [this, &scope](const SharedRows<OrderSummary>& rows) {
            // Filled inside the try block but used after it: the cards are touched only once both
            // the orders and the profiles have been read, so neither shows half a result.
            std::optional<CustomerDetailData> data;
            try {
                data = CustomerDetailData{
                    rows.toVector(),
                    scope.read(measurementProfilesRepositoryProvider).getProfilesOfCustomer(customerId_)};
            } catch (...) {
                // The profile read can throw although the orders arrived. It is caught here so
                // that it is shown like a failed query; a later delivery can still replace the
                // failure with data.
                showOrdersReadFailure();
                return;
            }
            summary_->setDetailData(data);
            orders_->setDetailData(data);
        },
        [this](std::exception_ptr) { showOrdersReadFailure(); });
}

// The summary is told by an empty value that there is no data, while the orders card has a failure
// state of its own.
void CustomerDetailScreen::showOrdersReadFailure() {
    summary_->setDetailData(std::nullopt);
    orders_->showReadFailure();
}
