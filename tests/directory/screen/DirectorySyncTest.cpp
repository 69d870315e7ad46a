/*
 * Opens the directory screen in a window against a fake service and checks what it sends, caches
 * and shows. The fixture owns the shared state: the service, the settings, the provider scope with
 * the listing cache, and the window with its message bar. A test scripts answers by method and
 * path and often caches a listing, then opens the screen and works it through its widgets or by
 * calling its tasks directly. Answers meant for the first load have to be scripted before the
 * screen opens, and those for later calls after that load has ended. An enabled draft button is
 * the sign that the screen is idle again.
 */
#include "directory/DirectoryListing.h"
#include "directory/DirectoryListingStore.h"
#include "directory/ShopImageFiles.h"
#include "directory/screen/DirectoryScreen.h"
#include "platform/core/AppConfig.h"
#include "platform/core/ProviderScope.h"
#include "support/CoveredButtons.h"
#include "support/FakeImagePicker.h"
#include "support/FakeLinkedAccount.h"
#include "support/FakeProductService.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"
#include "support/TestPictures.h"
#include "support/WaitForTask.h"
#include "ui/theme/OutlinedButton.h"
#include "ui/widgets/SnackbarHost.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Answer = LoopbackHttpServer::Answer;

const std::string listingPath = FakeProductService::path("directory/me");
const std::string logoPath = FakeProductService::path("directory/me/logo");

// A listing as the service answers it, with the given id, status and version.
std::string serviceListing(const std::string& id, const std::string& status, int version,
                           const std::string& shopName = "Jahitan Siti") {
    // The texts go into the JSON unescaped, so an id, status or shop name with a quote or
    // backslash would break the answer. The version is written as a bare number: version 7 gives
    // "version":7, while id 42 gives "id":"42".
    return R"({"id":")" + id + R"(","status":")" + status + R"(","version":)" + std::to_string(version) +
           R"(,"profile":{"shopName":")" + shopName +
           R"(","address":"No 1","postcode":"40000","city":"Klang","state":"Selangor",
             "contactNumber":"0123456789","latitude":3.04,"longitude":101.45,
             "logoUrl":"https://cdn.example/old.jpg"}})";
}

class DirectorySyncTest : public ::testing::Test {
protected:
    // The addresses are set after useConfig has been built over config, and one test changes them
    // later still, so the tests depend on the override seeing changes to config itself.
    DirectorySyncTest() {
        config.makerServerBaseUrl = service.baseUrl();
        // Tiles are answered (404), so the map preview stays out of the messages under test.
        config.tileServerBaseUrl = service.baseUrl();
        // A loopback address keeps location lookups on this machine, so no test depends on an
        // outside service.
        config.geocoderHost = QStringLiteral("http://127.0.0.1:9");
        // The scope owns the fake account, and the fixture keeps only a plain pointer to it for
        // linking and unlinking.
        scope.overrideWith(linkedAccountProvider, [this](ProviderScope&) {
            auto fake = std::make_unique<FakeLinkedAccount>();
            account = fake.get();
            return fake;
        });
        // This read comes before the first use of account because the factory above is what sets
        // the pointer.
        scope.read(linkedAccountProvider);
        account->link(QStringLiteral("shop@example.com"));
        window.resize(900, 800);
    }

    DirectoryScreen* open() {
        auto* screen = new DirectoryScreen(scope, &window);
        // A widget can have only one layout, and some tests open a second screen in the same
        // window, so the layout is made on the first call and reused afterwards.
        if (!window.layout()) {
            // As in the program's window, which lays its page out above a message.
            (new QVBoxLayout(&window))->setContentsMargins(0, 0, 0, 0);
        }
        // The layout makes the screen a child of the window, which deletes it at the end unless
        // the test has deleted it earlier.
        window.layout()->addWidget(screen);
        window.show();
        return screen;
    }

    // Opens the screen and waits until its first load from the service has ended.
    DirectoryScreen* openSynced() {
        DirectoryScreen* screen = open();
        // Saving is disabled while a load runs, so the enabled button shows that the load has
        // ended, whether it succeeded or failed. The check does not stop the test, because the
        // fatal googletest assertions cannot be used in a function that returns a value.
        EXPECT_TRUE(waitUntil([&] { return saveButton(screen, "saveDraftButton")->isEnabled(); }));
        return screen;
    }

    // Fills in the text fields by object name but sets no location, so a save attempted afterwards
    // can be refused for the missing location alone.
    void fillValidForm(DirectoryScreen* screen) {
        for (const auto& [name, value] :
             std::initializer_list<std::pair<const char*, const char*>>{{"shopNameFieldInput", "Jahitan Siti"},
                                                                        {"postcodeFieldInput", "40000"},
                                                                        {"contactNumberFieldInput", "0123456789"}}) {
            screen->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(value));
        }
        screen->findChild<QPlainTextEdit*>("addressFieldInput")->setPlainText(QStringLiteral("No 1"));
    }

    // A valid listing with a location, as a cached copy the screen opens with.
    void cacheListingWithLocation(std::optional<QString> shopImage = std::nullopt) {
        // The listing has to be saved before the screen is opened, since the screen takes its
        // starting content from the store. No id or status is set, so tests can tell the service's
        // answer by those fields.
        DirectoryListing cached;
        cached.shopName = QStringLiteral("Jahitan Siti");
        cached.address = QStringLiteral("No 1");
        cached.postcode = QStringLiteral("40000");
        cached.contactNumber = QStringLiteral("0123456789");
        cached.latitude = 3.04;
        cached.longitude = 101.45;
        cached.logoPath = std::move(shopImage);
        scope.read(directoryListingStoreProvider).save(cached);
    }

    static QPushButton* saveButton(DirectoryScreen* screen, const char* name) {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    QString label(DirectoryScreen* screen, const char* name) {
        return screen->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    // Only the text showing now is compared. A message left over from an earlier step satisfies
    // the wait at once, so a test that expects the same text twice has to hide the first one in
    // between.
    bool waitForSnackbar(const QString& text) {
        return waitUntil([&] { return snackbars->currentText() == text; }, 8000);
    }

    int requestsOf(const std::string& method) {
        int count = 0;
        for (const auto& request : service.requests()) {
            // The comparison adds 1 or 0. The path must match exactly, so image uploads, which go
            // to the longer logo path, are not counted.
            count += request.method == method && request.path == listingPath;
        }
        return count;
    }

    // Members are destroyed in reverse order, so the window goes first, together with its screens
    // and the message bar, while the scope, the settings and the service they use still exist.
    // Moving window above scope would turn that round.
    TempAppPaths paths;
    TempPreferences preferences;
    FakeProductService service;
    AppConfig config;
    ProgramInstance<AppConfig>::ScopedOverride useConfig{config};
    FakeLinkedAccount* account = nullptr;
    ProviderScope scope;
    QWidget window;
    SnackbarHost* snackbars = new SnackbarHost(&window);
};

TEST_F(DirectorySyncTest, ANewShopStartsAsAQuietDraftAndNeedsALocationBeforeSaving) {
    // A 404 for the listing means that the shop has none yet. That is an ordinary start, so the
    // checks below expect the draft state and no message at all.
    service.script("GET", listingPath, Answer{404, "", "text/plain"});
    DirectoryScreen* screen = openSynced();
    EXPECT_EQ(label(screen, "listingStatusChip"), "Draft");
    EXPECT_EQ(label(screen, "directorySyncLine"), "");
    EXPECT_EQ(snackbars->currentText(), "");

    fillValidForm(screen);
    saveButton(screen, "submitListingButton")->click();
    EXPECT_TRUE(waitForSnackbar("Sila pilih lokasi kedai di peta dahulu."));
    // The refusal happens before anything leaves the form: neither an update nor a creation is
    // sent, and the store stays empty.
    EXPECT_EQ(requestsOf("PUT") + requestsOf("POST"), 0);
    EXPECT_FALSE(scope.read(directoryListingStoreProvider).load().has_value());
}

TEST_F(DirectorySyncTest, ASubmissionCreatesTheListingAndCachesTheServicesAnswer) {
    cacheListingWithLocation();
    service.script("GET", listingPath, Answer{404, "", "text/plain"});
    // Saving tries an update first. The no_profile code in this 404 is what turns the save into a
    // creation, so one click gives exactly one PUT followed by one POST.
    service.script("PUT", listingPath, Answer{404, R"({"code":"no_profile","message":"none"})"});
    service.script("POST", listingPath, Answer{201, serviceListing("42", "submitted", 1)});
    DirectoryScreen* screen = openSynced();

    saveButton(screen, "submitListingButton")->click();
    EXPECT_TRUE(waitForSnackbar("Direktori berjaya dihantar untuk semakan."));
    EXPECT_EQ(requestsOf("PUT"), 1);
    EXPECT_EQ(requestsOf("POST"), 1);
    EXPECT_EQ(label(screen, "listingStatusChip"), "Submitted");
    EXPECT_EQ(label(screen, "directorySyncLine"), "Profil telah disambung ke pelayan.");

    // The preferences file is read directly instead of through the store, so the stored key and
    // the number of fields are checked as well. A field added to or dropped from the stored form
    // changes the 22.
    const QJsonObject cached =
        QJsonDocument::fromJson(preferences.fileContent().value("directory_listing_v1").toString().toUtf8()).object();
    EXPECT_EQ(cached.keys().size(), 22);
    EXPECT_EQ(cached.value("id").toString(), "42");
    EXPECT_TRUE(saveButton(screen, "saveDraftButton")->isEnabled());
    // The draft is saved by an outlined button with the save icon, beside the filled submit button.
    EXPECT_NE(qobject_cast<OutlinedButton*>(saveButton(screen, "saveDraftButton")), nullptr);
}

TEST_F(DirectorySyncTest, AVersionConflictReloadsTheServicesListing) {
    cacheListingWithLocation();
    DirectoryScreen* screen = openSynced();
    // Both answers are scripted after the first load, so that load cannot already bring in the
    // newer listing. The 409 then makes the screen fetch again, and version 7 with its name and
    // status replaces what the form held.
    service.script("PUT", listingPath, Answer{409, R"({"code":"version_conflict","message":"changed"})"});
    service.script("GET", listingPath, Answer{200, serviceListing("42", "approved", 7, "Jahitan Baru")});

    saveButton(screen, "saveDraftButton")->click();
    EXPECT_TRUE(waitForSnackbar("Konflik dikesan. Data pelayan terkini digunakan untuk elak ketidakpadanan."));
    EXPECT_EQ(screen->findChild<QLineEdit*>("shopNameFieldInput")->text(), "Jahitan Baru");
    EXPECT_EQ(label(screen, "listingStatusChip"), "Approved");
    EXPECT_TRUE(saveButton(screen, "saveDraftButton")->isEnabled());
}

TEST_F(DirectorySyncTest, FailureMessagesTable) {
    // Each row gives one bad answer and the three texts it leads to: on a reload, on a background
    // sync and on a save. When the failure has a reason, as with "Server down", the reason stands
    // between the opening words and the request to try again; a body that is not JSON gets a
    // general text without one.
    struct Case {
        const char* name;
        Answer answer;
        const char* loadText;
        const char* backgroundText;
        const char* saveText;
    };
    const Case cases[] = {
        {"refused by the service", Answer{500, R"({"message":"Server down"})"},
         "Gagal muat semula direktori: Server down Sila cuba lagi.", "Gagal sync direktori: Server down Sila cuba lagi.",
         "Gagal simpan direktori: Server down Sila cuba lagi."},
        {"JSON that is no listing", Answer{200, "[1,2]"},
         "Gagal muat semula direktori: Unexpected profile response. Sila cuba lagi.",
         "Gagal sync direktori: Unexpected profile response. Sila cuba lagi.",
         "Gagal simpan direktori: Unexpected profile response. Sila cuba lagi."},
        {"an answer that is not JSON", Answer{200, "<html>Log in to the hotel Wi-Fi</html>", "text/html"},
         "Tidak dapat muat semula direktori sekarang.", "Tidak dapat sync direktori sekarang.",
         "Tidak dapat simpan direktori sekarang. Sila cuba lagi."},
    };
    cacheListingWithLocation();
    DirectoryScreen* screen = openSynced();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is scripted anew before each of the three calls, so each one meets the
        // failure under test.
        service.script("GET", listingPath, c.answer);
        waitForTask(screen->reloadDirectoryListing(true), 8000);
        EXPECT_EQ(snackbars->currentText(), c.loadText);
        // Without hiding the message, a call that showed nothing could leave the previous text on
        // view for the next check.
        snackbars->hideCurrent();
        service.script("GET", listingPath, c.answer);
        waitForTask(screen->syncDirectoryInBackground(), 8000);
        EXPECT_EQ(snackbars->currentText(), c.backgroundText);
        snackbars->hideCurrent();
        service.script("PUT", listingPath, c.answer);
        waitForTask(screen->saveDirectoryListing(QStringLiteral("draft")), 8000);
        EXPECT_EQ(snackbars->currentText(), c.saveText);
        snackbars->hideCurrent();
        // What the user typed stays, and the cache holds the listing made from the form.
        EXPECT_EQ(screen->findChild<QLineEdit*>("shopNameFieldInput")->text(), "Jahitan Siti");
        // A failed save still writes to the store first, so the user's listing survives on this
        // computer with the status that was asked for.
        EXPECT_EQ(scope.read(directoryListingStoreProvider).load()->status, "draft");
    }
}

// The screen speaks Malay only, so the reason a call could not start is Malay too.
TEST_F(DirectorySyncTest, WithoutALinkedAccountTheFailuresAreWhollyMalay) {
    // The fixture has linked an account, so it is unlinked before the screen opens and starts its
    // first sync.
    account->unlink();
    cacheListingWithLocation();
    DirectoryScreen* screen = open();
    const QString reason = QStringLiteral("Pautkan akaun Google anda untuk menggunakan direktori perniagaan.");
    // The opening sync fails by itself and fills the reason into its own message; the save below
    // puts the same reason into a different sentence.
    EXPECT_TRUE(waitForSnackbar(QStringLiteral("Gagal sync direktori: %1 Sila cuba lagi.").arg(reason)));
    snackbars->hideCurrent();

    ASSERT_TRUE(waitUntil([&] { return saveButton(screen, "saveDraftButton")->isEnabled(); }));
    waitForTask(screen->saveDirectoryListing(QStringLiteral("draft")), 8000);
    EXPECT_EQ(snackbars->currentText(), QStringLiteral("Gagal simpan direktori: %1 Sila cuba lagi.").arg(reason));
    // The missing account is noticed before any request is made, so the service sees no call for
    // the listing.
    EXPECT_EQ(requestsOf("GET") + requestsOf("PUT") + requestsOf("POST"), 0);
}

TEST_F(DirectorySyncTest, ConnectionTroubleIsToldAtMostOnceEveryTwoSeconds) {
    cacheListingWithLocation();
    // The address is changed before the screen opens, so the first load already fails to connect
    // and shows the first message.
    config.makerServerBaseUrl = QStringLiteral("http://127.0.0.1:9");
    DirectoryScreen* screen = openSynced();
    const QString message = QStringLiteral("Tidak dapat sambung ke pelayan. Sila cuba lagi.");
    EXPECT_TRUE(waitForSnackbar(message));
    snackbars->hideCurrent();

    // This reload fails soon after the first message, inside the two seconds, so it has to stay
    // silent. The hidden message shows that nothing new was put up.
    waitForTask(screen->reloadDirectoryListing(true), 8000);
    EXPECT_EQ(snackbars->currentText(), "");
    // Waiting 2100 ms goes just past the limit of two seconds, so the next failure may be told
    // again.
    QTest::qWait(2100);
    waitForTask(screen->reloadDirectoryListing(true), 8000);
    EXPECT_EQ(snackbars->currentText(), message);
}

TEST_F(DirectorySyncTest, MessagesNeverCoverTheFormsButtons) {
    service.script("GET", listingPath, Answer{404, "", "text/plain"});
    for (const QSize size : {QSize(900, 600), QSize(1400, 900)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        // Sized before it is shown: a shown window takes a new size only later.
        window.resize(size);
        DirectoryScreen* screen = openSynced();
        // Qt settles layouts in its event loop, so pending events run before the scroll range is
        // read.
        runEventTurns();
        auto* scroll = screen->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        snackbars->show(QStringLiteral("Tidak dapat memuat jubin peta (OSM). Sila cuba lagi."));
        QScrollBar* bar = scroll->verticalScrollBar();
        // Without a scroll range the loop would test a single position and prove little.
        ASSERT_GT(bar->maximum(), 0);
        // Wherever the form is scrolled, the message lies over none of its buttons nor the bar's.
        for (int position = 0;; position = std::min(position + 40, bar->maximum())) {
            SCOPED_TRACE(position);
            bar->setValue(position);
            EXPECT_EQ(buttonsUnder(&window, snackbars->geometry()), QStringList());
            if (position == bar->maximum()) {
                break;
            }
        }
        // A button that is not visible cannot be covered either, so both save buttons must show
        // some area for the checks above to mean anything.
        for (const char* name : {"saveDraftButton", "submitListingButton"}) {
            EXPECT_FALSE(shownArea(saveButton(screen, name)).isEmpty()) << name;
        }
        snackbars->hideCurrent();
        // Deleting the screen also takes it out of the shared layout, so the next size is tested
        // with one screen in the window.
        delete screen;
    }
}

TEST_F(DirectorySyncTest, TheShopImageIsUploadedCutToSixteenByNineAndItsCopyIsRemoved) {
    QTemporaryDir pictures;
    const QString photo = pictures.filePath(QStringLiteral("Kedai.JPG"));
    // The picture is 4:3. A 16:9 cut over its full width is 4000 by 2250, and at 0.4 of that size
    // it measures the 1600 by 900 expected below.
    writeTestPicture(photo, QSize(4000, 3000), "jpeg");
    FakeImagePicker picker;
    // The answer is queued before the click, because the picker is asked as soon as the button is
    // pressed.
    picker.answers.enqueue(photo);
    cacheListingWithLocation();
    DirectoryScreen* screen = openSynced();

    screen->findChild<QPushButton*>("uploadShopImageButton")->click();
    // The remove button appears once the picked image has been taken into the form; saving earlier
    // could send the listing without it.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QPushButton*>("removeShopImageButton")->isVisible(); }));
    saveButton(screen, "saveDraftButton")->click();
    EXPECT_TRUE(waitForSnackbar("Maklumat Direktori berjaya disimpan."));

    // The requests are kept in a local copy, so the iterators taken from it below stay valid and
    // belong to one container.
    const auto uploads = service.requests();
    const auto upload = std::find_if(uploads.begin(), uploads.end(), [](const auto& r) { return r.path == logoPath; });
    ASSERT_NE(upload, uploads.end());
    // In a multipart upload the part with a file name is the image; parts without one are plain
    // fields.
    const auto file = std::find_if(upload->parts.begin(), upload->parts.end(),
                                   [](const auto& part) { return !part.filename.empty(); });
    ASSERT_NE(file, upload->parts.end());
    EXPECT_TRUE(QString::fromStdString(file->filename).contains(QRegularExpression("^store_image_pre_[0-9]{13}\\.jpg$")))
        << file->filename;
    const QImage sent = QImage::fromData(QByteArray::fromStdString(file->content), "JPEG");
    EXPECT_EQ(sent.size(), QSize(1600, 900));

    // One file may remain: the prepared copy that was uploaded is gone, and the listing's own logo
    // file stays. The count is asserted first because the next lines index the list.
    const QStringList left = QDir(shopImageFolder()).entryList(QDir::Files);
    ASSERT_EQ(left.size(), 1) << left.join(", ").toStdString();
    EXPECT_TRUE(left[0].contains(QRegularExpression("^logo_[0-9]{13}\\.jpg$"))) << left[0].toStdString();
    // The service's answer names the image by address; the local copy stays the listing's.
    EXPECT_EQ(scope.read(directoryListingStoreProvider).load()->logoPath, QDir(shopImageFolder()).filePath(left[0]));
}

TEST_F(DirectorySyncTest, ALoadKeepsTheLocalShopImageAndOnlyBuangRemovesTheServicesOne) {
    const QString stored = QDir(shopImageFolder()).filePath(QStringLiteral("logo_1700000000000.png"));
    writeTestPicture(stored, QSize(320, 180));
    cacheListingWithLocation(stored);
    // This answer carries an image address but no local path, so the load must keep the path from
    // the cached listing.
    service.script("GET", listingPath, Answer{200, serviceListing("42", "draft", 3)});
    DirectoryScreen* screen = openSynced();
    EXPECT_EQ(scope.read(directoryListingStoreProvider).load()->logoPath, stored);
    EXPECT_TRUE(screen->findChild<QPushButton*>("removeShopImageButton")->isVisible());

    // The file went missing: nothing is uploaded and the service keeps its image.
    QFile::remove(stored);
    saveButton(screen, "saveDraftButton")->click();
    EXPECT_TRUE(waitForSnackbar("Maklumat Direktori berjaya disimpan."));
    // The profile is read only after the success message, when the save has reached the service.
    // The old address is still there because a missing local file does not count as a removal.
    const auto profile = nlohmann::json::parse(*service.savedProfile());
    EXPECT_EQ(profile.value("logoUrl", ""), "https://cdn.example/old.jpg");

    screen->findChild<QPushButton*>("removeShopImageButton")->click();
    // The second save ends with the same text as the first, so the old message is hidden;
    // otherwise the wait would pass before that save had finished.
    snackbars->hideCurrent();
    saveButton(screen, "saveDraftButton")->click();
    EXPECT_TRUE(waitForSnackbar("Maklumat Direktori berjaya disimpan."));
    const auto requests = service.requests();
    // Two saves have been sent by now, so the search runs from the end to find the later one. If
    // removeLogo were absent, the default of false would fail the check.
    const auto lastSave = std::find_if(requests.rbegin(), requests.rend(),
                                       [](const auto& r) { return r.method == "PUT" && r.path == listingPath; });
    ASSERT_NE(lastSave, requests.rend());
    EXPECT_EQ(nlohmann::json::parse(lastSave->body).value("removeLogo", false), true);
}

TEST_F(DirectorySyncTest, AShopImageOutsideTheProgramsFolderIsNeverUploaded) {
    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath(QStringLiteral("private.png"));
    // The file exists and is a real picture, so its place outside the image folder is the only
    // thing that can stop the upload.
    writeTestPicture(foreign, QSize(320, 180));
    cacheListingWithLocation(foreign);
    DirectoryScreen* screen = openSynced();

    saveButton(screen, "saveDraftButton")->click();
    EXPECT_TRUE(waitForSnackbar("Tidak dapat simpan direktori sekarang. Sila cuba lagi."));
    // The save stops as a whole: neither the image nor the listing's text reaches the service.
    for (const auto& request : service.requests()) {
        EXPECT_NE(request.path, logoPath);
        EXPECT_NE(request.method, "PUT");
    }
}

TEST_F(DirectorySyncTest, ALoadThatEndsAfterTheScreenClosedIsCachedForTheNextOpening) {
    cacheListingWithLocation();
    Answer late{200, serviceListing("42", "approved", 7, "Dari Pelayan")};
    late.delay = 300ms;
    service.script("GET", listingPath, late);
    DirectoryScreen* first = open();
    // The screen is deleted only after the request has arrived, and the 300 ms delay keeps the
    // answer back until the screen is gone.
    ASSERT_TRUE(waitUntil([&] { return requestsOf("GET") == 1; }));
    delete first;

    EXPECT_TRUE(waitUntil([&] { return scope.read(directoryListingStoreProvider).load()->shopName == "Dari Pelayan"; },
                          8000));
    // The next opening shows that copy at once, even when its own sync cannot reach the service.
    service.script("GET", listingPath, Answer{500, R"({"message":"Server down"})"});
    DirectoryScreen* second = open();
    // There is no wait here: the cached name and status must be in place as soon as open returns.
    EXPECT_EQ(second->findChild<QLineEdit*>("shopNameFieldInput")->text(), "Dari Pelayan");
    EXPECT_EQ(label(second, "listingStatusChip"), "Approved");
}

TEST_F(DirectorySyncTest, ASaveThatEndsAfterTheScreenClosedCachesTheServicesAnswer) {
    cacheListingWithLocation();
    DirectoryScreen* screen = openSynced();
    Answer late{200, serviceListing("42", "submitted", 3)};
    late.delay = 300ms;
    // The delayed answer is scripted after the first load and held back for 300 ms, so the screen
    // is deleted while its save is still under way.
    service.script("PUT", listingPath, late);
    saveButton(screen, "submitListingButton")->click();
    ASSERT_TRUE(waitUntil([&] { return requestsOf("PUT") == 1; }));
    delete screen;

    EXPECT_TRUE(waitUntil([&] { return scope.read(directoryListingStoreProvider).load()->id == "42"; }, 8000));
    EXPECT_EQ(scope.read(directoryListingStoreProvider).load()->status, "submitted");
}

TEST_F(DirectorySyncTest, ALoadThatStartedBeforeAnEditNeverOverwritesIt) {
    cacheListingWithLocation();
    Answer slow{200, serviceListing("42", "approved", 7, "Dari Pelayan")};
    // The delay leaves time to type while the load is running. The three shop names differ, so the
    // checks show which one ended up in the form and which in the cache.
    slow.delay = 600ms;
    service.script("GET", listingPath, slow);
    DirectoryScreen* screen = open();
    auto* shopName = screen->findChild<QLineEdit*>("shopNameFieldInput");
    ASSERT_TRUE(waitUntil([&] { return shopName->isVisible(); }));
    // Saving waits for the load that could replace the form.
    EXPECT_FALSE(saveButton(screen, "saveDraftButton")->isEnabled());
    shopName->setText(QStringLiteral("Taipan Saya"));

    // Once the button is enabled the load has ended, so the form is checked after the point where
    // it could have been overwritten.
    ASSERT_TRUE(waitUntil([&] { return saveButton(screen, "saveDraftButton")->isEnabled(); }));
    EXPECT_EQ(shopName->text(), "Taipan Saya");
    // The cache holds no unsaved edit, so it takes the service's newer listing.
    EXPECT_EQ(scope.read(directoryListingStoreProvider).load()->shopName, "Dari Pelayan");
}

}  // namespace
