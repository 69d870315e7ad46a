#include "platform/HttpBodyReader.h"

#include <QNetworkReply>

namespace {

// The most the reply buffers before it waits for the reader: a chunk, never the whole body.
constexpr qint64 chunkBytes = 256 * 1024;

}  // namespace

HttpBodyReader::HttpBodyReader(QNetworkReply* reply, qint64 maxBytesInMemory,
                               std::optional<HttpBodySink> successSink)
    : QObject(reply), reply_(reply), cap_(maxBytesInMemory), successSink_(successSink) {
    reply->setReadBufferSize(chunkBytes);
    connect(reply, &QNetworkReply::readyRead, this, &HttpBodyReader::read);
}

void HttpBodyReader::readRest() {
    read();
}

void HttpBodyReader::chooseTarget() {
    targetChosen_ = true;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (successSink_ && status >= 200 && status < 300) {
        device_ = successSink_->device;
        cap_ = successSink_->maxBytes;
    }
}

void HttpBodyReader::read() {
    if (!reply_->isOpen()) {
        return;  // aborted
    }
    const QByteArray chunk = reply_->readAll();
    if (stopped_ || chunk.isEmpty()) {
        return;
    }
    if (!targetChosen_) {
        chooseTarget();
    }
    if (taken_ + chunk.size() > cap_) {
        capPassed_ = cap_;
        stop();
        return;
    }
    taken_ += chunk.size();
    if (!device_) {
        body_ += chunk;
    } else if (device_->write(chunk) != chunk.size()) {
        writeFailure_ = device_->errorString();
        stop();
    }
}

void HttpBodyReader::stop() {
    stopped_ = true;
    body_.clear();
    // Queued, so the reply never finishes inside one of its own signals.
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
}
