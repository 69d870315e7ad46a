#pragma once

#include "platform/core/ProgramInstance.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// Where tokens and other secrets live; never the preference file.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;

    // The system keychain; defined with the widget-side platform code that links QtKeychain.
    static std::unique_ptr<SecretStore> createDefault();
};

inline SecretStore& secretStore() { return ProgramInstance<SecretStore>::get(); }
