/*
 * Keeps the watched value in step with the store: the store is changed first, then the state is
 * set from it, or to none after clearing.
 */
#include "directory/referral/CachedReferralNotifier.h"

#include "platform/core/ProviderScope.h"

const Provider<CachedReferralNotifier> cachedReferralProvider{
    "cachedReferralProvider", [](ProviderScope& scope) {
        return std::make_unique<CachedReferralNotifier>(scope.watch(referralCacheStoreProvider));
    }};

CachedReferralNotifier::CachedReferralNotifier(const ReferralCacheStore& store)
    : StateNotifier(store.loadCachedReferral()), store_(store) {}

void CachedReferralNotifier::reload() {
    setState(store_.loadCachedReferral());
}

void CachedReferralNotifier::saveAndReload(const QString& email, const ReferralInfo& info) {
    // Must come before the reload, which publishes what the store reads back, not `info` itself.
    store_.saveCachedReferral(email, info);
    reload();
}

void CachedReferralNotifier::clearCache() {
    store_.clearCachedReferral();
    setState(std::nullopt);
}
