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
    if (extra.metaType() != QMetaType::fromType<ErrorReport>()) {
        return std::nullopt;
    }
    return extra.value<ErrorReport>();
}

// The pages of one measurement profile: the ids from the path, the names from the query.
template <class Screen>
auto profilePage(ProviderScope& scope, QWidget* host) {
    return [&scope, host](const RouteMatch& match) {
        return guardedPage(new Screen(scope, match.intParam(QStringLiteral("customerId")),
                                      match.intParam(QStringLiteral("profileId")),
                                      match.queryParam(QStringLiteral("customerName")),
                                      match.queryParam(QStringLiteral("profileLabel")), host));
    };
}

}  // namespace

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
        {QStringLiteral("/customers/:customerId/profiles/:profileId/images"),
         profilePage<ProfileImagesScreen>(scope, host)},
        {QStringLiteral("/customers/:customerId/profiles/:profileId/orders"),
         profilePage<ProfileOrdersScreen>(scope, host)},
        {QStringLiteral("/orders"),
         [&scope, host](const RouteMatch&) { return guardedPage(new OrdersScreen(scope, host)); }},
        {QStringLiteral("/orders/calendar"),
         [&scope, host](const RouteMatch&) { return guardedPage(new OrderCalendarScreen(scope, host)); }},
        {QStringLiteral("/account"),
         [&scope, host](const RouteMatch&) { return guardedPage(new AccountScreen(scope, host)); }},
        {QStringLiteral("/directory"),
         [&scope, host](const RouteMatch&) { return guardedPage(new DirectoryScreen(scope, host)); }},
        {QStringLiteral("/settings"),
         [&scope, host](const RouteMatch&) { return guardedPage(new SettingsScreen(scope, host)); }},
        {QStringLiteral("/about"),
         [&scope, host](const RouteMatch&) { return guardedPage(new AboutScreen(scope, host)); }},
        {QStringLiteral("/support"),
         [&scope, host](const RouteMatch&) { return guardedPage(new SupportScreen(scope, host)); }},
        {QStringLiteral("/feedback"),
         [&scope, host](const RouteMatch& match) {
             return guardedPage(new FeedbackScreen(scope, reportFromExtra(match.extra()), host));
         }},
    };
    return table;
}
