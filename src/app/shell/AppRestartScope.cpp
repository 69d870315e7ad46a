/*
 * Owns the provider scope and the routed application built on it, and replaces both together on a
 * restart.
 */
#include "app/shell/AppRestartScope.h"

#include "app/shell/RootApp.h"
#include "app/shell/GoogleLinkedAccount.h"
#include "platform/core/ProviderScope.h"

#include <QTimer>
#include <QVBoxLayout>

AppRestartScope::AppRestartScope(QWidget* parent) : AppRestartHost(parent) {
    setObjectName(QStringLiteral("appRestartScope"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build();
}

// Without this, the scope, a member, would be destroyed before the child widgets that refer to it.
AppRestartScope::~AppRestartScope() { tearDown(); }

void AppRestartScope::build() {
    scope_ = std::make_unique<ProviderScope>();
    // The directory and the referral programme know the account through the Google link.
    scope_->overrideWith(linkedAccountProvider, makeGoogleLinkedAccount);
    rootApp_ = new RootApp(*scope_, this);
    layout()->addWidget(rootApp_);
}

void AppRestartScope::tearDown() {
    delete rootApp_;
    rootApp_ = nullptr;
    scope_.reset();
}

void AppRestartScope::scheduleRestart() {
    if (restartPending_) {
        return;
    }
    restartPending_ = true;
    // Deferred because the caller may itself be part of what is torn down. The flag is cleared
    // first, so a request made during the rebuild counts as a new one.
    QTimer::singleShot(0, this, [this] {
        restartPending_ = false;
        tearDown();
        build();
    });
}
