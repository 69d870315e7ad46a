#pragma once

#include "platform/core/SecretStore.h"

// Secrets in the operating system's keychain under the service "Tavrosel". Without a usable keychain
// every call fails with AppError; the secrets are never written to a plain file instead.
class KeychainSecretStore : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;
};
