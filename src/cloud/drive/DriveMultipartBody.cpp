#include "cloud/drive/DriveMultipartBody.h"

#include <nlohmann/json.hpp>

#include <chrono>

DriveMultipartBody::DriveMultipartBody(const QByteArray& fileBytes, const QString& mimeType, const QString& name,
                                       const QString& parentId) {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    boundary_ = "seamdesk-" + QByteArray::number(qint64(micros));
    const nlohmann::ordered_json metadata{{"name", name.toStdString()},
                                          {"parents", nlohmann::ordered_json::array({parentId.toStdString()})}};
    const QByteArray head = "--" + boundary_ + "\r\n" + "Content-Type: application/json; charset=utf-8\r\n\r\n" +
                            QByteArray::fromStdString(metadata.dump()) + "\r\n" + "--" + boundary_ + "\r\n" +
                            "Content-Type: " + mimeType.toUtf8() + "\r\n\r\n";
    const QByteArray tail = "\r\n--" + boundary_ + "--";
    // A backup is megabytes: the file is copied once, not once per piece joined after it.
    bytes_.reserve(head.size() + fileBytes.size() + tail.size());
    bytes_.append(head).append(fileBytes).append(tail);
}
