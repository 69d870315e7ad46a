/*
 * Checks two pure functions without starting the app: bringing typed phone numbers to one form,
 * and filtering customers by a search text. The filter is tested on a small list whose ids stand
 * for the matches, and the rule for a single customer is tested on its own as well.
 */
#include "customers/MalaysianPhone.h"
#include "data/CustomerSearch.h"

#include <gtest/gtest.h>

namespace {

Customer customer(std::int64_t id, const QString& name, const QString& phone,
                  std::optional<QString> email = std::nullopt, std::optional<QString> address = std::nullopt,
                  std::optional<QString> notes = std::nullopt) {
    Customer c;
    c.id = id;
    c.fullName = name;
    c.phone = phone;
    c.email = std::move(email);
    c.address = std::move(address);
    c.notes = std::move(notes);
    return c;
}

// Keeps the order of the customers, so comparing the ids checks the order of the result too.
std::vector<std::int64_t> idsOf(const std::vector<Customer>& customers) {
    std::vector<std::int64_t> ids;
    for (const Customer& c : customers) {
        ids.push_back(c.id);
    }
    return ids;
}

TEST(MalaysianPhoneTest, NormalisesToSixtyAndTheNationalNumber) {
    // A leading 0 gives way to 60, so 012-345 6789 becomes 60123456789, and a number without
    // either gets 60 in front. A lone 6 is not yet the country code and becomes 606. Only one
    // leading plus is dropped; later ones stay, as in 60+1. Text with no digit or plus gives an
    // empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"0 1", "601"},
        {"+601", "601"},
        {"01", "601"},
        {"1", "601"},
        {"6", "606"},
        {"60", "60"},
        {"0", "60"},
        {"+", "60"},
        {"++1", "60+1"},
        {"1+2", "601+2"},
        {"abc", ""},
        {"", ""},
        {"012-345 6789", "60123456789"},
        {"+60 12-345 6789", "60123456789"},
        {"12345", "6012345"},
        {"(03) 1234#5678", "60312345678"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(normalizeMalaysianPhone(QString::fromUtf8(input)), QString::fromUtf8(expected)) << input;
    }
}

class CustomerSearchTest : public ::testing::Test {
protected:
    // The second phone has separators inside the digits searched for, and the last customer has
    // digits in the name that the phone lacks.
    const std::vector<Customer> customers = {
        customer(1, "Ali Hassan", "60123456789", "ali@example.com", "Jalan Ampang", "owes RM 20"),
        customer(2, "Salina", "60-12-345 111", std::nullopt, "Taman Melati"),
        customer(3, "Mei Ling", "6019888", "MEI@SHOP.MY", std::nullopt, "VIP client"),
        customer(4, "Dev 345", "60777"),
    };
};

TEST_F(CustomerSearchTest, MatchesNameEmailAddressAndPhoneDigitsButNeverNotes) {
    const std::pair<const char*, std::vector<std::int64_t>> cases[] = {
        {"ALI", {1, 2}},                    // name containment, any case (Ali, Salina)
        {"shop.my", {3}},                   // e-mail, any case
        {"melati", {2}},                    // address
        {"012-345", {1, 2}},                // digits 012345 as stored, or with separators removed
        {"345", {1, 2, 4}},                 // digits match phones, and the name "Dev 345" too
        {"VIP", {}},                        // notes are never searched
        {"owes", {}},         {"abc", {}},  // no digits: never a phone match
        {"60", {1, 2, 3, 4}},
    };
    for (const auto& [query, expected] : cases) {
        EXPECT_EQ(idsOf(filterCustomers(customers, QString::fromUtf8(query))), expected) << query;
    }
}

TEST_F(CustomerSearchTest, EmptyQueryKeepsEveryCustomerInOrder) {
    EXPECT_EQ(idsOf(filterCustomers(customers, QString())), (std::vector<std::int64_t>{1, 2, 3, 4}));
}

// The caller prepares both arguments: an upper-case query does not match. The digits 012345 are
// found only once the stored phone's separators are removed. Empty digits must mean no phone
// match, as an empty text is contained in every phone.
TEST_F(CustomerSearchTest, MatchRuleTakesTheLowerCasedQueryAndItsDigits) {
    const Customer stored = customer(9, "Aina", "60 12 345-6789");
    EXPECT_TRUE(customerMatchesQuery(stored, QStringLiteral("012-345"), QStringLiteral("012345")));
    EXPECT_TRUE(customerMatchesQuery(stored, QStringLiteral("aina"), QString()));
    EXPECT_FALSE(customerMatchesQuery(stored, QStringLiteral("AINA"), QString()));
    EXPECT_FALSE(customerMatchesQuery(stored, QStringLiteral("x"), QString()));
}

}  // namespace
