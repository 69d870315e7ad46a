#pragma once

#include "platform/HttpMessage.h"

#include <QObject>

#include <optional>

class QNetworkReply;

// Takes a reply's body as it arrives, a chunk at a time, so neither the reply nor its reader ever
// holds more than the reader accepts, and aborts the reply as soon as the body passes its cap. The
// body is kept in memory, or, for a successful (2xx) answer when a sink is given, written to the
// sink's device. A child of the reply.
class HttpBodyReader : public QObject {
public:
    HttpBodyReader(QNetworkReply* reply, qint64 maxBytesInMemory,
                   std::optional<HttpBodySink> successSink = {});

    // Takes what the reply still holds; for when it has finished.
    void readRest();
    // The body kept in memory (empty when it went to the sink).
    QByteArray takeBody() { return std::exchange(body_, {}); }
    // The cap the body grew past, when it did.
    std::optional<qint64> capPassed() const { return capPassed_; }
    // Why the sink's device refused a chunk, when it did.
    std::optional<QString> writeFailure() const { return writeFailure_; }

private:
    void read();
    void chooseTarget();
    void stop();

    QNetworkReply* reply_;
    qint64 cap_;
    std::optional<HttpBodySink> successSink_;
    QIODevice* device_ = nullptr;
    bool targetChosen_ = false;
    bool stopped_ = false;
    qint64 taken_ = 0;
    QByteArray body_;
    std::optional<qint64> capPassed_;
    std::optional<QString> writeFailure_;
};
