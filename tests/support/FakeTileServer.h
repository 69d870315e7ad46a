#pragma once

#include "support/LoopbackHttpServer.h"

#include <QBuffer>
#include <QImage>

#include <mutex>
#include <string>
#include <vector>

inline QByteArray pngTile() {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A tile server that answers every tile with a picture (cacheable for a day), except row 404
// (not found) and row 500 (a body that is no picture), and records the User-Agent and paths.
class FakeTileServer {
public:
    FakeTileServer() {
        server_.handle("GET", R"(/(\d+)/(\d+)/(\d+)\.png)",
                       [this](const httplib::Request& request, httplib::Response& response) {
                           {
                               std::lock_guard lock(mutex_);
                               paths_.push_back(request.path);
                               userAgent_ = request.get_header_value("User-Agent");
                           }
                           const std::string row = request.matches[3];
                           if (row == "404") {
                               response.status = 404;
                               return;
                           }
                           response.set_header("Cache-Control", "max-age=86400");
                           if (row == "500") {
                               response.set_content("not a picture", "image/png");
                               return;
                           }
                           response.set_content(tile_.constData(), tile_.size(), "image/png");
                       });
        server_.start();
    }

    QString baseUrl() const { return server_.baseUrl(); }
    std::vector<std::string> paths() {
        std::lock_guard lock(mutex_);
        return paths_;
    }
    std::string userAgent() {
        std::lock_guard lock(mutex_);
        return userAgent_;
    }

private:
    QByteArray tile_ = pngTile();
    LoopbackHttpServer server_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::string userAgent_;
};
