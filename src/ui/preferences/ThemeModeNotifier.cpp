#include "ui/preferences/ThemeModeNotifier.h"

#include "platform/core/PreferenceStore.h"

namespace {

const QString themeModeKey = QStringLiteral("theme_mode");

ThemeMode storedThemeMode() {
    return themeModeFromText(preferenceStore().getString(themeModeKey).value_or(QString())).value_or(ThemeMode::light);
}

}  // namespace

const Provider<ThemeModeNotifier> themeModeProvider{
    "themeModeProvider", [](ProviderScope&) { return std::make_unique<ThemeModeNotifier>(); }};

// Preferences are already in memory by the time any screen exists, so the stored mode is applied
// at once and the first frame is never drawn in the wrong theme.
ThemeModeNotifier::ThemeModeNotifier() : StateNotifier(storedThemeMode()) {}

void ThemeModeNotifier::setThemeMode(ThemeMode mode) {
    setState(mode);
    preferenceStore().setString(themeModeKey, themeModeText(mode));
}

void ThemeModeNotifier::toggleThemeMode() {
    setThemeMode(state() == ThemeMode::light ? ThemeMode::dark : ThemeMode::light);
}
