#pragma once

#include "data/AppDatabase.h"
#include "data/tables/ImageMetadataTable.h"

#include <cstdint>
#include <optional>
#include <vector>

// The rows of pictures kept for profiles and orders. Never touches the image files themselves.
class ImageRepository {
public:
    explicit ImageRepository(AppDatabase& db) : db_(db) {}

    LiveQuery<ImageMeta>* watchImagesOfOrder(QObject* owner, std::int64_t orderId);
    // Includes the images of the profile's orders.
    LiveQuery<ImageMeta>* watchImagesOfProfile(QObject* owner, std::int64_t profileId);
    std::int64_t insertImage(const ImageMetadataCompanion& image);
    // Sets type and file name; sets notes only when the text is not empty, so empty keeps them. A
    // changed file name clears the Drive id: the Drive copy is of the former picture.
    std::int64_t updateImageDetails(std::int64_t id, const QString& fileName, const QString& notes,
                                    const QString& type);
    std::int64_t updateImageFileName(std::int64_t id, const QString& fileName);
    // Points the row at another picture file together with the Drive id of that file's copy (none when
    // it has no copy yet, so the next backup uploads it).
    std::int64_t updateImageFile(std::int64_t id, const QString& fileName, const std::optional<QString>& driveFileId);
    std::int64_t deleteImage(std::int64_t id);
    std::vector<ImageMeta> getImagesOnDrive();
    std::vector<ImageMeta> getImagesNotOnDrive();
    // A null Drive id writes NULL.
    std::int64_t setImageDriveFileId(std::int64_t id, const std::optional<QString>& driveFileId);

private:
    AppDatabase& db_;
};
