/*
 * Covers the two ways quotation items enter the program: as stored JSON and as rows typed into a
 * form. Reading stored text is lenient, dropping bad elements one by one, while reading typed rows
 * is strict, so that one bad row rejects the whole input. In both, an item needs a name that is
 * not blank and a finite price above zero. The form's starting rows are filtered by the same
 * standard.
 */
#include "documents/quotations/QuotationItemsInput.h"
#include "documents/quotations/QuotationLineItem.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<QuotationLineItem>;

TEST(QuotationLineItemTest, ItemsTravelAsCompactOrderedJsonAndReadBack) {
    // The quotes and the accented letter test escaping on the way out and back. The price 0.1 has
    // no exact binary form, so the sum is compared with EXPECT_DOUBLE_EQ.
    const Items items{{"Baju", 150}, {"Seluar", 45.5}, {"Kain \"sutera\" é", 0.1}};
    const QString json = quotationItemsToJson(items);
    EXPECT_TRUE(json.startsWith(R"([{"name":"Baju","price":150)")) << json.toStdString();
    EXPECT_TRUE(json.contains(R"({"name":"Seluar","price":45.5})")) << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("é")));
    EXPECT_FALSE(json.contains(' ' + QString("\"price\"")));
    EXPECT_EQ(parseQuotationItems(json), items);
    EXPECT_DOUBLE_EQ(quotationTotal(items), 195.6);
    EXPECT_EQ(quotationNumberFor(7), "QTN-7");
}

TEST(QuotationLineItemTest, AnythingUnreadableGivesNoItemsAndBadElementsAreLeftOut) {
    // Text that is not a JSON array gives an empty list and no error. Within an array, a price may
    // be a number or a numeric string with a point, so "45.5" is read but "45,5" costs that
    // element its place; the good element beside it is kept. A numeric name such as 12 becomes the
    // text "12".
    const struct {
        std::optional<QString> stored;
        Items expected;
    } cases[] = {
        {std::nullopt, {}},
        {"  ", {}},
        {"garbage", {}},
        {R"({"name":"Baju","price":1})", {}},
        {"[1,2,3]", {}},
        {R"([{"name":"Baju","price":"45.5"}])", {{"Baju", 45.5}}},
        {R"([{"name":"Baju","price":"45,5"},{"name":"Seluar","price":20}])", {{"Seluar", 20}}},
        {R"([{"price":5},{"name":"  ","price":5},{"name":"A","price":0},{"name":"B","price":-1},)"
         R"({"name":" Kain ","price":9}])",
         {{"Kain", 9}}},
        {R"([{"name":12,"price":3},"text",{"name":"C","price":"nan"}])", {{"12", 3}}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(parseQuotationItems(testCase.stored), testCase.expected)
            << testCase.stored.value_or("<none>").toStdString();
    }
}

TEST(QuotationItemsInputTest, RowsBecomeItemsOnlyWhenEveryFilledRowIsValid) {
    // Typed prices may use a decimal comma, so "45,5" becomes 45.5, but "1,200.50" is refused and
    // not guessed at. A row with both fields blank is skipped; one with only a name or only a
    // price makes the whole result nullopt, as does a form without a filled row.
    const struct {
        std::vector<QuotationItemText> rows;
        std::optional<Items> expected;
    } cases[] = {
        {{{"Baju", "150"}, {" Seluar ", "45,5"}}, Items{{"Baju", 150}, {"Seluar", 45.5}}},
        {{{"Baju", "12,50"}, {"  ", "  "}}, Items{{"Baju", 12.5}}},
        {{{"", ""}}, std::nullopt},
        {{{"Baju", "1,200.50"}}, std::nullopt},
        {{{"Baju", "nan"}}, std::nullopt},
        {{{"Baju", "inf"}}, std::nullopt},
        {{{"Baju", "0"}}, std::nullopt},
        {{{"Baju", "-3"}}, std::nullopt},
        {{{"Baju", "10"}, {"Seluar", ""}}, std::nullopt},
        {{{"Baju", "10"}, {"", "5"}}, std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(readQuotationItemRows(testCase.rows), testCase.expected)
            << testCase.rows[0].name.toStdString() << " " << testCase.rows[0].price.toStdString();
    }
}

TEST(QuotationItemsInputTest, StartsFromTheAcceptableItemsWithTwoDecimalsOrOneEmptyRow) {
    // The blank name and the zero price are dropped, which leaves one row, and 50 is shown as
    // "50.00".
    const std::vector<QuotationItemText> rows = initialQuotationItemRows({{"Baju", 50}, {" ", 5}, {"Kain", 0}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Baju");
    EXPECT_EQ(rows[0].price, "50.00");
    const std::vector<QuotationItemText> empty = initialQuotationItemRows({{"Kain", 0}});
    // When no item is left the form still gets one empty row to type in.
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].name.isEmpty() && empty[0].price.isEmpty());
}

}  // namespace
