/*
 * Checks what a caller of HttpClient gets back: an HttpResponse for whatever status a server
 * answers, or an HttpFailure whose kind and text say why no usable answer came. The fixture runs a
 * real HTTP server on the loopback address with an echo, an oversized and a slow but steady route;
 * tests script further answers, some with faults, before they send. A request carries its own time
 * limits, size caps and, if wanted, a device for a successful body. Sending gives a coroutine
 * task, which waitForTask turns into a plain result or a thrown failure.
 */
#include "platform/HttpClient.h"

#include "support/LargeBody.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestPictures.h"
#include "support/TimerGapWatch.h"
#include "support/WaitForTask.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;
using Fault = LoopbackHttpServer::Fault;

class HttpClientTest : public ::testing::Test {
protected:
    // The routes are registered before start(), so no request can reach a server that lacks them.
    void SetUp() override {
        server.handle("POST", "/echo", [](const httplib::Request& request, httplib::Response& response) {
            // A status other than the usual 200 shows that the client passes on what it received
            // and does not assume success.
            response.status = 201;
            response.set_header("X-Echo-Method", request.method);
            response.set_content(request.body, "application/octet-stream");
        });
        // 100 MB, with the status the query names.
        server.handle("GET", "/huge", [this](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.get_param_value("status"));
            // The counter records how far the server got, which lets a test tell an abandoned
            // transfer from one that was read to its end and then rejected.
            answerWithLargeBody(response, 100 * 1024 * 1024, hugeBytesSent, "text/html");
        });
        // 8 KB every 20 ms for 1.2 s: slow, but steady.
        server.handle("GET", "/steady", [](const httplib::Request&, httplib::Response& response) {
            // A chunked answer announces no length up front, so only the pace of the arriving
            // bytes tells the client how the transfer is going.
            response.set_chunked_content_provider("application/octet-stream",
                                                  [](size_t offset, httplib::DataSink& sink) {
                                                      // The offset is the number of bytes already sent. 60
                                                      // chunks of 8192 bytes bring it to 491520, which
                                                      // ends the answer.
                                                      if (offset >= steadyBytes) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      std::this_thread::sleep_for(20ms);
                                                      const std::string chunk(steadyBytes / 60, 's');
                                                      // The result of the write is handed back so that the
                                                      // provider stops once the client has gone.
                                                      return sink.write(chunk.data(), chunk.size());
                                                  });
        });
        server.start();
    }

    HttpRequest get(const QString& path) {
        HttpRequest request;
        request.url = HttpClient::address(server.baseUrl(), path);
        return request;
    }

    // Sends the request and hands back the HttpFailure it throws, so that a test can look at both
    // kind and text. Any other exception passes through.
    HttpFailure failureOf(const HttpRequest& request) {
        try {
            waitForTask(http.send(request), 10000);
        } catch (const HttpFailure& failure) {
            return failure;
        }
        // Records the error without leaving the function, since a value must still be returned.
        // The placeholder has kind other, which some tests expect, so it is this recorded error
        // that makes them fail.
        ADD_FAILURE() << "the request did not fail";
        return HttpFailure(HttpFailureKind::other, {});
    }

    // Static and constant, so the /steady handlers can use it without capturing the fixture.
    static constexpr size_t steadyBytes = 60 * 8 * 1024;

    // Declared before the server and therefore destroyed after it, because the /huge handler
    // reaches this counter through the fixture.
    std::shared_ptr<std::atomic<size_t>> hugeBytesSent = std::make_shared<std::atomic<size_t>>(0);
    LoopbackHttpServer server;
    HttpClient http;
};

// A trailing slash on the origin must not double the one that starts the path, and the query keeps
// the order given: z stays ahead of a. In values a space becomes + and a real + becomes %2B, so
// "a+b" arrives as a+b and not as "a b".
TEST(HttpClientAddress, JoinsOriginPathAndAnOrderedFullyEncodedQuery) {
    struct Case {
        QString origin;
        QString path;
        HttpQuery query;
        QByteArray expected;
    };
    const Case cases[] = {
        {"https://example.com", "/a/b", {}, "https://example.com/a/b"},
        {"https://example.com/", "/a/b", {}, "https://example.com/a/b"},
        {"http://127.0.0.1:8080", "/files", {{"z", "1"}, {"a", "2"}}, "http://127.0.0.1:8080/files?z=1&a=2"},
        {"https://example.com",
         "/files",
         {{"q", "name = 'a+b' and 'x' in parents"}, {"fields", "files(id,name)"}},
         "https://example.com/files?q=name+%3D+%27a%2Bb%27+and+%27x%27+in+parents&fields=files%28id%2Cname%29"},
        {"https://example.com", "/x", {{"e", "siti@kedai.my"}, {"u", "50% & #1"}},
         "https://example.com/x?e=siti%40kedai.my&u=50%25+%26+%231"},
    };
    for (const Case& c : cases) {
        // Compares the encoded bytes, since the readable form of a QUrl may show some escapes
        // decoded and hide a difference.
        EXPECT_EQ(HttpClient::address(c.origin, c.path, c.query).toEncoded(), c.expected) << c.expected.constData();
    }
}

TEST_F(HttpClientTest, SendsTheQueryHeadersAndBodyAsGivenAndReturnsTheWholeAnswer) {
    HttpRequest request;
    request.method = "POST";
    request.url = HttpClient::address(server.baseUrl(), "/echo", {{"q", "name = 'x'"}, {"b", "+"}});
    request.headers = {{"Content-Type", "multipart/related; boundary=b1"}, {"Authorization", "Bearer t"}};
    static const char raw[] = "--b1\r\n\x00\xff binary\r\n--b1--";
    // The explicit length keeps the zero byte inside the body and drops only the literal's
    // terminator. Built from a plain C string, the body would end after the first line.
    request.body = QByteArray(raw, sizeof raw - 1);

    const HttpResponse response = waitForTask(http.send(request));

    EXPECT_EQ(response.status, 201);
    // Asked for in lower case although the server sent X-Echo-Method, because the case of a header
    // name carries no meaning in HTTP.
    EXPECT_EQ(response.header("x-echo-method"), "POST");
    EXPECT_EQ(response.body, request.body);
    const auto logged = server.requests();
    ASSERT_EQ(logged.size(), 1u);
    // The target is the query as it went over the wire; the two param checks below show that the
    // server decodes it to the original values, the + included.
    EXPECT_EQ(logged[0].target, "/echo?q=name+%3D+%27x%27&b=%2B");
    EXPECT_EQ(logged[0].param("q"), "name = 'x'");
    EXPECT_EQ(logged[0].param("b"), "+");
    EXPECT_EQ(logged[0].header("Authorization"), "Bearer t");
    EXPECT_EQ(logged[0].header("Content-Type"), "multipart/related; boundary=b1");
    EXPECT_EQ(logged[0].body, request.body.toStdString());
}

// Error statuses must come back as ordinary responses with their bodies, because callers read
// details such as version_conflict from them. A thrown HttpFailure would end the test here. The
// 204 row covers an answer that has no body at all.
TEST_F(HttpClientTest, EveryStatusIsAnAnswerWithItsBody) {
    struct Case {
        std::string method;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"GET", 404, ""},
        {"GET", 500, "<html>down</html>"},
        {"GET", 401, R"({"error":"invalid_token"})"},
        {"DELETE", 204, ""},
        {"PUT", 409, R"({"code":"version_conflict"})"},
    };
    for (const Case& c : cases) {
        server.script(c.method, "/status", {.status = c.status, .body = c.body});
        HttpRequest request = get("/status");
        request.method = QByteArray::fromStdString(c.method);
        if (c.method == "PUT") {
            request.headers = {{"Content-Type", "application/json"}};
            request.body = "{}";
        }
        const HttpResponse response = waitForTask(http.send(request));
        EXPECT_EQ(response.status, c.status) << c.method;
        EXPECT_EQ(response.body.toStdString(), c.body) << c.status;
    }
}

// The request carries an Authorization header, so following the redirect could hand the token to
// another origin. Two servers on different ports count as two origins, and the second one must see
// no request at all.
TEST_F(HttpClientTest, ARedirectToAnotherOriginComesBackAsItsAnswerWithoutBeingFollowed) {
    LoopbackHttpServer elsewhere;
    elsewhere.start();
    server.script("GET", "/moved",
                  {.status = 302, .headers = {{"Location", elsewhere.baseUrl().toStdString() + "/stolen"}}});
    HttpRequest request = get("/moved");
    request.headers = {{"Authorization", "Bearer secret"}};

    const HttpResponse response = waitForTask(http.send(request));

    EXPECT_EQ(response.status, 302);
    EXPECT_TRUE(elsewhere.requests().empty());
}

// Each row provokes one cause and expects the kind and wording that belong to it. The limits are
// per request: total covers the whole exchange, untilHead the wait for the status and headers, and
// withoutProgress a pause in the arriving data.
TEST_F(HttpClientTest, FailuresWithoutAStatusAreToldApart) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Answer answer;
        HttpTimeLimits limits;
        qint64 maxResponseBytes;
        HttpFailureKind kind;
        const char* textPart;
    };
    const Case cases[] = {
        {"hang under a total limit", LoopbackHttpServer::Answer{.fault = Fault::hang}, {.total = 300ms}, 1000,
         HttpFailureKind::timedOut, "timed out after 0.3 s"},
        {"slow head under a head limit", LoopbackHttpServer::Answer{.delay = 2s}, {.untilHead = 200ms}, 1000,
         HttpFailureKind::timedOut, "timed out after 0.2 s"},
        {"stalled body under a progress limit", LoopbackHttpServer::Answer{.body = "part", .fault = Fault::stallBody},
         {.withoutProgress = 300ms}, 1000, HttpFailureKind::timedOut, "timed out"},
        {"stalled body under a total limit, the head in time",
         LoopbackHttpServer::Answer{.body = "part", .fault = Fault::stallBody}, {.total = 400ms, .untilHead = 5s}, 1000,
         HttpFailureKind::timedOut, "timed out"},
        {"connection closed after the head", LoopbackHttpServer::Answer{.fault = Fault::close}, {.total = 5s}, 1000,
         HttpFailureKind::connectionClosed, "connection closed"},
        {"answer over the size cap", LoopbackHttpServer::Answer{.body = std::string(5000, 'x')}, {.total = 5s}, 1000,
         HttpFailureKind::other, "larger than 1000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script("GET", "/fault", c.answer);
        HttpRequest request = get("/fault");
        // The query holds a secret so that the check further down can prove that the failure text
        // names method and path but leaves the query out.
        request.url = HttpClient::address(server.baseUrl(), "/fault", {{"token", "query-secret"}});
        request.timeLimits = c.limits;
        request.maxResponseBytes = c.maxResponseBytes;
        QElapsedTimer clock;
        clock.start();

        const HttpFailure failure = failureOf(request);

        EXPECT_EQ(failure.kind(), c.kind);
        EXPECT_TRUE(failure.text().contains(c.textPart)) << failure.text().toStdString();
        EXPECT_TRUE(failure.text().startsWith("GET " + server.baseUrl() + "/fault")) << failure.text().toStdString();
        EXPECT_FALSE(failure.text().contains("query-secret"));
        // Below the 2 s delay of the slow head, so a client that sat out the answer before
        // reporting the timeout would not pass.
        EXPECT_LT(clock.elapsed(), 1900);
    }
}

// The request sets no cap of its own, so the default of 4194304 bytes (4 MiB) applies, and to an
// error page as much as to a success.
TEST_F(HttpClientTest, AHundredMegabyteAnswerIsAbandonedAsItArrivesWhileTheWindowKeepsTurning) {
    for (const int status : {200, 500}) {
        SCOPED_TRACE(status);
        *hugeBytesSent = 0;
        HttpRequest request = get("/huge");
        request.url = HttpClient::address(server.baseUrl(), "/huge", {{"status", QString::number(status)}});
        // Both watches start before the request, so that they cover the whole transfer.
        const PeakMemoryGrowth memory;
        const TimerGapWatch window;

        const HttpFailure failure = failureOf(request);

        EXPECT_EQ(failure.kind(), HttpFailureKind::other);
        EXPECT_TRUE(failure.text().endsWith("failed: the answer is larger than 4194304 bytes"))
            << failure.text().toStdString();
        // The server may run ahead of the client by what the socket buffers hold, so the bound is
        // well above the 4 MiB cap yet far below the full 100 MiB.
        EXPECT_LT(hugeBytesSent->load(), 40u * 1024 * 1024);
        EXPECT_LT(memory.bytes(), 64LL * 1024 * 1024);
        // A long gap between timer ticks would mean that the transfer held up the event loop, and
        // with it the user interface.
        EXPECT_LT(window.longestGapMs(), 1000);
    }
}

TEST_F(HttpClientTest, ASuccessfulBodyGoesIntoTheCallersDeviceAndAnyOtherStaysInMemoryEachUnderItsCap) {
    struct Case {
        const char* name;
        int status;
        size_t bodyBytes;
        qint64 memoryCap;
        qint64 deviceCap;
        bool deviceRefuses;
        // -1 leaves the exact size unchecked, since part of the body may have been written before
        // the cap was hit. The device cap is still checked below.
        qint64 bytesInDevice;
        qint64 bytesInMemory;
        const char* failure;  // empty: an answer
    };
    // The caps are set apart so that each row shows which one counts. The first row puts 300000
    // bytes into the device despite a memory cap of 1000; the second fails at the device cap of
    // 1000 although memory would have allowed 1000000. The 404 and 500 rows never touch the
    // device.
    const Case cases[] = {
        {"success into the device", 200, 300000, 1000, 500000, false, 300000, 0, ""},
        {"success past the device's cap", 200, 300000, 1000000, 1000, false, -1, 0, "larger than 1000 bytes"},
        {"a device that takes nothing", 200, 3000, 1000000, 1000000, true, 0, 0,
         "the answer could not be saved"},
        {"an error page in memory", 404, 500, 1000, 1000000, false, 0, 500, ""},
        {"an error page past the memory cap", 500, 300000, 1000, 1000000, false, 0, 0,
         "larger than 1000 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script("GET", "/file", {.status = c.status, .body = std::string(c.bodyBytes, 'f')});
        QByteArray saved;
        QBuffer device(&saved);
        // A buffer opened for reading only rejects writes, which stands for a device that cannot
        // save, such as a full disk.
        device.open(c.deviceRefuses ? QIODevice::ReadOnly : QIODevice::WriteOnly);
        HttpRequest request = get("/file");
        request.maxResponseBytes = c.memoryCap;
        request.successBodyTo = HttpBodySink{.device = &device, .maxBytes = c.deviceCap};

        if (*c.failure) {
            const HttpFailure failure = failureOf(request);
            EXPECT_EQ(failure.kind(), HttpFailureKind::other);
            EXPECT_TRUE(failure.text().contains(c.failure)) << failure.text().toStdString();
        } else {
            const HttpResponse response = waitForTask(http.send(request));
            EXPECT_EQ(response.status, c.status);
            EXPECT_EQ(response.body.size(), c.bytesInMemory);
        }
        if (c.bytesInDevice >= 0) {
            EXPECT_EQ(saved.size(), c.bytesInDevice);
        }
        EXPECT_LE(saved.size(), c.deviceCap);
    }
}

TEST_F(HttpClientTest, ATransferPastItsTotalTimeGoesOnOnlyWhileItKeepsItsPace) {
    // With a minimum rate set, passing the total of 200 ms does not end the transfer by itself;
    // from then on it must bring 1000 bytes in every 300 ms.
    const HttpTimeLimits limits{
        .total = 200ms, .withoutProgress = 5s, .minimumRate = HttpMinimumRate{1000, 300ms}};
    // The whole body is 200 bytes, so it can never reach the 1000 bytes asked for, however it is
    // spread out.
    server.script("GET", "/dribble", {.body = std::string(200, 'd'), .fault = Fault::dribble});
    HttpRequest dribble = get("/dribble");
    dribble.timeLimits = limits;
    QElapsedTimer clock;
    clock.start();
    const TimerGapWatch window;

    const HttpFailure failure = failureOf(dribble);

    EXPECT_EQ(failure.kind(), HttpFailureKind::timedOut);
    EXPECT_TRUE(failure.text().contains("fewer than 1000 bytes in 0.3 s")) << failure.text().toStdString();
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_LT(window.longestGapMs(), 1000);

    // About 1.2 s long, six times the total, but roughly 15 chunks or 120 KB arrive in each 300
    // ms, so it is allowed to finish.
    HttpRequest steady = get("/steady");
    steady.timeLimits = limits;
    EXPECT_EQ(waitForTask(http.send(steady)).body.size(), qsizetype(steadyBytes));
}

// The counterpart to the timeouts: a 200 ms delay lies within all three limits, so setting them
// must not disturb a slow answer.
TEST_F(HttpClientTest, AnAnswerWithinItsLimitsArrives) {
    server.script("GET", "/slow", {.body = "late but fine", .delay = 200ms});
    HttpRequest request = get("/slow");
    request.timeLimits = {.total = 3s, .untilHead = 2s, .withoutProgress = 1s};

    EXPECT_EQ(waitForTask(http.send(request)).body, "late but fine");
}

TEST_F(HttpClientTest, NobodyListeningIsARefusedConnection) {
    // Read while the server still runs, so that the request goes to a port that has only just
    // stopped listening.
    const int port = server.port();
    server.stop();
    HttpRequest request;
    request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/gone").arg(port));

    EXPECT_EQ(failureOf(request).kind(), HttpFailureKind::connectionRefused);
}

TEST_F(HttpClientTest, AnUnknownHostIsHostNotFound) {
    HttpRequest request;
    // The .invalid domain is reserved and never resolves, so the result does not depend on which
    // hosts exist.
    request.url = QUrl("http://no-such-host.invalid/x");
    request.timeLimits.total = 8s;

    EXPECT_EQ(failureOf(request).kind(), HttpFailureKind::hostNotFound);
}

TEST_F(HttpClientTest, ARequestInFlightOutlivesItsClient) {
    server.script("GET", "/slow", {.body = "still here", .delay = 200ms});
    auto client = std::make_unique<HttpClient>();
    QCoro::Task<HttpResponse> pending = client->send(get("/slow"));
    // The client goes while the server is still holding back its answer for 200 ms. The pending
    // task must not rely on anything the client owned.
    client.reset();

    EXPECT_EQ(waitForTask(std::move(pending)).body, "still here");
}

}  // namespace
