/*
 * Forwards the program's account requests to the shared GoogleSignIn and holds no state of its
 * own. Sign-in, disconnect and headers hand back the client's task unchanged. The two Drive
 * requests differ only in their scope and meet in requestDriveScope, which makes sure of an
 * account before it asks for more access.
 */
#include "cloud/google/GoogleSignInService.h"

#include "cloud/google/GoogleSignIn.h"
#include "platform/core/ProviderScope.h"

const Provider<GoogleSignInService> googleSignInServiceProvider{
    "googleSignInServiceProvider",
    [](ProviderScope& scope) { return std::make_unique<GoogleSignInService>(scope.watch(googleSignInProvider)); }};

GoogleSignInService::GoogleSignInService(GoogleSignIn& client) : client_(client) {}

QCoro::Task<std::optional<GoogleAccountInfo>> GoogleSignInService::currentAccount() {
    if (client_.currentUser()) {
        co_return client_.currentUser();
    }
    co_return co_await client_.signInSilently();
}

QCoro::Task<std::optional<GoogleAccountInfo>> GoogleSignInService::signIn() { return client_.signIn(); }

QCoro::Task<bool> GoogleSignInService::disconnect() { return client_.disconnect(); }

QCoro::Task<std::optional<HttpHeaders>> GoogleSignInService::authHeaders() { return client_.authHeaders(); }

QCoro::Task<ScopeAnswer> GoogleSignInService::requestDriveFileAccess() {
    return requestDriveScope(QStringLiteral("https://www.googleapis.com/auth/drive.file"));
}

QCoro::Task<ScopeAnswer> GoogleSignInService::requestDriveReadAccess() {
    return requestDriveScope(QStringLiteral("https://www.googleapis.com/auth/drive.readonly"));
}

QCoro::Task<ScopeAnswer> GoogleSignInService::requestDriveScope(QString scope) {
    // A silent sign-in comes first, so the browser is not opened for a user without a linked
    // account. Once it succeeds, the client has a current user whose email accompanies the scope
    // request.
    if (!client_.currentUser()) {
        const std::optional<GoogleAccountInfo> account = co_await client_.signInSilently();
        if (!account) {
            co_return ScopeAnswer::declined;
        }
    }
    const QStringList scopes{scope};
    co_return co_await client_.requestScopes(scopes);
}
