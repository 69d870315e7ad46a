#pragma once

#include <QString>

#include <chrono>
#include <optional>

class QWidget;

// Network trouble messages of the directory screen and its map: at most one every 2 seconds, each
// followed by ". Sila cuba lagi.". Counted on the monotonic clock, so changing the system time
// cannot silence or repeat them.
class RetryMessageThrottle {
public:
    // Shows the message over `context` unless one was shown less than 2 whole seconds ago.
    void show(const QWidget* context, const QString& text);

private:
    std::optional<std::chrono::steady_clock::time_point> lastShown_;
};
