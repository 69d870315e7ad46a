/*
 * Runs the browser part of the OAuth sign-in and leaves the token requests to GoogleOAuthApi.
 * authorize() makes fresh PKCE values, starts a loopback listener, opens the authorisation page
 * and exchanges the code that comes back. One PKCE object serves both ends: its challenge and
 * state go out in the address, its verifier goes with the exchange. The listener must be running
 * before the address is built, because the address names its port. At start-up,
 * registerDesktopGoogleSignIn puts the token store in order.
 */
#include "cloud/google/DesktopGoogleSignIn.h"

#include "cloud/google/LoopbackRedirectReceiver.h"
#include "cloud/google/OAuthPkce.h"
#include "cloud/google/SignInFailure.h"
#include "platform/HttpClient.h"
#include "platform/UrlLauncher.h"
#include "platform/core/AppConfig.h"
#include "platform/core/PreferenceStore.h"

namespace {

// Only the challenge goes into the address; the verifier stays in the program until the exchange.
// Scopes travel as one space-separated value, and include_granted_scopes asks Google to let the
// new grant cover scopes granted earlier too.
QUrl authorizationAddress(const QStringList& scopes, const OAuthPkce& pkce, const QString& redirectUri,
                          const std::optional<QString>& loginHint) {
    HttpQuery query{{QStringLiteral("client_id"), appConfig().googleClientId},
                    {QStringLiteral("redirect_uri"), redirectUri},
                    {QStringLiteral("response_type"), QStringLiteral("code")},
                    {QStringLiteral("scope"), scopes.join(u' ')},
                    {QStringLiteral("state"), QString::fromLatin1(pkce.state)},
                    {QStringLiteral("code_challenge"), QString::fromLatin1(pkce.challenge)},
                    {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
                    {QStringLiteral("include_granted_scopes"), QStringLiteral("true")}};
    if (loginHint) {
        query.emplaceBack(QStringLiteral("login_hint"), *loginHint);
    }
    return HttpClient::address(appConfig().googleAuthorizationUrl, {}, query);
}

}  // namespace

DesktopGoogleSignIn::DesktopGoogleSignIn(Options options) : options_(options) {}

std::unique_ptr<DesktopGoogleSignIn> DesktopGoogleSignIn::createDefault() {
    return std::make_unique<DesktopGoogleSignIn>(Options{});
}

QCoro::Task<std::optional<GoogleTokenGrant>> DesktopGoogleSignIn::authorize(QStringList scopes,
                                                                            std::optional<QString> loginHint) {
    // Checked before the earlier wait is replaced, so a missing identifier leaves a sign-in that
    // is still waiting alone. An identifier of spaces counts as missing.
    if (appConfig().googleClientId.trimmed().isEmpty()) {
        throw SignInFailure(
            QStringLiteral("Google sign-in is not set up in this copy of Tavrosel (no client identifier)."),
            QStringLiteral("Log masuk Google belum disediakan dalam salinan Tavrosel ini (tiada pengecam klien)."));
    }
    const OAuthPkce pkce = OAuthPkce::generate();
    LoopbackRedirectReceiver receiver(QString::fromLatin1(pkce.state));
    // A sign-in still waiting ends here and frees the port for this one.
    browserWait_.replace(receiver);
    receiver.listen(options_.redirectPort);
    // Used twice, in the authorisation address and in the code exchange: OAuth refuses the code
    // when the two differ.
    const QString redirectUri = QStringLiteral("http://127.0.0.1:%1").arg(receiver.port());
    QUrl address = authorizationAddress(scopes, pkce, redirectUri, loginHint);
    const bool opened = co_await urlLauncher().launch(std::move(address));
    // A cancel while the browser was opening is not a browser failure; it falls through to the
    // checks after the wait.
    if (!opened && !receiver.wasCancelled()) {
        throw SignInFailure(QStringLiteral("The web browser could not be opened for Google sign-in."),
                            QStringLiteral("Pelayar web tidak dapat dibuka untuk log masuk Google."));
    }
    // Ends at once when the wait was cancelled meanwhile.
    const std::optional<QUrlQuery> redirect = co_await receiver.waitForRedirect(options_.browserTimeLimit);
    // Asked before wasCancelled(), so a replaced sign-in raises SignInSuperseded and cannot be
    // taken for one the user gave up.
    if (receiver.wasSuperseded()) {
        throw SignInSuperseded();
    }
    if (receiver.wasCancelled()) {
        co_return std::nullopt;
    }
    // Replaced and cancelled waits have left by now, so a missing redirect means that the time
    // limit passed.
    if (!redirect) {
        throw SignInFailure(QStringLiteral("Google sign-in timed out waiting for the browser."),
                            QStringLiteral("Log masuk Google tamat masa semasa menunggu pelayar web."));
    }
    const QString error = redirect->queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    // The OAuth code for a user who declined: an answer, not a failure.
    if (error == QLatin1String("access_denied")) {
        co_return std::nullopt;
    }
    const QString code = redirect->queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    // An error wins over a code. With error=server_error the message ends in "server_error"; with
    // neither field it ends in "no code".
    if (!error.isEmpty() || code.isEmpty()) {
        throw SignInFailure(
            QStringLiteral("Google sign-in failed: %1").arg(error.isEmpty() ? QStringLiteral("no code") : error),
            QStringLiteral("Log masuk Google gagal: %1").arg(error.isEmpty() ? QStringLiteral("tiada kod") : error));
    }
    co_return co_await api_.exchangeCode(code, pkce.verifier, redirectUri);
}

QCoro::Task<> registerDesktopGoogleSignIn() {
    preferenceStore();
    GoogleTokenStore& tokens = desktopGoogleSignIn().tokenStore();
    co_await tokens.adoptClearTextEntries();
    // After the adoption, so that a refresh token just moved out of the preference file is removed
    // as well.
    co_await tokens.remove(QStringLiteral("refreshToken"));
}
