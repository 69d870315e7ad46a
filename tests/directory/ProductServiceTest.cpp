/*
 * The tests cover what requests to the product service are built from: the credential fields, the
 * stored installation id and the endpoint address. They also cover how the body of an error answer
 * is read. Apart from the installation id, which lives in the temporary preferences, the checks
 * call functions on plain values and need no server.
 */
#include "directory/AccountCredential.h"
#include "directory/AppInstallId.h"
#include "directory/ProductService.h"
#include "directory/ServiceErrorBody.h"
#include "platform/core/AppError.h"
#include "support/TempPreferences.h"

#include <gtest/gtest.h>

namespace {

// Only the installation id varies between the tests; the other three values are filled in, so such
// a credential counts as complete.
AccountCredential credential(std::optional<QString> installId) {
    return {"g-123", "shop@example.com", "id-token", std::move(installId)};
}

// Keeps the order of the fields, so comparing the lists checks the order as well as the presence
// of the keys.
QStringList keysOf(const ServiceFields& fields) {
    QStringList keys;
    for (const auto& field : fields) {
        keys.append(field.first);
    }
    return keys;
}

TEST(ProductServiceTest, CredentialFieldsKeepTheirOrderAndLeaveOutAMissingInstallId) {
    EXPECT_EQ(keysOf(credentialFields(credential("inst-1"))),
              QStringList({"google_user_id", "google_email", "id_token", "app_install_id"}));
    EXPECT_EQ(keysOf(credentialFields(credential(std::nullopt))),
              QStringList({"google_user_id", "google_email", "id_token"}));
    // An id that is present but empty is left out just like a missing one.
    EXPECT_EQ(keysOf(credentialFields(credential(QString()))),
              QStringList({"google_user_id", "google_email", "id_token"}));
    // An empty token makes the credential incomplete, while a missing installation id does not.
    EXPECT_FALSE((AccountCredential{"g", "e", "", std::nullopt}.isComplete()));
    EXPECT_TRUE(credential(std::nullopt).isComplete());
}

TEST(ProductServiceTest, TheInstallationIdIsMadeOnceAndKeptInThePreferences) {
    TempPreferences preferences;
    const QString first = appInstallId();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(appInstallId(), first);
    EXPECT_EQ(preferences.fileContent().value("app_install_id").toString(), first);
    // Emptying the store must lead to a different id, which shows that the preferences alone
    // decide it and no copy is kept in memory.
    preferences.store().clear();
    EXPECT_NE(appInstallId(), first);
}

TEST(ProductServiceTest, EndpointAddressIgnoresOneTrailingSlashAndEncodesTheQuery) {
    const ServiceFields query{{"email", "shop+1@example.com"}, {"note", "a b&c=d"}};
    const QUrl plain = productService::endpointUrl("https://api.example.com", "referral", query);
    const QUrl slashed = productService::endpointUrl("https://api.example.com/", "referral", query);
    EXPECT_EQ(plain, slashed);
    // In a query a bare + means a blank, so the + of the email must become %2B. The & and = inside
    // the note are escaped too, or they would start a new field.
    EXPECT_EQ(
        plain.toEncoded(),
        "https://api.example.com/wp-json/qvl/v1/referral?email=shop%2B1%40example.com&note=a+b%26c%3Dd");
    EXPECT_EQ(productService::endpointUrl("http://127.0.0.1:8123", "directory/me").toEncoded(),
              "http://127.0.0.1:8123/wp-json/qvl/v1/directory/me");
}

TEST(ProductServiceTest, RefusesAddressesThatWouldSendTheTokenInTheClear) {
    for (const char* base : {"http://api.example.com", "ftp://api.example.com", "not an address", ""}) {
        EXPECT_THROW(productService::endpointUrl(base, "directory/me"), AppError) << base;
    }
    // Plain http is accepted for the loopback host, where the token does not leave the machine.
    EXPECT_NO_THROW(productService::endpointUrl("http://localhost:9000", "directory/me"));
}

TEST(ServiceErrorBodyTest, ReadsCodeAndMessageByTheirFallbackKeys) {
    struct Case {
        const char* body;
        // Kept as JSON values, since a code may be a number: 409 must stay 409 and not turn into
        // text.
        Json code;
        Json message;
    };
    // A null value falls through to the next key, but an empty message counts as given and stops
    // the search.
    const Case cases[] = {
        {R"({"code":"a","error":"b","message":"m","error_message":"em","error_description":"ed"})", "a", "m"},
        {R"({"error":"boom","error_description":"Server exploded"})", "boom", "Server exploded"},
        {R"({"code":null,"error":"b","message":null,"error_message":"em"})", "b", "em"},
        {R"({"code":409,"message":""})", 409, ""},
        {R"({})", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto body = readServiceErrorBody(c.body);
        ASSERT_TRUE(body) << c.body;
        EXPECT_EQ(body->code, c.code) << c.body;
        EXPECT_EQ(body->message, c.message) << c.body;
    }
    for (const char* notAnObject : {"", "<html>oops</html>", "[1]", "\"x\""}) {
        EXPECT_FALSE(readServiceErrorBody(notAnObject)) << notAnObject;
    }
}

}  // namespace
