#pragma once

#include "app/shell/MainWindow.h"

#include <memory>

class ProviderScope;
class Router;

// The program as main() starts it, on the shop in $HOME/Documents, run until it is idle on the
// dashboard with everything it shows read.
class StartedProgram {
public:
    StartedProgram();

    MainWindow& window() { return *window_; }
    Router& router();
    ProviderScope& scope();

private:
    std::unique_ptr<MainWindow> window_;  // made after the start-up steps, as main() does
};
