/*
 * Maps each path of the program to a factory that builds its screen when the route is matched. The
 * start-up value decides redirects, while the scope is handed on to the screens. The two templates
 * cover the common shapes, a screen needing only the scope and a screen of one measurement
 * profile; the remaining routes spell out their own factory. The factories keep a reference to the
 * scope, so it must outlive the table.
 */
#include "app/shell/AppRoutes.h"

#include "app/about/AboutScreen.h"
#include "app/dashboard/HomeDashboardScreen.h"
#include "app/feedback/FeedbackScreen.h"
#include "app/settings/SettingsScreen.h"
#include "app/shell/GuardedPage.h"
#include "app/shell/StartupRedirect.h"
#include "app/shell/StartupScreen.h"
#include "app/support/SupportScreen.h"
#include "cloud/google/AccountScreen.h"
#include "customers/CustomerDetailScreen.h"
#include "customers/CustomersScreen.h"
#include "directory/screen/DirectoryScreen.h"
#include "orders/images/ImageListScreen.h"
#include "orders/list/OrderCalendarScreen.h"
#include "orders/list/OrdersScreen.h"
#include "orders/list/ProfileOrdersScreen.h"

namespace {

// The feedback form is opened with a captured error only when the extra value is one.
std::optional<ErrorReport> reportFromExtra(const QVariant& extra) {
    // The stored type must be exactly ErrorReport. An empty extra, or one of another type, gives
    // no report, and the form opens without one.
    if (extra.metaType() != QMetaType::fromType<ErrorReport>()) {
        return std::nullopt;
    }
    return extra.value<ErrorReport>();
}

// The pages of one measurement profile: the ids from the path, the names from the query.
template <class Screen>
auto profilePage(ProviderScope& scope) {
    // The arguments are passed by position, so a Screen must take the customer id before the
    // profile id and the customer name before the label; swapped ids would still compile. For
    // "/customers/7/profiles/3/orders?customerName=Ana&profileLabel=Suit" it receives 7, 3, "Ana"
    // and "Suit".
    return [&scope](const RouteMatch& match, QWidget* parent) {
        return guardedPage<Screen>(parent, scope, match.intParam(QStringLiteral("customerId")),
                                   match.intParam(QStringLiteral("profileId")),
                                   match.queryParam(QStringLiteral("customerName")),
                                   match.queryParam(QStringLiteral("profileLabel")));
    };
}

// A guarded screen whose only argument is the scope.
template <class Screen>
auto scopePage(ProviderScope& scope) {
    return [&scope](const RouteMatch&, QWidget* parent) { return guardedPage<Screen>(parent, scope); };
}

}  // namespace

RouteTable buildRouter(const AsyncValue<AppStartupState>& startup, ProviderScope& scope) {
    RouteTable table;
    table.initialLocation = QStringLiteral("/startup");
    // The start-up value is copied into the redirect, so this table keeps judging by it; a later
    // value needs a new table.
    table.redirect = [startup](const QString& location) { return startupRedirect(startup, location); };
    // The start-up screen and the home dashboard are built directly, while the other routes go
    // through guardedPage. The names after the colons must match those given to intParam.
    table.routes = {
        {QStringLiteral("/startup"),
         [&scope](const RouteMatch&, QWidget* parent) { return new StartupScreen(scope, parent); }},
        {QStringLiteral("/"),
         [&scope](const RouteMatch&, QWidget* parent) { return new HomeDashboardScreen(scope, parent); }},
        {QStringLiteral("/customers"), scopePage<CustomersScreen>(scope)},
        {QStringLiteral("/customers/:customerId/profiles"),
         [&scope](const RouteMatch& match, QWidget* parent) {
             // The customer's name is under "name" here, but under "customerName" on the profile
             // pages, so links to the two must differ.
             return guardedPage<CustomerDetailScreen>(parent, scope,
                                                      match.intParam(QStringLiteral("customerId")),
                                                      match.queryParam(QStringLiteral("name")));
         }},
        {QStringLiteral("/customers/:customerId/profiles/:profileId/images"),
         profilePage<ProfileImagesScreen>(scope)},
        {QStringLiteral("/customers/:customerId/profiles/:profileId/orders"),
         profilePage<ProfileOrdersScreen>(scope)},
        {QStringLiteral("/orders"), scopePage<OrdersScreen>(scope)},
        {QStringLiteral("/orders/calendar"), scopePage<OrderCalendarScreen>(scope)},
        {QStringLiteral("/account"), scopePage<AccountScreen>(scope)},
        {QStringLiteral("/directory"), scopePage<DirectoryScreen>(scope)},
        {QStringLiteral("/settings"), scopePage<SettingsScreen>(scope)},
        {QStringLiteral("/about"), scopePage<AboutScreen>(scope)},
        {QStringLiteral("/support"), scopePage<SupportScreen>(scope)},
        {QStringLiteral("/feedback"),
         [&scope](const RouteMatch& match, QWidget* parent) {
             return guardedPage<FeedbackScreen>(parent, scope, reportFromExtra(match.extra()));
         }},
    };
    return table;
}
