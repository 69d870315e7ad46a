/*
 * Serves map tiles from a loopback server through one route, whose last number, the row, selects a
 * normal picture or a particular fault. Both pictures are built before the constructor starts the
 * server, and the handler only reads them afterwards. The paths and the User-Agent are written on
 * server threads and read by the test, so both sides take mutex_ and the test receives copies.
 */
#pragma once

#include "support/LargeBody.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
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

// Goes through a file because writeHugePng() takes a path. The bytes are read into memory before
// the temporary folder is deleted on return.
inline QByteArray hugePngTile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("huge.png");
    writeHugePng(path, 30000, 30000);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A tile server that answers every tile with a picture (cacheable for a day), except row 404
// (not found), row 500 (a body that is no picture), row 100 (100 MB) and row 30000 (a small PNG of
// 30000×30000 pixels), and records the User-Agent and paths.
class FakeTileServer {
public:
    FakeTileServer() {
        // For "/5/16/404.png" the groups are 5, 16 and 404. A path that doesn't fit the pattern
        // gets the server's own 404 and isn't recorded here.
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
                           // Set after the row 404 return, so a missing tile carries no cache
                           // lifetime. 86400 seconds is 24 × 60 × 60.
                           response.set_header("Cache-Control", "max-age=86400");
                           if (row == "500") {
                               response.set_content("not a picture", "image/png");
                               return;
                           }
                           if (row == "100") {
                               // Announces 104,857,600 bytes, sent in chunks of at most 64 KB. The
                               // counter adds up over all requests for this row.
                               answerWithLargeBody(response, 100 * 1024 * 1024, hugeBytesSent_, "image/png");
                               return;
                           }
                           if (row == "30000") {
                               response.set_content(hugeTile_.constData(), hugeTile_.size(), "image/png");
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
    size_t hugeBytesSent() const { return *hugeBytesSent_; }

private:
    QByteArray tile_ = pngTile();
    QByteArray hugeTile_ = hugePngTile();
    // Shared with the content provider, which runs after the handler has returned and keeps its
    // own reference.
    std::shared_ptr<std::atomic<size_t>> hugeBytesSent_ = std::make_shared<std::atomic<size_t>>(0);
    LoopbackHttpServer server_;
    std::mutex mutex_;
    std::vector<std::string> paths_;
    std::string userAgent_;
};
