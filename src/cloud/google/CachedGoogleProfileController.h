#pragma once

#include "cloud/google/CachedGoogleProfile.h"
#include "cloud/google/GoogleAccountInfo.h"
#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"

#include <QCoroTask>

class CachedGoogleProfileStore;

// The cached profile as the screens show it; made from the stored profile at once.
class CachedGoogleProfileController : public StateNotifier<CachedGoogleProfile> {
public:
    explicit CachedGoogleProfileController(CachedGoogleProfileStore& store);

    void reloadProfile();
    // Stores the account and shows it at once (a blank name or photo address keeps the one shown),
    // then fetches the photo in the background and shows what the preferences hold when it is done.
    // A failing preference write is raised.
    QCoro::Task<> updateFromAccount(GoogleAccountInfo account);
    QCoro::Task<> clearProfile();

private:
    QCoro::Task<> downloadAvatarThenReload(std::optional<QString> photoUrl);

    CachedGoogleProfileStore& store_;
};

extern const Provider<CachedGoogleProfileController> cachedGoogleProfileProvider;
