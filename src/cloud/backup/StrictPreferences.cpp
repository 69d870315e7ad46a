/*
 * Both typed reads go through noteWrongType, which asks the store again whether the key of an
 * empty result exists; a key read twice is noted twice.
 */
#include "cloud/backup/StrictPreferences.h"

#include "platform/core/PreferenceStore.h"

template <class T>
std::optional<T> StrictPreferences::noteWrongType(const QString& key, std::optional<T> value) {
    if (!value && preferenceStore().contains(key)) {
        leftOut_.append(key);
    }
    return value;
}

std::optional<QString> StrictPreferences::text(const QString& key) {
    return noteWrongType(key, preferenceStore().getString(key));
}

std::optional<bool> StrictPreferences::flag(const QString& key) {
    return noteWrongType(key, preferenceStore().getBool(key));
}
