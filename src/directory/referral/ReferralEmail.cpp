/*
 * Finds the account's e-mail, waiting for the credential only when the account itself gives none.
 */
#include "directory/referral/ReferralEmail.h"

QCoro::Task<std::optional<QString>> resolveReferralEmail(LinkedAccount& account) {
    std::optional<QString> email = account.linkedEmail();
    if (!email) {
        const std::optional<AccountCredential> credential = co_await account.currentCredential();
        email = credential ? std::optional<QString>(credential->googleEmail) : std::nullopt;
    }
    // No e-mail and one of only blanks both end as an empty text here, hence as none.
    const QString normalized = email.value_or(QString()).trimmed().toLower();
    co_return normalized.isEmpty() ? std::nullopt : std::optional<QString>(normalized);
}
