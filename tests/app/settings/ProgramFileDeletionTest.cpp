/*
 * Runs deleteProgramFiles() over folders holding a mix of the program's own files, look-alikes and
 * symbolic links, then reads the file system to see what went and what stayed. Each test lays out
 * its files first, calls the deletion once, and then checks the returned list of paths together
 * with the remaining entries. An empty list means that nothing failed to delete; entries left
 * alone on purpose do not appear in it. googletest builds a new fixture for each test, so no test
 * sees the files of another.
 */
#include "app/settings/ProgramFileDeletion.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// A Documents and a temporary folder, and a folder outside both for what links point at.
class ProgramFileDeletionTest : public ::testing::Test {
protected:
    QString documents(const QString& relative) const { return QDir(paths.documents()).filePath(relative); }
    QString outside(const QString& relative) const { return QDir(elsewhere.path()).filePath(relative); }

    TempAppPaths paths;
    QTemporaryDir elsewhere;
};

TEST_F(ProgramFileDeletionTest, NeverFollowsOrRemovesALink) {
    // This file has a proper program name, so a deletion that walked through the linked images
    // folder would remove it and fail the test.
    writeTestFile(outside("pictures/img_1718000000000.jpg"));
    writeTestFile(outside("keep.pdf"));
    writeTestFile(outside("photo.jpg"));
    // QFile::link does not create missing parent folders, and nothing has been written under
    // Documents yet at this point.
    QDir().mkpath(paths.documents());
    ASSERT_TRUE(QFile::link(outside("pictures"), documents("images")));
    writeTestFile(documents("invoices/invoice_INV-1.pdf"));
    ASSERT_TRUE(QFile::link(outside("keep.pdf"), documents("invoices/invoice_INV-2.pdf")));
    ASSERT_TRUE(QFile::link(outside("photo.jpg"), documents("cached_google_avatar.jpg")));

    EXPECT_TRUE(deleteProgramFiles().isEmpty());

    EXPECT_TRUE(QFileInfo::exists(outside("pictures/img_1718000000000.jpg")));
    EXPECT_TRUE(QFileInfo::exists(outside("keep.pdf")));
    EXPECT_TRUE(QFileInfo::exists(outside("photo.jpg")));
    // isSymLink looks at the link itself, whereas exists would follow it and answer for the
    // target.
    EXPECT_TRUE(QFileInfo(documents("images")).isSymLink());
    EXPECT_TRUE(QFileInfo(documents("cached_google_avatar.jpg")).isSymLink());
    // The folder keeps the link, so it stays; the program's own file in it went.
    EXPECT_TRUE(QFileInfo(documents("invoices/invoice_INV-2.pdf")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(documents("invoices/invoice_INV-1.pdf")));
}

TEST_F(ProgramFileDeletionTest, LeavesEntriesThatOnlyLookLikeItsFilesAndDeletesTheRest) {
    // Here a folder, not a file, carries a program file name; neither it nor its content may go.
    writeTestFile(documents("quotations/quotation_QTN-1.pdf/inside.txt"));
    writeTestFile(documents("quotations/quotation_QTN-2.pdf"));
    writeTestFile(documents("images/img_0001.jpg"));
    writeTestFile(documents("images/img_1718000000000.jpg"));
    // What a kill left half-written under the temporary name beside one of its names.
    writeTestFile(documents("images/img_1718000000001.jpg.Ab12Cd"));
    // The same temporary suffix after a name with too few digits: the part before the suffix has
    // to match as well.
    writeTestFile(documents("images/img_0001.jpg.Ab12Cd"));
    writeTestFile(documents("analytics/businessname_tavrosel_analytics_2025.pdf"));
    writeTestFile(documents("cached_google_avatar.jpg"));
    const QString edited = QDir(paths.paths().temporaryFolder()).filePath("tavrosel_edited_images");
    writeTestFile(edited + "/image_3_1718000000000.jpg");

    EXPECT_TRUE(deleteProgramFiles().isEmpty());

    EXPECT_TRUE(QFileInfo::exists(documents("quotations/quotation_QTN-1.pdf/inside.txt")));
    EXPECT_TRUE(QFileInfo::exists(documents("images/img_0001.jpg")));
    EXPECT_FALSE(QFileInfo::exists(documents("quotations/quotation_QTN-2.pdf")));
    EXPECT_FALSE(QFileInfo::exists(documents("images/img_1718000000000.jpg")));
    EXPECT_FALSE(QFileInfo::exists(documents("images/img_1718000000001.jpg.Ab12Cd")));
    EXPECT_TRUE(QFileInfo::exists(documents("images/img_0001.jpg.Ab12Cd")));
    // The folder itself goes once its only file is deleted, unlike images, which still holds files
    // that are not the program's.
    EXPECT_FALSE(QFileInfo::exists(documents("analytics")));
    EXPECT_FALSE(QFileInfo::exists(documents("cached_google_avatar.jpg")));
    EXPECT_FALSE(QFileInfo::exists(edited));
}

TEST_F(ProgramFileDeletionTest, ClearsTheDatabaseCopiesEarlierVersionsLeftInTheTemporaryFolder) {
    const QString old = QDir(paths.paths().temporaryFolder()).filePath("tavrosel_backup_work");
    writeTestFile(old + "/restore_download_Ab12Cd.sqlite", "every customer and phone");
    writeTestFile(old + "/restore_download_Ab12Cd.sqlite-journal");
    writeTestFile(old + "/notes.txt");
    writeTestFile(outside("keep.sqlite"), "kept");
    ASSERT_TRUE(QFile::link(outside("keep.sqlite"), old + "/backup_copy_Zz9yX8.sqlite"));

    EXPECT_TRUE(deleteProgramFiles().isEmpty());

    // The System filter makes QDir list a link even if its target is gone, so a lost target shows
    // up below and not as a missing entry here. The default order is by name, which fixes the
    // order of the expected list.
    EXPECT_EQ(QDir(old).entryList(QDir::Files | QDir::System),
              (QStringList{"backup_copy_Zz9yX8.sqlite", "notes.txt"}));
    QFile kept(outside("keep.sqlite"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

TEST_F(ProgramFileDeletionTest, ReportsAFileItCannotDeleteAndGoesOnWithTheRest) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not stop the superuser";
    }
    writeTestFile(documents("quotations/quotation_QTN-1.pdf"));
    writeTestFile(documents("invoices/invoice_INV-1.pdf"));
    // Removing a file needs write permission on its folder, not on the file, so this alone makes
    // the deletion fail.
    QFile::setPermissions(documents("quotations"), QFile::ReadOwner | QFile::ExeOwner);

    const QStringList notDeleted = deleteProgramFiles();
    // Restored before the first check, so that the temporary folder can be cleaned up whatever the
    // checks find.
    QFile::setPermissions(documents("quotations"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(notDeleted, QStringList{documents("quotations/quotation_QTN-1.pdf")});
    EXPECT_FALSE(QFileInfo::exists(documents("invoices")));
}

}  // namespace
