/*
 * Fetches the current account's referral record and publishes it as loading, data or error.
 * Construction, a change of the account and a retry each start a run under a new generation
 * number. The run finds the e-mail, asks the client and turns the result into a state, updating
 * the stored copy on the way. After each wait it goes on only if the notifier still exists and its
 * number is still the newest.
 */
#include "directory/referral/ReferralInfoNotifier.h"

#include "directory/referral/ReferralEmail.h"
#include "directory/referral/ReferralErrors.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"

#include <QPointer>

namespace {

// Joins several lambdas into one callable for std::visit. A result type without a handler fails to
// compile, so a new alternative cannot be forgotten.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

// Only this code gets the type that the card words specially; any other becomes a general error
// with the text "code: message".
std::exception_ptr failureOf(const ReferralApiFailure& failure) {
    if (failure.code == QLatin1String("referral_disabled")) {
        return std::make_exception_ptr(ReferralUnavailableError(failure.message));
    }
    return std::make_exception_ptr(ReferralError(failure.code + QStringLiteral(": ") + failure.message));
}

}  // namespace

const Provider<ReferralInfoNotifier> referralInfoProvider{"referralInfoProvider", [](ProviderScope& scope) {
                                                              return std::make_unique<ReferralInfoNotifier>(
                                                                  scope.watch(linkedAccountProvider),
                                                                  scope.watch(referralApiClientProvider),
                                                                  scope.watch(cachedReferralProvider));
                                                          }};

// The three references are kept, so their objects must outlive the notifier.
ReferralInfoNotifier::ReferralInfoNotifier(LinkedAccount& account, ReferralApiClient& client,
                                           CachedReferralNotifier& cache)
    : StateNotifier(ReferralInfoState::loading()), account_(account), client_(client), cache_(cache) {
    connect(&account_, &ChangeNotifier::changed, this, &ReferralInfoNotifier::restart);
    startTask(run(++generation_));
}

void ReferralInfoNotifier::retry() {
    // Raising the number retires the run before it: if run 1 still waits when run 2 starts, its
    // answer finds 1 != 2 and is dropped.
    startTask(run(++generation_));
}

void ReferralInfoNotifier::restart() {
    // Cleared before the loading state goes out, so that a listener reading email() then no longer
    // matches the previous account's stored copy.
    email_.reset();
    setState(ReferralInfoState::loading());
    startTask(run(++generation_));
}

QCoro::Task<> ReferralInfoNotifier::run(quint64 generation) {
    QPointer<ReferralInfoNotifier> self(this);
    const std::optional<QString> email = co_await resolveReferralEmail(account_);
    // The pointer is tested first, because isCurrent reads a field of the notifier, which may have
    // been destroyed during the wait.
    if (!self || !isCurrent(generation)) {
        co_return;
    }
    email_ = email;
    if (!email) {
        setState(ReferralInfoState::data(std::nullopt));
        co_return;
    }
    const ReferralFetchResult result = co_await client_.fetchReferral(*email);
    if (!self || !isCurrent(generation)) {
        co_return;
    }
    // A throw from the cache calls below also ends as an error state instead of leaving the
    // coroutine.
    try {
        setState(std::visit(Overloaded{
                                [&](const ReferralFound& found) {
                                    cache_.saveAndReload(*email, found.info);
                                    return ReferralInfoState::data(found.info);
                                },
                                [&](const ReferralNotFound&) {
                                    // Without this the stored copy would outlive the referral.
                                    cache_.clearCache();
                                    return ReferralInfoState::data(std::nullopt);
                                },
                                [](const ReferralApiFailure& failure) {
                                    // Failures leave the stored copy alone, which lets the card
                                    // fall back on it.
                                    return ReferralInfoState::error(failureOf(failure));
                                },
                                [](const ReferralTransportFailure& failure) {
                                    return ReferralInfoState::error(
                                        std::make_exception_ptr(ReferralError(failure.message)));
                                },
                            },
                            result));
    } catch (...) {
        setState(ReferralInfoState::error(std::current_exception()));
    }
}
