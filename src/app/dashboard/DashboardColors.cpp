/*
 * Picks each colour from the current theme at the time of the call, so a colour kept by a caller
 * does not follow a later theme change.
 */
#include "app/dashboard/DashboardColors.h"

#include "ui/theme/AppTheme.h"

namespace DashboardColors {

QColor cardBackground() {
    const ThemeColors& theme = AppTheme::current();
    // A factor of 160 divides the brightness by 1.6.
    return theme.dark ? theme.surfaceVariant.darker(160) : QColor(0xEF, 0xE6, 0xD2);
}

QColor tileBackground() {
    const ThemeColors& theme = AppTheme::current();
    return theme.dark ? theme.surface : QColor(0xFF, 0xF8, 0xEF);
}

QColor overdue() { return AppTheme::current().overdue; }

QColor highlight() { return AppTheme::current().dark ? QColor(0x8E, 0xD8, 0xB0) : QColor(0x2E, 0x7D, 0x5B); }

}  // namespace DashboardColors
