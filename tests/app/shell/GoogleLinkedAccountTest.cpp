/*
 * Checks the credential that a linked Google account gives to the directory client, from linking
 * through expiry and renewal to unlinking. A fake sign-in answers in place of Google, and a
 * provider scope joins the auth controller to the linked account, so what a test does through
 * auth() shows in linked(). The credential is asked for anew each time, which lets a test move the
 * clock or change the fake's answers between two calls and compare the results.
 */
#include "app/shell/GoogleLinkedAccount.h"

#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/GoogleSignIn.h"
#include "directory/AppInstallId.h"
#include "directory/DirectoryApiClient.h"
#include "directory/DirectoryApiError.h"
#include "platform/core/ProviderScope.h"
#include "support/FakeClock.h"
#include "support/FakeGoogleSignIn.h"
#include "support/FakeProductService.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class GoogleLinkedAccountTest : public ::testing::Test {
protected:
    GoogleLinkedAccountTest() {
        // Reading linkedAccountProvider without an override throws std::logic_error, as the last
        // test shows, so this has to come before the first linked().
        scope->overrideWith(linkedAccountProvider, makeGoogleLinkedAccount);
        FakeGoogleOAuthServer::Account account;
        // The mixed case tells two values apart: linkedEmail() keeps it as written, while the
        // credential carries the address in lower case.
        account.email = "Siti@KedaiJahit.MY";
        signIn.google.setAccount(account);
    }

    GoogleAuthController& auth() { return scope->read(googleAuthProvider); }
    LinkedAccount& linked() { return scope->read(linkedAccountProvider); }
    std::optional<AccountCredential> credential() { return waitForTask(linked().currentCredential()); }

    // The ID tokens the fake handed out, newest last.
    std::vector<std::string> idTokens() const {
        std::vector<std::string> tokens;
        for (const std::string& token : signIn.google.issuedTokens()) {
            // ID tokens are JWTs, whose encoded header begins with eyJ. The fake's access and
            // refresh tokens begin with ya29 and are left out.
            if (token.rfind("eyJ", 0) == 0) {
                tokens.push_back(token);
            }
        }
        return tokens;
    }

    int refreshRequests() const { return signIn.google.tokenRequests("refresh_token"); }

    TempPreferences preferences;
    TempAppPaths paths;
    FakeGoogleSignIn signIn;
    // Declared last, so it is destroyed first, while the preferences, paths and fake sign-in set
    // up above it still exist.
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>();
};

TEST_F(GoogleLinkedAccountTest, TheCredentialIsTheLinkedAccountsSubjectEmailAndIdToken) {
    EXPECT_EQ(linked().linkedEmail(), std::nullopt);
    EXPECT_EQ(credential(), std::nullopt);

    int changes = 0;
    // Connected before link(), or the change to the in-progress state would be missed and the
    // count would fall short of 2.
    QObject::connect(&linked(), &ChangeNotifier::changed, [&] { ++changes; });
    waitForTask(auth().link());
    ASSERT_TRUE(auth().state().isLinked());
    EXPECT_GE(changes, 2);  // in progress, then linked

    EXPECT_EQ(linked().linkedEmail(), "Siti@KedaiJahit.MY");
    ASSERT_EQ(idTokens().size(), 1u);
    const AccountCredential expected{"10769150350006150715113082367", "siti@kedaijahit.my",
                                     QString::fromStdString(idTokens().back()), appInstallId()};
    EXPECT_EQ(credential(), expected);
    // A fresh ID token is handed out as it is; asking for the credential costs no refresh request.
    EXPECT_EQ(refreshRequests(), 0);
}

TEST_F(GoogleLinkedAccountTest, TheProductServiceGetsTheIdTokenAndNeverTheDriveAccessToken) {
    FakeProductService service;
    waitForTask(auth().link());
    ASSERT_TRUE(auth().state().isLinked());
    // Drive access widens the same access token; it must still stay at home.
    ASSERT_EQ(waitForTask(scope->read(googleSignInProvider).requestScopes(
                  {QStringLiteral("https://www.googleapis.com/auth/drive.file")})),
              ScopeAnswer::granted);

    DirectoryApiClient directory(service.baseUrl(), linked(), {5s, 5s, 5s});
    EXPECT_THROW(waitForTask(directory.loadListing()), DirectoryApiError);  // no listing yet
    DirectoryListing listing;
    listing.shopName = QStringLiteral("Kedai Jahit Siti");
    waitForTask(directory.saveListing(std::nullopt, listing, false, QStringLiteral("draft")));

    const std::string idToken = idTokens().back();
    const auto requests = service.requests();
    // An assertion and not an expectation, because the indexed checks below would read past the
    // end of a shorter list.
    ASSERT_EQ(requests.size(), 3u);  // GET, PUT answered 404, POST
    EXPECT_EQ(requests[0].param("google_user_id"), "10769150350006150715113082367");
    EXPECT_EQ(requests[0].param("google_email"), "siti@kedaijahit.my");
    // The GET names the account in its query, while the POST carries the ID token in its body as
    // well as in the Authorization header.
    EXPECT_NE(requests[2].body.find(R"("id_token":")" + idToken + "\""), std::string::npos);
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("Authorization"), "Bearer " + idToken);
        // Each access and refresh token issued so far is looked for in the target, the body and
        // every header value of each request, so a leak fails wherever it occurs.
        for (const std::string& token : signIn.google.issuedTokens()) {
            if (token.rfind("ya29.fake-access", 0) == 0 || token.rfind("ya29.fake-refresh", 0) == 0) {
                EXPECT_EQ(request.target.find(token), std::string::npos);
                EXPECT_EQ(request.body.find(token), std::string::npos);
                for (const auto& [name, value] : request.headers) {
                    EXPECT_EQ(value.find(token), std::string::npos) << name;
                }
            }
        }
    }
}

TEST_F(GoogleLinkedAccountTest, AnExpiredIdTokenIsRenewedWhileTheRefreshTokenLasts) {
    FakeClock clock;
    clock.setNow(QDateTime::currentDateTime());
    waitForTask(auth().link());
    const std::optional<AccountCredential> first = credential();
    ASSERT_TRUE(first);

    // Two hours outlast the first ID token, so the next credential() makes one refresh request and
    // returns a new token for the same subject.
    clock.advance(2h);
    const std::optional<AccountCredential> renewed = credential();
    ASSERT_TRUE(renewed);
    EXPECT_EQ(refreshRequests(), 1);
    EXPECT_EQ(renewed->token.toStdString(), idTokens().back());
    EXPECT_NE(renewed->token, first->token);
    EXPECT_EQ(renewed->googleUserId, first->googleUserId);

    // Each start removes the refresh token: once the ID token expires there is no credential, and no
    // browser opens for it.
    waitForTask(registerDesktopGoogleSignIn());
    clock.advance(2h);
    EXPECT_EQ(credential(), std::nullopt);
    // The one opening is that of link() at the start; neither the renewal nor the failed attempt
    // added another.
    EXPECT_EQ(signIn.browser.opened.size(), 1);
}

TEST_F(GoogleLinkedAccountTest, AnIdTokenForAnotherClientOrAfterUnlinkGivesNoCredential) {
    signIn.google.setIdTokenAudience("someone-else.apps.googleusercontent.com");
    // Linking itself succeeds with the foreign audience; the ID token is turned down only when the
    // credential is asked for.
    waitForTask(auth().link());
    ASSERT_TRUE(auth().state().isLinked());
    EXPECT_EQ(credential(), std::nullopt);

    signIn.google.setIdTokenAudience({});
    // This second link yields a credential that is accepted, so the empty result after unlink()
    // below comes from the unlinking alone.
    waitForTask(auth().link());
    ASSERT_TRUE(credential());
    waitForTask(auth().unlink());
    EXPECT_EQ(linked().linkedEmail(), std::nullopt);
    EXPECT_EQ(credential(), std::nullopt);
}

TEST_F(GoogleLinkedAccountTest, AResetOfTheLinkStateMakesANewLinkedAccount) {
    waitForTask(auth().link());
    ASSERT_TRUE(linked().linkedEmail());
    // Resetting the auth provider also drops the linked account built on it. No link() follows:
    // the new controller finds its way back to the linked state by itself, which takes a while and
    // is therefore waited for.
    scope->invalidate(googleAuthProvider);
    EXPECT_FALSE(scope->isCreated(linkedAccountProvider));
    EXPECT_TRUE(waitUntil([&] { return auth().state().isLinked(); }));
    EXPECT_EQ(linked().linkedEmail(), "Siti@KedaiJahit.MY");
}

TEST(LinkedAccountProvider, AScopeWithoutAnAccountLinkSaysSo) {
    ProviderScope scope;
    EXPECT_THROW(scope.read(linkedAccountProvider), std::logic_error);
}

}  // namespace
