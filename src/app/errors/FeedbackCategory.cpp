/*
 * Maps categories to their stored names and back. A new category needs a line in both functions,
 * because an unmatched name reads back as general without any error.
 */
#include "app/errors/FeedbackCategory.h"

QString feedbackCategoryName(FeedbackCategory category) {
    switch (category) {
        case FeedbackCategory::bug:
            return QStringLiteral("bug");
        case FeedbackCategory::featureRequest:
            return QStringLiteral("featureRequest");
        case FeedbackCategory::general:
            // Falls to the return below, which gives the function a result on every path.
            break;
    }
    return QStringLiteral("general");
}

FeedbackCategory feedbackCategoryFromName(const QString& name) {
    if (name == QLatin1String("bug")) {
        return FeedbackCategory::bug;
    }
    if (name == QLatin1String("featureRequest")) {
        return FeedbackCategory::featureRequest;
    }
    return FeedbackCategory::general;
}
