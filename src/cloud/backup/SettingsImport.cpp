#include "cloud/backup/SettingsImport.h"

#include "cloud/backup/RestoredFile.h"
#include "cloud/backup/SettingsDocument.h"
#include "directory/DirectoryListing.h"
#include "platform/core/AppPaths.h"
#include "platform/core/PreferenceStore.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/preferences/MeasurementUnit.h"
#include "ui/preferences/ThemeMode.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <exception>

namespace {

using Json = nlohmann::ordered_json;

// No real business detail or terms come near this. A longer text (a damaged or hostile file) would
// freeze the window laying it out, so the rest is dropped.
constexpr qsizetype maxImportedTextLength = 10000;

std::optional<QString> textMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(found->get<std::string>());
}

std::optional<QString> nonBlankMember(const Json& object, const char* name) {
    std::optional<QString> text = textMember(object, name);
    return text && !text->trimmed().isEmpty() ? text : std::nullopt;
}

void storeText(const char* preference, const QString& value) {
    preferenceStore().setString(QLatin1String(preference), value);
}

// A text the user reads and edits (business and bank details, terms, payout details), cut to the
// length no real one needs.
template <class Members>
void storePlainTexts(const Json& object, const Members& members, SettingsImportResult& result) {
    for (const SettingsDocument::Member& member : members) {
        std::optional<QString> value = textMember(object, member.name);
        if (!value) {
            continue;
        }
        if (value->size() > maxImportedTextLength) {
            value->truncate(value->at(maxImportedTextLength - 1).isHighSurrogate() ? maxImportedTextLength - 1
                                                                                   : maxImportedTextLength);
            result.shortenedMembers << QLatin1String(member.name);
        }
        storeText(member.preference, *value);
    }
}

// Stored only when not blank.
template <class Members>
void storeNonBlankTexts(const Json& object, const Members& members) {
    for (const SettingsDocument::Member& member : members) {
        if (const std::optional<QString> value = nonBlankMember(object, member.name)) {
            storeText(member.preference, *value);
        }
    }
}

// A setting the program offers a fixed set of values for, and how it tells one of them. Any other
// value would be kept but never shown, so it is left out and named.
struct Choice {
    SettingsDocument::Member member;
    bool (*isOffered)(const QString& value);
};

const Choice choices[] = {
    {SettingsDocument::themeMode, [](const QString& value) { return themeModeFromText(value).has_value(); }},
    {SettingsDocument::localeCode, isSupportedLocaleCode},
    {SettingsDocument::measurementUnit,
     [](const QString& value) { return measurementUnitFromText(value).has_value(); }},
};

// Whether the member holds a value at all: absent and null leave the setting as it is, unnoted.
bool carriesValue(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && !found->is_null();
}

void storeChoices(const Json& object, SettingsImportResult& result) {
    for (const auto& [member, isOffered] : choices) {
        const std::optional<QString> value = textMember(object, member.name);
        if (value && isOffered(*value)) {
            storeText(member.preference, *value);
        } else if (carriesValue(object, member.name)) {
            result.leftOutMembers << QLatin1String(member.name);
        }
    }
}

// Whether the path names a file directly inside one of the program's folders of Documents.
bool isInProgramFolder(const QString& path, std::initializer_list<const char*> folders) {
    const QString parent = QDir::cleanPath(QFileInfo(path).absolutePath());
    const QDir documents(appPaths().documentsFolder());
    for (const char* folder : folders) {
        if (parent == QDir::cleanPath(documents.filePath(QLatin1String(folder)))) {
            return true;
        }
    }
    return false;
}

// A restored copy of a carried image: its path, or none when there is no image or it cannot be written.
std::optional<QString> restoreImage(const Json& object, const char* base64Member, const char* fileNameMember,
                                    const char* folder, const char* prefix, const char* defaultExtension) {
    const std::optional<QString> base64 = nonBlankMember(object, base64Member);
    if (!base64) {
        return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(base64->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        return std::nullopt;
    }
    const QString extension =
        RestoredFile::extensionOf(textMember(object, fileNameMember).value_or(QString()), QLatin1String(defaultExtension))
            .toLower();
    try {
        return RestoredFile::write(QLatin1String(folder), QLatin1String(prefix) + RestoredFile::timestamp() + extension,
                                   decoded.decoded);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void importInvoiceImage(const Json& invoice, const SettingsDocument::InvoiceImage& image) {
    std::optional<QString> path = restoreImage(invoice, image.base64Member, image.fileNameMember, image.restoreFolder,
                                               image.restorePrefix, image.defaultExtension);
    if (!path) {
        path = textMember(invoice, image.pathMember);
        // A stored path leads the invoice to read that file, so only the program's own folders count.
        if (path && !isInProgramFolder(*path, {image.ownFolders[0], image.ownFolders[1]})) {
            path.reset();
        }
    }
    if (path) {
        storeText(image.preference, *path);
    }
}

void importInvoice(const Json& invoice, SettingsImportResult& result) {
    storePlainTexts(invoice, SettingsDocument::businessTexts, result);
    importInvoiceImage(invoice, SettingsDocument::businessLogo);
    storePlainTexts(invoice, SettingsDocument::bankTexts, result);
    importInvoiceImage(invoice, SettingsDocument::paymentQr);
    storePlainTexts(invoice, SettingsDocument::noteTexts, result);
    for (const SettingsDocument::Member& flag : SettingsDocument::invoiceFlags) {
        const auto found = invoice.find(flag.name);
        if (found != invoice.end() && found->is_boolean()) {
            preferenceStore().setBool(QLatin1String(flag.preference), found->get<bool>());
        } else if (carriesValue(invoice, flag.name)) {
            result.leftOutMembers << QLatin1String(flag.name);
        }
    }
}

void storeListing(const DirectoryListing& listing) {
    storeText(SettingsDocument::directoryListingPreference, QString::fromStdString(listing.toJson().dump()));
}

// A listing whose shop image lies outside the program's folder loses that path: the directory
// screen would otherwise read and upload whatever file it names.
void storeListingText(const QString& listingText) {
    storeText(SettingsDocument::directoryListingPreference, listingText);
    const Json parsed = Json::parse(listingText.toStdString());
    if (!parsed.is_object()) {
        return;
    }
    const DirectoryListing listing = DirectoryListing::fromJson(parsed);
    if (listing.logoPath && !listing.logoPath->trimmed().isEmpty() &&
        !isInProgramFolder(*listing.logoPath, {SettingsDocument::directoryImageFolder})) {
        storeListing(listing.copyWith({.clearLogoPath = true}));
    }
}

void importDirectory(const Json& directory) {
    try {
        const std::optional<QString> listingText = nonBlankMember(directory, "listing");
        if (listingText) {
            storeListingText(*listingText);
        }
        const std::optional<QString> imagePath =
            restoreImage(directory, "logoBase64", "logoFileName", SettingsDocument::directoryImageFolder,
                         SettingsDocument::directoryImagePrefix, SettingsDocument::directoryImageDefaultExtension);
        if (!imagePath || !listingText) {
            return;
        }
        const Json parsed = Json::parse(listingText->toStdString());
        if (parsed.is_object()) {
            storeListing(DirectoryListing::fromJson(parsed).copyWith({.logoPath = *imagePath}));
        }
    } catch (const std::exception&) {
    }
}

void importDocument(const Json& document, SettingsImportResult& result) {
    storeChoices(document, result);
    const auto invoice = document.find("invoice");
    if (invoice != document.end() && invoice->is_object()) {
        importInvoice(*invoice, result);
    }
    const auto payout = document.find("referralPayout");
    if (payout != document.end() && payout->is_object()) {
        storePlainTexts(*payout, SettingsDocument::payout, result);
    }
    storeNonBlankTexts(document, SettingsDocument::layoutAndFolder);
    const auto directory = document.find("directory");
    if (directory != document.end() && directory->is_object()) {
        importDirectory(*directory);
    }
}

}  // namespace

SettingsImportResult importSettingsDocument(const QByteArray& bytes) {
    SettingsImportResult result;
    try {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError()) {
            return result;
        }
        const Json document = Json::parse(text.toStdString());
        if (document.is_object()) {
            importDocument(document, result);
        }
    } catch (const std::exception&) {
    }
    return result;
}
