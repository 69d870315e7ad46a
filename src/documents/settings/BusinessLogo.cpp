/*
 * Stores a picked picture as a logo, either cut to a square and encoded again or, failing that,
 * copied as it is. storeBusinessLogo() tries the processing first. A picture that cannot be
 * decoded comes back as no value and other processing errors as exceptions; both lead to the copy,
 * except a StorageError, which goes on to the caller.
 */
#include "documents/settings/BusinessLogo.h"

#include "documents/settings/StoredImageFiles.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFiles.h"
#include "platform/core/StampedFile.h"
#include "platform/core/StorageError.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

constexpr int logoSide = 400;
constexpr int jpegQuality = 88;
const QString prefix = QStringLiteral("invoice_logo_");

// Cuts equally from both ends of the longer side: 1000 by 600 keeps the 600 by 600 part starting
// at x = 200, y = 0. A picture already at the target size is returned untouched, which spares it a
// resampling.
QImage centredSquare(const QImage& picture) {
    if (picture.width() == logoSide && picture.height() == logoSide) {
        return picture;
    }
    const int side = std::min(picture.width(), picture.height());
    const QImage square =
        picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
    // Smooth scaling averages the source pixels each output pixel covers.
    return square.scaled(logoSide, logoSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// JPEG has no transparency: see-through parts become white, as on a printed page.
QImage onWhite(const QImage& picture) {
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

std::optional<QString> storeProcessed(const QString& pickedPath, bool asPng) {
    QImageReader reader(pickedPath);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return std::nullopt;
    }
    const QImage logo = centredSquare(picture);
    // PNG keeps transparency, so only the JPEG path needs onWhite().
    if (asPng) {
        return storeNewImage(ProgramFiles::invoiceLogosFolder(), prefix, QStringLiteral(".png"), logo, "PNG");
    }
    return storeNewImage(ProgramFiles::invoiceLogosFolder(), prefix, QStringLiteral(".jpg"), onWhite(logo), "JPEG",
                         jpegQuality);
}

// The name is built from the prefix and the current time in milliseconds.
QString storeCopy(const QString& pickedPath, const QString& extension) {
    return copyIntoStampedFile(
        pickedPath, appPaths().documentsSubfolder(ProgramFiles::invoiceLogosFolder().name()), prefix,
        appClock().now().toMSecsSinceEpoch(), extension.isEmpty() ? QStringLiteral(".jpg") : extension);
}

}  // namespace

QString storeBusinessLogo(const QString& pickedPath) {
    // Lower case makes "Logo.PNG" count as a PNG. The dot is added only when there is a suffix, so
    // that storeCopy() can tell by the empty text that none was given.
    const QString suffix = QFileInfo(pickedPath).suffix().toLower();
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    try {
        if (const auto stored = storeProcessed(pickedPath, extension == QLatin1String(".png"))) {
            return *stored;
        }
    } catch (const StorageError&) {
        // A copy would meet the same full or locked disk.
        throw;
    } catch (const std::exception&) {
        // Falls back to the plain copy below.
    }
    return storeCopy(pickedPath, extension);
}
