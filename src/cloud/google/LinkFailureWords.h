#pragma once

#include <QString>

class GoogleAuthState;

// What the user reads for a failed link, unlink or restore, in the chosen language: the failure's own
// words when it has them, otherwise the plain words for what was recorded.
QString linkFailureWords(const GoogleAuthState& state, bool malay);
