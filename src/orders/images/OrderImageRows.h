#pragma once

#include "data/tables/ImageMetadataTable.h"
#include "orders/images/PendingOrderImage.h"

#include <cstdint>
#include <vector>

class ImageRepository;

// The image row of a picture of an order: no Drive copy yet, stamped with the insert time.
ImageMetadataCompanion orderImageRow(const PendingOrderImage& image, std::int64_t customerId, std::int64_t profileId,
                                     std::int64_t orderId);

// Stores the pictures picked for a new order once it has its id, one row each, in their order.
void insertPendingOrderImages(ImageRepository& repository, const std::vector<PendingOrderImage>& images,
                              std::int64_t customerId, std::int64_t profileId, std::int64_t orderId);
