#pragma once

enum class ThemeMode { system, light, dark };
