/*
 * Checks how a linked account's name, e-mail and photo are kept in the preferences and in an
 * avatar file, and how the controller's state follows them. An update stores the values and
 * changes the state, then deals with the photo and changes the state once more. The tests write an
 * earlier profile straight into the preferences, behind the controller's back, so reloadProfile()
 * has to be called before the state shows it. A loopback server supplies the photo and records
 * whether it was asked.
 */
#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/CachedGoogleProfileStore.h"
#include "platform/core/ProviderScope.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class CachedGoogleProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        photos.handle("GET", "/photo.jpg", [](const auto&, auto& response) { response.set_content("new-photo", "image/jpeg"); });
        photos.start();
    }

    CachedGoogleProfileController& profile() { return scope.read(cachedGoogleProfileProvider); }
    QString avatarPath() { return QDir(paths.paths().documentsFolder()).filePath("cached_google_avatar.jpg"); }

    // A profile cached by an earlier link, avatar file included.
    void cacheEarlierProfile() {
        // Written to the store directly, without the controller, so no change is signalled.
        preferences.store().setString("cached_google_email", "old@kedai.my");
        preferences.store().setString("cached_google_display_name", "Old Name");
        preferences.store().setString("cached_google_photo_url", "https://old.example/p.jpg");
        QFile file(avatarPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old-photo");
        file.close();
        preferences.store().setString("cached_google_avatar_file_path", avatarPath());
    }

    QByteArray avatarBytes() {
        QFile file(avatarPath());
        // A missing file reads as empty, which differs from both the old and the new photo.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The scope comes last and is therefore destroyed first, while the preferences, the folders
    // and the server still exist.
    TempPreferences preferences;
    TempAppPaths paths;
    LoopbackHttpServer photos;
    ProviderScope scope;
};

TEST_F(CachedGoogleProfileTest, AnUpdateStoresTrimmedValuesAndTheStateFollowsThePreferencesOnceThePhotoIsDone) {
    struct Case {
        const char* name;
        GoogleAccountInfo account;
        std::optional<QString> storedName;
        // The state's name when the update returns. It differs from the stored one in a single
        // case: with a blank name and a photo still to load, the preferences already have no name
        // while the state goes on showing "Old Name".
        std::optional<QString> nameRightAfter;
        std::optional<QString> storedPhotoUrl;
        QByteArray avatar;
    };
    const QString photoUrl = photos.baseUrl() + "/photo.jpg";
    const Case cases[] = {
        {"new name and photo", {"siti@kedai.my", "  Siti  ", "  " + photoUrl + " "}, "Siti", "Siti", photoUrl, "new-photo"},
        // Without a photo to fetch the state mirrors the preferences at once.
        {"blank name, no photo", {"siti@kedai.my", "   ", std::nullopt}, std::nullopt, std::nullopt, std::nullopt, "old-photo"},
        {"blank name while a photo loads", {"siti@kedai.my", "", photos.baseUrl() + "/missing.jpg"}, std::nullopt,
         "Old Name", photos.baseUrl() + "/missing.jpg", "old-photo"},
        {"photo answering 404", {"siti@kedai.my", "Siti", photos.baseUrl() + "/missing.jpg"}, "Siti", "Siti",
         photos.baseUrl() + "/missing.jpg", "old-photo"},
        {"photo over plain http elsewhere", {"siti@kedai.my", "Siti", "http://photos.example/p.jpg"}, "Siti", "Siti",
         "http://photos.example/p.jpg", "old-photo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same old profile, so a value left by the case before cannot
        // pass for a result.
        cacheEarlierProfile();
        profile().reloadProfile();
        photos.clearRequests();

        // The spy must be in place before the update begins, or it would miss the first of the two
        // changes waited for below.
        QSignalSpy changes(&profile(), &ChangeNotifier::changed);
        waitForTask(profile().updateFromAccount(c.account));
        EXPECT_EQ(profile().state().email, "siti@kedai.my");
        EXPECT_EQ(profile().state().displayName, c.nameRightAfter);
        EXPECT_EQ(preferences.store().getString("cached_google_display_name"), c.storedName);
        EXPECT_EQ(preferences.store().getString("cached_google_photo_url"), c.storedPhotoUrl);

        // Once the photo's turn is over (one more change) the state mirrors the preferences; the
        // avatar key keeps its path.
        ASSERT_TRUE(waitUntil([&] { return changes.count() >= 2; }));
        EXPECT_EQ(profile().state().displayName, c.storedName);
        EXPECT_EQ(profile().state().photoUrl, c.storedPhotoUrl);
        EXPECT_EQ(profile().state().avatarFilePath, avatarPath());
        // The file is replaced only by a photo that was really received: after a 404, or with
        // nothing fetched, it still holds "old-photo".
        EXPECT_EQ(avatarBytes(), c.avatar);
        // Neither of these cases may reach the photo server: one has no photo address and the
        // other names a different host.
        if (!c.account.photoUrl || c.account.photoUrl->startsWith("http://photos")) {
            EXPECT_TRUE(photos.requests().empty());
        }
    }
}

TEST_F(CachedGoogleProfileTest, ClearRemovesTheFourKeysAndOnlyTheProgramsOwnAvatarFile) {
    cacheEarlierProfile();
    // A key that does not belong to the profile, to show that clearing leaves other settings
    // alone.
    preferences.store().setString("theme_mode", "dark");
    profile().reloadProfile();

    waitForTask(profile().clearProfile());

    EXPECT_EQ(profile().state(), CachedGoogleProfile{});
    EXPECT_EQ(preferences.store().keys(), QStringList{"theme_mode"});
    EXPECT_FALSE(QFile::exists(avatarPath()));

    // A key pointing at some other file deletes nothing there.
    const QString elsewhere = QDir(paths.paths().documentsFolder()).filePath("customer-photo.jpg");
    QFile other(elsewhere);
    // Opening for writing is enough to create the file; its content does not matter.
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    preferences.store().setString("cached_google_avatar_file_path", elsewhere);
    waitForTask(profile().clearProfile());
    EXPECT_TRUE(QFile::exists(elsewhere));
    // The key goes even though the file it pointed to is kept.
    EXPECT_FALSE(preferences.store().contains("cached_google_avatar_file_path"));
}

}  // namespace
