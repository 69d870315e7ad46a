#include "cloud/google/LoopbackRedirectReceiver.h"

#include "platform/core/AppError.h"
#include "support/WaitForTask.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(LoopbackRedirectReceiver, ListensOn127001OnlyAndTakesTheFirstRedirect) {
    LoopbackRedirectReceiver receiver;
    receiver.listen(0);
    EXPECT_EQ(receiver.address(), QHostAddress(QHostAddress::LocalHost));

    QNetworkAccessManager browser;
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(receiver.port());
    // Anything but the redirect is turned away and the receiver keeps waiting.
    std::unique_ptr<QNetworkReply> favicon(browser.get(QNetworkRequest(QUrl(origin + "/favicon.ico"))));
    ASSERT_TRUE(waitUntil([&] { return favicon->isFinished(); }));
    EXPECT_EQ(favicon->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    std::unique_ptr<QNetworkReply> redirect(browser.get(QNetworkRequest(QUrl(origin + "/?code=4%2Fabc&state=s1"))));

    const std::optional<QUrlQuery> answer = waitForTask(receiver.waitForRedirect(5s));

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->queryItemValue("code", QUrl::FullyDecoded), "4/abc");
    EXPECT_EQ(answer->queryItemValue("state"), "s1");
    ASSERT_TRUE(waitUntil([&] { return redirect->isFinished(); }));
    EXPECT_EQ(redirect->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_TRUE(redirect->readAll().contains("return to Tavrosel"));
}

TEST(LoopbackRedirectReceiver, APortInUseFailsAtOnceNamingThePort) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    LoopbackRedirectReceiver receiver;
    try {
        receiver.listen(other.serverPort());
        FAIL() << "listening on a taken port succeeded";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().contains(QString::number(other.serverPort())));
        EXPECT_TRUE(error.text().contains("another program"));
    }
}

TEST(LoopbackRedirectReceiver, GivesNoneWhenTheTimeLimitPassesFirst) {
    LoopbackRedirectReceiver receiver;
    receiver.listen(0);
    EXPECT_FALSE(waitForTask(receiver.waitForRedirect(100ms)).has_value());
}

}  // namespace
