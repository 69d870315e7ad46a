/*
 * Runs the local save and then the sending, and turns the point reached into the text shown to the
 * user. Failures of either step become messages here instead of exceptions.
 */
#include "directory/referral/PayoutSave.h"

#include "directory/referral/PayoutDetailsStore.h"
#include "directory/referral/ReferralApiClient.h"
#include "directory/referral/ReferralErrors.h"

namespace {

// Only 401 and 403 have their own advice; other failures, such as a timeout or a 500, quote the
// error's message.
QString syncFailureMessage(const PayoutSyncError& error) {
    if (error.statusCode() == 401) {
        return QStringLiteral(
            "Saved locally, but the service did not accept your Google sign-in. Relink your Google account "
            "and save again.");
    }
    if (error.statusCode() == 403) {
        return QStringLiteral(
            "Saved locally, but backend sync failed: The payout email must match your authenticated "
            "account.");
    }
    return QStringLiteral("Saved locally, but backend sync failed: %1. You can retry by saving again.")
        .arg(error.message());
}

}  // namespace

QCoro::Task<QString> storeAndSendPayoutDetails(const PayoutDetailsStore& store, ReferralApiClient& client,
                                               PayoutDetails details, QString email) {
    try {
        store.save(details, email);
    } catch (...) {
        // Ending here means that nothing is sent to the service unless it was stored first.
        co_return QStringLiteral("Unable to save payout details locally. Please try again.");
    }
    try {
        co_await client.syncPayoutDetails(details, email);
        co_return QStringLiteral("Payout details saved locally and synced to backend.");
    } catch (const PayoutSyncError& error) {
        // This handler stands before the general one because only PayoutSyncError carries the
        // status that picks the message.
        co_return syncFailureMessage(error);
    } catch (...) {
        co_return QStringLiteral("Saved locally, but backend sync failed. You can retry by saving again.");
    }
}
