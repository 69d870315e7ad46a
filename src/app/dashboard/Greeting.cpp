/*
 * Picks the words and the name of the dashboard's greeting from values passed in, without keeping
 * state.
 */
#include "app/dashboard/Greeting.h"

#include "cloud/google/CachedGoogleProfile.h"
#include "cloud/google/GoogleAuthState.h"

namespace {

std::optional<QString> nameOf(const std::optional<QString>& displayName, const std::optional<QString>& email) {
    const QString name = displayName.value_or(QString()).trimmed();
    if (!name.isEmpty()) {
        return name;
    }
    const QString address = email.value_or(QString()).trimmed();
    // Without an "@" the section is the whole text; with nothing before the "@" it is empty, and
    // there is no name.
    const QString local = address.section(u'@', 0, 0);
    return local.isEmpty() ? std::nullopt : std::optional(local);
}

}  // namespace

QString greetingForHour(int hour, bool malay) {
    if (hour >= 5 && hour <= 11) {
        return malay ? QStringLiteral("Selamat pagi") : QStringLiteral("Good morning");
    }
    if (hour >= 12 && hour <= 17) {
        return malay ? QStringLiteral("Selamat tengah hari") : QStringLiteral("Good afternoon");
    }
    // Reached by the hours 18 to 23 and also 0 to 4.
    return malay ? QStringLiteral("Selamat petang") : QStringLiteral("Good evening");
}

std::optional<QString> greetingName(const QString& businessName, const GoogleAuthState& link,
                                    const CachedGoogleProfile& cached) {
    const QString business = businessName.trimmed();
    if (!business.isEmpty()) {
        return business;
    }
    if (const GoogleAccountInfo* account = link.account()) {
        // A linked account with neither a display name nor an e-mail gives no name; the cached
        // profile is not tried.
        return nameOf(account->displayName, account->email);
    }
    return nameOf(cached.displayName, cached.email);
}
