#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// Writes an edited picture as a new JPEG of quality 92 into the Documents folder's "images" folder,
// named "image_" + the image row's id + "_" + `stampMs` (milliseconds since the epoch, or the next free
// millisecond when that name is taken) + ".jpg", flushed before the path is returned. Next to the
// picked files, so it lasts as long as they do. Throws AppError when it cannot be written; nothing
// half-written stays. Safe on a worker: the stamp is taken by the caller, where the clock lives.
QString saveEditedImage(const QImage& image, std::int64_t imageId, std::int64_t stampMs);
