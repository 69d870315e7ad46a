#include "app/errors/ErrorHooks.h"

#include "app/errors/ErrorReporter.h"
#include "app/errors/ErrorText.h"
#include "platform/UnhandledErrors.h"

namespace {

// C++ exceptions carry no stack trace and the handler's own call site cannot be read portably, so
// reports go without one; the summary names the exception's type and message.
void handleUnhandledError(std::exception_ptr error, UnhandledErrorSource source) {
    switch (source) {
        case UnhandledErrorSource::eventHandler:
            // Qt has no presentation of its own for an exception from an event handler; the console is
            // where it would have gone.
            qWarning("Unhandled error in an event handler: %s", qUtf8Printable(errorText(error)));
            errorReporter().recordUnhandledError(error, QString::fromLatin1(frameworkErrorSource),
                                                 std::nullopt);
            break;
        case UnhandledErrorSource::asyncTask:
            errorReporter().recordUnhandledError(error, QString::fromLatin1(platformDispatcherSource),
                                                 std::nullopt);
            break;
        case UnhandledErrorSource::toldOnScreen:
            errorReporter().recordUnhandledError(error, QString::fromLatin1(platformDispatcherSource),
                                                 std::nullopt, ErrorReporter::Prompt::atNextStart);
            break;
    }
}

}  // namespace

void installErrorHooks() {
    setUnhandledErrorHandler(handleUnhandledError);
}
