/*
 * Picks the shown text for a stored gender. Trimming comes first, so spaces alone count as no
 * gender, and the whole text must match: "males" comes back as it is in both languages.
 */
#include "customers/GenderDisplayText.h"

QString genderDisplayText(const QString& gender, bool malay) {
    const QString trimmed = gender.trimmed();
    if (trimmed.isEmpty()) {
        return malay ? QStringLiteral("Tiada jantina ditetapkan") : QStringLiteral("No gender set");
    }
    if (trimmed.compare(QLatin1String("male"), Qt::CaseInsensitive) == 0) {
        return malay ? QStringLiteral("Lelaki") : QStringLiteral("Male");
    }
    if (trimmed.compare(QLatin1String("female"), Qt::CaseInsensitive) == 0) {
        return malay ? QStringLiteral("Perempuan") : QStringLiteral("Female");
    }
    return trimmed;
}
