#pragma once

// The answer to asking for more of the account (a Drive scope): granted; declined (by the user, or
// no account could sign in); or none, because a newer sign-in took the place of this one before the
// user answered it, which the caller must not take for a refusal.
enum class ScopeAnswer { granted, declined, superseded };
