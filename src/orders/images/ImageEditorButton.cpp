/*
 * Sets up a flat tool button with a tinted icon over its label, in a font scaled from the
 * inherited one: 10 points become 8.5, so the label follows the application's font size.
 */
#include "orders/images/ImageEditorButton.h"

#include "ui/theme/AppTheme.h"
#include "platform/MaterialIcons.h"

ImageEditorButton::ImageEditorButton(const QString& iconName, const QString& label, QWidget* parent)
    : QToolButton(parent) {
    setIcon(MaterialIcons::icon(iconName, AppTheme::current().onSurface));
    setIconSize(QSize(24, 24));
    setText(label);
    setToolTip(label);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);
    setStyleSheet(QStringLiteral("QToolButton { border-radius: 10px; padding: 8px 0; }"));
}
