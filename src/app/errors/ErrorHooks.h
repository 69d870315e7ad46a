#pragma once

// Source tags written into reports and mails: the error escaped an event handler (caught by the
// application object), or it escaped an asynchronous task.
inline constexpr char frameworkErrorSource[] = "qt_event_error";
inline constexpr char platformDispatcherSource[] = "platform_dispatcher";

// Hands every error that nothing caught to the error reporter. Called once at start-up, before
// the user interface starts.
void installErrorHooks();
