/*
 * Presents three stretches of bytes as one seekable, read-only device: a head in memory, the
 * caller's content device and a closing tail in memory. The constructor builds head and tail
 * around one boundary and opens the device. readData then finds the stretch in which the position
 * falls and serves from that one alone, so a read reaching over a border comes back short and the
 * next call goes on from there.
 */
#include "cloud/drive/DriveMultipartBody.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// Copies what of the part lies at the position into data; returns the count.
qint64 readPart(const QByteArray& part, qint64 position, char* data, qint64 maxSize) {
    // At the end of the part the difference is 0 and so is the count; a 10-byte part at position 8
    // with maxSize 100 gives 2.
    const qint64 count = std::clamp<qint64>(part.size() - position, 0, maxSize);
    std::memcpy(data, part.constData() + position, size_t(count));
    return count;
}

}  // namespace

DriveMultipartBody::DriveMultipartBody(QIODevice& content, const QString& mimeType, const QString& name,
                                       const QString& parentId)
    : content_(content) {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    boundary_ = "seamdesk-" + QByteArray::number(qint64(micros));
    const nlohmann::ordered_json metadata{{"name", name.toStdString()},
                                          {"parents", nlohmann::ordered_json::array({parentId.toStdString()})}};
    head_ = "--" + boundary_ + "\r\n" + "Content-Type: application/json; charset=utf-8\r\n\r\n" +
            QByteArray::fromStdString(metadata.dump()) + "\r\n" + "--" + boundary_ + "\r\n" +
            "Content-Type: " + mimeType.toUtf8() + "\r\n\r\n";
    tail_ = "\r\n--" + boundary_ + "--";
    // Unbuffered, so pos() in readData is where the reader is.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 DriveMultipartBody::size() const {
    return head_.size() + content_.size() + tail_.size();
}

qint64 DriveMultipartBody::readData(char* data, qint64 maxSize) {
    const qint64 position = pos();
    if (position < head_.size()) {
        return readPart(head_, position, data, maxSize);
    }
    const qint64 contentEnd = head_.size() + content_.size();
    if (position < contentEnd) {
        // Seeks on each read, so the content follows this device's position even after a rewind:
        // with a head of 200 bytes, position 250 reads from content byte 50.
        if (!content_.seek(position - head_.size())) {
            return -1;
        }
        return content_.read(data, std::min(maxSize, contentEnd - position));
    }
    return readPart(tail_, position - contentEnd, data, maxSize);
}
