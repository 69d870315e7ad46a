/*
 * Turns picked pictures into database rows that carry the ids of their customer, profile and
 * order, and hands them to the repository one by one.
 */
#include "orders/images/OrderImageRows.h"

#include "data/ImageRepository.h"

ImageMetadataCompanion orderImageRow(const PendingOrderImage& image, std::int64_t customerId, std::int64_t profileId,
                                     std::int64_t orderId) {
    ImageMetadataCompanion row{.customerId = customerId, .profileId = profileId,
                               .orderId = std::optional<std::int64_t>(orderId), .type = image.type,
                               .fileName = image.path};
    // Without notes the field keeps the companion's default.
    if (image.notes) {
        row.notes = image.notes;
    }
    return row;
}

void insertPendingOrderImages(ImageRepository& repository, const std::vector<PendingOrderImage>& images,
                              std::int64_t customerId, std::int64_t profileId, std::int64_t orderId) {
    // An insert that throws ends the loop and reaches the caller; pictures before it have already
    // been handed over.
    for (const PendingOrderImage& image : images) {
        repository.insertImage(orderImageRow(image, customerId, profileId, orderId));
    }
}
