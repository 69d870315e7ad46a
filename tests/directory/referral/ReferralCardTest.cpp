/*
 * Drives a real ReferralCard in a window against a loopback HTTP service and judges it by the
 * widgets on screen, the requests the service logged and the preferences file on disk. The fixture
 * swaps in a fake account and an API client aimed at that service. A test then sets up answers,
 * links an account, opens the card and polls until the widgets settle, because answers arrive
 * through the event loop. PayoutFormTest adds the form on top: its card is already open when a
 * test body starts, and the helpers that wait for the form let the first answer in.
 */
#include "ReferralAnswers.h"

#include "directory/referral/CachedReferralNotifier.h"
#include "directory/referral/LabelValueRow.h"
#include "directory/referral/PayoutDetailsStore.h"
#include "directory/referral/ReferralApiClient.h"
#include "directory/referral/ReferralCard.h"
#include "directory/referral/ReferralInfoReader.h"
#include "directory/referral/ReferralView.h"
#include "platform/core/ProviderScope.h"
#include "support/FakeLinkedAccount.h"
#include "support/FakeProductService.h"
#include "support/FakeShareService.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"
#include "ui/widgets/SnackbarHost.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Answer = LoopbackHttpServer::Answer;

// Members are destroyed in reverse order of declaration: the window goes first and takes the card
// and snackbar host with it, then the scope the card refers to, and last the fakes and the
// temporary preferences.
class ReferralCardTest : public ::testing::Test {
protected:
    ReferralCardTest() {
        // The test keeps only a plain pointer to the fake so that it can link accounts later.
        // Ownership goes out with the returned unique_ptr.
        scope.overrideWith(linkedAccountProvider, [this](ProviderScope&) {
            auto fake = std::make_unique<FakeLinkedAccount>();
            account = fake.get();
            return fake;
        });
        // The limits of 500 ms let the timeout case finish quickly, yet stay above the 250 ms and
        // 300 ms delays used by tests whose answer has to arrive.
        scope.overrideWith(referralApiClientProvider, [this](ProviderScope& s) {
            return std::make_unique<ReferralApiClient>(service.baseUrl(), s.watch(linkedAccountProvider),
                                                       ReferralTimeLimits{500ms, 500ms});
        });
        // Reading the provider runs the factory above, which sets account. Without this, a test
        // that links an account before opening the card would use a null pointer.
        scope.read(linkedAccountProvider);
        window.resize(600, 900);
    }

    // The window is the parent and deletes the card. The call returns before any answer has been
    // handled, so callers wait for what they expect to see.
    ReferralCard* openCard() {
        auto* card = new ReferralCard(scope, &window);
        card->resize(560, 880);
        window.show();
        return card;
    }

    // Visibility is tested again after the wait, so a timeout gives null and the caller's
    // ASSERT_TRUE fails, even if a hidden view exists.
    ReferralView* shownView() {
        ReferralView* view = nullptr;
        waitUntil([&] {
            view = window.findChild<ReferralView*>();
            return view && view->isVisible();
        });
        return view && view->isVisible() ? view : nullptr;
    }

    // The payout form once it has looked up the stored details.
    QLineEdit* payoutField(const char* objectName) {
        // Looked up afresh on each poll, because the form may not exist until the card has its
        // first answer.
        QLineEdit* field = nullptr;
        waitUntil([&] {
            field = window.findChild<QLineEdit*>(QString::fromLatin1(objectName));
            return field && field->isVisible();
        });
        return field;
    }

    // A label that does not exist yet reads as empty text, so this can be polled while the card is
    // still building its widgets. The text of a hidden label is returned too.
    QString label(const char* objectName) {
        auto* found = window.findChild<QLabel*>(QString::fromLatin1(objectName));
        return found ? found->text() : QString();
    }

    // Gives empty text for a missing row, for the same reason as label().
    QString rowValue(const char* objectName) {
        auto* row = window.findChild<LabelValueRow*>(QString::fromLatin1(objectName));
        return row ? row->value() : QString();
    }

    // Compares the whole text, so a message that differs by one character runs into the timeout.
    bool waitForSnackbar(const QString& text) {
        return waitUntil([&] { return snackbars->currentText() == text; });
    }

    // Declared ahead of the scope so that the temporary preferences are in place before a provider
    // can read or write any.
    TempPreferences preferences;
    FakeProductService service;
    FakeShareService shares;
    FakeLinkedAccount* account = nullptr;
    ProviderScope scope;
    QWidget window;
    // Owned by the window through Qt parenting. It has to be declared after the window, which must
    // exist when this initializer runs.
    SnackbarHost* snackbars = new SnackbarHost(&window);
};

TEST_F(ReferralCardTest, ShowsAndStoresTheRecordOfTheLinkedAccount) {
    service.setReferral("shop@example.com", referralRecord("ANA10"));
    account->link(" Shop@Example.COM ");
    openCard();

    ASSERT_TRUE(shownView());
    const auto request = service.requests().at(0);
    EXPECT_EQ(request.target, referralPath + "?email=shop%40example.com");
    EXPECT_FALSE(request.headers.count("Authorization"));

    // Amounts are held in sen and shown in ringgit: the 123456 checked on disk below appears here
    // as RM 1234.56.
    EXPECT_EQ(rowValue("totalCommission"), "RM 1234.56");
    EXPECT_EQ(rowValue("pendingCommission"), "RM 1.50");
    EXPECT_EQ(rowValue("referralCode"), "ANA10");
    EXPECT_TRUE(label("referralTerms").contains("diskaun 10%, anda dapat komisen RM 5.00"));
    EXPECT_FALSE(window.findChild<QLabel*>("referralSuspended")->isVisible());

    // Read without another wait, so the card must have written its copy by the time the view is
    // visible.
    const QJsonObject onDisk = preferences.fileContent();
    EXPECT_EQ(onDisk.value("referral_cached_email").toString(), "shop@example.com");
    EXPECT_EQ(onDisk.value("referral_cached_total_commission_sen").toInteger(), 123456);
    // QJsonValue reports every JSON number as a double, so this shows that the amount was stored
    // as a number and not as text.
    EXPECT_TRUE(onDisk.value("referral_cached_total_commission_sen").isDouble());
}

TEST_F(ReferralCardTest, AnAccountWithoutReferralTakesNoRoomAndLosesItsCopy) {
    // Puts a copy for the same address in the cache first, so there is something to lose. The
    // service is given no record for that address.
    scope.read(cachedReferralProvider)
        .saveAndReload("shop@example.com", readReferralInfo(Json::parse(referralRecord("OLD"))));
    account->link("shop@example.com");
    ReferralCard* card = openCard();

    // Both conditions are awaited together, so a card that is hidden without having asked the
    // service does not pass.
    ASSERT_TRUE(waitUntil([&] { return service.requests().size() == 1 && card->isHidden(); }));
    EXPECT_FALSE(preferences.fileContent().contains("referral_cached_code"));
    EXPECT_FALSE(scope.read(cachedReferralProvider).state());
}

TEST_F(ReferralCardTest, ASwitchedOffProgrammeOffersRetryWhichAsksAgain) {
    // Scripted for two requests, so the retry meets the same refusal as the first attempt. The
    // card shows its own sentence for this code and not the "off" sent by the service.
    service.script("GET", referralPath,
                   Answer{.status = 403, .body = R"({"code":"referral_disabled","message":"off"})"}, 2);
    account->link("shop@example.com");
    openCard();

    ASSERT_TRUE(
        waitUntil([&] { return label("referralError") == "Referral program is currently unavailable."; }));
    auto* retry = window.findChild<QPushButton*>("retryReferral");
    ASSERT_TRUE(retry && retry->isVisible());
    EXPECT_EQ(retry->text(), "Retry");
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return service.requests().size() == 2; }));
}

TEST_F(ReferralCardTest, AServiceThatCannotBeReachedIsToldWithoutItsAddress) {
    // Stopped before the card opens, so the very first request fails to connect. The exact
    // comparison below leaves no room for a host or port in the message.
    service.stop();
    account->link("shop@example.com");
    openCard();

    EXPECT_TRUE(waitUntil([&] {
        return label("referralError") ==
               "The referral service could not be reached. Check the internet connection and try again.";
    }));
}

TEST_F(ReferralCardTest, AFailureShowsThisAccountsCopyButNeverAnotherAccounts) {
    CachedReferralNotifier& cache = scope.read(cachedReferralProvider);
    // The copy is tied to the address it is saved under, which decides below whether it may stand
    // in for a failed answer.
    cache.saveAndReload("shop@example.com", readReferralInfo(Json::parse(referralRecord("MINE"))));
    // Every request fails, so whatever the view shows can only have come from the cache.
    service.script("GET", referralPath, Answer{.status = 500, .body = R"({"code":"oops","message":"down"})"},
                   LoopbackHttpServer::always);
    account->link("shop@example.com");
    openCard();
    ASSERT_TRUE(shownView());
    EXPECT_EQ(rowValue("referralCode"), "MINE");
    EXPECT_FALSE(label("referralLastUpdated").isEmpty());

    account->link("other@example.com");
    ASSERT_TRUE(waitUntil([&] { return label("referralError") == "oops: down"; }));
    // The card may either delete the old view or merely hide it; both pass.
    auto* view = window.findChild<ReferralView*>();
    EXPECT_FALSE(view && view->isVisible());
}

TEST_F(ReferralCardTest, ASupersededAnswerNeverLands) {
    service.setReferral("first@example.com", referralRecord("FIRST"));
    service.setReferral("second@example.com", referralRecord("SECOND"));
    // Only the first account's request is slowed, whichever request reaches the server first.
    service.script("GET", referralPath, Answer{.body = referralRecord("FIRST"), .delay = 300ms}, 1, "first@");
    account->link("first@example.com");
    openCard();
    // Linked without waiting in between, so the first account's answer is still outstanding when
    // the account changes.
    account->link("second@example.com");

    ASSERT_TRUE(waitUntil([&] { return rowValue("referralCode") == "SECOND"; }));
    // Waits longer than the 300 ms delay, so the late answer has had time to arrive. Checking at
    // once would pass even if that answer later replaced the view and the stored copy.
    QTest::qWait(500);
    EXPECT_EQ(rowValue("referralCode"), "SECOND");
    EXPECT_EQ(preferences.fileContent().value("referral_cached_email").toString(), "second@example.com");
}

TEST_F(ReferralCardTest, CopiesAndSharesTheCodeAndLink) {
    service.setReferral("shop@example.com", referralRecord("ANA10"));
    account->link("shop@example.com");
    openCard();
    ASSERT_TRUE(shownView());

    // The clipboard is read straight after the click, so copying has to happen within the click.
    // Sharing may finish later and is therefore waited for.
    QTest::mouseClick(window.findChild<QToolButton*>("copyReferralCode"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ANA10");
    EXPECT_TRUE(waitForSnackbar("Referral code copied"));
    QTest::mouseClick(window.findChild<QPushButton*>("copyShareLink"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://tavrosel.app/r/ANA10");
    QTest::mouseClick(window.findChild<QPushButton*>("shareReferralLink"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !shares.sharedTexts.isEmpty(); }));
    EXPECT_EQ(shares.sharedTexts, QList<QString>{"https://tavrosel.app/r/ANA10"});
}

// Opens the card for a linked account in the constructor. The answer is not handled until
// something runs the event loop, so a test body can still script the service or store details
// before the form is made.
class PayoutFormTest : public ReferralCardTest {
protected:
    PayoutFormTest() {
        service.setReferral("shop@example.com", referralRecord("ANA10"));
        account->link("shop@example.com");
        openCard();
    }

    // payoutField() waits for each field to become visible, so calling this first also guarantees
    // that the form is there for save().
    void fill(const QString& name, const QString& bank, const QString& number) {
        payoutField("payoutFullName")->setText(name);
        payoutField("payoutBank")->setText(bank);
        payoutField("payoutAccountNumber")->setText(number);
    }
    // Finds the button without waiting, so the form must already have been shown, usually through
    // fill().
    void save() { QTest::mouseClick(window.findChild<QPushButton*>("savePayoutDetails"), Qt::LeftButton); }
    // Leaves out the GET requests for the referral record and keeps the order in which the service
    // logged the posts.
    std::vector<LoopbackHttpServer::LoggedRequest> payoutRequests() {
        std::vector<LoopbackHttpServer::LoggedRequest> found;
        for (const auto& request : service.requests()) {
            if (request.method == "POST") {
                found.push_back(request);
            }
        }
        return found;
    }
};

TEST_F(PayoutFormTest, SavesLocallyAndSendsWithOneMessage) {
    // A 404 here makes the client post the same body again to payoutPath. The user still sees one
    // message, for the final result.
    service.script("POST", payoutDetailsPath, Answer{.status = 404, .body = ""});
    service.script("POST", payoutPath, Answer{.status = 200, .body = "{}"});
    fill(" Ana Binti Ali ", "Maybank", "1234");
    save();

    ASSERT_TRUE(waitForSnackbar("Payout details saved locally and synced to backend."));
    const auto requests = payoutRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, requests[1].body);
    // Finding the text at position 0 means the body starts with it. Only this opening is fixed,
    // including the order of its keys and the trimmed name; what follows is left open.
    EXPECT_EQ(
        requests[0].body.rfind(R"({"email":"shop@example.com","full_name":"Ana Binti Ali","bank":"Maybank",)"
                               R"("account_number":"1234","google_user_id":"g-123",)",
                               0),
        0u);
    EXPECT_EQ(preferences.fileContent().value("referral_payout_full_name").toString(), "Ana Binti Ali");
}

TEST_F(PayoutFormTest, CtrlSSavesAsTheButtonDoes) {
    service.script("POST", payoutDetailsPath, Answer{.status = 200, .body = "{}"});
    fill("Ana", "Maybank", "1234");
    // Qt delivers shortcuts only in an active window, so the key press would be lost without this
    // wait.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(payoutField("payoutBank"), Qt::Key_S, Qt::ControlModifier);

    ASSERT_TRUE(waitForSnackbar("Payout details saved locally and synced to backend."));
    EXPECT_EQ(preferences.fileContent().value("referral_payout_bank").toString(), "Maybank");
}

TEST_F(PayoutFormTest, WhileSavingTheButtonTurnsAndTakesNoSecondPress) {
    // The delay keeps the save in progress long enough to watch the button, and ends before the
    // 500 ms limit turns it into a failure.
    service.script("POST", payoutDetailsPath, Answer{.status = 200, .body = "{}", .delay = 250ms});
    fill("Ana", "Maybank", "1234");
    auto* button = window.findChild<QPushButton*>("savePayoutDetails");
    // The cache key identifies the icon's content, so comparing it later shows that the resting
    // icon came back after the animation.
    const qint64 restingIcon = button->icon().cacheKey();
    save();

    ASSERT_TRUE(waitUntil([&] { return button->text() == "Saving..."; }));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->iconSize(), QSize(14, 14));
    const qint64 firstFrame = button->icon().cacheKey();
    EXPECT_TRUE(waitUntil([&] { return button->icon().cacheKey() != firstFrame; }));  // it turns
    // A click on a disabled button does nothing, which is why exactly one request is counted at
    // the end.
    save();

    ASSERT_TRUE(waitForSnackbar("Payout details saved locally and synced to backend."));
    EXPECT_EQ(button->text(), "Simpan butiran");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->icon().cacheKey(), restingIcon);
    EXPECT_EQ(payoutRequests().size(), 1u);
}

TEST_F(PayoutFormTest, TellsWhatHappenedWhenSendingFails) {
    struct Case {
        Answer answer;
        QString message;
    };
    // The 2 s delay outlasts the 500 ms limit and counts as a timeout. A 403 gets a fixed sentence
    // in place of the service's "nope", a 500 passes on the service's own message, and a 401 asks
    // for relinking.
    const Case cases[] = {
        {{.body = "{}", .delay = 2s},
         "Saved locally, but backend sync failed: Request timed out. You can retry by saving again."},
        {{.status = 403, .body = R"({"message":"nope"})"},
         "Saved locally, but backend sync failed: The payout email must match your authenticated account."},
        {{.status = 500, .body = R"({"message":"Bank service down"})"},
         "Saved locally, but backend sync failed: Bank service down. You can retry by saving again."},
        {{.status = 401, .body = ""},
         "Saved locally, but the service did not accept your Google sign-in. Relink your Google account and "
         "save "
         "again."},
    };
    fill("Ana", "Maybank", "1234");
    for (const Case& c : cases) {
        // The log and the snackbar are cleared for each case, so an earlier request or message
        // cannot satisfy the checks below.
        service.clearRequests();
        snackbars->hideCurrent();
        service.script("POST", payoutDetailsPath, c.answer);
        save();
        EXPECT_TRUE(waitForSnackbar(c.message)) << c.message.toStdString();
        // One post per case: none of these failures leads to the second address, as a 404 does.
        EXPECT_EQ(payoutRequests().size(), 1u);
        // The details are on disk although sending failed, as each message promises.
        const QJsonObject onDisk = preferences.fileContent();
        EXPECT_EQ(onDisk.value("referral_payout_email").toString(), "shop@example.com");
        EXPECT_EQ(onDisk.value("referral_payout_account_number").toString(), "1234");
    }
}

TEST_F(PayoutFormTest, AnEmptyFieldStopsTheSaveWithItsOwnMessage) {
    // Two spaces count as empty, because the fields are trimmed before they are checked.
    fill("Ana", "  ", "1234");
    save();
    // No message is expected to wait for, so the event loop is run until idle to let a wrongly
    // started save show itself.
    runUntilIdle();
    EXPECT_TRUE(window.findChild<QLabel*>("payoutBankError")->isVisible());
    EXPECT_FALSE(window.findChild<QLabel*>("payoutFullNameError")->isVisible());
    EXPECT_FALSE(window.findChild<QLabel*>("payoutAccountNumberError")->isVisible());
    EXPECT_TRUE(payoutRequests().empty());
    EXPECT_FALSE(preferences.fileContent().contains("referral_payout_email"));
}

TEST_F(PayoutFormTest, LoadsThisAccountsDetailsAndSavesUnderTheAccountLinkedNow) {
    // Stored before the card's first answer arrives, so the form finds them when it is made.
    scope.read(payoutDetailsStoreProvider).save({"Ana", "Maybank", "1234"}, "shop@example.com");
    EXPECT_EQ(payoutField("payoutFullName")->text(), "Ana");

    service.setReferral("second@example.com", referralRecord("SECOND"));
    account->link("second@example.com");
    ASSERT_TRUE(waitUntil([&] { return rowValue("referralCode") == "SECOND"; }));
    // The stored details belong to the first account, so the form comes up empty for the second.
    EXPECT_EQ(payoutField("payoutFullName")->text(), "");
    fill("Siti", "RHB", "5678");
    save();
    // No answer is scripted for the post, so the service's default reply is what counts as success
    // here.
    ASSERT_TRUE(waitForSnackbar("Payout details saved locally and synced to backend."));
    EXPECT_EQ(preferences.fileContent().value("referral_payout_email").toString(), "second@example.com");
}

}  // namespace
