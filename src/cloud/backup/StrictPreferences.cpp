#include "cloud/backup/StrictPreferences.h"

#include "platform/core/AppError.h"
#include "platform/core/PreferenceStore.h"

namespace {

template <class T>
std::optional<T> strictRead(const QString& key, std::optional<T> value, const char* typeName) {
    if (!value && preferenceStore().contains(key)) {
        throw AppError(QStringLiteral("The stored setting \"%1\" is not %2.").arg(key, QLatin1String(typeName)));
    }
    return value;
}

}  // namespace

std::optional<QString> strictText(const QString& key) {
    return strictRead(key, preferenceStore().getString(key), "text");
}

std::optional<bool> strictFlag(const QString& key) {
    return strictRead(key, preferenceStore().getBool(key), "yes or no");
}
