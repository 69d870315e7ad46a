/*
 * Checks the naming rules that decide whether a file counts as the program's own, and then the
 * deletion that acts on them. A table of names is put to the folder each name would lie in, since
 * the same name can be accepted in one folder and refused in another. The fixture tests then place
 * real files, folders and links on disk, call deleteProgramFiles() once and look at what is left.
 * A change to a name pattern therefore needs its accepted and refused names in the table, while
 * the fixture tests cover what a name cannot tell, such as whether an entry is a link or a folder.
 */
#include "app/settings/ProgramFileDeletion.h"
#include "platform/core/ProgramFiles.h"
#include "support/TempAppPaths.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Finds a folder by its name with a linear search. The result is a reference into the list that
// documentsFolders() hands out, so that list has to outlive the call. An unknown name throws,
// which googletest reports as a failure, so a misspelt folder in the table cannot pass unnoticed.
const ProgramFolder& documentsFolder(const QString& name) {
    for (const ProgramFolder& folder : ProgramFiles::documentsFolders()) {
        if (folder.name() == name) {
            return folder;
        }
    }
    throw std::invalid_argument("no such program folder");
}

// One row of the naming table: programs is true when fileName, lying in folder, must be recognised
// as the program's own.
struct NamingCase {
    const char* folder;
    const char* fileName;
    bool programs;
};

TEST(ProgramFilesTest, TellsTheProgramsFileNamesFromOthers) {
    // Accepted and refused names stand side by side to mark the edges of a pattern. An img_ name
    // passes with the 13 digits of 1718000000000 but not with 12 digits or with 0001, and the
    // prefix is case-sensitive while the ending HEIC passes in capitals. A restore name is refused
    // in invoice_logos but accepted in invoice_logo. A profile needs two parts before its date,
    // and both may be empty: profile___2025-03-01.pdf passes, profile_Siti_2025-03-01.pdf does
    // not.
    const NamingCase cases[] = {
        {"images", "img_1718000000000.jpg", true},
        {"images", "img_1718000000000.HEIC", true},
        {"images", "img_restore_12_1718000000000.png", true},
        {"images", "img_.jpg", false},
        {"images", "img_0001.jpg", false},
        {"images", "img_171800000000.jpg", false},
        {"images", "img_restore_12_0001.png", false},
        {"images", "img_1718000000000", false},
        {"images", "img_1718000000000.jpg.bak", false},
        {"images", "holiday.png", false},
        {"images", "IMG_1718000000000.jpg", false},
        {"images", "image_7_1718000000000.jpg", true},
        {"images", "image_7_1718000000000.png", false},
        {"images", "image_1718000000000.jpg", false},
        {"invoices", "invoice_INV-42.pdf", true},
        {"invoices", "invoice_INV-3_INV-7.pdf", true},
        {"invoices", "invoice_INV-3_notes.pdf", false},
        {"invoices", "invoice_INV-42.pdf.txt", false},
        {"invoices", "quotation_QTN-12.pdf", false},
        {"quotations", "quotation_QTN-12.pdf", true},
        {"quotations", "quotation_QTN-.pdf", false},
        {"invoice_logos", "invoice_logo_1718000000000.png", true},
        {"invoice_logos", "invoice_logo_restore_1718000000000.png", false},
        {"invoice_logo", "invoice_logo_restore_1718000000000.jpeg", true},
        {"invoice_logo", "invoice_logo_1718000000000.png", false},
        {"invoice_qr", "bank_qr_1718000000000.png", true},
        {"invoice_qr", "bank_qr_restore_1718000000000.jpg", true},
        {"invoice_qr", "bank_qr_1718000000000.jpg", false},
        {"invoice_qr", "bank_qr_1.png", false},
        {"directory", "logo_1718000000000.jpg", true},
        {"directory", "logo_restore_1718000000000.png", true},
        {"directory", "store_image_pre_1718000000000.jpg", true},
        {"directory", "store_image_upload_1718000000000.webp", true},
        {"directory", "listing.json", false},
        {"directory", "logo_2024.jpg", false},
        {"analytics", "kedai_jahit_ali_tavrosel_analytics_2025_03.pdf", true},
        {"analytics", "businessname_tavrosel_analytics_2025.pdf", true},
        {"analytics", "Kedai Ali_tavrosel_analytics_2025.pdf", false},
        {"analytics", "report_2025.pdf", false},
        {"analytics", "kedai_tavrosel_analytics_25.pdf", false},
        {"measurement_profiles", "profile_Siti_Aminah_Baju_kurung_2025-03-01.pdf", true},
        {"measurement_profiles", "profile___2025-03-01.pdf", true},
        {"measurement_profiles", "profile_Siti_2025-03-01.pdf", false},
        {"measurement_profiles", "profile_Siti_Baju_2025-3-1.pdf", false},
    };
    // EXPECT and not ASSERT, so that one wrong row does not hide the rows after it; the message
    // names the folder and file of the row that failed.
    for (const NamingCase& c : cases) {
        EXPECT_EQ(documentsFolder(c.folder).isProgramFileName(c.fileName), c.programs)
            << c.folder << "/" << c.fileName;
    }
    // The edited images have an accessor of their own, so they are asked directly and not through
    // documentsFolder().
    EXPECT_TRUE(ProgramFiles::editedImagesFolder().isProgramFileName("image_7_1718000000000.jpg"));
    EXPECT_FALSE(ProgramFiles::editedImagesFolder().isProgramFileName("image_7.jpg"));
    EXPECT_FALSE(ProgramFiles::editedImagesFolder().isProgramFileName("image_7_0001.jpg"));
}

// A Documents and a temporary folder, and a folder outside both for what links point at.
class ProgramFileDeletionTest : public ::testing::Test {
protected:
    // Only joins the path; nothing is created on disk until a test writes or links there.
    QString documents(const QString& relative) const { return QDir(paths.documents()).filePath(relative); }
    QString outside(const QString& relative) const { return QDir(elsewhere.path()).filePath(relative); }

    TempAppPaths paths;
    // Deleted with its content when the fixture is destroyed, after the checks have run.
    QTemporaryDir elsewhere;
};

TEST_F(ProgramFileDeletionTest, NeverFollowsOrRemovesALink) {
    // Three kinds of link are tried: a whole program folder, a file inside a real program folder,
    // and a single file directly in Documents.
    writeTestFile(outside("pictures/img_1718000000000.jpg"));
    writeTestFile(outside("keep.pdf"));
    writeTestFile(outside("photo.jpg"));
    QDir().mkpath(paths.documents());
    // The target comes first and the name of the new link second.
    ASSERT_TRUE(QFile::link(outside("pictures"), documents("images")));
    writeTestFile(documents("invoices/invoice_INV-1.pdf"));
    ASSERT_TRUE(QFile::link(outside("keep.pdf"), documents("invoices/invoice_INV-2.pdf")));
    ASSERT_TRUE(QFile::link(outside("photo.jpg"), documents("cached_google_avatar.jpg")));

    EXPECT_TRUE(deleteProgramFiles().isEmpty());

    // The targets are checked as well as the links, because a link could survive while what it
    // points at was emptied.
    EXPECT_TRUE(QFileInfo::exists(outside("pictures/img_1718000000000.jpg")));
    EXPECT_TRUE(QFileInfo::exists(outside("keep.pdf")));
    EXPECT_TRUE(QFileInfo::exists(outside("photo.jpg")));
    EXPECT_TRUE(QFileInfo(documents("images")).isSymLink());
    EXPECT_TRUE(QFileInfo(documents("cached_google_avatar.jpg")).isSymLink());
    // The folder keeps the link, so it stays; the program's own file in it went.
    EXPECT_TRUE(QFileInfo(documents("invoices/invoice_INV-2.pdf")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(documents("invoices/invoice_INV-1.pdf")));
}

TEST_F(ProgramFileDeletionTest, LeavesEntriesThatOnlyLookLikeItsFilesAndDeletesTheRest) {
    // The parent folder takes the name of a quotation, so a match on the name alone is not enough
    // to delete an entry.
    writeTestFile(documents("quotations/quotation_QTN-1.pdf/inside.txt"));
    writeTestFile(documents("quotations/quotation_QTN-2.pdf"));
    writeTestFile(documents("images/img_0001.jpg"));
    writeTestFile(documents("images/img_1718000000000.jpg"));
    writeTestFile(documents("analytics/businessname_tavrosel_analytics_2025.pdf"));
    writeTestFile(documents("cached_google_avatar.jpg"));
    // The edited images lie under the temporary folder and not under Documents, so this covers the
    // second place the deletion has to visit.
    const QString edited = QDir(paths.paths().temporaryFolder()).filePath("tavrosel_edited_images");
    writeTestFile(edited + "/image_3_1718000000000.jpg");

    EXPECT_TRUE(deleteProgramFiles().isEmpty());

    EXPECT_TRUE(QFileInfo::exists(documents("quotations/quotation_QTN-1.pdf/inside.txt")));
    // One refused name keeps the images folder in place while its accepted neighbour goes.
    EXPECT_TRUE(QFileInfo::exists(documents("images/img_0001.jpg")));
    EXPECT_FALSE(QFileInfo::exists(documents("quotations/quotation_QTN-2.pdf")));
    EXPECT_FALSE(QFileInfo::exists(documents("images/img_1718000000000.jpg")));
    EXPECT_FALSE(QFileInfo::exists(documents("analytics")));
    EXPECT_FALSE(QFileInfo::exists(documents("cached_google_avatar.jpg")));
    EXPECT_FALSE(QFileInfo::exists(edited));
}

TEST_F(ProgramFileDeletionTest, ReportsAFileItCannotDeleteAndGoesOnWithTheRest) {
    // The superuser can delete from a folder without write permission, so the failure this test
    // relies on would not happen.
    if (geteuid() == 0) {
        GTEST_SKIP() << "folder permissions do not stop the superuser";
    }
    writeTestFile(documents("quotations/quotation_QTN-1.pdf"));
    writeTestFile(documents("invoices/invoice_INV-1.pdf"));
    // Without write permission on the folder its file cannot be removed, while reading and
    // entering it still work, so the file is found and then fails.
    QFile::setPermissions(documents("quotations"), QFile::ReadOwner | QFile::ExeOwner);

    const QStringList notDeleted = deleteProgramFiles();
    QFile::setPermissions(documents("quotations"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Exactly the one stuck file is reported, by its full path and not relative to Documents.
    EXPECT_EQ(notDeleted, QStringList{documents("quotations/quotation_QTN-1.pdf")});
    // The other folder must be emptied and removed even though quotations could not be.
    EXPECT_FALSE(QFileInfo::exists(documents("invoices")));
}

}  // namespace
