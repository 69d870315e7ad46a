/*
 * Drives an image picker through real file dialogs and checks what its coroutine yields: a path,
 * an empty optional or a thrown AppError. The gallery tests start pickImage, which has opened the
 * dialog by the time it hands back the task, find that dialog by object name under the parent they
 * passed, and end it by accept, reject, deletion or the router's back request. Only then do they
 * wait for the task, since its result depends on how the dialog ended.
 */
#include "ui/widgets/ImagePicker.h"

#include "platform/Router.h"
#include "platform/core/AppError.h"
#include "support/LocalizedWindow.h"
#include "support/WaitForTask.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ImagePickerTest : public ::testing::Test {
protected:
    // The bytes are no image, which is enough here because the tests compare paths only. The local
    // QFile closes when SetUp ends, so the file is complete on disk before a test selects it.
    void SetUp() override {
        window.resize(800, 600);
        window.show();
        QFile file(folder.filePath("IMG_0001.jpg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not really a jpeg");
    }

    // Gives null when the window has no such dialog, so the tests use it both to reach the dialog
    // and to prove that it is gone.
    QFileDialog* openDialog() const { return window.findChild<QFileDialog*>("imagePickerDialog"); }

    // Members are destroyed in reverse order: the window, with a dialog still under it, goes
    // before the folder is removed from disk.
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

    dialog->setDirectory(folder.path());
    dialog->selectFile(folder.filePath("IMG_0001.jpg"));
    // QFileDialog makes accept protected while QDialog has it public; the function is virtual, so
    // the call through the base still runs the file dialog's override.
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own accept checks the choice

    EXPECT_EQ(waitForTask(std::move(pick)), folder.filePath("IMG_0001.jpg"));
    // Polls with the event loop running, so a dialog that is deleted in a later event turn also
    // passes, as long as it is gone within two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return openDialog() == nullptr; }, 2000));
}

// Qt's own dialog, never the system's, in the window's language, offering only what the program reads.
// Qt's texts that the program cannot set on the dialog (the list's headers and the side bar's place
// for the whole computer) follow the program's locale, which the application sets with its language.
TEST_F(ImagePickerTest, SpeaksTheWindowsLanguageAndOffersTheFormatsTheProgramReads) {
    const struct {
        const char* language;
        QLocale::Language locale;
        QStringList labels;  // look in, file name, type, the two buttons
        QString filter;
        QStringList headers;
        QString computer;
    } languages[] = {
        {"en", QLocale::English, {"Look in:", "File name:", "Files of type:", "Open", "Cancel"}, "Pictures",
         {"Name", "Size", "Type", "Date Modified"}, "Computer"},
        {"ms", QLocale::Malay, {"Cari dalam:", "Nama fail:", "Jenis fail:", "Buka", "Batal"}, "Gambar",
         {"Nama", "Saiz", "Jenis", "Tarikh Diubah"}, "Komputer"},
    };
    // A default-constructed QLocale copies the current default, which the last line of the test
    // puts back because setDefault acts on the whole process.
    const QLocale before;
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        // Objects of QLocale made earlier keep their old value, so the default is switched before
        // the window and its dialog are built.
        QLocale::setDefault(QLocale(language.locale, QLocale::Malaysia));
        LocalizedWindow window;
        window.setLanguage(QString::fromLatin1(language.language));
        window.show();
        QCoro::Task<std::optional<QString>> pick = picker.pickImage(&window, ImageSource::gallery);
        auto* dialog = window.findChild<QFileDialog*>("imagePickerDialog");
        ASSERT_NE(dialog, nullptr);

        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QStringList labels;
        for (auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType, QFileDialog::Accept,
                           QFileDialog::Reject}) {
            labels << dialog->labelText(label);
        }
        EXPECT_EQ(labels, language.labels);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QStringList shown;
        for (QAbstractButton* button : buttons->buttons()) {
            shown << button->text();
        }
        // The order of the buttons in the box is not under test, so both lists are sorted: "Open",
        // "Cancel" is compared as "Cancel", "Open".
        shown.sort();
        QStringList expectedButtons{language.labels[3], language.labels[4]};
        expectedButtons.sort();
        EXPECT_EQ(shown, expectedButtons);
        // The whole list is compared, so an additional filter would fail the test as well as a
        // wrong pattern.
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList{language.filter + " (*.jpg *.jpeg *.png *.webp *.gif *.bmp)"});

        // "treeView" and "sidebar" are object names inside Qt's own widget dialog; a native dialog
        // would not offer these children.
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(details, nullptr);
        QStringList headers;
        for (int column = 0; column < details->model()->columnCount(details->rootIndex()); ++column) {
            headers << details->model()->headerData(column, Qt::Horizontal).toString();
        }
        EXPECT_EQ(headers, language.headers);
        auto* places = dialog->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(places, nullptr);
        QStringList placeNames;
        for (int row = 0; row < places->model()->rowCount(); ++row) {
            placeNames << places->model()->index(row, 0).data().toString();
        }
        // The side bar may list other places that depend on the machine, so only the computer's
        // entry is required.
        EXPECT_TRUE(placeNames.contains(language.computer)) << placeNames.join(", ").toStdString();

        dialog->reject();
        EXPECT_EQ(waitForTask(std::move(pick)), std::nullopt);
    }
    QLocale::setDefault(before);
}

// A file is selected before the dialog is rejected, so the empty result shows that the outcome
// counts and not the selection left in the dialog.
TEST_F(ImagePickerTest, CancellingGivesNothing) {
    QCoro::Task<std::optional<QString>> pick = picker.pickImage(&window, ImageSource::gallery);
    QFileDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(folder.filePath("IMG_0001.jpg"));
    dialog->reject();

    EXPECT_EQ(waitForTask(std::move(pick)), std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return openDialog() == nullptr; }, 2000));
}

TEST_F(ImagePickerTest, ADialogDestroyedBeforeTheUserAnswersGivesNothing) {
    QCoro::Task<std::optional<QString>> pick = picker.pickImage(&window, ImageSource::gallery);
    ASSERT_NE(openDialog(), nullptr);
    delete openDialog();

    EXPECT_EQ(waitForTask(std::move(pick)), std::nullopt);
}

// The failure travels inside the task: the call itself returns normally, and the AppError comes
// out only when the task is waited for.
TEST_F(ImagePickerTest, TheCameraSourceFailsWithoutOpeningAnything) {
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

    // True means that the back request was used up; the pick must then end like a cancelled one.
    EXPECT_TRUE(router.handleBackRequest());

    EXPECT_EQ(waitForTask(std::move(pick)), std::nullopt);
}

}  // namespace
