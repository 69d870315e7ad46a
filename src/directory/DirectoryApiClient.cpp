/*
 * Loads and saves the shop's listing and uploads its image over HTTP. Each public method packs the
 * base URL, time limits and HTTP client into a Call and passes it with the pending credential to a
 * free coroutine, which waits for a complete credential, builds the request, sends it and turns
 * the answer into a listing or an image address. The token travels in the Authorization header,
 * and also in the body of a save or upload, but is filtered out of the load's query. Failure
 * statuses go through mapDirectoryError and are thrown by raise().
 */
#include "directory/DirectoryApiClient.h"

#include "directory/ListingServerJson.h"
#include "directory/MultipartForm.h"
#include "directory/ProductService.h"
#include "platform/HttpClient.h"
#include "platform/core/AppConfig.h"
#include "platform/core/ProviderScope.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString listingPath = QStringLiteral("directory/me");
const QString logoPath = QStringLiteral("directory/me/logo");

bool isSuccess(const HttpResponse& response) {
    return response.status >= 200 && response.status <= 299;
}

// The credential without its token: what may appear in an address.
ServiceFields identityQuery(const AccountCredential& credential) {
    // Starts from credentialFields so that a field added there also reaches the address, with only
    // the token held back.
    ServiceFields query = credentialFields(credential);
    query.removeIf([](const auto& field) { return field.first == tokenFieldKey; });
    return query;
}

QByteArray saveBody(const AccountCredential& credential, const DirectoryListing& listing,
                    std::optional<qint64> expectedVersion, bool removeLogo, const QString& targetStatus) {
    Json body = Json::object();
    for (const auto& [key, value] : credentialFields(credential)) {
        body[key.toStdString()] = value.toStdString();
    }
    body["profile"] = listingRequestBody(listing);
    body["status"] = targetStatus.toStdString();
    // Without an expected version the key is left out of the body rather than sent as null.
    if (expectedVersion) {
        body["expectedVersion"] = *expectedVersion;
    }
    body["removeLogo"] = removeLogo;
    return QByteArray::fromStdString(body.dump());
}

// The JSON of a successful answer. A body that is not JSON at all is no answer of the service
// (a proxy's or a captive portal's page), so it is not reported as one of the service's errors.
Json successBody(const HttpResponse& response) {
    // The false argument turns off parse exceptions: malformed JSON, and also the empty body of a
    // 204, comes back as a discarded value and is handled below.
    Json parsed = Json::parse(response.body.constData(), response.body.constData() + response.body.size(), nullptr,
                              false);
    if (parsed.is_discarded()) {
        throw AppError(QStringLiteral("The product service answered HTTP %1 with a body that is not JSON.")
                           .arg(response.status));
    }
    return parsed;
}

DirectoryListing listingOf(const HttpResponse& response) {
    const Json body = successBody(response);
    if (!body.is_object()) {
        throw DirectoryApiError(QStringLiteral("Unexpected profile response."));
    }
    return listingFromServerResponse(body);
}

// "logoUrl", else "logo_url", else "url"; a blank "logoUrl" is not replaced by the others.
QString logoUrlOf(const HttpResponse& response) {
    const Json body = successBody(response);
    if (!body.is_object()) {
        throw DirectoryApiError(QStringLiteral("Unexpected logo upload response."));
    }
    // The choice rests on which key is found, before any trimming: {"url": " x "} gives "x", while
    // {"logoUrl": " ", "url": "x"} picks the blank text and ends in the error below.
    const Json* value = valueAt(body, "logoUrl");
    value = value ? value : valueAt(body, "logo_url");
    value = value ? value : valueAt(body, "url");
    const QString url = value ? jsonTextForm(*value).trimmed() : QString();
    if (url.isEmpty()) {
        throw DirectoryApiError(QStringLiteral("Logo URL missing in upload response."));
    }
    return url;
}

QByteArray readImage(const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(QStringLiteral("Cannot read the shop image %1: %2").arg(filePath, file.errorString()));
    }
    return file.readAll();
}

using Call = DirectoryApiClient::Call;
using CredentialTask = QCoro::Task<std::optional<AccountCredential>>;

// Awaits the pending credential for all three calls, so they refuse in one place, before a request
// is built, when no account is linked or one of the three required fields is empty.
QCoro::Task<AccountCredential> requireCredential(CredentialTask pending) {
    const std::optional<AccountCredential> credential = co_await std::move(pending);
    if (!credential || !credential->isComplete()) {
        // Shown inside the directory screen's failure texts, which are Malay whatever the language.
        throw DirectoryApiError(
            QStringLiteral("Pautkan akaun Google anda untuk menggunakan direktori perniagaan."));
    }
    co_return *credential;
}

// This coroutine and the two below are free functions that take their arguments by value, so the
// values live in the coroutine frame. No this pointer is held across a co_await, and a client
// destroyed while an answer is pending leaves the call with its own URL, limits and HTTP client.
QCoro::Task<DirectoryListing> load(Call call, CredentialTask pending) {
    const AccountCredential credential = co_await requireCredential(std::move(pending));
    HttpRequest request;
    request.url = productService::endpointUrl(call.baseUrl, listingPath, identityQuery(credential));
    request.headers = {{"Authorization", productService::bearerValue(credential)}};
    request.timeLimits.total = call.limits.request;
    const HttpResponse response = co_await call.http->send(std::move(request));
    if (!isSuccess(response)) {
        // raise() is virtual, so a DirectoryVersionConflict is thrown as that type; throwing the
        // dereferenced pointer here would slice it to a DirectoryApiError.
        mapDirectoryError(response.status, response.body, QStringLiteral("Unable to load directory profile."))
            ->raise();
    }
    co_return listingOf(response);
}

QCoro::Task<DirectoryListing> save(Call call, CredentialTask pending, std::optional<qint64> expectedVersion,
                                   DirectoryListing listing, bool removeLogo, QString targetStatus) {
    const AccountCredential credential = co_await requireCredential(std::move(pending));
    HttpRequest request;
    request.method = "PUT";
    request.url = productService::endpointUrl(call.baseUrl, listingPath);
    request.headers = {{"Content-Type", "application/json"},
                       {"Authorization", productService::bearerValue(credential)}};
    request.body = saveBody(credential, listing, expectedVersion, removeLogo, targetStatus);
    request.timeLimits.total = call.limits.request;
    // Passed without std::move because a 404 sends the same request again. The limit is part of
    // the request, so PUT and POST each get it in full, 15 seconds by default.
    HttpResponse response = co_await call.http->send(request);
    // A PUT answered 404 and then a POST answered 201 gives the listing from the POST's body; if
    // the POST fails too, its status and body make the error.
    if (response.status == 404) {
        request.method = "POST";
        response = co_await call.http->send(request);
    }
    if (!isSuccess(response)) {
        mapDirectoryError(response.status, response.body, QStringLiteral("Unable to save directory profile."))
            ->raise();
    }
    co_return listingOf(response);
}

QCoro::Task<QString> upload(Call call, CredentialTask pending, QString filePath) {
    const AccountCredential credential = co_await requireCredential(std::move(pending));
    MultipartForm form;
    for (const auto& [key, value] : credentialFields(credential)) {
        form.addText(key, value);
    }
    // The image is read after the credential has proved complete and before the request is built,
    // so an unreadable file ends the upload without the form being sent.
    form.addFile(QStringLiteral("logo_file"), QFileInfo(filePath).fileName(), "application/octet-stream",
                 readImage(filePath));
    HttpRequest request;
    request.method = "POST";
    request.url = productService::endpointUrl(call.baseUrl, logoPath);
    // The content type and the body must come from the same form, because the boundary named in
    // the header has to match the one that separates the parts.
    request.headers = {{"Authorization", productService::bearerValue(credential)},
                       {"Content-Type", form.contentType()}};
    request.body = form.body();
    request.timeLimits.untilHead = call.limits.logoUntilHead;
    request.timeLimits.total = call.limits.logoTotal;
    const HttpResponse response = co_await call.http->send(std::move(request));
    if (!isSuccess(response)) {
        mapDirectoryError(response.status, response.body, QStringLiteral("Unable to upload logo."))->raise();
    }
    co_return logoUrlOf(response);
}

}  // namespace

const Provider<DirectoryApiClient> directoryApiClientProvider{
    "directoryApiClientProvider", [](ProviderScope& scope) {
        // The client keeps only a reference to the linked account, so the account must outlive it.
        return std::make_unique<DirectoryApiClient>(appConfig().makerServerBaseUrl,
                                                    scope.watch(linkedAccountProvider));
    }};

DirectoryApiClient::DirectoryApiClient(QString baseUrl, LinkedAccount& account, DirectoryTimeLimits limits)
    : baseUrl_(std::move(baseUrl)),
      account_(account),
      limits_(limits),
      http_(std::make_shared<HttpClient>()) {}

DirectoryApiClient::~DirectoryApiClient() = default;

QCoro::Task<DirectoryListing> DirectoryApiClient::loadListing() {
    // The credential is asked for on each call and not kept in the client, so a later call uses
    // what the account reports by then.
    return load(call(), account_.currentCredential());
}

QCoro::Task<DirectoryListing> DirectoryApiClient::saveListing(std::optional<qint64> expectedVersion,
                                                              DirectoryListing listing, bool removeLogo,
                                                              QString targetStatus) {
    return save(call(), account_.currentCredential(), expectedVersion, std::move(listing), removeLogo,
                std::move(targetStatus));
}

QCoro::Task<QString> DirectoryApiClient::uploadLogo(QString filePath) {
    return upload(call(), account_.currentCredential(), std::move(filePath));
}
