#pragma once

#include "directory/referral/PayoutDetails.h"
#include "platform/core/Provider.h"

#include <optional>

// The payout details in the preference store, under the e-mail of the account they belong to:
// "referral_payout_email", "_full_name", "_bank", "_account_number", all trimmed.
class PayoutDetailsStore {
public:
    // Writes the four keys, the e-mail in lower case; throws when the preference file cannot be written.
    void save(const PayoutDetails& details, const QString& email) const;
    // None unless the stored details belong to this e-mail and none of them is blank.
    std::optional<PayoutDetails> loadFor(const QString& email) const;
};

extern const Provider<PayoutDetailsStore> payoutDetailsStoreProvider;
