#pragma once

#include <chrono>
#include <optional>

// A back request on the home dashboard first shows a hint; a second one within 2 seconds (2 s
// included) closes the program. Measured on the monotonic clock so a clock change cannot exit.
class BackPressExitRule {
public:
    enum class Outcome { showHint, exit };

    Outcome onBackPress(std::chrono::steady_clock::time_point now);

private:
    std::optional<std::chrono::steady_clock::time_point> lastBackPressAt_;
};
