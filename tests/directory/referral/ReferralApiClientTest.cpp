/*
 * The tests run the referral client against a fake product service with a linked fake account.
 * Fetching a referral reports its outcome as a value, one of several result types, while saving
 * payout details reports failure by throwing. Each test scripts the answers, runs the client and
 * then inspects both the outcome and the requests that the service recorded. The recorded requests
 * matter as much as the results, since they show what was sent, how often, and whether the
 * credential went along.
 */
#include "ReferralAnswers.h"

#include "directory/referral/ReferralApiClient.h"
#include "directory/referral/ReferralErrors.h"
#include "support/FakeLinkedAccount.h"
#include "support/FakeProductService.h"
#include "support/WaitForTask.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Answer = LoopbackHttpServer::Answer;

// Its code, ANA10, turns up again in the table of outcomes, where the record is read as an error
// body.
const std::string goodRecord = referralRecord("ANA10");

class ReferralApiClientTest : public ::testing::Test {
protected:
    ReferralApiClientTest() { account.link("shop@example.com"); }

    // The limits of 1.5 seconds keep the tests short; the scripted delays of 4 seconds lie well
    // beyond them.
    ReferralApiClient client() { return ReferralApiClient(service.baseUrl(), account, {1500ms, 1500ms}); }

    // Runs a save that must fail and hands back its error. Only PayoutSyncError is caught, so an
    // exception of another type still breaks the test.
    PayoutSyncError payoutFailure(ReferralApiClient& referral,
                                  PayoutDetails details = {"Ana", "Maybank", "1234"}) {
        try {
            waitForTask(referral.syncPayoutDetails(details, "shop@example.com"));
        } catch (const PayoutSyncError& error) {
            return error;
        }
        // Marks the test as failed but does not stop it, so an empty error is returned for the
        // caller's checks to go on with.
        ADD_FAILURE() << "the payout did not fail";
        return PayoutSyncError(QString());
    }

    FakeProductService service;
    FakeLinkedAccount account;
};

TEST_F(ReferralApiClientTest, FetchAsksForTheNormalizedEmailWithoutCredential) {
    service.setReferral("shop@example.com", goodRecord);
    ReferralApiClient referral = client();
    // The blanks and capitals must be gone both in the request below and in the lookup by the fake
    // service, which knows only the plain address.
    const ReferralFetchResult result = waitForTask(referral.fetchReferral(" Shop@Example.COM "));
    ASSERT_TRUE(std::holds_alternative<ReferralFound>(result));
    EXPECT_EQ(std::get<ReferralFound>(result).info.stats.totalCommissionSen, 123456);

    const auto request = service.requests().at(0);
    EXPECT_EQ(request.target, referralPath + "?email=shop%40example.com");
    // Fetching sends no credential even though an account is linked.
    EXPECT_FALSE(request.headers.count("Authorization"));
}

TEST_F(ReferralApiClientTest, ClassifiesEveryOutcome) {
    struct Case {
        Answer answer;
        ReferralFetchResult expected;
    };
    // The result types have no common form, so these two helpers wrap a failure into the variant
    // that the table compares.
    const auto failure = [](int status, const char* code, const char* message) {
        return ReferralFetchResult(ReferralApiFailure{status, code, message});
    };
    const auto transport = [](const char* message) {
        return ReferralFetchResult(ReferralTransportFailure{message});
    };
    // A 404 means that there is no referral only with the code no_referral; any other code makes
    // it an ordinary failure. An error body without a message gets "Request failed", and one whose
    // code is not text counts as a broken answer, as HTML does.
    const Case cases[] = {
        {{.status = 404, .body = R"({"code":"no_referral"})"}, ReferralNotFound{}},
        {{.status = 404, .body = R"({"code":"gone","message":"m"})"}, failure(404, "gone", "m")},
        {{.status = 403, .body = R"({"error":"referral_disabled","error_message":"off"})"},
         failure(403, "referral_disabled", "off")},
        {{.status = 500, .body = R"({"code":"oops"})"}, failure(500, "oops", "Request failed")},
        {{.status = 500, .body = R"({"code":5,"message":"m"})"},
         transport("Unexpected response shape (HTTP 500)")},
        {{.status = 502, .body = "<html>Bad gateway</html>"},
         transport("Unexpected response shape (HTTP 502)")},
        // Only 200 is success: a good record under 201 is read as an error answer, its "code" as the code.
        {{.status = 201, .body = goodRecord}, failure(201, "ANA10", "Request failed")},
        {{.status = 200, .body = "[1]"}, transport("Unexpected response shape")},
        {{.status = 200, .body = R"({"code":" ","status":"active"})"}, transport("Missing referral code")},
        {{.status = 200, .body = goodRecord, .delay = 4s}, transport("Request timed out")},
    };
    ReferralApiClient referral = client();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.body);
        // Each answer is scripted just before the call that uses it, so one client and one service
        // can serve all the cases.
        service.script("GET", referralPath, c.answer);
        const ReferralFetchResult result = waitForTask(referral.fetchReferral("shop@example.com"));
        // Stops the test if the kinds differ; std::get on the expected value below would otherwise
        // throw.
        ASSERT_EQ(result.index(), c.expected.index());
        if (const auto* api = std::get_if<ReferralApiFailure>(&result)) {
            const auto& expected = std::get<ReferralApiFailure>(c.expected);
            EXPECT_EQ(api->statusCode, expected.statusCode);
            EXPECT_EQ(api->code, expected.code);
            EXPECT_EQ(api->message, expected.message);
        }
        if (const auto* broken = std::get_if<ReferralTransportFailure>(&result)) {
            EXPECT_EQ(broken->message, std::get<ReferralTransportFailure>(c.expected).message);
        }
    }
}

TEST_F(ReferralApiClientTest, ABlankEmailAsksNothing) {
    ReferralApiClient referral = client();
    // The address is empty after trimming, so the client answers by itself with a failure and the
    // service sees no request.
    const ReferralFetchResult result = waitForTask(referral.fetchReferral("   "));
    ASSERT_TRUE(std::holds_alternative<ReferralApiFailure>(result));
    EXPECT_EQ(std::get<ReferralApiFailure>(result).code, "email_required");
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(ReferralApiClientTest, PayoutFallsBackToTheSecondPathWithTheSameBody) {
    // A 404 on the first path is what sends the client on to the second.
    service.script("POST", payoutDetailsPath, Answer{.status = 404, .body = ""});
    service.script("POST", payoutPath, Answer{.status = 200, .body = "{}"});
    ReferralApiClient referral = client();
    waitForTask(referral.syncPayoutDetails({" Ana ", "Maybank ", " 1234"}, " Shop@Example.COM "));

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, payoutDetailsPath);
    EXPECT_EQ(requests[1].path, payoutPath);
    // The details are trimmed and the email is normalized once for both attempts, so the bodies
    // must match to the byte.
    EXPECT_EQ(requests[0].body, requests[1].body);
    // Compared as text, so the order of the keys counts: first the payout details, then the
    // credential fields.
    EXPECT_EQ(requests[0].body,
              R"({"email":"shop@example.com","full_name":"Ana","bank":"Maybank","account_number":"1234",)"
              R"("google_user_id":"g-123","google_email":"shop@example.com","id_token":"id-token-abc",)"
              R"("app_install_id":"install-1"})");
    // The token travels twice, in this header and as id_token in the body.
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer id-token-abc");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
}

TEST_F(ReferralApiClientTest, PayoutFailuresCarryTheServicesMessageOrOurOwn) {
    struct Case {
        Answer answer;
        const char* message;
        std::optional<int> status;
    };
    // The service's own message wins if it holds more than blanks. Otherwise 401 and 403 have
    // fixed sentences, and the 500 is named by its number. A timeout has no status at all, since
    // no answer came.
    const Case cases[] = {
        {{.status = 403, .body = R"({"message":"nope"})"}, "nope", 403},
        {{.status = 403, .body = ""}, "You can only update your own payout details.", 403},
        {{.status = 401, .body = R"({"message":"  "})"}, "Authentication required.", 401},
        {{.status = 500, .body = R"({"error_description":"Bank service down"})"}, "Bank service down", 500},
        {{.status = 500, .body = "<html></html>"}, "Payout save failed (HTTP 500)", 500},
        {{.status = 200, .body = "{}", .delay = 4s}, "Request timed out", std::nullopt},
    };
    ReferralApiClient referral = client();
    for (const Case& c : cases) {
        // Without this the count of requests below would grow from case to case.
        service.clearRequests();
        service.script("POST", payoutDetailsPath, c.answer);
        const PayoutSyncError error = payoutFailure(referral);
        EXPECT_EQ(error.message(), c.message);
        EXPECT_EQ(error.statusCode(), c.status);
        // None of these failures may lead to a second attempt on the other path; a refusal or a
        // timeout is final.
        EXPECT_EQ(service.requests().size(), 1u) << c.message;
    }
}

TEST_F(ReferralApiClientTest, PayoutRefusesBeforeSendingWhatCannotSucceed) {
    ReferralApiClient referral = client();
    // The bank is a single blank, which counts as missing after trimming.
    EXPECT_EQ(payoutFailure(referral, {"Ana", " ", "1234"}).message(), "All payout fields are required");
    // The details are complete from here on, so the missing account is the only reason left to
    // refuse.
    account.unlink();
    const PayoutSyncError error = payoutFailure(referral);
    EXPECT_EQ(error.message(), "Authentication required.");
    // No request was made, yet the error carries the status and code of a refused login, so
    // callers can treat both cases alike.
    EXPECT_EQ(error.statusCode(), 401);
    EXPECT_EQ(error.code(), QString("rest_forbidden"));
    // Checked at the end, so it covers both refusals.
    EXPECT_TRUE(service.requests().empty());
}

}  // namespace
