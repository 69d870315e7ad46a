/*
 * Opens each saving screen of the running program, makes storage refuse writes, saves, and checks
 * that the user is told what was not saved and why, in both languages. Each row of a table names
 * the fixture methods that open, refuse, save and check, together with the expected messages, and
 * one parameterised test calls them in a fixed order. The refusal lasts only as long as a holder
 * object, so the checks afterwards read a working store again. A refused write must also not be
 * captured as an unhandled error.
 */
#include "app/errors/ErrorHooks.h"
#include "app/errors/ErrorReportPrompt.h"
#include "app/errors/ErrorReporter.h"
#include "app/errors/FeedbackStore.h"
#include "customers/QuickAddCustomerDialog.h"
#include "customers/measurements/MeasurementProfileEditorScreen.h"
#include "data/CustomersRepository.h"
#include "data/OrdersRepository.h"
#include "data/RawDatabase.h"
#include "documents/InvoiceLauncher.h"
#include "documents/invoices/MultiOrderInvoiceFlow.h"
#include "documents/settings/InvoiceSettingsStore.h"
#include "orders/OrderEditorScreen.h"
#include "orders/images/ImageScreensFixture.h"
#include "orders/images/ImageStrip.h"
#include "support/FileSizeLimit.h"
#include "ui/preferences/LocaleNotifier.h"

#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <tuple>

namespace {

// Declared early because the table row below holds pointers to members of this class, while the
// class in turn takes the row as its test parameter.
class StorageFailureScreensTest;

// One screen that saves: how to open it and type into it, how to save, and what must still be there.
struct SavingScreen {
    // Becomes part of the test name, so it may hold only letters, digits and underscores, and no
    // two rows may share it.
    const char* name;
    void (StorageFailureScreensTest::*open)(const QString& language);
    void (StorageFailureScreensTest::*save)(const QString& language);
    // Called after the refusal has ended, so it may read the database and the files freely.
    void (StorageFailureScreensTest::*checkNothingLost)();
    // Makes the disk refuse writes for as long as the holder lives.
    std::shared_ptr<void> (StorageFailureScreensTest::*refuse)();
    // The complete message in each language, as UTF-8. The test compares the whole text and not a
    // part of it.
    const char* english;
    const char* malay;
};

void PrintTo(const SavingScreen& screen, std::ostream* out) { *out << screen.name; }

// The whole program with the real error capture, on a disk that refuses writes while a screen saves.
class StorageFailureScreensTest : public ImageScreensFixture,
                                  public ::testing::WithParamInterface<std::tuple<SavingScreen, const char*>> {
public:
    void SetUp() override {
        ImageScreensFixture::SetUp();
        // The program's own capture in place of the fixture's recorder (put back by its TearDown).
        installErrorHooks();
        // Written during set-up, before any refusal, because a disk that refuses writes could not
        // take this file either.
        writeTestFile(pickedPicture(), "the camera's bytes");
    }

    // The program in that language, on the home page once the change has rebuilt the pages.
    void useLanguage(const QString& language) {
        // The language change ends on the home page. Leaving for the customers page first makes
        // the wait below meaningful: from the home page it would be met at once, before the pages
        // were rebuilt. If the language is already right, nothing is changed and the home page is
        // simply expected.
        if (app.scope().read(localeProvider).state() != language) {
            ASSERT_TRUE(go(QStringLiteral("/customers")));
            app.scope().read(localeProvider).setLocaleCode(language);
        }
        ASSERT_TRUE(app.waitForLocation(QStringLiteral("/")));
    }
    // Any code other than "en" gives "en".
    static QString otherLanguage(const QString& language) {
        return language == QLatin1String("en") ? QStringLiteral("ms") : QStringLiteral("en");
    }
    QString pickedPicture() const { return pickedFolder.filePath(QStringLiteral("IMG_2041.JPEG")); }

    std::shared_ptr<void> fillTheDisk() { return std::make_shared<FileSizeLimit>(1); }
    // Another program writing the shop's file (a database browser with an edit not yet committed).
    std::shared_ptr<void> holdTheFileForWriting() {
        auto other = std::make_shared<RawDatabase>(db().filePath());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first change.
        // Other connections can still read but cannot start writing while the returned holder
        // keeps this connection open.
        other->exec(QStringLiteral("BEGIN IMMEDIATE;"));
        return other;
    }
    std::shared_ptr<void> makeTheDatabaseReadOnly() {
        // The setting belongs to this connection and leaves the file itself unchanged.
        db().connection().execute(QStringLiteral("PRAGMA query_only = ON;"));
        // A shared_ptr built with a deleter runs it even for a null pointer, so this holder owns
        // nothing and serves only to switch writing back on when the last copy goes away.
        return std::shared_ptr<void>(nullptr, [this](void*) {
            db().connection().execute(QStringLiteral("PRAGMA query_only = OFF;"));
        });
    }

    // The order editor with an item typed.
    void openOrder(const QString& language) {
        // The language comes first, since changing it rebuilds the pages and leads back to the
        // home page.
        useLanguage(language);
        editor = openEditor({.customerId = customerId, .profileId = profileId, .customerName = QStringLiteral("Aisyah")});
        ASSERT_TRUE(editor);
        field(rows(editor).front(), "itemDescription")->setText(QStringLiteral("Baju kurung moden"));
    }
    void openOrderWithPicture(const QString& language) {
        openOrder(language);
        // The picture is added while writes still work, so in this case the failure comes from
        // saving the order and not from picking the picture.
        ASSERT_TRUE(addPending(pickedPicture(), QStringLiteral("kain"), QStringLiteral("songket")));
    }
    // The language is unused, but the parameter has to be there to fit the member pointer in the
    // table.
    void saveOrder(const QString&) { save(editor); }
    void pickPicture(const QString&) {
        // Here the pick itself is the save under test. The assertion covers only that the way
        // through the gallery could be walked; the refusal shows in the message.
        ASSERT_TRUE(addThroughGallery(QStringLiteral("addPendingImage"), pickedPicture()));
    }
    void checkOrderKept() {
        // The editor must still be the current page. Its pointer turns null if the editor is
        // destroyed, so a closed editor fails here.
        EXPECT_EQ(app.router().currentPage(), editor.data());
        EXPECT_EQ(field(rows(editor).front(), "itemDescription")->text(), "Baju kurung moden");
        // The one row is the order the customer already had. A second would mean that part of the
        // refused order had been stored.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM orders WHERE customer_id = ?"), customerId), 1);
    }
    void checkOrderAndPictureKept() {
        checkOrderKept();
        // The strip must still list the picture, so that saving again can include it.
        EXPECT_EQ(editor->findChild<ImageStrip*>(QStringLiteral("orderImageStrip"))->model()->rowCount(), 1);
    }
    void checkOrderKeptWithoutPicture() {
        checkOrderKept();
        // The refused picture must appear neither in the strip nor as a file, not even a partly
        // written one, in the images folder.
        EXPECT_EQ(editor->findChild<ImageStrip*>(QStringLiteral("orderImageStrip"))->model()->rowCount(), 0);
        EXPECT_TRUE(QDir(imagesFolder()).entryList(QDir::Files).isEmpty());
    }

    // A new measurement profile with its label typed.
    void openProfile(const QString& language) {
        useLanguage(language);
        startTask(openMeasurementProfileEditor(app.scope(), app.router().currentPage(), customerId,
                                               QStringLiteral("Aisyah"), std::nullopt));
        QPushButton* saveButton = waitFor<QPushButton>(QStringLiteral("saveProfile"));
        // The label is typed only once the save button exists and is enabled. The button is tested
        // first, so the wait never runs on a null pointer.
        ASSERT_TRUE(saveButton && TestApp::waitUntil([saveButton] { return saveButton->isEnabled(); }));
        app.find<QLineEdit>(QStringLiteral("profileLabel"))->setText(QStringLiteral("Kebaya raya"));
    }
    void saveProfile(const QString&) { app.find<QPushButton>(QStringLiteral("saveProfile"))->click(); }
    void checkProfileKept() {
        // The cast gives null for any other page, so this fails if the editor was closed in spite
        // of the refused save.
        EXPECT_NE(qobject_cast<MeasurementProfileEditorScreen*>(app.router().currentPage()), nullptr);
        EXPECT_EQ(app.find<QLineEdit>(QStringLiteral("profileLabel"))->text(), "Kebaya raya");
        // One profile was there before; a second would be the refused one.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM measurement_profiles WHERE customer_id = ?"), customerId), 1);
    }

    // The invoice of the stored order, with the settings it needs.
    void openInvoice(const QString& language) {
        // The settings are stored before the refusal starts, so making the invoice is the only
        // write that can fail. checkNoInvoiceRecorded() reads the business name back later.
        useLanguage(language);
        InvoiceSettings settings;
        settings.businessName = QStringLiteral("Kedai Jahit Aminah");
        settings.bankAccountNumber = QStringLiteral("1234567890");
        InvoiceSettingsStore().saveInvoiceSettings(settings);
    }
    void makeInvoice(const QString&) {
        InvoiceRequest request{.orderId = orderId, .customerId = customerId};
        startTask(generateInvoiceForOrder(app.scope(), app.router().currentPage(), std::move(request)));
    }
    // The orders are read while the refusal is already in force, which works because the kinds
    // used with this method stop writing and not reading. The list holds a single order.
    void makeMultiOrderInvoice(const QString&) {
        std::vector<Order> orders = app.scope().read(ordersRepositoryProvider).getOrders({orderId});
        startTask(generateMultiOrderInvoice(app.scope(), app.router().currentPage(), customerId, std::move(orders), {}));
    }
    // Neither a row nor a PDF without one.
    void checkNoInvoiceRecorded() {
        // The row and the file are checked separately, since either could be left behind without
        // the other. A folder that was never created lists no files and passes as well.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM invoice_files WHERE order_id = ?"), orderId), 0);
        EXPECT_TRUE(QDir(QDir(app.paths().documents()).filePath(QStringLiteral("invoices")))
                        .entryList(QDir::Files)
                        .isEmpty());
        EXPECT_EQ(InvoiceSettingsStore().loadInvoiceSettings().businessName, "Kedai Jahit Aminah");
    }

    // The settings screen in the other language; saving chooses this one.
    void openSettings(const QString& language) {
        // Starting from the other language makes the click a real change. For "ms" the program
        // opens in English and the Malay button is clicked.
        useLanguage(otherLanguage(language));
        ASSERT_TRUE(go(QStringLiteral("/settings")));
    }
    void chooseLanguage(const QString& language) {
        waitFor<QRadioButton>(language == QLatin1String("en") ? QStringLiteral("languageEnglish")
                                                               : QStringLiteral("languageMalay"))
            ->click();
    }
    void checkPreferencesKept() {
        // The file must still name the language from before the click. The message is nevertheless
        // expected in the newly chosen one: for "ms" the text shown is Malay while the file keeps
        // "en".
        EXPECT_EQ(app.preferences().fileContent().value(QStringLiteral("app_locale_code")).toString(),
                  otherLanguage(std::get<1>(GetParam())));
    }

    // The quick-add customer dialog with a name and a phone typed.
    void openQuickAdd(const QString& language) {
        useLanguage(language);
        startTask(openQuickAddCustomerDialog(app.scope(), app.router().currentPage()));
        // Kept in a member because the save, the message lookup and the final check all need the
        // same dialog.
        quickAdd = shownDialog(QStringLiteral("quickAddCustomerDialog"));
        ASSERT_TRUE(quickAdd);
        quickAdd->findChild<QLineEdit*>(QStringLiteral("customerFullName"))->setText(QStringLiteral("Nurul Huda"));
        quickAdd->findChild<QLineEdit*>(QStringLiteral("customerPhone"))->setText(QStringLiteral("0129876543"));
    }
    void saveQuickAdd(const QString&) {
        quickAdd->findChild<QPushButton*>(QStringLiteral("customerDialogSave"))->click();
    }
    void checkCustomerKept() {
        // Stops here if the dialog was destroyed, since the lines below go through the pointer.
        ASSERT_TRUE(quickAdd);
        EXPECT_TRUE(quickAdd->isVisible());
        EXPECT_EQ(quickAdd->findChild<QLineEdit*>(QStringLiteral("customerFullName"))->text(), "Nurul Huda");
        EXPECT_EQ(quickAdd->findChild<QLineEdit*>(QStringLiteral("customerPhone"))->text(), "0129876543");
        // Only the customer from before may exist, so the refused one left no row.
        EXPECT_EQ(app.scope().read(customersRepositoryProvider).getAllCustomers().size(), 1u);
    }

    // The snackbar, or the quick-add dialog's own error line while it is shown.
    QString shownMessage() {
        // The pointer is null for the screens that do not open this dialog, and those fall through
        // to the snackbar.
        if (quickAdd && quickAdd->isVisible()) {
            return quickAdd->findChild<QLabel*>(QStringLiteral("customerDialogError"))->text();
        }
        return snackbarText();
    }
    // Looks for a visible prompt and also for a stored pending report, so an error that was
    // captured but has not been shown to the user counts too.
    bool errorReportOffered() {
        for (ErrorReportPrompt* prompt : app.window().findChildren<ErrorReportPrompt*>()) {
            if (prompt->isVisible()) {
                return true;
            }
        }
        return FeedbackStore().loadPendingReport().has_value();
    }

    QTemporaryDir pickedFolder;
    // Turns null when the editor is destroyed, so the checks can notice a closed page without
    // touching freed memory.
    QPointer<OrderEditorScreen> editor;
    QPointer<QDialog> quickAdd;
    // A reporter for each test, put in place of the program's own by the override below, which is
    // declared later and so is undone first.
    ErrorReporter reporter;
    ProgramInstance<ErrorReporter>::ScopedOverride reporterOverride{reporter};
};

using Screens = StorageFailureScreensTest;

// A message is made of the reason, the thing not saved and what to do about it. The same screen
// appears with several refusals: saving an order is tried on a full disk, on a read-only database
// and while another program holds the file, and each must give its own reason and advice.
const SavingScreen screens[] = {
    {"Order", &Screens::openOrder, &Screens::saveOrder, &Screens::checkOrderKept, &Screens::fillTheDisk,
     "The disk is full: the order was not saved. Free some space and try again.",
     "Cakera sudah penuh: tempahan tidak disimpan. Kosongkan sedikit ruang dan cuba lagi."},
    {"OrderWithPicture", &Screens::openOrderWithPicture, &Screens::saveOrder, &Screens::checkOrderAndPictureKept,
     &Screens::fillTheDisk, "The disk is full: the order was not saved. Free some space and try again.",
     "Cakera sudah penuh: tempahan tidak disimpan. Kosongkan sedikit ruang dan cuba lagi."},
    {"PictureForAnOrder", &Screens::openOrder, &Screens::pickPicture, &Screens::checkOrderKeptWithoutPicture,
     &Screens::fillTheDisk, "The disk is full: the picture was not saved. Free some space and try again.",
     "Cakera sudah penuh: gambar tidak disimpan. Kosongkan sedikit ruang dan cuba lagi."},
    {"MeasurementProfile", &Screens::openProfile, &Screens::saveProfile, &Screens::checkProfileKept, &Screens::fillTheDisk,
     "The disk is full: the measurement profile was not saved. Free some space and try again.",
     "Cakera sudah penuh: profil ukuran tidak disimpan. Kosongkan sedikit ruang dan cuba lagi."},
    {"InvoicePdf", &Screens::openInvoice, &Screens::makeInvoice, &Screens::checkNoInvoiceRecorded, &Screens::fillTheDisk,
     "The disk is full: the invoice was not saved. Free some space and try again.",
     "Cakera sudah penuh: invois tidak disimpan. Kosongkan sedikit ruang dan cuba lagi."},
    {"MultiOrderInvoicePdf", &Screens::openInvoice, &Screens::makeMultiOrderInvoice, &Screens::checkNoInvoiceRecorded,
     &Screens::fillTheDisk, "The disk is full: the invoice was not saved. Free some space and try again.",
     "Cakera sudah penuh: invois tidak disimpan. Kosongkan sedikit ruang dan cuba lagi."},
    {"Language", &Screens::openSettings, &Screens::chooseLanguage, &Screens::checkPreferencesKept, &Screens::fillTheDisk,
     "The disk is full: the language choice was not saved. Free some space and try again.",
     "Cakera sudah penuh: pilihan bahasa tidak disimpan. Kosongkan sedikit ruang dan cuba lagi."},
    {"QuickAddCustomer", &Screens::openQuickAdd, &Screens::saveQuickAdd, &Screens::checkCustomerKept, &Screens::fillTheDisk,
     "The disk is full: the customer was not saved. Free some space and try again.",
     "Cakera sudah penuh: pelanggan tidak disimpan. Kosongkan sedikit ruang dan cuba lagi."},
    {"OrderOnAReadOnlyDatabase", &Screens::openOrder, &Screens::saveOrder, &Screens::checkOrderKept,
     &Screens::makeTheDatabaseReadOnly,
     "The disk or file is read-only: the order was not saved. Make it writable and try again.",
     "Cakera atau fail itu baca sahaja: tempahan tidak disimpan. Benarkan ia ditulis dan cuba lagi."},
    {"OrderWhileAnotherProgramWritesTheFile", &Screens::openOrder, &Screens::saveOrder, &Screens::checkOrderKept,
     &Screens::holdTheFileForWriting,
     "Another program is using the shop's file: the order was not saved. Close that program and try again.",
     "Program lain sedang menggunakan fail kedai: tempahan tidak disimpan. Tutup program itu dan cuba lagi."},
    {"InvoiceWhileAnotherProgramWritesTheFile", &Screens::openInvoice, &Screens::makeInvoice,
     &Screens::checkNoInvoiceRecorded, &Screens::holdTheFileForWriting,
     "Another program is using the shop's file: the invoice was not saved. Close that program and try again.",
     "Program lain sedang menggunakan fail kedai: invois tidak disimpan. Tutup program itu dan cuba lagi."},
    {"MultiOrderInvoiceWhileAnotherProgramWritesTheFile", &Screens::openInvoice, &Screens::makeMultiOrderInvoice,
     &Screens::checkNoInvoiceRecorded, &Screens::holdTheFileForWriting,
     "Another program is using the shop's file: the invoice was not saved. Close that program and try again.",
     "Program lain sedang menggunakan fail kedai: invois tidak disimpan. Tutup program itu dan cuba lagi."},
};

TEST_P(StorageFailureScreensTest, SaysWhatWasNotSavedAndWhyAndKeepsWhatWasTyped) {
    const auto& [screen, languageCode] = GetParam();
    const QString language = QString::fromLatin1(languageCode);
    const QString expected = QString::fromUtf8(language == QLatin1String("en") ? screen.english : screen.malay);
    // An ASSERT inside a helper only returns from that helper. This wrapper ends the test as well,
    // so it does not go on with a screen that never opened.
    ASSERT_NO_FATAL_FAILURE((this->*screen.open)(language));
    // A message left over from opening the screen must not be taken for the answer to the save.
    dismissSnackbars();
    {
        // The holder lives to the end of this block, so the refusal still holds while the test
        // waits for the message. Many of the saves run as tasks and may reach the disk only during
        // that wait.
        const std::shared_ptr<void> refused = (this->*screen.refuse)();
        ASSERT_NO_FATAL_FAILURE((this->*screen.save)(language));
        EXPECT_TRUE(TestApp::waitUntil([&] { return shownMessage() == expected; }))
            << "shown: " << shownMessage().toStdString();
    }
    // A captured error is announced in a later event loop turn, so these turns give an unwanted
    // report time to show up before the check for it.
    runEventTurns();
    (this->*screen.checkNothingLost)();
    // The screen has dealt with the failure itself, so the user must not also be offered an error
    // report for it.
    EXPECT_FALSE(errorReportOffered());
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, StorageFailureScreensTest,
    ::testing::Combine(::testing::ValuesIn(screens), ::testing::Values("en", "ms")),
    [](const ::testing::TestParamInfo<StorageFailureScreensTest::ParamType>& info) {
        // Gives names such as "Order_en" and "Order_ms", so the twelve rows in two languages make
        // 24 tests that can be picked out by name.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

}  // namespace
