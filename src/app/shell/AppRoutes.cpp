#include "app/shell/AppRoutes.h"

#include "app/dashboard/HomeDashboardScreen.h"
#include "app/settings/SettingsScreen.h"
#include "app/shell/GuardedPage.h"
#include "app/shell/StartupRedirect.h"
#include "app/shell/StartupScreen.h"
#include "customers/CustomerDetailScreen.h"
#include "customers/CustomersScreen.h"

RouteTable buildRouter(const AsyncValue<AppStartupState>& startup, ProviderScope& scope, QWidget* host) {
    RouteTable table;
    table.initialLocation = QStringLiteral("/startup");
    table.redirect = [startup](const QString& location) { return startupRedirect(startup, location); };
    table.routes = {
        {QStringLiteral("/startup"), [&scope, host](const RouteMatch&) { return new StartupScreen(scope, host); }},
        {QStringLiteral("/"), [&scope, host](const RouteMatch&) { return new HomeDashboardScreen(scope, host); }},
        {QStringLiteral("/customers"),
         [&scope, host](const RouteMatch&) { return guardedPage(new CustomersScreen(scope, host)); }},
        {QStringLiteral("/customers/:customerId/profiles"),
         [&scope, host](const RouteMatch& match) {
             return guardedPage(new CustomerDetailScreen(scope, match.intParam(QStringLiteral("customerId")),
                                                         match.queryParam(QStringLiteral("name")), host));
         }},
        {QStringLiteral("/settings"),
         [&scope, host](const RouteMatch&) { return guardedPage(new SettingsScreen(scope, host)); }},
    };
    return table;
}
