#pragma once

#include "ui/theme/AppTheme.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Runs the check once under the light and once under the dark theme, then puts back the theme that
// was in force.
inline void inEachTheme(const std::function<void(const ThemeColors&)>& check) {
    const ThemeColors before = AppTheme::current();
    for (const auto& [theme, colours] :
         {std::pair{"light", ThemeColors::light()}, std::pair{"dark", ThemeColors::darkScheme()}}) {
        SCOPED_TRACE(theme);
        AppTheme::apply(*qApp, colours);
        check(colours);
    }
    AppTheme::apply(*qApp, before);
}
