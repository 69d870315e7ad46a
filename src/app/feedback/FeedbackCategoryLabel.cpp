/*
 * Maps a category to its English or Malay display text; general leaves the switch by break, so the
 * final return also covers a value outside the enumerators.
 */
#include "app/feedback/FeedbackCategoryLabel.h"

QString feedbackCategoryLabel(FeedbackCategory category, bool malay) {
    switch (category) {
        case FeedbackCategory::bug:
            return malay ? QStringLiteral("Pepijat / isu") : QStringLiteral("Bug / issue");
        case FeedbackCategory::featureRequest:
            return malay ? QStringLiteral("Permintaan ciri baharu") : QStringLiteral("Feature request");
        case FeedbackCategory::general:
            break;
    }
    return malay ? QStringLiteral("Maklum balas umum") : QStringLiteral("General feedback");
}
