/*
 * Reads the stored identifier, or makes a random UUID and stores it before returning it, so later
 * calls get the same one; a blank stored value counts as none.
 */
#include "directory/AppInstallId.h"

#include "platform/core/PreferenceStore.h"

#include <QUuid>

QString appInstallId() {
    static const QString key = QStringLiteral("app_install_id");
    PreferenceStore& store = preferenceStore();
    const QString stored = store.getString(key).value_or(QString()).trimmed();
    if (!stored.isEmpty()) {
        return stored;
    }
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    store.setString(key, made);
    return made;
}
