/*
 * Checks what the referral cache and the payout details look like on disk and when they load
 * again. Both stores write to the same preferences, trim and lower-case the email, and treat an
 * incomplete record as none. CachedReferralNotifier sits on top of the cache store and keeps the
 * loaded copy as its state, which has to follow each save and clear.
 */
#include "directory/referral/CachedReferralNotifier.h"
#include "directory/referral/PayoutDetailsStore.h"
#include "directory/referral/ReferralCacheStore.h"
#include "support/FakeClock.h"
#include "support/TempPreferences.h"

#include <QJsonValue>

#include <gtest/gtest.h>

namespace {

// The names as they stand in the preferences file. Renaming one in the store would make copies
// already saved on a device load as none.
const QStringList cacheKeys{"referral_cached_email",
                            "referral_cached_updated_at_millis",
                            "referral_cached_code",
                            "referral_cached_status",
                            "referral_cached_share_url",
                            "referral_cached_total_referrals",
                            "referral_cached_total_commission_sen",
                            "referral_cached_pending_commission_sen",
                            "referral_cached_paid_commission_sen",
                            "referral_cached_discount_type",
                            "referral_cached_discount_value",
                            "referral_cached_commission_type",
                            "referral_cached_commission_value"};

// The four stats all differ, so two fields swapped while saving or loading would show up in the
// comparison.
ReferralInfo sampleInfo() {
    return {"ANA10",
            "active",
            "https://tavrosel.app/r/ANA10",
            {3, 123456, 150, 1235},
            {"percent", 10, "fixed", 7.5}};
}

// The store takes no arguments and finds the temporary preferences and the fake clock by itself,
// so both are declared before it.
class ReferralCacheStoreTest : public ::testing::Test {
protected:
    TempPreferences preferences;
    FakeClock clock;
    ReferralCacheStore store;
};

TEST_F(ReferralCacheStoreTest, StoresThirteenKeysWithCountsAsIntegersAndReadsThemBack) {
    store.saveCachedReferral("  Shop@Example.COM ", sampleInfo());

    const QJsonObject onDisk = preferences.fileContent();
    for (const QString& key : cacheKeys) {
        EXPECT_TRUE(onDisk.contains(key)) << key.toStdString();
    }
    EXPECT_EQ(onDisk.value("referral_cached_email").toString(), "shop@example.com");
    EXPECT_EQ(onDisk.value("referral_cached_total_commission_sen").toInteger(), 123456);
    // The exact match depends on the fake clock standing still between the save and this line.
    EXPECT_EQ(onDisk.value("referral_cached_updated_at_millis").toInteger(), clock.now().toMSecsSinceEpoch());

    const auto cached = store.loadCachedReferral();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->email, "shop@example.com");
    EXPECT_EQ(cached->info, sampleInfo());
    EXPECT_EQ(cached->updatedAt, clock.now());
}

// One missing key spoils the whole copy, whether it holds a text or a number, so a half-written
// record is not shown.
TEST_F(ReferralCacheStoreTest, AnIncompleteCopyLoadsAsNone) {
    for (const QString& key : {QString("referral_cached_commission_value"), QString("referral_cached_code"),
                               QString("referral_cached_total_referrals")}) {
        // Saved again in each round to bring back the key removed in the round before.
        store.saveCachedReferral("shop@example.com", sampleInfo());
        preferences.store().remove(key);
        EXPECT_FALSE(store.loadCachedReferral()) << key.toStdString();
    }
    store.saveCachedReferral("shop@example.com", sampleInfo());
    // A key that is present but blank counts as missing too.
    preferences.store().setString("referral_cached_share_url", "  ");
    EXPECT_FALSE(store.loadCachedReferral());
}

TEST_F(ReferralCacheStoreTest, ClearingRemovesEveryKeyAndTheNotifierFollows) {
    // A key of the other store, which clearing the cache must leave alone.
    preferences.store().setString("referral_payout_bank", "Maybank");
    store.saveCachedReferral("shop@example.com", sampleInfo());
    // The notifier loads the stored copy when it is constructed, so the save has to come first.
    CachedReferralNotifier notifier(store);
    ASSERT_TRUE(notifier.state());

    notifier.clearCache();
    EXPECT_FALSE(notifier.state());
    const QJsonObject onDisk = preferences.fileContent();
    EXPECT_EQ(onDisk.keys(), QStringList{"referral_payout_bank"});

    notifier.saveAndReload("shop@example.com", sampleInfo());
    ASSERT_TRUE(notifier.state());
    EXPECT_EQ(notifier.state()->info, sampleInfo());
}

TEST(PayoutDetailsStoreTest, StoresTrimmedDetailsUnderTheLowerCaseEmail) {
    TempPreferences preferences;
    PayoutDetailsStore store;
    store.save({"  Ana Binti Ali ", " Maybank", "1234 "}, " Shop@Example.COM ");

    const QJsonObject onDisk = preferences.fileContent();
    EXPECT_EQ(onDisk.value("referral_payout_email").toString(), "shop@example.com");
    EXPECT_EQ(onDisk.value("referral_payout_full_name").toString(), "Ana Binti Ali");
    EXPECT_EQ(onDisk.value("referral_payout_bank").toString(), "Maybank");
    EXPECT_EQ(onDisk.value("referral_payout_account_number").toString(), "1234");

    EXPECT_EQ(store.loadFor("SHOP@example.com "), (PayoutDetails{"Ana Binti Ali", "Maybank", "1234"}));
    EXPECT_FALSE(store.loadFor("other@example.com"));
    EXPECT_FALSE(store.loadFor("  "));

    // A blank name makes the details load as none, even though the bank and account number are
    // still there.
    preferences.store().setString("referral_payout_full_name", "   ");
    EXPECT_FALSE(store.loadFor("shop@example.com"));
}

}  // namespace
