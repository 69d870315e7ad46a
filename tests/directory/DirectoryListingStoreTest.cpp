/*
 * Checks that the store keeps a listing as JSON text under one preferences key and reports
 * anything it cannot read there as no listing. Each test sets up temporary preferences before it
 * makes a store, and looks at or plants the stored value through them.
 */
#include "directory/DirectoryListingStore.h"
#include "support/TempPreferences.h"

#include <gtest/gtest.h>

namespace {

const QString key = QStringLiteral("directory_listing_v1");

TEST(DirectoryListingStoreTest, SavesTheJsonTextAndLoadsItBack) {
    TempPreferences preferences;
    DirectoryListing listing;
    listing.shopName = "Ana";
    listing.latitude = 3.139;
    // Saved by one store object and loaded by another, so the listing has to pass through the
    // preferences.
    DirectoryListingStore().save(listing);

    const QString stored = preferences.fileContent().value(key).toString();
    EXPECT_TRUE(stored.startsWith(R"({"id":null,"userId":null,"status":"draft")")) << stored.toStdString();
    EXPECT_TRUE(stored.contains(R"("latitude":3.139,)")) << stored.toStdString();
    // A listing the service never confirmed reads back with empty identifiers, not absent ones.
    DirectoryListing expected = listing;
    expected.id = expected.userId = expected.createdAtIso = expected.publishedAtIso = QString();
    EXPECT_EQ(DirectoryListingStore().load(), expected);
}

TEST(DirectoryListingStoreTest, AnythingButAReadableListingLoadsAsNone) {
    TempPreferences preferences;
    EXPECT_FALSE(DirectoryListingStore().load()) << "missing";
    // The last text is valid JSON, but its shopName is a number; load must turn that format error
    // into no listing rather than let it escape.
    for (const char* stored : {"", "   ", "{not json", "[1,2]", "\"text\"", R"({"shopName":5})"}) {
        preferences.store().setString(key, stored);
        EXPECT_FALSE(DirectoryListingStore().load()) << stored;
    }
    preferences.store().setInt(key, 3);
    EXPECT_FALSE(DirectoryListingStore().load()) << "a number under the key";
}

}  // namespace
