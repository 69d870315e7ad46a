#pragma once

#include <QString>

// Copies the picked file byte for byte into the Documents folder's "images" folder (created when
// missing) as "img_" + milliseconds since the epoch + the picked extension, and returns the stored
// path. When that name is taken the next free millisecond is used: no file is ever replaced. The
// picked file is left as it is. Throws AppError when the copy fails; nothing half-written stays.
QString storePickedImage(const QString& pickedPath);
