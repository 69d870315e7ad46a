#pragma once

#include "app/errors/FeedbackCategory.h"

#include <QString>

// The category as the feedback form names it, in English or Malay.
QString feedbackCategoryLabel(FeedbackCategory category, bool malay);
