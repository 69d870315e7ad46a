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
    // Nothing runs off the event loop's thread: idle is when the dashboard shows everything.
    runUntilIdleWith([] { return true; });
}

Router& StartedProgram::router() {
    return *window_->restartScope()->rootApp()->router();
}

ProviderScope& StartedProgram::scope() {
    return window_->restartScope()->scope();
}
