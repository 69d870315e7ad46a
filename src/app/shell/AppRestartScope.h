#pragma once

#include "platform/AppRestartHost.h"

#include <memory>

class ProviderScope;
class RootApp;

// Holds the one provider scope and the routed application, and can throw both away and build them
// again (after a restore the whole program must start over on the new data).
class AppRestartScope : public AppRestartHost {
    Q_OBJECT
public:
    explicit AppRestartScope(QWidget* parent = nullptr);
    ~AppRestartScope() override;

    RootApp* rootApp() const { return rootApp_; }
    ProviderScope& scope() const { return *scope_; }

    // On the next turn of the event loop: the routed application goes first, then the provider scope
    // (which closes the database), then both are built afresh. Several requests make one restart.
    void scheduleRestart() override;

private:
    void build();
    void tearDown();

    std::unique_ptr<ProviderScope> scope_;
    RootApp* rootApp_ = nullptr;
    bool restartPending_ = false;
};
