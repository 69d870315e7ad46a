/*
 * Exercises the image lists of an order and of a profile, from the visible page down to the
 * database rows and the stored files. The helpers open one of the two pages, add a picture through
 * the faked gallery pick or reach a tile's edit and delete actions, and then fill in the metadata
 * dialog. Results show up asynchronously, so tests wait for a dialog to vanish or for the row
 * count to change before they read the database. Both pages work on the same table, which is how a
 * picture added on one can be looked for on the other.
 */
#include "ImageScreensFixture.h"

#include "orders/images/ImageListScreen.h"
#include "orders/images/ImageRowDelegate.h"
#include "orders/images/ImageTypeChip.h"
#include "platform/Location.h"
#include "platform/TaskRunner.h"
#include "ui/models/TileListView.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ImageListScreenTest : public ImageScreensFixture {
protected:
    void openOrderScreen() {
        startTask(openOrderImages(app.scope(), app.router().currentPage(), customerId, profileId, orderId));
        // An assertion in a helper ends the helper alone; the test carries on and fails at its
        // next check of the page.
        ASSERT_TRUE(TestApp::waitUntil([&] { return qobject_cast<OrderImagesScreen*>(app.router().currentPage()); }));
    }

    // The query carries the names for the page title. Without it the page still opens, under its
    // plain title.
    bool openProfileScreen(const QueryItems& query = {}) {
        const QString location = Location::build(
            QStringLiteral("/customers/%1/profiles/%2/images").arg(customerId).arg(profileId), query);
        app.router().push(location);
        return app.waitForLocation(location);
    }

    // Null while the list is hidden as well as when it doesn't exist, so code that uses the result
    // directly needs a page with at least one row showing.
    TileListView* list() {
        auto* view = app.router().currentPage()->findChild<TileListView*>(QStringLiteral("imageList"));
        return view && view->isVisible() ? view : nullptr;
    }
    int listed() {
        // Lets pending updates reach the model before it is counted. A hidden list counts as zero
        // rows.
        runEventTurns();
        return list() ? list()->model()->rowCount() : 0;
    }
    QString emptyText() {
        auto* label = app.router().currentPage()->findChild<QLabel*>(QStringLiteral("imagesEmptyText"));
        return label && label->isVisible() ? label->text() : QString();
    }

    // The metadata dialog now open, once it shows.
    QDialog* metadataDialog() { return shownDialog(QStringLiteral("imageMetadataDialog")); }
    static void fill(QDialog* dialog, const char* field, const QString& text) {
        dialog->findChild<QLineEdit*>(QString::fromLatin1(field))->setText(text);
    }
    static void fillNotes(QDialog* dialog, const QString& text) {
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("imageNotes"))->setPlainText(text);
    }
    static void press(QDialog* dialog, const char* button) {
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    // The edit dialog of the row at that place, through the tile's context menu.
    QDialog* editRow(int row) {
        // The tile is painted by the view and is no widget of its own, so the event goes to the
        // viewport at the middle of the row's rectangle, in viewport and in screen coordinates.
        const QRect tile = list()->visualRect(list()->model()->index(row, 0));
        QContextMenuEvent event(QContextMenuEvent::Mouse, tile.center(), list()->viewport()->mapToGlobal(tile.center()));
        QCoreApplication::sendEvent(list()->viewport(), &event);
        auto* menu = shown<QMenu>(QString());
        if (!menu) {
            return nullptr;
        }
        // Editing is the menu's first entry, so this depends on the order of the actions.
        // Triggering an action from code doesn't close the menu, which is why it is closed by
        // hand.
        menu->actions().front()->trigger();
        menu->close();
        return metadataDialog();
    }

    void pressDelete(int row) {
        const QModelIndex index = list()->model()->index(row, 0);
        // The delete button is located by asking the view for its rectangle within the row, then
        // clicked through the viewport.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->buttonRect(index, "delete").center());
    }

    QString pictureInImages(const QString& name) {
        writeTestPicture(imagePath(name), {40, 30});
        return imagePath(name);
    }

    // Stands for the place the user picks from. It lies outside the images folder, so a file found
    // there must be the program's own copy.
    QTemporaryDir pickedFolder;
};

TEST_F(ImageListScreenTest, APictureAddedToAnOrderShowsOnItsProfileAndOneAddedToTheProfileOnlyThere) {
    const QString picked = pickedFolder.filePath(QStringLiteral("fabric.png"));
    writeTestPicture(picked, {40, 30});
    openOrderScreen();
    EXPECT_EQ(emptyText(), "No images for this order yet. Tap the camera button to add.");

    ASSERT_TRUE(addThroughGallery(QStringLiteral("addImage"), picked));
    QDialog* dialog = metadataDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Add image for order");
    // The path is taken while the dialog is open, to be compared later with the one saved in the
    // row.
    const QString stored = dialog->findChild<QLineEdit*>(QStringLiteral("imageFile"))->text();
    EXPECT_TRUE(QFileInfo(stored).fileName().startsWith(QStringLiteral("img_")));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("imageType"))->text(), "design");
    // The surrounding spaces are there to be trimmed: the row must hold "lain2", and the notes
    // "lace trim".
    fill(dialog, "imageType", QStringLiteral(" lain2 "));
    fillNotes(dialog, QStringLiteral(" lace trim "));
    press(dialog, "save");
    ASSERT_TRUE(waitGone(QStringLiteral("imageMetadataDialog")));
    ASSERT_TRUE(TestApp::waitUntil([&] { return listed() == 1; }));

    ASSERT_TRUE(openProfileScreen({{QStringLiteral("customerName"), QStringLiteral("Aisyah")},
                                   {QStringLiteral("profileLabel"), QStringLiteral("Baju kurung")}}));
    EXPECT_EQ(pageTitle(), "Images - Aisyah / Baju kurung");
    // The profile's page also lists pictures that belong to one of its orders.
    EXPECT_EQ(listed(), 1);
    // The clock stands still unless moved, so this gives the second picture a time of its own.
    clock.advance(std::chrono::milliseconds(5));
    ASSERT_TRUE(addThroughGallery(QStringLiteral("addImage"), picked));
    dialog = metadataDialog();
    EXPECT_EQ(dialog->windowTitle(), "Add image metadata");
    // A type of nothing but spaces falls back to "design", the value the dialog starts with.
    fill(dialog, "imageType", QStringLiteral("   "));
    press(dialog, "save");
    ASSERT_TRUE(TestApp::waitUntil([&] { return listed() == 2; }));

    // Rows come ordered by id, so the order's picture is first and the profile's second.
    const std::vector<ImageMeta> rows = imageRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].orderId, orderId);
    EXPECT_EQ(rows[0].type, "lain2");
    EXPECT_EQ(rows[0].notes, "lace trim");
    EXPECT_EQ(rows[0].fileName, stored);
    // Added from the profile page, the picture belongs to no order, and notes left untouched are
    // stored as null rather than as empty text.
    EXPECT_EQ(rows[1].orderId, std::nullopt);
    EXPECT_EQ(rows[1].type, "design");
    EXPECT_EQ(rows[1].notes, std::nullopt);
    EXPECT_EQ(rows[1].driveFileId, std::nullopt);
}

TEST_F(ImageListScreenTest, CancellingTheAddDialogLeavesTheStoredCopyAndNoRow) {
    const QString picked = pickedFolder.filePath(QStringLiteral("fabric.png"));
    writeTestPicture(picked, {40, 30});
    ASSERT_TRUE(openProfileScreen());
    EXPECT_EQ(pageTitle(), "Images");
    EXPECT_EQ(emptyText(), "No images yet. Tap the camera button to add metadata.");
    ASSERT_TRUE(addThroughGallery(QStringLiteral("addImage"), picked));
    press(metadataDialog(), "cancel");
    ASSERT_TRUE(waitGone(QStringLiteral("imageMetadataDialog")));

    // The picked file is copied before the dialog opens, and cancelling doesn't take the copy
    // back.
    EXPECT_EQ(QDir(imagesFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(imageRows().empty());
}

TEST_F(ImageListScreenTest, EditingKeepsNotesThatAreClearedAndRefusesAPathThatIsNoPicture) {
    const std::int64_t id = addImageRow(pictureInImages(QStringLiteral("img_1.png")), orderId, QStringLiteral("kain"),
                                        QStringLiteral("old notes"));
    images().setImageDriveFileId(id, QStringLiteral("drive-1"));
    openOrderScreen();
    ASSERT_EQ(listed(), 1);

    QDialog* dialog = editRow(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Edit image metadata");
    // The two cleared fields behave differently: an empty type becomes "design" in place of
    // "kain", while empty notes leave the old ones standing.
    fill(dialog, "imageType", QString());
    fillNotes(dialog, QString());
    press(dialog, "save");
    ASSERT_TRUE(waitGone(QStringLiteral("imageMetadataDialog")));
    EXPECT_EQ(imageRow(id).type, "design");
    EXPECT_EQ(imageRow(id).notes, "old notes");
    // The file path did not change in this edit, so the Drive id stays.
    EXPECT_EQ(imageRow(id).driveFileId, "drive-1");

    writeTestFile(imagePath(QStringLiteral("notes.txt")), "no pixels here");
    // An empty path, a file that doesn't exist and one that exists but holds text are all refused
    // with the same message.
    for (const QString& wrong : {QString(), imagePath(QStringLiteral("missing.png")), imagePath(QStringLiteral("notes.txt"))}) {
        dialog = editRow(0);
        fill(dialog, "imageFile", wrong);
        press(dialog, "save");
        auto* error = dialog->findChild<QLabel*>(QStringLiteral("imageFileError"));
        EXPECT_TRUE(error->isVisible()) << wrong.toStdString();
        EXPECT_EQ(error->text(), "No readable picture at this path.");
        // The refused save leaves the dialog open. It has to be closed before the next round,
        // which looks for a fresh one under the same name.
        press(dialog, "cancel");
        ASSERT_TRUE(waitGone(QStringLiteral("imageMetadataDialog")));
    }
    EXPECT_EQ(imageRow(id).fileName, imagePath(QStringLiteral("img_1.png")));

    dialog = editRow(0);
    // The spaces around the path are trimmed before the picture is checked and stored.
    fill(dialog, "imageFile", "  " + pictureInImages(QStringLiteral("img_2.png")) + "  ");
    press(dialog, "save");
    ASSERT_TRUE(waitGone(QStringLiteral("imageMetadataDialog")));
    EXPECT_EQ(imageRow(id).fileName, imagePath(QStringLiteral("img_2.png")));
    // The Drive copy is of the former picture.
    EXPECT_EQ(imageRow(id).driveFileId, std::nullopt);
}

TEST_F(ImageListScreenTest, DeletingTakesTheRowAndLeavesTheFile) {
    const QString path = pictureInImages(QStringLiteral("img_1710469800123.jpg"));
    addImageRow(path, std::nullopt);
    ASSERT_TRUE(openProfileScreen());
    ASSERT_EQ(listed(), 1);

    pressDelete(0);
    auto* dialog = shownDialog(QStringLiteral("confirmationDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(QStringLiteral("confirmMessage")), "Delete " + path + "? This cannot be undone.");
    ASSERT_TRUE(click(QStringLiteral("confirmCancel")));
    // Declining the question keeps the row, so the second attempt starts from the same list.
    EXPECT_EQ(imageRows().size(), 1u);

    pressDelete(0);
    ASSERT_TRUE(click(QStringLiteral("confirmAccept")));
    // The row is removed after the dialog has been answered, hence the wait on the list before the
    // table is read.
    EXPECT_TRUE(TestApp::waitUntil([&] { return listed() == 0; }));
    EXPECT_TRUE(imageRows().empty());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(emptyText(), "No images yet. Tap the camera button to add metadata.");
}

TEST(ProfileImagesTitle, NamesWhatTheQueryGave) {
    // Absent and empty are different cases: an absent name drops its part of the title, while an
    // empty one still counts as given and leaves "Images - " with nothing after it.
    const std::optional<QString> none;
    const struct {
        std::optional<QString> name;
        std::optional<QString> label;
        const char* title;
    } cases[] = {
        {none, none, "Images"},
        {QString("Aisyah"), none, "Images - Aisyah"},
        {QString("Aisyah"), QString("Baju kurung"), "Images - Aisyah / Baju kurung"},
        {none, QString("Baju kurung"), "Images - Baju kurung"},
        {QString(""), none, "Images - "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profileImagesTitle(c.name, c.label), c.title) << c.title;
    }
}

TEST(ImageTileTexts, TitlesSubtitlesAndChipsFallBackAsTheScreensShowThem) {
    ImageMeta image;
    image.fileName = QStringLiteral("/Documents/images/img_1.jpg");
    image.type = QString();
    // Just after local midnight in Kuala Lumpur, while UTC is still on the day before.
    image.uploadedAt = QDateTime(QDate(2024, 3, 15), QTime(0, 30));
    // Without notes the order's tile shows a fixed text, whereas the profile's tile is titled with
    // the full path of the file.
    EXPECT_EQ(ImageRowDelegate::titleOf(ImageRowDelegate::Kind::orderImages, image), "No notes");
    EXPECT_EQ(ImageRowDelegate::titleOf(ImageRowDelegate::Kind::profileImages, image), image.fileName);
    // The date is the local one: half past midnight on 15 March gives 2024-03-15, even where UTC
    // is still on the 14th. The empty type leaves the space before the bullet bare here, while the
    // chip falls back to "design".
    EXPECT_EQ(ImageRowDelegate::profileSubtitleOf(image), QStringLiteral(" \u2022 2024-03-15"));
    EXPECT_EQ(ImageTypeChip::text(image.type), "design");

    // Notes and type are trimmed for display, so stray spaces in a stored row don't reach the
    // tile.
    image.notes = QStringLiteral("  lace  ");
    image.type = QStringLiteral(" kain ");
    EXPECT_EQ(ImageRowDelegate::titleOf(ImageRowDelegate::Kind::orderImages, image), "lace");
    EXPECT_EQ(ImageTypeChip::text(image.type), "kain");
}

}  // namespace
