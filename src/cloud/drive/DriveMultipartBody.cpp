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
    bytes_ = "--" + boundary_ + "\r\n" + "Content-Type: application/json; charset=utf-8\r\n\r\n" +
             QByteArray::fromStdString(metadata.dump()) + "\r\n" + "--" + boundary_ + "\r\n" + "Content-Type: " +
             mimeType.toUtf8() + "\r\n\r\n" + fileBytes + "\r\n" + "--" + boundary_ + "--";
}
