#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <chrono>
#include <optional>
#include <utility>

class QIODevice;

// Name/value pairs kept in the order given.
using HttpQuery = QList<std::pair<QString, QString>>;
using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// A transfer's slowest pace: `bytes` sent or received in every `per`.
struct HttpMinimumRate {
    qint64 bytes = 0;
    std::chrono::milliseconds per{0};
};

// When HttpClient gives up on a request. Every limit that passes ends the request as
// HttpFailureKind::timedOut. Each optional limit is off when absent; a client sets the ones its
// service needs.
struct HttpTimeLimits {
    // From sending until the last byte of the answer; every request has one.
    std::chrono::milliseconds total = std::chrono::seconds(60);
    // From sending until the status line and headers of the answer have arrived.
    std::optional<std::chrono::milliseconds> untilHead;
    // The longest pause in which no byte is sent or received.
    std::optional<std::chrono::milliseconds> withoutProgress;
    // For a transfer of a file: it may go on past `total` while it keeps this pace, checked over each
    // `per` from the start; the first `per` that ends past `total` below it ends the transfer.
    std::optional<HttpMinimumRate> minimumRate;
};

// Where the body of a successful (2xx) answer goes instead of HttpResponse::body: written to a
// device the caller owns, open for writing, as it arrives. An answer whose body grows past maxBytes
// is abandoned (HttpFailureKind::other), with what was written left in the device.
struct HttpBodySink {
    QIODevice* device = nullptr;
    qint64 maxBytes = 0;
};

struct HttpRequest {
    QByteArray method = "GET";
    // Usually made by HttpClient::address; any absolute http(s) address works.
    QUrl url;
    // Sent as given, in order. A request with a body names its own "Content-Type" (a multipart body
    // is built by the caller, boundary included).
    HttpHeaders headers;
    QByteArray body;
    // When set, the body is read from this device (open for reading, not sequential, so its size is
    // known) while it is sent, in place of body. It must stay open until the answer has come.
    QIODevice* bodyDevice = nullptr;
    HttpTimeLimits timeLimits;
    // An answer whose body, kept in memory, grows past this many bytes is abandoned
    // (HttpFailureKind::other). Enough for any JSON answer and any error page.
    qint64 maxResponseBytes = qint64(4) * 1024 * 1024;
    std::optional<HttpBodySink> successBodyTo;
};

// Any answer that carries an HTTP status, whatever the status.
struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;

    // The value of the first header of that name, compared without regard to case; empty when absent.
    QByteArray header(QByteArrayView name) const {
        for (const auto& [key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0) {
                return value;
            }
        }
        return {};
    }
    // The body as a short line of plain words for a message: markup and line breaks removed, cut
    // after a couple of hundred characters; empty when nothing readable is left.
    QString bodyExcerpt() const;
};
