#include "app/dashboard/HomeDashboardScreen.h"

#include "app/l10n/AppLocalizations.h"
#include "app/navigation/ScreenScaffold.h"
#include "platform/SnackbarHost.h"
#include "platform/core/Clock.h"

#include <QVBoxLayout>

HomeDashboardScreen::HomeDashboardScreen(ProviderScope& scope, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("homeDashboardScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scaffold = new ScreenScaffold(scope, ScreenScaffold::Leading::drawer, this);
    // The dashboard's cards join with the dashboard itself.
    scaffold->setBody(new QWidget(scaffold));
    scaffold->setDock(BottomDockTab::dashboard);
    layout->addWidget(scaffold);
}

bool HomeDashboardScreen::handleBackRequest() {
    if (exitRule_.onBackPress(appClock().monotonicNow()) == BackPressExitRule::Outcome::exit) {
        window()->close();
        return true;
    }
    if (SnackbarHost* snackbars = SnackbarHost::of(this); snackbars && isVisible()) {
        snackbars->hideCurrent();
        snackbars->show(pickText(this, QStringLiteral("Press back again to exit."),
                                 QStringLiteral("Tekan butang kembali sekali lagi untuk keluar.")));
    }
    return true;
}
