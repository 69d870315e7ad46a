/*
 * Uses the state's Malay message only when Malay is chosen and that message is not empty.
 */
#include "cloud/google/LinkFailureWords.h"

#include "cloud/google/GoogleAuthState.h"
#include "ui/l10n/PlainFailureWords.h"

QString linkFailureWords(const GoogleAuthState& state, bool malay) {
    if (malay && !state.malayMessage().isEmpty()) {
        return state.malayMessage();
    }
    return plainFailureWords(state.message(), QStringLiteral("Google"), malay);
}
