#pragma once

#include "directory/LinkedAccount.h"
#include "directory/referral/CachedReferralNotifier.h"
#include "directory/referral/ReferralApiClient.h"
#include "platform/core/AsyncValue.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QCoroTask>

#include <optional>

using ReferralInfoState = AsyncValue<std::optional<ReferralInfo>>;

// The referral record of the current account, fetched when first read and again on every change of
// the account link: none when there is no e-mail or the service keeps no referral for it, an error
// (ReferralError, ReferralUnavailableError) when it cannot be had. A good record is stored in the
// cache before it is delivered; a run that a newer one superseded is dropped whole, so a slow
// answer for a previous account never lands.
class ReferralInfoNotifier : public StateNotifier<ReferralInfoState> {
public:
    ReferralInfoNotifier(LinkedAccount& account, ReferralApiClient& client, CachedReferralNotifier& cache);

    // Runs again; what is shown stays until the new result arrives.
    void retry();
    // The e-mail of the latest run, once known (trimmed, lower case).
    const std::optional<QString>& email() const { return email_; }

private:
    void restart();
    QCoro::Task<> run(quint64 generation);
    bool isCurrent(quint64 generation) const { return generation == generation_; }

    LinkedAccount& account_;
    ReferralApiClient& client_;
    CachedReferralNotifier& cache_;
    std::optional<QString> email_;
    quint64 generation_ = 0;
};

extern const Provider<ReferralInfoNotifier> referralInfoProvider;
