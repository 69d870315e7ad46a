#pragma once

#include "directory/LinkedAccount.h"

#include <QCoroTimer>

#include <chrono>

// The linked Google account as the directory and referral features see it, set by the test. In a
// scope, override linkedAccountProvider with it; changing it emits changed() as a relink would.
class FakeLinkedAccount : public LinkedAccount {
public:
    std::optional<QString> linkedEmail() const override { return linkedEmail_; }

    QCoro::Task<std::optional<AccountCredential>> currentCredential() override {
        // Handed over later, as a token refresh would be.
        const std::optional<AccountCredential> credential = credential_;
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return credential;
    }

    // Linked with this e-mail; the credential carries the same account.
    void link(const QString& email, std::optional<QString> installId = QStringLiteral("install-1")) {
        linkedEmail_ = email;
        credential_ = AccountCredential{QStringLiteral("g-123"), email.trimmed().toLower(),
                                        QStringLiteral("id-token-abc"), std::move(installId)};
        emit changed();
    }
    void unlink() {
        linkedEmail_.reset();
        credential_.reset();
        emit changed();
    }
    // Not linked, though a credential is still on hand.
    void setCredentialOnly(std::optional<AccountCredential> credential) {
        linkedEmail_.reset();
        credential_ = std::move(credential);
        emit changed();
    }

private:
    std::optional<QString> linkedEmail_;
    std::optional<AccountCredential> credential_;
};
