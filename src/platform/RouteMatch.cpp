#include "platform/RouteMatch.h"

#include <QUrl>

std::optional<RouteMatch> RouteMatch::match(const QString& pattern, const QString& location,
                                            const QVariant& extra) {
    RouteMatch result;
    result.location_ = location;
    result.parsed_ = Location::parse(location);
    result.extra_ = extra;
    const QStringList wanted = pattern.split(u'/', Qt::SkipEmptyParts);
    const QStringList given = result.parsed_.path().split(u'/', Qt::SkipEmptyParts);
    if (wanted.size() != given.size()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (wanted[i].startsWith(u':')) {
            result.pathParams_.insert(wanted[i].mid(1), QUrl::fromPercentEncoding(given[i].toUtf8()));
        } else if (wanted[i] != given[i]) {
            return std::nullopt;
        }
    }
    return result;
}

qint64 RouteMatch::intParam(const QString& name) const {
    bool ok = false;
    const qint64 value = pathParam(name).toLongLong(&ok, 10);
    return ok ? value : 0;
}
