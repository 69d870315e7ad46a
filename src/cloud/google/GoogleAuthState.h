#pragma once

#include "cloud/google/GoogleAccountInfo.h"

#include <QString>

#include <optional>

// Whether a Google account is linked: signed out, a link or unlink running, linked to an account,
// or the last link, unlink or restore failed with a message.
class GoogleAuthState {
public:
    enum class Kind { signedOut, linkInProgress, linked, error };

    static GoogleAuthState signedOut() { return GoogleAuthState(Kind::signedOut); }
    static GoogleAuthState linkInProgress() { return GoogleAuthState(Kind::linkInProgress); }
    static GoogleAuthState linked(GoogleAccountInfo account);
    // malayMessage: the failure's own Malay words, when it has them.
    static GoogleAuthState error(QString message, QString malayMessage = {});

    Kind kind() const { return kind_; }
    bool isLinked() const { return kind_ == Kind::linked; }
    // The account while linked, nullptr otherwise.
    const GoogleAccountInfo* account() const { return account_ ? &*account_ : nullptr; }
    // The failure's text in the error state, empty otherwise.
    const QString& message() const { return message_; }
    // The failure's Malay words when it has its own, empty otherwise.
    const QString& malayMessage() const { return malayMessage_; }

    bool operator==(const GoogleAuthState&) const = default;
    // "GoogleAuthState.signedOut()", "GoogleAuthState.linked(account: …)", "GoogleAuthState.error(message: …)".
    QString toString() const;

private:
    explicit GoogleAuthState(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::optional<GoogleAccountInfo> account_;
    QString message_;
    QString malayMessage_;
};
