#pragma once

#include <functional>

// What the user waits for after an action: the time from the action until the event loop has
// nothing left to do and would wait for input (QAbstractEventDispatcher::aboutToBlock). Run with
// QT_NO_GLIB=1, so the dispatcher is Qt's own and says so exactly then.
double msUntilIdle(const std::function<void()>& action);
// Turns the event loop until the condition holds when it falls idle.
void runUntilIdleWith(const std::function<bool()>& condition);
