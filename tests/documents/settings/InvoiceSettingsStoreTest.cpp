/*
 * Checks that invoice settings survive the way into the preferences file and back, and how the
 * notifier keeps them in memory meanwhile. The store is given no file: it reaches the preferences
 * through the program-wide instance, which each test replaces for its own length. Records are
 * compared whole, so a field lost on either way shows up. The notifier tests pin an order of
 * steps: new state first, then the signal, then the write.
 */
#include "documents/settings/InvoiceSettingsNotifier.h"
#include "documents/settings/InvoiceSettingsStore.h"
#include "platform/core/AppError.h"
#include "support/TempPreferences.h"
#include "support/TestFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The values are given by position and must follow the order of the fields in InvoiceSettings.
// Both flags are the opposite of their defaults, so a flag that is not stored or not loaded makes
// the comparison fail.
InvoiceSettings filledSettings() {
    return {"Kedai Jahit Siti",
            "siti@example.com",
            "012-345 6789",
            "12 Jalan Mawar\nShah Alam",
            "/docs/invoice_logos/invoice_logo_1.png",
            "Siti Aminah",
            "Maybank",
            "1234567890",
            "/docs/invoice_qr/bank_qr_1.png",
            "Pay within 7 days",
            "No refunds",
            true,
            false};
}

TEST(InvoiceSettingsStoreTest, LoadsWhatIsStoredWithDefaultsForMissingOrMistypedKeys) {
    InvoiceSettings watermarkOff;
    watermarkOff.includeWatermark = false;
    InvoiceSettings named;
    named.businessName = "Kedai";
    named.showDueDate = true;
    const struct {
        QJsonObject stored;
        InvoiceSettings expected;
    } cases[] = {
        {{}, InvoiceSettings{}},
        {{{"invoice_include_tavrosel_watermark", false}}, watermarkOff},
        {{{"invoice_business_name", "Kedai"}, {"invoice_show_due_date", true}}, named},
        // A flag stored as text or a name stored as a number is not taken for a value.
        {{{"invoice_show_due_date", "true"}, {"invoice_business_name", 7}}, InvoiceSettings{}},
    };
    for (const auto& testCase : cases) {
        // New preferences for each case, so that no key is left over from the one before.
        TempPreferences preferences;
        preferences.store().writeAll(testCase.stored);
        EXPECT_EQ(InvoiceSettingsStore().loadInvoiceSettings(), testCase.expected)
            << QJsonDocument(testCase.stored).toJson().toStdString();
    }
}

TEST(InvoiceSettingsStoreTest, SaveWritesTheThirteenKeysWithTheirJsonTypesAndDropsTheOlderKey) {
    TempPreferences preferences;
    preferences.store().setBool("invoice_use_business_logo_across_app", true);
    // A key that has nothing to do with invoices, which the save must leave as it is.
    preferences.store().setString("theme_mode", "dark");
    InvoiceSettingsStore().saveInvoiceSettings(filledSettings());

    // The whole file is compared, so a key too many fails as well as a missing one.
    const QJsonObject expected{
        {"theme_mode", "dark"},
        {"invoice_business_name", "Kedai Jahit Siti"},
        {"invoice_business_email", "siti@example.com"},
        {"invoice_business_phone", "012-345 6789"},
        {"invoice_business_address", "12 Jalan Mawar\nShah Alam"},
        {"invoice_business_logo_path", "/docs/invoice_logos/invoice_logo_1.png"},
        {"invoice_bank_account_name", "Siti Aminah"},
        {"invoice_bank_name", "Maybank"},
        {"invoice_bank_account_number", "1234567890"},
        {"invoice_bank_payment_qr_path", "/docs/invoice_qr/bank_qr_1.png"},
        {"invoice_bank_notes", "Pay within 7 days"},
        {"invoice_terms_and_conditions", "No refunds"},
        {"invoice_show_due_date", true},
        {"invoice_include_tavrosel_watermark", false},
    };
    EXPECT_EQ(preferences.fileContent(), expected);
    EXPECT_EQ(InvoiceSettingsStore().loadInvoiceSettings(), filledSettings());
}

TEST(InvoiceSettingsNotifierTest, StartsFromTheStoreAndTellsWatchersBeforeStoringEvenAnEqualRecord) {
    TempPreferences preferences;
    preferences.store().setString("invoice_business_name", "Kedai Lama");
    InvoiceSettingsStore store;
    InvoiceSettingsNotifier notifier(store);
    EXPECT_EQ(notifier.state().businessName, "Kedai Lama");

    QStringList storedWhenTold;
    // The slot runs inside the update and reads the file at that moment, which shows whether the
    // write came before or after the signal.
    QObject::connect(&notifier, &ChangeNotifier::changed, [&] {
        storedWhenTold << preferences.fileContent().value("invoice_business_name").toString();
    });
    notifier.updateInvoiceSettings(filledSettings());
    notifier.updateInvoiceSettings(filledSettings());
    // The first signal still finds the old name in the file. The second finds the new one, stored
    // by the first update, and shows that an equal record is announced too.
    EXPECT_EQ(storedWhenTold, QStringList({"Kedai Lama", "Kedai Jahit Siti"}));
    EXPECT_EQ(notifier.state(), filledSettings());
}

TEST(InvoiceSettingsNotifierTest, AFailedSaveThrowsAndKeepsTheNewSettingsInMemory) {
    QTemporaryDir dir;
    // A plain file stands where the preferences need a folder, so blocked/preferences.json cannot
    // be written.
    writeTestFile(dir.filePath("blocked"), "a file where the folder should be");
    PreferenceStore blocked(dir.filePath("blocked/preferences.json"));
    ProgramInstance<PreferenceStore>::ScopedOverride useBlocked(blocked);
    InvoiceSettingsStore store;
    InvoiceSettingsNotifier notifier(store);
    EXPECT_THROW(notifier.updateInvoiceSettings(filledSettings()), AppError);
    // The state is changed before the write is tried, and the exception does not take it back.
    EXPECT_EQ(notifier.state(), filledSettings());
}

}  // namespace
