/*
 * Connects the application's shared state to what is on screen. Start-up, theme and language
 * changes all lead to rebuild, which applies theme and texts first and then gives the router a
 * table made for the new state. The router itself is created once and kept, so later rebuilds only
 * exchange its table.
 */
#include "app/shell/RootApp.h"

#include "app/errors/ErrorReportOffer.h"
#include "app/errors/ErrorReporter.h"
#include "app/shell/AppRoutes.h"
#include "app/shell/AppStartupState.h"
#include "app/shell/QuickAddSheet.h"
#include "cloud/google/CachedGoogleProfileController.h"
#include "cloud/google/DrawerAccountOfLink.h"
#include "cloud/google/GoogleAuthController.h"
#include "platform/Router.h"
#include "platform/core/ProviderScope.h"
#include "ui/l10n/AppLocalizations.h"
#include "ui/l10n/StorageFailureText.h"
#include "ui/preferences/LocaleNotifier.h"
#include "ui/preferences/ThemeModeNotifier.h"
#include "ui/theme/AppTheme.h"
#include "ui/theme/ThemeModeColors.h"
#include "ui/widgets/SnackbarHost.h"

#include <QApplication>
#include <QVBoxLayout>

RootApp::RootApp(ProviderScope& scope, QWidget* parent) : QWidget(parent), scope_(scope) {
    setObjectName(QStringLiteral("rootApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    errorReportOffer_ = std::make_unique<ErrorReportOffer>(scope_, *this);
    // Told where the user is, in the chosen language; the page keeps what was typed.
    errorReporter().listenStorageFailures(this, [this](const StorageError& error) {
        showSnackbar(this, storageFailureText(error, isMalay(this)));
    });

    // Calls that arrive while the listeners are still being registered are ignored; the
    // constructor then does one rebuild with all three in place.
    auto onChange = [this](auto&) {
        if (listening_) {
            rebuild();
        }
    };
    scope_.listen(appStartupProvider, this, std::function<void(AppStartupNotifier&)>(onChange));
    scope_.listen(themeModeProvider, this, std::function<void(ThemeModeNotifier&)>(onChange));
    scope_.listen(localeProvider, this, std::function<void(LocaleNotifier&)>(onChange));
    listening_ = true;
    rebuild();
}

RootApp::~RootApp() = default;

DrawerAccount RootApp::drawerAccount() const {
    return drawerAccountOf(scope_.read(googleAuthProvider).state(), scope_.read(cachedGoogleProfileProvider).state());
}

QCoro::Task<> RootApp::showQuickAdd(ProviderScope& scope, QWidget* host) { return showQuickAddSheet(scope, host); }

void RootApp::rebuild() {
    AppTheme::apply(*qApp, colorsForThemeMode(scope_.read(themeModeProvider).state()));

    const QString localeCode = scope_.read(localeProvider).state();
    // Replaced before the route table is built, so pages made from it find the new language. The
    // former object is destroyed here, so a pointer from localizations() must not be kept across a
    // rebuild.
    localizations_ = localizationsForLocale(localeCode);
    // Qt's own texts (standard buttons, date pickers) follow the same language.
    QLocale::setDefault(QLocale(localeCode == QLatin1String("ms") ? QLocale::Malay : QLocale::English,
                                QLocale::Malaysia));

    const AsyncValue<AppStartupState> startup = scope_.read(appStartupProvider).state();
    RouteTable table = buildRouter(startup, scope_);
    // Only the first rebuild creates the router, so pointers to it stay valid through theme and
    // language changes.
    if (!router_) {
        router_ = new Router(std::move(table), this);
        layout()->addWidget(router_);
    } else {
        router_->setRouteTable(std::move(table));
    }
    // After the new table is in place, so the stored report is offered on top of its pages.
    errorReportOffer_->followStartup(startup);
}
