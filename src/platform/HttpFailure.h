#pragma once

#include "platform/core/AppError.h"

// How a request failed when no HTTP status came back (a status, any status, is an answer instead).
enum class HttpFailureKind {
    timedOut,           // one of our own time limits passed first
    connectionRefused,  // nothing listens at the address
    hostNotFound,       // the host name does not resolve
    connectionClosed,   // the peer closed the connection before the answer was complete
    socketTimeout,      // the network stack gave up on the connection
    other,              // anything else, an oversized answer included
};

// A request that got no answer. The text names the method and the address without its query, so
// nothing a query carries reaches a message.
class HttpFailure : public AppError {
public:
    HttpFailure(HttpFailureKind kind, const QString& text) : AppError(text), kind_(kind) {}
    HttpFailureKind kind() const { return kind_; }

private:
    HttpFailureKind kind_;
};
