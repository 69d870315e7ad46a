/*
 * Checks the wording of an order card on rows built in memory, without a database or event loop.
 * Small helpers make one basic order and vary its garment type or profile; a source then joins the
 * order, pointers to its items, the customer's name and the profile labels. The first test runs a
 * table of cases on the profile and item lines and on the separate line count, the second checks
 * title, status and due day in English and Malay.
 */
#include "orders/list/OrderCardText.h"

#include "OrderRows.h"
#include "support/RowPointers.h"

#include <gtest/gtest.h>

namespace {

// A fixed day keeps the expected texts constant: the basic order is due one day earlier, on
// 2024-03-14, and so is overdue by 1 day.
const QDate cardToday(2024, 3, 15);
// Label 2 is blank and ids 7 and 9 are left out on purpose, as the cases use them for the fallback
// to "Profile #7" and the like. Labels 3 and 4 both end in "Kain", which lets two different pairs
// of garment type and label join into the same line.
const ProfileLabels labels{{1, QStringLiteral("Baju Raya")},
                           {2, QStringLiteral("  ")},
                           {3, QStringLiteral("Kain")},
                           {4, QStringLiteral("Raya - Kain")}};

// Without a profile id the item's line takes the label of the order's profile.
OrderItemSummary item(const QString& description, double quantity,
               std::optional<std::int64_t> profileId = std::nullopt) {
    OrderItemSummary made;
    made.description = description;
    made.quantity = quantity;
    made.profileId = profileId;
    return made;
}

OrderSummary kurung(std::int64_t profileId = 1) {
    OrderSummary order = orderDue(12, cardToday.addDays(-1), QStringLiteral("ready"));
    order.customerId = 4;
    order.profileId = profileId;
    order.garmentType = QStringLiteral("Baju Kurung");
    return order;
}

OrderSummary withGarment(const QString& garmentType, std::int64_t profileId = 1) {
    OrderSummary order = kurung(profileId);
    order.garmentType = garmentType;
    return order;
}

// An item line is dropped when description and label, joined, equal the joined profile line,
// ignoring case, outer blanks and quantity. Comparing the parts would not do: "Baju - Raya" with
// "Kain" and "Baju" with "Raya - Kain" both give "Baju - Raya - Kain". A common beginning is not
// enough either, so "Baju Kurungan" stays beside "Baju Kurung".
TEST(OrderCardTextTest, ItemLinesLeaveOutTheOneRepeatingTheProfileLine) {
    const struct {
        const char* name;
        OrderSummary order;
        std::vector<OrderItemSummary> items;
        // Keeps garment type and label as stored, blanks included: a garment type of one blank
        // gives "  - Baju Raya".
        QString profileLine;
        // The quantity is added unless it is 1, so 1.5 ends a line with " x1.5".
        QStringList itemLines;
    } cases[] = {
        {"only item repeats the title with a quantity",
         kurung(),
         {item(QStringLiteral("Baju Kurung"), 2)},
         QStringLiteral("Baju Kurung - Baju Raya"),
         {}},
        {"a second item stays, without a suffix for quantity 1",
         kurung(),
         {item(QStringLiteral("Baju Kurung"), 2), item(QStringLiteral("Selendang"), 1)},
         QStringLiteral("Baju Kurung - Baju Raya"),
         {QStringLiteral("Selendang - Baju Raya")}},
        {"an empty description takes the garment type, an item profile its own label",
         kurung(),
         {item(QStringLiteral("  "), 1, 7), item(QStringLiteral("Sampin"), 1.5)},
         QStringLiteral("Baju Kurung - Baju Raya"),
         {QStringLiteral("Baju Kurung - Profile #7"), QStringLiteral("Sampin - Baju Raya x1.5")}},
        {"no items: one line without the order's quantity, dropped",
         kurung(),
         {},
         QStringLiteral("Baju Kurung - Baju Raya"),
         {}},
        {"a blank label shows as stored in the profile line and as the id in item lines",
         kurung(2),
         {item(QStringLiteral("Kain"), 1)},
         QStringLiteral("Baju Kurung -   "),
         {QStringLiteral("Kain - Profile #2")}},
        {"a profile that is gone shows its id",
         kurung(9),
         {},
         QStringLiteral("Baju Kurung - Profile #9"),
         {}},
        {"the repeat is found in any case and around blanks",
         withGarment(QStringLiteral("  baju KURUNG")),
         {item(QStringLiteral(" Baju Kurung  "), 1), item(QStringLiteral("Baju"), 1)},
         QStringLiteral("  baju KURUNG - Baju Raya"),
         {QStringLiteral("Baju - Baju Raya")}},
        {"a description that only begins like the garment type repeats nothing",
         kurung(),
         {item(QStringLiteral("Baju Kurung Moden"), 1), item(QStringLiteral("Baju Kurungan"), 1)},
         QStringLiteral("Baju Kurung - Baju Raya"),
         {QStringLiteral("Baju Kurung Moden - Baju Raya"), QStringLiteral("Baju Kurungan - Baju Raya")}},
        {"a garment type holding \" - \" is repeated by a shorter description and a label",
         withGarment(QStringLiteral("Baju - Raya"), 3),
         {item(QStringLiteral("Baju"), 1, 4)},
         QStringLiteral("Baju - Raya - Kain"),
         {}},
        {"letters beyond ASCII are compared as the rule lower-cases them",
         withGarment(QStringLiteral("ÉLAN")),
         {item(QStringLiteral("élan"), 3), item(QStringLiteral("Élan biru"), 1)},
         QStringLiteral("ÉLAN - Baju Raya"),
         {QStringLiteral("Élan biru - Baju Raya")}},
        {"a blank garment type is repeated only by an item without a description",
         withGarment(QStringLiteral(" ")),
         {item(QStringLiteral("Kain"), 1), item(QString(), 1)},
         QStringLiteral("  - Baju Raya"),
         {QStringLiteral("Kain - Baju Raya")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These point into the items of the case, which must stay alive while the source is used.
        const std::vector<const OrderItemSummary*> items = pointersTo(c.items);
        const OrderCardSource source{c.order, items, QStringLiteral("Aminah"), labels};
        const OrderCardText text = orderCardText(source, false, cardToday);
        EXPECT_EQ(text.profileLine, c.profileLine);
        EXPECT_EQ(text.itemLines, c.itemLines);
        // Cards are measured from the count alone.
        EXPECT_EQ(orderCardItemLineCount(source, false), c.itemLines.size());
    }
}

TEST(OrderCardTextTest, NamesTheCustomerOrItsIdAndWordsStatusAndDueDay) {
    // Without a name the title falls back to the order's customer id, here 4.
    const OrderCardText english = orderCardText({kurung(), {}, std::nullopt, labels}, false, cardToday);
    EXPECT_EQ(english.title, "Customer #4");
    EXPECT_EQ(english.statusLine, "STATUS: Ready");
    EXPECT_EQ(english.dueLine, "Due 2024-03-14 (overdue by 1 day)");
    EXPECT_TRUE(english.overdue);

    OrderSummary pickedUp = kurung();
    // A picked up order is no longer overdue though its day has passed, and the due line then
    // gives the status in place of the days.
    pickedUp.status = QStringLiteral("picked up");
    const OrderCardText malay = orderCardText({pickedUp, {}, QStringLiteral("Aminah"), labels}, true, cardToday);
    EXPECT_EQ(malay.title, "Aminah");
    EXPECT_EQ(malay.statusLine, "STATUS: Diambil");
    EXPECT_EQ(malay.dueLine, "Tarikh siap / fitting 2024-03-14 (Diambil)");
    EXPECT_FALSE(malay.overdue);
    // The fallback for a missing profile is translated too: "Profil #9" here, "Profile #9" in
    // English.
    EXPECT_EQ(orderCardText({kurung(9), {}, std::nullopt, labels}, true, cardToday).profileLine,
              "Baju Kurung - Profil #9");
}

}  // namespace
