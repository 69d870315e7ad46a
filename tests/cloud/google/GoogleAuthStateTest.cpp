/*
 * Checks the text form and the equality of GoogleAuthState for its four variants.
 */
#include "cloud/google/GoogleAuthState.h"

#include <gtest/gtest.h>

namespace {

// Without a photo, so the text form has to print null for it, and an account differing only in its
// photo address must compare unequal.
const GoogleAccountInfo siti{"siti@kedaijahit.my", "Siti", std::nullopt};

TEST(GoogleAuthState, TextFormsNameTheVariantAndPayload) {
    const std::pair<GoogleAuthState, QString> cases[] = {
        {GoogleAuthState::signedOut(), "GoogleAuthState.signedOut()"},
        {GoogleAuthState::linkInProgress(), "GoogleAuthState.linkInProgress()"},
        {GoogleAuthState::linked(siti),
         "GoogleAuthState.linked(account: GoogleAccountInfo(email: siti@kedaijahit.my, displayName: Siti, photoUrl: "
         "null))"},
        {GoogleAuthState::error("Bad state: x"), "GoogleAuthState.error(message: Bad state: x)"},
    };
    for (const auto& [state, text] : cases) {
        EXPECT_EQ(state.toString(), text);
    }
}

TEST(GoogleAuthState, EqualWhenTheSameVariantCarriesEqualPayloads) {
    // The right side holds a copy of the account, so equality has to come from the field values.
    EXPECT_EQ(GoogleAuthState::linked(siti), GoogleAuthState::linked(GoogleAccountInfo{siti}));
    EXPECT_NE(GoogleAuthState::linked(siti), GoogleAuthState::linked({"siti@kedaijahit.my", "Siti", "https://p"}));
    EXPECT_EQ(GoogleAuthState::error("a"), GoogleAuthState::error("a"));
    EXPECT_NE(GoogleAuthState::error("a"), GoogleAuthState::error("b"));
    EXPECT_NE(GoogleAuthState::signedOut(), GoogleAuthState::linkInProgress());
    // An error with an empty message is still an error: the variant counts even when there is no
    // text to tell it by.
    EXPECT_NE(GoogleAuthState::signedOut(), GoogleAuthState::error(""));
}

}  // namespace
