/*
 * Drives ImagePicker as a user would: it starts a pick, finds the open dialog by its object name
 * and then accepts, rejects or destroys it. The pick is a coroutine task that stays pending while
 * the dialog is up, so each test acts on the dialog first and waits for the task afterwards. A
 * choice gives a path, and every way of leaving without one gives an empty optional.
 */
#include "platform/ImagePicker.h"
#include "platform/Router.h"
#include "platform/core/AppError.h"

#include "support/WaitForTask.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ImagePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(800, 600);
        window.show();
        QFile file(folder.filePath("IMG_0001.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content does not matter: the picker returns a path and leaves decoding to others.
        file.write("not really a jpeg");
    }

    // Gives null when no such dialog exists, which the tests also use to see that it has gone.
    QFileDialog* openDialog() const { return window.findChild<QFileDialog*>("imagePickerDialog"); }

    QTemporaryDir folder;
    QWidget window;
    ImagePicker picker;
};

TEST_F(ImagePickerTest, OpensAWindowModalImageDialogWithoutBlockingAndReturnsTheChosenFile) {
    QCoro::Task<std::optional<QString>> pick = picker.pickImage(&window, ImageSource::gallery);

    // The call returned while the dialog is still up: it was opened, not run in a nested loop.
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(dialog->nameFilters().join(' ').contains("*.heic"));

    dialog->setDirectory(folder.path());
    dialog->selectFile(folder.filePath("IMG_0001.jpg"));
    // QFileDialog makes accept() protected while QDialog has it public, so the call goes through
    // the base and still lands in the override.
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept checks the choice

    EXPECT_EQ(waitForTask(std::move(pick)), folder.filePath("IMG_0001.jpg"));
    // The dialog may be deleted only after the task has its answer, so the event loop gets time to
    // do it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return openDialog() == nullptr; }, 2000));
}

TEST_F(ImagePickerTest, CancellingGivesNothing) {
    QCoro::Task<std::optional<QString>> pick = picker.pickImage(&window, ImageSource::gallery);
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // A file is selected before cancelling, to show that a selection alone is no answer.
    dialog->selectFile(folder.filePath("IMG_0001.jpg"));
    dialog->reject();

    EXPECT_EQ(waitForTask(std::move(pick)), std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openDialog() == nullptr; }, 2000));
}

TEST_F(ImagePickerTest, ADialogDestroyedBeforeTheUserAnswersGivesNothing) {
    QCoro::Task<std::optional<QString>> pick = picker.pickImage(&window, ImageSource::gallery);
    ASSERT_NE(openDialog(), nullptr);
    // Without an answer of its own for this case, the task would wait forever on a dialog that no
    // longer exists.
    delete openDialog();

    EXPECT_EQ(waitForTask(std::move(pick)), std::nullopt);
}

TEST_F(ImagePickerTest, TheCameraSourceFailsWithoutOpeningAnything) {
    // The call itself must not throw; the error is held by the task and appears when it is
    // awaited.
    QCoro::Task<std::optional<QString>> pick = picker.pickImage(&window, ImageSource::camera);
    EXPECT_EQ(openDialog(), nullptr);

    EXPECT_THROW(waitForTask(std::move(pick)), AppError);
}

TEST(ImagePickerOnAPage, OpensTheDialogThroughTheRouterSoABackRequestClosesIt) {
    RouteTable table;
    table.routes = {{QStringLiteral("/"), [](const RouteMatch&, QWidget* parent) { return new QWidget(parent); }}};
    Router router(std::move(table));
    router.resize(800, 600);
    router.show();
    ImagePicker picker;
    QCoro::Task<std::optional<QString>> pick = picker.pickImage(router.currentPage(), ImageSource::gallery);
    auto* dialog = router.currentPage()->findChild<QFileDialog*>("imagePickerDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());

    // True means that the request was used up, here by closing the dialog, so the page stays.
    EXPECT_TRUE(router.handleBackRequest());

    EXPECT_EQ(waitForTask(std::move(pick)), std::nullopt);
}

}  // namespace
