/*
 * Keeps the shop image's files: it copies a picked picture into the folder, makes the cut and
 * reduced file for upload, and checks that a path may be uploaded. Preparing goes from decoding
 * through cutting and scaling to a JPEG, then to a compressed copy that replaces the JPEG when
 * compression is available. File names carry the clock's milliseconds, and intermediate files are
 * removed on the way out.
 */
#include "directory/ShopImageFiles.h"

#include "directory/ShopImageCut.h"
#include "platform/ImageCompression.h"
#include "platform/PictureDecoding.h"
#include "platform/core/AppError.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/StampedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace {

constexpr int uploadJpegQuality = 90;

qint64 stampNow() { return appClock().now().toMSecsSinceEpoch(); }

// The result of the write goes to finish, which ends the file and gives the path that the caller
// uploads or compresses.
QString writePreparedJpeg(const QImage& prepared) {
    StampedFile file(shopImageFolder(), QStringLiteral("store_image_pre_"), stampNow(),
                     QStringLiteral(".jpg"));
    QImageWriter writer(&file.file(), "jpeg");
    writer.setQuality(uploadJpegQuality);
    const bool written = writer.write(prepared);
    return file.finish(written);
}

}  // namespace

QString shopImageFolder() { return appPaths().documentsSubfolder(QStringLiteral("directory")); }

QString storePickedShopImage(const QString& pickedPath) {
    // Checked before copying, so an unreadable file leaves no copy in the folder.
    if (!PictureDecoding::isReadablePicture(pickedPath)) {
        throw AppError(QStringLiteral("%1 is not a picture this program can read.").arg(QDir::toNativeSeparators(pickedPath)));
    }
    const QString extension = pickedImageExtension(QFileInfo(pickedPath).fileName()).toLower();
    return copyIntoStampedFile(pickedPath, shopImageFolder(), QStringLiteral("logo_"), stampNow(), extension);
}

QString prepareShopImage(const QString& imagePath) {
    // Declared outside the try block so that the handler can still delete a JPEG written before a
    // later step threw.
    QString jpeg;
    try {
        const std::optional<QImage> picture = PictureDecoding::decode(imagePath);
        if (!picture || picture->isNull()) {
            return imagePath;
        }
        const QRect cut = shopImageCut(picture->size());
        QImage prepared = picture->copy(cut);
        const QSize uploadSize = shopImageUploadSize(cut.size());
        if (uploadSize != cut.size()) {
            // The aspect ratio is ignored because rounding can put the cut slightly off 16:9: a
            // cut of 1601 x 901 must still become exactly 1600 x 900.
            prepared = prepared.scaled(uploadSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        jpeg = writePreparedJpeg(prepared);
        const QString compressedTarget =
            QDir(shopImageFolder()).filePath(QStringLiteral("store_image_upload_%1.webp").arg(stampNow()));
        const std::optional<QString> compressed =
            ignoreCompressionUnavailable([&] { return compressImageFile(jpeg, compressedTarget); });
        // Without compression the JPEG itself is the upload, so it must not be deleted on this
        // path.
        if (!compressed) {
            return jpeg;
        }
        deleteFileQuietly(jpeg);
        return *compressed;
    } catch (...) {
        // Empty when the failure came before the JPEG was finished.
        if (!jpeg.isEmpty()) {
            deleteFileQuietly(jpeg);
        }
        return imagePath;
    }
}

void deleteFileQuietly(const QString& path) {
    if (!path.isEmpty()) {
        QFile::remove(path);
    }
}

bool isUploadableShopImage(const QString& path) {
    // Canonical paths have links and ".." resolved, so a link inside the folder that points
    // elsewhere does not pass. They are empty for what does not exist.
    const QString folder = QFileInfo(shopImageFolder()).canonicalFilePath();
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // The added "/" keeps out a sibling such as "directory2". The test for an empty folder matters
    // because the prefix would otherwise be a bare "/", which begins every absolute Unix path.
    return file.isFile() && !folder.isEmpty() && canonical.startsWith(folder + QLatin1Char('/')) &&
           PictureDecoding::isReadablePicture(canonical);
}
