/*
 * Runs the PDF sharing dialog against a real temporary file, with a fake launcher in place of the
 * desktop's programs. Each test starts the sharing task, drives the dialog through its named child
 * widgets and then checks that the task ends. The task stays pending while the dialog is open, so
 * a test has to close the dialog, or destroy or navigate away from what it belongs to, before
 * completing the task. Besides the buttons, the tests cover a missing file, the Malay texts and
 * the loss of the dialog's window.
 */
#include "documents/ShareService.h"
#include "platform/Router.h"
#include "platform/core/AppError.h"
#include "support/FakeUrlLauncher.h"
#include "support/LocalizedWindow.h"
#include "support/WaitForTask.h"

#include <QClipboard>
#include <QCoroTask>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a fresh folder with a small file in it, a fake launcher and a visible window.
// Members are initialised in the order declared, so the folder must stand before the path built
// from it. The window is held by pointer so that a test can destroy it while the dialog is open.
class SharePdfFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pdfPath = dir.filePath(QStringLiteral("INV-0007.pdf"));
    FakeUrlLauncher launcher;
    ShareService service;
    std::unique_ptr<LocalizedWindow> window = std::make_unique<LocalizedWindow>();

    void SetUp() override {
        QFile pdf(pdfPath);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        // The content only has to be recognisable: the copy saved later is compared with these
        // bytes, and nothing here parses them as a PDF.
        pdf.write("%PDF-1.4 invoice");
        pdf.close();
        window->show();
    }

    // Starts sharing from the context (the window unless given) and returns the dialog on screen.
    QDialog* share(QCoro::Task<>& task, std::optional<QString> text, QWidget* context = nullptr) {
        context = context ? context : window.get();
        // A QCoro task starts running at the call and returns at its first suspension, so the
        // dialog is looked up straight afterwards. The task goes to the caller, who completes it
        // once the dialog is gone.
        task = service.sharePdfFile(context, pdfPath, std::move(text));
        QDialog* dialog = context->findChild<QDialog*>(QStringLiteral("shareFileDialog"));
        // Gives null both when no dialog was created and when it did not become visible in time,
        // so callers need just one check.
        return dialog && waitUntil([dialog] { return dialog->isVisible(); }) ? dialog : nullptr;
    }

    // A failed ASSERT leaves only this helper, not the test that called it, and it requires a
    // function returning void.
    static void click(QDialog* dialog, const char* button) {
        auto* found = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }
};

TEST_F(SharePdfFileTest, AMissingFileFailsBeforeAnyDialog) {
    // The error travels inside the task: completeTask hands back the exception it ended with, or
    // null when it ended normally.
    const std::exception_ptr thrown = completeTask(
        service.sharePdfFile(window.get(), dir.filePath(QStringLiteral("gone.pdf")), std::nullopt));
    ASSERT_NE(thrown, nullptr);
    EXPECT_THROW(std::rethrow_exception(thrown), AppError);
    EXPECT_EQ(window->findChild<QDialog*>(), nullptr);
}

TEST_F(SharePdfFileTest, ShowsTheFileAndTextAndCopiesThem) {
    QCoro::Task<> task;
    QDialog* dialog = share(task, QStringLiteral("Invoice INV-0007\nTotal: RM 120.00"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("fileName"))->text(), QStringLiteral("INV-0007.pdf"));
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("shareText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Invoice INV-0007\nTotal: RM 120.00"));
    EXPECT_TRUE(text->isReadOnly());

    click(dialog, "copyFile");
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    // The clipboard carries the file both as a URL, for programs that paste files, and as a plain
    // path, for those that paste text.
    EXPECT_EQ(copied->urls(), QList<QUrl>{QUrl::fromLocalFile(pdfPath)});
    EXPECT_EQ(copied->text(), pdfPath);

    click(dialog, "copyText");
    // Copying the text replaces what copying the file had put on the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Invoice INV-0007\nTotal: RM 120.00"));

    click(dialog, "close");
    EXPECT_FALSE(dialog->isVisible());
    // Closing the dialog must let the task finish without an exception. The task is moved because
    // a QCoro task cannot be copied.
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, WithoutTextOffersTheFileAlone) {
    QCoro::Task<> task;
    QDialog* dialog = share(task, std::nullopt);
    ASSERT_NE(dialog, nullptr);
    // Searching by type without a name shows that there is no text box of any name, rather than an
    // empty one.
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(), nullptr);
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("copyText")), nullptr);
    // Rejecting is what the Escape key does in a QDialog, so this way out has to end the task just
    // as the close button does.
    dialog->reject();
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, OpensTheFileAndItsFolderThroughTheLauncher) {
    QCoro::Task<> task;
    QDialog* dialog = share(task, std::nullopt);
    ASSERT_NE(dialog, nullptr);
    click(dialog, "openFile");
    click(dialog, "showInFolder");
    // The requests must come in click order: first the file itself, then the folder that holds it.
    EXPECT_EQ(launcher.launchRequests,
              (QList<QUrl>{QUrl::fromLocalFile(pdfPath), QUrl::fromLocalFile(dir.path())}));
    // Lets pending work finish first, so that a status message arriving late would still be caught
    // by the check for an empty one.
    runUntilIdle();
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("status"))->text().isEmpty());

    // From here on the launcher refuses links of the file scheme, and the dialog has to put a
    // message in its status label.
    launcher.launchAnswers[QStringLiteral("file")] = false;
    click(dialog, "openFile");
    EXPECT_TRUE(waitUntil([&] { return !dialog->findChild<QLabel*>(QStringLiteral("status"))->text().isEmpty(); }));
    dialog->reject();
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, SavesACopyWhereTheUserChooses) {
    QCoro::Task<> task;
    QDialog* dialog = share(task, std::nullopt);
    ASSERT_NE(dialog, nullptr);
    click(dialog, "saveCopy");
    auto* picker = dialog->findChild<QFileDialog*>(QStringLiteral("saveCopyPicker"));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(waitUntil([picker] { return picker->isVisible(); }));

    const QString target = dir.filePath(QStringLiteral("elsewhere/copy.pdf"));
    // The folder has to exist before the picker is accepted; it starts empty, so a file found at
    // the target can only be the saved copy.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    picker->selectFile(target);
    // QFileDialog declares accept() as protected while QDialog has it public, so the call goes
    // through the base type. It is virtual, so the file dialog's version still runs.
    static_cast<QDialog*>(picker)->accept();  // the file dialog's own checks run as on "Save"
    ASSERT_TRUE(waitUntil([&target] { return QFile::exists(target); }));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF-1.4 invoice"));
    dialog->reject();
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, SpeaksMalayWhenThatIsTheChosenLanguage) {
    // The language is set before the dialog is opened, so its buttons must carry the Malay texts
    // from the start.
    window->setLanguage(QStringLiteral("ms"));
    QCoro::Task<> task;
    QDialog* dialog = share(task, QStringLiteral("Invois"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("close"))->text(), QStringLiteral("Tutup"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("copyText"))->text(),
              QStringLiteral("Salin teks"));
    dialog->reject();
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, EndsWhenTheWindowGoesWhileTheDialogIsOpen) {
    QCoro::Task<> task;
    // A QPointer turns null when its object is destroyed, which makes it possible to ask about the
    // dialog after the window has gone.
    const QPointer<QDialog> dialog = share(task, std::nullopt);
    ASSERT_FALSE(dialog.isNull());
    window.reset();
    EXPECT_TRUE(dialog.isNull());
    // The task outlives the window it was started from and must still end normally rather than
    // hang or throw.
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, NavigationClosesTheDialogOfARoutedPage) {
    RouteTable table;
    table.routes = {{QStringLiteral("/"), [](const RouteMatch&, QWidget* parent) { return new QWidget(parent); }}};
    // The window is the router's parent and deletes it, so the test does not.
    auto* router = new Router(std::move(table), window.get());
    router->show();
    QCoro::Task<> task;
    QWidget* page = router->currentPage();
    // The routed page is the context here, so the dialog is looked up beneath the page and not
    // beneath the window.
    QDialog* dialog = share(task, std::nullopt, page);
    ASSERT_NE(dialog, nullptr);
    // Going to the location shown keeps the page and closes what is open over it.
    router->go(QStringLiteral("/"));
    // The page must be the same object as before, which shows that the dialog was closed by the
    // navigation and not by the deletion of its page.
    EXPECT_EQ(router->currentPage(), page);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

}  // namespace
