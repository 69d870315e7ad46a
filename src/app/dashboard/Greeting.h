#pragma once

#include <QString>

#include <optional>

class GoogleAuthState;
struct CachedGoogleProfile;

// "Good morning" from 5 to 11, "Good afternoon" from 12 to 17, "Good evening" otherwise.
QString greetingForHour(int hour, bool malay);

// The name under the greeting: the business name; else, while linked, the account's display name or
// the part of its e-mail before the "@"; else, while not linked, the same of the cached profile.
std::optional<QString> greetingName(const QString& businessName, const GoogleAuthState& link,
                                    const CachedGoogleProfile& cached);
