/*
 * Fetches a referral and sends payout details over HTTP, with two ways of reporting: a fetch turns
 * its failures into result values, while a payout sync returns normally on success and throws
 * PayoutSyncError otherwise. The public methods only gather a Call, and for a payout the pending
 * credential, and pass them to the free coroutines `fetch` and `sync`. Those take their arguments
 * by value, so they work on their own copies while a request is under way.
 */
#include "directory/referral/ReferralApiClient.h"

#include "directory/ProductService.h"
#include "directory/ServiceErrorBody.h"
#include "directory/referral/ReferralErrors.h"
#include "directory/referral/ReferralInfoReader.h"
#include "platform/HttpClient.h"
#include "platform/core/AppConfig.h"
#include "platform/core/ProviderScope.h"

namespace {

using Call = ReferralApiClient::Call;
using CredentialTask = QCoro::Task<std::optional<AccountCredential>>;

bool isSuccess(const HttpResponse& response) {
    return response.status >= 200 && response.status <= 299;
}

QString timeoutText() {
    return QStringLiteral("Request timed out");
}

// Sorts an answer into found, not found, refused by the service, or unreadable. Only status 200 is
// read as a referral; any other status, even another 2xx, is read as an error body.
ReferralFetchResult resultOfAnswer(const HttpResponse& response) {
    if (response.status == 200) {
        const std::optional<Json> object = parseJsonObject(response.body);
        if (!object) {
            return ReferralTransportFailure{QStringLiteral("Unexpected response shape")};
        }
        try {
            return ReferralFound{readReferralInfo(*object)};
        } catch (const ReferralFormatError& error) {
            return ReferralTransportFailure{error.text()};
        }
    }
    const std::optional<ServiceErrorBody> body = readServiceErrorBody(response.body);
    // Without a text code the answer cannot be treated as the service's own error, so a 502 with
    // such a body becomes "Unexpected response shape (HTTP 502)".
    if (!body || !body->code.is_string()) {
        return ReferralTransportFailure{
            QStringLiteral("Unexpected response shape (HTTP %1)").arg(response.status)};
    }
    const QString code = jsonTextForm(body->code);
    // Both conditions matter: a 404 with another code is reported as an API failure, not as a
    // missing referral.
    if (response.status == 404 && code == QLatin1String("no_referral")) {
        return ReferralNotFound{};
    }
    const QString message =
        body->message.is_null() ? QStringLiteral("Request failed") : jsonTextForm(body->message);
    return ReferralApiFailure{response.status, code, message};
}

QCoro::Task<ReferralFetchResult> fetch(Call call, QString email) {
    email = email.trimmed();
    if (email.isEmpty()) {
        // Answers in the form of a service error without sending a request.
        co_return ReferralApiFailure{400, QStringLiteral("email_required"),
                                     QStringLiteral("Email is required")};
    }
    try {
        HttpRequest request;
        request.url = productService::endpointUrl(call.baseUrl, QStringLiteral("referral"),
                                                  {{QStringLiteral("email"), email.toLower()}});
        request.timeLimits.total = call.limits.fetch;
        co_return resultOfAnswer(co_await call.http->send(std::move(request)));
    } catch (const HttpFailure& failure) {
        // Timeouts get one fixed text; other HTTP failures keep their own.
        co_return ReferralTransportFailure{failure.kind() == HttpFailureKind::timedOut ? timeoutText()
                                                                                       : failure.text()};
    } catch (const std::exception& error) {
        co_return ReferralTransportFailure{QString::fromUtf8(error.what())};
    }
}

// The service's message when it gave one; else our own for the status.
PayoutSyncError payoutErrorOf(const HttpResponse& response) {
    const std::optional<ServiceErrorBody> body = readServiceErrorBody(response.body);
    std::optional<QString> message;
    std::optional<QString> code;
    // A blank message counts as none, so the user gets the text chosen by status below.
    if (body && body->message.is_string() && !jsonTextForm(body->message).trimmed().isEmpty()) {
        message = jsonTextForm(body->message);
    }
    if (body && !body->code.is_null()) {
        // Kept even when it is not a string, in its text form, unlike in resultOfAnswer, which
        // insists on a string.
        code = jsonTextForm(body->code);
    }
    if (!message) {
        message = response.status == 401 ? QStringLiteral("Authentication required.")
                  : response.status == 403
                      ? QStringLiteral("You can only update your own payout details.")
                      : QStringLiteral("Payout save failed (HTTP %1)").arg(response.status);
    }
    return PayoutSyncError(*message, response.status, code);
}

QByteArray payoutBody(const PayoutDetails& details, const QString& email,
                      const AccountCredential& credential) {
    Json body = Json::object();
    body["email"] = email.toStdString();
    body["full_name"] = details.fullName.toStdString();
    body["bank"] = details.bank.toStdString();
    body["account_number"] = details.accountNumber.toStdString();
    // Added after the payout fields, so a credential field with the same name as one of them would
    // replace it.
    for (const auto& [key, value] : credentialFields(credential)) {
        body[key.toStdString()] = value.toStdString();
    }
    return QByteArray::fromStdString(body.dump());
}

QCoro::Task<> postPayout(Call call, PayoutDetails details, QString email, AccountCredential credential) {
    HttpRequest request;
    request.method = "POST";
    request.url = productService::endpointUrl(call.baseUrl, QStringLiteral("referral/payout-details"));
    request.headers = {{"Content-Type", "application/json"},
                       {"Authorization", productService::bearerValue(credential)}};
    request.body = payoutBody(details, email, credential);
    request.timeLimits.total = call.limits.payout;
    // The request is copied, not moved, because a 404 needs it again with the same headers and
    // body.
    HttpResponse response = co_await call.http->send(request);
    // Tries the second path once, and only after a 404. From then on the second answer alone
    // decides success or the error thrown.
    if (response.status == 404) {
        request.url = productService::endpointUrl(call.baseUrl, QStringLiteral("referral/payout"));
        response = co_await call.http->send(request);
    }
    if (!isSuccess(response)) {
        throw payoutErrorOf(response);
    }
}

QCoro::Task<> sync(Call call, CredentialTask pending, PayoutDetails details, QString email) {
    // The same trimming and lower case as in `fetch`, so both calls name the account alike.
    email = email.trimmed().toLower();
    details = {details.fullName.trimmed(), details.bank.trimmed(), details.accountNumber.trimmed()};
    if (email.isEmpty()) {
        throw PayoutSyncError(QStringLiteral("Email is required"));
    }
    if (details.fullName.isEmpty() || details.bank.isEmpty() || details.accountNumber.isEmpty()) {
        throw PayoutSyncError(QStringLiteral("All payout fields are required"));
    }
    // Awaited only after the field checks, so blank input is reported before a missing sign-in.
    // The credential task itself was already created by syncPayoutDetails.
    const std::optional<AccountCredential> credential = co_await std::move(pending);
    if (!credential || !credential->isComplete()) {
        // Uses the status a refused sign-in would have, so syncFailureMessage gives its advice to
        // relink here too.
        throw PayoutSyncError(QStringLiteral("Authentication required."), 401,
                              QStringLiteral("rest_forbidden"));
    }
    try {
        co_await postPayout(call, details, email, *credential);
    } catch (const PayoutSyncError&) {
        // Passed on unchanged, so the status and code set by payoutErrorOf reach the caller.
        throw;
    } catch (const HttpFailure& failure) {
        // From here on, failures without a service answer become PayoutSyncError too, carrying
        // only a text.
        throw PayoutSyncError(failure.kind() == HttpFailureKind::timedOut ? timeoutText() : failure.text());
    } catch (const std::exception& error) {
        throw PayoutSyncError(QString::fromUtf8(error.what()));
    }
}

}  // namespace

const Provider<ReferralApiClient> referralApiClientProvider{
    "referralApiClientProvider", [](ProviderScope& scope) {
        return std::make_unique<ReferralApiClient>(appConfig().makerServerBaseUrl,
                                                   scope.watch(linkedAccountProvider));
    }};

ReferralApiClient::ReferralApiClient(QString baseUrl, LinkedAccount& account, ReferralTimeLimits limits)
    : baseUrl_(std::move(baseUrl)),
      account_(account),
      limits_(limits),
      http_(std::make_shared<HttpClient>()) {}

ReferralApiClient::~ReferralApiClient() = default;

QCoro::Task<ReferralFetchResult> ReferralApiClient::fetchReferral(QString email) {
    return fetch(call(), std::move(email));
}

QCoro::Task<> ReferralApiClient::syncPayoutDetails(PayoutDetails details, QString email) {
    // The credential is requested from the account here, so `sync` needs only the task and not the
    // account itself.
    return sync(call(), account_.currentCredential(), std::move(details), std::move(email));
}
