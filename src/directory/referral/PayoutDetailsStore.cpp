/*
 * Keeps one set of payout details at a time, marked with the e-mail of its owner. Saving for
 * another account replaces the set, and loadFor gives it out only when the marked e-mail matches.
 */
#include "directory/referral/PayoutDetailsStore.h"

#include "platform/core/PreferenceStore.h"

namespace {

const QString payoutEmailKey = QStringLiteral("referral_payout_email");
const QString fullNameKey = QStringLiteral("referral_payout_full_name");
const QString bankKey = QStringLiteral("referral_payout_bank");
const QString accountNumberKey = QStringLiteral("referral_payout_account_number");

// Used both for writing and for comparing, so case and outer spaces do not matter: " ABC " and
// "abc" are the same owner.
QString normalizedEmail(const QString& email) {
    return email.trimmed().toLower();
}

}  // namespace

const Provider<PayoutDetailsStore> payoutDetailsStoreProvider{
    "payoutDetailsStoreProvider", [](ProviderScope&) { return std::make_unique<PayoutDetailsStore>(); }};

void PayoutDetailsStore::save(const PayoutDetails& details, const QString& email) const {
    PreferenceStore& store = preferenceStore();
    store.setString(payoutEmailKey, normalizedEmail(email));
    store.setString(fullNameKey, details.fullName.trimmed());
    store.setString(bankKey, details.bank.trimmed());
    store.setString(accountNumberKey, details.accountNumber.trimmed());
}

std::optional<PayoutDetails> PayoutDetailsStore::loadFor(const QString& email) const {
    const PreferenceStore& store = preferenceStore();
    const QString wanted = normalizedEmail(email);
    // An empty e-mail is refused first, because a missing stored e-mail also reads as empty and
    // would otherwise match.
    if (wanted.isEmpty() || normalizedEmail(store.getString(payoutEmailKey).value_or(QString())) != wanted) {
        return std::nullopt;
    }
    PayoutDetails details;
    // Pairs each key with the member it fills. One missing or blank text makes the whole result
    // none, so callers never get partial details.
    for (auto [key, field] :
         {std::pair{&fullNameKey, &PayoutDetails::fullName}, std::pair{&bankKey, &PayoutDetails::bank},
          std::pair{&accountNumberKey, &PayoutDetails::accountNumber}}) {
        const std::optional<QString> text = store.getString(*key);
        if (!text || text->trimmed().isEmpty()) {
            return std::nullopt;
        }
        details.*field = *text;
    }
    return details;
}
