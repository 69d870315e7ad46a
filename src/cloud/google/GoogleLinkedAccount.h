#pragma once

#include "directory/LinkedAccount.h"

#include <memory>

class GoogleAuthController;
class GoogleSignIn;
class ProviderScope;

// The directory's and the referral programme's view of the Google link: the linked e-mail from the
// link state, and a credential made of the account's subject, its e-mail, its OpenID ID token and
// this installation's identifier. The Drive access token never leaves for the product service.
class GoogleLinkedAccount : public LinkedAccount {
public:
    GoogleLinkedAccount(GoogleAuthController& auth, GoogleSignIn& signIn);

    std::optional<QString> linkedEmail() const override;
    // None, never a failure, when no valid ID token can be had (as a silent sign-in).
    QCoro::Task<std::optional<AccountCredential>> currentCredential() override;

private:
    GoogleAuthController& auth_;
    GoogleSignIn& signIn_;
};

// The factory of linkedAccountProvider for a scope that holds the Google link.
std::unique_ptr<LinkedAccount> makeGoogleLinkedAccount(ProviderScope& scope);
