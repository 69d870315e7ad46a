#include "platform/HttpClient.h"

#include <QCoroSignal>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// What the signal handlers saw while the reply ran; shared because they outlive no one but may run
// after the coroutine resumed.
struct Watch {
    std::optional<std::chrono::milliseconds> limitThatPassed;
    bool tooLarge = false;
};

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};
using ReplyHandle = std::unique_ptr<QNetworkReply, DeleteLater>;

// Queued, so the reply never finishes (and resumes the coroutine) inside one of its own signals.
void abortLater(QNetworkReply* reply) { QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection); }

QNetworkReply* start(QNetworkAccessManager& manager, const QNetworkRequest& request, const HttpRequest& http) {
    const QByteArray& method = http.method;
    if (http.bodyDevice) {
        return manager.sendCustomRequest(request, method, http.bodyDevice);
    }
    if (method == "GET" && http.body.isEmpty()) {
        return manager.get(request);
    }
    if (method == "HEAD" && http.body.isEmpty()) {
        return manager.head(request);
    }
    if (method == "DELETE" && http.body.isEmpty()) {
        return manager.deleteResource(request);
    }
    if (method == "POST") {
        return manager.post(request, http.body);
    }
    if (method == "PUT") {
        return manager.put(request, http.body);
    }
    return manager.sendCustomRequest(request, method, http.body);
}

QTimer* startLimit(QNetworkReply* reply, std::chrono::milliseconds limit, const std::shared_ptr<Watch>& watch) {
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, limit, watch] {
        if (!watch->limitThatPassed) {
            watch->limitThatPassed = limit;
            abortLater(reply);
        }
    });
    timer->start(limit);
    return timer;
}

void watchLimits(QNetworkReply* reply, const HttpRequest& request, const std::shared_ptr<Watch>& watch) {
    const HttpTimeLimits& limits = request.timeLimits;
    if (limits.total) {
        startLimit(reply, *limits.total, watch);
    }
    if (limits.untilHead) {
        QTimer* timer = startLimit(reply, *limits.untilHead, watch);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, timer, &QTimer::stop);
    }
    if (limits.withoutProgress) {
        QTimer* timer = startLimit(reply, *limits.withoutProgress, watch);
        const auto restart = [timer] { timer->start(); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, timer, restart);
        QObject::connect(reply, &QNetworkReply::downloadProgress, timer, restart);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, timer, restart);
    }
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, watch, cap = request.maxResponseBytes](qint64 received, qint64) {
                         if (received > cap && !watch->tooLarge) {
                             watch->tooLarge = true;
                             abortLater(reply);
                         }
                     });
}

// Network-level errors mean the answer never (fully) arrived; the rest are HTTP statuses that Qt
// also reports as errors. A refused cross-origin redirect still carries its 3xx answer.
bool transferBroke(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error != QNetworkReply::InsecureRedirectError &&
           (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure);
}

HttpFailureKind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return HttpFailureKind::connectionRefused;
    case QNetworkReply::HostNotFoundError:
        return HttpFailureKind::hostNotFound;
    case QNetworkReply::RemoteHostClosedError:
        return HttpFailureKind::connectionClosed;
    case QNetworkReply::TimeoutError:
        return HttpFailureKind::socketTimeout;
    default:
        return HttpFailureKind::other;
    }
}

QString reason(HttpFailureKind kind, const QString& networkText) {
    switch (kind) {
    case HttpFailureKind::connectionRefused:
        return QStringLiteral("the connection was refused");
    case HttpFailureKind::hostNotFound:
        return QStringLiteral("the host was not found");
    case HttpFailureKind::connectionClosed:
        return QStringLiteral("the connection closed before the answer was complete");
    case HttpFailureKind::socketTimeout:
        return QStringLiteral("the network connection timed out");
    default:
        return networkText;
    }
}

QUrl withoutQuery(const QUrl& url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

HttpResponse responseOf(QNetworkReply& reply, int status) {
    HttpResponse response;
    response.status = status;
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        response.headers.emplaceBack(name, value);
    }
    response.body = reply.readAll();
    return response;
}

}  // namespace

HttpClient::HttpClient() : manager_(std::make_shared<QNetworkAccessManager>()) {}

HttpClient::~HttpClient() = default;

QUrl HttpClient::address(const QString& origin, const QString& path, const HttpQuery& query) {
    QUrl url((origin.endsWith(u'/') ? origin.chopped(1) : origin) + path);
    if (!query.isEmpty()) {
        url.setQuery(QString::fromLatin1(formEncode(query)), QUrl::StrictMode);
    }
    return url;
}

QByteArray HttpClient::formEncode(const HttpQuery& pairs) {
    const auto encode = [](const QString& text) { return QUrl::toPercentEncoding(text, " ").replace(' ', '+'); };
    QByteArray encoded;
    for (const auto& [name, value] : pairs) {
        if (!encoded.isEmpty()) {
            encoded += '&';
        }
        encoded += encode(name) + '=' + encode(value);
    }
    return encoded;
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    const std::shared_ptr<QNetworkAccessManager> manager = manager_;
    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers) {
        networkRequest.setRawHeader(name, value);
    }
    ReplyHandle reply(start(*manager, networkRequest, request));
    const auto watch = std::make_shared<Watch>();
    watchLimits(reply.get(), request, watch);

    co_await qCoro(reply.get(), &QNetworkReply::finished);

    const QString what = QString::fromLatin1(request.method) + u' ' + withoutQuery(request.url).toString();
    if (watch->limitThatPassed) {
        throw HttpFailure(HttpFailureKind::timedOut,
                          QStringLiteral("%1 timed out after %2 s").arg(what).arg(watch->limitThatPassed->count() / 1000.0));
    }
    if (watch->tooLarge) {
        throw HttpFailure(HttpFailureKind::other,
                          QStringLiteral("%1 failed: the answer is larger than %2 bytes").arg(what).arg(request.maxResponseBytes));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !transferBroke(reply->error())) {
        co_return responseOf(*reply, status.toInt());
    }
    const HttpFailureKind kind = kindOf(reply->error());
    const QString networkText = reply->errorString().replace(request.url.toString(), withoutQuery(request.url).toString());
    throw HttpFailure(kind, QStringLiteral("%1 failed: %2").arg(what, reason(kind, networkText)));
}
