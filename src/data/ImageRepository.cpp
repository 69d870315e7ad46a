/*
 * Reads and writes image rows through the shared database, with updates built as companions that
 * carry just the columns to change. The Drive id column records whether a picture has a copy
 * there: NULL means none, and the two Drive queries split the rows on it. The update methods
 * differ in what they do to that id when the file name changes.
 */
#include "data/ImageRepository.h"

LiveQuery<ImageMeta>* ImageRepository::watchImagesOfOrder(QObject* owner, std::int64_t orderId) {
    return db_.watch<ImageMeta>(owner, {"image_metadata"},
                                QStringLiteral("SELECT * FROM image_metadata WHERE order_id = ?;"), {orderId});
}

LiveQuery<ImageMeta>* ImageRepository::watchImagesOfProfile(QObject* owner, std::int64_t profileId) {
    return db_.watch<ImageMeta>(owner, {"image_metadata"},
                                QStringLiteral("SELECT * FROM image_metadata WHERE profile_id = ?;"), {profileId});
}

std::int64_t ImageRepository::insertImage(const ImageMetadataCompanion& image) { return db_.insert(image); }

std::int64_t ImageRepository::updateImageDetails(std::int64_t id, const QString& fileName, const QString& notes,
                                                 const QString& type) {
    ImageMetadataCompanion details{.type = type, .fileName = fileName};
    if (!notes.isEmpty()) {
        details.notes = std::optional<QString>(notes);
    }
    // Holds the read and the update together, so the name compared is the one being replaced.
    Transaction transaction = db_.beginTransaction();
    const std::optional<ImageMeta> stored =
        db_.selectOne<ImageMeta>(QStringLiteral("SELECT * FROM image_metadata WHERE id = ?;"), {id});
    if (stored && stored->fileName != fileName) {
        // An empty optional writes NULL, while a field never assigned leaves its column alone.
        // Going from "a.jpg" to "b.jpg" with empty notes thus clears the Drive id and keeps the
        // notes.
        details.driveFileId = std::optional<QString>();
    }
    const std::int64_t changed = db_.update(id, details);
    transaction.commit();
    return changed;
}

std::int64_t ImageRepository::updateImageFileName(std::int64_t id, const QString& fileName) {
    // The Drive id stays as it is even when the name differs, unlike in updateImageDetails.
    return db_.update(id, ImageMetadataCompanion{.fileName = fileName});
}

std::int64_t ImageRepository::updateImageFile(std::int64_t id, const QString& fileName,
                                              const std::optional<QString>& driveFileId) {
    return db_.update(id, ImageMetadataCompanion{.driveFileId = driveFileId, .fileName = fileName});
}

std::int64_t ImageRepository::deleteImage(std::int64_t id) {
    return db_.deleteRow(QStringLiteral("image_metadata"), id);
}

std::vector<ImageMeta> ImageRepository::getImagesOnDrive() {
    return db_.select<ImageMeta>(QStringLiteral("SELECT * FROM image_metadata WHERE drive_file_id IS NOT NULL;"));
}

std::vector<ImageMeta> ImageRepository::getImagesNotOnDrive() {
    return db_.select<ImageMeta>(QStringLiteral("SELECT * FROM image_metadata WHERE drive_file_id IS NULL;"));
}

std::int64_t ImageRepository::setImageDriveFileId(std::int64_t id, const std::optional<QString>& driveFileId) {
    return db_.update(id, ImageMetadataCompanion{.driveFileId = driveFileId});
}
