#pragma once

#include "ui/l10n/LocalizationHost.h"
#include "ui/navigation/DrawerAccountHost.h"
#include "ui/navigation/ShellHost.h"

#include <QWidget>

#include <memory>

class AppLocalizations;
class ErrorReportOffer;
class ProviderScope;
class Router;

// The routed application: follows the start-up state, the theme mode and the language, and builds a
// new route table whenever one of them changes (which brings the user back to "/"). Captured error
// reports are offered to the user for as long as it lives, and storage failures shown as a message.
class RootApp : public QWidget, public LocalizationHost, public DrawerAccountHost, public ShellHost {
    Q_OBJECT
public:
    RootApp(ProviderScope& scope, QWidget* parent);
    ~RootApp() override;

    const AppLocalizations* localizations() const override { return localizations_.get(); }
    // The linked Google account, else the cached profile.
    DrawerAccount drawerAccount() const override;
    QCoro::Task<> showQuickAdd(ProviderScope& scope, QWidget* host) override;
    Router* router() const { return router_; }

private:
    void rebuild();

    ProviderScope& scope_;
    // Goes before the router does, so no offer outlives the pages it shows its prompt over.
    std::unique_ptr<ErrorReportOffer> errorReportOffer_;
    std::unique_ptr<AppLocalizations> localizations_;
    Router* router_ = nullptr;
    bool listening_ = false;
};
