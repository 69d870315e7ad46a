/*
 * The tests turn postcodes into map points through a scripted loopback server that stands in for
 * the geocoding service. A lookup first asks by postcode and, if that answer holds no usable
 * point, asks again with free text. Trouble is treated differently by step: on the first request
 * it is told through the callback and ends in no result, on the second it is thrown to the caller.
 */
#include "directory/map/PostcodeGeocoder.h"
#include "platform/HttpFailure.h"
#include "platform/core/AppConfig.h"
#include "support/LoopbackHttpServer.h"
#include "support/WaitForTask.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Answer = LoopbackHttpServer::Answer;

struct GeocoderFixture : testing::Test {
    GeocoderFixture() {
        server.start();
        config.geocoderHost = server.baseUrl();
        config.applicationIdentifier = QStringLiteral("app.tavrosel.test");
    }

    std::optional<tile_math::GeoPoint> geocode(const QString& digits) {
        // Two 3-second limits may run back to back; a loaded machine must not outwait the wait.
        return waitForTask(geocodePostcode(digits, [this](const QString& text) { retries.push_back(text); }), 20000);
    }

    LoopbackHttpServer server;
    AppConfig config;
    // Must come after config, which it refers to. The constructor body fills in config only after
    // this override is set up, and one test changes the host later, so the tests rely on such
    // changes being seen.
    ProgramInstance<AppConfig>::ScopedOverride useConfig{config};
    std::vector<QString> retries;
};

TEST_F(GeocoderFixture, AsksForThePostcodeFirstWithTheProgramsNameAndReadsTextCoordinates) {
    // The coordinates are JSON strings here; the fallback test answers with plain numbers, and
    // both must be read.
    server.script("GET", "/search", Answer{200, R"([{"lat":"6.4414","lon":"100.1986","name":"Kangar"}])"});
    const auto point = geocode("01000");
    ASSERT_TRUE(point);
    EXPECT_DOUBLE_EQ(point->latitude, 6.4414);
    EXPECT_DOUBLE_EQ(point->longitude, 100.1986);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/search?format=jsonv2&countrycodes=my&postalcode=01000&limit=1");
    EXPECT_EQ(requests[0].header("User-Agent"), "app.tavrosel.test/2.0");
    EXPECT_EQ(requests[0].header("Accept"), "application/json");
    // The callback is for trouble only; a lookup that works leaves it silent.
    EXPECT_TRUE(retries.empty());
}

TEST_F(GeocoderFixture, FallsBackToAFreeTextSearchWhenThePostcodeFindsNothing) {
    struct Case {
        const char* name;
        Answer first;
    };
    const Case cases[] = {
        {"empty list", Answer{200, "[]"}},
        {"not found", Answer{404, ""}},
        {"unreadable latitude", Answer{200, R"([{"lat":"north","lon":"100.2"}])"}},
        {"not a list", Answer{200, R"({"lat":"1","lon":"2"})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server lives through all the cases, so the log is emptied to let requests[0] and
        // requests[1] belong to this one.
        server.clearRequests();
        server.script("GET", "/search", c.first);
        // Scripted answers are used up in order: the case's answer goes to the postcode search,
        // this one to the free-text search.
        server.script("GET", "/search", Answer{200, R"([{"lat":3.5,"lon":101.5}])"});
        const auto point = geocode("50000");
        ASSERT_TRUE(point);
        EXPECT_DOUBLE_EQ(point->latitude, 3.5);
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].target, "/search?format=jsonv2&countrycodes=my&q=50000+Malaysia&limit=1");
    }
}

TEST_F(GeocoderFixture, NetworkTroubleOnTheFirstRequestTellsTheUserAndFindsNothing) {
    // The answer comes after 4 seconds, past the 3-second limit of a request.
    server.script("GET", "/search", Answer{200, "[]", "application/json", {}, 4s});
    EXPECT_EQ(geocode("01000"), std::nullopt);
    EXPECT_EQ(retries, std::vector<QString>{"Perkhidmatan peta (OSM) lambat memberi respons"});
    // After a timeout no second search is sent, unlike after an empty list.
    EXPECT_EQ(server.requests().size(), 1u);

    retries.clear();
    // A refused connection gets another message than a slow answer.
    config.geocoderHost = QStringLiteral("http://127.0.0.1:9");
    EXPECT_EQ(geocode("01000"), std::nullopt);
    EXPECT_EQ(retries, std::vector<QString>{"Tidak dapat hubungi perkhidmatan peta (OSM)"});
}

TEST_F(GeocoderFixture, AFailureOfTheSecondRequestReachesTheCaller) {
    // The empty list uses up the first request without trouble, so the slow answer hits the second
    // one, whose timeout must come out as an exception.
    server.script("GET", "/search", Answer{200, "[]"});
    server.script("GET", "/search", Answer{200, "[]", "application/json", {}, 4s});
    EXPECT_THROW(waitForTask(geocodePostcode("01000", [](const QString&) {}), 20000), HttpFailure);
}

}  // namespace
