#include "documents/ShareService.h"
#include "platform/core/AppError.h"
#include "support/FakeUrlLauncher.h"
#include "support/WaitForTask.h"

#include <QClipboard>
#include <QCoroTask>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SharePdfFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pdfPath = dir.filePath(QStringLiteral("INV-0007.pdf"));
    FakeUrlLauncher launcher;
    ShareService service;
    QWidget window;

    void SetUp() override {
        QFile pdf(pdfPath);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 invoice");
        pdf.close();
        window.show();
    }

    // Starts sharing and returns the dialog on screen.
    QDialog* share(QCoro::Task<>& task, std::optional<QString> text) {
        task = service.sharePdfFile(&window, pdfPath, std::move(text));
        QDialog* dialog = window.findChild<QDialog*>(QStringLiteral("shareFileDialog"));
        return dialog && waitUntil([dialog] { return dialog->isVisible(); }) ? dialog : nullptr;
    }

    static void click(QDialog* dialog, const char* button) {
        auto* found = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }
};

TEST_F(SharePdfFileTest, AMissingFileFailsBeforeAnyDialog) {
    const std::exception_ptr thrown =
        completeTask(service.sharePdfFile(&window, dir.filePath(QStringLiteral("gone.pdf")), std::nullopt));
    ASSERT_NE(thrown, nullptr);
    EXPECT_THROW(std::rethrow_exception(thrown), AppError);
    EXPECT_EQ(window.findChild<QDialog*>(), nullptr);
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
    EXPECT_EQ(copied->urls(), QList<QUrl>{QUrl::fromLocalFile(pdfPath)});
    EXPECT_EQ(copied->text(), pdfPath);

    click(dialog, "copyText");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Invoice INV-0007\nTotal: RM 120.00"));

    click(dialog, "close");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, WithoutTextOffersTheFileAlone) {
    QCoro::Task<> task;
    QDialog* dialog = share(task, std::nullopt);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(), nullptr);
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("copyText")), nullptr);
    dialog->reject();
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, OpensTheFileAndItsFolderThroughTheLauncher) {
    QCoro::Task<> task;
    QDialog* dialog = share(task, std::nullopt);
    ASSERT_NE(dialog, nullptr);
    click(dialog, "openFile");
    click(dialog, "showInFolder");
    EXPECT_EQ(launcher.launchRequests,
              (QList<QUrl>{QUrl::fromLocalFile(pdfPath), QUrl::fromLocalFile(dir.path())}));
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("status"))->text().isEmpty());

    launcher.launchAnswers[QStringLiteral("file")] = false;
    click(dialog, "openFile");
    EXPECT_FALSE(dialog->findChild<QLabel*>(QStringLiteral("status"))->text().isEmpty());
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
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    picker->selectFile(target);
    static_cast<QDialog*>(picker)->accept();  // the file dialog's own checks run as on "Save"
    ASSERT_TRUE(waitUntil([&target] { return QFile::exists(target); }));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF-1.4 invoice"));
    dialog->reject();
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
}

TEST_F(SharePdfFileTest, SpeaksMalayWhenThatIsTheChosenLanguage) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Malay, QLocale::Malaysia));
    QCoro::Task<> task;
    QDialog* dialog = share(task, QStringLiteral("Invois"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("close"))->text(), QStringLiteral("Tutup"));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("copyText"))->text(),
              QStringLiteral("Salin teks"));
    dialog->reject();
    EXPECT_EQ(completeTask(std::move(task)), nullptr);
    QLocale::setDefault(previous);
}

}  // namespace
