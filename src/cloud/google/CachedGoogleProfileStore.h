#pragma once

#include "cloud/google/CachedGoogleProfile.h"
#include "cloud/google/GoogleAccountInfo.h"
#include "platform/core/Provider.h"

#include <QCoroTask>

#include <optional>

// The cached profile in the preference store, under "cached_google_email",
// "cached_google_display_name", "cached_google_photo_url" and "cached_google_avatar_file_path", and
// the downloaded photo in "cached_google_avatar.jpg" in the Documents folder.
class CachedGoogleProfileStore {
public:
    CachedGoogleProfile loadCachedProfile() const;
    // The e-mail, and the trimmed name and photo address; a blank name or address removes its key.
    // The avatar key stays as it is.
    void saveCachedAccount(const GoogleAccountInfo& account) const;
    // The keys, then the avatar file (a file that cannot be deleted stays, silently).
    void clearCachedProfile() const;

    // Fetches the photo (fetchGooglePhoto) into the avatar file and records its path. Never fails:
    // any failure leaves the earlier file and key as they were.
    // Static: it outlives the store that started it.
    static QCoro::Task<> downloadAvatar(std::optional<QString> photoUrl);
};

extern const Provider<CachedGoogleProfileStore> cachedGoogleProfileStoreProvider;
