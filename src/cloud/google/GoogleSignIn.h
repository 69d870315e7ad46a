#pragma once

#include "cloud/google/GoogleAccountInfo.h"
#include "cloud/google/GoogleIdToken.h"
#include "cloud/google/GoogleTokenGrant.h"
#include "platform/HttpMessage.h"
#include "platform/core/Provider.h"

#include <QCoroTask>
#include <QStringList>

#include <optional>

class DesktopGoogleSignIn;

// The sign-in client of the program: the desktop sign-in configured with the scopes every link asks
// for ("openid email profile"), and the account signed in during this run.
class GoogleSignIn {
public:
    explicit GoogleSignIn(DesktopGoogleSignIn& platform);

    const std::optional<GoogleAccountInfo>& currentUser() const { return currentUser_; }

    // From the stored tokens, renewing the access token when it has expired and a refresh token is
    // at hand; shows nothing and never fails: any failure yields none.
    QCoro::Task<std::optional<GoogleAccountInfo>> signInSilently();
    // In the browser; none when the user declines, other failures raised.
    QCoro::Task<std::optional<GoogleAccountInfo>> signIn();
    // Revokes the grant at Google, then forgets every token and the current user.
    QCoro::Task<> disconnect();
    // True when the scopes (full names) are granted: at once when they already are, otherwise after
    // asking in the browser (false when the user declines or leaves one out).
    QCoro::Task<bool> requestScopes(QStringList scopes);
    // "Authorization" and "X-Goog-AuthUser" for the current user with a valid access token; none
    // (and the current user forgotten) when no valid token can be had.
    QCoro::Task<std::optional<HttpHeaders>> authHeaders();
    // The account's OpenID ID token while it is valid, renewed like the access token once it has
    // expired; none when there is none or it cannot be renewed. Renewal failures are raised.
    QCoro::Task<std::optional<GoogleIdToken>> idToken();

private:
    QCoro::Task<std::optional<QString>> validAccessToken();
    // A new grant through the stored refresh token, kept; none without one or when Google refuses it.
    QCoro::Task<std::optional<GoogleTokenGrant>> renewTokens();
    QCoro::Task<std::optional<GoogleAccountInfo>> signInWith(QStringList scopes);
    QCoro::Task<> keep(const GoogleTokenGrant& grant);
    QCoro::Task<> keepOrRemove(QString entry, std::optional<QString> value);
    QCoro::Task<QStringList> grantedScopes();

    DesktopGoogleSignIn& platform_;
    std::optional<GoogleAccountInfo> currentUser_;
};

extern const Provider<GoogleSignIn> googleSignInProvider;
