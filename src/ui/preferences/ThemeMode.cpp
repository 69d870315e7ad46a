/*
 * Converts theme modes to their stored texts and back, with one function defining the texts for
 * both directions.
 */
#include "ui/preferences/ThemeMode.h"

QString themeModeText(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::system:
            return QStringLiteral("system");
        case ThemeMode::dark:
            return QStringLiteral("dark");
        // Light leaves the switch for the final return, which also gives a value outside the enum
        // a text.
        case ThemeMode::light:
            break;
    }
    return QStringLiteral("light");
}

std::optional<ThemeMode> themeModeFromText(const QString& text) {
    for (const ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark}) {
        if (text == themeModeText(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}
