/*
 * Runs the invoice settings card inside the started program and checks what reaches the
 * preferences file, the picture folders and the screen. The fixture seeds the preferences, starts
 * the program and opens the settings page; the tests then find widgets by object name, type or
 * click, and read the stored JSON back. Pictures come from a fake picker whose answer is queued
 * before the button is clicked, and the card stores them on a worker, so tests wait for the button
 * to come back. A picked picture has a file before the settings name it, and the tests on
 * replacing, removing and leaving turn on that gap.
 */
#include "documents/DocumentTestPictures.h"

#include "documents/settings/InvoiceSettingsCard.h"
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "support/FakeImagePicker.h"
#include "support/TestApp.h"
#include "ui/widgets/SnackbarHost.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

// Expected after a save that leaves something invoices need empty. A business name and an account
// number alone still bring it; once the account name is filled in too, the message below comes
// instead.
const QString reminder =
    "Please fill in at least business name and bank account details in Settings - Invoices "
    "before sending invoices.";
const QString saved = "Invoice settings saved. New invoices will use these details.";
const QString noQrInPicture = "We couldn't decode a QR from that image. Please choose a clearer QR image.";

class InvoiceSettingsCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The messages are compared in English, so the language is stored before the program
        // starts.
        app.preferences().store().setString("app_locale_code", "en");
        // An older key, seeded so that the first test can see a save drop it.
        app.preferences().store().setBool("invoice_use_business_logo_across_app", true);
        app.start();
        openSettings();
    }

    // Waits until the card can be found, since the page need not be there yet when go() returns.
    void openSettings() {
        app.router().go("/settings");
        ASSERT_TRUE(TestApp::waitUntil([&] { return card() != nullptr; }));
    }
    // Looked up anew on each call, because leaving the page destroys the card and coming back
    // builds another. Null while no card is on the current page.
    InvoiceSettingsCard* card() { return app.router().currentPage()->findChild<InvoiceSettingsCard*>(); }
    template <class W>
    W* field(const char* name) {
        // The card is used unchecked, so the settings page must be open when a field is asked for.
        return card()->findChild<W*>(name);
    }
    // The keys go in at the cursor and add to what the field holds, so the tests type into fields
    // that are still empty.
    void type(const char* name, const QString& text) { QTest::keyClicks(field<QLineEdit>(name), text); }
    // Qt ignores click() on a disabled button, which the test on waiting for a picked picture
    // relies on.
    void click(const char* name) { field<QAbstractButton>(name)->click(); }

    // The message on screen now, taken off so the next one can show.
    QString takeSnackbar() {
        // The result of the wait is not looked at: if no message comes within two seconds the text
        // is empty, and the caller's comparison fails on it.
        SnackbarHost* host = SnackbarHost::of(&app.window());
        TestApp::waitUntil([&] { return !host->currentText().isEmpty(); }, 2000);
        const QString text = host->currentText();
        host->hideCurrent();
        return text;
    }
    QJsonObject stored() { return app.preferences().fileContent(); }
    QString storedQr() { return stored().value("invoice_bank_payment_qr_path").toString(); }

    // Picks the picture with the QR button and waits for the card to take it.
    void pickQr(const std::optional<QString>& picture) {
        // Queued before the click so that the answer is ready when the card asks. An empty
        // optional stands for a cancelled picker.
        picker.answers.enqueue(picture);
        // The list of parents grows when the picker is asked. Without waiting for that, the button
        // could still be enabled from before the pick, and the second wait would end too early.
        const qsizetype asked = picker.parents.size();
        click("qrPick");
        ASSERT_TRUE(TestApp::waitUntil([&] { return picker.parents.size() > asked; }));
        // The picture is stored on a worker, the button turning meanwhile.
        ASSERT_TRUE(TestApp::waitUntil([&] { return field<QPushButton>("qrPick")->isEnabled(); }));
        // Lets events still queued when the button came back run before the test looks at the
        // card.
        runEventTurns();
    }
    // The counter gives each picture its own file, qr_1.png, qr_2.png and so on, so a later pick
    // does not overwrite an earlier source.
    QString qrPicture(const QString& text) {
        return writeQrPicture(QStringLiteral("%1/picked/qr_%2.png").arg(app.paths().root()).arg(++pictures),
                              {text});
    }
    // A folder that was not made yet gives an empty list, so this also works before the first
    // pick.
    QStringList storedQrFiles() {
        return QDir(app.paths().documents() + "/invoice_qr").entryList(QDir::Files);
    }

    // Declared before the program: members are destroyed in reverse order, so the picker outlives
    // the program that may still refer to it.
    FakeImagePicker picker;
    TestApp app;
    int pictures = 0;
};

TEST_F(InvoiceSettingsCardTest, SaveStoresTrimmedTextsAndRemindsWhatInvoicesNeed) {
    type("businessName", "  Kedai Jahit Siti  ");
    type("bankAccountNumber", "1234");
    click("saveInvoiceSettings");

    const QJsonObject file = stored();
    EXPECT_EQ(file.value("invoice_business_name"), "Kedai Jahit Siti");
    EXPECT_EQ(file.value("invoice_bank_account_number"), "1234");
    // Fields left empty are written as empty strings. A key left out would read as undefined and
    // fail the comparison.
    for (const char* key :
         {"invoice_business_email", "invoice_business_phone", "invoice_business_address",
          "invoice_business_logo_path", "invoice_bank_account_name", "invoice_bank_name",
          "invoice_bank_payment_qr_path", "invoice_bank_notes", "invoice_terms_and_conditions"}) {
        EXPECT_EQ(file.value(key), "") << key;
    }
    EXPECT_EQ(file.value("invoice_show_due_date"), false);
    // The watermark is on unless switched off, so the click on includeWatermark further down must
    // store false.
    EXPECT_EQ(file.value("invoice_include_tavrosel_watermark"), true);
    EXPECT_FALSE(file.contains("invoice_use_business_logo_across_app"));
    EXPECT_EQ(takeSnackbar(), reminder);
    // What was typed stays on screen.
    EXPECT_EQ(field<QLineEdit>("businessName")->text(), "  Kedai Jahit Siti  ");

    type("bankAccountName", "Siti Aminah");
    // The line break at the end is trimmed like the blanks around the business name.
    field<QPlainTextEdit>("termsAndConditions")->setPlainText("No refunds\n");
    click("includeWatermark");
    click("saveInvoiceSettings");
    EXPECT_EQ(takeSnackbar(), saved);
    EXPECT_EQ(stored().value("invoice_terms_and_conditions"), "No refunds");
    EXPECT_EQ(stored().value("invoice_include_tavrosel_watermark"), false);
}

TEST_F(InvoiceSettingsCardTest, CtrlSSavesTheForm) {
    // Qt triggers shortcuts in the active window, so the test stops here if the window cannot
    // become active.
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    type("businessName", "Kedai Jahit Siti");
    QTest::keyClick(field<QLineEdit>("businessName"), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(stored().value("invoice_business_name"), "Kedai Jahit Siti");
    EXPECT_EQ(takeSnackbar(), reminder);
}

TEST_F(InvoiceSettingsCardTest, AStoredQrIsDrawnAnewAndAPictureWithoutOneBlocksSaving) {
    pickQr(qrPicture("duitnow-test-payload"));
    EXPECT_EQ(field<QPushButton>("qrPick")->text(), "Replace QR");
    click("saveInvoiceSettings");
    const QString qr = storedQr();
    EXPECT_TRUE(qr.startsWith(app.paths().documents() + "/invoice_qr/bank_qr_")) << qr.toStdString();
    // A file that cannot be read would load as a null image of size 0 by 0, so the size also shows
    // that a usable picture was written.
    EXPECT_EQ(QImage(qr).size(), QSize(264, 264));
    // Takes the message of this save away, so that the next one read belongs to the blocked save.
    takeSnackbar();

    // The whole file is kept for comparison: the blocked save must not store the typed name
    // either.
    const QJsonObject before = stored();
    pickQr(writePlainPicture(app.paths().root() + "/picked/plain.png", QSize(300, 300)));
    auto* error = field<QLabel>("qrError");
    // Asks whether the label would show if the card did, so the state of the window around it does
    // not matter.
    EXPECT_TRUE(error->isVisibleTo(card()));
    EXPECT_EQ(error->text(), noQrInPicture);
    type("businessName", "Kedai");
    click("saveInvoiceSettings");
    EXPECT_EQ(takeSnackbar(), "Fix the bank payment QR error before saving.");
    EXPECT_EQ(stored(), before);

    // Cancelling the picker keeps the error; removing the QR clears it.
    pickQr(std::nullopt);
    EXPECT_EQ(error->text(), noQrInPicture);
    click("qrRemove");
    EXPECT_FALSE(error->isVisibleTo(card()));
    click("saveInvoiceSettings");
    EXPECT_EQ(storedQr(), "");
    // The file goes with the save that no longer names it.
    EXPECT_FALSE(QFileInfo::exists(qr));
}

TEST_F(InvoiceSettingsCardTest, TheStoredQrFileGoesOnlyOnceSettingsWithoutItAreSaved) {
    pickQr(qrPicture("first-payload"));
    click("saveInvoiceSettings");
    const QString first = storedQr();

    // Replaced but not saved: leaving the card keeps the stored QR in place.
    pickQr(qrPicture("second-payload"));
    // The stored settings still name the first file, so it must outlast its replacement in the
    // form.
    EXPECT_TRUE(QFileInfo::exists(first));
    app.router().go("/");
    openSettings();
    EXPECT_EQ(storedQr(), first);
    EXPECT_TRUE(QFileInfo::exists(first));

    // A QR only the form named goes at once when it is replaced again.
    pickQr(qrPicture("third-payload"));
    const QStringList withThird = storedQrFiles();
    pickQr(qrPicture("fourth-payload"));
    // The fourth file comes and the third goes, so the count stays the same.
    EXPECT_EQ(storedQrFiles().size(), withThird.size());
    click("saveInvoiceSettings");
    // Only this save makes the settings name another file, and so the first one can go.
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(decodeQrFromImageFile(storedQr()), "fourth-payload");
}

TEST_F(InvoiceSettingsCardTest, TheDueDateSwitchSavesAloneAndUnsavedEditsStay) {
    type("businessName", "Kedai");
    click("showDueDate");
    EXPECT_EQ(stored().value("invoice_show_due_date"), true);
    // The record is stored with the name it had before, not with the one typed. The key must be
    // there, as a missing one would not equal an empty string.
    EXPECT_EQ(stored().value("invoice_business_name"), "");
    EXPECT_EQ(field<QLineEdit>("businessName")->text(), "Kedai");
    EXPECT_TRUE(field<QCheckBox>("showDueDate")->isChecked());
}

TEST_F(InvoiceSettingsCardTest, AFormWithoutUnsavedEditsFollowsTheStoredSettings) {
    InvoiceSettings outside;
    outside.businessName = "Dari luar";
    outside.includeWatermark = false;
    outside.showDueDate = true;
    // Changes the settings through the notifier, past the card, while the form has nothing typed
    // in it.
    app.scope().read(invoiceSettingsProvider).updateInvoiceSettings(outside);
    EXPECT_EQ(field<QLineEdit>("businessName")->text(), "Dari luar");
    EXPECT_FALSE(field<QCheckBox>("includeWatermark")->isChecked());

    // One typed field is enough to count as an unsaved edit. The outside change that follows must
    // then leave the business name in the form alone too, although that field was not typed in.
    type("bankName", "Maybank");
    outside.businessName = "Lagi dari luar";
    outside.showDueDate = false;
    app.scope().read(invoiceSettingsProvider).updateInvoiceSettings(outside);
    EXPECT_EQ(field<QLineEdit>("businessName")->text(), "Dari luar");
    EXPECT_EQ(field<QLineEdit>("bankName")->text(), "Maybank");
    // The due-date switch always shows what is stored.
    EXPECT_FALSE(field<QCheckBox>("showDueDate")->isChecked());
}

TEST_F(InvoiceSettingsCardTest, AChosenLogoIsStoredAndRemovingItKeepsTheFile) {
    picker.answers.enqueue(writePlainPicture(app.paths().root() + "/picked/photo.jpg", QSize(1200, 800)));
    click("logoPick");
    // The button to remove the logo appears once the card has taken the picture, so it marks the
    // end of the storing.
    ASSERT_TRUE(TestApp::waitUntil([&] { return field<QPushButton>("logoRemove")->isVisibleTo(card()); }));
    click("saveInvoiceSettings");
    const QString logo = stored().value("invoice_business_logo_path").toString();
    EXPECT_TRUE(logo.startsWith(app.paths().documents() + "/invoice_logos/invoice_logo_"))
        << logo.toStdString();
    // The picked photo of 1200 by 800 is stored as 400 by 400.
    EXPECT_EQ(QImage(logo).size(), QSize(400, 400));
    takeSnackbar();

    // Unlike a removed QR, whose file goes with the next save, a removed logo leaves its file on
    // disk.
    click("logoRemove");
    click("saveInvoiceSettings");
    EXPECT_EQ(stored().value("invoice_business_logo_path"), "");
    EXPECT_TRUE(QFileInfo::exists(logo));
    takeSnackbar();

    // The picker names a file that was never written, which must end in a message and not in a
    // stored path.
    picker.answers.enqueue(app.paths().root() + "/picked/gone.png");
    click("logoPick");
    EXPECT_EQ(takeSnackbar(), "Could not select logo right now.");
}

// A 12-megapixel photo of a QR code on a counter, as a phone takes it: storing it takes a while.
QString writeQrPhoto(const QString& path) {
    // QImage::save does not make missing folders.
    QDir().mkpath(QFileInfo(path).path());
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(180, 170, 150));
    QPainter painter(&photo);
    // The code sits in the middle: 1250 + 1500 + 1250 fills the width of 4000, and 750 + 1500 +
    // 750 the height of 3000.
    painter.drawImage(QRect(1250, 750, 1500, 1500), renderQrImage(QStringLiteral("duitnow-test-payload")));
    painter.end();
    photo.save(path, "jpeg");
    return path;
}

TEST_F(InvoiceSettingsCardTest, SaveWaitsForAPickedPictureAndThenStoresIt) {
    const QString photo = writeQrPhoto(app.paths().root() + "/picked/counter.jpg");
    for (const char* pick : {"logoPick", "qrPick"}) {
        SCOPED_TRACE(pick);
        picker.answers.enqueue(photo);
        click(pick);
        // A disabled pick button shows that the storing has begun. The large photo keeps it going
        // long enough for the wait to see this.
        ASSERT_TRUE(TestApp::waitUntil([&] { return !field<QPushButton>(pick)->isEnabled(); }));

        EXPECT_FALSE(field<QPushButton>("saveInvoiceSettings")->isEnabled());
        // Does nothing while the button is disabled; the click after the wait is the one that
        // saves.
        click("saveInvoiceSettings");
        ASSERT_TRUE(TestApp::waitUntil([&] { return field<QPushButton>(pick)->isEnabled(); }));
        runEventTurns();
        click("saveInvoiceSettings");
        takeSnackbar();
    }

    const QString logo = stored().value("invoice_business_logo_path").toString();
    EXPECT_TRUE(logo.startsWith(app.paths().documents() + "/invoice_logos/")) << logo.toStdString();
    EXPECT_TRUE(storedQr().startsWith(app.paths().documents() + "/invoice_qr/")) << storedQr().toStdString();
    // One file in each folder shows that the click made during the storing left no second copy.
    EXPECT_EQ(QDir(app.paths().documents() + "/invoice_logos").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(storedQrFiles().size(), 1);
}

TEST_F(InvoiceSettingsCardTest, LeavingWhileAPickedPictureIsStoredLeavesNoFileBehind) {
    const QString photo = writeQrPhoto(app.paths().root() + "/picked/counter.jpg");
    for (const char* pick : {"logoPick", "qrPick"}) {
        SCOPED_TRACE(pick);
        picker.answers.enqueue(photo);
        click(pick);
        ASSERT_TRUE(TestApp::waitUntil([&] { return !field<QPushButton>(pick)->isEnabled(); }));

        app.router().go("/");
        // Both are awaited, because the worker can go on after the card is gone, and a file it
        // writes late must be seen by the checks below.
        EXPECT_TRUE(TestApp::waitUntil([&] {
            return card() == nullptr && QThreadPool::globalInstance()->activeThreadCount() == 0;
        }));
        // Gives events the worker left behind their turn before the page is opened again.
        runEventTurns();
        openSettings();
    }

    EXPECT_TRUE(QDir(app.paths().documents() + "/invoice_logos").entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(storedQrFiles().isEmpty());
    EXPECT_EQ(stored().value("invoice_business_logo_path").toString(), "");
    EXPECT_EQ(storedQr(), "");
}

}  // namespace
