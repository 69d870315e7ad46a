/*
 * Sorts a caught failure into a kind of network trouble by rethrowing it and looking at its type.
 * The pointer must hold an exception, because rethrowing a null one is undefined; other exception
 * types give none.
 */
#include "directory/NetworkTrouble.h"

#include "platform/HttpFailure.h"

std::optional<NetworkTrouble> networkTroubleOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure& http) {
        switch (http.kind()) {
        case HttpFailureKind::timedOut: return NetworkTrouble::timeLimit;
        case HttpFailureKind::other: return NetworkTrouble::otherClient;
        case HttpFailureKind::connectionRefused:
        case HttpFailureKind::hostNotFound:
        case HttpFailureKind::connectionClosed:
        case HttpFailureKind::socketTimeout: return NetworkTrouble::connection;
        }
    } catch (...) {
    }
    return std::nullopt;
}
