#pragma once

#include "platform/core/Provider.h"
#include "platform/core/StateNotifier.h"
#include "ui/preferences/ThemeMode.h"

// The theme mode, stored under "theme_mode"; light until the user chooses otherwise.
class ThemeModeNotifier : public StateNotifier<ThemeMode> {
public:
    ThemeModeNotifier();

    void setThemeMode(ThemeMode mode);
    // Light becomes dark; dark and system become light.
    void toggleThemeMode();
};

extern const Provider<ThemeModeNotifier> themeModeProvider;
