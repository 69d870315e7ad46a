/*
 * Makes two kinds of button whose look is told by dynamic properties, with icons coloured from the
 * theme current at that moment. The parent owns the button, and the caller connects its clicks.
 */
#include "ui/theme/ThemedButtons.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/MnemonicText.h"

#include <QPushButton>
#include <QToolButton>

QPushButton* makeMenuEntryButton(const QString& iconName, const QString& text, MenuEntryShape shape,
                                 QWidget* parent) {
    auto* button = new QPushButton(MaterialIcons::icon(iconName, AppTheme::current().onSurfaceVariant),
                                   escapeMnemonics(text), parent);
    button->setProperty("menuEntry", true);
    // Set for both shapes, so the property reads false, not undefined, on a rounded entry.
    button->setProperty("pill", shape == MenuEntryShape::pill);
    button->setIconSize(QSize(24, 24));
    // A flat button paints no raised background of its own while it is at rest.
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QToolButton* makeFabButton(const QString& iconName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setProperty("fab", true);
    button->setIcon(MaterialIcons::icon(iconName, AppTheme::current().onPrimaryContainer));
    button->setIconSize(QSize(24, 24));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
