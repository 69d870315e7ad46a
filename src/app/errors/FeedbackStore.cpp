/*
 * Keeps two independent records as JSON text, each under its own preference key. Saving turns the
 * record into JSON and replaces the earlier text, loading parses the text and leaves the checking
 * of fields to the record's own fromJson, and clearing removes the key.
 */
#include "app/errors/FeedbackStore.h"

#include "platform/core/PreferenceStore.h"

namespace {

// The stored JSON object under the key; null when missing, empty or not JSON.
nlohmann::ordered_json storedJson(const QString& key) {
    const QString text = preferenceStore().getString(key).value_or(QString());
    if (text.isEmpty()) {
        return nullptr;
    }
    // With exceptions off, a parse error yields a discarded value, which ErrorReport::fromJson
    // turns into no report.
    return nlohmann::ordered_json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
}

void storeJson(const QString& key, const nlohmann::ordered_json& json) {
    preferenceStore().setString(key, QString::fromStdString(json.dump()));
}

}  // namespace

// If a key is changed, whatever is stored under the old one is no longer found.
const QString FeedbackStore::pendingReportKey = QStringLiteral("feedback_pending_unhandled_error_v1");
const QString FeedbackStore::draftKey = QStringLiteral("feedback_form_draft_v1");

std::optional<ErrorReport> FeedbackStore::loadPendingReport() const {
    return ErrorReport::fromJson(storedJson(pendingReportKey));
}

void FeedbackStore::savePendingReport(const ErrorReport& report) {
    storeJson(pendingReportKey, report.toJson());
}

void FeedbackStore::clearPendingReport() {
    preferenceStore().remove(pendingReportKey);
}

std::optional<FeedbackDraft> FeedbackStore::loadDraft() const {
    return FeedbackDraft::fromJson(storedJson(draftKey));
}

void FeedbackStore::saveDraft(const FeedbackDraft& draft) {
    storeJson(draftKey, draft.toJson());
}

void FeedbackStore::clearDraft() {
    preferenceStore().remove(draftKey);
}
