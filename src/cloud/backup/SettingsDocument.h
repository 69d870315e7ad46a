#pragma once

#include <QString>

// The members of "settings.json" and the preferences they carry; the export and the import read
// these one table. Every preference here is text except the two invoice flags.
namespace SettingsDocument {

struct Member {
    const char* name;
    const char* preference;
};

// Stored on import only when the program offers that value.
inline constexpr Member themeMode{"themeMode", "theme_mode"};
inline constexpr Member localeCode{"localeCode", "app_locale_code"};
inline constexpr Member measurementUnit{"measurementUnit", "measurement_unit"};
inline constexpr Member appearance[] = {themeMode, localeCode, measurementUnit};
// Stored on import only when not blank.
inline constexpr Member layoutAndFolder[] = {
    {"measurementFormCustomization", "measurement_form_customization_v1"},
    {"measurementProfileCustomValues", "measurement_profile_custom_values_v1"},
    {"driveSelectedRootFolderId", "drive.selected_root_folder_id"}};

// The "invoice" object, in three runs of texts with the logo before the bank details and the QR
// after them, then the two yes/no flags.
inline constexpr Member businessTexts[] = {{"businessName", "invoice_business_name"},
                                           {"businessEmail", "invoice_business_email"},
                                           {"businessPhone", "invoice_business_phone"},
                                           {"businessAddress", "invoice_business_address"}};
inline constexpr Member bankTexts[] = {{"bankAccountName", "invoice_bank_account_name"},
                                       {"bankName", "invoice_bank_name"},
                                       {"bankAccountNumber", "invoice_bank_account_number"}};
inline constexpr Member noteTexts[] = {{"bankNotes", "invoice_bank_notes"},
                                       {"termsAndConditions", "invoice_terms_and_conditions"}};
inline constexpr Member invoiceFlags[] = {{"showDueDate", "invoice_show_due_date"},
                                          {"includeTavroselWatermark", "invoice_include_tavrosel_watermark"}};

inline constexpr Member payout[] = {{"email", "referral_payout_email"},
                                    {"fullName", "referral_payout_full_name"},
                                    {"bank", "referral_payout_bank"},
                                    {"accountNumber", "referral_payout_account_number"}};

inline constexpr const char* directoryListingPreference = "directory_listing_v1";

// An image of the invoice settings: its stored path, and the file carried beside it.
struct InvoiceImage {
    const char* pathMember;
    const char* fileNameMember;
    const char* base64Member;
    const char* preference;
    // Where a restored copy goes: Documents/<folder>/<prefix><milliseconds><extension>.
    const char* restoreFolder;
    const char* restorePrefix;
    const char* defaultExtension;
    // The folders of the program this image may be stored in; an imported path elsewhere is dropped.
    const char* ownFolders[2];
};

inline constexpr InvoiceImage businessLogo{"customLogoPath",     "customLogoFileName",
                                           "customLogoBase64",   "invoice_business_logo_path",
                                           "invoice_logo",       "invoice_logo_restore_",
                                           ".jpg",               {"invoice_logos", "invoice_logo"}};
inline constexpr InvoiceImage paymentQr{"bankPaymentQrPath",   "bankPaymentQrFileName",
                                        "bankPaymentQrBase64", "invoice_bank_payment_qr_path",
                                        "invoice_qr",          "bank_qr_restore_",
                                        ".png",                {"invoice_qr", "invoice_qr"}};

// The directory shop image's restored copy.
inline constexpr const char* directoryImageFolder = "directory";
inline constexpr const char* directoryImagePrefix = "logo_restore_";
inline constexpr const char* directoryImageDefaultExtension = ".jpg";

}  // namespace SettingsDocument
