#pragma once

#include "platform/Location.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// What a page builder gets: the matched location with its path parameters, its decoded query
// parameters and the extra value handed to push.
class RouteMatch {
public:
    // Matches a pattern such as "/customers/:customerId/profiles" segment by segment; absent when the
    // location's path does not fit it.
    static std::optional<RouteMatch> match(const QString& pattern, const Location& location,
                                           const QVariant& extra);

    QString pathParam(const QString& name) const { return pathParams_.value(name); }
    // The parameter read as a decimal whole number; anything else (such as "abc") reads as 0.
    qint64 intParam(const QString& name) const;
    std::optional<QString> queryParam(const QString& name) const { return parsed_.queryValue(name); }
    const QVariant& extra() const { return extra_; }

private:
    Location parsed_;
    QHash<QString, QString> pathParams_;
    QVariant extra_;
};
