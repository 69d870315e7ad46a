#pragma once

#include "app/errors/FeedbackCategory.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// One captured error, or the report a user sends as feedback.
struct ErrorReport {
    FeedbackCategory category = FeedbackCategory::general;
    std::optional<QString> message;
    std::optional<QString> errorSummary;  // the text form of the error
    std::optional<QString> stackTrace;
    std::optional<QString> errorSource;  // which handler caught the error
    std::optional<QString> currentRoute;
    QDateTime occurredAt;  // local time
    bool isUnhandledError = false;

    // Every field under its own key in a fixed order; absent fields are written as null.
    nlohmann::ordered_json toJson() const;
    // None when "occurredAt" is missing or not an ISO-8601 date-time, or a value has the wrong kind.
    static std::optional<ErrorReport> fromJson(const nlohmann::ordered_json& object);
};

// The same error seen again: equal summary, stack trace, source and route (an absent one equals an
// absent one). Category, message, time and the unhandled flag do not count.
bool sameErrorReport(const ErrorReport& a, const ErrorReport& b);

// Carried as the extra value of a navigation (the feedback form opened for a captured error).
Q_DECLARE_METATYPE(ErrorReport)
