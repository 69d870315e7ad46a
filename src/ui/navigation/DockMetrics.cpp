/*
 * Derives the dock's sizes from the shape of the widget's window at the moment of the call.
 */
#include "ui/navigation/DockMetrics.h"

#include <QWidget>

// A null context and a square window both count as not landscape.
bool isLandscape(const QWidget* context) {
    const QWidget* window = context ? context->window() : nullptr;
    return window && window->width() > window->height();
}

int bottomDockHeight(const QWidget* context) { return isLandscape(context) ? 96 : 120; }

int dockBottomGap(const QWidget* context) { return isLandscape(context) ? 6 : 8; }

// In landscape 96 + 6 + 0 + 12 = 114, otherwise 120 + 8 + 0 + 12 = 140.
int dockClearance(const QWidget* context) {
    // A desktop window has no safe-area inset at the bottom.
    const int bottomInset = 0;
    return bottomDockHeight(context) + dockBottomGap(context) + bottomInset + 12;
}
