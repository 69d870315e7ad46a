/*
 * Keeps the token entries in two layers: the map known_, which answers first, and the system
 * keychain behind it. Writes and removals change the map before they wait for the keychain, so a
 * read made meanwhile already sees the new state. The first keychain failure turns the keychain
 * off for all entries, and the map alone carries on.
 */
#include "cloud/google/GoogleTokenStore.h"

#include "platform/core/AppConfig.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/SecretStore.h"

namespace {

QString keyPrefix() { return QStringLiteral("DataStorage___") + appConfig().googleClientId + QStringLiteral("__"); }

}  // namespace

QString GoogleTokenStore::keyOf(const QString& entry) { return keyPrefix() + entry; }

QCoro::Task<std::optional<QString>> GoogleTokenStore::read(QString entry) {
    const auto found = known_.find(entry);
    if (found != known_.end()) {
        // A copy: QCoro's co_return moves from a named lvalue, which would empty the entry.
        const std::optional<QString> known = found->second;
        co_return known;
    }
    std::optional<QString> value;
    if (keychainUsable_) {
        try {
            value = co_await secretStore().read(keyOf(entry));
        } catch (const std::exception&) {
            keychainUsable_ = false;
        }
    }
    // Absence is remembered too, so later reads of a missing entry do not ask the keychain again.
    known_[entry] = value;
    co_return value;
}

QCoro::Task<> GoogleTokenStore::write(QString entry, QString value) {
    known_[entry] = value;
    if (keychainUsable_) {
        try {
            co_await secretStore().write(keyOf(entry), value);
        } catch (const std::exception&) {
            keychainUsable_ = false;
        }
    }
}

QCoro::Task<> GoogleTokenStore::remove(QString entry) {
    known_[entry] = std::nullopt;
    if (keychainUsable_) {
        try {
            co_await secretStore().remove(keyOf(entry));
        } catch (const std::exception&) {
            keychainUsable_ = false;
        }
    }
}

QCoro::Task<> GoogleTokenStore::removeAll(QStringList entries) {
    // Marks all entries absent before the first wait; the second loop alone would leave later
    // entries readable while earlier ones are being removed.
    for (const QString& entry : entries) {
        known_[entry] = std::nullopt;
    }
    for (const QString& entry : entries) {
        co_await remove(entry);
    }
}

QCoro::Task<> GoogleTokenStore::adoptClearTextEntries() {
    PreferenceStore& preferences = preferenceStore();
    const QString prefix = keyPrefix();
    for (const QString& key : preferences.keys()) {
        if (!key.startsWith(prefix)) {
            continue;
        }
        if (const std::optional<QString> value = preferences.getString(key)) {
            // Cutting off the prefix leaves the bare entry name, such as "accessToken", and write
            // puts the same prefix back for the keychain.
            co_await write(key.mid(prefix.size()), *value);
        }
        preferences.remove(key);
    }
}
