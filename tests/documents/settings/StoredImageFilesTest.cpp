/*
 * Checks the storing and deleting of picture files against real files in a temporary folder tree.
 * A path is deleted only if it lies directly in one of the program's picture folders, has a name
 * of the program's form and is no link; other paths are passed over without an error. Storing is
 * tested with a fake clock, so that two pictures in the same millisecond must still get different
 * names.
 */
#include "documents/settings/StoredImageFiles.h"
#include "platform/core/ProgramFiles.h"
#include "support/FakeClock.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QImage>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(StoredImageFilesTest, DeletesOnlyTheProgramsOwnFilesInItsPictureFolders) {
    TempAppPaths paths;
    const QString documents = paths.documents();
    const struct {
        QString file;  // written, then named for deletion
        QString named;
        bool deleted;
    } cases[] = {
        {documents + "/invoice_qr/bank_qr_1718000000000.png",
         documents + "/invoice_qr/bank_qr_1718000000000.png", true},
        {documents + "/invoice_logos/invoice_logo_1718000000001.jpg",
         "  " + documents + "/invoice_logos/invoice_logo_1718000000001.jpg  ", true},
        // The program's name form, but outside its folders.
        {documents + "/bank_qr_1718000000002.png", documents + "/bank_qr_1718000000002.png", false},
        {paths.root() + "/invoice_qr/bank_qr_1718000000003.png",
         paths.root() + "/invoice_qr/bank_qr_1718000000003.png", false},
        // Inside a folder of the program, but not a name it gives.
        {documents + "/invoice_qr/holiday.png", documents + "/invoice_qr/holiday.png", false},
        // A path that walks out of the folder again.
        {documents + "/images/bank_qr_1718000000004.png",
         documents + "/invoice_qr/../images/bank_qr_1718000000004.png", false},
    };
    // The second case names its file with blanks around the path and must still delete it. The
    // last one names a file that does exist, reached through a picture folder and out again, so a
    // check on the start of the path alone would let it go.
    for (const auto& testCase : cases) {
        writeTestFile(testCase.file);
        deleteStoredImageFile(testCase.named);
        EXPECT_EQ(!QFileInfo::exists(testCase.file), testCase.deleted) << testCase.named.toStdString();
    }
}

TEST(StoredImageFilesTest, ALinkIsNeitherFollowedNorRemovedAndBlankPathsAreNoFailure) {
    TempAppPaths paths;
    const QString target = paths.root() + "/precious.png";
    writeTestFile(target);
    // Puts the folder there before the link is made, since QFile::link does not make one.
    writeTestFile(paths.documents() + "/invoice_qr/keep.txt");
    const QString link = paths.documents() + "/invoice_qr/bank_qr_1718000000000.png";
    ASSERT_TRUE(QFile::link(target, link));
    deleteStoredImageFile(link);
    EXPECT_TRUE(QFileInfo::exists(target));
    // exists() follows a link and so speaks of its target; whether the link itself is still there
    // has to be asked this way.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    deleteStoredImageFile("");
    deleteStoredImageFile("   ");
    // A proper name in the proper folder, but no such file.
    deleteStoredImageFile(paths.documents() + "/invoice_qr/bank_qr_9.png");
}

TEST(StoredImageFilesTest, NewPathsNeverNameAFileThatExists) {
    FakeClock clock;  // two stores within one millisecond
    TempAppPaths paths;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A file that cannot be opened gives empty bytes, so the first picture is checked not to be
    // empty before it is compared.
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString first = storeNewImage(ProgramFiles::invoiceQrFolder(), "bank_qr_", ".png", image, "PNG");
    const QByteArray firstBytes = bytesOf(first);
    ASSERT_FALSE(firstBytes.isEmpty());
    const QString second = storeNewImage(ProgramFiles::invoiceQrFolder(), "bank_qr_", ".png", image, "PNG");
    EXPECT_NE(first, second);
    // A second store under the same name would have written over the first file.
    EXPECT_EQ(bytesOf(first), firstBytes);
    // The name chosen to avoid the clash must keep the program's form, because deletion passes
    // over other names.
    EXPECT_TRUE(ProgramFiles::invoiceQrFolder().isProgramFileName(QFileInfo(second).fileName()));
}

}  // namespace
