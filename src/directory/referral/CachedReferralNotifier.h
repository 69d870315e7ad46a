#pragma once

#include "directory/referral/ReferralCacheStore.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <optional>

// The stored referral copy as a value the card watches; none when nothing usable is stored.
class CachedReferralNotifier : public StateNotifier<std::optional<CachedReferral>> {
public:
    explicit CachedReferralNotifier(const ReferralCacheStore& store);

    void reload();
    void saveAndReload(const QString& email, const ReferralInfo& info);
    void clearCache();

private:
    const ReferralCacheStore& store_;
};

extern const Provider<CachedReferralNotifier> cachedReferralProvider;
