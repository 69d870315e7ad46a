/*
 * Starts the whole app on the account page, clicks its buttons and reads the widgets by object
 * name, with a fake Google and a fake product service behind them. A click on the link button runs
 * the sign-in against the fake, and the status label, the referral card, the drawer and the
 * dashboard are then expected to follow the account. Language and server address have to be set
 * before the app starts. Results arrive later through the event loop, so the tests wait for a text
 * or a widget instead of reading it straight after a click.
 */
#include "app/dashboard/GreetingAvatar.h"
#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/GoogleAccountCard.h"
#include "directory/DirectoryEntryCard.h"
#include "directory/referral/LabelValueRow.h"
#include "directory/referral/ReferralCard.h"
#include "support/FakeGoogleSignIn.h"
#include "support/FakeProductService.h"
#include "support/TestApp.h"
#include "ui/widgets/SnackbarHost.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct Texts {
    QString localeCode;
    QString notLinked;
    QString linkedAs;
    QString error;
    QString link;
    QString relink;
    QString unlink;
    QString unlinkUnconfirmed;
};

const Texts english{"en", "Not linked", "Linked as ", "Error: ", "Link Google Drive", "Relink Google Drive", "Unlink",
                    "Unlinked on this computer, but Google could not confirm that it revoked Tavrosel's access. You "
                    "can remove it in your Google Account's security settings."};
const Texts malay{"ms", "Tidak dipaut", "Dipaut sebagai ", "Ralat: ", "Paut Google Drive", "Paut semula Google Drive",
                  "Nyahpaut",
                  "Dinyahpaut pada komputer ini, tetapi Google tidak dapat mengesahkan bahawa akses Tavrosel telah "
                  "dibatalkan. Anda boleh membuangnya dalam tetapan keselamatan Akaun Google anda."};

class AccountScreenTest : public ::testing::Test {
protected:
    // The app object already exists here but is started only in openAccount, so the address is in
    // place before any page makes a request.
    AccountScreenTest() { signIn.config().makerServerBaseUrl = service.baseUrl(); }

    void openAccount(const QString& localeCode) {
        // Stored before start() so that the app comes up in this language.
        app.preferences().store().setString("app_locale_code", localeCode);
        app.start();
        app.router().go("/account");
        ASSERT_TRUE(app.waitForLocation("/account"));
    }

    QLabel* status() { return app.find<QLabel>("googleAccountStatus"); }
    QPushButton* linkButton() { return app.find<QPushButton>("googleLinkButton"); }
    QPushButton* unlinkButton() { return app.find<QPushButton>("googleUnlinkButton"); }
    QString snackbar() {
        // A window without a snackbar host gives the same empty text as a host that shows nothing.
        const SnackbarHost* host = SnackbarHost::of(&app.window());
        return host ? host->currentText() : QString();
    }
    bool statusBecomes(const QString& text) {
        // The label is looked up anew on each try, and a missing one counts as not there yet.
        return TestApp::waitUntil([&] { return status() && status()->text() == text; }, 10000);
    }

    // The two fakes are declared before the app and so destroyed after it: the app never outlives
    // the servers it talks to.
    FakeGoogleSignIn signIn;
    FakeProductService service;
    TestApp app;
};

// Adds the language parameter to the plain fixture, so tests with and without a parameter share
// the same helpers.
class AccountScreenLanguages : public AccountScreenTest, public ::testing::WithParamInterface<Texts> {};

TEST_P(AccountScreenLanguages, TheGoogleCardFollowsALinkAndAnUnlink) {
    const Texts& texts = GetParam();
    openAccount(texts.localeCode);
    ASSERT_NE(app.window().findChild<GoogleAccountCard*>(), nullptr);
    EXPECT_EQ(status()->text(), texts.notLinked);
    EXPECT_EQ(linkButton()->text(), texts.link);
    EXPECT_TRUE(linkButton()->isEnabled());
    // isHidden() asks about the button itself, whether or not the window around it is on screen.
    EXPECT_TRUE(unlinkButton()->isHidden());

    linkButton()->click();
    ASSERT_TRUE(statusBecomes(texts.linkedAs + "siti@kedaijahit.my"));
    // One button serves both purposes: once an account is linked it stays enabled and offers to
    // link again.
    EXPECT_EQ(linkButton()->text(), texts.relink);
    EXPECT_TRUE(linkButton()->isEnabled());
    EXPECT_FALSE(unlinkButton()->isHidden());
    EXPECT_EQ(unlinkButton()->text(), texts.unlink);

    unlinkButton()->click();
    ASSERT_TRUE(statusBecomes(texts.notLinked));
    EXPECT_TRUE(unlinkButton()->isHidden());
    EXPECT_EQ(linkButton()->text(), texts.link);
    // A revoke that Google answered needs no message; the one below belongs to the unconfirmed
    // case.
    EXPECT_TRUE(snackbar().isEmpty());

    // Google does not answer the revoke: unlinked here all the same, and told so.
    linkButton()->click();
    ASSERT_TRUE(statusBecomes(texts.linkedAs + "siti@kedaijahit.my"));
    // Set after the link is complete, so that the failure meets the click on unlink that follows.
    signIn.google.script("POST", "/revoke", {.status = 503, .body = "unavailable"});
    unlinkButton()->click();
    ASSERT_TRUE(statusBecomes(texts.notLinked));
    // Waited for separately, because the message may appear after the status has already changed.
    EXPECT_TRUE(TestApp::waitUntil([&] { return snackbar() == texts.unlinkUnconfirmed; }));
}

// The locale code becomes the end of the test name, which gives "en" and "ms".
INSTANTIATE_TEST_SUITE_P(BothLanguages, AccountScreenLanguages, ::testing::Values(english, malay),
                         [](const auto& info) { return info.param.localeCode.toStdString(); });

TEST_F(AccountScreenTest, AFailedLinkShowsItsErrorAndLetsTheUserTryAgain) {
    // The browser part succeeds and the exchange for a token fails, so the error comes from the
    // last stretch of the sign-in.
    signIn.google.script("POST", "/token", {.status = 500, .body = R"({"error":"backend_error"})"});
    openAccount("en");

    linkButton()->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return status()->text().startsWith("Error: Google sign-in failed"); }));
    EXPECT_TRUE(linkButton()->isEnabled());
    // Still the text for a first link, as no account was stored.
    EXPECT_EQ(linkButton()->text(), english.link);
    EXPECT_TRUE(unlinkButton()->isHidden());
}

TEST_F(AccountScreenTest, TheReferralCardBelowFollowsTheLinkedAccount) {
    // The fake keeps the referral under the e-mail of the account that the fake Google signs in,
    // so the look-up finds it only after the link.
    service.setReferral("siti@kedaijahit.my", R"({"code":"SITI10","status":"active",
        "share_url":"https://tavrosel.app/r/SITI10",
        "stats":{"total_referrals":1,"total_commission":500,"pending_commission":500,"paid_commission":0},
        "program":{"discount_type":"percent","discount_value":10,"commission_type":"fixed","commission_value":5}})");
    openAccount("en");
    auto* referral = app.window().findChild<ReferralCard*>();
    ASSERT_NE(referral, nullptr);
    EXPECT_FALSE(referral->isVisible());  // no account, no e-mail: no room at all

    linkButton()->click();
    ASSERT_TRUE(statusBecomes("Linked as siti@kedaijahit.my"));
    auto* code = app.find<LabelValueRow>("referralCode");
    // The row is searched for again on each try, since it may not exist until the referral has
    // arrived; the pointer used below is the one found last.
    ASSERT_TRUE(TestApp::waitUntil([&] { return (code = app.find<LabelValueRow>("referralCode")) && code->isVisible(); },
                                   10000));
    EXPECT_EQ(code->value(), "SITI10");
    // The cards in order, 16 apart: the Google account, the way into the directory, the referral.
    const QWidget* googleCard = app.window().findChild<GoogleAccountCard*>();
    const QWidget* directoryCard = app.window().findChild<DirectoryEntryCard*>();
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height. A card
    // with top 0 and height 100 has bottom 99, so the next one starts at 99 + 1 + 16 = 116.
    EXPECT_EQ(directoryCard->geometry().top(), googleCard->geometry().bottom() + 1 + 16);
    EXPECT_EQ(referral->geometry().top(), directoryCard->geometry().bottom() + 1 + 16);
    const auto lookups = service.requests();
    ASSERT_FALSE(lookups.empty());
    // The e-mail travels in the query, with its @ written as %40.
    EXPECT_EQ(lookups.back().target, FakeProductService::path("referral") + "?email=siti%40kedaijahit.my");
    // The product service gets no credentials with the look-up.
    EXPECT_EQ(lookups.back().header("Authorization"), "");

    unlinkButton()->click();
    ASSERT_TRUE(statusBecomes("Not linked"));
    EXPECT_TRUE(TestApp::waitUntil([&] { return !referral->isVisible(); }));
}

TEST_F(AccountScreenTest, TheDrawerLeadsHereAndTheLinkedAccountNamesTheUserInTheDrawerAndOnTheDashboard) {
    openAccount("en");
    linkButton()->click();
    ASSERT_TRUE(statusBecomes("Linked as siti@kedaijahit.my"));
    // The picture is fetched after the link itself, so the test waits until its file is known
    // before it opens the dashboard.
    ASSERT_TRUE(TestApp::waitUntil(
        [&] { return app.scope().read(cachedGoogleProfileProvider).state().avatarFilePath.has_value(); }));

    app.router().go("/");
    ASSERT_TRUE(app.waitForLocation("/"));
    auto* name = app.find<QLabel>("greetingName");
    ASSERT_NE(name, nullptr);
    // The greeting uses the account's display name; the e-mail appears only as the subtitle in the
    // drawer.
    EXPECT_EQ(name->text(), "Siti Aminah");
    EXPECT_TRUE(app.find<GreetingAvatar>("greetingAvatar")->hasPicture());

    app.find<QToolButton>("appBarMenu")->click();
    QPushButton* accountEntry = nullptr;
    // The entry may not exist before the drawer opens, so it is looked for until it is found.
    ASSERT_TRUE(TestApp::waitUntil([&] { return (accountEntry = app.find<QPushButton>("drawerAccount")) != nullptr; }));
    EXPECT_EQ(app.find<QLabel>("drawerHeaderName")->text(), "Siti Aminah");
    EXPECT_EQ(app.find<QLabel>("drawerHeaderSubtitle")->text(), "siti@kedaijahit.my");
    EXPECT_EQ(accountEntry->text(), "Account");
    accountEntry->click();
    EXPECT_TRUE(app.waitForLocation("/account"));
}

}  // namespace
