/*
 * Sends real HTTP requests to the loopback listener that waits for the browser's redirect. A
 * receiver is made with the state of one sign-in, told to listen, and then awaited through
 * waitForRedirect(), which gives the query of the matching redirect or nothing. Cancelling and
 * running out of time both give nothing, and wasCancelled() tells them apart.
 */
#include "cloud/google/LoopbackRedirectReceiver.h"

#include "platform/core/AppError.h"
#include "support/WaitForTask.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Gives 0 when the reply holds no HTTP status, as an invalid QVariant converts to 0.
int statusOf(QNetworkReply* reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

// Only the answer that carries this sign-in's state ends the wait. Anything else (another path, an
// answer of an earlier sign-in, a page or program on this computer guessing) is turned away and the
// receiver keeps waiting.
TEST(LoopbackRedirectReceiver, ListensOn127001OnlyAndTakesOnlyTheRedirectOfItsOwnSignIn) {
    LoopbackRedirectReceiver receiver("s1");
    receiver.listen(0);
    EXPECT_EQ(receiver.address(), QHostAddress(QHostAddress::LocalHost));

    QNetworkAccessManager browser;
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(receiver.port());
    // "s1x" begins with the right state, so a comparison by prefix would let it through; the
    // entries without a state show that neither a code nor an error is accepted alone.
    const struct {
        const char* target;
        int status;
    } strangers[] = {
        {"/favicon.ico", 404},
        {"/?state=forged&code=4%2Fevil", 400},
        {"/?code=4%2Fevil", 400},
        {"/?state=s1x&code=4%2Fevil", 400},
        {"/?error=access_denied", 400},
    };
    for (const auto& stranger : strangers) {
        SCOPED_TRACE(stranger.target);
        std::unique_ptr<QNetworkReply> reply(browser.get(QNetworkRequest(QUrl(origin + stranger.target))));
        // These requests are answered before waitForRedirect() is called, so the receiver serves
        // from listen() on.
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        EXPECT_EQ(statusOf(reply.get()), stranger.status);
        EXPECT_FALSE(reply->readAll().contains("return to Tavrosel"));
    }
    // Sent but not yet delivered; it goes through once the wait below runs the event loop.
    std::unique_ptr<QNetworkReply> redirect(browser.get(QNetworkRequest(QUrl(origin + "/?code=4%2Fabc&state=s1"))));

    const std::optional<QUrlQuery> answer = waitForTask(receiver.waitForRedirect(5s));

    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->queryItemValue("code", QUrl::FullyDecoded), "4/abc");
    EXPECT_EQ(answer->queryItemValue("state"), "s1");
    EXPECT_FALSE(receiver.wasCancelled());
    ASSERT_TRUE(waitUntil([&] { return redirect->isFinished(); }));
    EXPECT_EQ(statusOf(redirect.get()), 200);
    EXPECT_TRUE(redirect->readAll().contains("return to Tavrosel"));
}

TEST(LoopbackRedirectReceiver, ACancelledWaitEndsWithoutARedirectAndFreesThePortAtOnce) {
    LoopbackRedirectReceiver receiver("s1");
    receiver.listen(0);
    const quint16 port = receiver.port();
    // The timer fires only when waitForTask() runs the event loop, so the cancel comes in the
    // middle of the wait.
    QTimer::singleShot(0, &receiver, [&] {
        receiver.cancel();
        // Listening right after cancel(), in the same callback, shows that the port is free when
        // cancel() returns and not an event turn later.
        QTcpServer next;
        EXPECT_TRUE(next.listen(QHostAddress::LocalHost, port));
    });

    EXPECT_FALSE(waitForTask(receiver.waitForRedirect(5s)).has_value());
    EXPECT_TRUE(receiver.wasCancelled());
}

TEST(LoopbackRedirectReceiver, APortInUseFailsAtOnceNamingThePort) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    LoopbackRedirectReceiver receiver("s1");
    try {
        receiver.listen(other.serverPort());
        FAIL() << "listening on a taken port succeeded";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.text().contains(QString::number(other.serverPort())));
        EXPECT_TRUE(error.text().contains("another program"));
    }
}

TEST(LoopbackRedirectReceiver, GivesNoneWhenTheTimeLimitPassesFirst) {
    LoopbackRedirectReceiver receiver("s1");
    receiver.listen(0);
    EXPECT_FALSE(waitForTask(receiver.waitForRedirect(100ms)).has_value());
    EXPECT_FALSE(receiver.wasCancelled());
}

}  // namespace
