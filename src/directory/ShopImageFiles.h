#pragma once

#include <QString>

// The shop image's files, all in the Documents folder's "directory" folder.

// The folder, created with its parents when missing.
QString shopImageFolder();

// Copies a picked picture into the folder as "logo_" + milliseconds + its extension in lower case and
// returns the copy's path. Throws AppError when the file is no readable picture or the copy fails.
QString storePickedShopImage(const QString& pickedPath);

// The file to upload for the shop image: the centred 16:9 cut, at most 1600 x 900, as a new JPEG in
// the folder (or a compressed copy of it). Never fails: any problem gives the image file itself.
QString prepareShopImage(const QString& imagePath);

// Deletes the file when it exists; every failure is ignored.
void deleteFileQuietly(const QString& path);

// Only our own copies may leave the computer: a file inside the folder that holds a picture within
// the decoding memory limit. A path kept in preferences or an imported listing could name any file.
bool isUploadableShopImage(const QString& path);
