#pragma once

#include <QString>

class ProgramFolder;
class QImage;

// The image files of the invoice settings (business logos, payment QR images), which the program
// stores under its own folders of the Documents folder.

// Stores the image, encoded in the format (quality -1: the format's default), as a new file of the
// folder named prefix + the current time in milliseconds + extension (with its dot), whole or not at
// all, and returns its path. Never replaces a file that exists. Throws AppError when it cannot be
// encoded or written (StorageError when the disk refuses it).
QString storeNewImage(const ProgramFolder& folder, const QString& prefix, const QString& extension, const QImage& image,
                      const char* format, int quality = -1);

// Deletes the file the path names (blanks around it ignored), but only a plain file of the program's
// own name forms lying in the logo or QR folder: the stored path may come from outside, such as an
// imported settings file. Never fails.
void deleteStoredImageFile(const QString& path);
