#pragma once

#include "cloud/google/GoogleAccountInfo.h"
#include "cloud/google/ScopeAnswer.h"
#include "platform/HttpMessage.h"
#include "platform/core/Provider.h"

#include <QCoroTask>

#include <optional>

class GoogleSignIn;

// The few things the program asks of the sign-in client. Catches nothing: failures reach the caller,
// except that a silent sign-in never fails.
class GoogleSignInService {
public:
    explicit GoogleSignInService(GoogleSignIn& client);

    // The account signed in during this run, else the result of a silent sign-in.
    QCoro::Task<std::optional<GoogleAccountInfo>> currentAccount();
    QCoro::Task<std::optional<GoogleAccountInfo>> signIn();
    // Yes when Google confirmed the revoke; the tokens are forgotten either way.
    QCoro::Task<bool> disconnect();
    QCoro::Task<std::optional<HttpHeaders>> authHeaders();
    // Declined, without any prompt, when no account signs in silently; otherwise the answer to asking
    // for the Drive scope, which opens the browser only when the scope is not granted yet.
    QCoro::Task<ScopeAnswer> requestDriveFileAccess();
    QCoro::Task<ScopeAnswer> requestDriveReadAccess();

private:
    QCoro::Task<ScopeAnswer> requestDriveScope(QString scope);

    GoogleSignIn& client_;
};

extern const Provider<GoogleSignInService> googleSignInServiceProvider;
