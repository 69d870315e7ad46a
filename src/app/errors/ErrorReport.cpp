/*
 * Converts an error report to and from a JSON object and decides when two reports describe the
 * same error. Reading gives a complete report or none, never a half-filled one. The keys are
 * spelled out in both directions, so a renamed key has to change in toJson and fromJson together.
 */
#include "app/errors/ErrorReport.h"

#include "app/errors/IsoDateTime.h"
#include "app/errors/JsonFields.h"

nlohmann::ordered_json ErrorReport::toJson() const {
    return nlohmann::ordered_json{
        {"category", feedbackCategoryName(category).toStdString()},
        {"message", jsonText(message)},
        {"errorSummary", jsonText(errorSummary)},
        {"stackTrace", jsonText(stackTrace)},
        {"errorSource", jsonText(errorSource)},
        {"currentRoute", jsonText(currentRoute)},
        {"occurredAt", isoDateTimeText(occurredAt).toStdString()},
        {"isUnhandledError", isUnhandledError},
    };
}

std::optional<ErrorReport> ErrorReport::fromJson(const nlohmann::ordered_json& object) {
    // Stored text that is missing or not JSON arrives here as null or as a discarded value, and
    // neither is an object.
    if (!object.is_object()) {
        return std::nullopt;
    }
    try {
        const std::optional<QDateTime> occurredAt = tryParseIsoDate(textOr(object, "occurredAt", QString()));
        if (!occurredAt) {
            return std::nullopt;
        }
        ErrorReport report;
        report.category = categoryOf(object);
        report.message = optionalText(object, "message");
        report.errorSummary = optionalText(object, "errorSummary");
        report.stackTrace = optionalText(object, "stackTrace");
        report.errorSource = optionalText(object, "errorSource");
        report.currentRoute = optionalText(object, "currentRoute");
        report.occurredAt = *occurredAt;
        report.isUnhandledError = boolOr(object, "isUnhandledError", false);
        return report;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a value of the wrong kind
    }
}

bool sameErrorReport(const ErrorReport& a, const ErrorReport& b) {
    // These are comparisons of optionals, so an absent field differs from one that holds an empty
    // text.
    return a.errorSummary == b.errorSummary && a.stackTrace == b.stackTrace &&
           a.errorSource == b.errorSource && a.currentRoute == b.currentRoute;
}
