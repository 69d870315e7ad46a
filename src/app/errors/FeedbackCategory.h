#pragma once

#include <QString>

// What a feedback mail or a captured error report is about.
enum class FeedbackCategory { general, bug, featureRequest };

// "general", "bug" or "featureRequest": the form written into stored JSON.
QString feedbackCategoryName(FeedbackCategory category);

// Exactly "bug" or "featureRequest" give those; any other text (another letter case too) gives general.
FeedbackCategory feedbackCategoryFromName(const QString& name);
