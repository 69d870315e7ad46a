#pragma once

#include <exception>
#include <functional>

// Where an error that nothing caught was caught in the end.
enum class UnhandledErrorSource {
    eventHandler,  // escaped an event handler or slot (the application object's notify)
    asyncTask,     // escaped a coroutine started with startTask
    toldOnScreen,  // a fault the screen where it happened tells of: recorded, offered at the next start
};

using UnhandledErrorHandler = std::function<void(std::exception_ptr, UnhandledErrorSource)>;

// The error capture installs its handler once at start-up; until then errors are written to stderr.
// Returns the handler it replaces, so a test can put that one back.
UnhandledErrorHandler setUnhandledErrorHandler(UnhandledErrorHandler handler);
void reportUnhandledError(std::exception_ptr error, UnhandledErrorSource source);
