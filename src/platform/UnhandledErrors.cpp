/*
 * Sends errors that nothing caught to one handler shared by the whole process, or logs them as Qt
 * warnings while none is set.
 */
#include "platform/UnhandledErrors.h"

#include <QtGlobal>

#include <utility>

namespace {

// Built on first use, so a report made during static initialization still finds it.
UnhandledErrorHandler& handler() {
    static UnhandledErrorHandler h;
    return h;
}

void printToStderr(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qWarning("Unhandled error: %s", e.what());
    } catch (...) {
        qWarning("Unhandled error of unknown type");
    }
}

}  // namespace

UnhandledErrorHandler setUnhandledErrorHandler(UnhandledErrorHandler h) {
    return std::exchange(handler(), std::move(h));
}

void reportUnhandledError(std::exception_ptr error, UnhandledErrorSource source) {
    if (handler()) {
        handler()(error, source);
    } else {
        printToStderr(error);
    }
}
