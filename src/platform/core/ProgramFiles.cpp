#include "platform/core/ProgramFiles.h"

// A time stamp is whole milliseconds since the Unix epoch: 13 digits until the year 2286, so a
// user's "img_0001.jpg" is never taken for one. An extension runs from the last dot of a name to its
// end, so it holds no further dot.
namespace ProgramFiles {

const std::vector<ProgramFolder>& documentsFolders() {
    static const std::vector<ProgramFolder> folders{
        imagesFolder(),
        invoicesFolder(),
        quotationsFolder(),
        invoiceLogosFolder(),
        {QStringLiteral("invoice_logo"), {R"(invoice_logo_restore_[0-9]{13}\.[^.]*)"}},
        invoiceQrFolder(),
        {QStringLiteral("directory"),
         {R"(logo_[0-9]{13}\.[^.]*)", R"(logo_restore_[0-9]{13}\.[^.]*)", R"(store_image_pre_[0-9]{13}\.jpg)",
          R"(store_image_upload_[0-9]{13}\.webp)"}},
        analyticsFolder(),
        measurementProfilesFolder(),
        replacedDatabasesFolder(),
    };
    return folders;
}

const ProgramFolder& invoicesFolder() {
    // One order's number, or several joined with "_", the first twelve of a longer list then the count
    // of the others.
    static const ProgramFolder folder{QStringLiteral("invoices"),
                                      {R"(invoice_INV-[0-9]+(_INV-[0-9]+)*(_and_[0-9]+_more)?\.pdf)"}};
    return folder;
}

const ProgramFolder& quotationsFolder() {
    static const ProgramFolder folder{QStringLiteral("quotations"), {R"(quotation_QTN-[0-9]+\.pdf)"}};
    return folder;
}

const ProgramFolder& invoiceLogosFolder() {
    // A stored logo keeps the picked file's extension when it could not be decoded.
    static const ProgramFolder folder{QStringLiteral("invoice_logos"), {R"(invoice_logo_[0-9]{13}\.[^.]*)"}};
    return folder;
}

const ProgramFolder& invoiceQrFolder() {
    static const ProgramFolder folder{QStringLiteral("invoice_qr"),
                                      {R"(bank_qr_[0-9]{13}\.png)", R"(bank_qr_restore_[0-9]{13}\.[^.]*)"}};
    return folder;
}

const ProgramFolder& imagesFolder() {
    // Picked pictures, their copies restored from a backup, and edited pictures (the image row's id,
    // then the time stamp).
    static const ProgramFolder folder{
        QStringLiteral("images"),
        {R"(img_[0-9]{13}\.[^.]*)", R"(img_restore_[0-9]+_[0-9]{13}\.[^.]*)", R"(image_[0-9]+_[0-9]{13}\.jpg)"}};
    return folder;
}

const ProgramFolder& analyticsFolder() {
    // Business-name slug, then the year or the year and the two-digit month.
    static const ProgramFolder folder{QStringLiteral("analytics"),
                                      {R"([a-z0-9_]+_tavrosel_analytics_[0-9]{4}(_[0-9]{2})?\.pdf)"}};
    return folder;
}

const ProgramFolder& measurementProfilesFolder() {
    // Customer and profile label (letters, digits and marks of any script) with every other character
    // run made "_", then the local date.
    static const ProgramFolder folder{
        QStringLiteral("measurement_profiles"),
        {R"(profile_[\p{L}\p{N}\p{M}_]*_[\p{L}\p{N}\p{M}_]*_[0-9]{4}-[0-9]{2}-[0-9]{2}\.pdf)"}};
    return folder;
}

const ProgramFolder& replacedDatabasesFolder() {
    // The local date and time of the restore as yyyyMMddhhmmss (a second later when that name was
    // taken); the engine's journal may sit beside a copy while it is written.
    static const ProgramFolder folder{QStringLiteral("replaced_databases"),
                                      {R"(seamdesk_replaced_[0-9]{14}\.sqlite(-journal)?)"}};
    return folder;
}

const ProgramFolder& editedImagesFolder() {
    // The image row's id, then the time stamp.
    static const ProgramFolder folder{QStringLiteral("tavrosel_edited_images"),
                                      {R"(image_[0-9]+_[0-9]{13}\.jpg)"}};
    return folder;
}

const ProgramFolder& backupWorkFolder() {
    // Six random letters and digits; the engine's journal may sit beside a copy while it is written.
    static const ProgramFolder folder{QStringLiteral("tavrosel_backup_work"),
                                      {R"((backup_copy|restore_download)_[A-Za-z0-9]{6}\.sqlite(-journal)?)"}};
    return folder;
}

QString googleAvatarFileName() {
    return QStringLiteral("cached_google_avatar.jpg");
}

}  // namespace ProgramFiles
