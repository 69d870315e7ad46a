#pragma once

#include <QString>

// Stores a picked picture as the business logo in the logo folder and returns the stored file's path:
// its centred square scaled to 400 by 400 pixels, kept as PNG when picked as ".png" and JPEG (quality
// 88) otherwise. A file that cannot be decoded or processed is stored as an unchanged copy under its
// own extension (".jpg" when it has none). Throws StorageError when the disk refuses the stored file,
// AppError when not even the copy can be made.
QString storeBusinessLogo(const QString& pickedPath);
