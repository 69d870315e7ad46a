/*
 * Reads the preferences through one StrictPreferences and builds the settings document from the
 * tables in SettingsDocument. Texts and flags become values or null, while image files are read
 * from their stored paths and embedded beside them. The JSON type keeps insertion order, so the
 * order of the calls is the order of the members in the file. The shared reader also gathers the
 * names of preferences it had to leave out, which go back with the document.
 */
#include "cloud/backup/SettingsExport.h"

#include "cloud/backup/SettingsDocument.h"
#include "cloud/backup/StrictPreferences.h"
#include "directory/DirectoryListing.h"

#include <QFile>
#include <QFileInfo>

namespace {

using Json = nlohmann::ordered_json;

// Null keeps "not stored" apart from a stored empty text, which stays "".
Json textOrNull(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json(nullptr);
}

template <class Members>
void addTexts(Json& object, const Members& members, StrictPreferences& stored) {
    for (const SettingsDocument::Member& member : members) {
        object[member.name] = textOrNull(stored.text(QLatin1String(member.preference)));
    }
}

// The file's bytes; empty when it is missing or unreadable, which leaves it out of the document.
QByteArray readImageFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds both members or neither, so a file name never appears without its bytes.
void addImageFile(Json& object, const QString& path, const char* fileNameMember, const char* base64Member) {
    const QByteArray bytes = readImageFile(path);
    if (bytes.isEmpty()) {
        return;
    }
    // Only the base name is carried here; its extension lets the import name the restored copy.
    object[fileNameMember] = QFileInfo(path).fileName().toStdString();
    object[base64Member] = bytes.toBase64().toStdString();
}

void addInvoiceImage(Json& invoice, const SettingsDocument::InvoiceImage& image, StrictPreferences& stored) {
    const std::optional<QString> path = stored.text(QLatin1String(image.preference));
    if (!path || path->trimmed().isEmpty()) {
        // Without a stored path none of the image's members is written, not even as null.
        return;
    }
    // The path is written before the file is read, so it stays in the document even when the
    // picture is missing.
    invoice[image.pathMember] = path->toStdString();
    addImageFile(invoice, *path, image.fileNameMember, image.base64Member);
}

Json invoiceObject(StrictPreferences& stored) {
    Json invoice = Json::object();
    addTexts(invoice, SettingsDocument::businessTexts, stored);
    addInvoiceImage(invoice, SettingsDocument::businessLogo, stored);
    addTexts(invoice, SettingsDocument::bankTexts, stored);
    addInvoiceImage(invoice, SettingsDocument::paymentQr, stored);
    addTexts(invoice, SettingsDocument::noteTexts, stored);
    for (const SettingsDocument::Member& flag : SettingsDocument::invoiceFlags) {
        // The optional keeps a stored false apart from a flag that was never stored, which becomes
        // null.
        const std::optional<bool> value = stored.flag(QLatin1String(flag.preference));
        invoice[flag.name] = value ? Json(*value) : Json(nullptr);
    }
    return invoice;
}

// The shop image travels only with a listing that reads as one; anything odd about it keeps the
// listing text alone.
void addShopImage(Json& directory, const QString& listingText) {
    // Parse errors end in the catch below, and the listing text is already in the object by then.
    try {
        const Json parsed = Json::parse(listingText.toStdString());
        if (!parsed.is_object()) {
            return;
        }
        const std::optional<QString> logoPath = DirectoryListing::fromJson(parsed).logoPath;
        if (logoPath && !logoPath->trimmed().isEmpty()) {
            addImageFile(directory, *logoPath, "logoFileName", "logoBase64");
        }
    } catch (const std::exception&) {
    }
}

Json directoryObject(StrictPreferences& stored) {
    const std::optional<QString> listing = stored.text(QLatin1String(SettingsDocument::directoryListingPreference));
    if (!listing || listing->trimmed().isEmpty()) {
        // Becomes a JSON null, so the "directory" member is still present.
        return nullptr;
    }
    Json directory = Json::object();
    // Carried as a string rather than a nested object, so even a text that does not parse travels
    // exactly as stored.
    directory["listing"] = listing->toStdString();
    addShopImage(directory, *listing);
    return directory;
}

}  // namespace

SettingsExport exportSettingsDocument() {
    StrictPreferences stored;
    Json document = Json::object();
    addTexts(document, SettingsDocument::appearance, stored);
    document["invoice"] = invoiceObject(stored);
    addTexts(document, SettingsDocument::layoutAndFolder, stored);
    Json payout = Json::object();
    addTexts(payout, SettingsDocument::payout, stored);
    document["referralPayout"] = payout;
    document["directory"] = directoryObject(stored);
    // leftOut() is complete only here, after the last preference has been read.
    return {QByteArray::fromStdString(document.dump()), stored.leftOut()};
}
