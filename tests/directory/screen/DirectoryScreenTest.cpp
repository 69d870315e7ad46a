/*
 * Opens the whole DirectoryScreen and checks what it shows from a cached listing, how it checks
 * the form and how Ctrl+S starts a save. The fixture points the servers at the local machine and
 * leaves the account unlinked, so what the screen knows comes from the listing store and the typed
 * fields. Loading and syncing continue after the screen opens, so some checks look at the first
 * state at once and others wait for the final one.
 */
#include "directory/DirectoryListing.h"
#include "directory/DirectoryListingStore.h"
#include "directory/screen/DirectoryScreen.h"
#include "platform/core/AppConfig.h"
#include "platform/core/ProviderScope.h"
#include "support/FakeLinkedAccount.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The order of the members matters: the configuration override is made before the scope and lifted
// after it, so providers do not outlive the settings they were made with. Screens are local to
// each test and go before both.
struct DirectoryScreenFixture : testing::Test {
    DirectoryScreenFixture() {
        // All three services use the loopback address, so a test cannot reach a real server for
        // tiles, addresses or listings.
        config.tileServerBaseUrl = QStringLiteral("http://127.0.0.1:9");
        config.geocoderHost = QStringLiteral("http://127.0.0.1:9");
        config.makerServerBaseUrl = QStringLiteral("http://127.0.0.1:9");
        // Not linked: the background sync fails quietly into its own message.
        scope.overrideWith(linkedAccountProvider, [](ProviderScope&) { return std::make_unique<FakeLinkedAccount>(); });
    }

    // The caller owns the screen. Its loads are still running on return, which lets a test see the
    // "sync in progress" text first.
    std::unique_ptr<DirectoryScreen> open() {
        auto screen = std::make_unique<DirectoryScreen>(scope);
        screen->resize(900, 700);
        screen->show();
        return screen;
    }

    // Tries a single-line field, then a multi-line one, then a label. The name must belong to one
    // of these, as the label is used without a check.
    QString text(DirectoryScreen& screen, const char* objectName) {
        if (auto* line = screen.findChild<QLineEdit*>(objectName)) {
            return line->text();
        }
        if (auto* block = screen.findChild<QPlainTextEdit*>(objectName)) {
            return block->toPlainText();
        }
        return screen.findChild<QLabel*>(objectName)->text();
    }

    // Replaces the whole content in one step instead of sending key presses.
    void type(DirectoryScreen& screen, const char* objectName, const QString& value) {
        if (auto* line = screen.findChild<QLineEdit*>(objectName)) {
            line->setText(value);
        } else {
            screen.findChild<QPlainTextEdit*>(objectName)->setPlainText(value);
        }
    }

    TempAppPaths paths;
    TempPreferences preferences;
    AppConfig config;
    ProgramInstance<AppConfig>::ScopedOverride useConfig{config};
    ProviderScope scope;
};

TEST_F(DirectoryScreenFixture, OpensWithTheCachedListingAndItsStatus) {
    DirectoryListing cached;
    cached.id = QStringLiteral("42");
    cached.status = QStringLiteral("rejected");
    cached.reviewNotes = QStringLiteral("Gambar kabur");
    cached.shopName = QStringLiteral("Jahitan Siti");
    // The postcode is text, which keeps its leading zero.
    cached.postcode = QStringLiteral("01000");
    cached.latitude = 6.44;
    cached.longitude = 100.2;
    // Saved before the screen opens, because the screen fills its form from this store.
    scope.read(directoryListingStoreProvider).save(cached);

    auto screen = open();
    EXPECT_EQ(text(*screen, "shopNameFieldInput"), "Jahitan Siti");
    EXPECT_EQ(text(*screen, "listingStatusChip"), "Rejected");
    // Checked before the event loop has had a chance to run, while the sync is still pending.
    EXPECT_EQ(text(*screen, "directorySyncLine"), "Sedang sync data pelayan...");
    // The sync cannot reach the service; the cached copy stays and still counts as linked.
    EXPECT_TRUE(waitUntil([&] { return text(*screen, "directorySyncLine") == "Profil telah disambung ke pelayan."; }));
    // The rejected status brings up the box for the review notes and turns the button into one for
    // sending again.
    EXPECT_TRUE(screen->findChild<QWidget*>("rejectionBox")->isVisible());
    EXPECT_EQ(screen->findChild<QPushButton*>("submitListingButton")->text(), "Hantar Semula");
    // A listing with both coordinates counts as having its location chosen.
    EXPECT_EQ(text(*screen, "mapLocationLine"), "Lokasi kedai telah dipilih. Anda boleh ubah semula di peta.");
    // The postcode in the listing fills city and state from the table.
    EXPECT_EQ(text(*screen, "cityFieldInput"), "Kangar");
    EXPECT_EQ(text(*screen, "stateFieldInput"), "Perlis");
}

TEST_F(DirectoryScreenFixture, ChecksEveryFieldAndAsksForALocationBeforeSaving) {
    auto screen = open();
    EXPECT_EQ(text(*screen, "listingStatusChip"), "Draft");
    // On an empty form each field gets its own message, so the check does not stop at the first
    // fault.
    EXPECT_FALSE(screen->validateListingForm());
    EXPECT_EQ(text(*screen, "shopNameFieldMessage"), "Sila isi nama kedai/syarikat");
    EXPECT_EQ(text(*screen, "postcodeFieldMessage"), "Masukkan poskod 5 digit");
    EXPECT_EQ(text(*screen, "cityFieldMessage"), "City diperlukan");

    type(*screen, "shopNameFieldInput", "  Jahitan Siti ");
    type(*screen, "addressFieldInput", "No 1, Jalan Besar");
    // Everything but digits is dropped, so "50-000" becomes "50000" and passes the five-digit
    // check.
    type(*screen, "postcodeFieldInput", "50-000");
    type(*screen, "cityFieldInput", "Kuala Lumpur");
    type(*screen, "stateFieldInput", "WP");
    type(*screen, "contactNumberFieldInput", "0123456789");
    // Every field is fine, but no place on the map is chosen yet.
    EXPECT_FALSE(screen->validateListingForm());
    EXPECT_FALSE(screen->findChild<QLabel*>("postcodeFieldMessage")->isVisible());

    // The form can be read even though the check just failed, and the status is whatever the
    // caller passes in.
    const DirectoryListing listing = screen->listingFromForm(QStringLiteral("submitted"));
    EXPECT_EQ(listing.shopName, "Jahitan Siti");
    EXPECT_EQ(listing.postcode, "50000");
    EXPECT_EQ(listing.status, "submitted");
    // A listing typed in from scratch has no id, in contrast to the cached one with id 42.
    EXPECT_FALSE(listing.id.has_value());
}

TEST_F(DirectoryScreenFixture, CtrlSSavesADraftAfterCheckingTheForm) {
    auto screen = open();
    screen->activateWindow();
    // The shortcut works only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    auto* input = screen->findChild<QLineEdit*>("shopNameFieldInput");
    auto* message = screen->findChild<QLabel*>("shopNameFieldMessage");
    ASSERT_TRUE(waitUntil([&] { return input->isVisible(); }));
    // The message must be hidden at first, since its appearance is the sign that the key press was
    // taken.
    EXPECT_FALSE(message->isVisible());

    // A save waits for the loads of the opening, so the key is pressed until one is taken.
    EXPECT_TRUE(waitUntil([&] {
        // The form is still empty, so a press that is taken ends at the check and shows the
        // message, which stops the loop.
        QTest::keyClick(input, Qt::Key_S, Qt::ControlModifier);
        return message->isVisible();
    }));
    EXPECT_EQ(message->text(), "Sila isi nama kedai/syarikat");
}

}  // namespace
