/*
 * Runs the Drive health check against a scripted Drive server, compares the whole resulting
 * status, and then checks the text and colour of the line made from such a status. The provider
 * scope holds the notifier, the storage service and the account state, so a test changes one of
 * them and reads the effect through another. A scripted answer has to be set before the check that
 * should meet it begins. Each status carries the time of its check, which is why the expected
 * values take theirs from the fake clock.
 */
#include "cloud/drive/DriveHealth.h"
#include "cloud/drive/DriveHealthLine.h"
#include "platform/core/PrefixedErrors.h"
#include "support/FakeClock.h"
#include "ui/theme/AppTheme.h"

#include "DriveFixture.h"

namespace {

class DriveHealthTest : public HangingDriveFixture {
protected:
    DriveHealthNotifier& health() { return scope.read(driveHealthProvider); }

    // The answer of the check now running.
    std::optional<DriveHealthStatus> answer() {
        // Returns at once if the state already has a value, so after a change of link state it
        // relies on the notifier having dropped the older one. On a timeout the empty result makes
        // the caller's comparison fail.
        if (!waitUntil([&] { return health().state().hasValue(); }, 10000)) {
            return std::nullopt;
        }
        return health().state().value();
    }

    FakeClock clock;
};

TEST_F(DriveHealthTest, TheCheckFoldsEachOutcomeIntoTheStatus) {
    // Real time passes while the requests below run, yet one reading serves them all: each status
    // that has a time is expected to carry exactly this one.
    const QDateTime now = clock.now();
    EXPECT_EQ(answer(), (DriveHealthStatus{true, true, true, std::nullopt, now}));

    // A fresh service has nothing remembered; Drive refuses the root query.
    scope.invalidate(driveStorageServiceProvider);
    drive.script("GET", "/drive/v3/files", {.status = 401, .body = "{}"});
    // A refusal by Drive does not count as unlinking: the first flag stays true, the other two
    // fall, and the error text keeps its class name.
    EXPECT_EQ(waitForTask(checkDriveHealth(storage())),
              (DriveHealthStatus{true, false, false,
                                 "HttpException: Failed to query existing root folder Tavrosel: HTTP 401", now}));

    // A request that hangs ends at its time limit: the status keeps the whole failure, the line plain words.
    drive.script("GET", "/drive/v3/files", {.fault = LoopbackHttpServer::Fault::hang});
    // The wait of 10 s is far longer than the request's own limit of 0.5 s, so it is that limit
    // which ends the check.
    const DriveHealthStatus hung = waitForTask(checkDriveHealth(storage()), 10000);
    const QString failure = hung.lastError.value_or(QString());
    // The start and the end are compared separately because the server's address stands between
    // them.
    EXPECT_TRUE(failure.startsWith("HttpException: GET ")) << failure.toStdString();
    // Nothing moves at all, so the limit without progress passes first.
    EXPECT_TRUE(failure.endsWith("/drive/v3/files timed out after 0.5 s")) << failure.toStdString();
    EXPECT_EQ(driveHealthLine(AsyncValue<DriveHealthStatus>::data(hung), false).text,
              "Drive linked but currently unavailable.\nCheck the internet connection. If Drive stays unavailable, "
              "link it again.");

    // The headers are gone (the account's tokens were revoked elsewhere): not linked, no time.
    waitForTask(signIn.platform().tokenStore().remove("accessToken"));
    waitForTask(signIn.platform().tokenStore().remove("refreshToken"));
    // The empty status also has no error text, unlike the unlinked status in the next test, which
    // gives a reason and a time.
    EXPECT_EQ(waitForTask(checkDriveHealth(storage())), DriveHealthStatus{});
}

TEST_F(DriveHealthTest, EveryLinkStateChangeStartsANewCheckAndAnOlderAnswerIsDropped) {
    // The first check has to finish before the script below is set, or it could take the hanging
    // answer itself.
    ASSERT_TRUE(answer()->hasAppFolders);

    // A check that hangs, overtaken by an unlink: its late answer must not win.
    scope.invalidate(driveStorageServiceProvider);
    drive.script("GET", "/drive/v3/files", {.fault = LoopbackHttpServer::Fault::hang});
    scope.read(googleAuthProvider).setState(GoogleAuthState::linked({"siti@kedaijahit.my", "Siti Aminah", std::nullopt}));
    // Tested without waiting: the old value must go as soon as the link state changes, otherwise
    // answer() would return the status of the earlier check.
    EXPECT_FALSE(health().state().hasValue());
    waitForTask(scope.read(googleAuthProvider).unlink());
    const DriveHealthStatus notLinked{false, false, false, "Google account not linked", clock.now()};
    EXPECT_EQ(answer(), notLinked);
    QTest::qWait(1200);  // the hanging check's time limit passes
    // Had the late result been accepted, this would now be a linked status with a timeout as its
    // error.
    EXPECT_EQ(health().state().value(), notLinked);

    // A failed link is reported with its own message as the last error, not with the general text
    // for an unlinked account.
    scope.read(googleAuthProvider).setState(GoogleAuthState::error("Bad state: x"));
    EXPECT_EQ(answer(), (DriveHealthStatus{false, false, false, "Bad state: x", clock.now()}));
}

TEST(DriveHealthLine, TellsEachHealthInBothLanguages) {
    using Health = AsyncValue<DriveHealthStatus>;
    // A default QColor is invalid, which here means that the line asks for no colour of its own.
    const QColor plain;
    struct Case {
        Health health;
        QString english;
        QString malay;
        QColor colour;
    };
    // An error state and a status with a failure differ: the first gives the error colour and a
    // "Drive error" prefix, the second the caution colour and advice. A BadStateError shows its
    // own message, while an HttpException is put into plain words.
    const Case cases[] = {
        {Health::loading(), "Checking Drive status...", "Menyemak status Drive...", plain},
        {Health::error(std::make_exception_ptr(BadStateError("x"))), "Drive error: x", "Ralat Drive: x",
         AppTheme::current().error},
        {Health::error(std::make_exception_ptr(HttpException("GET http://127.0.0.1:9/drive/v3/about failed: the "
                                                             "connection was refused"))),
         "Drive error: Google Drive could not be reached. Check the internet connection and try again.",
         "Ralat Drive: Google Drive tidak dapat dihubungi. Semak sambungan internet dan cuba lagi.",
         AppTheme::current().error},
        {Health::data({true, true, true, std::nullopt, QDateTime()}), "Drive linked and healthy.",
         "Drive dipaut dan berfungsi dengan baik.", plain},
        // The failure in plain words: no class name, no address.
        {Health::data({true, false, false,
                       "HttpException: GET http://127.0.0.1:9/drive/v3/files failed: the connection was refused",
                       QDateTime()}),
         "Drive linked but currently unavailable.\nCheck the internet connection. If Drive stays unavailable, link "
         "it again.",
         "Drive dipaut tetapi tidak tersedia buat masa ini.\nSemak sambungan internet. Jika Drive masih tidak "
         "tersedia, pautkan semula.",
         AppTheme::current().caution},
        {Health::data({false, false, false, "Google account not linked", QDateTime()}), "Google Drive is not linked.",
         "Google Drive belum dipaut.", plain},
    };
    // The colour is compared for the English line, the Malay one is checked for its text.
    for (const Case& c : cases) {
        const DriveHealthLine english = driveHealthLine(c.health, false);
        EXPECT_EQ(english.text, c.english);
        EXPECT_EQ(english.colour, c.colour) << c.english.toStdString();
        EXPECT_EQ(driveHealthLine(c.health, true).text, c.malay);
    }
}

}  // namespace
