/*
 * Plays two sign-in stories, one cancelled while the browser is awaited and one where the browser
 * cannot be opened, on both cards and in both languages. The test parameter picks a card, whose
 * fields name its page and widgets, and a language, which is the index into each pair of texts.
 * The fake browser has to be told how to behave before the link button is clicked.
 */
#include "cloud/google/GoogleAuthController.h"
#include "support/FakeGoogleSignIn.h"
#include "support/TestApp.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The two cards that link the Google account: the account screen's and the settings screen's.
struct Card {
    const char* location;
    const char* linkButton;
    const char* line;  // where the card tells the link state
    // Indexed by the language of the case: English first, then Malay.
    QString signedOut[2];
    // On the account card this is the same label as the link state; the settings card has a
    // separate one.
    const char* failureLine;  // where it tells a failed link
};

const Card accountCard{"/account", "googleLinkButton", "googleAccountStatus", {"Not linked", "Tidak dipaut"},
                       "googleAccountStatus"};
const Card settingsCard{"/settings", "driveLinkButton", "driveHealthLine",
                        {"Google Drive is not linked.", "Google Drive belum dipaut."}, "driveLinkError"};

struct Case {
    // A pointer to one of the two constants above, so the test name can be chosen by comparing
    // addresses.
    const Card* card;
    int language;  // 0 English, 1 Malay
};

class BrowserSignInCardsTest : public ::testing::TestWithParam<Case> {
protected:
    const Card& card() const { return *GetParam().card; }
    int language() const { return GetParam().language; }

    void open() {
        app.preferences().store().setString("app_locale_code", language() == 0 ? "en" : "ms");
        app.start();
        app.router().go(card().location);
        ASSERT_TRUE(app.waitForLocation(card().location));
    }
    QString shownText(const char* name) {
        auto* label = app.find<QLabel>(name);
        // A missing label and a hidden one both give an empty text. isVisibleTo() the window
        // leaves out whether the window itself is on screen.
        return label && label->isVisibleTo(label->window()) ? label->text() : QString();
    }
    QWidget* notice() { return app.find<QWidget>("browserSignInNotice"); }
    bool noticeShown() { return notice() && notice()->isVisibleTo(notice()->window()); }

    FakeGoogleSignIn signIn;
    TestApp app;
};

TEST_P(BrowserSignInCardsTest, WhileTheBrowserIsAwaitedTheCardSaysSoAndCancelStopsTheSignIn) {
    // The browser opens but the sign-in is never finished in it, so the wait lasts until it is
    // cancelled.
    signIn.browser.visits = false;
    open();
    EXPECT_FALSE(noticeShown());

    app.find<QPushButton>(card().linkButton)->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return noticeShown(); }));
    const QString waiting[] = {"Waiting for you to finish signing in to Google in your web browser.",
                               "Menunggu anda selesaikan log masuk Google dalam pelayar web anda."};
    EXPECT_EQ(shownText("browserSignInText"), waiting[language()]);
    auto* cancel = app.find<QPushButton>("browserSignInCancel");
    EXPECT_EQ(cancel->text(), language() == 0 ? "Cancel" : "Batal");

    cancel->click();
    ASSERT_TRUE(TestApp::waitUntil([&] { return !noticeShown(); }));
    // The notice, the line and the account state may change at different moments, so each is
    // waited for by itself.
    EXPECT_TRUE(TestApp::waitUntil([&] { return shownText(card().line) == card().signedOut[language()]; }));
    // Cancelling is not a failure: the state goes back to signed out rather than to an error.
    EXPECT_TRUE(TestApp::waitUntil(
        [&] { return app.scope().read(googleAuthProvider).state() == GoogleAuthState::signedOut(); }));
    // Holds for both cards, as the account page has no visible label of this name either.
    EXPECT_EQ(shownText("driveLinkError"), QString());
}

TEST_P(BrowserSignInCardsTest, ABrowserThatCannotBeOpenedIsAFailureTheCardShows) {
    signIn.browser.opens = false;
    open();

    app.find<QPushButton>(card().linkButton)->click();

    const QString failure[] = {"Error: The web browser could not be opened for Google sign-in.",
                               "Ralat: Pelayar web tidak dapat dibuka untuk log masuk Google."};
    // If the wait runs out, the text that was really shown is printed.
    EXPECT_TRUE(TestApp::waitUntil([&] { return shownText(card().failureLine) == failure[language()]; }))
        << shownText(card().failureLine).toStdString();
    EXPECT_FALSE(noticeShown());
    // The button has to be usable again so that the user can make another attempt.
    EXPECT_TRUE(app.find<QPushButton>(card().linkButton)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothCardsInBothLanguages, BrowserSignInCardsTest,
                         ::testing::Values(Case{&accountCard, 0}, Case{&accountCard, 1}, Case{&settingsCard, 0},
                                           Case{&settingsCard, 1}),
                         [](const auto& info) {
                             // Builds names such as "AccountEnglish" or, for the settings card
                             // with language 1, "SettingsMalay".
                             return std::string(info.param.card == &accountCard ? "Account" : "Settings") +
                                    (info.param.language == 0 ? "English" : "Malay");
                         });

}  // namespace
