/*
 * Drives the image editor page inside the running program and judges each edit by its traces: the
 * row in the database, the files in the images folder, the snackbar and the page on top. A test
 * writes a picture, adds a row for it and opens the editor on that row, then presses tools by
 * object name. Edits run on worker threads, so the helpers turn the event loop until the editor is
 * idle again; tests about the busy time itself press the buttons directly instead. The id of the
 * row under test is shared through the fixture and has to be set before the row's picture is
 * measured.
 */
#include "ImageScreensFixture.h"

#include "ui/widgets/LineLimitedLabel.h"
#include "orders/images/CropArea.h"
#include "orders/images/CropImageScreen.h"
#include "orders/images/ImageEditorScreen.h"
#include "platform/TaskRunner.h"

#include "support/AnsweringWatch.h"

#include <QEventLoop>
#include <QImageReader>
#include <QPointer>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

namespace {

class ImageEditorScreenTest : public ImageScreensFixture {
protected:
    // A row for a picture written into the images folder, opened in the editor.
    ImageEditorScreen* openEditorOn(const QString& name, QSize size, const char* format = "png") {
        writeTestPicture(imagePath(name), size, format);
        return openEditorOnRow(addImageRow(imagePath(name), orderId));
    }

    // Starts the opening without waiting for its task to end, then polls until an editor is on
    // top, visible and idle. Idleness matters because the page is busy while it decodes the
    // picture, and a tool pressed then is refused. Null means the last look found another kind of
    // page on top.
    ImageEditorScreen* openEditorOnRow(std::int64_t id) {
        imageId = id;
        startTask(openImageEditor(app.scope(), app.router().currentPage(), imageRow(id)));
        ImageEditorScreen* editor = nullptr;
        TestApp::waitUntil([&] {
            editor = qobject_cast<ImageEditorScreen*>(app.router().currentPage());
            return editor && editor->isVisible() && !editor->isBusy();
        });
        return editor;
    }

    // Presses "Crop" and waits for the crop page.
    CropImageScreen* openCrop() {
        // The editor stays busy for as long as the crop page is open, so waiting for it to become
        // idle would hang here; the arrival of the new page is the signal instead.
        CropImageScreen* crop = nullptr;
        if (click(QStringLiteral("crop"))) {
            // The assignment inside the condition is intended: each poll stores the cast result
            // and tests it for null, so a wait that times out leaves null to return.
            TestApp::waitUntil([&] { return (crop = qobject_cast<CropImageScreen*>(app.router().currentPage())); });
        }
        return crop;
    }

    // Presses the tool and waits until the editor has done what it set off.
    bool use(const QString& tool) {
        // The editor is looked up before the click and the same page is watched afterwards, so the
        // tool must not be one that closes it. A tool that has nothing to do leaves the editor
        // idle, and the wait then ends at once.
        auto* editor = qobject_cast<ImageEditorScreen*>(app.router().currentPage());
        return editor && click(tool) && TestApp::waitUntil([&] { return !editor->isBusy(); });
    }

    // A label that doesn't exist and one that is hidden both count as no error.
    bool showsLoadError() {
        auto* error = app.find<QWidget>(QStringLiteral("imageLoadError"));
        return error && error->isVisible();
    }

    QString shownName() {
        auto* label = app.find<LineLimitedLabel>(QStringLiteral("imageFileName"));
        return label ? label->text() : QString();
    }

    // Reads the row afresh and takes the size from the file's header, without decoding the pixels.
    // An unreadable file gives an invalid size, which fails the comparison in the test.
    QSize rowPictureSize() { return QImageReader(imageRow(imageId).fileName).size(); }

    std::int64_t imageId = 0;
};

TEST_F(ImageEditorScreenTest, ARotationWritesANewJpegAndDiscardingOnLeavingPutsTheRowBack) {
    writeTestPicture(imagePath(QStringLiteral("img_1.png")), {400, 300});
    const std::int64_t id = addImageRow(imagePath(QStringLiteral("img_1.png")), orderId);
    // The Drive id is set before the editor opens, so that the row it starts from has one to lose
    // on the edit and to get back on discarding.
    images().setImageDriveFileId(id, QStringLiteral("drive-1"));
    ImageEditorScreen* editor = openEditorOnRow(id);
    ASSERT_NE(editor, nullptr);
    const QByteArray original = contents(imagePath(QStringLiteral("img_1.png")));

    ASSERT_TRUE(use(QStringLiteral("rotateRight")));

    // A row is a snapshot, so it has to be read again after the edit.
    const ImageMeta edited = imageRow(imageId);
    // The fixture's clock stands still, which makes the new name predictable: the row's id, then
    // the clock's milliseconds. The row holds the path with native separators, so the expected one
    // is converted too.
    EXPECT_EQ(edited.fileName, QDir::toNativeSeparators(imagePath(
                                   QStringLiteral("image_%1_%2.jpg").arg(imageId).arg(clock.now().toMSecsSinceEpoch()))));
    QImageReader reader(edited.fileName);
    EXPECT_EQ(reader.format(), "jpeg");
    // A quarter turn swaps the sides: 400 by 300 becomes 300 by 400.
    EXPECT_EQ(reader.size(), QSize(300, 400));
    EXPECT_EQ(edited.driveFileId, std::nullopt);
    // The edit writes beside the original and leaves its bytes alone; discarding depends on that,
    // as it merely points the row back.
    EXPECT_EQ(contents(imagePath(QStringLiteral("img_1.png"))), original);
    EXPECT_EQ(snackbarText(), "Image updated");
    // The message leaves the tools free to press again.
    const QWidget* snackbar = SnackbarHost::of(&app.window());
    const QWidget* tools = editor->findChild<QWidget*>(QStringLiteral("imageEditorToolbar"));
    // The toolbar's own geometry is relative to its parent, so its corner is mapped to the window
    // before the two rectangles are compared.
    EXPECT_FALSE(snackbar->geometry().intersects(QRect(tools->mapTo(&app.window(), QPoint(0, 0)), tools->size())));
    EXPECT_EQ(shownName(), shownFileName(edited.fileName));

    // Leaving destroys the page, after which the plain pointer would dangle; the guarded one turns
    // null and the wait below can test it.
    QPointer<ImageEditorScreen> page(editor);
    // True means the request was handled, not that the page has gone: with an unsaved edit it
    // brings up the exit question first.
    EXPECT_TRUE(app.router().handleBackRequest());
    ASSERT_TRUE(click(QStringLiteral("exitDiscard")));
    EXPECT_TRUE(TestApp::waitUntil([&] { return !page || app.router().currentPage() != page.data(); }));
    const ImageMeta discarded = imageRow(imageId);
    EXPECT_EQ(discarded.fileName, imagePath(QStringLiteral("img_1.png")));
    EXPECT_EQ(discarded.driveFileId, "drive-1");
}

TEST_F(ImageEditorScreenTest, FourQuarterTurnsComeBackUprightAndSavingOnLeavingKeepsTheLastFile) {
    ASSERT_NE(openEditorOn(QStringLiteral("img_2.jpg"), {400, 300}, "jpeg"), nullptr);
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(use(QStringLiteral("rotateRight")));
    }
    // One turn each way cancels out, so the picture ends upright after six edits in total.
    ASSERT_TRUE(use(QStringLiteral("rotateLeft")));
    ASSERT_TRUE(use(QStringLiteral("rotateRight")));

    // The original plus six turns. The clock did not move in between, so this also shows that
    // edits made at the same millisecond get files of their own rather than overwriting each
    // other.
    EXPECT_EQ(QDir(imagesFolder()).entryList(QDir::Files).size(), 7);
    const QImage upright(imageRow(imageId).fileName);
    ASSERT_EQ(upright.size(), QSize(400, 300));
    // The size is the same upright and upside down, so the colours near the left and right edges
    // settle it. JPEG shifts colours slightly, hence a check for the tint and not for an exact
    // value.
    EXPECT_TRUE(isReddish(upright.pixel(20, 150)));
    EXPECT_TRUE(isBluish(upright.pixel(380, 150)));
    const QString last = imageRow(imageId).fileName;

    EXPECT_TRUE(app.router().handleBackRequest());
    // Cancelling keeps the editor open, and the next back request has to ask again.
    ASSERT_TRUE(click(QStringLiteral("exitCancel")));
    EXPECT_NE(qobject_cast<ImageEditorScreen*>(app.router().currentPage()), nullptr);
    EXPECT_TRUE(app.router().handleBackRequest());
    ASSERT_TRUE(click(QStringLiteral("exitSave")));
    EXPECT_TRUE(TestApp::waitUntil([&] { return !qobject_cast<ImageEditorScreen*>(app.router().currentPage()); }));
    // Each edit has already been recorded in the row, so saving leaves the file name as it is.
    EXPECT_EQ(imageRow(imageId).fileName, last);
}

TEST_F(ImageEditorScreenTest, ResetReturnsToTheStartingFileOnlyAfterAnEdit) {
    ImageEditorScreen* editor = openEditorOn(QStringLiteral("img_3.png"), {40, 30});
    // With no edit behind it, reset does nothing and shows no message.
    ASSERT_TRUE(use(QStringLiteral("reset")));
    EXPECT_EQ(snackbarText(), "");

    ASSERT_TRUE(use(QStringLiteral("rotateLeft")));
    // Clears the message of the turn, so that the text read next can come from the reset alone.
    dismissSnackbars();
    ASSERT_TRUE(use(QStringLiteral("reset")));
    EXPECT_EQ(snackbarText(), "Image reset to original");
    EXPECT_EQ(imageRow(imageId).fileName, imagePath(QStringLiteral("img_3.png")));
    EXPECT_FALSE(editor->session().isChanged());
    // Nothing left to keep: leaving asks nothing.
    QPointer<ImageEditorScreen> page(editor);
    app.router().handleBackRequest();
    EXPECT_TRUE(TestApp::waitUntil([&] { return !page; }));
    EXPECT_EQ(app.find<QWidget>(QStringLiteral("imageEditorExitDialog")), nullptr);
}

TEST_F(ImageEditorScreenTest, AFileThatIsNoPictureIsReportedAndLeavesTheRowAlone) {
    writeTestFile(imagePath(QStringLiteral("img_4.jpg")), "words, not pixels");
    // 30000 by 30000 is 900 million pixels, about 3.6 GB at four bytes each. The 200 MB limit at
    // the end shows that such a picture is turned down without being decoded in full.
    writeHugePng(imagePath(QStringLiteral("img_5.png")), 30000, 30000);
    const PeakMemoryGrowth memory;
    for (const QString& name : {QStringLiteral("img_4.jpg"), QStringLiteral("img_5.png")}) {
        ImageEditorScreen* editor = openEditorOnRow(addImageRow(imagePath(name), orderId));
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(showsLoadError()) << name.toStdString();

        ASSERT_TRUE(use(QStringLiteral("rotateRight")));
        EXPECT_EQ(snackbarText(), "Could not load image for editing") << name.toStdString();
        dismissSnackbars();
        // Waiting for idleness works for this crop because no crop page opens: the failed load
        // ends the job and leaves the editor on top.
        ASSERT_TRUE(use(QStringLiteral("crop")));
        EXPECT_EQ(snackbarText(), "Could not load image for cropping") << name.toStdString();
        dismissSnackbars();
        EXPECT_FALSE(editor->isBusy());
        EXPECT_EQ(imageRow(imageId).fileName, imagePath(name));
        QPointer<ImageEditorScreen> page(editor);
        app.router().handleBackRequest();
        // The page must be gone before the next round, since an idle editor left on top would pass
        // for the newly opened one.
        ASSERT_TRUE(TestApp::waitUntil([&] { return !page; }));
    }
    EXPECT_LT(memory.bytes(), 200LL * 1024 * 1024);
}

TEST_F(ImageEditorScreenTest, AMissingFileShowsItsPathFailsTheEditAndTheCropGoesToTheErrorCapture) {
    const QString missing = imagePath(QStringLiteral("gone.jpg"));
    ImageEditorScreen* editor = openEditorOnRow(addImageRow(missing, orderId));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(showsLoadError());
    EXPECT_EQ(labelText(QStringLiteral("imageLoadErrorPath")), missing);

    ASSERT_TRUE(use(QStringLiteral("rotateRight")));
    EXPECT_EQ(snackbarText(), "Image edit failed");
    ASSERT_TRUE(click(QStringLiteral("crop")));
    // Unlike the turn, which reports its failure in a snackbar, a crop of a missing file lets the
    // error escape to the program's handler. The wait is therefore on the captured errors, and the
    // editor must be idle again even so.
    EXPECT_TRUE(TestApp::waitUntil([&] { return unhandledErrors.size() == 1; }));
    EXPECT_FALSE(editor->isBusy());
    EXPECT_EQ(imageRow(imageId).fileName, missing);
}

TEST_F(ImageEditorScreenTest, AnImmediateCropKeepsTheMiddleOfThePicture) {
    ImageEditorScreen* editor = openEditorOn(QStringLiteral("img_6.jpg"), {4000, 3000}, "jpeg");
    auto* crop = openCrop();
    ASSERT_NE(crop, nullptr);
    EXPECT_TRUE(editor->isBusy());
    ASSERT_TRUE(click(QStringLiteral("applyCrop")));

    EXPECT_TRUE(TestApp::waitUntil([&] { return app.router().currentPage() == editor && !editor->isBusy(); }));
    // The untouched crop frame covers 80 percent of each side: 4000 becomes 3200 and 3000 becomes
    // 2400.
    EXPECT_EQ(rowPictureSize(), QSize(3200, 2400));
    EXPECT_EQ(snackbarText(), "Image updated");
}

TEST_F(ImageEditorScreenTest, LeavingTheCropScreenAsksOnlyOnceThePictureWasTouched) {
    ImageEditorScreen* editor = openEditorOn(QStringLiteral("img_7.png"), {400, 300});
    auto* crop = openCrop();
    ASSERT_NE(crop, nullptr);
    // Untouched: back leaves at once, with nothing to crop.
    EXPECT_TRUE(app.router().handleBackRequest());
    EXPECT_TRUE(TestApp::waitUntil([&] { return app.router().currentPage() == editor && !editor->isBusy(); }));
    EXPECT_EQ(imageRow(imageId).fileName, imagePath(QStringLiteral("img_7.png")));

    crop = openCrop();
    ASSERT_NE(crop, nullptr);
    auto* area = crop->findChild<CropArea*>();
    // The point lies in the middle of the picture as drawn, in the crop area's own coordinates, so
    // the press lands on the picture and not on a margin.
    const QPoint middle = area->drag().imageRect().center().toPoint();
    // A press and release without a move is enough to count as touched, although the frame stays
    // where it was.
    QTest::mousePress(area, Qt::LeftButton, {}, middle);
    QTest::mouseRelease(area, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(app.router().handleBackRequest());
    ASSERT_TRUE(click(QStringLiteral("confirmCancel")));  // "Keep editing"
    EXPECT_EQ(app.router().currentPage(), crop);
    EXPECT_TRUE(app.router().handleBackRequest());
    ASSERT_TRUE(click(QStringLiteral("confirmAccept")));  // "Discard"
    EXPECT_TRUE(TestApp::waitUntil([&] { return app.router().currentPage() == editor && !editor->isBusy(); }));
    EXPECT_EQ(imageRow(imageId).fileName, imagePath(QStringLiteral("img_7.png")));
}

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator holds a lock while it maps and poisons a photo's memory, stalling every
// thread for long with 24 megapixels; six keep that short and take the very same worker path.
constexpr QSize photoSize(3000, 2000);
#else
// A photo of a phone camera of today: 24 megapixels.
constexpr QSize photoSize(6000, 4000);
#endif

// Gives the input, then turns a plain event loop, as the window does, until the condition holds on
// one of the watch's ticks.
double longestGapAfter(const std::function<void()>& input, const std::function<bool()>& condition) {
    // The watch starts before the input, so time that the click handler itself spends blocking the
    // thread is counted as well.
    const AnsweringWatch window;
    input();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.quit();
        }
    });
    check.start(5);
    // Gives up after a minute. The gap is returned in that case too, so the caller has to check
    // separately that the work was done.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return window.longestGapMs();
}

TEST_F(ImageEditorScreenTest, TheWindowKeepsAnsweringWhileAPhotoTurns) {
    writeTestPicture(imagePath(QStringLiteral("photo.jpg")), photoSize, "jpeg");
    ImageEditorScreen* editor = openEditorOnRow(addImageRow(imagePath(QStringLiteral("photo.jpg")), orderId));
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(showsLoadError());
    auto* busySign = app.find<QWidget>(QStringLiteral("pictureBusySign"));
    ASSERT_NE(busySign, nullptr);

    bool signShown = false;
    // Until the worker has turned and written the photo; recording the row (a database write like any
    // other) and showing the result follow.
    const double longestGapMs = longestGapAfter(
        [&] {
            // A failed assertion leaves just this lambda. The flag then stays false and the
            // expectation after the measurement fails as well.
            ASSERT_TRUE(click(QStringLiteral("rotateRight")));
            // The turn runs on a worker: the page says so and waits with it.
            signShown = editor->isBusy() && busySign->isVisible();
        },
        [&] { return QThreadPool::globalInstance()->activeThreadCount() == 0; });
    ASSERT_TRUE(TestApp::waitUntil([&] { return !editor->isBusy(); }));

    EXPECT_TRUE(signShown);
    EXPECT_LT(longestGapMs, 50);
    EXPECT_EQ(snackbarText(), "Image updated");
    EXPECT_EQ(rowPictureSize(), photoSize.transposed());
    EXPECT_FALSE(busySign->isVisible());
}

TEST_F(ImageEditorScreenTest, WhileAnEditRunsEveryToolAndLeavingAreRefused) {
    ImageEditorScreen* editor = openEditorOn(QStringLiteral("img_8.jpg"), {4000, 3000}, "jpeg");
    ASSERT_NE(editor, nullptr);
    const QPointer<ImageEditorScreen> page(editor);

    // Clicks without waiting, as the checks that follow need the turn still running.
    ASSERT_TRUE(click(QStringLiteral("rotateRight")));
    ASSERT_TRUE(editor->isBusy());
    for (const char* tool : {"rotateLeft", "rotateRight", "crop", "reset"}) {
        SCOPED_TRACE(tool);
        auto* button = editor->findChild<QAbstractButton*>(QString::fromLatin1(tool));
        EXPECT_FALSE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The request counts as handled although the page stays and no exit question appears.
    EXPECT_TRUE(app.router().handleBackRequest());
    ASSERT_TRUE(TestApp::waitUntil([&] { return page && !page->isBusy(); }));
    // Gives anything that the refused presses might have queued a chance to run before the results
    // are counted.
    runEventTurns();

    EXPECT_EQ(app.router().currentPage(), editor);
    // The original and the one turn.
    EXPECT_EQ(QDir(imagesFolder()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(rowPictureSize(), QSize(3000, 4000));
    EXPECT_EQ(app.find<QWidget>(QStringLiteral("imageEditorExitDialog")), nullptr);
}

TEST_F(ImageEditorScreenTest, LeavingWhileAJobRunsRecordsNothingAndLeavesNoFileBehind) {
    const QString original = imagePath(QStringLiteral("img_9.jpg"));
    writeTestPicture(original, {4000, 3000}, "jpeg");
    struct Case {
        const char* job;
        bool turn;  // leave while a turn runs, else while the page still decodes the picture
    };
    for (const Case& row : {Case{"opening", false}, Case{"turning", true}}) {
        SCOPED_TRACE(row.job);
        imageId = addImageRow(original, orderId);
        // Opens the page by hand because the helper would wait until the decoding is over, and the
        // first case has to leave in the middle of it.
        startTask(openImageEditor(app.scope(), app.router().currentPage(), imageRow(imageId)));
        QPointer<ImageEditorScreen> editor = qobject_cast<ImageEditorScreen*>(app.router().currentPage());
        ASSERT_TRUE(editor);
        if (row.turn) {
            ASSERT_TRUE(click(QStringLiteral("rotateRight")));
        }
        ASSERT_TRUE(editor->isBusy());

        // A change of theme or language rebuilds the pages: this one goes while its job runs.
        app.router().go(QStringLiteral("/"));
        // Three things must come together: the page is destroyed, no worker is active, and the
        // original is the sole file left. In the turning case a result already written has to be
        // removed again.
        EXPECT_TRUE(TestApp::waitUntil([&] {
            return !editor && QThreadPool::globalInstance()->activeThreadCount() == 0 &&
                   QDir(imagesFolder()).entryList(QDir::Files).size() == 1;
        }));
        // A late continuation could still touch the row after the worker has ended, so pending
        // events run before the row is read.
        runEventTurns();

        EXPECT_EQ(imageRow(imageId).fileName, original);
        EXPECT_EQ(QDir(imagesFolder()).entryList(QDir::Files), QStringList{QStringLiteral("img_9.jpg")});
    }
}

TEST(ShownFileName, TakesWhatFollowsTheLastSeparatorOfEitherKind) {
    // Both separators are mixed on purpose, with a slash last here and a backslash last in the
    // next path, so the outcome doesn't hang on the platform's own separator. A name without any
    // comes back whole.
    EXPECT_EQ(shownFileName(QStringLiteral("C:\\Users\\ana/Documents\\images/img_1.jpg")), "img_1.jpg");
    EXPECT_EQ(shownFileName(QStringLiteral("/home/ana/Documents/images\\image_3_17.jpg")), "image_3_17.jpg");
    EXPECT_EQ(shownFileName(QStringLiteral("plain.png")), "plain.png");
}

}  // namespace
