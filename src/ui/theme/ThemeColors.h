#pragma once

#include <QColor>

// The colours of one theme: a warm scheme grown from the brand's amber, in light and dark form.
struct ThemeColors {
    bool dark = false;
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor background;
    QColor surface;
    QColor surfaceVariant;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor outline;
    // Dividers: a soft line, a little darker than the card in light form and a little lighter in dark.
    QColor outlineVariant;
    QColor error;
    // Texts of a state that needs attention but is no error (a service unavailable for now).
    QColor caution;
    // Overdue work: the due line and the mark of an overdue order card, and the faint tint of its card.
    QColor overdue;
    QColor overdueTint;
    // Banners that tell of an error.
    QColor errorContainer;
    QColor onErrorContainer;
    // Drawer background and header (light theme values from the brand, dark from the scheme).
    QColor drawerBackground;
    QColor drawerHeader;

    bool operator==(const ThemeColors&) const = default;

    static ThemeColors light();
    static ThemeColors darkScheme();
};
