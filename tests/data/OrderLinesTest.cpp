/*
 * Checks the text an order's items are listed with: a quantity suffix, a profile label, the lines
 * built from both, and the removal of a line that repeats the title. The small builders below fill
 * only the fields these functions are tested on, and one shared label table serves the tests that
 * need profiles.
 */
#include "data/OrderLines.h"

#include "support/RowPointers.h"

#include <gtest/gtest.h>

namespace {

OrderSummary order(std::int64_t id, const QString& garment, std::int64_t profileId, double quantity = 1) {
    OrderSummary o;
    o.id = id;
    o.garmentType = garment;
    o.profileId = profileId;
    o.quantity = quantity;
    return o;
}

OrderItemSummary item(const QString& description, double quantity,
               std::optional<std::int64_t> profileId = std::nullopt) {
    OrderItemSummary i;
    i.description = description;
    i.quantity = quantity;
    i.profileId = profileId;
    return i;
}

// Profile 8 has a blank name and 9 is absent; both must fall back to the id, as in "Profile #8"
// and "Profil #9".
const ProfileLabels labels = {{7, QStringLiteral("Baju Raya")}, {8, QStringLiteral("  ")}};

TEST(OrderLinesTest, QuantitySuffixOnlyWhenTheQuantityIsNotOne) {
    // A quantity within rounding of 1 gets no suffix, nor does zero or a negative one.
    const std::pair<double, const char*> cases[] = {
        {1, ""},    {1 + 1e-10, ""}, {0, ""},          {-3, ""},
        {2, " x2"}, {1.5, " x1.5"},  {2.25, " x2.25"}, {0.001, " x0.001"},
    };
    for (const auto& [quantity, expected] : cases) {
        EXPECT_EQ(quantitySuffix(quantity), QString::fromUtf8(expected)) << quantity;
    }
}

TEST(OrderLinesTest, ProfileLabelFallsBackToTheIdInEitherLanguage) {
    EXPECT_EQ(profileDisplayLabel(labels, 7, false), "Baju Raya");
    EXPECT_EQ(profileDisplayLabel(labels, 8, false), "Profile #8");
    EXPECT_EQ(profileDisplayLabel(labels, 9, true), "Profil #9");
}

TEST(OrderLinesTest, ItemLinesNameDescriptionProfileAndQuantity) {
    const OrderSummary shirt = order(1, QStringLiteral("Kurta"), 7, 3);
    EXPECT_EQ(orderItemLines(shirt, {}, labels, false), QStringList{"Kurta - Baju Raya x3"});
    // Each item borrows from the order what it lacks: the first takes profile 7, the second, with
    // a blank description, takes "Kurta". The order's own quantity of 3 appears only when there
    // are no items.
    const std::vector items{item(QStringLiteral("  Sampin "), 1), item(QStringLiteral(" "), 2, 9),
                            item(QStringLiteral("Songkok"), 0.5, 8)};
    EXPECT_EQ(orderItemLines(shirt, pointersTo(items), labels, true),
              (QStringList{"Sampin - Baju Raya", "Kurta - Profil #9 x2", "Songkok - Profil #8 x0.5"}));
}

TEST(OrderLinesTest, OnlyTheFirstLineRepeatingTheTitleIsDropped) {
    const QString title = QStringLiteral("Kurta - Baju Raya");
    const OrderSummary kurta = order(1, QStringLiteral("Kurta"), 7, 2);
    // Without items the single line repeats the title, with or without a quantity suffix.
    EXPECT_TRUE(dropLineRepeatingTitle(title, orderItemLines(kurta, {}, labels, false)).isEmpty());
    // "kurta" x2 matches the title despite its case and suffix and is dropped; the second "Kurta"
    // is a further item and stays.
    const std::vector items{item(QStringLiteral("kurta"), 2), item(QStringLiteral("Kurta"), 1),
                            item(QStringLiteral("Seluar"), 1)};
    EXPECT_EQ(dropLineRepeatingTitle(title, orderItemLines(kurta, pointersTo(items), labels, false)),
              (QStringList{"Kurta - Baju Raya", "Seluar - Baju Raya"}));
    // A line that merely starts with the title's text is kept.
    EXPECT_EQ(dropLineRepeatingTitle(title, {"Kurta - Baju Raya Lama"}),
              QStringList{"Kurta - Baju Raya Lama"});
}

}  // namespace
