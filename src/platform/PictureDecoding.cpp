#include "platform/PictureDecoding.h"

#include "platform/core/AppError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace PictureDecoding {

namespace {

// Qt's own limit guards the formats whose header tells no size; ours is checked against the header.
void applyReaderLimit() {
    static const bool applied = [] {
        QImageReader::setAllocationLimit(int(memoryLimitBytes / (1024 * 1024)));
        return true;
    }();
    Q_UNUSED(applied);
}

// The raster format the first bytes announce, among those the program accepts; empty for any other
// content (an SVG, whose drawing may take any time, among them), whatever the file's name.
QByteArray acceptedFormatOf(QIODevice& device) {
    const QByteArray head = device.peek(12);
    if (head.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (head.startsWith("\x89PNG\r\n\x1A\n")) {
        return "png";
    }
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        return "gif";
    }
    if (head.startsWith("BM")) {
        return "bmp";
    }
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") {
        return "webp";
    }
    return {};
}

// Sets the reader up the one way every picture is read, for the one format its content announces;
// false when that is no format the program accepts or the header announces a picture over the
// limit. The size a header announces is that of the picture before it is turned.
bool prepare(QImageReader& reader) {
    applyReaderLimit();
    const QByteArray format = acceptedFormatOf(*reader.device());
    if (format.isEmpty()) {
        return false;
    }
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    return !size.isValid() || std::int64_t(size.width()) * size.height() * 4 <= memoryLimitBytes;
}

}  // namespace

std::optional<QImage> decode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    QImageReader reader(&file);
    if (!prepare(reader)) {
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

QImage decodeThumbnail(const QString& path, QSize size) {
    QFile file(path);
    if (size.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImageReader reader(&file);
    if (!prepare(reader)) {
        return {};
    }
    const QSize stored = reader.size();
    if (stored.isValid()) {
        // The scaled size is that of the picture as stored, before it is turned upright.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize scaled = stored.scaled(turned ? size.transposed() : size, Qt::KeepAspectRatioByExpanding);
        if (scaled.width() < stored.width()) {
            reader.setScaledSize(scaled);
        }
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    const QImage covering = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return covering.copy(QRect(QPoint((covering.width() - size.width()) / 2, (covering.height() - size.height()) / 2),
                               size));
}

QImage decodeWithin(const QByteArray& bytes, QSize largest) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!prepare(reader)) {
        return {};
    }
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largest.width() || size.height() > largest.height()) {
        return {};
    }
    return reader.read();
}

bool isReadablePicture(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QImageReader reader(&file);
    return prepare(reader) && reader.canRead();
}

}  // namespace PictureDecoding
