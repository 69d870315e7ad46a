#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

// Every picture the program shows, crops or edits is decoded here, alike: only JPEG, PNG, WebP, GIF
// and BMP, told by the content whatever the name, the orientation its camera recorded (EXIF) is
// applied, and a picture whose pixels would take more than the memory limit is refused before it is
// decoded. The functions are safe to call from any thread.
namespace PictureDecoding {

// What the pixels of one decoded picture may take at most (4 bytes a pixel).
constexpr std::int64_t memoryLimitBytes = 256LL * 1024 * 1024;

// The whole picture, turned upright. Nothing when the bytes are no picture of an accepted format, or
// the picture is over the memory limit. Throws AppError when the file cannot be read at all.
std::optional<QImage> decode(const QString& path);

// The picture turned upright and cropped to fill `size` exactly, about its centre. It is scaled down
// while it is decoded, so a large picture never takes its full memory. A null image when the file
// cannot be read, is no picture or is over the limit.
QImage decodeThumbnail(const QString& path, QSize size);

// A picture held in memory (a map tile), whole and upright, when its header declares a size within
// `largest`; a null image for anything else.
QImage decodeWithin(const QByteArray& bytes, QSize largest);

// True when the file can be read and holds a picture within the memory limit. Reads the header only.
bool isReadablePicture(const QString& path);

}  // namespace PictureDecoding
