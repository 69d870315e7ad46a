#pragma once

#include "platform/core/AppError.h"
#include "platform/core/SecretStore.h"

#include <QMap>

// Secrets in memory, in force for the life of the object. `failing` makes every call fail as it
// does where no keychain service runs.
class FakeSecretStore : public SecretStore {
public:
    FakeSecretStore() : override_(*this) {}

    QCoro::Task<std::optional<QString>> read(QString key) override {
        failIfAsked();
        co_return entries.contains(key) ? std::optional(entries.value(key)) : std::nullopt;
    }
    QCoro::Task<> write(QString key, QString value) override {
        failIfAsked();
        entries.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(QString key) override {
        failIfAsked();
        entries.remove(key);
        co_return;
    }

    QMap<QString, QString> entries;
    bool failing = false;

private:
    void failIfAsked() const {
        if (failing) {
            throw AppError(QStringLiteral("no keychain service"));
        }
    }

    ProgramInstance<SecretStore>::ScopedOverride override_;
};
