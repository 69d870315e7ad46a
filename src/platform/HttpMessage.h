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

// When HttpClient gives up on a request. Each limit is off when absent; a client sets the ones its
// service needs. Every limit that passes ends the request as HttpFailureKind::timedOut.
struct HttpTimeLimits {
    // From sending until the last byte of the answer.
    std::optional<std::chrono::milliseconds> total;
    // From sending until the status line and headers of the answer have arrived.
    std::optional<std::chrono::milliseconds> untilHead;
    // The longest pause in which no byte is sent or received.
    std::optional<std::chrono::milliseconds> withoutProgress;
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
    // An answer whose body grows past this many bytes is abandoned (HttpFailureKind::other).
    qint64 maxResponseBytes = qint64(256) * 1024 * 1024;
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
    QString bodyText() const { return QString::fromUtf8(body); }
};
