/*
 * Sets up a push button marked as outlined, its icon coloured from the theme current at
 * construction.
 */
#include "ui/theme/OutlinedButton.h"

#include "platform/MaterialIcons.h"
#include "ui/theme/AppTheme.h"
#include "ui/widgets/MnemonicText.h"

OutlinedButton::OutlinedButton(const QString& text, const QString& iconName, QWidget* parent)
    : QPushButton(escapeMnemonics(text), parent) {
    setProperty("outlined", true);
    setCursor(Qt::PointingHandCursor);
    // Keeps Enter in a dialog from pressing this button just because it has the focus.
    setAutoDefault(false);
    if (!iconName.isEmpty()) {
        setIcon(MaterialIcons::icon(iconName, AppTheme::current().primary));
        setIconSize(QSize(18, 18));
    }
}
