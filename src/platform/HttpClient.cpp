/*
 * Sends a request and suspends the caller until its reply has finished. A time watch and a body
 * reader are attached to the reply before that wait, and either may abort it. Afterwards send()
 * asks both of them for a cause before it looks at the status and the network error. The outcome
 * is an HttpResponse or a thrown HttpFailure.
 */
#include "platform/HttpClient.h"

#include "platform/HttpBodyReader.h"
#include "platform/HttpTimeWatch.h"

#include <QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

struct DeleteLater {
    // A coroutine woken by finished can end while the reply is still emitting that signal, so the
    // deletion waits for the event loop.
    void operator()(QObject* object) const { object->deleteLater(); }
};
using ReplyHandle = std::unique_ptr<QNetworkReply, DeleteLater>;

// A body device wins over body, whatever the method. GET, HEAD and DELETE have calls that carry no
// body, so with one they go to sendCustomRequest, as does any method spelled differently, "post"
// included.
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

// Network-level errors mean the answer never (fully) arrived; the rest are HTTP statuses that Qt
// also reports as errors. A refused cross-origin redirect still carries its 3xx answer.
bool transferBroke(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy errors below ContentAccessDenied (201): a 404 (203) is an
    // answer, a connection closed early (2) is not. ProtocolFailure (399) lies above that line but
    // still means a broken exchange.
    return error != QNetworkReply::NoError && error != QNetworkReply::InsecureRedirectError &&
           (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure);
}

// An abort lands in the default branch, so send() has to ask the watch and the reader for the
// cause first.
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

HttpResponse responseOf(QNetworkReply& reply, int status, QByteArray body) {
    HttpResponse response;
    response.status = status;
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        response.headers.emplaceBack(name, value);
    }
    response.body = std::move(body);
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
    // Blanks are spared by the encoding and then turned into "+"; a real "+" is "%2B" by then, so
    // the two stay distinct: "a b+c" gives "a+b%2Bc".
    const auto encode = [](const QString& text) { return QUrl::toPercentEncoding(text, " ").replace(' ', '+'); };
    QByteArray encoded;
    for (const auto& [name, value] : pairs) {
        // Even an empty name and value leave a "=", so this is empty only before the first pair.
        if (!encoded.isEmpty()) {
            encoded += '&';
        }
        encoded += encode(name) + '=' + encode(value);
    }
    return encoded;
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    // This share keeps the manager alive across the wait. No member is used after it, so the
    // client may be destroyed meanwhile.
    const std::shared_ptr<QNetworkAccessManager> manager = manager_;
    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers) {
        networkRequest.setRawHeader(name, value);
    }
    ReplyHandle reply(start(*manager, networkRequest, request));
    // Both helpers are children of the reply, so these pointers hold as long as the handle does.
    const HttpTimeWatch* timeWatch = new HttpTimeWatch(reply.get(), request.timeLimits);
    HttpBodyReader* body = new HttpBodyReader(reply.get(), request.maxResponseBytes, request.successBodyTo);

    co_await qCoro(reply.get(), &QNetworkReply::finished);
    // The last bytes may still pass the cap or fail to be written, so this comes before the checks
    // below.
    body->readRest();

    const QString what = QString::fromLatin1(request.method) + u' ' + withoutQuery(request.url).toString();
    // Asked first, so that an abort by the watch is reported as a time limit and not as a
    // cancelled transfer.
    if (const std::optional<QString> passed = timeWatch->passed()) {
        throw HttpFailure(HttpFailureKind::timedOut, what + u' ' + *passed);
    }
    if (const std::optional<qint64> cap = body->capPassed()) {
        throw HttpFailure(
            HttpFailureKind::other,
            QStringLiteral("%1 failed: the answer is larger than %2 bytes").arg(what).arg(*cap));
    }
    if (const std::optional<QString> failure = body->writeFailure()) {
        throw HttpFailure(HttpFailureKind::other,
                          QStringLiteral("%1 failed: the answer could not be saved: %2").arg(what, *failure));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A status alone is not enough: the connection can break after the headers, leaving a partial
    // body.
    if (status.isValid() && !transferBroke(reply->error())) {
        co_return responseOf(*reply, status.toInt(), body->takeBody());
    }
    const HttpFailureKind kind = kindOf(reply->error());
    // Qt's error text can quote the full address, so its query is cut out here before the text
    // reaches a message.
    const QString networkText = reply->errorString().replace(request.url.toString(), withoutQuery(request.url).toString());
    throw HttpFailure(kind, QStringLiteral("%1 failed: %2").arg(what, reason(kind, networkText)));
}
