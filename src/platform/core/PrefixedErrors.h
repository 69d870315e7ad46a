#pragma once

#include "platform/core/AppError.h"

// A failed request to an outside service: its text is "HttpException: " + the message.
class HttpException : public AppError {
public:
    explicit HttpException(const QString& message)
        : AppError(QStringLiteral("HttpException: ") + message), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// An operation called when the program is not in a state for it: "Bad state: " + the message.
class BadStateError : public AppError {
public:
    explicit BadStateError(const QString& message) : AppError(QStringLiteral("Bad state: ") + message), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
