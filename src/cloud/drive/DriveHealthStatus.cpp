/*
 * Writes a health status as one line of text, with flags as true or false and absent optionals as
 * the word null.
 */
#include "cloud/drive/DriveHealthStatus.h"

namespace {

QString yesNo(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

QString DriveHealthStatus::toString() const {
    // The multi-argument arg() fills all places in one pass, so a "%5" inside lastError stays as
    // text.
    return QStringLiteral("DriveHealthStatus(isLinked: %1, isReachable: %2, hasAppFolders: %3, lastError: %4, "
                          "lastCheckedAt: %5)")
        .arg(yesNo(isLinked), yesNo(isReachable), yesNo(hasAppFolders), lastError.value_or(QStringLiteral("null")),
             lastCheckedAt ? lastCheckedAt->toString(Qt::ISODateWithMs) : QStringLiteral("null"));
}
