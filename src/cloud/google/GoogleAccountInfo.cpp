/*
 * Puts an account into one line of text.
 */
#include "cloud/google/GoogleAccountInfo.h"

namespace {

// Only an absent value prints as "null"; a present but empty one prints as nothing.
QString orNull(const std::optional<QString>& text) { return text.value_or(QStringLiteral("null")); }

}  // namespace

QString GoogleAccountInfo::toString() const {
    // One arg() call fills the three places in a single pass, so a "%2" inside an e-mail or name
    // stays as it is.
    return QStringLiteral("GoogleAccountInfo(email: %1, displayName: %2, photoUrl: %3)")
        .arg(email, orNull(displayName), orNull(photoUrl));
}
