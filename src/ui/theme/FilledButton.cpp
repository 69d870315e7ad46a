/*
 * Sets up a push button marked by a dynamic property, with an icon only when a name is given.
 */
#include "ui/theme/FilledButton.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/MnemonicText.h"

FilledButton::FilledButton(const QString& text, const QString& iconName, QWidget* parent)
    : QPushButton(escapeMnemonics(text), parent) {
    setProperty("primary", true);
    setCursor(Qt::PointingHandCursor);
    // In a dialog, an auto-default button could be pressed by the Enter key.
    setAutoDefault(false);
    if (!iconName.isEmpty()) {
        setIcon(MaterialIcons::icon(iconName, AppTheme::current().onPrimary));
        setIconSize(QSize(18, 18));
    }
}
