/*
 * Turns a draft into a JSON object and back, writing an absent contact as null, which reads back
 * as none.
 */
#include "app/feedback/FeedbackDraft.h"

#include "app/errors/IsoDateTime.h"
#include "app/errors/JsonFields.h"

nlohmann::ordered_json FeedbackDraft::toJson() const {
    return nlohmann::ordered_json{
        {"category", feedbackCategoryName(category).toStdString()},
        {"message", message.toStdString()},
        {"contactInfo", jsonText(contactInfo)},
        {"includeDiagnostics", includeDiagnostics},
        {"updatedAt", isoDateTimeText(updatedAt).toStdString()},
    };
}

std::optional<FeedbackDraft> FeedbackDraft::fromJson(const nlohmann::ordered_json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    try {
        // A missing or null date reads as empty text, which does not parse, so such an object
        // gives no draft.
        const std::optional<QDateTime> updatedAt = tryParseIsoDate(textOr(object, "updatedAt", QString()));
        if (!updatedAt) {
            return std::nullopt;
        }
        FeedbackDraft draft;
        // Unlike the fields below, a category of the wrong kind does not throw but becomes
        // general, so it does not cost the user the draft.
        draft.category = categoryOf(object);
        draft.message = textOr(object, "message", QString());
        draft.contactInfo = optionalText(object, "contactInfo");
        draft.includeDiagnostics = boolOr(object, "includeDiagnostics", true);
        draft.updatedAt = *updatedAt;
        return draft;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a value of the wrong kind
    }
}
