/*
 * Builds and returns a tool button owned by the given parent.
 */
#include "ui/widgets/IconToolButton.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"

#include <QToolButton>

QToolButton* iconToolButton(const QString& objectName, const QString& icon, const QString& tooltip,
                            QWidget* parent, std::optional<int> iconSize) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    // The colour is read from the theme in force at the moment of the call.
    button->setIcon(MaterialIcons::icon(icon, AppTheme::current().onSurfaceVariant));
    if (iconSize) {
        // One number serves as both width and height, so the icon is square.
        button->setIconSize(QSize(*iconSize, *iconSize));
    }
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    return button;
}
