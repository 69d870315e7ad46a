/*
 * Presents the Google link through the LinkedAccount interface: the e-mail comes from the
 * controller's state, the credential from the sign-in client's ID token.
 */
#include "cloud/google/GoogleLinkedAccount.h"

#include "cloud/google/GoogleAuthController.h"
#include "cloud/google/GoogleSignIn.h"
#include "directory/AppInstallId.h"
#include "platform/core/ProviderScope.h"

GoogleLinkedAccount::GoogleLinkedAccount(GoogleAuthController& auth, GoogleSignIn& signIn)
    : auth_(auth), signIn_(signIn) {
    // Signal to signal, so listeners of this object hear of link changes without knowing the
    // controller.
    connect(&auth_, &ChangeNotifier::changed, this, &ChangeNotifier::changed);
}

std::optional<QString> GoogleLinkedAccount::linkedEmail() const {
    const GoogleAccountInfo* account = auth_.state().account();
    return account ? std::optional(account->email) : std::nullopt;
}

QCoro::Task<std::optional<AccountCredential>> GoogleLinkedAccount::currentCredential() {
    // The sign-in outlives this object (a reset of the link state disposes only the latter).
    GoogleSignIn& signIn = signIn_;
    std::optional<GoogleIdToken> token;
    try {
        // No member is used from here on, only the local reference and the token, as this object
        // may be gone when the wait ends.
        token = co_await signIn.idToken();
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!token || token->email.trimmed().isEmpty()) {
        co_return std::nullopt;
    }
    // Trimmed and in lower case, so the spelling of the same address does not alter the
    // credential; linkedEmail() hands it on unchanged.
    co_return AccountCredential{token->subject, token->email.trimmed().toLower(), token->text, appInstallId()};
}

std::unique_ptr<LinkedAccount> makeGoogleLinkedAccount(ProviderScope& scope) {
    return std::make_unique<GoogleLinkedAccount>(scope.watch(googleAuthProvider), scope.watch(googleSignInProvider));
}
