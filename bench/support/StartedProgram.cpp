#include "support/StartedProgram.h"

#include "app/errors/ErrorHooks.h"
#include "app/shell/AppRestartScope.h"
#include "app/shell/RootApp.h"
#include "cloud/google/DesktopGoogleSignIn.h"
#include "support/IdleTimer.h"

#include <QCoroTask>

StartedProgram::StartedProgram() {
    QCoro::waitFor(registerDesktopGoogleSignIn());
    installErrorHooks();
    window_ = std::make_unique<MainWindow>();
    window_->show();
    // A large shop's orders arrive from a worker: idle with the figures shown is when everything is read.
    runUntilIdleWith([this] {
        auto* loading = window_->findChild<QWidget*>(QStringLiteral("dashboardLoading"));
        return loading && loading->isHidden();
    });
}

Router& StartedProgram::router() {
    return *window_->restartScope()->rootApp()->router();
}

ProviderScope& StartedProgram::scope() {
    return window_->restartScope()->scope();
}
