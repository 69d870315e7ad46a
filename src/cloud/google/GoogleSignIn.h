#pragma once

#include "cloud/google/GoogleAccountInfo.h"
#include "cloud/google/GoogleIdToken.h"
#include "cloud/google/GoogleTokenGrant.h"
#include "cloud/google/ScopeAnswer.h"
#include "platform/HttpMessage.h"
#include "platform/core/Provider.h"

#include <QCoroTask>
#include <QStringList>

#include <memory>
#include <optional>

class DesktopGoogleSignIn;

// The sign-in client of the program: the desktop sign-in configured with the scopes every link asks
// for ("openid email profile"), and the account signed in during this run. It may go while one of its
// flows waits (the program starting over frees it): the flow still keeps or forgets the tokens, which
// belong to the program, but touches this object no more and ends as if no account were signed in.
class GoogleSignIn {
public:
    explicit GoogleSignIn(DesktopGoogleSignIn& platform);
    GoogleSignIn(const GoogleSignIn&) = delete;
    GoogleSignIn& operator=(const GoogleSignIn&) = delete;

    const std::optional<GoogleAccountInfo>& currentUser() const { return currentUser_; }

    // From the stored tokens, renewing the access token when it has expired and a refresh token is
    // at hand; shows nothing and never fails: any failure yields none.
    QCoro::Task<std::optional<GoogleAccountInfo>> signInSilently();
    // In the browser; none when the user declines or a newer sign-in takes its place, other failures
    // raised.
    QCoro::Task<std::optional<GoogleAccountInfo>> signIn();
    // Revokes the grant at Google, then forgets every token and the current user whatever Google
    // answered: yes when it confirmed the revoke (or nothing was granted).
    QCoro::Task<bool> disconnect();
    // Forgets every token and the current user on this computer only, asking Google nothing. For
    // this run they are gone as soon as the call returns, from the keychain when the task ends.
    QCoro::Task<> forget();
    // Granted at once when the scopes (full names) already are, otherwise the answer to asking in the
    // browser: declined also when the user leaves one out.
    QCoro::Task<ScopeAnswer> requestScopes(QStringList scopes);
    // "Authorization" and "X-Goog-AuthUser" for the current user with a valid access token; none
    // (and the current user forgotten) when no valid token can be had.
    QCoro::Task<std::optional<HttpHeaders>> authHeaders();
    // The account's OpenID ID token while it is valid, renewed like the access token once it has
    // expired; none when there is none or it cannot be renewed. Renewal failures are raised.
    QCoro::Task<std::optional<GoogleIdToken>> idToken();

private:
    using Life = std::weak_ptr<const int>;

    // Raises SignInSuperseded when a newer sign-in takes its place.
    QCoro::Task<std::optional<GoogleAccountInfo>> signInWith(QStringList scopes);

    DesktopGoogleSignIn& platform_;
    std::optional<GoogleAccountInfo> currentUser_;
    // A flow checks it after each wait before it touches this object again.
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

extern const Provider<GoogleSignIn> googleSignInProvider;
