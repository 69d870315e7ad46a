/*
 * Runs the account link end to end against a fake Google server, a fake browser and a fake secret
 * store, while the controllers come from a real provider scope. The fakes and temporary stores
 * belong to the fixture and stay when the scope is replaced, which is how a restart is played. A
 * typical test starts a link through auth(), lets the fake browser answer or holds it back, then
 * compares the controller's state, the stored tokens and cached profile, and the requests the
 * server recorded. Tests that act in the middle of a flow keep its task, wait for a visible
 * condition and complete the task afterwards.
 */
#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/GoogleSignIn.h"
#include "cloud/google/GoogleSignInService.h"
#include "cloud/google/GoogleTokenStore.h"
#include "platform/core/ProviderScope.h"
#include "support/FakeClock.h"
#include "support/FakeGoogleSignIn.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Choice = FakeGoogleOAuthServer::Choice;

// The preference entries of the cached profile; the unlink test expects each of them gone.
const QString cachedKeys[] = {"cached_google_email", "cached_google_display_name", "cached_google_photo_url",
                              "cached_google_avatar_file_path"};

// A query parameter of the address the browser was sent to, decoded as a form value ("+" a blank).
QString param(const QUrl& address, const QString& name) {
    // The plus signs are replaced while the query is still encoded, where a literal plus reads %2B
    // and so is left alone: "openid+email+profile" becomes "openid email profile".
    return QUrlQuery(address.query(QUrl::FullyEncoded).replace(u'+', QStringLiteral("%20")))
        .queryItemValue(name, QUrl::FullyDecoded);
}

// Tests that need another port or time limit build a second fake beside signIn and then replace
// the scope, so that the controllers are made over it.
class GoogleAccountLinkTest : public ::testing::Test {
protected:
    // Read from the scope at each call, so after a restart the calls reach the new controller. A
    // reference kept from before the restart would belong to the old scope.
    GoogleAuthController& auth() { return scope->read(googleAuthProvider); }
    GoogleSignInService& service() { return scope->read(googleSignInServiceProvider); }

    // A new provider scope is what a restart of the program makes; its link state restores itself.
    bool restartEndsIn(const GoogleAuthState& expected) {
        // The new scope is built before the assignment destroys the old one. The controller is
        // first read inside the wait, when only the new scope is left.
        scope = std::make_unique<ProviderScope>();
        // One sight of the expected state is enough here; a test that needs the state to last has
        // to look again later.
        return waitUntil([&] { return auth().state() == expected; });
    }

    // The avatar's path is waited for separately, as the end of the link task is not taken to mean
    // that the picture is stored. A failed ASSERT in a helper leaves the helper only, so the
    // calling test still goes on to its own checks.
    void linkAndWaitForAvatar() {
        waitForTask(auth().link());
        ASSERT_TRUE(waitUntil([&] { return preferences.store().contains("cached_google_avatar_file_path"); }));
    }

    QString avatarPath() const { return QDir(paths.documents()).filePath("cached_google_avatar.jpg"); }

    QString secretKey(const QString& entry) const { return GoogleTokenStore::keyOf(entry); }

    bool tokenRequested() const { return signIn.google.tokenRequests() > 0; }

    TempPreferences preferences;
    TempAppPaths paths;
    FakeGoogleSignIn signIn;
    // Declared last, so it is built after the fakes and stores above and destroyed before them;
    // its controllers must not outlive what they use.
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>();
};

TEST_F(GoogleAccountLinkTest, ALinkInTheBrowserEndsLinkedAndCachesTheProfileAndAvatar) {
    EXPECT_EQ(auth().state(), GoogleAuthState::signedOut());
    linkAndWaitForAvatar();

    const GoogleAccountInfo expected{"siti@kedaijahit.my", "Siti Aminah", QString::fromStdString(signIn.google.photoUrl())};
    EXPECT_EQ(auth().state(), GoogleAuthState::linked(expected));
    EXPECT_EQ(preferences.store().getString("cached_google_email"), "siti@kedaijahit.my");
    EXPECT_EQ(preferences.store().getString("cached_google_display_name"), "Siti Aminah");
    EXPECT_EQ(preferences.store().getString("cached_google_photo_url"), expected.photoUrl);
    EXPECT_EQ(preferences.store().getString("cached_google_avatar_file_path"), avatarPath());
    QFile avatar(avatarPath());
    ASSERT_TRUE(avatar.open(QIODevice::ReadOnly));
    EXPECT_EQ(avatar.readAll().toStdString(), signIn.google.photoBytes());
    // The controller has to agree with the preference entry, since the state is what its readers
    // see while the program runs.
    EXPECT_EQ(scope->read(cachedGoogleProfileProvider).state().avatarFilePath, avatarPath());

    // The browser was sent to the authorisation page with a proof key and state, to come back to
    // 127.0.0.1 only.
    ASSERT_EQ(signIn.browser.opened.size(), 1);
    const QUrl asked = signIn.browser.opened[0];
    EXPECT_EQ(param(asked, "code_challenge_method"), "S256");
    // A SHA-256 digest in base64url without padding has 43 characters: 256 bits at 6 bits each
    // make 42.7, rounded up.
    EXPECT_EQ(param(asked, "code_challenge").size(), 43);
    EXPECT_FALSE(param(asked, "state").isEmpty());
    EXPECT_TRUE(param(asked, "redirect_uri").startsWith("http://127.0.0.1:"));
    EXPECT_EQ(param(asked, "scope"), "openid email profile");

    // The tokens live in the secret store under the token store's key form, nowhere in the
    // preference file.
    EXPECT_EQ(signIn.secrets.entries.value(secretKey("accessToken")).toStdString(),
              signIn.google.currentAccessToken());
    // The key is spelled out instead of taken from secretKey(), which would follow a change of the
    // key form; entries stored under the present form would then no longer be found.
    EXPECT_TRUE(signIn.secrets.entries.contains(
        QStringLiteral("DataStorage___%1__refreshToken").arg(FakeGoogleOAuthServer::clientId)));
    // The raw bytes of the file are searched, so a token would be noticed under any key or inside
    // a longer value.
    QFile preferenceFile(preferences.path());
    ASSERT_TRUE(preferenceFile.open(QIODevice::ReadOnly));
    const QByteArray written = preferenceFile.readAll();
    for (const std::string& token : signIn.google.issuedTokens()) {
        EXPECT_FALSE(written.contains(QByteArray::fromStdString(token))) << token;
    }
}

// The second link starts from a linked state, so declining has to end in signedOut and neither
// fall back to the earlier link nor show an error.
TEST_F(GoogleAccountLinkTest, DecliningInTheBrowserAfterAnEarlierLinkEndsSignedOutWithoutAMessage) {
    waitForTask(auth().link());
    ASSERT_TRUE(auth().state().isLinked());
    signIn.google.setChoice(Choice::deny);

    waitForTask(auth().link());

    EXPECT_EQ(auth().state(), GoogleAuthState::signedOut());
}

// Any local program or page may send the listener a request before the browser does; only the
// answer with this sign-in's state counts, and a forged one neither ends nor spoils the sign-in.
TEST_F(GoogleAccountLinkTest, AForgedLoopbackRequestIsTurnedAwayAndTheRealAnswerStillLinks) {
    // With visits off the browser records the address but does not follow it, which keeps the
    // listener open for the forged request.
    signIn.browser.visits = false;
    QCoro::Task<> linking = auth().link();
    // Both conditions are needed: the listener must be accepting requests, and the recorded
    // address is where the test reads the redirect_uri with its port.
    ASSERT_TRUE(waitUntil([&] { return signIn.platform().browserWait().isWaiting() && !signIn.browser.opened.isEmpty(); }));
    const QUrl authorization = signIn.browser.opened[0];

    QNetworkAccessManager stranger;
    QUrl forged(param(authorization, "redirect_uri"));
    forged.setQuery("state=forged&code=4%2Fevil");
    std::unique_ptr<QNetworkReply> reply(stranger.get(QNetworkRequest(forged)));
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 400);
    // Gives anything the forged request may have set off the chance to run, so that a wrongly
    // ended sign-in would show in the next two checks.
    runUntilIdle();
    EXPECT_EQ(auth().state(), GoogleAuthState::linkInProgress());
    EXPECT_TRUE(signIn.platform().browserWait().isWaiting());

    // The held-back visit is now made by hand with the recorded address, which carries the genuine
    // state.
    signIn.browser.visit(authorization);
    EXPECT_EQ(completeTask(std::move(linking)), nullptr);

    EXPECT_TRUE(auth().state().isLinked());
    // A single code exchange shows that the forged code was not sent to the token endpoint along
    // the way.
    EXPECT_EQ(signIn.google.tokenRequests("authorization_code"), 1);
    EXPECT_FALSE(signIn.platform().browserWait().isWaiting());
}

// Pressing link again while a sign-in waits for the browser (the Drive card's button stays enabled)
// ends the waiting one, whose end then changes nothing, and the new one takes the same port.
TEST_F(GoogleAccountLinkTest, ASecondLinkWhileOneWaitsForTheBrowserReplacesIt) {
    // Listening on port 0 makes the system pick a free port; closing the probe releases it, so the
    // sign-in below can be given a port number known beforehand.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    FakeGoogleSignIn fixedPort(5s, port);
    scope = std::make_unique<ProviderScope>();
    // The new controller has to settle before the recording starts, or states of its start would
    // be mixed with those of the two links.
    ASSERT_TRUE(waitUntil([&] { return auth().state() == GoogleAuthState::signedOut(); }));
    std::vector<GoogleAuthState> passed;
    QObject::connect(&auth(), &ChangeNotifier::changed, [&] { passed.push_back(auth().state()); });

    fixedPort.browser.visits = false;
    QCoro::Task<> first = auth().link();
    ASSERT_TRUE(waitUntil([&] { return fixedPort.platform().browserWait().isWaiting(); }));
    // Only the first sign-in is left without an answer; the second one's visit goes through and
    // completes it.
    fixedPort.browser.visits = true;
    // The second link is completed first while the first task is still held, so the first can end
    // only by being replaced. Running until idle afterwards lets a late state change of the first
    // one arrive before the checks.
    EXPECT_EQ(completeTask(auth().link()), nullptr);
    EXPECT_EQ(completeTask(std::move(first)), nullptr);
    runUntilIdle();

    EXPECT_TRUE(auth().state().isLinked()) << auth().state().toString().toStdString();
    // The end of the replaced sign-in must not show: a signedOut, as after an ordinary cancel, or
    // an error between the two links would fail here.
    for (const GoogleAuthState& state : passed) {
        EXPECT_TRUE(state.isLinked() || state == GoogleAuthState::linkInProgress()) << state.toString().toStdString();
    }
    ASSERT_EQ(fixedPort.browser.opened.size(), 2);
    // The same port in the second address means that the first listener had let go of it before
    // the second one started.
    EXPECT_EQ(param(fixedPort.browser.opened[1], "redirect_uri"), QStringLiteral("http://127.0.0.1:%1").arg(port));
}

// A cancelled wait ends like a refusal, in signedOut, whereas a wait that runs out ends in the
// error state. No code has arrived, so the token endpoint is not asked.
TEST_F(GoogleAccountLinkTest, CancellingTheWaitForTheBrowserEndsSignedOutWithoutAMessage) {
    signIn.browser.visits = false;
    QCoro::Task<> linking = auth().link();
    ASSERT_TRUE(waitUntil([&] { return signIn.platform().browserWait().isWaiting(); }));

    signIn.platform().browserWait().cancel();

    EXPECT_EQ(completeTask(std::move(linking)), nullptr);
    EXPECT_EQ(auth().state(), GoogleAuthState::signedOut());
    EXPECT_FALSE(signIn.platform().browserWait().isWaiting());
    EXPECT_FALSE(tokenRequested());
}

TEST_F(GoogleAccountLinkTest, FailuresOfTheLinkEndInTheErrorStateWithAClearText) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* textPart;
    };
    // Each case breaks one thing and names a part of the message it must produce. The last text
    // joins the HTTP status with the error field of the JSON body.
    const Case cases[] = {
        {"no client identifier", [&] { signIn.config().googleClientId.clear(); }, "not set up"},
        {"no browser", [&] { signIn.browser.opens = false; }, "web browser could not be opened"},
        {"token endpoint down",
         [&] { signIn.google.script("POST", "/token", {.status = 500, .body = R"({"error":"backend_error"})"}); },
         "HTTP 500: backend_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        waitForTask(auth().link());
        EXPECT_EQ(auth().state().kind(), GoogleAuthState::Kind::error);
        EXPECT_TRUE(auth().state().message().contains(c.textPart)) << auth().state().message().toStdString();
        // Puts back what the case changed, so that the next one fails for its own reason. The
        // scripted token answer is not undone here; its case stands last.
        signIn.config() = signIn.google.config();
        signIn.browser.opens = true;
    }
    // The browser that fails to open still records the address, so that case and the token
    // endpoint case give one opening each.
    EXPECT_EQ(signIn.browser.opened.size(), 2);  // not with the client identifier missing
}

TEST_F(GoogleAccountLinkTest, ABrowserThatNeverAnswersEndsTheLinkAtTheTimeLimit) {
    // The short limit belongs to a second fake, and the new scope makes the controller work with
    // that one instead of the fixture's.
    FakeGoogleSignIn quick(300ms);
    quick.browser.visits = false;
    scope = std::make_unique<ProviderScope>();

    waitForTask(auth().link());

    EXPECT_EQ(auth().state().kind(), GoogleAuthState::Kind::error);
    EXPECT_EQ(auth().state().message(), "Google sign-in timed out waiting for the browser.");
}

// With nothing stored in the secret store, the headers must come from tokens held in memory. The
// preference file is searched as well, since a failing keychain must not make the tokens go there
// instead.
TEST_F(GoogleAccountLinkTest, WithoutAKeychainTheLinkHoldsForThisRunOnly) {
    signIn.secrets.failing = true;

    waitForTask(auth().link());
    ASSERT_TRUE(auth().state().isLinked());
    EXPECT_TRUE(waitForTask(service().authHeaders()).has_value());
    EXPECT_TRUE(signIn.secrets.entries.isEmpty());
    const QByteArray file = QJsonDocument(preferences.fileContent()).toJson();
    for (const std::string& token : signIn.google.issuedTokens()) {
        EXPECT_FALSE(file.contains(token.c_str())) << token;
    }
}

TEST_F(GoogleAccountLinkTest, ARestartRestoresTheLinkSilentlyWhileATokenIsValidOrRenewable) {
    FakeClock clock;
    // Set before the link, so that the expiry of the tokens and the later jumps are measured on
    // the same clock.
    clock.setNow(QDateTime::currentDateTime());
    waitForTask(auth().link());
    ASSERT_TRUE(auth().state().isLinked());
    const GoogleAuthState linked = auth().state();

    EXPECT_TRUE(restartEndsIn(linked));

    // Two hours on, the access token has expired; the refresh token of this run renews it.
    clock.advance(2h);
    EXPECT_TRUE(restartEndsIn(linked));

    // A start removes the refresh token, so once the access token expires the link is gone.
    waitForTask(registerDesktopGoogleSignIn());
    // The restart before this renewed the access token, so two more hours are needed to let that
    // one expire too; otherwise the link would be restored from it.
    clock.advance(2h);
    EXPECT_TRUE(restartEndsIn(GoogleAuthState::signedOut()));
    // The wait above is content with the first signedOut it sees, so a restore that links a little
    // later is caught by looking again.
    runEventTurns();
    EXPECT_EQ(auth().state(), GoogleAuthState::signedOut());
    // The one opening is that of the first link; none of the restarts sent the user to the
    // browser.
    EXPECT_EQ(signIn.browser.opened.size(), 1);
}

TEST_F(GoogleAccountLinkTest, StartUpRemovesTheRefreshTokenAndMovesClearTextEntriesIntoTheKeychain) {
    signIn.secrets.entries[secretKey("refreshToken")] = "1//stored-refresh";
    signIn.secrets.entries[secretKey("accessToken")] = "ya29.stored-access";
    // A token in clear text sits in the preferences under the same key it has in the secret store,
    // so the move keeps key and value. The theme entry stands for ordinary settings, which must
    // stay where they are.
    preferences.store().setString(secretKey("idToken"), "eyJ.clear-text");
    preferences.store().setString("theme_mode", "dark");

    waitForTask(registerDesktopGoogleSignIn());

    EXPECT_FALSE(signIn.secrets.entries.contains(secretKey("refreshToken")));
    EXPECT_EQ(signIn.secrets.entries.value(secretKey("accessToken")), "ya29.stored-access");
    EXPECT_EQ(signIn.secrets.entries.value(secretKey("idToken")), "eyJ.clear-text");
    const QJsonObject file = preferences.fileContent();
    EXPECT_FALSE(file.contains(secretKey("idToken")));
    EXPECT_EQ(file.value("theme_mode").toString(), "dark");
}

TEST_F(GoogleAccountLinkTest, DriveAccessAsksNothingWithoutAnAccountAndOnlyOnceWhenLinked) {
    // With no account linked the request is answered as declined before a browser is opened.
    EXPECT_EQ(waitForTask(service().requestDriveFileAccess()), ScopeAnswer::declined);
    EXPECT_TRUE(signIn.browser.opened.isEmpty());

    waitForTask(auth().link());
    EXPECT_EQ(waitForTask(service().requestDriveFileAccess()), ScopeAnswer::granted);
    EXPECT_EQ(waitForTask(service().requestDriveFileAccess()), ScopeAnswer::granted);
    // One opening for the link and one for the first Drive request; the second request was
    // answered from the grant already held.
    ASSERT_EQ(signIn.browser.opened.size(), 2);
    const QUrl asked = signIn.browser.opened[1];
    // include_granted_scopes has Google add the new scope to the earlier ones instead of replacing
    // them, and login_hint points its page at the linked account.
    EXPECT_EQ(param(asked, "include_granted_scopes"), "true");
    EXPECT_EQ(param(asked, "login_hint"), "siti@kedaijahit.my");

    // A scope the user leaves out is a no; the earlier grant still holds.
    signIn.google.setWithheldScope("https://www.googleapis.com/auth/drive.readonly");
    EXPECT_EQ(waitForTask(service().requestDriveReadAccess()), ScopeAnswer::declined);
    EXPECT_EQ(waitForTask(service().requestDriveFileAccess()), ScopeAnswer::granted);
    // The third opening is that of the declined read access; file access, asked right after,
    // needed none.
    EXPECT_EQ(signIn.browser.opened.size(), 3);

    const auto headers = waitForTask(service().authHeaders());
    ASSERT_TRUE(headers);
    EXPECT_EQ(*headers, (HttpHeaders{{"Authorization", "Bearer " + QByteArray::fromStdString(
                                                                          signIn.google.currentAccessToken())},
                                     {"X-Goog-AuthUser", "0"}}));
}

TEST_F(GoogleAccountLinkTest, UnlinkForgetsTheTokensProfileAndAvatarWhateverGoogleAnswersToTheRevoke) {
    struct Case {
        const char* name;
        // With no value the fake server answers the revoke in its own way.
        std::optional<FakeGoogleOAuthServer::Answer> revokeAnswer;
        // What unlink() is expected to return: whether Google confirmed the revoke. The local data
        // goes in both cases.
        bool confirmed;
    };
    const Case cases[] = {
        {"Google revokes", std::nullopt, true},
        {"Google is unavailable", FakeGoogleOAuthServer::Answer{.status = 503, .body = "unavailable"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round links anew, because the round before has removed the tokens, the profile and
        // the avatar.
        linkAndWaitForAvatar();
        // The server is shared by the rounds and keeps its list, so the test compares the growth
        // and not the total.
        const size_t revokedBefore = signIn.google.revokedTokens().size();
        if (c.revokeAnswer) {
            signIn.google.script("POST", "/revoke", *c.revokeAnswer);
        }
        std::vector<GoogleAuthState> passed;
        // The connection is kept so that it can be cut below: the vector lives for one round, the
        // controller longer, and a later change would write into a destroyed vector.
        const QMetaObject::Connection watching =
            QObject::connect(&auth(), &ChangeNotifier::changed, [&] { passed.push_back(auth().state()); });

        EXPECT_EQ(waitForTask(auth().unlink()), c.confirmed);

        QObject::disconnect(watching);
        // Exactly two changes whatever Google answered, so a failed revoke does not pass through
        // the error state.
        EXPECT_EQ(passed, (std::vector{GoogleAuthState::linkInProgress(), GoogleAuthState::signedOut()}));
        if (c.confirmed) {
            ASSERT_EQ(signIn.google.revokedTokens().size(), revokedBefore + 1);
            // rfind from position 0 can match at the start only, which makes it a prefix check:
            // the token revoked is the refresh token.
            EXPECT_EQ(signIn.google.revokedTokens().back().rfind("ya29.fake-refresh", 0), 0u);
        }
        for (const QString& key : cachedKeys) {
            EXPECT_FALSE(preferences.store().contains(key)) << key.toStdString();
        }
        EXPECT_FALSE(QFile::exists(avatarPath()));
        EXPECT_EQ(scope->read(cachedGoogleProfileProvider).state(), CachedGoogleProfile{});
        EXPECT_TRUE(signIn.secrets.entries.isEmpty());
        EXPECT_FALSE(waitForTask(service().authHeaders()).has_value());
    }
}

// The program starting over frees its sign-in client while a flow still waits for Google: the answer
// that comes later touches the freed client no more (the sanitised build stops on any such access).
TEST_F(GoogleAccountLinkTest, AFlowThatOutlivesItsSignInClientEndsWithoutTouchingIt) {
    waitForTask(auth().link());
    struct Flow {
        const char* what;
        // The client comes in as a parameter, and the lambdas capture nothing, since a coroutine's
        // frame does not hold the captures of its lambda.
        std::function<QCoro::Task<>(GoogleSignIn&)> start;
    };
    const Flow flows[] = {
        {"silent sign-in",
         [](GoogleSignIn& client) -> QCoro::Task<> {
             const std::optional<GoogleAccountInfo> account = co_await client.signInSilently();
             EXPECT_FALSE(account);
         }},
        {"headers for Drive",
         [](GoogleSignIn& client) -> QCoro::Task<> {
             const std::optional<HttpHeaders> headers = co_await client.authHeaders();
             EXPECT_FALSE(headers);
         }},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.what);
        // The delay keeps the profile answer away until the client is gone. The answer itself is a
        // good one, so the missing result below comes from the freed client and not from a failed
        // request.
        signIn.google.script(
            "GET", "/v1/userinfo",
            {.body = R"({"sub":"1","email":"siti@kedaijahit.my","name":"Siti Aminah"})", .delay = 300ms});
        auto client = std::make_unique<GoogleSignIn>(signIn.platform());
        // A QCoro task runs at once up to its first suspension, so the flow is already under way
        // when the client is freed on the next line.
        QCoro::Task<> running = flow.start(*client);
        client.reset();
        EXPECT_EQ(completeTask(std::move(running)), nullptr);
    }

    // A sign-in in the browser whose client is gone when the browser answers asks and keeps nothing.
    const auto keptTokens = signIn.secrets.entries;
    // Drops the profile requests of the two flows above, which would otherwise fail the loop over
    // the requests below.
    signIn.google.clearRequests();
    auto signingIn = std::make_unique<GoogleSignIn>(signIn.platform());
    // The lambda object is gone at the end of this statement while its coroutine goes on, which
    // works because it has no captures.
    QCoro::Task<> interactive = [](GoogleSignIn& client) -> QCoro::Task<> {
        EXPECT_FALSE(co_await client.signIn());
    }(*signingIn);
    signingIn.reset();
    EXPECT_EQ(completeTask(std::move(interactive)), nullptr);
    for (const auto& request : signIn.google.requests()) {
        EXPECT_NE(request.path, "/v1/userinfo");
    }
    EXPECT_EQ(signIn.secrets.entries, keptTokens);

    // A disconnect still revokes and forgets the tokens, which belong to the program, not the client.
    signIn.google.script("POST", "/revoke", {.body = "{}", .delay = 300ms});
    auto client = std::make_unique<GoogleSignIn>(signIn.platform());
    QCoro::Task<bool> disconnecting = client->disconnect();
    client.reset();
    EXPECT_TRUE(waitForTask(std::move(disconnecting)));
    EXPECT_TRUE(signIn.secrets.entries.isEmpty());
}

}  // namespace
