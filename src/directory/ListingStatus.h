#pragma once

#include <QString>

// One of "draft", "submitted", "approved", "rejected" for any status text the service sends;
// "live" means approved, anything unknown counts as a draft.
QString normalizeListingStatus(const QString& status);
