/*
 * Writes a picture under a time-stamped name in a program folder and deletes such files again,
 * leaving file handling to StampedFile and deletion checks to deleteProgramFile.
 */
#include "documents/settings/StoredImageFiles.h"

#include "documents/ProgramFileRemoval.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/StampedFile.h"

#include <QImage>
#include <QImageWriter>

QString storeNewImage(const ProgramFolder& folder, const QString& prefix, const QString& extension, const QImage& image,
                      const char* format, int quality) {
    StampedFile file(appPaths().documentsSubfolder(folder.name()), prefix, appClock().now().toMSecsSinceEpoch(),
                     extension);
    QImageWriter writer(&file.file(), format);
    writer.setQuality(quality);
    // finish receives the encoder's result, so a failed encoding reaches it too.
    return file.finish(writer.write(image));
}

void deleteStoredImageFile(const QString& path) {
    // Pictures stored in another folder need that folder added to this list.
    deleteProgramFile(path, {&ProgramFiles::invoiceQrFolder(), &ProgramFiles::invoiceLogosFolder()});
}
