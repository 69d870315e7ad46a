/*
 * These tests read a postcode table from small JSON texts and check which city and state a typed
 * postcode finds. One table covers every rule about names, lists and duplicates, a second test
 * feeds texts of the wrong shape, and the last one uses the table bundled with the program.
 */
#include "directory/PostcodeLookup.h"

#include <gtest/gtest.h>

namespace {

// The lambda owns a copy of the text, so the table may read it whenever it likes.
PostcodeLookup lookupOver(const char* json) {
    return PostcodeLookup([text = QByteArray(json)] { return text; });
}

TEST(PostcodeLookup, FindsFiveDigitsAnyHowTypedAndTheLastListingWins) {
    // The number 2600 has lost its leading zero and must still be found as 02600, and the blanks
    // around " Perlis " and " 02600 " must not matter.
    PostcodeLookup table = lookupOver(R"({"states":[
        {"name":" Perlis ","cities":[{"name":"Kangar","postcodes":["01000", 2600]},
                                     {"name":"Arau","postcodes":[" 02600 "]}]},
        {"name":"","cities":[{"name":"Nowhere","postcodes":["09999"]}]},
        {"name":"Kedah","cities":[{"name":"","postcodes":["05000"]}, {"name":"Alor Setar","postcodes":"05000"},
                                  "not a city", {"name":"Jitra","postcodes":["06000", null, ""]}]}]})");
    struct Case {
        const char* typed;
        std::optional<PostcodeEntry> entry;
    };
    const Case cases[] = {
        {"01000", PostcodeEntry{"Kangar", "Perlis"}},
        {"0 1 0 0 0", PostcodeEntry{"Kangar", "Perlis"}},
        {"02600", PostcodeEntry{"Arau", "Perlis"}},  // listed under Kangar (as 2600) and Arau; Arau is last
        {"06000", PostcodeEntry{"Jitra", "Kedah"}},
        {"0100", std::nullopt},
        {"010000", std::nullopt},
        {"09999", std::nullopt},  // its state has no name
        {"05000", std::nullopt},  // no city with a name and a list holds it
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(table.lookup(QString::fromUtf8(c.typed)), c.entry);
    }
}

TEST(PostcodeLookup, AnAssetOfAnotherShapeGivesAnEmptyTable) {
    // Valid JSON of the wrong shape and text that is not JSON end alike: the lookup finds nothing
    // and does not throw.
    for (const char* json : {"[]", "{\"states\":{}}", "not json", ""}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(lookupOver(json).lookup("01000"), std::nullopt);
    }
}

TEST(PostcodeLookup, TheBundledTableKnowsKangar) {
    PostcodeLookup table;
    EXPECT_EQ(table.lookup("01000"), (PostcodeEntry{"Kangar", "Perlis"}));
}

}  // namespace
