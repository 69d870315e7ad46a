/*
 * Runs the directory client against a fake HTTP service on the local machine and checks both sides
 * of each call: the requests the service recorded, and the listing, address or error the caller
 * gets. A test may script an answer for a method and path, or leave the service to act by itself;
 * it then waits for the client's task and reads the recorded requests. The fixture gives each test
 * a new service and account, so listings saved in one test are not seen in another. The two tests
 * at the end need no service: they check how failure answers become errors and which errors mean
 * that no listing exists.
 */
#include "directory/DirectoryApiClient.h"
#include "platform/HttpFailure.h"
#include "support/FakeLinkedAccount.h"
#include "support/FakeProductService.h"
#include "support/TestFiles.h"
#include "support/WaitForTask.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Answer = LoopbackHttpServer::Answer;

// Both scripted answers and expected request targets are built from these, so a test cannot script
// one address and then look for another.
const std::string listingPath = FakeProductService::path("directory/me");
const std::string logoPath = FakeProductService::path("directory/me/logo");

// Longitude stays unset so that a save has to write it as null. The local logoPath is set although
// no save may send it: the expected body in the first save test has no such key.
DirectoryListing clientListing() {
    DirectoryListing listing;
    listing.shopName = "Kedai Jahit Ana";
    listing.postcode = "50450";
    listing.latitude = 3.139;
    listing.logoPath = "/home/ana/shop.jpg";
    return listing;
}

class DirectoryApiClientTest : public ::testing::Test {
protected:
    DirectoryApiClientTest() { account.link(" Shop@Example.COM "); }

    // Short enough that a stalled answer ends the test quickly, long enough for a loaded machine.
    DirectoryApiClient client() { return DirectoryApiClient(service.baseUrl(), account, {3s, 3s, 2s}); }

    // Waits for a call that should fail and hands back its error. It is a template because loads
    // and saves yield a listing while uploads yield text. Exceptions of other types are not caught
    // and so fail the calling test.
    template <class T>
    DirectoryApiError failureOf(QCoro::Task<T> task) {
        try {
            waitForTask(std::move(task));
        } catch (const DirectoryApiError& error) {
            // The copy is a plain DirectoryApiError, whatever more specific type was thrown. A
            // test that cares about the exact type, as the one for version conflicts does, must
            // catch it itself.
            return error;
        }
        // A non-fatal failure, because a fatal gtest assertion cannot be used in a function that
        // returns a value. The empty error below lets the caller run on to its own checks.
        ADD_FAILURE() << "the call did not fail with DirectoryApiError";
        return DirectoryApiError(QString());
    }

    // Keeps the saved listing and its version while a test runs: a first unscripted PUT finds
    // nothing, and later saves are checked against the version stored.
    FakeProductService service;
    FakeLinkedAccount account;
};

TEST_F(DirectoryApiClientTest, LoadSendsIdentityInTheQueryAndTheTokenOnlyInTheHeader) {
    service.script("GET", listingPath, Answer{.status = 404, .body = "", .contentType = "text/plain"});
    DirectoryApiClient directory = client();
    // The answer has no body to take a message from, so the message is the client's own text for a
    // failed load.
    const DirectoryApiError error = failureOf(directory.loadListing());
    EXPECT_EQ(error.statusCode(), 404);
    EXPECT_EQ(error.message(), "Unable to load directory profile.");
    EXPECT_TRUE(isListingNotFound(error));

    // Relinks the account without an install id while the same client lives on. The next request
    // must reflect that, so the client has to read the account at each call, and it must leave
    // app_install_id out rather than send it empty.
    account.link("shop@example.com", std::nullopt);
    failureOf(directory.loadListing());

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, listingPath +
                                      "?google_user_id=g-123&google_email=shop%40example.com"
                                      "&app_install_id=install-1");
    EXPECT_EQ(requests[1].target, listingPath + "?google_user_id=g-123&google_email=shop%40example.com");
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("Authorization"), "Bearer id-token-abc");
        // Addresses tend to end up in logs, so the token must not be there under any key;
        // searching for the start of its value covers them all.
        EXPECT_EQ(request.target.find("id-token"), std::string::npos);
    }
}

TEST_F(DirectoryApiClientTest, ALoadRefusedWithoutABodyIsAFailureNotAMissingListing) {
    DirectoryApiClient directory = client();
    // With empty bodies each status gets the same fallback message, and that wording must not
    // itself be taken for a missing listing. If it were, an outage or a refused sign-in would look
    // like a shop that never had a listing.
    for (int status : {500, 401, 403}) {
        service.script("GET", listingPath, Answer{.status = status, .body = ""});
        const DirectoryApiError error = failureOf(directory.loadListing());
        EXPECT_EQ(error.statusCode(), status);
        EXPECT_EQ(error.message(), "Unable to load directory profile.");
        EXPECT_FALSE(isListingNotFound(error)) << status;
    }
}

// A save tries PUT first and turns to POST when the PUT finds no listing. Nothing is scripted
// here, so the fake's empty state causes the second request.
TEST_F(DirectoryApiClientTest, SaveCreatesTheListingWithTheSameBytesWhenThePutFindsNone) {
    DirectoryApiClient directory = client();
    const DirectoryListing saved =
        waitForTask(directory.saveListing(std::nullopt, clientListing(), false, "draft"));
    EXPECT_EQ(saved.id, QString("41"));
    EXPECT_EQ(saved.shopName, "Kedai Jahit Ana");
    EXPECT_EQ(saved.latitude, 3.139);

    const auto requests = service.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[0].body, requests[1].body);
    // Compared as whole text, so key order counts. No version was given, so expectedVersion is
    // absent rather than null, while the unset longitude is written as null.
    EXPECT_EQ(
        requests[0].body,
        R"({"google_user_id":"g-123","google_email":"shop@example.com","id_token":"id-token-abc",)"
        R"("app_install_id":"install-1","profile":{"shopName":"Kedai Jahit Ana","address":"",)"
        R"("postcode":"50450","city":"","state":"","latitude":3.139,"longitude":null,"contactNumber":"",)"
        R"("facebook":"","instagram":"","tiktok":"","services":"","logoUrl":""},"status":"draft",)"
        R"("removeLogo":false})");
    for (const auto& request : requests) {
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_EQ(request.header("Authorization"), "Bearer id-token-abc");
    }
}

// The first save leaves version 1 stored. The second names version 1, matches and raises it to 2.
// The third names 1 again, which is now out of date, and must end in a conflict instead of
// overwriting.
TEST_F(DirectoryApiClientTest, SaveSendsTheKnownVersionAndRaisesTheConflict) {
    DirectoryApiClient directory = client();
    waitForTask(directory.saveListing(std::nullopt, clientListing(), false, "draft"));
    // Drops the first save's PUT and POST, so that at(0) below is the request of the second save.
    service.clearRequests();

    const DirectoryListing submitted =
        waitForTask(directory.saveListing(1, clientListing(), true, "submitted"));
    EXPECT_EQ(submitted.status, "submitted");
    EXPECT_EQ(submitted.version, 2);
    const std::string body = service.requests().at(0).body;
    EXPECT_NE(body.find(R"("status":"submitted","expectedVersion":1,"removeLogo":true})"), std::string::npos)
        << body;

    EXPECT_THROW(waitForTask(directory.saveListing(1, clientListing(), false, "draft")),
                 DirectoryVersionConflict);
}

TEST_F(DirectoryApiClientTest, SaveFailuresCarryTheLastAnswer) {
    DirectoryApiClient directory = client();
    // A 404 on the PUT leads to the POST, and a 404 on that is final: its status reaches the
    // caller, and the client does not start over.
    service.script("PUT", listingPath, Answer{.status = 404, .body = ""});
    service.script("POST", listingPath, Answer{.status = 404, .body = ""});
    DirectoryApiError error = failureOf(directory.saveListing(std::nullopt, clientListing(), false, "draft"));
    EXPECT_EQ(error.statusCode(), 404);
    EXPECT_EQ(error.message(), "Unable to save directory profile.");

    // Valid JSON, but a list where an object is needed. The HTTP exchange itself succeeded, so the
    // error carries no status code.
    service.script("PUT", listingPath, Answer{.status = 200, .body = "[1,2]"});
    error = failureOf(directory.saveListing(std::nullopt, clientListing(), false, "draft"));
    EXPECT_EQ(error.message(), "Unexpected profile response.");
    EXPECT_FALSE(error.statusCode());
}

TEST_F(DirectoryApiClientTest, AnIncompleteCredentialFailsBeforeAnyRequest) {
    // Without a linked account there is no credential to send. The error has neither status nor
    // code, and must not pass for a missing listing, since the service was never asked.
    account.unlink();
    DirectoryApiClient directory = client();
    const DirectoryApiError error = failureOf(directory.loadListing());
    EXPECT_FALSE(error.statusCode());
    EXPECT_FALSE(error.code());
    EXPECT_FALSE(isListingNotFound(error));
    // The file does not exist either; whichever problem is met first, the call must fail with a
    // DirectoryApiError and send nothing.
    failureOf(directory.uploadLogo("/nonexistent.jpg"));
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(DirectoryApiClientTest, UploadSendsCredentialPartsThenTheFile) {
    QTemporaryDir dir;
    // A bare quote would end the quoted filename in the part's header early, so each one is
    // expected as %22.
    const QString imagePath = dir.filePath("shop \"front\".jpg");
    // The byte 0xFF never occurs in UTF-8, so the content survives only if it is sent as raw bytes
    // and not converted as text.
    writeTestFile(imagePath, "\xFF\xD8jpeg-bytes");

    DirectoryApiClient directory = client();
    EXPECT_EQ(waitForTask(directory.uploadLogo(imagePath)), "https://cdn.example/logo.png");

    const auto request = service.requests().at(0);
    EXPECT_EQ(request.header("Authorization"), "Bearer id-token-abc");
    // rfind with position 0 tests for a prefix; the boundary after it is not fixed.
    EXPECT_EQ(request.header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    struct Part {
        std::string name, filename, contentType, content;
    };
    const Part expected[] = {
        {"google_user_id", "", "", "g-123"},
        {"google_email", "", "", "shop@example.com"},
        {"id_token", "", "", "id-token-abc"},
        {"app_install_id", "", "", "install-1"},
        {"logo_file", "shop %22front%22.jpg", "application/octet-stream", "\xFF\xD8jpeg-bytes"},
    };
    // Fatal on a mismatch, because the loop indexes both lists by the same count.
    ASSERT_EQ(request.parts.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(request.parts[i].name, expected[i].name);
        EXPECT_EQ(request.parts[i].filename, expected[i].filename);
        EXPECT_EQ(request.parts[i].content_type, expected[i].contentType);
        EXPECT_EQ(request.parts[i].content, expected[i].content);
    }
}

TEST_F(DirectoryApiClientTest, UploadReadsTheImageAddressByItsKeys) {
    QTemporaryDir dir;
    const QString imagePath = dir.filePath("shop.jpg");
    writeTestFile(imagePath);
    DirectoryApiClient directory = client();

    // Null values are passed over until a key holds something, and the text found is trimmed.
    const std::pair<std::string, std::string> found[] = {
        {R"({"logo_url":"  https://cdn/a.png  "})", "https://cdn/a.png"},
        {R"({"logoUrl":null,"logo_url":null,"url":"https://cdn/b.png"})", "https://cdn/b.png"},
    };
    for (const auto& [body, expected] : found) {
        service.script("POST", logoPath, Answer{.body = body});
        EXPECT_EQ(waitForTask(directory.uploadLogo(imagePath)).toStdString(), expected);
    }
    // A blank logoUrl is not passed over as null is: it ends the search, so the good url beside it
    // is not used and the address counts as missing.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"logoUrl":" ","url":"https://cdn/b.png"})", "Logo URL missing in upload response."},
        {R"(["https://cdn/b.png"])", "Unexpected logo upload response."},
    };
    for (const auto& [body, message] : refused) {
        service.script("POST", logoPath, Answer{.body = body});
        EXPECT_EQ(failureOf(directory.uploadLogo(imagePath)).message().toStdString(), message);
    }
}

TEST_F(DirectoryApiClientTest, AnUploadWhoseAnswerStallsEndsWithTheTimeLimit) {
    QTemporaryDir dir;
    const QString imagePath = dir.filePath("shop.jpg");
    writeTestFile(imagePath);
    // The answer begins normally but its JSON is never finished, so only a time limit can end the
    // wait.
    service.script(
        "POST", logoPath,
        Answer{.body = R"({"logoUrl":"https://cdn/a.png")", .fault = LoopbackHttpServer::Fault::stallBody});

    DirectoryApiClient directory = client();
    try {
        waitForTask(directory.uploadLogo(imagePath));
        ADD_FAILURE() << "the upload did not fail";
    } catch (const HttpFailure& failure) {
        // A timeout arrives as HttpFailure, not as DirectoryApiError, which is why failureOf is
        // not used here.
        EXPECT_EQ(failure.kind(), HttpFailureKind::timedOut);
    }
}

TEST(DirectoryErrorTest, MapsFailureAnswersToErrors) {
    struct Case {
        int status;
        const char* body;
        bool conflict;
        QString message;
        std::optional<QString> code;
    };
    // A 409 is a version conflict when its code says so or when it has no body, and then gets a
    // ready-made message and code; "locked" makes it an ordinary error. The message comes from
    // message or error_description, the code from code or error. Numbers become text, so 12.5 and
    // 7 read "12.5" and "7". HTML, or an object without a message, leaves the default message.
    const Case cases[] = {
        {409, R"({"code":"version_conflict","message":"x"})", true, "x", "version_conflict"},
        {409, R"({"code":"locked","message":"x"})", false, "x", "locked"},
        {409, "", true, "Directory profile was updated elsewhere. Refresh required.", "version_conflict"},
        {500, R"({"error":"boom","error_description":"Server exploded"})", false, "Server exploded", "boom"},
        {500, "<html>Bad gateway</html>", false, "Default.", std::nullopt},
        {400, R"({"code":7,"message":12.5})", false, "12.5", "7"},
        {400, R"({"code":"bad"})", false, "Default.", "bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto error = mapDirectoryError(c.status, c.body, "Default.");
        EXPECT_EQ(dynamic_cast<const DirectoryVersionConflict*>(error.get()) != nullptr, c.conflict);
        EXPECT_EQ(error->message(), c.message);
        EXPECT_EQ(error->statusCode(), c.status);
        EXPECT_EQ(error->code(), c.code);
    }
}

TEST(DirectoryErrorTest, TellsAMissingListingApart) {
    struct Case {
        DirectoryApiError error;
        bool notFound;
    };
    // Any one sign is enough: status 404, a known code whatever its case and outer spaces, or
    // wording that says the profile is missing, even with status 500. The last two come close
    // without matching: one mentions a directory profile but only failed to load it, the other
    // shares just the start of a known code.
    const Case cases[] = {
        {DirectoryApiError("Anything", 404), true},
        {DirectoryApiError("Anything", 400, " REST_NOT_FOUND "), true},
        {DirectoryApiError("Anything", 400, "no_profile"), true},
        {DirectoryApiError("Anything", 400, "directory_missing"), true},
        {DirectoryApiError("  No directory profile for this account", 400), true},
        {DirectoryApiError("Profile not found.", 500), true},
        {DirectoryApiError("Unable to load directory profile.", 500), false},
        {DirectoryApiError("Forbidden", 403, "rest_forbidden"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isListingNotFound(c.error), c.notFound) << c.error.message().toStdString();
    }
}

}  // namespace
