#pragma once

#include "directory/referral/ReferralInfo.h"
#include "platform/core/Provider.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The last good referral record, kept so the card has something to show while a new request runs
// or after it fails.
struct CachedReferral {
    // The account the record was fetched for, trimmed and in lower case.
    QString email;
    ReferralInfo info;
    // Local time of storing, to the millisecond.
    QDateTime updatedAt;

    bool operator==(const CachedReferral&) const = default;
};

// The copy in the preference store: thirteen "referral_cached_*" keys, written and removed in a
// fixed order.
class ReferralCacheStore {
public:
    // None unless every key is there and every text in it is not blank.
    std::optional<CachedReferral> loadCachedReferral() const;
    void saveCachedReferral(const QString& email, const ReferralInfo& info) const;
    void clearCachedReferral() const;
};

extern const Provider<ReferralCacheStore> referralCacheStoreProvider;
