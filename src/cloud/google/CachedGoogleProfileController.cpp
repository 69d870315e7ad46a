/*
 * Keeps the profile shown on screen in step with the stored one. An account update goes to the
 * store first, then into the state, and last starts a photo download that nobody waits for; when
 * that ends, the whole profile is loaded again from the store. Clearing also empties the store
 * before the state.
 */
#include "cloud/google/CachedGoogleProfileController.h"

#include "cloud/google/CachedGoogleProfileStore.h"
#include "platform/TaskRunner.h"
#include "platform/core/ProviderScope.h"

#include <QPointer>

namespace {

std::optional<QString> trimmedUnlessBlank(const std::optional<QString>& text) {
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

}  // namespace

const Provider<CachedGoogleProfileController> cachedGoogleProfileProvider{
    "cachedGoogleProfileProvider", [](ProviderScope& scope) {
        return std::make_unique<CachedGoogleProfileController>(scope.watch(cachedGoogleProfileStoreProvider));
    }};

CachedGoogleProfileController::CachedGoogleProfileController(CachedGoogleProfileStore& store) : store_(store) {
    reloadProfile();
}

void CachedGoogleProfileController::reloadProfile() { setState(store_.loadCachedProfile()); }

QCoro::Task<> CachedGoogleProfileController::updateFromAccount(GoogleAccountInfo account) {
    // Comes first, so that a failing write is raised before the state changes.
    store_.saveCachedAccount(account);
    CachedGoogleProfile shown = state();
    shown.email = account.email;
    if (const auto name = trimmedUnlessBlank(account.displayName)) {
        shown.displayName = name;
    }
    if (const auto photo = trimmedUnlessBlank(account.photoUrl)) {
        shown.photoUrl = photo;
    }
    setState(shown);
    // Started without waiting, so the caller does not depend on how long the photo takes.
    startTask(downloadAvatarThenReload(account.photoUrl));
    co_return;
}

QCoro::Task<> CachedGoogleProfileController::clearProfile() {
    store_.clearCachedProfile();
    setState({});
    co_return;
}

QCoro::Task<> CachedGoogleProfileController::downloadAvatarThenReload(std::optional<QString> photoUrl) {
    // The controller may be destroyed during the download, so it is reached only through this
    // guard afterwards.
    QPointer<CachedGoogleProfileController> self(this);
    co_await CachedGoogleProfileStore::downloadAvatar(photoUrl);
    if (self) {
        // Runs even when no photo came, since downloadAvatar swallows standard exceptions.
        self->reloadProfile();
    }
}
