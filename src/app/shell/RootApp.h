#pragma once

#include "app/l10n/LocalizationHost.h"

#include <QWidget>

#include <memory>

class AppLocalizations;
class ProviderScope;
class Router;

// The routed application: follows the start-up state, the theme mode and the language, and builds a
// new route table whenever one of them changes (which brings the user back to "/").
class RootApp : public QWidget, public LocalizationHost {
    Q_OBJECT
public:
    RootApp(ProviderScope& scope, QWidget* parent);
    ~RootApp() override;

    const AppLocalizations* localizations() const override { return localizations_.get(); }
    Router* router() const { return router_; }

private:
    void rebuild();

    ProviderScope& scope_;
    std::unique_ptr<AppLocalizations> localizations_;
    Router* router_ = nullptr;
    bool listening_ = false;
};
