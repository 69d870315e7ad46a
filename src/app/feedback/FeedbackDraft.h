#pragma once

#include "app/errors/FeedbackCategory.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// A feedback form the user saved to finish later.
struct FeedbackDraft {
    FeedbackCategory category = FeedbackCategory::general;
    QString message;
    std::optional<QString> contactInfo;
    bool includeDiagnostics = true;
    QDateTime updatedAt;  // local time

    nlohmann::ordered_json toJson() const;
    // None when "updatedAt" is missing or not an ISO-8601 date-time, or a value has the wrong kind.
    // A missing message reads as empty, a missing "includeDiagnostics" as true.
    static std::optional<FeedbackDraft> fromJson(const nlohmann::ordered_json& object);
};
