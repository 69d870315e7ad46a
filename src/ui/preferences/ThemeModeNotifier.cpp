#include "ui/preferences/ThemeModeNotifier.h"

#include "platform/core/PreferenceStore.h"

namespace {

const QString themeModeKey = QStringLiteral("theme_mode");

ThemeMode storedThemeMode() {
    const QString stored = preferenceStore().getString(themeModeKey).value_or(QString());
    if (stored == QLatin1String("dark")) {
        return ThemeMode::dark;
    }
    if (stored == QLatin1String("system")) {
        return ThemeMode::system;
    }
    return ThemeMode::light;
}

QString storedText(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::system:
            return QStringLiteral("system");
        case ThemeMode::dark:
            return QStringLiteral("dark");
        case ThemeMode::light:
            break;
    }
    return QStringLiteral("light");
}

}  // namespace

const Provider<ThemeModeNotifier> themeModeProvider{
    "themeModeProvider", [](ProviderScope&) { return std::make_unique<ThemeModeNotifier>(); }};

// Preferences are already in memory by the time any screen exists, so the stored mode is applied
// at once and the first frame is never drawn in the wrong theme.
ThemeModeNotifier::ThemeModeNotifier() : StateNotifier(storedThemeMode()) {}

void ThemeModeNotifier::setThemeMode(ThemeMode mode) {
    setState(mode);
    preferenceStore().setString(themeModeKey, storedText(mode));
}

void ThemeModeNotifier::toggleThemeMode() {
    setThemeMode(state() == ThemeMode::light ? ThemeMode::dark : ThemeMode::light);
}
