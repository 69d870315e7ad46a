#pragma once

// The start-up step before the error hooks and the user interface: opens the preference store,
// reading every preference into memory, so later reads never wait. A failure ends the program.
void registerDesktopGoogleSignIn();
