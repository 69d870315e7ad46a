/*
 * Compares a pattern with a location's path and, when they fit, keeps the location, the extra
 * value and the named segments for a page builder to read.
 */
#include "platform/RouteMatch.h"

std::optional<RouteMatch> RouteMatch::match(const QString& pattern, const Location& location,
                                            const QVariant& extra) {
    const QStringList wanted = pattern.split(u'/', Qt::SkipEmptyParts);
    const QStringList given = location.path().split(u'/', Qt::SkipEmptyParts);
    if (wanted.size() != given.size()) {
        return std::nullopt;
    }
    RouteMatch result;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (wanted[i].startsWith(u':')) {
            // Decoded after the split, so a slash that decoding yields stays inside the value.
            result.pathParams_.insert(wanted[i].mid(1), Location::decode(given[i]));
        } else if (wanted[i] != given[i]) {
            return std::nullopt;
        }
    }
    result.parsed_ = location;
    result.extra_ = extra;
    return result;
}

qint64 RouteMatch::intParam(const QString& name) const {
    bool ok = false;
    // A missing parameter or a number too large for 64 bits fails here too.
    const qint64 value = pathParam(name).toLongLong(&ok, 10);
    return ok ? value : 0;
}
