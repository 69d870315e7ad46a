/*
 * Keeps secrets in memory behind the asynchronous interface; nothing here awaits, and a key that
 * is not stored reads as nullopt.
 */
#include "platform/core/SecretStore.h"

QCoro::Task<std::optional<QString>> MemorySecretStore::read(QString key) {
    auto it = values_.find(key);
    co_return it == values_.end() ? std::nullopt : std::optional<QString>(it->second);
}

QCoro::Task<> MemorySecretStore::write(QString key, QString value) {
    values_[key] = value;
    co_return;
}

QCoro::Task<> MemorySecretStore::remove(QString key) {
    values_.erase(key);
    co_return;
}
