/*
 * Checks the test server itself with Qt's own network classes, independently of HttpClient. One
 * test sends a query and a header through a registered handler and reads them back from the JSON
 * answer; the other destroys the server while a client is still connected and then expects a
 * refusal.
 */
#include "support/LoopbackHttpServer.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Waits for the reply without a nested QEventLoop of our own.
void waitForReply(QNetworkReply* reply) {
    // A finished reply does not emit its signal again, so waiting for it would run into the 5 s
    // timeout.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A fatal assertion leaves only this helper; the calling test goes on and checks the reply
        // itself.
        ASSERT_TRUE(finished.wait(5000));
    }
}

TEST(LoopbackHttpServer, AnswersARealGetFromQtNetworkWithTheRegisteredHandler) {
    LoopbackHttpServer server;
    server.handle("GET", "/greeting", [](const httplib::Request& request, httplib::Response& response) {
        const QJsonObject body{
            {"name", QString::fromStdString(request.get_param_value("name"))},
            {"authorization", QString::fromStdString(request.get_header_value("Authorization"))},
        };
        response.set_content(QJsonDocument(body).toJson().toStdString(), "application/json");
    });
    server.start();
    EXPECT_TRUE(server.baseUrl().startsWith("http://127.0.0.1:"));

    QUrl url(server.baseUrl() + "/greeting");
    QUrlQuery query;
    // Encoded by hand because & would end the value, # would start a fragment and a bare + would
    // be read as a space.
    query.addQueryItem("name", QUrl::toPercentEncoding("Siti & Co #1 + 50%"));
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer test-token");

    // Declared before the reply so that it is destroyed after it. The manager is the reply's
    // parent, and going first it would delete an object that the unique_ptr deletes again.
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    waitForReply(reply.get());

    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
    EXPECT_EQ(body.value("name").toString(), "Siti & Co #1 + 50%");
    EXPECT_EQ(body.value("authorization").toString(), "Bearer test-token");
}

TEST(LoopbackHttpServer, StopsPromptlyWhenDestroyedAndThenRefusesConnections) {
    auto server = std::make_unique<LoopbackHttpServer>();
    server->handle("GET", "/ping", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("pong", "text/plain");
    });
    server->start();
    // Copied now, since the address is needed once more after the server is gone.
    const QString baseUrl = server->baseUrl();

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(baseUrl + "/ping"))));
    waitForReply(reply.get());
    EXPECT_EQ(reply->readAll(), "pong");

    // The client still holds its connection; the server must not wait for it to go idle.
    QElapsedTimer stopping;
    stopping.start();
    server.reset();
    EXPECT_LT(stopping.elapsed(), 1000);

    std::unique_ptr<QNetworkReply> refused(manager.get(QNetworkRequest(QUrl(baseUrl + "/ping"))));
    waitForReply(refused.get());
    EXPECT_EQ(refused->error(), QNetworkReply::ConnectionRefusedError);
}

}  // namespace
