/*
 * Holds tables of file names against the naming rules of the program's document folders. Each row
 * names a folder, a file name and the expected answer; the folder is looked up by name and asked
 * whether the file is one of its own. A second table asks the same of temporary names, which
 * consist of a finished name with a random-looking suffix. Near misses stand beside the accepted
 * names, since a loose rule would claim files that belong to the user.
 */
#include "platform/core/ProgramFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Throws when no folder has the name, so a misspelt row fails its test instead of passing as "not
// ours". The reference stays usable only while the list from documentsFolders() lives.
const ProgramFolder& documentsFolder(const QString& name) {
    for (const ProgramFolder& folder : ProgramFiles::documentsFolders()) {
        if (folder.name() == name) {
            return folder;
        }
    }
    throw std::invalid_argument("no such program folder");
}

// The last field is the expected answer: a finished name in the first test, an unfinished one in
// the second.
struct NamingCase {
    const char* folder;
    const char* fileName;
    bool programs;
};

// The number in an image name needs its full length: 1718000000000 has thirteen digits and passes,
// 171800000000 has twelve and fails. Prefixes are case-sensitive, so "IMG_" is refused, while the
// extension may be "HEIC" in capitals.
TEST(ProgramFilesTest, TellsTheProgramsFileNamesFromOthers) {
    // A name counts only in its own folder: "quotation_QTN-12.pdf" is accepted in quotations but
    // not in invoices, and the restored logo form belongs to invoice_logo but not to
    // invoice_logos. A profile name needs two parts before the date, in letters of whatever
    // script; both may be empty, as in "profile___2025-03-01.pdf", but
    // "profile_Siti_2025-03-01.pdf" has only one and fails.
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
        {"replaced_databases", "seamdesk_replaced_20240315103000.sqlite", true},
        {"replaced_databases", "seamdesk_replaced_20240315103000.sqlite-journal", true},
        {"replaced_databases", "seamdesk.sqlite", false},
        {"replaced_databases", "seamdesk_replaced_2024.sqlite", false},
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
        {"measurement_profiles", "profile_陈美玲_Baju_Kurung_2025-03-01.pdf", true},
        {"measurement_profiles", "profile_நிலா_சேலை_2025-03-01.pdf", true},
        {"measurement_profiles", "profile_Siti.Aminah_Baju_2025-03-01.pdf", false},
        {"measurement_profiles", "profile_Siti_2025-03-01.pdf", false},
        {"measurement_profiles", "profile_Siti_Baju_2025-3-1.pdf", false},
    };
    for (const NamingCase& c : cases) {
        EXPECT_EQ(documentsFolder(c.folder).isProgramFileName(c.fileName), c.programs)
            << c.folder << "/" << c.fileName;
    }
    // This folder has an accessor of its own and is asked directly. Its names need both numbers:
    // "image_7.jpg" lacks the second, and 0001 is too short for it.
    EXPECT_TRUE(ProgramFiles::editedImagesFolder().isProgramFileName("image_7_1718000000000.jpg"));
    EXPECT_FALSE(ProgramFiles::editedImagesFolder().isProgramFileName("image_7.jpg"));
    EXPECT_FALSE(ProgramFiles::editedImagesFolder().isProgramFileName("image_7_0001.jpg"));
}

// An unfinished name is a complete program name, a dot and exactly six letters or digits. "Ab12C"
// has five, "Ab12Cd7" has seven and "Ab-2Cd" contains a hyphen, so all three fail;
// "img_0001.jpg.Ab12Cd" fails because the part before the suffix is not a program name.
TEST(ProgramFilesTest, TellsAHalfWrittenFileOfTheProgramByItsTemporaryName) {
    const NamingCase cases[] = {
        {"images", "image_7_1718000000000.jpg.Ab12Cd", true},
        {"invoices", "invoice_INV-42.pdf.a1b2c3", true},
        {"images", "image_7_1718000000000.jpg", false},
        {"images", "img_0001.jpg.Ab12Cd", false},
        {"images", "image_7_1718000000000.jpg.Ab12C", false},
        {"images", "image_7_1718000000000.jpg.Ab12Cd7", false},
        {"images", "image_7_1718000000000.jpg.Ab-2Cd", false},
    };
    for (const NamingCase& c : cases) {
        EXPECT_EQ(documentsFolder(c.folder).isUnfinishedFileName(c.fileName), c.programs)
            << c.folder << "/" << c.fileName;
    }
}

}  // namespace
