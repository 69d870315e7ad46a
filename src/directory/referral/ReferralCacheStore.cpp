/*
 * Spreads one referral record over separate preference entries and rebuilds it only when each of
 * them is usable. Saving puts the account's e-mail and the time beside the record, so a reader can
 * tell whose copy it is and how old. The class holds no state: its methods meet only in the
 * preference store and the key names. A field added to the record needs a key, a line in load and
 * in save, and an entry in cacheKeys, or clear leaves it behind.
 */
#include "directory/referral/ReferralCacheStore.h"

#include "platform/core/Clock.h"
#include "platform/core/PreferenceStore.h"

#include <QStringList>

namespace {

// Renaming a key makes a stored copy unreadable: load finds nothing under the new name and gives
// none until the next save. The keys must stay above cacheKeys, which copies them during static
// initialisation, in order of definition.
const QString cachedEmailKey = QStringLiteral("referral_cached_email");
const QString updatedAtKey = QStringLiteral("referral_cached_updated_at_millis");
const QString codeKey = QStringLiteral("referral_cached_code");
const QString statusKey = QStringLiteral("referral_cached_status");
const QString shareUrlKey = QStringLiteral("referral_cached_share_url");
const QString totalReferralsKey = QStringLiteral("referral_cached_total_referrals");
const QString totalCommissionKey = QStringLiteral("referral_cached_total_commission_sen");
const QString pendingCommissionKey = QStringLiteral("referral_cached_pending_commission_sen");
const QString paidCommissionKey = QStringLiteral("referral_cached_paid_commission_sen");
const QString discountTypeKey = QStringLiteral("referral_cached_discount_type");
const QString discountValueKey = QStringLiteral("referral_cached_discount_value");
const QString commissionTypeKey = QStringLiteral("referral_cached_commission_type");
const QString commissionValueKey = QStringLiteral("referral_cached_commission_value");

// In the order they are written and removed.
const QStringList cacheKeys{cachedEmailKey,           updatedAtKey,         codeKey,
                            statusKey,          shareUrlKey,          totalReferralsKey,
                            totalCommissionKey, pendingCommissionKey, paidCommissionKey,
                            discountTypeKey,    discountValueKey,     commissionTypeKey,
                            commissionValueKey};

// Counts a text of only blanks as missing, but returns any other text untrimmed.
std::optional<QString> nonBlank(const QString& key) {
    const std::optional<QString> text = preferenceStore().getString(key);
    return text && !text->trimmed().isEmpty() ? text : std::nullopt;
}

}  // namespace

const Provider<ReferralCacheStore> referralCacheStoreProvider{
    "referralCacheStoreProvider", [](ProviderScope&) { return std::make_unique<ReferralCacheStore>(); }};

std::optional<CachedReferral> ReferralCacheStore::loadCachedReferral() const {
    const PreferenceStore& store = preferenceStore();
    const auto email = nonBlank(cachedEmailKey);
    const auto code = nonBlank(codeKey);
    const auto status = nonBlank(statusKey);
    const auto shareUrl = nonBlank(shareUrlKey);
    const auto discountType = nonBlank(discountTypeKey);
    const auto commissionType = nonBlank(commissionTypeKey);
    // Numbers only need to be there: a stored 0 is a valid count, because the test below asks
    // whether the optional is filled, not what it holds.
    const auto updatedAt = store.getInt(updatedAtKey);
    const auto totalReferrals = store.getInt(totalReferralsKey);
    const auto totalCommission = store.getInt(totalCommissionKey);
    const auto pendingCommission = store.getInt(pendingCommissionKey);
    const auto paidCommission = store.getInt(paidCommissionKey);
    const auto discountValue = store.getDouble(discountValueKey);
    const auto commissionValue = store.getDouble(commissionValueKey);
    if (!email || !code || !status || !shareUrl || !discountType || !commissionType || !updatedAt ||
        !totalReferrals || !totalCommission || !pendingCommission || !paidCommission || !discountValue ||
        !commissionValue) {
        return std::nullopt;
    }
    // The braces fill the structs by position. The stats are all qint64, so swapping two of them
    // here would still compile and show the wrong amounts.
    return CachedReferral{
        *email,
        ReferralInfo{*code, *status, *shareUrl,
                     ReferralStats{*totalReferrals, *totalCommission, *pendingCommission, *paidCommission},
                     ReferralProgram{*discountType, *discountValue, *commissionType, *commissionValue}},
        QDateTime::fromMSecsSinceEpoch(*updatedAt),
    };
}

void ReferralCacheStore::saveCachedReferral(const QString& email, const ReferralInfo& info) const {
    PreferenceStore& store = preferenceStore();
    // Normalised the same way as in resolveReferralEmail, because the card compares the two with a
    // plain, case-sensitive test.
    store.setString(cachedEmailKey, email.trimmed().toLower());
    // Milliseconds since the epoch do not depend on the time zone; load turns them back into local
    // time.
    store.setInt(updatedAtKey, appClock().now().toMSecsSinceEpoch());
    store.setString(codeKey, info.code);
    store.setString(statusKey, info.status);
    store.setString(shareUrlKey, info.shareUrl);
    store.setInt(totalReferralsKey, info.stats.totalReferrals);
    store.setInt(totalCommissionKey, info.stats.totalCommissionSen);
    store.setInt(pendingCommissionKey, info.stats.pendingCommissionSen);
    store.setInt(paidCommissionKey, info.stats.paidCommissionSen);
    store.setString(discountTypeKey, info.program.discountType);
    store.setDouble(discountValueKey, info.program.discountValue);
    store.setString(commissionTypeKey, info.program.commissionType);
    store.setDouble(commissionValueKey, info.program.commissionValue);
}

// Once the first key is gone load gives none, so a clear that stops partway leaves no copy that
// could be shown.
void ReferralCacheStore::clearCachedReferral() const {
    for (const QString& key : cacheKeys) {
        preferenceStore().remove(key);
    }
}
