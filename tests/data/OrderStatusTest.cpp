/*
 * Checks how free-form stored statuses are reduced to a fixed set, how that set is labelled in
 * English and Malay, and how a status and due date decide whether an order is overdue, active or
 * completed. Stored wordings such as "new" or "collected" are passed straight to the label and
 * overdue checks, so those must normalise the status themselves.
 */
#include "data/OrderStatus.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderStatusTest, NormalisesStoredWordingsOntoTheSevenStatuses) {
    // Surrounding spaces and case are ignored, and a wording that is not recognised becomes "Not
    // started". Close wordings can differ: "fitting" is Ready but "fitting done" is not, and "cut
    // fabric" is Cutting while "cutting fabric" is not.
    const std::vector<std::pair<QString, QString>> cases{
        {"", "Not started"},          {"   ", "Not started"},         {"  READY ", "Ready"},
        {"picked up", "Picked up"},   {"PICKED UP", "Picked up"},     {"new", "In progress"},
        {"sewing", "In progress"},    {"fitting", "Ready"},           {"fitting done", "Not started"},
        {"already picked", "Ready"},  {"collected", "Picked up"},     {"completed", "Picked up"},
        {"cancelled by customer", "Cancelled"}, {"cutting fabric", "Not started"}, {"siap", "Not started"},
        {"diambil", "Not started"},   {"dibatalkan", "Not started"},  {"sedang diproses", "Not started"},
        {"pola", "Pattern"},          {"pattern making", "Pattern"},  {"potong kain", "Cutting"},
        {"cut fabric", "Cutting"},    {"belum mula", "Not started"},  {"in progress", "In progress"},
    };
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ(normalizeOrderStatus(stored), expected) << stored.toStdString();
    }
}

TEST(OrderStatusTest, LabelsInBothLanguages) {
    const std::vector<std::tuple<QString, QString, QString>> labels{
        {"Not started", "Not started", "Belum mula"}, {"Pattern", "Pattern making", "Pola"},
        {"Cutting", "Cutting fabric", "Potong kain"}, {"new", "In progress", "Sedang diproses"},
        {"Ready", "Ready", "Siap"},                   {"Picked up", "Picked up", "Diambil"},
        {"Cancelled", "Cancelled", "Dibatalkan"}};
    for (const auto& [status, english, malay] : labels) {
        EXPECT_EQ(orderStatusLabel(status, false), english);
        EXPECT_EQ(orderStatusLabel(status, true), malay);
    }
    // The list is compared in order, so moving a status fails here as well as adding or removing
    // one.
    EXPECT_EQ(canonicalOrderStatuses(), QStringList({"Not started", "Pattern", "Cutting", "In progress", "Ready",
                                                     "Picked up", "Cancelled"}));
}

TEST(OrderStatusTest, OverdueCountsOnlyTheCalendarDayOfActiveOrders) {
    // The reference time is midnight at the start of 10 March. An order due at 23:59 on the 9th is
    // already overdue, while one due at 00:00 on the 10th is not.
    const QDateTime today = QDate(2025, 3, 10).startOfDay();
    auto orderDue = [](QDateTime due, QString status) {
        OrderSummary order;
        order.dueDate = due;
        order.status = status;
        return order;
    };
    EXPECT_TRUE(isOverdueOrder(orderDue(QDateTime(QDate(2025, 3, 9), QTime(23, 59)), "new"), today));
    EXPECT_FALSE(isOverdueOrder(orderDue(QDateTime(QDate(2025, 3, 9), QTime(9, 0)), "collected"), today));
    EXPECT_FALSE(isOverdueOrder(orderDue(QDateTime(QDate(2025, 3, 9), QTime(9, 0)), "cancelled"), today));
    EXPECT_FALSE(isOverdueOrder(orderDue(QDateTime(QDate(2025, 3, 10), QTime(0, 0)), "new"), today));
    EXPECT_FALSE(isOverdueOrder(orderDue(QDateTime(QDate(2025, 3, 10), QTime(23, 59)), "new"), today));
    EXPECT_FALSE(isOverdueOrder(orderDue(QDateTime(QDate(2025, 3, 11), QTime(8, 0)), "new"), today));
    EXPECT_TRUE(isActiveOrder(orderDue(today, "ready")));
    EXPECT_TRUE(isCompletedOrder(orderDue(today, "picked up")));
    // Cancelled is kept apart from completed, although neither can be overdue.
    EXPECT_FALSE(isCompletedOrder(orderDue(today, "cancelled")));
}

}  // namespace
