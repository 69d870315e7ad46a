#pragma once

#include "app/dashboard/DashboardBody.h"
#include "app/dashboard/DashboardSelection.h"
#include "app/dashboard/DashboardSnapshot.h"
#include "app/dashboard/DashboardStatsCache.h"
#include "app/dashboard/OrderFacts.h"
#include "cloud/google/CachedGoogleProfile.h"
#include "cloud/google/GoogleAuthState.h"
#include "data/sql/LiveQuery.h"
#include "documents/settings/InvoiceSettings.h"
#include "platform/BackRequestHandler.h"
#include "ui/navigation/BackPressExitRule.h"

#include <QWidget>

class ProviderScope;

// The home screen at "/": the figures of every order, live. Its page is never popped: a back request
// shows the exit hint, and a second one within 2 seconds closes the program.
class HomeDashboardScreen : public QWidget, public BackRequestHandler {
    Q_OBJECT
public:
    HomeDashboardScreen(ProviderScope& scope, QWidget* parent);

    bool handleBackRequest() override;

    const DashboardSnapshot& snapshot() const { return snapshot_; }

private:
    // Keeps rows up to date with the query, and changes with what changed in them since the last
    // rebuild; a failed query counts as no rows. Arrived is set at the first delivery or error.
    template <class Row>
    void follow(LiveQuery<Row>* query, SharedRows<Row>& rows, RowChanges& changes, bool& arrived);
    // What follows a delivery at once: the first orders start the read of their items, and the orders'
    // facts are worked out as the orders arrive, while their items are read, instead of after both.
    void took(const SharedRows<OrderSummary>& orders, const RowChanges& delivery);
    void took(const SharedRows<OrderItemSummary>&, const RowChanges&) {}
    // One rebuild after the deliveries a write causes, however many there are.
    void rebuildSoon();
    // Follows the items of the orders from that id on, in place of those followed before.
    void watchItemsFrom(std::int64_t firstOrderId);
    // Starts reading the items of the year's orders when none are read yet or some are missing.
    bool readsItemsOfYear(int year);
    void watchAccount();
    // Computes the figures afresh from the rows and the selection and shows them; until both the
    // orders and the items have arrived, their loading state.
    void rebuild();
    DashboardBody::Greeting greeting() const;
    QString localeName() const;

    void setSelectedYear(int year);
    void setSelectedMonthIndex(int monthIndex);
    void setReportMode(AnalyticsReportMode mode);
    void selectMonthFromChart(int monthIndex);
    void openWeek(int weekIndex);
    void exportAnalyticsReport();

    ProviderScope& scope_;
    BackPressExitRule exitRule_;
    DashboardBody* body_;
    DashboardSelection selection_;
    SharedRows<OrderSummary> orders_;
    OrderFactsCache orderFacts_;  // so a save works out the days of the orders it wrote, not of all
    LiveQuery<OrderItemSummary>* itemsQuery_ = nullptr;
    std::int64_t itemsFrom_ = 0;  // the first order whose items itemsQuery_ reads
    SharedRows<OrderItemSummary> items_;  // so a save reads only the items it wrote
    RowChanges orderChanges_;  // since the last rebuild, and so on
    RowChanges itemChanges_;
    bool ordersArrived_ = false;
    bool itemsArrived_ = false;
    DashboardStatsCache stats_;  // so a save tallies again only the orders near those it wrote
    bool rebuildQueued_ = false;
    DashboardSnapshot snapshot_;
    InvoiceSettings invoiceSettings_;
    GoogleAuthState link_ = GoogleAuthState::signedOut();
    CachedGoogleProfile cachedProfile_;
};
