#include "OrderListScreensFixture.h"

#include "support/WorkerGate.h"
#include "ui/widgets/LoadingNote.h"

#include <QLabel>
#include <QScopeGuard>

namespace {

// A large shop's orders are read on a worker. Until they arrive the order lists say so: neither their
// text for no orders nor zero counts may show, as if the shop had none.
class OrderListsLoadingTest : public OrderListScreensFixture {
protected:
    bool visible(const char* objectName) {
        auto* widget = app.find<QWidget>(QString::fromLatin1(objectName));
        return widget && widget->isVisible();
    }
};

TEST_F(OrderListsLoadingTest, AListSaysItsOrdersAreLoadingUntilTheyArrive) {
    struct Case {
        const char* name;
        const char* location;
        int dueFromToday;
        std::size_t cardsAfter;  // none: the list's text for no orders shows after the orders arrive
    };
    const Case cases[] = {
        {"orders list, an order in the next 7 days", "/orders", 1, 1},
        {"orders list, none in the next 7 days", "/orders", 40, 0},
        {"calendar, an order in the next 7 days", "/orders/calendar", 1, 1},
        {"calendar, none in the next 7 days", "/orders/calendar", 40, 0},
    };
    const std::int64_t ali = addCustomer(QStringLiteral("Ali"));
    const std::int64_t baju = addProfile(ali, QStringLiteral("Baju"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        db().execute(QStringLiteral("DELETE FROM orders;"), {}, QStringLiteral("orders"));
        const std::int64_t order =
            addOrder(ali, baju, QStringLiteral("Kurta"), day(row.dueFromToday), QStringLiteral("cutting"));
        ASSERT_TRUE(go(QStringLiteral("/")));
        db().endLiveQueries();  // so the list reads the table itself, not the rows the dashboard keeps
        auto gate = std::make_shared<WorkerGate>();
        db().workerReads() = {.fromRows = 1, .afterRead = [gate] { gate->pass(); }};
        gate->hold();
        // A failed check must not leave the worker waiting, nor the test's end with it.
        const auto release = qScopeGuard([gate] { gate->open(); });

        ASSERT_TRUE(go(QString::fromLatin1(row.location)));
        ASSERT_TRUE(TestApp::waitUntil([&] { return gate->reached(); }));
        runEventTurns();
        EXPECT_FALSE(visible("orderCardsEmpty"));
        auto* loading = app.find<LoadingNote>(QStringLiteral("orderCardsLoading"));
        ASSERT_NE(loading, nullptr);
        EXPECT_TRUE(loading->isVisible());
        EXPECT_EQ(loading->text(), "Loading orders…");
        if (auto* active = app.find<QLabel>(QStringLiteral("summaryActive"))) {
            EXPECT_EQ(active->text(), "…");
        }

        gate->open();
        ASSERT_TRUE(TestApp::waitUntil([&] { return !visible("orderCardsLoading"); }));
        const std::vector<std::int64_t> expected =
            row.cardsAfter ? std::vector<std::int64_t>{order} : std::vector<std::int64_t>{};
        EXPECT_TRUE(waitForIds(expected));
        EXPECT_EQ(visible("orderCardsEmpty"), row.cardsAfter == 0);
        if (auto* active = app.find<QLabel>(QStringLiteral("summaryActive"))) {
            EXPECT_EQ(active->text(), "1");
        }
        db().workerReads() = {};
    }
}

}  // namespace
