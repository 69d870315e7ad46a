#include "orders/images/OrderImageRows.h"

#include "data/ImageRepository.h"
#include "data/RepositoryProviders.h"
#include "platform/core/ProviderScope.h"

ImageMetadataCompanion orderImageRow(const PendingOrderImage& image, std::int64_t customerId, std::int64_t profileId,
                                     std::int64_t orderId) {
    ImageMetadataCompanion row{.customerId = customerId, .profileId = profileId,
                               .orderId = std::optional<std::int64_t>(orderId), .type = image.type,
                               .fileName = image.path};
    if (image.notes) {
        row.notes = image.notes;
    }
    return row;
}

void insertPendingOrderImages(ProviderScope& scope, const std::vector<PendingOrderImage>& images,
                              std::int64_t customerId, std::int64_t profileId, std::int64_t orderId) {
    ImageRepository& repository = scope.read(imageRepositoryProvider);
    for (const PendingOrderImage& image : images) {
        repository.insertImage(orderImageRow(image, customerId, profileId, orderId));
    }
}
