#pragma once

#include <QString>

#include <optional>

enum class ThemeMode { system, light, dark };

// How a mode is stored: "system", "light" or "dark".
QString themeModeText(ThemeMode mode);
// The mode a stored text names; none for any other text.
std::optional<ThemeMode> themeModeFromText(const QString& text);
