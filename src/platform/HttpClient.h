#pragma once

#include "platform/HttpFailure.h"
#include "platform/HttpMessage.h"

#include <QCoroTask>
#include <QString>

#include <memory>

class QNetworkAccessManager;

// The one HTTP helper under every client of an outside service (Google sign-in and Drive, the
// product web service, the geocoder). Each client holds one HttpClient (its own connection pool)
// and adds only its own paths, headers, bodies and error texts.
//
//   HttpClient http;
//   HttpRequest request;
//   request.url = HttpClient::address(config.origin, "/v1/things", {{"q", "name = 'x'"}});
//   request.headers = {{"Authorization", "Bearer " + token}};
//   request.timeLimits.total = std::chrono::seconds(15);
//   HttpResponse answer = co_await http.send(request);   // any status, 404 and 500 included
//
// send() throws HttpFailure when no status came back: one of the request's own time limits passed
// (timedOut, and any late answer is dropped), the connection was refused or closed early, the host
// was not found, the network stack timed out, or something else went wrong (an answer larger than
// its cap among them: the body is read as it arrives and the request abandoned once it grows past
// the cap, so no answer is ever held or waited for whole). A redirect is followed only to the same
// origin, so headers such as Authorization never travel to another host; any other redirect comes
// back as its 3xx answer.
//
// Runs on the thread that made the client. A request in flight keeps the connection pool alive, so
// destroying the client never cuts off a request that its caller still awaits.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // origin (one trailing "/" dropped) + path (taken as written, so a caller percent-encodes any
    // outside text it puts into a path segment) + the query, each name and value fully encoded as a
    // form component (a blank becomes "+", every reserved character a %XX escape), in the given order.
    static QUrl address(const QString& origin, const QString& path, const HttpQuery& query = {});
    // The same encoding of pairs, for an "application/x-www-form-urlencoded" body.
    static QByteArray formEncode(const HttpQuery& pairs);

    QCoro::Task<HttpResponse> send(HttpRequest request);

private:
    std::shared_ptr<QNetworkAccessManager> manager_;
};
