/*
 * Drives an order editor's image card from picking a file to the rows and files that result.
 * Picking copies the file into the images folder before the details dialog is answered, so a copy
 * can exist without a row. In a new order the pictures wait in the strip and get their rows when
 * the order is saved; in a stored order the row is written when the dialog is saved. The tests
 * therefore check three places apart from each other: the strip, the image rows and the files on
 * disk.
 */
#include "ImageScreensFixture.h"

#include "orders/OrderEditorScreen.h"
#include "orders/images/ImageEditorScreen.h"
#include "orders/images/ImageListScreen.h"
#include "orders/images/ImageStrip.h"
#include "orders/images/ImageStripDelegate.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

class OrderImagesCardTest : public ImageScreensFixture {
protected:
    // The base set-up runs first, then two sources are made: one with an extension in capitals and
    // one with none. Their contents are plain text, so a test that stores them passes only if
    // picking copies bytes without decoding a picture.
    void SetUp() override {
        ImageScreensFixture::SetUp();
        writeTestFile(picked("IMG_2041.JPEG"), "the camera's bytes");
        writeTestFile(picked("scan"), "a scanner's bytes");
    }

    QString picked(const char* name) const { return pickedFolder.filePath(QString::fromLatin1(name)); }

    // The order field is left out of the arguments, which is what makes the editor start a new
    // order; the stored-order test fills it in.
    OrderEditorScreen* openNewOrder() {
        return openEditor({.customerId = customerId, .profileId = profileId,
                           .customerName = QStringLiteral("Aisyah")});
    }

    // Counts what is on disk whether or not a row points to it, which is how the tests see copies
    // that were left without a row.
    QStringList storedFiles() { return QDir(imagesFolder()).entryList(QDir::Files, QDir::Name); }

    ImageStrip* strip(QWidget* editor) { return editor->findChild<ImageStrip*>(QStringLiteral("orderImageStrip")); }
    // isVisibleTo asks whether the strip would show if the editor did, so the answer does not
    // depend on the editor itself being on screen.
    bool stripShown(QWidget* editor) { return strip(editor)->isVisibleTo(editor); }
    // A hidden label gives an empty string, so one comparison with the expected text checks both
    // the wording and that it is shown.
    QString emptyText(QWidget* editor) {
        auto* label = editor->findChild<QLabel*>(QStringLiteral("orderImagesEmptyText"));
        return label->isVisibleTo(editor) ? label->text() : QString();
    }
    QString addButtonText(QWidget* editor) {
        return editor->findChild<QPushButton*>(QStringLiteral("addPendingImage"))->text();
    }
    // Clicks the tile at that place of the strip, on its close button or elsewhere.
    void clickTile(QWidget* editor, int row, bool onClose) {
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the view. The row must exist, as an invalid index gives an empty rectangle.
        ImageStrip* view = strip(editor);
        const QRect tile = view->visualRect(view->model()->index(row, 0));
        const QPoint at = onClose ? ImageStripDelegate::closeButtonRect(tile).center() : tile.center() + QPoint(0, 20);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

    // Kept apart from the images folder, so picked files never add to the count of stored copies.
    // The folder is deleted with the fixture.
    QTemporaryDir pickedFolder;
};

// Also covers the trimming of notes: "  songket  " is stored as "songket", and notes of blanks
// alone are stored as no value instead of an empty text.
TEST_F(OrderImagesCardTest, TwoPendingPicturesAreSavedWithTheNewOrderAsByteForByteCopies) {
    OrderEditorScreen* editor = openNewOrder();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(emptyText(editor), "No images added yet for this order.");
    EXPECT_EQ(addButtonText(editor), "Add image");

    ASSERT_TRUE(addPending(picked("IMG_2041.JPEG"), QStringLiteral("kain"), QStringLiteral("  songket  ")));
    EXPECT_TRUE(editor->hasUnsavedChanges());
    EXPECT_TRUE(stripShown(editor));
    EXPECT_EQ(addButtonText(editor), "Add another image");
    // Moves the fake clock on, so that the two pictures are added at different times.
    clock.advance(std::chrono::milliseconds(5));
    ASSERT_TRUE(addPending(picked("scan"), QStringLiteral("design"), QStringLiteral("   ")));

    fillRow(rows(editor).front(), QStringLiteral("Baju kurung"), QStringLiteral("1"), QStringLiteral("150"));
    // The editor is deleted when it closes. The QPointer turns null then, while the raw pointer
    // must not be used after this point.
    QPointer<OrderEditorScreen> page(editor);
    save(editor);
    ASSERT_TRUE(waitClosed(page));

    const std::vector<ImageMeta> saved = imageRows();
    ASSERT_EQ(saved.size(), 2u);
    // The id of the new order is not known beforehand, so it is taken from the first row; the loop
    // then requires both rows to carry it. It must differ from the order the fixture already
    // holds.
    const std::int64_t newOrder = *saved[0].orderId;
    EXPECT_NE(newOrder, orderId);
    // Thirteen digits are a time in milliseconds since the epoch, as in img_1710469800123.
    const QRegularExpression stamped(QStringLiteral("img_[0-9]{13}"));
    // The rows are expected in the order the pictures were added. An extension keeps its capitals,
    // and a name without one gets .jpg.
    const std::pair<const char*, const char*> expected[] = {{"IMG_2041.JPEG", ".JPEG"}, {"scan", ".jpg"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const QFileInfo file(saved[i].fileName);
        EXPECT_EQ(saved[i].orderId, newOrder);
        EXPECT_EQ(saved[i].customerId, customerId);
        EXPECT_EQ(saved[i].profileId, profileId);
        EXPECT_EQ(saved[i].driveFileId, std::nullopt);
        EXPECT_EQ(file.absolutePath(), imagesFolder());
        EXPECT_TRUE(stamped.match(file.completeBaseName()).hasMatch()) << file.fileName().toStdString();
        EXPECT_TRUE(file.fileName().endsWith(QString::fromLatin1(expected[i].second)));
        EXPECT_EQ(contents(saved[i].fileName), contents(picked(expected[i].first)));
    }
    EXPECT_EQ(saved[0].type, "kain");
    EXPECT_EQ(saved[0].notes, "songket");
    EXPECT_EQ(saved[1].type, "design");
    EXPECT_EQ(saved[1].notes, std::nullopt);
    // The sources must still be there with their contents: a picture is copied, not moved.
    EXPECT_EQ(contents(picked("IMG_2041.JPEG")), "the camera's bytes");
    EXPECT_EQ(contents(picked("scan")), "a scanner's bytes");
}

TEST_F(OrderImagesCardTest, CancellingTheDetailsKeepsTheCopyButAddsNothing) {
    OrderEditorScreen* editor = openNewOrder();
    ASSERT_TRUE(addThroughGallery(QStringLiteral("addPendingImage"), picked("scan")));
    auto* dialog = shownDialog(QStringLiteral("imageDetailsDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    ASSERT_TRUE(waitGone(QStringLiteral("imageDetailsDialog")));

    // The one file is the copy made when the picture was picked. Cancelling the dialog does not
    // take it back, and without a pending entry the editor has nothing unsaved.
    EXPECT_EQ(storedFiles().size(), 1);
    EXPECT_FALSE(stripShown(editor));
    EXPECT_FALSE(editor->hasUnsavedChanges());
    QPointer<OrderEditorScreen> page(editor);
    app.router().handleBackRequest();
    ASSERT_TRUE(waitClosed(page));
    EXPECT_TRUE(imageRows().empty());
}

TEST_F(OrderImagesCardTest, TakingAPhotoFailsWithTheMessageAndStoresNothing) {
    OrderEditorScreen* editor = openNewOrder();
    ASSERT_TRUE(click(QStringLiteral("addPendingImage")));
    ASSERT_TRUE(chooseSheetEntry(QStringLiteral("takePhoto")));

    // The message comes some time after the choice, so it is waited for; the checks below would
    // prove little before the attempt has failed.
    EXPECT_TRUE(TestApp::waitUntil([&] { return snackbarText() == "Failed to add image. Please try again."; }));
    EXPECT_TRUE(storedFiles().isEmpty());
    EXPECT_FALSE(stripShown(editor));
    EXPECT_TRUE(picker.parents.isEmpty());
    // The failure has to end in the message and must not escape as an unhandled error.
    EXPECT_TRUE(unhandledErrors.empty());
}

TEST_F(OrderImagesCardTest, APendingPictureIsEditedInPlaceAndOneTakenOffLeavesItsCopy) {
    OrderEditorScreen* editor = openNewOrder();
    ASSERT_TRUE(addPending(picked("IMG_2041.JPEG"), QStringLiteral("design"), QStringLiteral("first")));
    clock.advance(std::chrono::milliseconds(5));
    ASSERT_TRUE(addPending(picked("scan"), QStringLiteral("design"), QStringLiteral("second")));

    clickTile(editor, 0, false);
    auto* dialog = shownDialog(QStringLiteral("imageDetailsDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Edit image");
    // The dialog opens with the details given when the picture was added, which shows that the
    // click reached the first tile and not the second.
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(QStringLiteral("imageNotes"))->toPlainText(), "first");
    auto* typeBox = dialog->findChild<QComboBox*>(QStringLiteral("imageType"));
    // Looks the type up by its stored value, so the test does not depend on the label shown or its
    // place in the list.
    typeBox->setCurrentIndex(typeBox->findData(QStringLiteral("kain")));
    dialog->findChild<QPushButton*>(QStringLiteral("save"))->click();
    ASSERT_TRUE(waitGone(QStringLiteral("imageDetailsDialog")));
    // Lets pending events run, so that the dialog's closing is dealt with before the strip is
    // clicked again.
    runEventTurns();

    clickTile(editor, 1, true);
    EXPECT_EQ(strip(editor)->model()->rowCount(), 1);
    fillRow(rows(editor).front(), QStringLiteral("Kebaya"), QStringLiteral("1"), QStringLiteral("90"));
    QPointer<OrderEditorScreen> page(editor);
    save(editor);
    ASSERT_TRUE(waitClosed(page));

    // A single row with the changed type, the first notes and the .JPEG ending shows that the edit
    // changed the first entry in place and that the second was the one taken off.
    ASSERT_EQ(imageRows().size(), 1u);
    const ImageMeta saved = imageRows().front();
    EXPECT_EQ(saved.type, "kain");
    EXPECT_EQ(saved.notes, "first");
    EXPECT_TRUE(saved.fileName.endsWith(QStringLiteral(".JPEG")));
    // The copy of the picture taken off stays in the images folder.
    EXPECT_EQ(storedFiles().size(), 2);
}

TEST_F(OrderImagesCardTest, TakingOffTheOnlyPictureBringsBackTheEmptyText) {
    OrderEditorScreen* editor = openNewOrder();
    ASSERT_TRUE(addPending(picked("scan"), QStringLiteral("design"), QString()));
    ASSERT_TRUE(stripShown(editor));

    clickTile(editor, 0, true);
    EXPECT_FALSE(stripShown(editor));
    EXPECT_EQ(emptyText(editor), "No images added yet for this order.");
    EXPECT_EQ(addButtonText(editor), "Add image");
    EXPECT_EQ(storedFiles().size(), 1);
    // The editor still counts as changed, although the card looks as it did when opened.
    EXPECT_TRUE(editor->hasUnsavedChanges());
}

TEST_F(OrderImagesCardTest, AStoredOrderGetsItsRowAtOnceUnderItsStoredCustomerAndProfile) {
    OrderEditorScreen* editor = openEditor({.customerId = customerId, .profileId = profileId,
                                            .order = storedOrder(orderId)});
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(emptyText(editor), "No images yet for this order.");

    // A stored order has its own button, addOrderImage, where a new order has addPendingImage.
    ASSERT_TRUE(addThroughGallery(QStringLiteral("addOrderImage"), picked("IMG_2041.JPEG")));
    auto* dialog = shownDialog(QStringLiteral("imageDetailsDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Add image");
    // Saves the dialog untouched, so the type "design" expected below is the one it starts with.
    dialog->findChild<QPushButton*>(QStringLiteral("save"))->click();

    ASSERT_TRUE(TestApp::waitUntil([&] { return stripShown(editor); }));
    ASSERT_EQ(imageRows().size(), 1u);
    const ImageMeta row = imageRows().front();
    EXPECT_EQ(row.orderId, orderId);
    EXPECT_EQ(row.customerId, customerId);
    EXPECT_EQ(row.profileId, profileId);
    EXPECT_EQ(row.type, "design");
    // The row is already in the database, so the picture leaves nothing for the editor to save.
    EXPECT_FALSE(editor->hasUnsavedChanges());

    // In a stored order a tile opens a page of its own, where a pending picture opens the details
    // dialog.
    clickTile(editor, 0, false);
    EXPECT_TRUE(TestApp::waitUntil([&] { return qobject_cast<ImageEditorScreen*>(app.router().currentPage()); }));
    app.router().handleBackRequest();
    // Compares pointers: going back must return to the same editor, not to a new one for the same
    // order.
    ASSERT_TRUE(TestApp::waitUntil([&] { return app.router().currentPage() == editor; }));
    ASSERT_TRUE(click(QStringLiteral("manageOrderImages")));
    EXPECT_TRUE(TestApp::waitUntil([&] { return qobject_cast<OrderImagesScreen*>(app.router().currentPage()); }));
}

}  // namespace
