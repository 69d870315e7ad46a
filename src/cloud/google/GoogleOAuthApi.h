#pragma once

#include "cloud/google/GoogleAccountInfo.h"
#include "cloud/google/GoogleTokenGrant.h"
#include "platform/HttpClient.h"

#include <QCoroTask>

#include <optional>

// The requests of Google's OAuth 2.0 and OpenID Connect endpoints (addresses from AppConfig), each
// with its own time limit. Failures are AppError or HttpFailure texts that never carry a token.
class GoogleOAuthApi {
public:
    QCoro::Task<GoogleTokenGrant> exchangeCode(QString code, QByteArray codeVerifier, QString redirectUri);
    // None when Google no longer honours the refresh token (revoked or expired).
    QCoro::Task<std::optional<GoogleTokenGrant>> refresh(QString refreshToken);
    QCoro::Task<GoogleAccountInfo> fetchAccount(QString accessToken);
    // A token that Google already treats as invalid counts as revoked.
    QCoro::Task<> revoke(QString token);

private:
    QCoro::Task<HttpResponse> postForm(const QString& address, HttpQuery form);

    HttpClient http_;
};
