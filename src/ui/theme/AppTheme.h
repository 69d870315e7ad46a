#pragma once

#include "ui/theme/ThemeColors.h"

class QApplication;

// Fusion style (with a plain focus ring, FocusRingStyle), the program's palette and a small style
// sheet for cards and buttons.
class AppTheme {
public:
    static void apply(QApplication& app, const ThemeColors& colors);
    // The colours last applied; custom-painted widgets draw with them.
    static const ThemeColors& current();
};
