/*
 * Builds the two link states that carry data and prints a state as text.
 */
#include "cloud/google/GoogleAuthState.h"

GoogleAuthState GoogleAuthState::linked(GoogleAccountInfo account) {
    GoogleAuthState state(Kind::linked);
    state.account_ = std::move(account);
    return state;
}

GoogleAuthState GoogleAuthState::error(QString message, QString malayMessage) {
    GoogleAuthState state(Kind::error);
    state.message_ = std::move(message);
    state.malayMessage_ = std::move(malayMessage);
    return state;
}

QString GoogleAuthState::toString() const {
    switch (kind_) {
    case Kind::signedOut:
        return QStringLiteral("GoogleAuthState.signedOut()");
    case Kind::linkInProgress:
        return QStringLiteral("GoogleAuthState.linkInProgress()");
    case Kind::linked:
        // The account is present here, because linked() is the one place that makes this kind and
        // it fills the field.
        return QStringLiteral("GoogleAuthState.linked(account: %1)").arg(account_->toString());
    case Kind::error:
        // The Malay words are left out, although equality compares them: two unequal error states
        // can print alike.
        return QStringLiteral("GoogleAuthState.error(message: %1)").arg(message_);
    }
    return {};
}
