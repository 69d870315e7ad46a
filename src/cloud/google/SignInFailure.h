#pragma once

#include "platform/core/AppError.h"

// A sign-in failure the program words itself, in both languages: the English text is the one the link
// state records; a Malay screen shows the Malay one.
class SignInFailure : public AppError {
public:
    SignInFailure(const QString& english, QString malay) : AppError(english), malay_(std::move(malay)) {}
    const QString& malay() const { return malay_; }

private:
    QString malay_;
};
