#pragma once

class QWidget;

// The dock is laid out for the orientation of the window that shows it.
bool isLandscape(const QWidget* context);
// 96 in landscape, 120 otherwise.
int bottomDockHeight(const QWidget* context);
// The gap between the dock's bar and the bottom edge of the window.
int dockBottomGap(const QWidget* context);
// The room a list leaves free at its end so its last entry can scroll clear of the dock.
int dockClearance(const QWidget* context);
