/*
 * Pins down how a listing is written to JSON, read back from loosely shaped JSON, merged from a
 * service answer and turned into a request body, and how status words are normalized. Most tests
 * are tables of a short input and its expected result, run in a loop that names the failing input.
 * Written JSON is compared as whole text, so field order is part of what is checked.
 */
#include "directory/DirectoryListing.h"
#include "directory/ListingServerJson.h"
#include "directory/ListingStatus.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The shop fields filled in the way the form fills them.
DirectoryListing formListing() {
    // The identifiers, version, creation and publishing times are left unset, as in a listing the
    // service has not confirmed yet.
    DirectoryListing listing;
    listing.shopName = "Kedai Jahit Ana";
    listing.logoUrl = "https://cdn.example/logo.png";
    listing.logoPath = "/home/ana/Documents/directory/shop_1.jpg";
    listing.address = "12, Jalan Bunga";
    listing.postcode = "50450";
    listing.city = "Kuala Lumpur";
    listing.state = "Wilayah Persekutuan";
    listing.latitude = 3.139;
    listing.longitude = 101.6869;
    listing.contactNumber = "0123456789";
    listing.services = "Baju kurung, alterations";
    listing.updatedAtIso = "2024-05-01T02:03:04.000Z";
    return listing;
}

Json parse(const char* text) {
    return Json::parse(text);
}

// Unset optional fields become null, while plain text fields with nothing in them become "". No
// key is left out.
TEST(DirectoryListingTest, WritesAllFieldsInOrderWithAbsentValuesAsNull) {
    EXPECT_EQ(
        formListing().toJson().dump(),
        R"({"id":null,"userId":null,"status":"draft","reviewNotes":"","version":null,"createdAtIso":null,)"
        R"("publishedAtIso":null,"shopName":"Kedai Jahit Ana","logoUrl":"https://cdn.example/logo.png",)"
        R"("logoPath":"/home/ana/Documents/directory/shop_1.jpg","address":"12, Jalan Bunga",)"
        R"("postcode":"50450","city":"Kuala Lumpur","state":"Wilayah Persekutuan","latitude":3.139,)"
        R"("longitude":101.6869,"contactNumber":"0123456789","facebook":"","instagram":"","tiktok":"",)"
        R"("services":"Baju kurung, alterations","updatedAtIso":"2024-05-01T02:03:04.000Z"})");
}

TEST(DirectoryListingTest, ReadsBackWhatItWrites) {
    DirectoryListing listing = formListing();
    // The fields formListing leaves unset must be filled for an exact round trip: an id written as
    // null, for one, reads back as empty text and would not compare equal.
    listing.id = "41";
    listing.userId = "7";
    listing.status = "rejected";
    listing.reviewNotes = "Add a photo";
    listing.version = 3;
    listing.createdAtIso = "2024-01-01T00:00:00Z";
    listing.publishedAtIso = "2024-02-01T00:00:00Z";
    EXPECT_EQ(DirectoryListing::fromJson(Json::parse(listing.toJson().dump())), listing);
}

// std::function lets lambdas, each of its own type, sit in one array beside their input.
struct FieldCase {
    const char* json;
    std::function<void(const DirectoryListing&)> check;
};

TEST(DirectoryListingTest, ReadsTheServicesLooseShapes) {
    // The version cases show the number rules: a fraction is cut toward zero, so 7.9 gives 7 and
    // -7.9 gives -7. Text is trimmed and must be a whole number, so " 7 " gives 7 but "7.0" gives
    // none. A boolean, or a number too large such as 1e300, gives none instead of a wrong value.
    const FieldCase cases[] = {
        {R"({})",
         [](const DirectoryListing& l) {
             // A missing id reads as empty text, whereas a missing version or logoPath stays
             // absent.
             EXPECT_EQ(l.id, QString(""));
             EXPECT_EQ(l.status, "draft");
             EXPECT_EQ(l.shopName, "");
             EXPECT_FALSE(l.version);
             EXPECT_FALSE(l.logoPath);
         }},
        {R"({"id":12,"userId":" ","user_id":" u-9 "})",
         [](const DirectoryListing& l) {
             // A numeric id becomes text. The blank userId does not count as a value, so user_id
             // is used, trimmed to u-9.
             EXPECT_EQ(l.id, QString("12"));
             EXPECT_EQ(l.userId, QString("u-9"));
         }},
        {R"({"id":"  abc  "})", [](const DirectoryListing& l) { EXPECT_EQ(l.id, QString("abc")); }},
        {R"({"version":7})", [](const DirectoryListing& l) { EXPECT_EQ(l.version, 7); }},
        {R"({"version":7.9})", [](const DirectoryListing& l) { EXPECT_EQ(l.version, 7); }},
        {R"({"version":-7.9})", [](const DirectoryListing& l) { EXPECT_EQ(l.version, -7); }},
        {R"({"version":" 7 "})", [](const DirectoryListing& l) { EXPECT_EQ(l.version, 7); }},
        {R"({"version":"7.0"})", [](const DirectoryListing& l) { EXPECT_FALSE(l.version); }},
        {R"({"version":true})", [](const DirectoryListing& l) { EXPECT_FALSE(l.version); }},
        {R"({"version":1e300})", [](const DirectoryListing& l) { EXPECT_FALSE(l.version); }},
        {R"({"latitude":" 3.139 ","longitude":101})",
         [](const DirectoryListing& l) {
             EXPECT_EQ(l.latitude, 3.139);
             EXPECT_EQ(l.longitude, 101.0);
         }},
        {R"({"latitude":true,"longitude":"NaN"})",
         [](const DirectoryListing& l) {
             // True must not pass for 1, and "NaN" must not become a coordinate: not-a-number is
             // unequal even to itself and would break comparing listings.
             EXPECT_FALSE(l.latitude);
             EXPECT_FALSE(l.longitude);
         }},
        {R"({"status":"live","reviewNotes":"","review_notes":"Blurry photo"})",
         [](const DirectoryListing& l) {
             // The status is kept as sent; turning "live" into "approved" is left to
             // normalizeListingStatus. The empty reviewNotes gives way to review_notes.
             EXPECT_EQ(l.status, "live");
             EXPECT_EQ(l.reviewNotes, "Blurry photo");
         }},
        {R"({"createdAt":"","createdAtIso":"2024-01-01","publishedAtIso":"2024-02-02","logo_url":"u"})",
         [](const DirectoryListing& l) {
             EXPECT_EQ(l.createdAtIso, QString("2024-01-01"));
             EXPECT_EQ(l.publishedAtIso, QString("2024-02-02"));
             EXPECT_EQ(l.logoUrl, "u");
         }},
        {R"({"shopName":"  Ana  ","city":null,"logoPath":null})",
         [](const DirectoryListing& l) {
             // Shop text keeps its outer spaces, unlike the ids. Null gives empty text for city
             // but an absent logoPath.
             EXPECT_EQ(l.shopName, "  Ana  ");
             EXPECT_EQ(l.city, "");
             EXPECT_FALSE(l.logoPath);
         }},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.json);
        c.check(DirectoryListing::fromJson(parse(c.json)));
    }
}

TEST(DirectoryListingTest, ATextFieldHoldingAnotherKindFailsTheWholeRead) {
    // Missing and null text is tolerated, but a value of another kind throws, so one such field
    // loses the whole listing. Even false for logoPath is not read as absent.
    for (const char* json : {R"({"shopName":123})", R"({"services":["a"]})", R"({"logoPath":false})",
                             R"({"updatedAtIso":{"at":1}})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(DirectoryListing::fromJson(parse(json)), DirectoryListingFormatError);
    }
}

TEST(DirectoryListingTest, CopyWithChangesOnlyTheLogoFieldsItIsGiven) {
    const DirectoryListing base = formListing();
    struct Case {
        ListingLogoChange change;
        QString logoUrl;
        std::optional<QString> logoPath;
    };
    // An empty change keeps both fields, and each one given replaces only its own. Clearing is a
    // separate flag because an unset logoPath already means keep; when both are given, clearing
    // wins and /ignored.jpg is dropped.
    const Case cases[] = {
        {{}, base.logoUrl, base.logoPath},
        {{.logoUrl = "https://new"}, "https://new", base.logoPath},
        {{.logoPath = "/new.jpg"}, base.logoUrl, "/new.jpg"},
        {{.clearLogoPath = true}, base.logoUrl, std::nullopt},
        {{.clearLogoPath = true, .logoPath = "/ignored.jpg"}, base.logoUrl, std::nullopt},
    };
    for (const Case& c : cases) {
        const DirectoryListing copy = base.copyWith(c.change);
        EXPECT_EQ(copy.logoUrl, c.logoUrl);
        EXPECT_EQ(copy.logoPath, c.logoPath);
        // Putting the two logo fields back and comparing whole listings shows that nothing else
        // moved, without naming the other fields.
        DirectoryListing rest = copy;
        rest.logoUrl = base.logoUrl;
        rest.logoPath = base.logoPath;
        EXPECT_EQ(rest, base);
    }
}

TEST(ListingServerJsonTest, TakesIdentityAndStatusFromTheTopLevelAndShopDataFromProfile) {
    // The profile repeats id, status and version with older values, and the top level must win:
    // 41, submitted and 5. The user id, found only in the profile, is still taken from there, and
    // its text latitude is read as the number 3.5.
    const DirectoryListing listing = listingFromServerResponse(parse(R"({
        "id": 41, "status": "submitted", "version": 5, "updatedAt": "2024-06-01T00:00:00Z",
        "createdAt": "2024-01-01T00:00:00Z",
        "profile": {"id": "stale", "status": "approved", "version": 1, "shopName": "Ana",
                    "user_id": "u-1", "logo_url": "https://cdn/logo.png",
                    "logoPath": "/etc/passwd", "latitude": "3.5"}})"));
    EXPECT_EQ(listing.id, QString("41"));
    EXPECT_EQ(listing.status, "submitted");
    EXPECT_EQ(listing.version, 5);
    EXPECT_EQ(listing.updatedAtIso, QString("2024-06-01T00:00:00Z"));
    EXPECT_EQ(listing.createdAtIso, QString("2024-01-01T00:00:00Z"));
    EXPECT_EQ(listing.userId, QString("u-1"));
    EXPECT_EQ(listing.shopName, "Ana");
    EXPECT_EQ(listing.logoUrl, "https://cdn/logo.png");
    EXPECT_EQ(listing.latitude, 3.5);
    // A path to a local file is only ever the user's own pick.
    EXPECT_FALSE(listing.logoPath);
}

TEST(ListingServerJsonTest, AnAnswerWithoutTopLevelStatusIsADraftWhateverTheProfileSays) {
    const DirectoryListing listing =
        listingFromServerResponse(parse(R"({"profile": {"status": "approved", "version": 3}, "id": 9})"));
    EXPECT_EQ(listing.status, "draft");
    // The profile's version 3 is ignored like its status, so it cannot later be sent as the
    // version a save expects.
    EXPECT_FALSE(listing.version);
    // A profile that is not an object counts as empty instead of failing the read.
    EXPECT_EQ(listingFromServerResponse(parse(R"({"profile": [1, 2]})")).shopName, "");
}

TEST(ListingServerJsonTest, RequestBodyCarriesTheThirteenShopFieldsInOrder) {
    DirectoryListing listing = formListing();
    // An unset coordinate must stay in the body as null. The id and version set below must not
    // appear in it, nor the logoPath that formListing fills in.
    listing.longitude.reset();
    listing.id = "41";
    listing.version = 4;
    EXPECT_EQ(listingRequestBody(listing).dump(),
              R"({"shopName":"Kedai Jahit Ana","address":"12, Jalan Bunga","postcode":"50450",)"
              R"("city":"Kuala Lumpur","state":"Wilayah Persekutuan","latitude":3.139,"longitude":null,)"
              R"("contactNumber":"0123456789","facebook":"","instagram":"","tiktok":"",)"
              R"("services":"Baju kurung, alterations","logoUrl":"https://cdn.example/logo.png"})");
}

TEST(ListingStatusTest, NormalizesToTheFourStatuses) {
    // Outer spaces and case are ignored, and "live" is another word for approved, so "  LIVE"
    // gives approved. Empty or unknown words such as "pending" fall back to draft.
    const std::pair<const char*, const char*> cases[] = {
        {"draft", "draft"},   {" Submitted ", "submitted"}, {"APPROVED", "approved"},
        {"live", "approved"}, {"Rejected", "rejected"},     {"", "draft"},
        {"pending", "draft"}, {"  LIVE", "approved"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(normalizeListingStatus(input), expected) << input;
    }
}

}  // namespace
