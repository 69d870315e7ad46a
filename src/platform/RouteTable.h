#pragma once

#include "platform/RouteMatch.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Makes the page of a matched route as a child of the given parent, the router, which owns it.
using PageBuilder = std::function<QWidget*(const RouteMatch&, QWidget* parent)>;
// Run on every navigation: the location to go to instead, or nothing to stay.
using Redirect = std::function<std::optional<QString>(const QString& location)>;

struct Route {
    QString pattern;
    PageBuilder build;
};

// Everything the router knows about the program's screens. The routes are tried in order.
struct RouteTable {
    static constexpr int redirectLimit = 5;

    QString initialLocation = QStringLiteral("/");
    std::vector<Route> routes;
    Redirect redirect;
};
