#pragma once

#include "app/errors/ErrorReport.h"
#include "app/feedback/FeedbackDraft.h"

#include <optional>

// The pending error report and the feedback draft, each kept as JSON text in the program's
// preference store. Holds no state of its own: every instance reads and writes the same keys.
// The preference store answers from memory and writes its file at once, so these are plain calls;
// a write throws AppError when the file cannot be replaced.
class FeedbackStore {
public:
    static const QString pendingReportKey;
    static const QString draftKey;

    // None when nothing usable is stored (missing, not JSON, not an object, a bad field); the
    // stored text then stays as it is.
    std::optional<ErrorReport> loadPendingReport() const;
    void savePendingReport(const ErrorReport& report);
    void clearPendingReport();

    std::optional<FeedbackDraft> loadDraft() const;
    void saveDraft(const FeedbackDraft& draft);
    void clearDraft();
};
