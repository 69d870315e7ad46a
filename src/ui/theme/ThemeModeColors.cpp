/*
 * Chooses one of two colour sets; the platform's palette is consulted only in system mode.
 */
#include "ui/theme/ThemeModeColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

bool platformPrefersDark() {
    // Measured at the first call and kept for the whole run. Lightness goes from 0 to 255, so 128
    // is the middle.
    static const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return dark;
}

}  // namespace

ThemeColors colorsForThemeMode(ThemeMode mode) {
    const bool dark = mode == ThemeMode::dark || (mode == ThemeMode::system && platformPrefersDark());
    return dark ? ThemeColors::darkScheme() : ThemeColors::light();
}
