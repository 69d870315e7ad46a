/*
 * Keeps the last Google profile in four preferences and the avatar picture as a file in the
 * documents folder. Saving an account writes the three text values; the avatar path is written
 * only by downloadAvatar, after the picture itself is on disk. Clearing removes all four keys and,
 * under strict conditions, the file.
 */
#include "cloud/google/CachedGoogleProfileStore.h"

#include "platform/core/ProgramFiles.h"
#include "cloud/google/GooglePhoto.h"
#include "platform/core/AppPaths.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/WholeFileWrite.h"

#include <QDir>
#include <QFile>

namespace {

const QString emailKey = QStringLiteral("cached_google_email");
const QString displayNameKey = QStringLiteral("cached_google_display_name");
const QString photoUrlKey = QStringLiteral("cached_google_photo_url");
const QString avatarFilePathKey = QStringLiteral("cached_google_avatar_file_path");

// Blank text removes the key, so an absent name loads as none and not as an empty string.
void storeTrimmedOrRemove(const QString& key, const std::optional<QString>& text) {
    const QString trimmed = text.value_or(QString()).trimmed();
    if (trimmed.isEmpty()) {
        preferenceStore().remove(key);
    } else {
        preferenceStore().setString(key, trimmed);
    }
}

}  // namespace

const Provider<CachedGoogleProfileStore> cachedGoogleProfileStoreProvider{
    "cachedGoogleProfileStoreProvider", [](ProviderScope&) { return std::make_unique<CachedGoogleProfileStore>(); }};

CachedGoogleProfile CachedGoogleProfileStore::loadCachedProfile() const {
    const PreferenceStore& preferences = preferenceStore();
    // The order must match the fields of CachedGoogleProfile, as all four have the same type and a
    // swap would still compile.
    return {preferences.getString(emailKey), preferences.getString(displayNameKey), preferences.getString(photoUrlKey),
            preferences.getString(avatarFilePathKey)};
}

void CachedGoogleProfileStore::saveCachedAccount(const GoogleAccountInfo& account) const {
    preferenceStore().setString(emailKey, account.email);
    storeTrimmedOrRemove(displayNameKey, account.displayName);
    storeTrimmedOrRemove(photoUrlKey, account.photoUrl);
}

void CachedGoogleProfileStore::clearCachedProfile() const {
    PreferenceStore& preferences = preferenceStore();
    // Read before the loop removes the key, as the check below needs the path.
    const QString avatarPath = preferences.getString(avatarFilePathKey).value_or(QString()).trimmed();
    for (const QString& key : {emailKey, displayNameKey, photoUrlKey, avatarFilePathKey}) {
        preferences.remove(key);
    }
    // Only the program's own avatar file, wherever the key pointed.
    const QString ownAvatar = QDir(appPaths().documentsFolder()).filePath(ProgramFiles::googleAvatarFileName());
    // The file goes only if the stored path leads to the program's own avatar. A stored path to
    // some other picture just loses its key, and a symbolic link in the avatar's place is left
    // alone.
    if (!avatarPath.isEmpty() && QFileInfo(avatarPath) == QFileInfo(ownAvatar) && !QFileInfo(ownAvatar).isSymLink()) {
        QFile::remove(ownAvatar);
    }
}

// Uses no member of the store and holds the address by value, so the download can go on after the
// store is gone.
QCoro::Task<> CachedGoogleProfileStore::downloadAvatar(std::optional<QString> photoUrl) {
    try {
        const std::optional<QByteArray> photo = co_await fetchGooglePhoto(photoUrl.value_or(QString()));
        // Without a photo, neither the file nor the key is touched, and the earlier avatar stays
        // in use.
        if (!photo) {
            co_return;
        }
        const QString path = QDir(appPaths().documentsFolder()).filePath(ProgramFiles::googleAvatarFileName());
        // The file is written before the key, so a failed write leaves the preference as it was
        // and does not point it at a picture that was not stored.
        writeWholeFile(path, *photo, path);
        preferenceStore().setString(avatarFilePathKey, path);
    } catch (const std::exception&) {
        // The avatar is a nicety: the earlier file and key stay.
    }
}
