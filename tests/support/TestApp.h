#pragma once

#include "app/shell/AppRestartScope.h"
#include "app/shell/MainWindow.h"
#include "app/shell/RootApp.h"
#include "platform/Router.h"
#include "platform/core/ProviderScope.h"
#include "support/TempAppPaths.h"
#include "support/TempPreferences.h"
#include "support/WaitForTask.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

// The whole program in a test: its own Documents folder and preference file, the main window
// (offscreen), started up and showing "/". Preferences may be set before start().
class TestApp {
public:
    TestApp() = default;
    ~TestApp() {
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TempAppPaths& paths() { return paths_; }
    TempPreferences& preferences() { return preferences_; }

    // Builds the window and waits until the home dashboard is shown.
    void start() {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        waitForLocation(QStringLiteral("/"));
    }

    MainWindow& window() { return *window_; }
    ProviderScope& scope() { return window_->restartScope()->scope(); }
    Router& router() { return *window_->restartScope()->rootApp()->router(); }

    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
        return ::waitUntil(condition, timeoutMs);
    }
    bool waitForLocation(const QString& location) {
        return waitUntil([&] {
            RootApp* root = window_->restartScope()->rootApp();
            return root && root->router() && root->router()->currentLocation() == location;
        });
    }

    template <class W>
    W* find(const QString& objectName) {
        return window_->findChild<W*>(objectName);
    }

private:
    TempAppPaths paths_;
    TempPreferences preferences_;
    std::unique_ptr<MainWindow> window_;
};
