/*
 * Walks one shop through the program by its real window, from the first customer to an invoice, a
 * quotation, a Drive backup, a wipe and the restore. Each helper is one step and leaves the data
 * or the open page that later steps use, so their order is fixed by the single test at the end.
 * Google, Drive, the browser and the image picker are fakes that live longer than the program.
 * What the early steps enter, such as dark mode, the shop's name and the picture's note, is what
 * the last step looks for.
 */
#include "customers/measurements/MeasurementProfileEditorScreen.h"
#include "orders/OrderEditorFixture.h"

#include "cloud/backup/DriveBackupCard.h"
#include "customers/CustomerOrderTile.h"
#include "documents/quotations/QuotationItemRow.h"
#include "data/ImageRepository.h"
#include "documents/settings/InvoiceSettingsCard.h"
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "support/CustomerListProbe.h"
#include "support/FakeDriveServer.h"
#include "support/FakeGoogleSignIn.h"
#include "support/FakeImagePicker.h"
#include "support/PdfReader.h"
#include "support/TestPictures.h"
#include "ui/theme/AppTheme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QToolButton>

namespace {

// Everything outside the program, on 127.0.0.1 or in memory. A base of the test so that it outlives
// the program's window, which may still hold requests to them while it closes.
struct OutsideWorld {
    // Sends the program's Drive requests to the local server. Both members are already built when
    // this body runs.
    OutsideWorld() { signIn.config().driveApiOrigin = drive.baseUrl(); }

    FakeGoogleSignIn signIn;
    FakeDriveServer drive;
    FakeImagePicker picker;
    QTemporaryDir pickedFolder;
};

// A new shop's first day through the real main window: a customer, her measurements, an order with two
// items and a picture, its invoice, a quotation, a Drive backup, a wiped computer and the restore that
// brings it all back.
class MainRoadTest : protected OutsideWorld, public OrderEditorFixture {
protected:
    // Looks below the given parent only and selects the old text first, so the typed text replaces
    // it. A failed check leaves just this function, and the calling step goes on.
    static void type(QWidget* parent, const char* objectName, const QString& text) {
        auto* field = parent->findChild<QLineEdit*>(QString::fromLatin1(objectName));
        ASSERT_NE(field, nullptr) << objectName;
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Empty for a label that is missing or hidden, so a wait can keep asking while screens are
    // built or replaced.
    QString shownText(const char* objectName) {
        auto* label = app.find<QLabel>(QString::fromLatin1(objectName));
        return label && label->isVisible() ? label->text() : QString();
    }
    // Finds the label anew on each try, since the screen may be rebuilt meanwhile. The long limit
    // leaves room for steps that talk to the local servers.
    bool textBecomes(const char* objectName, const QString& expected) {
        return TestApp::waitUntil([&] { return shownText(objectName) == expected; }, 20000);
    }
    // Takes the message off as soon as it is seen, so that it cannot stand in the way of a later
    // one. Other messages are left alone.
    bool snackbarShows(const QString& expected) {
        return TestApp::waitUntil([&] {
            SnackbarHost* host = SnackbarHost::of(&app.window());
            if (host && host->currentText() == expected) {
                host->hideCurrent();
                return true;
            }
            return false;
        }, 20000);
    }
    std::int64_t rowsIn(const char* table) {
        return db().connection().integerQuery(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
            .value_or(-1);
    }
    QString documents(const QString& path) { return QDir(app.paths().documents()).filePath(path); }

    // Dark mode serves as the trace of a stored preference: it must be gone after the wipe and
    // back after the restore.
    void turnOnDarkMode() {
        ASSERT_TRUE(click("appBarMenu"));
        auto* darkMode = shown<QCheckBox>("drawerDarkMode");
        ASSERT_NE(darkMode, nullptr);
        darkMode->click();
        ASSERT_TRUE(TestApp::waitUntil([&] { return app.find<QDialog>("appDrawer") == nullptr; }));
        ASSERT_TRUE(app.waitForLocation("/"));
        EXPECT_TRUE(AppTheme::current().dark);
    }

    void addCustomerFromTheDock() {
        ASSERT_TRUE(click("dockAdd"));
        ASSERT_TRUE(chooseSheetEntry("quickAddCustomer"));
        auto* dialog = shown<QDialog>("quickAddCustomerDialog");
        ASSERT_NE(dialog, nullptr);
        type(dialog, "customerFullName", "Siti Aminah");
        type(dialog, "customerPhone", "012-345 6789");
        dialog->findChild<QAbstractButton*>("customerDialogSave")->click();
        ASSERT_TRUE(waitGone("quickAddCustomerDialog"));
    }

    void openSitiFromTheList() {
        ASSERT_TRUE(go("/customers"));
        CustomerListProbe list(app);
        ASSERT_TRUE(list.waitForTile("Siti Aminah"));
        ASSERT_TRUE(list.click("Siti Aminah"));
        // The customer's id is not known here, so any location below /customers/ counts as her
        // page.
        ASSERT_TRUE(TestApp::waitUntil([&] {
            return app.router().currentLocation().startsWith(QStringLiteral("/customers/"));
        }));
    }

    void addMeasurements() {
        ASSERT_TRUE(click("customerDetailAdd"));
        ASSERT_TRUE(chooseSheetEntry("customerAddProfileEntry"));
        // The button goes away with the editor, so it is held by a pointer that then turns null,
        // and the wait checks it on each try.
        QPointer<QPushButton> save = shown<QPushButton>("saveProfile");
        ASSERT_TRUE(save && TestApp::waitUntil([&] { return save && save->isEnabled(); }));
        auto* editor = app.find<MeasurementProfileEditorScreen>("measurementProfileEditor");
        type(editor, "profileLabel", "Baju kurung");
        type(editor, "measurement_waist", "28.5");
        type(editor, "measurement_hip", "38");
        save->click();
        // The editor closes once the profile is saved; only then can the customer's page show the
        // new tile.
        ASSERT_TRUE(TestApp::waitUntil([&] { return !app.find<MeasurementProfileEditorScreen>("measurementProfileEditor"); }));
        ASSERT_NE(shown<QWidget>("profileTile"), nullptr);
    }

    void addOrderWithTwoItemsAndAPicture() {
        ASSERT_TRUE(click("customerDetailAdd"));
        ASSERT_TRUE(chooseSheetEntry("customerAddOrderEntry"));
        // The editor closes itself after the save, so it is held by a pointer that notices.
        QPointer<OrderEditorScreen> editor = shownEditor();
        ASSERT_TRUE(editor);
        fillRow(rows(editor).front(), "Baju kurung", "1", "150");
        editor->findChild<QPushButton*>("addOrderItem")->click();
        ASSERT_EQ(rows(editor).size(), 2u);
        fillRow(rows(editor).back(), "Seluar", "2", "45");
        field(editor, "orderDeposit")->setText("50");
        // 1 x 150 and 2 x 45 make 240. Less the deposit of 50, a balance of 190 is left. The
        // invoice message and its PDF are checked for the same sums.
        EXPECT_EQ(field(editor, "orderGrandTotal")->text(), "240.00");
        EXPECT_EQ(field(editor, "orderBalance")->text(), "190.00");

        const QString picture = pickedFolder.filePath("kain.png");
        // The odd size of 120 by 90 is how the restored picture is recognized later.
        writeTestPicture(picture, QSize(120, 90));
        picker.answers.enqueue(picture);
        ASSERT_TRUE(click("addPendingImage"));
        ASSERT_TRUE(chooseSheetEntry("chooseFromGallery"));
        auto* details = shown<QDialog>("imageDetailsDialog");
        ASSERT_NE(details, nullptr);
        auto* typeBox = details->findChild<QComboBox*>("imageType");
        // Chosen by the data behind the entry, so the shown wording does not matter.
        typeBox->setCurrentIndex(typeBox->findData(QStringLiteral("kain")));
        details->findChild<QPlainTextEdit*>("imageNotes")->setPlainText("Songket merah");
        details->findChild<QPushButton*>("save")->click();
        ASSERT_TRUE(waitGone("imageDetailsDialog"));
        // Lets the editor take in the picture and its details before the order is saved.
        runEventTurns();

        save(editor);
        ASSERT_TRUE(waitClosed(editor));
        ASSERT_NE(shown<CustomerOrderTile>("customerOrderTile"), nullptr);
    }

    void fillInvoiceSettings() {
        ASSERT_TRUE(go("/settings"));
        InvoiceSettingsCard* card = nullptr;
        ASSERT_TRUE(TestApp::waitUntil([&] {
            return (card = app.router().currentPage()->findChild<InvoiceSettingsCard*>()) != nullptr;
        }));
        // The invoice is checked for this name and account number, so this step must come before
        // it is sent.
        type(card, "businessName", "Kedai Jahit Siti");
        type(card, "bankAccountNumber", "1234");
        card->findChild<QAbstractButton*>("saveInvoiceSettings")->click();
        ASSERT_TRUE(TestApp::waitUntil([&] {
            return app.scope().read(invoiceSettingsProvider).state().businessName == "Kedai Jahit Siti";
        }));
    }

    // What the program hands to WhatsApp when the entry of the open send sheet is chosen. WhatsApp is
    // not a web address: the browser records it and fetches nothing.
    QUrl whatsAppLinkOf(const QString& sheetEntry) {
        signIn.browser.visits = false;
        // Forgets links opened earlier, so that the one found below comes from this entry.
        signIn.browser.opened.clear();
        const bool chosen = chooseSheetEntry(sheetEntry);
        const bool opened = chosen && TestApp::waitUntil([&] { return !signIn.browser.opened.isEmpty(); });
        // Set back before the checks, so the browser follows links again in later steps however
        // this one ends.
        signIn.browser.visits = true;
        EXPECT_TRUE(opened) << sheetEntry.toStdString();
        // An empty link if nothing was opened: the checks below then fail instead of taking from
        // an empty list.
        const QUrl link = opened ? signIn.browser.opened.takeLast() : QUrl();
        EXPECT_EQ(link.scheme(), "whatsapp");
        // The number typed as 012-345 6789 comes out without dash and blank, and with 60 in place
        // of the leading 0.
        EXPECT_EQ(QUrlQuery(link).queryItemValue("phone"), "60123456789");
        return link;
    }
    // Decoded fully, so that line breaks and blanks can be compared as they were written.
    static QString messageOf(const QUrl& whatsAppLink) {
        return QUrlQuery(whatsAppLink).queryItemValue("text", QUrl::FullyDecoded);
    }
    void expectPdfShows(const QString& path, std::initializer_list<const char*> texts) {
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        const QString text = PdfReader(path).text();
        for (const char* expected : texts) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        }
    }

    void sendTheInvoiceByWhatsApp() {
        // Leaves the settings page of the step before. The customer's page stays open afterwards,
        // and the quotation step starts from it.
        openSitiFromTheList();
        auto* tile = shown<CustomerOrderTile>("customerOrderTile");
        ASSERT_NE(tile, nullptr);
        tile->findChild<QToolButton*>("invoiceButton")->click();
        const QString message = messageOf(whatsAppLinkOf("sendInvoiceWhatsApp"));
        EXPECT_TRUE(message.startsWith("Invoice INV-1\nCustomer: Siti Aminah\n")) << message.toStdString();
        EXPECT_TRUE(message.contains("Total: RM 240.00\nDeposit: RM 50.00\nBalance: RM 190.00")) << message.toStdString();
        // Brings several steps together: the shop's name and account from the settings, the
        // customer, both items and the sums from the order.
        expectPdfShows(documents("invoices/invoice_INV-1.pdf"), {"INVOICE", "Kedai Jahit Siti", "Siti Aminah",
                                                                  "Baju kurung", "Seluar", "240.00", "190.00",
                                                                  "Account no.: 1234"});
    }

    void sendAQuotationByWhatsApp() {
        ASSERT_TRUE(click("createQuotation"));
        auto* sheet = shown<QDialog>("quotationItemsSheet");
        ASSERT_NE(sheet, nullptr);
        // The sheet opens with a row already in it, so none has to be added.
        auto* row = sheet->findChild<QuotationItemRow*>();
        ASSERT_NE(row, nullptr);
        row->nameField()->setText("Baju melayu");
        row->priceField()->setText("180");
        sheet->findChild<QPushButton*>("quotationSubmit")->click();
        const QString message = messageOf(whatsAppLinkOf("sendQuotationWhatsApp"));
        EXPECT_TRUE(message.startsWith("Quotation QTN-1\nCustomer: Siti Aminah\n\n- Baju melayu: RM 180.00\n"))
            << message.toStdString();
        expectPdfShows(documents("quotations/quotation_QTN-1.pdf"), {"QUOTATION", "QTN-1", "Baju melayu", "180.00"});
        EXPECT_EQ(rowsIn("quotation_files"), 1);
    }

    void linkGoogleAndBackUp() {
        ASSERT_TRUE(go("/settings"));
        ASSERT_TRUE(click("driveLinkButton"));
        ASSERT_TRUE(textBecomes("driveHealthLine", "Drive linked and healthy.")) << shownText("driveHealthLine").toStdString();
        ASSERT_TRUE(click("runBackupButton"));
        // Only the start is compared, because what follows differs from run to run.
        ASSERT_TRUE(TestApp::waitUntil([&] { return shownText("backupLine").startsWith("Last backup: "); }, 20000))
            << shownText("backupLine").toStdString() << " / " << shownText("backupError").toStdString();
        // The files on the server are told apart by how their names begin: one backup and the one
        // picture of the order are expected.
        int backups = 0;
        int pictures = 0;
        for (const auto& file : drive.files()) {
            backups += QString::fromStdString(file.name).startsWith("backup-") ? 1 : 0;
            pictures += QString::fromStdString(file.name).startsWith("img_") ? 1 : 0;
        }
        EXPECT_EQ(backups, 1);
        EXPECT_EQ(pictures, 1);
    }

    // The sizes always come in the order of this list, so two results can be compared directly.
    std::vector<std::int64_t> tableSizes() {
        std::vector<std::int64_t> sizes;
        for (const char* table : {"customers", "measurement_profiles", "orders", "order_items", "image_metadata",
                                  "invoice_files", "quotation_files"}) {
            sizes.push_back(rowsIn(table));
        }
        return sizes;
    }

    void wipeThisComputer() {
        // Taken before anything is deleted; the last step compares the restored tables with these
        // sizes.
        sizesBeforeTheWipe = tableSizes();
        ASSERT_TRUE(go("/settings"));
        ASSERT_TRUE(click("deleteAllLocalData"));
        auto* question = shown<QDialog>("confirmationDialog");
        ASSERT_NE(question, nullptr);
        question->findChild<QPushButton*>("confirmAccept")->click();
        // In Malay, although the program spoke English until now: the wipe has dropped the
        // language with the other preferences.
        ASSERT_TRUE(snackbarShows("Semua data jahitan tempatan pada peranti ini telah dipadam."));
        ASSERT_TRUE(app.waitForLocation("/"));
        // Dark mode was a preference too, so the program is light again.
        EXPECT_FALSE(AppTheme::current().dark);
        EXPECT_EQ(rowsIn("customers"), 0);
        EXPECT_EQ(rowsIn("image_metadata"), 0);
        // The files must go as well, not only the rows that name them.
        EXPECT_FALSE(QFileInfo::exists(documents("invoices/invoice_INV-1.pdf")));
    }

    void restoreLatest() {
        // The wipe brought the program back in Malay, and it forgot the Google account.
        ASSERT_TRUE(go("/settings"));
        ASSERT_TRUE(textBecomes("driveHealthLine", "Google Drive belum dipaut."));
        // The backup can be found only with an account, so it is linked again before the restore.
        ASSERT_TRUE(click("driveLinkButton"));
        // Linked again, the first look lists the backup.
        ASSERT_TRUE(TestApp::waitUntil([&] { return shownText("backupLine").startsWith("Backup terakhir: "); }, 20000))
            << shownText("backupLine").toStdString() << " / " << shownText("backupError").toStdString();
        ASSERT_TRUE(click("restoreLatestButton"));
        auto* question = shown<QDialog>("restoreConfirmation");
        ASSERT_NE(question, nullptr);
        question->findChild<QPushButton*>("confirmAccept")->click();
        // The restored preferences rebuild the screens while the restore goes on; the pictures come
        // last, and then the program starts over on the restored data.
        ASSERT_TRUE(TestApp::waitUntil([&] { return pictureRestored(); }, 30000));
        runEventTurns();
        ASSERT_TRUE(TestApp::waitUntil([&] {
            // The card vanishes when the program starts over and shows its first page. Looking
            // further before that would meet screens that are about to be replaced.
            return app.window().findChild<DriveBackupCard*>() == nullptr && app.waitForLocation("/");
        }, 30000));
    }
    // False while the picture is still on its way: a file that is missing or unreadable loads as a
    // null image, whose size is 0 by 0. The count is checked first, so the first entry is read
    // only if there is one.
    bool pictureRestored() {
        const auto pictures = app.scope().read(imageRepositoryProvider).getImagesOnDrive();
        return pictures.size() == 1 && QImage(pictures[0].fileName).size() == QSize(120, 90);
    }

    // Written by the wipe step and read after the restore.
    std::vector<std::int64_t> sizesBeforeTheWipe;

    void everythingIsBack() {
        EXPECT_TRUE(AppTheme::current().dark);
        EXPECT_EQ(app.scope().read(invoiceSettingsProvider).state().businessName, "Kedai Jahit Siti");
        EXPECT_EQ(tableSizes(), sizesBeforeTheWipe);
        // The sizes before and after could agree and still both be wrong, so some tables are also
        // checked against the numbers the steps entered.
        EXPECT_EQ(rowsIn("customers"), 1);
        EXPECT_EQ(rowsIn("orders"), 1);
        EXPECT_EQ(rowsIn("order_items"), 2);
        EXPECT_EQ(rowsIn("quotation_files"), 1);
        const auto pictures = app.scope().read(imageRepositoryProvider).getImagesOnDrive();
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].notes, "Songket merah");
        EXPECT_EQ(QImage(pictures[0].fileName).size(), QSize(120, 90)) << pictures[0].fileName.toStdString();
        // Last, the restored rows must also show up on the customer's page.
        openSitiFromTheList();
        EXPECT_NE(shown<QWidget>("profileTile"), nullptr) << app.router().currentLocation().toStdString();
        EXPECT_NE(shown<CustomerOrderTile>("customerOrderTile"), nullptr);
    }
};

TEST_F(MainRoadTest, AShopsFirstDayIsBackedUpWipedAndRestored) {
    // A fatal check inside a helper only leaves that helper. The macro ends the test as well,
    // since each step builds on the ones before and would fail for no reason of its own.
    ASSERT_NO_FATAL_FAILURE(turnOnDarkMode());
    ASSERT_NO_FATAL_FAILURE(addCustomerFromTheDock());
    ASSERT_NO_FATAL_FAILURE(openSitiFromTheList());
    ASSERT_NO_FATAL_FAILURE(addMeasurements());
    ASSERT_NO_FATAL_FAILURE(addOrderWithTwoItemsAndAPicture());
    ASSERT_NO_FATAL_FAILURE(fillInvoiceSettings());
    ASSERT_NO_FATAL_FAILURE(sendTheInvoiceByWhatsApp());
    ASSERT_NO_FATAL_FAILURE(sendAQuotationByWhatsApp());
    ASSERT_NO_FATAL_FAILURE(linkGoogleAndBackUp());
    ASSERT_NO_FATAL_FAILURE(wipeThisComputer());
    ASSERT_NO_FATAL_FAILURE(restoreLatest());
    ASSERT_NO_FATAL_FAILURE(everythingIsBack());
    // Errors that reached no handler would not fail a step by themselves, so they are looked at
    // once the whole way is done.
    EXPECT_TRUE(unhandledErrors.empty());
}

}  // namespace
