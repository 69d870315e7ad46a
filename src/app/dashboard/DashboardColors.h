#pragma once

#include <QColor>

// The dashboard's own colours on top of the theme: warm card and tile backgrounds in the light theme,
// surface colours in the dark one.
namespace DashboardColors {
QColor cardBackground();
QColor tileBackground();
// The icon and figure of the overdue tile, in both themes.
QColor overdue();
// The selected bar of a chart: an accent that is not the primary colour.
QColor highlight();
}  // namespace DashboardColors
