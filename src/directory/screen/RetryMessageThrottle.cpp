/*
 * Shows a retry message unless the previous one is too recent, using the time of the last message
 * that was really shown.
 */
#include "directory/screen/RetryMessageThrottle.h"

#include "platform/core/Clock.h"
#include "ui/widgets/SnackbarHost.h"

void RetryMessageThrottle::show(const QWidget* context, const QString& text) {
    const auto now = appClock().monotonicNow();
    // Whole seconds are compared, so 1.9 counts as 1 and stays silent, while 2.0 shows. A silenced
    // call leaves lastShown_ alone, so steady failures can't hold messages back for good.
    if (lastShown_ && std::chrono::duration_cast<std::chrono::seconds>(now - *lastShown_).count() <= 1) {
        return;
    }
    lastShown_ = now;
    showSnackbar(context, text + QStringLiteral(". Sila cuba lagi."));
}
