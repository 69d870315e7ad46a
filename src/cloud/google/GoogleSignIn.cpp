/*
 * Runs the Google account link on top of the desktop sign-in: it obtains tokens, keeps them in the
 * token store, renews them and builds request headers from them. Browser sign-ins go through
 * signInWith, which authorises, looks up the account and only then stores the grant. The silent
 * paths start from the stored tokens and fall back to renewTokens. The tokens outlive a
 * GoogleSignIn, but currentUser_ goes with it, possibly during a wait; methods that touch the
 * object after a wait therefore copy life_ first and check it before they do.
 */
#include "cloud/google/GoogleSignIn.h"

#include "cloud/google/DesktopGoogleSignIn.h"
#include "platform/core/AppConfig.h"
#include "platform/core/Clock.h"

namespace {

const QStringList signInScopes{QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("profile")};

// These names become part of the keychain keys, so renaming one would leave the tokens already
// stored under it unfound.
const QString accessTokenEntry = QStringLiteral("accessToken");
const QString expiresAtEntry = QStringLiteral("expiresAt");
const QString refreshTokenEntry = QStringLiteral("refreshToken");
const QString idTokenEntry = QStringLiteral("idToken");
const QString scopesEntry = QStringLiteral("scopes");
// Disconnect and forget clear exactly this list; an entry missing here would survive both.
const QStringList allEntries{accessTokenEntry, expiresAtEntry, refreshTokenEntry, idTokenEntry, scopesEntry};

// A token this close to its end is renewed rather than sent.
constexpr qint64 expiryMarginSeconds = 60;

bool isFresh(const QDateTime& expiresAt) {
    // With the clock at 12:00:00, a token ending at 12:01:00 is already stale and one ending at
    // 12:01:01 is still fresh.
    return expiresAt > appClock().now().addSecs(expiryMarginSeconds);
}

// The token flows below use only the program's desktop sign-in, which outlives every GoogleSignIn.

QCoro::Task<> keepOrRemove(GoogleTokenStore& tokens, QString entry, std::optional<QString> value) {
    // An absent value clears the entry, so no token of an earlier grant stays beside the new ones.
    if (value) {
        co_await tokens.write(entry, *value);
    } else {
        co_await tokens.remove(entry);
    }
}

QCoro::Task<> keep(GoogleTokenStore& tokens, const GoogleTokenGrant& grant) {
    co_await tokens.write(accessTokenEntry, grant.accessToken);
    // Kept as text in milliseconds since the epoch, the form validAccessToken parses back.
    co_await tokens.write(expiresAtEntry, QString::number(grant.expiresAt.toMSecsSinceEpoch()));
    // A renewal's answer may leave the scopes out; they are then those granted before.
    if (!grant.scopes.isEmpty()) {
        co_await tokens.write(scopesEntry, grant.scopes.join(u' '));
    }
    // A grant without a refresh token erases the stored one, which is why renewTokens fills it in
    // before it calls keep.
    co_await keepOrRemove(tokens, refreshTokenEntry, grant.refreshToken);
    co_await keepOrRemove(tokens, idTokenEntry, grant.idToken);
}

// A new grant through the stored refresh token, kept; none without one or when Google refuses it.
QCoro::Task<std::optional<GoogleTokenGrant>> renewTokens(DesktopGoogleSignIn& platform) {
    GoogleTokenStore& tokens = platform.tokenStore();
    const std::optional<QString> refreshToken = co_await tokens.read(refreshTokenEntry);
    if (!refreshToken) {
        co_return std::nullopt;
    }
    // A failure raised here leaves the stored entries as they were, so a later call can try the
    // same refresh token again.
    std::optional<GoogleTokenGrant> renewed = co_await platform.api().refresh(*refreshToken);
    if (!renewed) {
        // Google has refused this token for good; without it the next call ends above and sends no
        // request.
        co_await tokens.remove(refreshTokenEntry);
        co_return std::nullopt;
    }
    // A renewal keeps the refresh token it was given when the answer brings no new one.
    if (!renewed->refreshToken) {
        renewed->refreshToken = refreshToken;
    }
    co_await keep(tokens, *renewed);
    co_return renewed;
}

QCoro::Task<std::optional<QString>> validAccessToken(DesktopGoogleSignIn& platform) {
    GoogleTokenStore& tokens = platform.tokenStore();
    const std::optional<QString> token = co_await tokens.read(accessTokenEntry);
    const std::optional<QString> expiresAt = co_await tokens.read(expiresAtEntry);
    // Text that is no number parses as 0, a time in 1970, and so leads to a renewal instead of a
    // failure.
    if (token && expiresAt && isFresh(QDateTime::fromMSecsSinceEpoch(expiresAt->toLongLong()))) {
        co_return token;
    }
    const std::optional<GoogleTokenGrant> renewed = co_await renewTokens(platform);
    if (!renewed) {
        co_return std::nullopt;
    }
    co_return renewed->accessToken;
}

QCoro::Task<QStringList> grantedScopes(GoogleTokenStore& tokens) {
    const std::optional<QString> scopes = co_await tokens.read(scopesEntry);
    // A missing entry gives an empty list, meaning nothing is known to be granted.
    co_return scopes.value_or(QString()).split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

const Provider<GoogleSignIn> googleSignInProvider{
    "googleSignInProvider",
    [](ProviderScope&) { return std::make_unique<GoogleSignIn>(desktopGoogleSignIn()); }};

GoogleSignIn::GoogleSignIn(DesktopGoogleSignIn& platform) : platform_(platform) {}

QCoro::Task<std::optional<GoogleAccountInfo>> GoogleSignIn::signInSilently() {
    // Both are copied while the object surely exists; after a wait, reading a member could touch
    // freed memory.
    const Life life = life_;
    DesktopGoogleSignIn& platform = platform_;
    try {
        const std::optional<QString> token = co_await validAccessToken(platform);
        if (!token) {
            co_return std::nullopt;
        }
        const GoogleAccountInfo account = co_await platform.api().fetchAccount(*token);
        if (life.expired()) {
            co_return std::nullopt;
        }
        currentUser_ = account;
        co_return account;
    } catch (const std::exception&) {
        // Network trouble during the renewal or the account lookup ends here too; the current user
        // stays as it was.
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<GoogleAccountInfo>> GoogleSignIn::signIn() {
    try {
        co_return co_await signInWith(signInScopes);
    } catch (const SignInSuperseded&) {
        co_return std::nullopt;
    }
}

QCoro::Task<bool> GoogleSignIn::disconnect() {
    const Life life = life_;
    DesktopGoogleSignIn& platform = platform_;
    GoogleTokenStore& tokens = platform.tokenStore();
    // The token has to be read before removeAll clears the entries. The refresh token is
    // preferred, and the access token serves only when there is none.
    std::optional<QString> token = co_await tokens.read(refreshTokenEntry);
    if (!token) {
        token = co_await tokens.read(accessTokenEntry);
    }
    // The revoke is Google's part: kept tokens would go on working after the user unlinked.
    bool revoked = true;
    if (token) {
        try {
            co_await platform.api().revoke(*token);
        } catch (const std::exception&) {
            // A failed revoke only changes the answer; the local tokens are still removed below.
            revoked = false;
        }
    }
    if (!life.expired()) {
        currentUser_.reset();
    }
    // Goes through the local reference to the store, so the entries are removed even when this
    // object went during the revoke.
    co_await tokens.removeAll(allEntries);
    co_return revoked;
}

QCoro::Task<> GoogleSignIn::forget() {
    // Nothing of this object is used once the removal waits, so no life check is needed.
    currentUser_.reset();
    co_await platform_.tokenStore().removeAll(allEntries);
}

QCoro::Task<ScopeAnswer> GoogleSignIn::requestScopes(QStringList scopes) {
    const Life life = life_;
    GoogleTokenStore& tokens = platform_.tokenStore();
    const auto allGranted = [&](const QStringList& granted) {
        // An empty request counts as granted, since all_of holds for an empty range.
        return std::all_of(scopes.begin(), scopes.end(),
                           [&](const QString& scope) { return granted.contains(scope); });
    };
    const QStringList granted = co_await grantedScopes(tokens);
    if (allGranted(granted)) {
        co_return ScopeAnswer::granted;
    }
    // signInWith is a member, so it may be called only while the object still exists.
    if (life.expired()) {
        co_return ScopeAnswer::declined;
    }
    // The new consent names the sign-in scopes as well, because its grant replaces the stored
    // tokens: asking for one Drive scope sends four scopes in all.
    QStringList asked = signInScopes + scopes;
    std::optional<GoogleAccountInfo> account;
    try {
        account = co_await signInWith(std::move(asked));
    } catch (const SignInSuperseded&) {
        co_return ScopeAnswer::superseded;
    }
    if (!account) {
        co_return ScopeAnswer::declined;
    }
    // Read again from the store, as the user may have signed in yet left a scope out; a successful
    // sign-in alone does not prove the grant.
    const QStringList grantedNow = co_await grantedScopes(tokens);
    co_return allGranted(grantedNow) ? ScopeAnswer::granted : ScopeAnswer::declined;
}

QCoro::Task<std::optional<HttpHeaders>> GoogleSignIn::authHeaders() {
    const Life life = life_;
    DesktopGoogleSignIn& platform = platform_;
    if (!currentUser_) {
        const std::optional<GoogleAccountInfo> account = co_await signInSilently();
        if (!account) {
            co_return std::nullopt;
        }
    }
    // The token is checked on each call, so a session longer than the token's life renews it here.
    // A failed renewal request is raised and leaves the current user in place.
    const std::optional<QString> token = co_await validAccessToken(platform);
    if (life.expired()) {
        co_return std::nullopt;
    }
    if (!token) {
        currentUser_.reset();
        co_return std::nullopt;
    }
    co_return HttpHeaders{{"Authorization", "Bearer " + token->toUtf8()}, {"X-Goog-AuthUser", "0"}};
}

QCoro::Task<std::optional<GoogleIdToken>> GoogleSignIn::idToken() {
    // After the first wait only this reference and local values are used, so the flow can finish
    // without a life check.
    DesktopGoogleSignIn& platform = platform_;
    const QString clientId = appConfig().googleClientId;
    const std::optional<QString> stored = co_await platform.tokenStore().read(idTokenEntry);
    // The stored text is read against the configured client identifier; a token that yields
    // nothing is handled like an expired one and leads to a renewal.
    const std::optional<GoogleIdToken> token = stored ? readGoogleIdToken(*stored, clientId) : std::nullopt;
    if (token && isFresh(token->expiresAt)) {
        co_return token;
    }
    const std::optional<GoogleTokenGrant> renewed = co_await renewTokens(platform);
    // The renewal may succeed without bringing an ID token. The stored one is then gone as well,
    // removed by keep, and the result is none.
    const std::optional<GoogleIdToken> renewedToken =
        renewed && renewed->idToken ? readGoogleIdToken(*renewed->idToken, clientId) : std::nullopt;
    if (renewedToken && isFresh(renewedToken->expiresAt)) {
        co_return renewedToken;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<GoogleAccountInfo>> GoogleSignIn::signInWith(QStringList scopes) {
    const Life life = life_;
    DesktopGoogleSignIn& platform = platform_;
    // Passes the email of the account signed in so far, if there is one, along with the request.
    const std::optional<QString> hint = currentUser_ ? std::optional(currentUser_->email) : std::nullopt;
    const std::optional<GoogleTokenGrant> grant = co_await platform.authorize(scopes, hint);
    // A sign-in that ends after its session (the data wiped, the program started over) keeps nothing.
    if (!grant || life.expired()) {
        co_return std::nullopt;
    }
    // The account is fetched before anything is stored: if this fails, the tokens of an earlier
    // sign-in remain untouched.
    const GoogleAccountInfo account = co_await platform.api().fetchAccount(grant->accessToken);
    if (life.expired()) {
        co_return std::nullopt;
    }
    co_await keep(platform.tokenStore(), *grant);
    // Storing waits as well. If the object went meanwhile, the tokens stay stored but no current
    // user is set.
    if (life.expired()) {
        co_return std::nullopt;
    }
    currentUser_ = account;
    co_return account;
}
