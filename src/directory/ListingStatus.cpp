/*
 * Maps status text to one of four fixed words, ignoring case and outer spaces: " LIVE " gives
 * "approved", "pending" gives "draft".
 */
#include "directory/ListingStatus.h"

#include <QStringList>

QString normalizeListingStatus(const QString& status) {
    static const QStringList known{QStringLiteral("submitted"), QStringLiteral("approved"),
                                   QStringLiteral("rejected"), QStringLiteral("draft")};
    const QString text = status.trimmed().toLower();
    if (text == QLatin1String("live")) {
        return QStringLiteral("approved");
    }
    return known.contains(text) ? text : QStringLiteral("draft");
}
