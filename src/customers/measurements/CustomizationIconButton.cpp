/*
 * Builds a flat tool button from an object name, a Material icon name and a tooltip; the icon
 * takes its colour from the theme current at that moment.
 */
#include "customers/measurements/CustomizationIconButton.h"

#include "app/theme/AppTheme.h"
#include "platform/MaterialIcons.h"

#include <QToolButton>

QToolButton* customizationIconButton(const QString& objectName, const QString& icon, const QString& tooltip,
                                     QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(MaterialIcons::icon(icon, AppTheme::current().onSurfaceVariant));
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    return button;
}
