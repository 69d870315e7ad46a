/*
 * Checks the settings document in both directions: exportSettingsDocument turns stored preferences
 * and the images they point to into one JSON text, and importSettingsDocument writes such a text
 * back into preferences and files. Neither function is handed a store or a folder, so both act on
 * the temporary ones current at the call. Each test seeds the store or a literal document, runs
 * the functions and compares JSON, preferences, files on disk or the lists of members left out or
 * shortened. The round trip must export before the second computer's preferences and folders are
 * built. Names of restored files carry the clock's time, so a test that compares them sets the
 * clock first.
 */
#include "cloud/backup/SettingsExport.h"
#include "cloud/backup/SettingsImport.h"
#include "directory/DirectoryListing.h"
#include "support/FakeClock.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

class SettingsDocumentTest : public ::testing::Test {
protected:
    PreferenceStore& store() { return preferences.store(); }

    // Writes the bytes below the documents folder and returns the full path, ready to be stored as
    // a preference. The file is closed when the function returns, so a later export reads the
    // complete content.
    QString documentsFile(const QString& relative, const QByteArray& bytes) {
        const QString path = QDir(paths.documents()).filePath(relative);
        // Opening a file for writing doesn't create missing parent folders, and a fresh documents
        // folder may lack invoice_logos or directory.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't stand in a
        // function that returns a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The "<missing>" text keeps a file that can't be opened apart from one that exists but is
    // empty, and shows plainly in a failed comparison.
    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The keys come in document order because Json is ordered_json; with plain nlohmann::json they
    // would come sorted and the order checks would mean nothing.
    static std::vector<std::string> keysOf(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) {
            keys.push_back(key);
        }
        return keys;
    }

    TempPreferences preferences;
    TempAppPaths paths;
    FakeClock clock;
};

// The whole text is compared, so member order and compact form are pinned along with the nulls.
// The logo and payment QR members are absent here rather than null; they appear only once a path
// is stored.
TEST_F(SettingsDocumentTest, AFreshInstallationExportsEveryMemberAsNullInOrder) {
    EXPECT_EQ(exportSettingsDocument().document.toStdString(),
              R"({"themeMode":null,"localeCode":null,"measurementUnit":null,"invoice":{"businessName":null,)"
              R"("businessEmail":null,"businessPhone":null,"businessAddress":null,"bankAccountName":null,)"
              R"("bankName":null,"bankAccountNumber":null,"bankNotes":null,"termsAndConditions":null,)"
              R"("showDueDate":null,"includeTavroselWatermark":null},"measurementFormCustomization":null,)"
              R"("measurementProfileCustomValues":null,"driveSelectedRootFolderId":null,)"
              R"("referralPayout":{"email":null,"fullName":null,"bank":null,"accountNumber":null},"directory":null})");
}

// A path whose file exists brings the file name and the base64 bytes with it. A path whose file is
// gone is still exported, but by itself.
TEST_F(SettingsDocumentTest, ImagesTravelBesideTheirPathsAndAStalePathTravelsAlone) {
    const QString logo = documentsFile("invoice_logos/invoice_logo_1700000000000.PNG", "logo-bytes");
    const QString shopImage = documentsFile("directory/logo_1700000000001.jpg", "shop-bytes");
    store().setString("invoice_business_logo_path", logo);
    // No file is written at this path, so bankPaymentQrPath must appear in the key list below with
    // no file name or base64 member next to it.
    store().setString("invoice_bank_payment_qr_path", QDir(paths.documents()).filePath("invoice_qr/gone.png"));
    store().setString("invoice_business_name", "Kedai Jahit Ros");
    store().setBool("invoice_show_due_date", true);
    store().setString("referral_payout_bank", "Maybank");
    DirectoryListing listing;
    listing.shopName = "Ros";
    listing.logoPath = shopImage;
    // The listing is stored as JSON text, and the export carries that same text as a string, not
    // as a nested object; the check on "listing" compares the two character for character.
    const QString listingText = QString::fromStdString(listing.toJson().dump());
    store().setString("directory_listing_v1", listingText);

    const Json document = Json::parse(exportSettingsDocument().document.toStdString());

    const Json& invoice = document["invoice"];
    EXPECT_EQ(keysOf(invoice),
              (std::vector<std::string>{"businessName", "businessEmail", "businessPhone", "businessAddress",
                                        "customLogoPath", "customLogoFileName", "customLogoBase64", "bankAccountName",
                                        "bankName", "bankAccountNumber", "bankPaymentQrPath", "bankNotes",
                                        "termsAndConditions", "showDueDate", "includeTavroselWatermark"}));
    EXPECT_EQ(invoice["customLogoPath"], logo.toStdString());
    // The exported name keeps its upper-case extension; lowering it is left to the import.
    EXPECT_EQ(invoice["customLogoFileName"], "invoice_logo_1700000000000.PNG");
    EXPECT_EQ(invoice["customLogoBase64"], QByteArray("logo-bytes").toBase64().toStdString());
    EXPECT_EQ(invoice["businessName"], "Kedai Jahit Ros");
    EXPECT_EQ(invoice["showDueDate"], true);
    EXPECT_EQ(document["referralPayout"]["bank"], "Maybank");
    EXPECT_EQ(keysOf(document["directory"]), (std::vector<std::string>{"listing", "logoFileName", "logoBase64"}));
    EXPECT_EQ(document["directory"]["listing"], listingText.toStdString());
    EXPECT_EQ(document["directory"]["logoBase64"], QByteArray("shop-bytes").toBase64().toStdString());
}

// A value of the wrong type must neither stop the export nor reach the document: its member turns
// null and its key is listed in leftOut.
TEST_F(SettingsDocumentTest, APreferenceStoredWithAnotherTypeGoesAsAbsentAndIsNamed) {
    struct Case {
        const char* key;
        std::function<void()> storeWrongType;
        // A pointer reaches top-level and nested members alike, for example /themeMode and
        // /invoice/showDueDate.
        Json::json_pointer member;
    };
    const Case cases[] = {
        {"theme_mode", [&] { store().setInt("theme_mode", 5); }, Json::json_pointer("/themeMode")},
        {"invoice_show_due_date", [&] { store().setString("invoice_show_due_date", "yes"); },
         Json::json_pointer("/invoice/showDueDate")},
        {"referral_payout_email", [&] { store().setBool("referral_payout_email", true); },
         Json::json_pointer("/referralPayout/email")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Without this, the wrong value of the case before would still be stored and leftOut would
        // hold two keys.
        store().clear();
        // A sound value beside the wrong one, to show that the rest of the export goes on.
        store().setString("invoice_business_name", "Kedai Jahit Ros");
        c.storeWrongType();

        const SettingsExport exported = exportSettingsDocument();

        // The export names the preference key, such as theme_mode, whereas the import names the
        // document's member, such as themeMode.
        EXPECT_EQ(exported.leftOut, QStringList{c.key});
        const Json document = Json::parse(exported.document.toStdString());
        // at() throws when the member doesn't exist, so this asks for a member that is present and
        // null.
        EXPECT_TRUE(document.at(c.member).is_null());
        EXPECT_EQ(document["invoice"]["businessName"], "Kedai Jahit Ros");
    }
}

TEST_F(SettingsDocumentTest, AnExportImportedOnAnotherComputerRestoresPreferencesAndImages) {
    store().setString("theme_mode", "dark");
    store().setString("app_locale_code", "en");
    store().setString("measurement_form_customization_v1", R"({"hidden":["neck"]})");
    // Both the folder invoice_logos and the extension .JPEG differ from what the import writes,
    // which is invoice_logo and .jpeg.
    store().setString("invoice_business_logo_path", documentsFile("invoice_logos/invoice_logo_1.JPEG", "logo"));
    store().setString("invoice_bank_payment_qr_path", documentsFile("invoice_qr/bank_qr_1.png", "qr"));
    // Stored as false, so the check after the import tells a restored false from a flag that was
    // never written.
    store().setBool("invoice_include_tavrosel_watermark", false);
    DirectoryListing listing;
    listing.shopName = "Ros";
    listing.logoPath = documentsFile("directory/logo_1.webp", "shop");
    store().setString("directory_listing_v1", QString::fromStdString(listing.toJson().dump()));
    // Taken while the first preferences and folders are still the current ones; after the next two
    // lines the export would read the empty second computer.
    const QByteArray document = exportSettingsDocument().document;

    TempPreferences otherPreferences;
    TempAppPaths otherPaths;
    // These milliseconds become the number in each restored file name, so the expected paths can
    // be written out in full.
    clock.setNow(QDateTime::fromMSecsSinceEpoch(1717000000123));
    importSettingsDocument(document);

    PreferenceStore& other = otherPreferences.store();
    EXPECT_EQ(other.getString("theme_mode"), "dark");
    EXPECT_EQ(other.getString("app_locale_code"), "en");
    EXPECT_EQ(other.getString("measurement_form_customization_v1"), R"({"hidden":["neck"]})");
    EXPECT_EQ(other.getBool("invoice_include_tavrosel_watermark"), false);
    // These two were never set, so they travelled as null; the import must leave such keys absent
    // instead of writing a default.
    EXPECT_FALSE(other.contains("invoice_show_due_date"));
    EXPECT_FALSE(other.contains("invoice_business_name"));
    const QDir documents(otherPaths.documents());
    const QString logo = documents.filePath("invoice_logo/invoice_logo_restore_1717000000123.jpeg");
    const QString qr = documents.filePath("invoice_qr/bank_qr_restore_1717000000123.png");
    const QString shopImage = documents.filePath("directory/logo_restore_1717000000123.webp");
    EXPECT_EQ(other.getString("invoice_business_logo_path"), logo);
    EXPECT_EQ(other.getString("invoice_bank_payment_qr_path"), qr);
    EXPECT_EQ(contentOf(logo), "logo");
    EXPECT_EQ(contentOf(qr), "qr");
    EXPECT_EQ(contentOf(shopImage), "shop");
    // The listing's text can't be restored unchanged, since its logoPath names a file on the first
    // computer. The import puts the new path inside it, and the other fields stay.
    const auto restoredListing =
        DirectoryListing::fromJson(Json::parse(other.getString("directory_listing_v1")->toStdString()));
    EXPECT_EQ(restoredListing.shopName, "Ros");
    EXPECT_EQ(restoredListing.logoPath, shopImage);
}

// Each case imports one small document over known preferences and looks at a single key. A refused
// value leaves the seeded one in place.
TEST_F(SettingsDocumentTest, TheImportOnlyAddsAndOverwritesWhatItReadsAsItsTypeAndTheProgramOffers) {
    const QString documents = paths.documents();
    struct Case {
        const char* name;
        std::string document;
        const char* key;
        // std::nullopt means that the key must still be absent after the import.
        std::optional<QString> expected;
        // The members named as left out: values none of those the program offers.
        QStringList leftOut = {};
    };
    // Only a value that is present but of the wrong type or not on offer is named in leftOut.
    // Null, a blank folder id, a logo path outside the documents folder, and a document that is no
    // UTF-8 or no object change nothing and are not named. A logo path inside the documents folder
    // is stored even though no file exists there.
    const Case cases[] = {
        {"an offered theme", R"({"themeMode":"dark"})", "theme_mode", "dark"},
        {"a number is no theme", R"({"themeMode":5})", "theme_mode", "light", {"themeMode"}},
        {"null leaves the theme unnoted", R"({"themeMode":null})", "theme_mode", "light"},
        {"empty text is no theme", R"({"themeMode":""})", "theme_mode", "light", {"themeMode"}},
        {"a theme the program does not offer", R"({"themeMode":"purple"})", "theme_mode", "light", {"themeMode"}},
        {"a language the program does not offer", R"({"localeCode":"zz"})", "app_locale_code", "en", {"localeCode"}},
        {"an offered language", R"({"localeCode":"ms"})", "app_locale_code", "ms"},
        {"a unit the program does not offer", R"({"measurementUnit":"parsec"})", "measurement_unit", "inch",
         {"measurementUnit"}},
        {"an offered unit", R"({"measurementUnit":"cm"})", "measurement_unit", "cm"},
        {"a blank folder id is ignored", R"({"driveSelectedRootFolderId":"  "})", "drive.selected_root_folder_id",
         "folder-1"},
        {"not UTF-8", "{\"themeMode\":\"\xff\xfe\"}", "theme_mode", "light"},
        {"not an object", R"(["dark"])", "theme_mode", "light"},
        {"a stale logo path in the program's folder is stored",
         R"({"invoice":{"customLogoPath":")" + documents.toStdString() + R"(/invoice_logos/invoice_logo_9.png"}})",
         "invoice_business_logo_path", documents + "/invoice_logos/invoice_logo_9.png"},
        {"a logo path elsewhere is dropped", R"({"invoice":{"customLogoPath":"/etc/passwd"}})",
         "invoice_business_logo_path", "kept"},
        {"undecodable base64 falls back to the path",
         R"({"invoice":{"customLogoPath":")" + documents.toStdString() +
             R"(/invoice_logo/a.png","customLogoBase64":"@@not base64@@"}})",
         "invoice_business_logo_path", documents + "/invoice_logo/a.png"},
        {"a flag must be true or false", R"({"invoice":{"showDueDate":"true"}})", "invoice_show_due_date",
         std::nullopt, {"showDueDate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().clear();
        // The seeds are valid values that differ from the ones offered by the cases: "light"
        // against "dark", "en" against "ms", "inch" against "cm". Any write therefore shows.
        store().setString("theme_mode", "light");
        store().setString("app_locale_code", "en");
        store().setString("measurement_unit", "inch");
        store().setString("drive.selected_root_folder_id", "folder-1");
        // Not a path at all, so finding it again proves that the import left the logo preference
        // alone.
        store().setString("invoice_business_logo_path", "kept");
        const SettingsImportResult result = importSettingsDocument(QByteArray::fromStdString(c.document));
        EXPECT_EQ(store().getString(c.key), c.expected);
        // Members are named without their parent: the flag inside invoice is reported as
        // "showDueDate".
        EXPECT_EQ(result.leftOutMembers, c.leftOut);
    }
}

TEST_F(SettingsDocumentTest, AnImportedTextLongerThanAnyInvoiceNeedsIsCutAndNoted) {
    // 2,097,152 characters, of which the import keeps the first 10,000. The text is cut rather
    // than refused, and businessName in the same object is still imported.
    const std::string endless(2 * 1024 * 1024, 'x');
    const SettingsImportResult result = importSettingsDocument(QByteArray::fromStdString(
        R"({"invoice":{"businessName":"Kedai Ros","termsAndConditions":")" + endless + R"("}})"));
    EXPECT_EQ(store().getString("invoice_terms_and_conditions"), QString(10000, QLatin1Char('x')));
    EXPECT_EQ(store().getString("invoice_business_name"), "Kedai Ros");
    EXPECT_EQ(result.shortenedMembers, QStringList{"termsAndConditions"});
}

TEST_F(SettingsDocumentTest, ARestoredFileTakesOnlyAPictureExtensionOfTheCarriedName) {
    clock.setNow(QDateTime::fromMSecsSinceEpoch(1717000000000));
    // "Logo.PNG" gives .png in lower case. A name without an extension, a name whose last part
    // ends in .sh, and a missing name all give .jpg. Nothing else of the carried name, folders
    // included, reaches the path.
    const std::pair<std::string, QString> cases[] = {
        {R"("customLogoFileName":"Logo.PNG",)", "invoice_logo_restore_1717000000000.png"},
        {R"("customLogoFileName":"logo",)", "invoice_logo_restore_1717000000000.jpg"},
        {R"("customLogoFileName":"x.png/../../evil.sh",)", "invoice_logo_restore_1717000000000.jpg"},
        {"", "invoice_logo_restore_1717000000000.jpg"},
    };
    for (const auto& [fileNameMember, expectedName] : cases) {
        SCOPED_TRACE(fileNameMember);
        // Each fileNameMember brings its own trailing comma, so the empty one still leaves valid
        // JSON.
        importSettingsDocument(QByteArray::fromStdString(R"({"invoice":{)" + fileNameMember +
                                                         R"("customLogoBase64":"bG9nbw=="}})"));
        EXPECT_EQ(store().getString("invoice_business_logo_path"),
                  QDir(paths.documents()).filePath("invoice_logo/" + expectedName));
    }
}

}  // namespace
