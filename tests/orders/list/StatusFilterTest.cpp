/*
 * Checks the status filter as plain functions, without a page: whether an order passes, how a tick
 * changes the chosen keys, and how the choice is summed up in words. A filter holds status keys
 * and the unpaid key side by side, and an empty filter lets orders of any status through.
 */
#include "orders/list/StatusFilter.h"

#include "OrderRows.h"

#include <gtest/gtest.h>

namespace {

// The same due date serves every case, so only status and balance can change the result.
const QDate someDay(2024, 3, 15);

TEST(StatusFilterTest, TickedStatusesAreAlternativesAndTheUnpaidKeyNarrowsThem) {
    const StatusFilter ready{QStringLiteral("Ready")};
    const StatusFilter unpaid{unpaidBalanceKey};
    const StatusFilter readyUnpaid{QStringLiteral("Ready"), unpaidBalanceKey};
    const StatusFilter readyOrCutting{QStringLiteral("Ready"), QStringLiteral("Cutting")};
    // Stored statuses are grouped before matching: "fitting" counts as Ready and "cut fabric" as
    // Cutting. Unpaid means a balance above zero, so 0.01 passes while 0 and the overpaid -5 do
    // not. With Ready and unpaid both ticked, an order needs both.
    const struct {
        StatusFilter filter;
        QString status;
        double balance;
        bool passes;
    } cases[] = {
        {{}, QStringLiteral("cancelled"), 0, true},
        {ready, QStringLiteral("ready"), 0, true},
        {ready, QStringLiteral("fitting"), 0, true},
        {ready, QStringLiteral("cutting"), 0, false},
        {readyOrCutting, QStringLiteral("cut fabric"), 0, true},
        {unpaid, QStringLiteral("picked up"), 0.01, true},
        {unpaid, QStringLiteral("picked up"), 0, false},
        {unpaid, QStringLiteral("ready"), -5, false},
        {readyUnpaid, QStringLiteral("ready"), 20, true},
        {readyUnpaid, QStringLiteral("ready"), 0, false},
        {readyUnpaid, QStringLiteral("cutting"), 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.status + QLatin1Char(' ') + QString::number(c.balance) + QLatin1Char(' ') +
                                QStringList(c.filter.values()).join(QLatin1Char(','))));
        EXPECT_EQ(matchesStatusFilter(orderDue(1, someDay, c.status, c.balance), c.filter), c.passes);
    }
}

TEST(StatusFilterTest, TicksAddAndRemoveTheirKey) {
    // Toggling returns a new filter, which must be kept; the same key toggled a second time is
    // removed and the other key stays.
    StatusFilter filter = toggledStatusFilter({}, QStringLiteral("Ready"));
    filter = toggledStatusFilter(filter, unpaidBalanceKey);
    EXPECT_EQ(filter, (StatusFilter{QStringLiteral("Ready"), unpaidBalanceKey}));
    filter = toggledStatusFilter(filter, QStringLiteral("Ready"));
    EXPECT_EQ(filter, StatusFilter{unpaidBalanceKey});
}

TEST(StatusFilterTest, SummaryListsTickedLabelsInCanonicalOrder) {
    // The keys are given out of order on purpose: the summary must put Not started before
    // Cancelled and the unpaid entry last. Keys are not labels either, as "Pattern" is shown as
    // "Pattern making".
    const StatusFilter chosen{QStringLiteral("Cancelled"), unpaidBalanceKey, QStringLiteral("Not started")};
    const struct {
        StatusFilter filter;
        bool malay;
        const char* summary;
    } cases[] = {
        {{}, false, "All statuses"},
        {{}, true, "Semua status"},
        {chosen, false, "Not started, Cancelled, Unpaid balance"},
        {chosen, true, "Belum mula, Dibatalkan, Baki belum dibayar"},
        {{QStringLiteral("Pattern")}, false, "Pattern making"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(statusFilterSummary(c.filter, c.malay), QString::fromUtf8(c.summary));
    }
}

}  // namespace
