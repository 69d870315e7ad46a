#pragma once

#include "ui/preferences/ThemeMode.h"
#include "ui/theme/ThemeColors.h"

// The colours for a theme mode; "system" follows the platform's own light or dark look, read once
// before the program's palette replaces it.
ThemeColors colorsForThemeMode(ThemeMode mode);
