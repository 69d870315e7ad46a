/*
 * Plays Google's side of a sign-in in memory: authorize() hands out a code, token() exchanges it
 * for tokens, userInfo() accepts the access token and revoke() ends it. Each step leaves behind
 * what the next one checks: codes_ links a code to its PKCE challenge, redirect address and
 * scopes, and grant() fills refreshTokenScopes_ and validAccessTokens_. Tests steer the answers
 * through the setters, which affect later requests. Handlers and accessors share this state under
 * mutex_, which is not recursive, so grant(), newIdToken() and newToken() run with it already
 * held.
 */
#include "support/FakeGoogleOAuthServer.h"

#include "cloud/google/OAuthPkce.h"
#include "platform/core/Clock.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A missing field reads as empty text, so the checks in token() treat absent and empty alike.
std::string param(const httplib::Params& params, const std::string& name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string() : found->second;
}

// Takes out the name but leaves the spaces around it: "openid drive email" without "drive" keeps
// two spaces in the middle. The loop in grant() copes with that by skipping empty pieces.
std::string withoutScope(std::string scopes, const std::string& scope) {
    if (scope.empty()) {
        return scopes;
    }
    if (const auto at = scopes.find(scope); at != std::string::npos) {
        scopes.erase(at, scope.size());
    }
    return scopes;
}

}  // namespace

FakeGoogleOAuthServer::FakeGoogleOAuthServer() {
    // A small real picture, so what shows it can decode it.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 90));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // Set before the server starts and not changed afterwards, which is why the photo route and
    // photoBytes() read it without the lock.
    photo_ = png.toStdString();
    handle("GET", "/o/oauth2/v2/auth", [this](const auto& request, auto& response) { authorize(request, response); });
    handle("POST", "/token", [this](const auto& request, auto& response) { token(request, response); });
    handle("GET", "/v1/userinfo", [this](const auto& request, auto& response) { userInfo(request, response); });
    handle("POST", "/revoke", [this](const auto& request, auto& response) { revoke(request, response); });
    handle("GET", "/photo.png", [this](const auto&, auto& response) { response.set_content(photo_, "image/png"); });
    start();
}

// The handlers use this class's members, so the server has to stop before those are destroyed.
FakeGoogleOAuthServer::~FakeGoogleOAuthServer() { stop(); }

AppConfig FakeGoogleOAuthServer::config() const {
    AppConfig config;
    // authorize() and token() refuse any other client id.
    config.googleClientId = QString::fromLatin1(clientId);
    config.googleAuthorizationUrl = baseUrl() + "/o/oauth2/v2/auth";
    config.googleTokenUrl = baseUrl() + "/token";
    config.googleUserInfoUrl = baseUrl() + "/v1/userinfo";
    config.googleRevokeUrl = baseUrl() + "/revoke";
    return config;
}

std::string FakeGoogleOAuthServer::photoUrl() const { return baseUrl().toStdString() + "/photo.png"; }

int FakeGoogleOAuthServer::tokenRequests(const std::string& grantType) const {
    int count = 0;
    for (const auto& request : requests()) {
        // Each comparison adds 0 or 1. It looks at what was sent and not at the outcome, so a
        // request that was answered with an error counts too if it was recorded.
        count += request.path == "/token" &&
                 (grantType.empty() || request.body.find("grant_type=" + grantType) != std::string::npos);
    }
    return count;
}

// An empty audience brings back our own client id.
void FakeGoogleOAuthServer::setIdTokenAudience(std::string audience) {
    std::lock_guard lock(mutex_);
    audience_ = std::move(audience);
}

void FakeGoogleOAuthServer::setChoice(Choice choice) {
    std::lock_guard lock(mutex_);
    choice_ = choice;
}

void FakeGoogleOAuthServer::setAccount(Account account) {
    std::lock_guard lock(mutex_);
    account_ = std::move(account);
}

// Applied when tokens are granted, so it also narrows the scopes of a later refresh. Empty text
// withholds nothing.
void FakeGoogleOAuthServer::setWithheldScope(std::string scope) {
    std::lock_guard lock(mutex_);
    withheldScope_ = std::move(scope);
}

std::vector<std::string> FakeGoogleOAuthServer::issuedTokens() const {
    std::lock_guard lock(mutex_);
    return issued_;
}

std::vector<std::string> FakeGoogleOAuthServer::revokedTokens() const {
    std::lock_guard lock(mutex_);
    return revoked_;
}

std::string FakeGoogleOAuthServer::currentAccessToken() const {
    std::lock_guard lock(mutex_);
    return currentAccessToken_;
}

void FakeGoogleOAuthServer::authorize(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    const std::string redirectUri = request.get_param_value("redirect_uri");
    // A faulty request gets a plain 400 and no redirect, so the program's redirect listener hears
    // nothing of it.
    if (request.get_param_value("client_id") != clientId || request.get_param_value("response_type") != "code" ||
        request.get_param_value("code_challenge_method") != "S256" || redirectUri.empty()) {
        response.status = 400;
        return;
    }
    const std::string state = request.get_param_value("state");
    std::string query;
    switch (choice_) {
    case Choice::deny:
        query = "error=access_denied&state=" + state;
        break;
    case Choice::approve: {
        const std::string code = "4/code-" + std::to_string(++counter_);
        std::string scope = request.get_param_value("scope");
        // With "drive" and "email" granted earlier, a request for "openid email" becomes "openid
        // email drive". granted_ grows when tokens are issued, so an approval whose code was never
        // exchanged adds nothing here.
        if (request.get_param_value("include_granted_scopes") == "true") {
            for (const std::string& earlier : granted_) {
                if (scope.find(earlier) == std::string::npos) {
                    scope += " " + earlier;
                }
            }
        }
        // Kept until token() redeems the code, which must come with the same redirect_uri and the
        // verifier that belongs to this challenge.
        codes_[code] = {request.get_param_value("code_challenge"), redirectUri, scope};
        // The code contains a slash, so it is escaped for the query.
        query = "code=" + httplib::detail::encode_query_param(code) + "&state=" + state;
    }
    }
    // The path and query are added here, so redirect_uri is expected to be a bare origin without a
    // slash at the end.
    response.set_redirect(redirectUri + "/?" + query);
}

void FakeGoogleOAuthServer::token(const httplib::Request& request, httplib::Response& response) {
    httplib::Params form;
    // Parsing touches only the request, so it is done before the lock is taken.
    httplib::detail::parse_query_text(request.body, form);
    std::lock_guard lock(mutex_);
    if (param(form, "client_id") != clientId) {
        response.status = 401;
        response.set_content(R"({"error":"invalid_client"})", "application/json");
        return;
    }
    if (param(form, "grant_type") == "refresh_token") {
        // Found only if grant() issued this refresh token and revoke() has not removed it since.
        const auto found = refreshTokenScopes_.find(param(form, "refresh_token"));
        if (found == refreshTokenScopes_.end()) {
            response.status = 400;
            response.set_content(R"({"error":"invalid_grant"})", "application/json");
            return;
        }
        // A refresh gives a new access token and ID token but no new refresh token; the old one
        // stays valid. The scopes passed by reference live in refreshTokenScopes_, which grant()
        // leaves alone when its second argument is false.
        response.set_content(grant(found->second, false), "application/json");
        return;
    }
    const auto code = codes_.find(param(form, "code"));
    // The lookup result is tested first, because the later conditions read the entry. An unknown
    // grant type also ends up here and is refused.
    const bool valid = code != codes_.end() && param(form, "grant_type") == "authorization_code" &&
                       param(form, "redirect_uri") == code->second.redirectUri &&
                       OAuthPkce::challengeOf(QByteArray::fromStdString(param(form, "code_verifier"))).toStdString() ==
                           code->second.challenge;
    if (!valid) {
        response.status = 400;
        response.set_content(R"({"error":"invalid_grant","error_description":"Bad code"})", "application/json");
        return;
    }
    // Copied because erasing the code below destroys the entry that holds it.
    const std::string scope = code->second.scope;
    // A code works once. After a failed attempt it is still there, so a second try with the right
    // verifier succeeds.
    codes_.erase(code);
    response.set_content(grant(scope, true), "application/json");
}

void FakeGoogleOAuthServer::userInfo(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    const std::string authorization = request.get_header_value("Authorization");
    // Validity is a matter of being in the set: access tokens do not run out with time here, and a
    // newer one does not replace an older one. To have one refused, a test revokes it.
    if (authorization.rfind("Bearer ", 0) != 0 || !validAccessTokens_.count(authorization.substr(7))) {
        response.status = 401;
        response.set_content(R"({"error":"invalid_token"})", "application/json");
        return;
    }
    QJsonObject info{{"sub", QString::fromStdString(account_.subject)},
                     {"email", QString::fromStdString(account_.email)},
                     {"name", QString::fromStdString(account_.name)}};
    if (account_.withPicture) {
        info.insert("picture", QString::fromStdString(photoUrl()));
    }
    response.set_content(compactJson(info), "application/json");
}

void FakeGoogleOAuthServer::revoke(const httplib::Request& request, httplib::Response& response) {
    httplib::Params form;
    httplib::detail::parse_query_text(request.body, form);
    std::lock_guard lock(mutex_);
    const std::string token = param(form, "token");
    // Noted even if the token is unknown, and the answer is a success either way, so tests can see
    // exactly what the program sent.
    revoked_.push_back(token);
    // The token may be of either kind, and erasing one that is absent does nothing. Revoking a
    // refresh token leaves the access tokens issued with it valid.
    refreshTokenScopes_.erase(token);
    validAccessTokens_.erase(token);
    response.set_content("{}", "application/json");
}

// Call with mutex_ held. Builds the token endpoint's answer and records the result in the state
// that later requests are checked against.
std::string FakeGoogleOAuthServer::grant(const std::string& requestedScope, bool withRefreshToken) {
    const std::string scope = withoutScope(requestedScope, withheldScope_);
    for (size_t start = 0; start < scope.size();) {
        const size_t end = std::min(scope.find(' ', start), scope.size());
        // Two spaces in a row, or one at either end, give an empty piece that must not be recorded
        // as a scope.
        if (end > start) {
            granted_.insert(scope.substr(start, end - start));
        }
        start = end + 1;
    }
    currentAccessToken_ = newToken("access");
    validAccessTokens_.insert(currentAccessToken_);
    QJsonObject answer{{"access_token", QString::fromStdString(currentAccessToken_)},
                       {"expires_in", 3599},
                       {"scope", QString::fromStdString(scope)},
                       {"token_type", "Bearer"},
                       {"id_token", QString::fromStdString(newIdToken())}};
    if (withRefreshToken) {
        const std::string refreshToken = newToken("refresh");
        // Stores the scopes that were really granted, so a refresh cannot bring back one that was
        // withheld at sign-in.
        refreshTokenScopes_[refreshToken] = scope;
        answer.insert("refresh_token", QString::fromStdString(refreshToken));
    }
    return compactJson(answer);
}

std::string FakeGoogleOAuthServer::newIdToken() {
    // Encodes one section of a JWT: base64 with the URL alphabet and no padding, as the format
    // demands.
    const auto part = [](const QJsonObject& object) {
        return QByteArray::fromStdString(compactJson(object))
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
            .toStdString();
    };
    // Issued at the program's clock (a test's fake clock is only moved while nothing is asked of
    // this server), valid for an hour like Google's.
    const qint64 issuedAt = appClock().now().toSecsSinceEpoch();
    const QJsonObject claims{{"iss", "https://accounts.google.com"},
                             {"azp", clientId},
                             {"aud", audience_.empty() ? QString::fromLatin1(clientId) : QString::fromStdString(audience_)},
                             {"sub", QString::fromStdString(account_.subject)},
                             {"email", QString::fromStdString(account_.email)},
                             {"email_verified", true},
                             {"iat", issuedAt},
                             {"exp", issuedAt + 3599}};
    // Header, claims and signature are joined by dots. The signature is only a placeholder text
    // and would not pass a real check; its counter keeps two tokens issued in the same second
    // apart.
    const std::string token = part({{"alg", "RS256"}, {"typ", "JWT"}}) + "." + part(claims) + "." +
                              "fake-signature-" + std::to_string(++counter_);
    issued_.push_back(token);
    return token;
}

std::string FakeGoogleOAuthServer::newToken(const std::string& kind) {
    // The counter is shared with the codes and ID tokens. In a first sign-in the code takes 1, the
    // access token 2, the ID token 3 and the refresh token 4, so no two are alike.
    const std::string token = "ya29.fake-" + kind + "-" + std::to_string(++counter_);
    issued_.push_back(token);
    return token;
}
