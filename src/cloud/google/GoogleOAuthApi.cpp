/*
 * Talks to Google's token, account and revocation endpoints and turns their answers into grants,
 * account data or a SignInFailure. The form requests share postForm; fetchAccount builds its own
 * request, because it sends a bearer header and no form, but keeps the same limits. Each method
 * judges the HTTP status before it uses the body's data, and both token requests end in grantOf.
 * Transport failures are not caught here and pass on to the caller.
 */
#include "cloud/google/GoogleOAuthApi.h"

#include "cloud/google/SignInFailure.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr auto requestTimeLimit = std::chrono::seconds(30);
// In bytes: 1,048,576.
constexpr qint64 largestAnswer = 1024 * 1024;

// A body that is not JSON, or not an object, gives an empty object, so its fields read as absent
// and the callers' own checks decide.
QJsonObject jsonObjectOf(const HttpResponse& response) { return QJsonDocument::fromJson(response.body).object(); }

// An absent field, one that is not text and an empty one all become none.
std::optional<QString> nonEmptyText(const QJsonObject& json, const char* key) {
    const QString text = json.value(QLatin1String(key)).toString();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// What Google refused, in both languages.
struct Refused {
    QString english;
    QString malay;
};

// Names Google's error code only: the rest of an error answer may repeat what was sent.
[[noreturn]] void refused(const Refused& what, const HttpResponse& response) {
    const QString code = jsonObjectOf(response).value(QLatin1String("error")).toString();
    // Status 403 with the code "access_denied" gives "HTTP 403: access_denied"; without a readable
    // code it is just "HTTP 403".
    const QString answer =
        QStringLiteral("HTTP %1%2").arg(response.status).arg(code.isEmpty() ? QString() : QStringLiteral(": ") + code);
    throw SignInFailure(QStringLiteral("Google sign-in failed: %1 was refused (%2).").arg(what.english, answer),
                        QStringLiteral("Log masuk Google gagal: %1 ditolak (%2).").arg(what.malay, answer));
}

// Expects an answer already found to have status 200. That alone is not enough: without an access
// token there is no grant.
GoogleTokenGrant grantOf(const HttpResponse& response) {
    const QJsonObject json = jsonObjectOf(response);
    GoogleTokenGrant grant;
    grant.accessToken = json.value(QLatin1String("access_token")).toString();
    if (grant.accessToken.isEmpty()) {
        throw SignInFailure(QStringLiteral("Google sign-in failed: the token answer carried no access token."),
                            QStringLiteral("Log masuk Google gagal: jawapan Google tidak membawa token akses."));
    }
    // Turns a lifetime into a moment, counted from when the answer is read. Without a readable
    // expires_in an hour is assumed: read at 12:00, the token expires at 13:00.
    grant.expiresAt = appClock().now().addSecs(json.value(QLatin1String("expires_in")).toInteger(3600));
    // None means that no refresh token was sent, not that an earlier one ended: Google often
    // leaves it out when renewing.
    grant.refreshToken = nonEmptyText(json, "refresh_token");
    grant.idToken = nonEmptyText(json, "id_token");
    // Skipping empty parts makes a missing scope field an empty list, not a list with one empty
    // name.
    grant.scopes = json.value(QLatin1String("scope")).toString().split(u' ', Qt::SkipEmptyParts);
    return grant;
}

// Added to both token requests. The secret is sent only when the environment sets it, so a client
// without one sends no empty field.
void addClientIdentity(HttpQuery& form) {
    form.emplaceBack(QStringLiteral("client_id"), appConfig().googleClientId);
    // Google's desktop clients send a secret that is not secret; it comes from the environment only.
    const QString secret = qEnvironmentVariable("TAVROSEL_GOOGLE_CLIENT_SECRET");
    if (!secret.isEmpty()) {
        form.emplaceBack(QStringLiteral("client_secret"), secret);
    }
}

}  // namespace

QCoro::Task<HttpResponse> GoogleOAuthApi::postForm(const QString& address, HttpQuery form) {
    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(address);
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    request.body = HttpClient::formEncode(form);
    // Covers the whole request, so a stalled connection cannot hold up the sign-in for longer than
    // this.
    request.timeLimits.total = requestTimeLimit;
    request.maxResponseBytes = largestAnswer;
    co_return co_await http_.send(std::move(request));
}

// The verifier and the redirect address must be those of the authorisation request that produced
// the code; otherwise Google refuses it.
QCoro::Task<GoogleTokenGrant> GoogleOAuthApi::exchangeCode(QString code, QByteArray codeVerifier, QString redirectUri) {
    HttpQuery form{{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                   {QStringLiteral("code"), code},
                   {QStringLiteral("code_verifier"), QString::fromLatin1(codeVerifier)},
                   {QStringLiteral("redirect_uri"), redirectUri}};
    addClientIdentity(form);
    const HttpResponse response = co_await postForm(appConfig().googleTokenUrl, std::move(form));
    if (response.status != 200) {
        refused({QStringLiteral("the sign-in code"), QStringLiteral("kod log masuk")}, response);
    }
    co_return grantOf(response);
}

QCoro::Task<std::optional<GoogleTokenGrant>> GoogleOAuthApi::refresh(QString refreshToken) {
    HttpQuery form{{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                   {QStringLiteral("refresh_token"), refreshToken}};
    addClientIdentity(form);
    const HttpResponse response = co_await postForm(appConfig().googleTokenUrl, std::move(form));
    // The refresh token is no longer accepted, which the caller learns as none. Other statuses,
    // such as 503, raise instead, so passing trouble is not mistaken for a lost grant.
    if (response.status == 400 || response.status == 401) {
        co_return std::nullopt;
    }
    if (response.status != 200) {
        refused({QStringLiteral("renewing the sign-in"), QStringLiteral("pembaharuan log masuk")}, response);
    }
    co_return grantOf(response);
}

QCoro::Task<GoogleAccountInfo> GoogleOAuthApi::fetchAccount(QString accessToken) {
    HttpRequest request;
    request.url = QUrl(appConfig().googleUserInfoUrl);
    request.headers = {{"Authorization", "Bearer " + accessToken.toUtf8()}};
    request.timeLimits.total = requestTimeLimit;
    request.maxResponseBytes = largestAnswer;
    const HttpResponse response = co_await http_.send(std::move(request));
    if (response.status != 200) {
        refused({QStringLiteral("reading the account"), QStringLiteral("pembacaan akaun")}, response);
    }
    const QJsonObject json = jsonObjectOf(response);
    GoogleAccountInfo account{json.value(QLatin1String("email")).toString(), nonEmptyText(json, "name"),
                              nonEmptyText(json, "picture")};
    // The e-mail is the one field an account must have; name and picture may be absent.
    if (account.email.isEmpty()) {
        throw SignInFailure(QStringLiteral("Google sign-in failed: the account has no e-mail address."),
                            QStringLiteral("Log masuk Google gagal: akaun ini tiada alamat e-mel."));
    }
    co_return account;
}

QCoro::Task<> GoogleOAuthApi::revoke(QString token) {
    // Carries the token alone, without the client identity of the token requests.
    HttpQuery form{{QStringLiteral("token"), token}};
    const HttpResponse response = co_await postForm(appConfig().googleRevokeUrl, std::move(form));
    // A token that Google no longer knows needs no revoking, so status 400 with "invalid_token"
    // counts as done. Status 400 with another code still raises.
    const bool alreadyInvalid =
        response.status == 400 && jsonObjectOf(response).value(QLatin1String("error")) == QLatin1String("invalid_token");
    if (response.status != 200 && !alreadyInvalid) {
        refused({QStringLiteral("unlinking the account"), QStringLiteral("penyahpautan akaun")}, response);
    }
}
